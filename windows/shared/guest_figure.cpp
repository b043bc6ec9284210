#include "windows/shared/guest_figure.h"

#include "world/npc_object.h"

void CGuestFigure::Create(uint32_t guestType) {
    Destroy();
    mGuest = new CNPCObject(guestType);
    mGuest->LoadGraphics();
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
