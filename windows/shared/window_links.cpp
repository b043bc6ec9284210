/*
 * Holds one set of callbacks through which windows reach each other, and wraps them in functions
 * that test for an empty callback before calling it.
 */
#include "windows/shared/window_links.h"

#include "windows/shared/loading_overlay.h"

namespace {
SWindowLinks gLinks;
}  // namespace

void SetWindowLinks(const SWindowLinks& links) { gLinks = links; }
// The reference is writable, so an installer can fill in single links and leave the rest as they
// are.
SWindowLinks& GetWindowLinks() { return gLinks; }

// Reads as false when the link is not installed.
bool MainWindowHasHeldBuilding() { return gLinks.hasHeldBuilding && gLinks.hasHeldBuilding(); }
void DeselectOnMainWindow() {
    if (gLinks.deselect) gLinks.deselect();
}
void AddMainWindowToast(const std::string& text) {
    if (gLinks.addToast) gLinks.addToast(text);
}
void RefreshInfoBarFloorButtons() {
    if (gLinks.refreshFloorButtons) gLinks.refreshFloorButtons();
}
void ClearInfoBar(CInfoWidget* owner) {
    if (gLinks.clearInfoBar) gLinks.clearInfoBar(owner);
}
void ShowLoadingOverlay(bool withBox, int32_t textId) {
    if (gLinks.showLoading) gLinks.showLoading(withBox, textId);
}
// Unlike the other calls, this one has a fallback: without a link it hides the overlay directly.
void HideLoadingOverlay() {
    if (gLinks.hideLoading)
        gLinks.hideLoading();
    else
        HideNowLoading();
}
void OpenPlacementWindow(int32_t type) {
    if (gLinks.openPlacement) gLinks.openPlacement(type);
}
int32_t GetQuestRowMilestone(CQuestDetailWidget* row) {
    // 0 stands for a null row as well as for a link that is not installed.
    return row && gLinks.questMilestone ? gLinks.questMilestone(row) : 0;
}
void MarkQuestRowDone(CQuestDetailWidget* row) {
    if (row && gLinks.markQuestDone) gLinks.markQuestDone(row);
}
