/*
 * Opens an SDL window with an OpenGL 3.3 core context, or its offscreen counterpart for headless
 * runs, and owns both until destruction. Create depends on its order: driver choice, video start,
 * GL attributes, window, context, version check. A step that fails there undoes the earlier ones
 * and throws with the reason. Later calls work on the finished window, and full screen takes one
 * of two ways depending on whether a window manager was found.
 */
#include "fw/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <epoxy/gl.h>

#include "fw/GlThread.h"
#include "fw/Log.h"
#include "fw/WindowManager.h"

namespace fw {

namespace {
namespace window {

// Without a display SDL falls back on a driver that draws nowhere: a window there would run unseen.
bool ShowsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver while its video part is not running.
    if (driver == nullptr) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // Asked for by name (a sanitizer's or a script's run): what was asked for is what they get.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && name == asked;
}

// Read once in Create, so it changes only windows made after it was set.
bool swapsUnpacedForTests = false;

std::string NoDisplayHere() { return Window::NoDisplayMessage(SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY")); }

}  // namespace window
}  // namespace

std::string Window::NoDisplayMessage(const char* display, const char* waylandDisplay) {
    // A variable set to an empty string counts as not set.
    const auto named = [](const char* value) { return value != nullptr && *value != '\0'; };
    std::string cause;
    if (!named(display) && !named(waylandDisplay)) {
        cause = "no display found (DISPLAY and WAYLAND_DISPLAY name none)";
    } else {
        // With both set, the list reads like "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; the comma
        // appears only when the first one is there.
        std::string names;
        if (named(display)) names = std::string("DISPLAY=") + display;
        if (named(waylandDisplay))
            names += (names.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + waylandDisplay;
        cause =
            "the display could not be opened (" + names + "): its server is not running or does not let this user in";
    }
    return cause +
           ": start the game from a desktop session, or run it without a window with --headless (for example "
           "--headless --frames 600 --screenshot shot.png)";
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // Must come before the video start, which is when SDL picks its driver. The override priority
    // lets it win over an SDL_VIDEODRIVER in the environment.
    if (options.Headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied at once, since later SDL calls may replace the error text.
        const std::string reason = SDL_GetError();
        // A driver asked for by name failed on its own account; otherwise no display would open.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (options.Headless || (asked != nullptr && *asked != '\0'))
            throw std::runtime_error("SDL video could not start: " + reason);
        throw std::runtime_error(window::NoDisplayHere() + " (" + reason + ")");
    }
    // The video start can succeed without any display, so success alone proves nothing. No Window
    // exists yet to clean up, so the subsystem is closed by hand before the throw.
    if (!options.Headless && !window::ShowsWindows()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(window::NoDisplayHere());
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both. The reset clears what an earlier window may have left.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // These are minimums: the driver may still give depth or stencil bits, but drawing to the
    // window must not count on them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Hidden until its mode is set: a full-screen start never shows as a window first.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    // No high-DPI drawable: window coordinates of mouse events then equal drawable pixels.

    int w = options.Width > 0 ? options.Width : 1024;
    int h = options.Height > 0 ? options.Height : 768;
    SDL_DisplayMode mode;
    if (options.FitDisplay && !options.Headless && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        const Point fitted = FittedSize({mode.w, mode.h}, options.Aspect, options.DisplayShare);
        // FittedSize gives zeros for a display or aspect it cannot use; the size from the options
        // then stays.
        if (fitted.X > 0 && fitted.Y > 0) {
            w = fitted.X;
            h = fitted.Y;
        }
    }
    SDL_Window* sdlWindow =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (sdlWindow == nullptr) {
        std::string message = std::string("the window could not be created: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (context == nullptr || SDL_GL_MakeCurrent(sdlWindow, context) != 0) {
        std::string message = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        // Either half of the condition may have failed, so a context may or may not exist here.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    // The version comes as major times ten plus minor: 3.3 is 33 and 4.6 is 46. Asking needs a
    // current context, so this cannot move further up.
    if (epoxy_gl_version() < 33) {
        std::string message = "OpenGL 3.3 is not available (version " + std::to_string(epoxy_gl_version()) + ")";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(sdlWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(message);
    }
    // Headless runs go as fast as they can; a visible window waits for the display when it can.
    if (options.Headless)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);

    GlThread::Bind();
    Log::Line(std::string("Graphics: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    std::unique_ptr<Window> window(new Window());
    // From here on the Window owns both handles, and its destructor does the cleanup that the
    // error paths above do by hand.
    window->window_ = sdlWindow;
    window->context_ = context;
    window->headless_ = options.Headless;
    // Asks what interval is really in force, because both requests above may have failed. Adaptive
    // sync (-1) and plain sync (1) count as waiting, 0 does not.
    window->swapsWait_ = !window::swapsUnpacedForTests && SDL_GL_GetSwapInterval() != 0;
    window->generation_ = GlThread::Generation();
    if (!options.Headless) {
        // Has to be known before SetFullScreen, which picks its method by it. The window is shown
        // last, already in its final mode.
        window->noWindowManager_ = !WindowManagerRuns(sdlWindow);
        if (options.FullScreen) window->SetFullScreen(true);
        SDL_ShowWindow(sdlWindow);
    }
    return window;
}

void Window::ForTestsSwapsWaitForNoDisplay(bool on) { window::swapsUnpacedForTests = on; }

Point Window::FittedSize(Point display, Point aspect, double share) {
    if (display.X <= 0 || display.Y <= 0 || aspect.X <= 0 || aspect.Y <= 0) return {};
    // The smaller of the two scales makes both sides fit. For a display of 1920 x 1080, aspect 4:3
    // and share 0.5 they are 240 and 180, so the width is 720 and the height 540. The height is
    // worked out from the rounded width to keep the two in proportion.
    const double scale = std::min(display.X * share / aspect.X, display.Y * share / aspect.Y);
    const int w = static_cast<int>(aspect.X * scale);
    return {w, w * aspect.Y / aspect.X};
}

// Takes things down in the reverse order of Create: the context goes before its window, and the
// window before the subsystem. SDL counts subsystem starts, so this quit matches the one start in
// Create and leaves video running for other users.
Window::~Window() {
    GlThread::Unbind(generation_);
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Point Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::SetFullScreen(bool fullScreen) {
    if (headless_) return;
    if (noWindowManager_) {
        CoverDisplay(fullScreen);
        return;
    }
    // This mode covers the desktop at its present resolution instead of switching the display's
    // mode. A failure is only logged, and IsFullScreen goes on reporting what SDL says.
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Line(std::string("Full screen could not be changed: ") + SDL_GetError());
}

// Without a window manager the window is simply moved and sized over its display, without a
// border, and put back where it was.
void Window::CoverDisplay(bool cover) {
    // Covering twice would save the covering position and size as the windowed ones, and there
    // would be no way back.
    if (cover == coversDisplay_) return;
    if (cover) {
        SDL_Rect bounds;
        // SDL returns a negative index when it cannot tell the display; the first display is used
        // then.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) {
            Log::Line(std::string("Full screen could not be changed: ") + SDL_GetError());
            return;
        }
        // Saved before the border goes and the window moves, since the way back relies on these
        // values.
        SDL_GetWindowPosition(window_, &windowedAt_.X, &windowedAt_.Y);
        SDL_GetWindowSize(window_, &windowedSize_.X, &windowedSize_.Y);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedSize_.X, windowedSize_.Y);
        SDL_SetWindowPosition(window_, windowedAt_.X, windowedAt_.Y);
    }
    // Reached only when the change was made; the early return above leaves the old value, so a
    // later call can try again.
    coversDisplay_ = cover;
}

bool Window::IsFullScreen() const {
    // A window that covers the display by CoverDisplay has no full-screen flag in SDL, so it needs
    // the field of its own.
    return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::Resize(int width, int height) {
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0)
        Log::Line(std::string("The GL context could not be made current: ") + SDL_GetError());
}

uint32_t Window::Id() const { return SDL_GetWindowID(window_); }

bool Window::HasFocus() const {
    // Nobody can give a headless window the focus, so it reports having it; otherwise code that
    // waits for focus would wait for good.
    if (headless_) return true;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

}  // namespace fw
