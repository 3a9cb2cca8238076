// Built on its own (outside the unity batches): the X headers define macros (None, Success, Bool)
// that other files' names would run into.
#include "fw/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace fw {

bool WindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
        return true;
    Display* display = info.info.x11.display;
    // A running window manager names its check window on the root window (the desktop's rules).
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &items, &after, &data);
    if (data != nullptr) XFree(data);
    return status == Success && items > 0;
#else
    (void)window;
    return true;
#endif
}

}  // namespace fw
