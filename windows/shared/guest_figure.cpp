#include "windows/shared/guest_figure.h"

#include "world/npc_object.h"

void CGuestFigure::Create(uint32_t guestType, int32_t companionType) {
    Destroy();
    mGuest = new CNPCObject(guestType);
    mGuest->LoadGraphics();
    if (companionType >= 0 && mGuest->GetCompanion() == nullptr) {
        // Linked before loading, so the companion brings no companion of its own.
        auto* companion = new CNPCObject(static_cast<uint32_t>(companionType));
        mGuest->LinkFollower(companion);
        companion->LoadGraphics();
    }
    mCompanion = mGuest->GetCompanion();
}

void CGuestFigure::Destroy() {
    if (mGuest == nullptr) return;
    // Unloading only flags the companion removed; it is on no floor, so it is deleted here.
    mGuest->UnloadGraphics();
    delete mCompanion;
    delete mGuest;
    mGuest = nullptr;
    mCompanion = nullptr;
}

void CGuestFigure::DrawGuest(float x, float y) const {
    if (mGuest == nullptr) return;
    mGuest->SetPixelPosition(x, y);
    mGuest->Draw(0, 0.0f, 0.0f);
}

void CGuestFigure::DrawCompanion(float x, float y) const {
    if (mCompanion == nullptr) return;
    mCompanion->SetPixelPosition(x, y);
    mCompanion->Draw(0, 0.0f, 0.0f);
}
