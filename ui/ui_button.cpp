/*
 * Follows a touch from press to release and turns a release inside into one message and a click
 * sound. The pressed flag links the two sides: the touch methods set it, while Draw and Update
 * choose the image by it.
 */
#include "ui/ui_button.h"

#include "engine/event_message.h"
#include "ui/ui_backend.h"

CUIButton::CUIButton(int32_t commandId) : mCommandId(commandId) {}

void CUIButton::SetImages(CUIWidget* normal, CUIWidget* pressed) {
    mNormalImage = normal;
    mPressedImage = pressed;
}

void CUIButton::Draw(float parentX, float parentY) {
    float x = parentX + mX, y = parentY + mY;
    if (mPressed) {
        // Moving x and y themselves shifts the children along with the image.
        x += mPressedOffset;
        y += mPressedOffset;
        if (mPressedImage) mPressedImage->Draw(x, y);
    } else if (mNormalImage) {
        mNormalImage->Draw(x, y);
    }
    for (CUIWidget* child = mFirstChild; child; child = child->GetNextSibling()) {
        if (child->IsVisible()) child->Draw(x, y);
    }
}

void CUIButton::Update(float dt) {
    CUIWidget* shown = mPressed ? mPressedImage : mNormalImage;
    if (shown) shown->Update(dt);
}

bool CUIButton::IsInside(float x, float y) const {
    if (IsTouchCancel(x, y)) return false;
    // The normal image decides even while the pressed one shows, and without the pressed offset,
    // so the touch area stays put. A button without a normal image takes no touch.
    return mNormalImage && mNormalImage->HitTest(x - mX, y - mY);
}

bool CUIButton::OnTouchBegan(float x, float y) {
    if (!IsInside(x, y)) return false;
    mPressed = 1;
    return true;
}

bool CUIButton::OnTouchMoved(float x, float y) {
    const bool inside = IsInside(x, y);
    // Sliding off releases the button and sliding back presses it again.
    mPressed = inside ? 1 : 0;
    return inside;
}

bool CUIButton::OnTouchEnded(float x, float y) {
    if (!IsInside(x, y)) {
        mPressed = 0;
        return false;
    }
    if (mPressed) {
        // Without a target or a parent the click is dropped silently and reported as not handled.
        CUIWidget* target = mEventTarget ? mEventTarget : mParent;
        if (!target) {
            mPressed = 0;
            return false;
        }
        SEventMessage message(0, 0, 0, 0, 0, 0);
        FillEventMessage(&message);
        target->SendEvent(&message);
        GetUiBackend().PlaySoundEffect(kClickSoundEffect, 1.0f);
    }
    mPressed = 0;
    return true;
}

void CUIButton::FillEventMessage(SEventMessage* message) { message->SetInt(0, static_cast<uint32_t>(mCommandId)); }
