// The one application window and its OpenGL 3.3 core context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fw/Math.h"

struct SDL_Window;

namespace fw {

struct WindowOptions {
    std::string Title;
    int Width = 1024;
    int Height = 768;
    bool Headless = false;    // SDL's offscreen driver: no visible window, still a real GL context
    bool FullScreen = false;  // desktop full screen
    bool Resizable = true;
    // Desktop: Width and Height are replaced by FittedSize of the display (the aspect below).
    bool FitDisplay = false;
    Point Aspect{16, 9};
    double DisplayShare = 0.8;
};

class Window {
public:
    // What Create throws when there is no display to open a window on: that none is named, or that
    // the one DISPLAY or WAYLAND_DISPLAY names could not be opened (each given as set, null or empty
    // when not), and how to run without a window.
    static std::string NoDisplayMessage(const char* display, const char* waylandDisplay);
    // Initialises SDL video, opens the window and makes its GL context current on the calling
    // thread, which from then on is the only thread allowed to touch OpenGL. Throws
    // std::runtime_error with SDL's message when any step fails.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    // The largest window of the aspect that fits within share of the display in both directions.
    static Point FittedSize(Point display, Point aspect, double share);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the default framebuffer in pixels (what Present scales the back buffer into).
    Point DrawableSize() const;
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    void Resize(int width, int height);
    void SetTitle(const std::string& title);
    void SwapBuffers();
    // Whether a swap waits for the display's refresh (the swap interval took); without, a frame
    // shows the moment it is swapped.
    bool SwapsWaitForDisplay() const { return swapsWait_; }
    // Tests: windows made while this is on count their swaps as waiting for no display (the offscreen
    // driver reports a swap interval that it never waits for).
    static void ForTestsSwapsWaitForNoDisplay(bool on);
    // Makes this window's context current again (after something else, such as an SDL renderer on
    // another window, switched contexts).
    void MakeCurrent();
    bool Headless() const { return headless_; }
    // SDL window id, to match window events.
    uint32_t Id() const;
    // A headless window always counts as focused, so headless runs stay active.
    bool HasFocus() const;
    SDL_Window* Native() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    void CoverDisplay(bool cover);

    bool headless_ = false;
    bool swapsWait_ = false;
    uint64_t generation_ = 0;
    bool noWindowManager_ = false;
    bool coversDisplay_ = false;  // full screen made by hand (no window manager)
    Point windowedAt_;
    Point windowedSize_;
};

}  // namespace fw
