// The root view controller: the window's GL view (the GL context is the view's
// device), start-up of the game, and the view's touches handed to the dispatcher.
#pragma once

#include <cstdint>
#include <memory>

#include "app/view_geometry.h"
#include "engine/png_writer.h"
#include "game/touch_dispatch.h"

struct SDL_Window;
class GameViewRenderer;

// One touch of the window system, in window points.
struct SViewTouch {
    uint64_t identity;
    float x, y;
    int32_t tapCount;
};

struct SViewConfig {
    uint32_t width = 1280;  // the drawable in pixels at start; it follows the window
    uint32_t height = 720;
    bool vsync = true;
};

class GameViewController {
public:
    GameViewController();
    ~GameViewController();
    GameViewController(const GameViewController&) = delete;
    GameViewController& operator=(const GameViewController&) = delete;

    // The root view controller of the delegate's window.
    static GameViewController* applicationInstance();

    // Creates the window and its GL 3.3 core context and starts the game once per
    // process; false (after the console message) when no context can be had.
    bool viewDidLoad(const SViewConfig& config);
    // Destroys the renderer and the context (the delegate owns the window).
    void unloadView();
    void* getDevice() const { return mContext; }
    GameViewRenderer* renderer() const { return mRenderer.get(); }

    static constexpr uint32_t supportedInterfaceOrientations() { return 24; }  // landscape left and right
    static constexpr bool prefersStatusBarHidden() { return true; }
    // A desktop window has no unsafe area.
    void viewSafeAreaInsetsDidChange();
    void didReceiveMemoryWarning();

    // Window points to drawable pixels through the letterbox, one entry per touch.
    void GenerateEventStructure(STouchParam* out, const SViewTouch* touches, uint32_t count) const;
    void touchesBegan(const SViewTouch* touches, uint32_t count);
    void touchesMoved(const SViewTouch* touches, uint32_t count);
    void touchesEnded(const SViewTouch* touches, uint32_t count);
    void touchesCancelled(const SViewTouch* touches, uint32_t count);

    // The last drawn frame, top row first.
    bool takeScreenshot(SRgbaImage* image) const;

    // The window's size changed (resize, full screen): measured afresh.
    void windowSizeDidChange();
    const SViewGeometry& geometry() const { return mGeometry; }
    // A rectangle in logical units to window points (for the input method's window).
    void LogicalRectToWindow(int* x, int* y, int* w, int* h) const;
    // A window point to logical units.
    void WindowPointToLogical(float x, float y, float* logicalX, float* logicalY) const;
    void setGeometry(const SViewGeometry& geometry) { mGeometry = geometry; }
    void toggleFullScreen();

    static bool IsGameStarted();
    static void ClearGameStarted();

private:
    void Dispatch(int phase, const SViewTouch* touches, uint32_t count);

    void* mContext = nullptr;  // SDL_GLContext
    std::unique_ptr<GameViewRenderer> mRenderer;
    SViewGeometry mGeometry;
};
