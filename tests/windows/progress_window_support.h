// Fixture for the progress windows: the window stack with a recording backend, the shared
// button pictures, fresh player records, a player world the test controls and recorders
// for the calls into other windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/event_manager.h"
#include "gamedata/building_inventory.h"
#include "gamedata/coin_packs.h"
#include "gamedata/guest_types.h"
#include "gamedata/item_stock.h"
#include "gamedata/player_profile.h"
#include "gamedata/player_world.h"
#include "gamedata/progress.h"
#include "tests/ui/ui_test_support.h"
#include "ui/shared_button_images.h"
#include "windows/shared/message_box.h"
#include "windows/shared/progress_calls.h"
#include "world/world_manager.h"

// Answers the windows' questions about the player from plain fields, so a test can change hotel
// level, account state or permission at any moment. Questions it does not override fall back to
// the neutral base.
class CTestPlayerWorld : public CNeutralPlayerWorld {
public:
    int GetHotelLevel() override { return hotelLevel; }
    // A linear search for an exact pair of type and level. A hit reports a requirement of 0, and
    // required may be null when the caller wants just the yes or no. On a miss, required is left
    // untouched.
    bool FindLevelRow(int type, int level, int* required) override {
        for (const auto& row : levelRows) {
            if (row.first == type && row.second == level) {
                if (required) *required = 0;
                return true;
            }
        }
        return false;
    }
    bool IsAccountSecured() override { return accountSecured; }
    bool IsNotificationAuthorized() override { return notificationsAuthorized; }

    int hotelLevel = 0;
    bool accountSecured = false;
    bool notificationsAuthorized = false;
    std::vector<std::pair<int, int>> levelRows;  // (type, level) rows that exist
};

// A message delivered to the fixture's own handler.
class CProgressMessageSink : public CEventHandler {
public:
    explicit CProgressMessageSink(uint32_t id) : CEventHandler(id) {}
    // Stores a copy, because the message is only lent for the duration of the call.
    void OnEvent(SEventMessage* message) override { received.push_back(*message); }
    std::vector<SEventMessage> received;
};

// Calls that would open other windows end up in the recorder vectors below, so a test checks what
// was requested without those windows existing. Message boxes are recorded through an observer.
class ProgressWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The sprites are registered before the shared button images are built from them. All have
        // the same size, 100 x 50, which makes positions and heights predictable.
        for (int sprite : {20, 21, 22, 23, 24, 26, 27, 96, 108, 132}) ui.AddSprite(sprite, 0, 0, 100, 50);
        CreateSharedButtonImages();
        ResetProfile();
        ResetProgress();
        ResetItemStock();
        ResetGuestTypes();
        ClearWorld();
        // Progress, stock and world data are global, so they are reset here; otherwise results
        // would depend on which test ran before.
        GetWorldState() = SWorldState{};
        ResetWorld();
        SetPlayerWorld(&world);
        SProgressWindowHooks hooks;
        // These callbacks capture the fixture and write to its members, so they must not outlive
        // it; TearDown replaces them with empty ones.
        hooks.showErrorCode = [this](int32_t code) { errorCodes.push_back(code); };
        hooks.showNowLoading = [this](uint32_t text) { loadingTexts.push_back(text); };
        hooks.openShop = [this](int tab) { shopTabs.push_back(tab); };
        hooks.addToast = [this](const std::string& text) { toasts.push_back(text); };
        hooks.showNotice = [this](const std::string& text) { notices.push_back(text); };
        hooks.openMascot = [this](uint32_t text) { mascotTexts.push_back(text); };
        hooks.openSecureAccount = [this] { secureAccountOpened++; };
        SetProgressWindowHooks(hooks);
        SetMessageBoxObserver([this](const SMessageBox& box) { boxes.push_back(box); });
    }
    // The base is torn down first, while the hooks, the observer and the player world are still
    // installed, so a call made during that step still finds them. After that, the pointers into
    // this fixture are dropped.
    void TearDown() override {
        WindowTest::TearDown();
        SetProgressWindowHooks({});
        SetMessageBoxObserver(nullptr);
        SetPlayerWorld(nullptr);
        ClearWorld();
        FreeSharedButtonImages();
    }
    // Money and diamonds exactly.
    static void SetBalance(uint32_t money, uint32_t diamonds) {
        // Goes down to zero before adding the wanted amount. The casts to a signed type limit
        // usable balances to 2147483647.
        AddMoney(-static_cast<int32_t>(GetMoney()));
        AddDiamonds(-static_cast<int32_t>(GetDiamonds()));
        AddMoney(static_cast<int32_t>(money));
        AddDiamonds(static_cast<int32_t>(diamonds));
    }
    // A command as a button of the window would post it, delivered in the next frame.
    static void Command(CUIWindow* window, uint32_t id, const void* row = nullptr) {
        SEventMessage message(id, 0, 0, 0, 0, 0);
        // Some commands name the list row they belong to by a pointer in slot 1. Without a row the
        // slot stays 0. The row must live until the frame below has delivered the message.
        if (row) message.SetPointer(1, row);
        window->SendEvent(&message);
        Frame();
    }
    // The confirm of the last box, as the message box would post it.
    void ConfirmLastBox() {
        ASSERT_FALSE(boxes.empty());
        // A copy, not a reference: handling the confirmation may open another box, and the push
        // into the vector could move its elements.
        const SMessageBox box = boxes.back();
        ASSERT_NE(nullptr, box.handler);
        SEventMessage message(static_cast<uint32_t>(box.confirmId), 0, 0, 0, 0, 0);
        PostMessageToHandler(box.handler, &message, 0.0f);
        Frame();
    }

    // Registered by address in SetUp, so changes a test makes to its fields are seen by the
    // windows at their next question.
    CTestPlayerWorld world;
    std::vector<SMessageBox> boxes;
    std::vector<int> shopTabs;
    std::vector<std::string> toasts, notices;
    std::vector<uint32_t> mascotTexts;
    std::vector<int32_t> errorCodes;
    std::vector<uint32_t> loadingTexts;
    int secureAccountOpened = 0;
};
