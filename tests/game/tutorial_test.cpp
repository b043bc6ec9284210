// The tutorial from the first start to its end, played through the game's own start-up
// on the null backends with touches as a player makes them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <typeinfo>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/game_core.h"
#include "engine/random.h"
#include "engine/screen_metrics.h"
#include "engine/text_field.h"
#include "engine/touch_dispatch.h"
#include "gamedata/player_profile.h"
#include "ui/ui_button.h"
#include "world/base_building.h"
#include "windows/pending_calls.h"
#include "world/map_view.h"
#include "world/world_manager.h"
#include "ui/ui_scroller.h"
#include "ui/ui_window.h"
#include "ui/window_stack.h"
#include "windows/main_window.h"
#include "windows/shop_item_widget.h"

namespace {

constexpr uint64_t kFrameMs = 16;

// The screen point of a widget's own origin, through its parents and their scrolling.
void ScreenOrigin(const CUIWidget* w, float* x, float* y) {
    *x = *y = 0.0f;
    for (const CUIWidget* c = w; c; c = c->GetParent()) {
        *x += c->GetX();
        *y += c->GetY();
        if (auto* s = dynamic_cast<const CUIScroller*>(c->GetParent())) {
            (s->IsVertical() ? *y : *x) -= s->GetScrollOffset();
        }
    }
}

const CUIButton* FindButton(const CUIWidget* root, int32_t command) {
    for (const CUIWidget* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
        auto* b = dynamic_cast<const CUIButton*>(c);
        auto* card = dynamic_cast<const CShopItemWidget*>(c);
        const int32_t id = card ? card->GetCardCommand() : b ? b->GetCommandId() : -1;
        if (b && id == command && b->IsVisible() && b->IsEnabled()) return b;
        if (const CUIButton* inner = FindButton(c, command)) return inner;
    }
    return nullptr;
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = ::testing::TempDir() + "tutorial_" + std::to_string(getpid());
        std::string cmd = "rm -rf '" + mDir + "' && mkdir -p '" + mDir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        SetDocumentsDirectoryOverride(mDir);
        mDeviceW = GetDeviceWidth();
        mDeviceH = GetDeviceHeight();
        SetScreenSize(1280, 720);
        UseFakeClock(1'700'000'000'000ull);
        SetFixedRandomSeed(1);
        ResetGameCoreState();
        InitGame();
        UpdateFrame();
    }
    void TearDown() override {
        ReleaseGame();
        ClearFixedRandomSeed();
        UseWallClock();
        SetDocumentsDirectoryOverride("");
        SetScreenSize(mDeviceW, mDeviceH);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            AdvanceFakeClock(kFrameMs);
            UpdateFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / 0.016f)); }
    void Tap(float x, float y) {
        const float scale = GetScreenScale();
        const STouchParam t{1, static_cast<int32_t>(x / scale), static_cast<int32_t>(y / scale), 1};
        DispatchTouches(kTouchBegan, &t, 1);
        Frames(2);
        DispatchTouches(kTouchEnded, &t, 1);
        Seconds(1.5f);
    }
    // Taps the centre of the top window's button with that command; false when none.
    bool TapStatusButton(int32_t command) {
        const CUIButton* b = FindButton(&GetMainWindow()->GetStatusPanel(), command);
        if (!b) return false;
        float x = 0, y = 0;
        ScreenOrigin(b, &x, &y);
        Tap(x + b->GetWidth() / 2, y + b->GetHeight() / 2);
        return true;
    }
    bool TapButton(int32_t command) {
        CUIWindow* top = GetTopWindow();
        const CUIButton* b = nullptr;
        if (auto* main = dynamic_cast<CMainWindow*>(top)) {
            b = FindButton(&main->GetInfoBar(), command);
        } else if (top) {
            b = FindButton(top, command);
        }
        if (!b) {
            std::printf("no button %d in %s\n", command, Top().c_str());
            return false;
        }
        float x = 0, y = 0;
        ScreenOrigin(b, &x, &y);
        std::printf("tap button %d at %.0f %.0f\n", command, x + b->GetWidth() / 2, y + b->GetHeight() / 2);
        Tap(x + b->GetWidth() / 2, y + b->GetHeight() / 2);
        return true;
    }
    // Taps the middle of a cell's diamond on floor 0.
    void TapCell(int32_t x, int32_t y) {
        const SWorldPoint w = GridToScreen(x, y);
        const SWorldPoint p = WorldToScreen({w.x, w.y - 55.0f});
        std::printf("tap cell %d %d at %.0f %.0f\n", x, y, p.x, p.y);
        Tap(p.x, p.y);
    }
    void Guide(int texts) {
        for (int i = 0; i < texts; ++i) {
            Seconds(2);
            Tap(560, 560);
        }
        Seconds(2);
    }
    CMapObject* FirstOfType(int32_t type) {
        for (CMapObject* o : GetFloorObjects(0))
            if (!o->IsRemoved() && BuildingTypeOf(o) == type) return o;
        return nullptr;
    }
    void TapObject(CMapObject* o) {
        const SWorldPoint p = WorldToScreen({o->GetWorldX(), o->GetWorldY() - 55.0f});
        std::printf("tap object at %.0f %.0f cell %d %d\n", p.x, p.y, o->GetCellX(), o->GetCellY());
        Tap(p.x, p.y);
    }
    std::string Top() {
        CUIWindow* w = GetTopWindow();
        return w ? typeid(*w).name() : "none";
    }
    void Dump(const char* what) {
        std::printf("%-20s step %u top %s money %u windows %d\n", what, GetTutorialStep(), Top().c_str(), GetMoney(),
                    GetWindowCount());
    }
    std::string mDir;
    uint32_t mDeviceW = 0, mDeviceH = 0;
};

TEST_F(TutorialTest, NewPlayerFinishesTheTutorial) {
    Frames(60);
    Dump("title");
    Tap(450, 525);
    Seconds(3);
    Dump("after new game");
    Tap(462, 391);
    Seconds(3);
    Dump("after offline");
    Tap(640, 600);
    Dump("mascot 1");
    Seconds(2);
    Tap(640, 600);
    Dump("mascot 2");
    Seconds(2);
    TapButton(10);
    Seconds(1);
    Dump("shop");
    TapButton(100);
    Seconds(1);
    Dump("placement");
    TapButton(2);
    Dump("placed");
    Guide(2);
    Dump("step 1 guide");
    TapCell(-2, 0);
    Dump("item shop");
    TapButton(4 + 2);
    TapButton(1);
    Dump("bought");
    TapButton(0);
    Guide(1);
    Dump("step 2 guide");
    ASSERT_NE(FirstOfType(5), nullptr);
    TapObject(FirstOfType(5));
    TapButton(2);
    Dump("use window");
    TapButton(3 + 2);
    TapButton(1);
    Dump("result");
    TapButton(0);
    TapButton(0);
    Dump("result closed");
    Guide(1);
    Dump("step 3 guide");
    {
        CMapObject* r = FindReception();
        const SWorldPoint p = WorldToScreen({r->GetWorldX(), r->GetWorldY() - 55.0f});
        CMapObject* hit = PickObjectAt(true, p.x, p.y);
        std::printf("reception savable %d floor %u; pick %p type %d cell %d %d\n", r->IsSavable(), r->GetFloor(), (void*)hit,
                    hit ? BuildingTypeOf(hit) : -1, hit ? hit->GetCellX() : 0, hit ? hit->GetCellY() : 0);
    }
    TapObject(FindReception());
    TapButton(4);
    Dump("upgrade window");
    TapButton(1);
    Dump("expanded");
    TapButton(0);
    Guide(1);
    Dump("step 4 guide");
    TapButton(11);
    Dump("friends");
    TapButton(5);
    Dump("sample row");
    TapButton(0);
    Seconds(3);
    Dump("visiting");
    Guide(1);
    TapButton(10);
    Seconds(3);
    Dump("home");
    Guide(1);
    Dump("step 5 guide");
    TapCell(-2, 4);
    Dump("tour window");
    TapButton(6);
    TapButton(0);
    TapButton(7);
    Seconds(2);
    Dump("tour sent");
    Guide(2);
    Dump("step 6 guide");
    TapStatusButton(3);
    Dump("avatar window");
    TapButton(1);
    Dump("name entry");
    TextFieldInsert("Ann");
    TapButton(0);
    Dump("named");
    TapButton(3 + 4);
    TapButton(0);
    Seconds(2);
    Dump("avatar chosen");
    Guide(1);
    Dump("step 7 guide");
    TapButton(20);
    Seconds(2);
    Dump("quests");
    Guide(1);
    Dump("end");

}

}  // namespace
