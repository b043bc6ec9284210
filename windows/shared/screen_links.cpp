#include "windows/shared/screen_links.h"

#include "windows/building/placement_window.h"
#include "windows/main_screen/info_bar.h"
#include "windows/main_screen/main_window.h"
#include "windows/progress/quest_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/shared/window_links.h"

namespace {

void OpenPlacement(int32_t type) {
    auto* window = new CEditMapWindow();
    if (type < 0 || !window->SetNewBuilding(static_cast<uint32_t>(type))) {
        delete window;
        return;
    }
    window->Show();
}

}  // namespace

void InstallScreenLinks() {
    SWindowLinks& links = GetWindowLinks();
    links.hasHeldBuilding = [] {
        CMainWindow* main = GetMainWindow();
        return main && main->GetHeldBuilding() != nullptr;
    };
    links.deselect = [] {
        if (CMainWindow* main = GetMainWindow()) main->Deselect();
    };
    links.addToast = [](const std::string& text) {
        if (CMainWindow* main = GetMainWindow()) main->AddToastText(text.c_str());
    };
    links.refreshFloorButtons = [] {
        if (CMainWindow* main = GetMainWindow()) main->GetInfoBar().RefreshFloorButtons();
    };
    // The guest card's close button: the main window drops the followed guest with it.
    links.clearInfoBar = [](CInfoWidget* bar) {
        CMainWindow* main = GetMainWindow();
        if (main && bar == &main->GetInfoBar()) {
            main->Deselect();
        } else if (bar) {
            bar->Clear();
        }
    };
    links.showLoading = [](bool withBox, int32_t textId) { ShowNowLoading(withBox, textId); };
    links.hideLoading = [] { HideNowLoading(); };
    links.openPlacement = OpenPlacement;
    links.questMilestone = [](CQuestDetailWidget* row) { return row->GetA(); };
    // The sale may outlive its row: a refresh rebuilds the rows, and the new ones show the
    // claimed milestone as gone.
    links.markQuestDone = [](CQuestDetailWidget* row) {
        if (CQuestDetailWidget::IsLive(row)) row->ShowDone();
    };
}
