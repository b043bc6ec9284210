// What the building, floor, shop and guest windows ask of windows that live elsewhere:
// the main window and its info bar, the loading overlay, the placement
// window and the quest rows. The game's composition installs every call and checks at
// start that none is missing; a call not installed does nothing (tests install theirs).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CInfoWidget;
class CQuestDetailWidget;

struct SWindowLinks {
    // The main window.
    std::function<bool()> hasHeldBuilding;
    std::function<void()> deselect;
    std::function<void(const std::string&)> addToast;
    std::function<void()> refreshFloorButtons;
    // The info bar that owns a guest card forgets its selection and hides the card.
    std::function<void(CInfoWidget*)> clearInfoBar;
    std::function<void(bool withBox, int32_t textId)> showLoading;
    std::function<void()> hideLoading;
    // Starts placing a new building of the type.
    std::function<void(int32_t type)> openPlacement;
    // The milestone number of a quest row, and showing the row as done.
    std::function<int32_t(CQuestDetailWidget*)> questMilestone;
    std::function<void(CQuestDetailWidget*)> markQuestDone;
    // The title screen's way into the hotel: the game's scene switch opens the main window.
    std::function<void()> enterMainGame;
};

void SetWindowLinks(const SWindowLinks& links);
SWindowLinks& GetWindowLinks();

bool MainWindowHasHeldBuilding();
void DeselectOnMainWindow();
void AddMainWindowToast(const std::string& text);
void RefreshInfoBarFloorButtons();
void ClearInfoBar(CInfoWidget* owner);
void ShowLoadingOverlay(bool withBox, int32_t textId);
void HideLoadingOverlay();
void OpenPlacementWindow(int32_t type);
int32_t GetQuestRowMilestone(CQuestDetailWidget* row);
void MarkQuestRowDone(CQuestDetailWidget* row);
