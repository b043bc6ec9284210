/*
 * Owns the SDL window and passes life-cycle events to the game core. Each of the will/did methods
 * tells the observer its name before calling the core, so the observer runs ahead of the event's
 * effects. Termination saves and releases the game only while the view controller's started flag
 * is set.
 */
#include "app/main_app_delegate.h"

#include <SDL.h>

#include "app/game_view_controller.h"
#include "engine/launch_url.h"
#include "game/game_core.h"
#include "gamedata/save_file.h"

namespace {
std::function<void(const char*)> gObserver;

void Notify(const char* method) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (gObserver) gObserver(method);
}
}  // namespace

// Does nothing once the window has been cleared, which for the static delegate has to happen
// before SDL_Quit.
MainAppDelegate::~MainAppDelegate() { setWindow(nullptr); }

MainAppDelegate& MainAppDelegate::Shared() {
    static MainAppDelegate delegate;
    return delegate;
}

void MainAppDelegate::setWindow(SDL_Window* window) {
    // Setting the same window again must not destroy it, or mWindow would dangle.
    if (mWindow == window) return;
    if (mWindow) SDL_DestroyWindow(mWindow);
    mWindow = window;
}

void MainAppDelegate::applicationWillResignActive() {
    Notify("applicationWillResignActive:");
    OnResignActive();
}

void MainAppDelegate::applicationDidEnterBackground() {
    Notify("applicationDidEnterBackground:");
    OnEnterBackground();
}

void MainAppDelegate::applicationWillEnterForeground() {
    Notify("applicationWillEnterForeground:");
    OnEnterForeground();
}

void MainAppDelegate::applicationDidBecomeActive() {
    Notify("applicationDidBecomeActive:");
    OnBecomeActive();
}

void MainAppDelegate::applicationWillTerminate() {
    Notify("applicationWillTerminate:");
    // Only a game that started is torn down, and only once.
    if (GameViewController::IsGameStarted()) {
        // Closing the window is how a desktop player leaves: keep what the next autosave
        // would have written.
        SaveOnQuit();
        ReleaseGame();
        // A repeated call finds the flag cleared and only notifies.
        GameViewController::ClearGameStarted();
    }
}

bool MainAppDelegate::applicationOpenURL(const std::string& url) { return HandleLaunchUrlText(url); }

void SetLifeCycleObserver(std::function<void(const char*)> observer) { gObserver = std::move(observer); }
