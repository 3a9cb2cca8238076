// Input events from outside the game (the SDL bridge, the headless script, tests), and the
// per-frame step that turns them into the states the game polls.
//
// All positions are back-buffer pixels. Everything here runs on the loop thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "fw/Keys.h"

namespace fw::input {

// A key goes down or up. F11 and Alt+Enter are the window's own keys: they switch between window
// and full screen (through the handler below) and never reach the game, from a keyboard or a script.
void KeyDown(Keys key);
void KeyUp(Keys key);
void SetWindowModeHandler(std::function<void()> handler);

void MouseMove(int x, int y);
// button: 0 left, 1 right, 2 middle; other numbers are ignored.
void MouseButton(int button, bool down);
// Wheel movement, 120 per notch, up positive.
void MouseWheel(int delta);

// finger: any number that names the finger while it is down (the SDL bridge gives the mouse 0).
void TouchDown(int64_t finger, float x, float y);
// The desktop's left mouse button standing in for a finger (TouchLocation::FromMouse).
void MouseTouchDown(int64_t finger, float x, float y);
void TouchMove(int64_t finger, float x, float y);
void TouchUp(int64_t finger);

// The injected hardware controller (one, apart from any real ones) comes or goes.
void ControllerConnected(bool connected);
// A control of the first connected controller by name (GameController::ElementFromName); with no
// controller connected the injected one connects first. False for an unknown name.
bool ControllerButton(std::string_view name, bool down);
// value: -1..1 for stick axes (Y down positive, as SDL reports), 0..1 for triggers.
bool ControllerAxis(std::string_view name, float value);

// The back-buffer size, against which the touch panel scales to its display size.
void SetBackBufferSize(int width, int height);

// Once per update, before the game polls: touches advance (Pressed -> Moved, Released -> gone,
// queued events applied), gestures are recognised at this time, and the keyboard and mouse
// states of this frame are taken, so every GetState within the frame answers the same.
void NewFrame(int64_t totalMilliseconds);

// Lets go of every key, mouse button and finger, as if each were released (focus lost): the
// game sees the releases on the next frame.
void ReleaseAll();

// Back to the state at start-up: no input held, no gestures queued, no controllers, the touch
// panel's settings and the on-screen pad cleared. For tests and restarts.
void ResetAll();

}  // namespace fw::input
