/*
 * Runs the game from start-up to teardown and advances it one frame at a time. InitGame brings up
 * the subsystems, then the scene, then a loaded or new game, and ReleaseGame takes them down scene
 * first. UpdateFrame measures the time step, drains queued work and messages, updates the scene
 * and then draws it. The file-wide gCore holds the restart flag, the frame clock, the play-time
 * timer and the tap marker. A restart is only flagged by RequestReinit and carried out at the top
 * of the next UpdateFrame, so no caller has the game torn down beneath it.
 */
#include "game/game_core.h"

#include "engine/clock.h"
#include "engine/event_manager.h"
#include "engine/main_queue.h"
#include "engine/notifications.h"
#include "engine/random.h"
#include "engine/screenshot.h"
#include "engine/text_field.h"
#include "game/game_links.h"
#include "game/notification_reminders.h"
#include "game/subsystems.h"
#include "game/touch_dispatch.h"
#include "gamedata/autosave.h"
#include "gamedata/building_inventory.h"
#include "gamedata/building_levels.h"
#include "gamedata/player_profile.h"
#include "gamedata/progress.h"
#include "gamedata/save_file.h"
#include "gamedata/save_writer.h"
#include "online/account_manager.h"
#include "render/draw2d.h"
#include "render/sprite_textures.h"
#include "sound/sound_manager.h"
#include "text/glyph_cache.h"
#include "text/word_filter.h"
#include "ui/text_field_overlay.h"
#include "ui/ui_image.h"
#include "ui/window_stack.h"
#include "windows/main_screen/main_window.h"
#include "windows/shared/loading_overlay.h"
#include "windows/title/title_screen.h"
#include "world/npc_parts.h"
#include "world/world_manager.h"

namespace {

constexpr float kPlayTickSeconds = 1.0f;
constexpr float kMaxFrameDtSeconds = 0.25f;
// Alpha falls from 1 to 0 in a third of a second at this rate.
constexpr float kTapMarkerFadePerSecond = 3.0f;
constexpr float kTapMarkerSize = 48.0f;  // logical units when fully grown
constexpr int kTapMarkerSprite = 132;
constexpr int kWordListResource = 11;

struct SGameCoreState {
    uint8_t reinitRequested = 0;
    bool haveLastFrameTime = false;
    uint64_t lastFrameMilliseconds = 0;
    float playTimeTimer = kPlayTickSeconds;
    // Owned here: made in EnterGameScene and deleted in ExitGameScene, so it is null while no
    // scene exists.
    CUIImage* tapMarker = nullptr;
    float tapMarkerAlpha = 0.0f;
    float tapMarkerX = 0.0f;
    float tapMarkerY = 0.0f;
    float lastDt = 0.0f;
};

SGameCoreState gCore;

}  // namespace

// The scene has to be entered before LoadGame, because EnterGameScene resets the world and
// installs the links. Returns 1 once the title screen is open, or 0 when sound does not start, in
// which case no title screen is opened.
int InitGame() {
    SeedRandomGenerator();
    CancelTouches();
    InitSubsystems();
    EnterGameScene();
    if (!LoadGame()) NewGame();
    if (!StartSound()) {
        // The game is built but silent; clearing the flag keeps the next frame from
        // tearing it down and building it again, every frame.
        gCore.reinitRequested = 0;
        return 0;
    }
    OpenTitleScreen();
    gCore.reinitRequested = 0;
    return 1;
}

void ReleaseGame() {
    // A save being written is finished, and its uploads started, while the game still stands.
    StopSaveWriter();
    CancelTouches();
    if (IsNowLoadingShown()) HideNowLoading();
    UncacheSoundEffects();
    // The scene goes before the subsystems: it still closes windows and empties the building
    // inventory, whose instance ShutdownSubsystems destroys.
    ExitGameScene();
    HideTextField();
    ReleaseTextFieldOverlay();
    ShutdownSubsystems();
}

void RequestReinit() { gCore.reinitRequested = 1; }

bool IsReinitRequested() { return gCore.reinitRequested != 0; }

void ResetGameCoreState() {
    // The image must be deleted before the next line overwrites the only pointer to it.
    delete gCore.tapMarker;
    gCore = SGameCoreState{};
    SetMainWindow(nullptr);
    ResetPulse();
    ResetAutosaveTimer();
}

void UpdateFrame() {
    if (gCore.reinitRequested) {
        ReleaseGame();
        InitGame();
    }
    StirRandomGenerator();
    // The first frame has no earlier time to measure from, so it starts at the current time and
    // gets a step of about zero.
    if (!gCore.haveLastFrameTime) {
        gCore.lastFrameMilliseconds = GetTimeMilliseconds();
        gCore.haveLastFrameTime = true;
    }
    const uint64_t now = GetTimeMilliseconds();
    SetTimeCache(static_cast<uint32_t>(now / 1000u));
    // A clock that stepped backwards means no time passed, never a negative step.
    float dt =
        now >= gCore.lastFrameMilliseconds ? static_cast<float>(now - gCore.lastFrameMilliseconds) * 0.001f : 0.0f;
    gCore.lastFrameMilliseconds = now;
    // Limits the jump after a stall or a rebuild: a gap of 2000 ms becomes a step of 0.25 s, while
    // a usual 16 ms passes as 0.016.
    if (dt > kMaxFrameDtSeconds) dt = kMaxFrameDtSeconds;
    gCore.lastDt = dt;

    TickScreenshotRequest();
    DrainMainQueue();
    DispatchMessages(dt);
    UpdateSound(dt);
    UpdateSpriteTextures(dt);
    RecycleReleasedGlyphs();
    UpdateGameScene(dt);

    BeginDrawFrame();
    ApplyMatrices();
    SetBlendMode(1);
    SetBlendEnabled(1);
    SetDepthMode(2);
    DrawGameScene();
    EndDrawFrame();
}

int EnterGameScene() {
    BuildBuildingLevelIndex();
    ResetWorld();
    InstallGameLinks();
    // LoadGame comes after this in InitGame, so a missing link stops the program before a save is
    // read.
    CheckGameLinks();
    BuildNPCPartTables();
    LoadWordList(kWordListResource);
    delete gCore.tapMarker;
    gCore.tapMarker = new CUIImage(kTapMarkerSprite);
    gCore.tapMarker->SetColor(1.0f, 1.0f, 1.0f, gCore.tapMarkerAlpha);
    ResetAutosaveTimer();
    return 1;
}

void ExitGameScene() {
    delete gCore.tapMarker;
    gCore.tapMarker = nullptr;
    if (CMainWindow* window = GetMainWindow()) {
        // Unregistered before it closes, so code that asks for the main window during the close
        // gets null and not a window on its way out.
        SetMainWindow(nullptr);
        window->Close();
    }
    FreeNPCPartTables();
    CloseAllWindows();
    ClearWorld();
    // Stored buildings go with the hotel they came from, while the building code that
    // deletes them is still linked.
    if (CBuildingInventory* inventory = CBuildingInventory::GetInstance()) inventory->Clear();
    RemoveGameLinks();
    ClearBuildingLevelIndex();
    ResetAutosaveTimer();
}

void OpenTitleScreen() {
    CTitleScreen* title = new CTitleScreen();
    title->Show();
}

void EnterMainGame() {
    CMainWindow* window = new CMainWindow();
    SetMainWindow(window);
    window->Show();
}

void UpdateGameScene(float dt) {
    AdvancePulse(dt);

    ProcessWindowCloseRequests();
    UpdateWindows(dt);

    if (gCore.tapMarkerAlpha > 0.0f) {
        gCore.tapMarkerAlpha -= kTapMarkerFadePerSecond * dt;
        if (gCore.tapMarkerAlpha < 0.0f) gCore.tapMarkerAlpha = 0.0f;
        if (gCore.tapMarker) {
            // The marker grows as it fades and stays centred on the touch. At alpha 0.7 it is 0.3
            // * 48 = 14.4 units wide, so for a touch at x 100 its left edge is at 92.8.
            const float size = (1.0f - gCore.tapMarkerAlpha) * kTapMarkerSize;
            gCore.tapMarker->SetColor(1.0f, 1.0f, 1.0f, gCore.tapMarkerAlpha);
            gCore.tapMarker->SetSize(size, size);
            gCore.tapMarker->SetPosition(gCore.tapMarkerX - size / 2.0f, gCore.tapMarkerY - size / 2.0f);
        }
    }

    // Autosave and play time advance only in the main game and outside visit mode; investments
    // below advance in every case.
    if (IsInMainGame() && !IsVisitMode()) {
        TickAutosave(dt);
        gCore.playTimeTimer -= dt;
        if (gCore.playTimeTimer <= 0.0f) {
            // The timer restarts at a full second whatever the overshoot, so a frame adds at most
            // one play second.
            gCore.playTimeTimer = kPlayTickSeconds;
            AddPlaySecond();
        }
    }

    UpdateInvestments(dt);
}

void DrawGameScene() {
    DrawWindows();
    DrawTextFieldOverlay();
    // Drawn last, so the marker lies over the windows and the text field.
    if (gCore.tapMarkerAlpha > 0.0f && gCore.tapMarker) gCore.tapMarker->Draw(0.0f, 0.0f);
}

// Only records the place and restarts the fade; the next UpdateGameScene sizes and moves the
// image. A new tap replaces a marker that is still fading.
void SetTapMarker(int x, int y) {
    gCore.tapMarkerX = static_cast<float>(x);
    gCore.tapMarkerY = static_cast<float>(y);
    gCore.tapMarkerAlpha = 1.0f;
}

void OnTouchReleased(float x, float y) { SetTapMarker(static_cast<int>(x), static_cast<int>(y)); }

void OnEnterForeground() { CancelTouches(); }

void OnResignActive() {
    CancelTouches();
    StopMusic(1);
}

void OnEnterBackground() {
    CancelTouches();
    StopMusic(1);
    ScheduleReminderNotifications();
}

void OnBecomeActive() {
    CancelTouches();
    ResumeMusic();
    ClearNotifications();
    // The account manager exists only between InitSubsystems and ShutdownSubsystems, and the
    // platform may activate the app outside that span.
    if (CAccountManager* accounts = CAccountManager::GetInstance()) accounts->HandleLaunchUrl();
}

float GetLastFrameDt() { return gCore.lastDt; }
float GetPlayTimeTimer() { return gCore.playTimeTimer; }
float GetTapMarkerAlpha() { return gCore.tapMarkerAlpha; }
CUIImage* GetTapMarkerImage() { return gCore.tapMarker; }
