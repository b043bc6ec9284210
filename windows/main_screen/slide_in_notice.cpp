/*
 * Fills, times and draws one notice line. Each setter restarts the 3-second clock through Start,
 * formats its text in the shared string and lays out the labels and picture its mode needs. Update
 * only counts the time down, and GetYOffset turns the time left into a slide, which Draw does not
 * add, so the owner has to place the notice with it. Retire must run between uses, because the
 * setters do not undo each other's alignment.
 */
#include "windows/main_screen/slide_in_notice.h"

#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "render/sprite_frame.h"
#include "text/localization.h"
#include "ui/ui_backend.h"
#include "windows/main_screen/status_panel.h"
#include "windows/shared/map_object_helpers.h"
#include "windows/shared/text_format.h"
#include "world/map_object.h"

namespace {

constexpr float kNoticeSeconds = 3.0f;
constexpr float kNoticeHeight = 75.0f;
constexpr uint32_t kTextGuestLevelUp = 575, kTextItemFound = 494, kTextTip = 607;

float TextWidth(const CUITextLabel& label) {
    float w = 0.0f, h = 0.0f;
    label.MeasureText(&w, &h);
    return w;
}

}  // namespace

CStatusBarWidget::CStatusBarWidget() {
    mFrame.SetImage(112, 24, 24, 24, 24);
    mFrame.SetSize(640.0f, kNoticeHeight);
    SetSize(640.0f, kNoticeHeight);
    for (CUITextLabel& label : mLabels) {
        label.SetColor(104, 41, 3, 255);
        label.SetFont(8);
    }
}

void CStatusBarWidget::Start(int32_t mode) {
    mMode = mode;
    mTimeLeft = kNoticeSeconds;
}

// Label 0 gets no alignment here, so the notice must be new or retired: after SetItem, SetTip or
// SetText it would still be centred. A type of -1 gives an empty name and a step of 0, which keeps
// the type lookups away from a negative index.
void CStatusBarWidget::SetGuest(CMapObject* npc) {
    Start(kGuest);
    mGuestId = npc ? npc->GetId() : 0;
    const int type = GetGuestTypeOf(npc);
    mLabels[0].SetPosition(70.0f, 20.0f);
    FormatLocalTextInto(&mFormatted, "%s %s", {type >= 0 ? GetGuestTypeName(type) : "", GetText(kTextGuestLevelUp)});
    mLabels[0].SetText(mFormatted.c_str());
    mLabels[2].SetAlignment(kAlignRight);
    mLabels[2].SetPosition(610.0f, 20.0f);
    FormatLocalTextInto(&mFormatted, "+\\m%d", {type >= 0 ? GetGuestBudgetStep(type) : 0});
    mLabels[2].SetText(mFormatted.c_str());
}

void CStatusBarWidget::SetItem(int32_t itemId) {
    Start(kItem);
    mLabels[0].SetAlignment(kAlignCenter);
    mLabels[0].SetPosition(320.0f, 20.0f);
    FormatLocalTextInto(&mFormatted, GetText(kTextItemFound), {GetItemName(itemId)});
    mLabels[0].SetText(mFormatted.c_str());
    const int icon = GetItemIconId(itemId);
    mIcon.SetImage(icon);
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(icon);
    const float w = frame ? frame->width : 0.0f, h = frame ? frame->height : 0.0f;
    mIcon.SetSize(w, h);
    // The text is centred on 320, so half its width plus 320 is its right edge and the icon starts
    // 10 pixels after it: a 200 wide text ends at 420 and the icon stands at 430.
    mIcon.SetPosition(TextWidth(mLabels[0]) / 2.0f + 330.0f, (kNoticeHeight - h) / 2.0f);
    mHasIcon = 1;
}

void CStatusBarWidget::SetTip(const char* name, int32_t avatar) {
    Start(kTip);
    mLabels[0].SetAlignment(kAlignCenter);
    mLabels[0].SetPosition(320.0f, 20.0f);
    FormatLocalTextInto(&mFormatted, GetText(kTextTip), {name ? name : ""});
    mLabels[0].SetText(mFormatted.c_str());
    const int32_t sprite = GetAvatarSprite(avatar);
    mAvatar.SetImage(sprite);
    const SSpriteFrame* frame = GetUiBackend().GetSpriteFrame(sprite);
    const float w = frame ? frame->width : 60.0f, h = frame ? frame->height : 60.0f;
    mAvatar.SetSize(w * 0.8f, h * 0.8f);
    mAvatar.SetPosition(TextWidth(mLabels[0]) / 2.0f + 325.0f, 8.0f);
}

void CStatusBarWidget::SetText(const char* text) {
    Start(kText);
    mLabels[0].SetAlignment(kAlignCenter);
    mLabels[0].SetPosition(320.0f, 20.0f);
    mLabels[0].SetText(text ? text : "");
}

void CStatusBarWidget::Retire() {
    for (CUITextLabel& label : mLabels) {
        label.ClearText();
        label.SetAlignment(kAlignNone);
        label.SetPosition(0.0f, 0.0f);
    }
    mGuestId = 0;
    mHasIcon = 0;
    mTimeLeft = 0.0f;
}

void CStatusBarWidget::Update(float dt) {
    mTimeLeft -= dt;
    for (CUITextLabel& label : mLabels) label.Update(dt);
}

// Slides in during the first half second and out during the last. With 3.0 left it gives -75, with
// 2.75 -37.5, and from 2.5 down to 0.5 it rests at 0; with 0.25 left it is back at -37.5. Update
// lets the time run below zero, and the last line holds the notice at -75 then.
float CStatusBarWidget::GetYOffset() const {
    const float t = mTimeLeft;
    if (t > 2.5f) return -150.0f * (t - 2.5f);
    if (t >= 0.5f) return 0.0f;
    if (t > 0.0f) return -75.0f * (1.0f - 2.0f * t);
    return -75.0f;
}

void CStatusBarWidget::Draw(float parentX, float parentY) {
    const float x = parentX + mX, y = parentY + mY;
    mFrame.Draw(x, y);
    for (CUITextLabel& label : mLabels) label.Draw(x, y);
    // The pictures keep their last image when the notice is reused, so the mode decides which one
    // may show.
    if (mMode == kItem && mHasIcon) mIcon.Draw(x, y);
    if (mMode == kTip) mAvatar.Draw(x, y);
    // A guest's notice shows its texts only: the guest module draws no portrait yet.
}
