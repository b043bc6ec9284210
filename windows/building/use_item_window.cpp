/*
 * Lets the player pick how many units of each owned item to spend on one building. Initialize
 * builds one tappable row for each kind in stock, and each tap arrives in HandleEvent as a command
 * that carries the item number. Choose then steps that item's count, rewrites its row and enables
 * the use button once something is chosen. Nothing is spent here: the use command hands the counts
 * to the result window and closes this one.
 */
#include "windows/building/use_item_window.h"

#include "engine/event_manager.h"
#include "gamedata/player_profile.h"
#include "text/localization.h"
#include "ui/shared_button_images.h"
#include "ui/ui_backend.h"
#include "windows/shared/progress_calls.h"
#include "windows/shared/text_format.h"
#include "world/base_building.h"

namespace {

// Commands from kCmdFirstItem up stand for items: item 2 sends 3 + 2 = 5. A new fixed command must
// therefore stay below 3.
enum : int32_t { kCmdClose = 0, kCmdUse = 1, kCmdFirstItem = 3 };
constexpr uint32_t kTutorialUseStep = 2;
constexpr int kTutorialItem = 2;

}  // namespace

CUseItemWindow::CUseItemWindow(CBaseBuildingObject* building) : CGameWindow(0), mBuilding(building) {}

CUseItemWindow::~CUseItemWindow() = default;

// Null for a kind that was not in stock when Initialize ran, since such kinds get no row.
const CItemUseWidget* CUseItemWindow::GetRow(int item) const {
    for (const auto& row : mRows) {
        if (row->GetItem() == item) return row.get();
    }
    return nullptr;
}

void CUseItemWindow::Initialize() {
    const float sw = GetUiBackend().GetScreenWidth(), sh = GetUiBackend().GetScreenHeight();
    SetupFrame(649, true, kCmdClose, 740, 600);
    SetPosition((sw - 740) / 2, (sh - 600) / 2);
    auto caption = [&](const char* text, float x, uint32_t font) {
        // Brown and unoutlined as the window's other texts on its cream frame.
        CUITextLabel* label = AddLabel(text, 3);
        label->SetColor(104, 41, 3, 255);
        label->SetEffect(0, 0, 0);
        label->SetFont(font);
        label->SetPosition(x, 100);
        AddChild(label);
    };
    caption(GetText(565), 100, 17);
    caption(GetText(648), 400, 18);
    caption("No.", 600, 18);
    mPanel.SetImage(132, 15, 15, 15, 15);
    mPanel.SetColor(1.0f, 0.949f, 0.871f, 1.0f);
    mPanel.SetPosition(25, 120);
    mPanel.SetSize(690, 360);
    AddChild(&mPanel);
    mList.SetPosition(40, 130);
    mList.SetSize(790, 350);
    AddChild(&mList);
    float y = 0;
    for (int i = 0; i < kItemKindCount; ++i) {
        const uint32_t owned = GetItemCount(i);
        if (owned == 0) continue;
        const uint32_t used = mBuilding ? mBuilding->GetItemUseCount(static_cast<uint16_t>(i)) : 0;
        auto row = std::make_unique<CItemUseWidget>(kCmdFirstItem + i, i);
        row->SetupUseLayout(used, owned);
        row->SetPosition(0, y);
        mList.AddChild(row.get());
        if (i == kTutorialItem && GetTutorialStep() == kTutorialUseStep) {
            // The hand starts beside the tutorial item's row inside the scrolling list, so it
            // moves with the row; Choose later hangs it on the window itself.
            mPointer = MakeTutorialPointer(2, 630, y + 26);
            if (mPointer) {
                Own(mPointer);
                mList.AddChild(mPointer);
            }
        }
        mRows.push_back(std::move(row));
        y += 55;
    }
    mList.UpdateContentSize();
    const SSharedButtonImage* look = GetSharedButtonImage(kButtonRowLarge);
    mUse = AddButton(kCmdUse, look ? look->normalImage : nullptr, look ? look->normalImage : nullptr, 268, 490);
    CUITextLabel* useCaption = AddLabel(GetText(856), 1);
    useCaption->SetPosition(101, 43);
    mUse->AddChild(useCaption);
    mUse->SetEnabled(false);
}

void CUseItemWindow::Release() {
    mRows.clear();
    // The panel and the list are members of this window, so they are detached before the base
    // Release runs.
    RemoveChild(&mPanel);
    RemoveChild(&mList);
    CGameWindow::Release();
    mPointer = nullptr;
    mUse = nullptr;
}

void CUseItemWindow::Choose(int item) {
    const uint32_t owned = GetItemCount(item);
    if (owned == 0) return;
    uint32_t& count = mCounts[static_cast<size_t>(item)];
    // At the tutorial step only the tutorial item reacts, and only once. With one unit owned, a
    // second tap would wrap the count back to 0 and disable the use button.
    if (GetTutorialStep() == kTutorialUseStep && (item != kTutorialItem || count != 0)) return;
    // Counts up and wraps after the last owned unit: with 3 owned, the taps give 1, 2, 3, 0. The
    // stock is read at every tap, so the new count never exceeds it.
    count = (count + 1) % (owned + 1);
    for (auto& row : mRows) {
        if (row->GetItem() != item) continue;
        const char* format = count == owned ? "\\c1%d/%d" : "%d/%d";
        row->SetThirdText(FormatLocalText(format, {count, owned}).c_str());
    }
    mUse->SetEnabled(std::any_of(mCounts.begin(), mCounts.end(), [](uint32_t c) { return c > 0; }));
    if (GetTutorialStep() == kTutorialUseStep && mPointer) {
        mPointer->RemoveFromParent();
        AddChild(mPointer);
        mPointer->SetPosition(430, 535);
    }
}

void CUseItemWindow::HandleEvent(SEventMessage* message) {
    const uint32_t id = message->GetId();
    // Item commands are taken out first; the remaining ids are the fixed commands.
    if (id >= kCmdFirstItem && id < kCmdFirstItem + kItemKindCount) {
        Choose(static_cast<int>(id) - kCmdFirstItem);
        return;
    }
    if (id == kCmdClose) {
        Close();
    } else if (id == kCmdUse && mBuilding &&
               std::any_of(mCounts.begin(), mCounts.end(), [](uint32_t c) { return c > 0; })) {
        (new CUseItemResultWindow(mBuilding->GetType(), mCounts, mBuilding))->Show();
        Close();
    }
}

void OpenUseItemWindow(CBaseBuildingObject* building) {
    if (building != nullptr) (new CUseItemWindow(building))->Show();
}
