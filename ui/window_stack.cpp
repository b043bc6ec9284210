// Minimal stack until the toolkit's slides and focus calls are built: windows are
// owned here, updated and drawn bottom to top, and deleted once they ask to close.
#include "ui/window_stack.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/ui_window.h"

namespace {
constexpr size_t kMaxWindows = 10;
std::vector<std::unique_ptr<CUIWindow>> gWindows;
}  // namespace

int PushWindow(CUIWindow* window) {
    if (!window) return 0;
    if (gWindows.size() >= kMaxWindows) {
        delete window;
        return 0;
    }
    gWindows.emplace_back(window);
    return 1;
}

void ProcessWindowCloseRequests() {
    std::erase_if(gWindows, [](const std::unique_ptr<CUIWindow>& w) { return w->IsCloseRequested(); });
}

void UpdateWindows(float dt) {
    for (size_t i = 0; i < gWindows.size(); ++i) gWindows[i]->Update(dt);
}

void DrawWindows() {
    for (auto& window : gWindows) window->Draw();
}

void CloseAllWindows() {
    // Deleting a window may close others; take them out of the stack first.
    std::vector<std::unique_ptr<CUIWindow>> closing = std::move(gWindows);
    gWindows.clear();
    while (!closing.empty()) closing.pop_back();
}

int GetWindowCount() { return static_cast<int>(gWindows.size()); }

// Windows take no touches until the widget toolkit lands.
void OnTopWindowTouchBegan(int, int) {}
void OnTopWindowTouchMoved(int, int) {}
void OnTopWindowTouchEnded(int, int) {}
void OnTopWindowPinch(float, int, int) {}
