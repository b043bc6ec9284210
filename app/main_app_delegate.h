// The application delegate: the window, and the life cycle of the process handed on
// to the game core.
#pragma once

#include <functional>
#include <string>

struct SDL_Window;

class MainAppDelegate {
public:
    MainAppDelegate() = default;
    ~MainAppDelegate();
    MainAppDelegate(const MainAppDelegate&) = delete;
    MainAppDelegate& operator=(const MainAppDelegate&) = delete;

    // The one delegate of the process.
    static MainAppDelegate& Shared();

    SDL_Window* window() const { return mWindow; }
    // Takes the window over; the previous one is destroyed.
    void setWindow(SDL_Window* window);

    void applicationWillResignActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    // Stores a URL of the game's own scheme for the account manager; false (and
    // nothing stored) for any other URL.
    bool applicationOpenURL(const std::string& url);

private:
    SDL_Window* mWindow = nullptr;
};

// Sees each life-cycle method by name as it runs (tests); empty to remove.
void SetLifeCycleObserver(std::function<void(const char* method)> observer);
