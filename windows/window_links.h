// What the building, floor, shop and guest windows ask of windows that live elsewhere:
// the message box, the main window and its info bar, the loading overlay, the placement
// window and the quest rows. Each owner installs its calls with SetWindowLinks; a call
// that is not installed does nothing (and a query answers false or 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CEventHandler;
class CInfoWidget;
class CQuestDetailWidget;

// A message box: a title, a message and one button, one button and a close button, or
// two buttons. Button 0 posts confirmId to the handler, button 1 (or the close button)
// posts cancelId unless it is -1. Empty labels take the box's default texts.
struct SConfirmRequest {
    int32_t confirmId = 0;
    bool singleButtonWithClose = false;
    bool twoButtons = true;
    int32_t cancelId = -1;
    CEventHandler* handler = nullptr;
    std::string title;
    std::string message;
    std::string button0Label;
    std::string button1Label;
};

struct SWindowLinks {
    std::function<void(const SConfirmRequest&)> showConfirmation;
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
};

void SetWindowLinks(const SWindowLinks& links);
SWindowLinks& GetWindowLinks();

void ShowConfirmation(const SConfirmRequest& request);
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
