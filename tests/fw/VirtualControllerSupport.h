// SDL's own virtual game controller for the tests: plugged in as a player's would be, its buttons
// pressed through SDL, its events handed to the game's SDL bridge.
#pragma once

#include <SDL.h>

#include "fw/SdlInputBridge.h"

namespace fwtest {

class VirtualController {
public:
    // Plugs a controller with every button and axis in; Index() is negative when SDL refused.
    // The tests' hidden windows never have the focus, and SDL drops a controller's input while no
    // window of the program has it, unless told otherwise.
    VirtualController() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        started_ = fw::SdlInputBridge::Start();
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual test pad";
        index_ = started_ ? SDL_JoystickAttachVirtualEx(&desc) : -1;
    }
    ~VirtualController() {
        Unplug();
        fw::SdlInputBridge::Shutdown();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    int Index() const { return index_; }
    // SDL's events of the moment, handed to the bridge.
    static void Pump() {
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) fw::ProcessSdlEvent(e, nullptr);
    }
    // A button down or up on the controller the bridge opened (by its SDL instance id).
    static void Press(int64_t instance, SDL_GameControllerButton button, bool down) {
        if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(static_cast<SDL_JoystickID>(instance)))
            SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }
    void Unplug() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }

private:
    bool started_ = false;
    int index_ = -1;
};

}  // namespace fwtest
