// The key and mouse tests every editor mode makes: held and pressed keys, either Shift or Control,
// the world point under the mouse and the grid snaps. The zoom never enters the mouse mapping, so
// away from zoom 1 the point differs from what is drawn under the mouse (a developer tool).
#pragma once

#include <cmath>

#include "fw/Keys.h"
#include "fw/Math.h"
#include "level/KindProperties.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"

namespace game::editor {

inline constexpr float HalfViewWidth = 640.0f;  // the 1280x720 view, world units at zoom 1
inline constexpr float HalfViewHeight = 360.0f;
inline constexpr int CellGrid = 64;  // one tile
inline constexpr int PixelGrid = 4;  // one map pixel

inline bool Held(fw::Keys key) { return InputState::KeyDown(key); }
inline bool Pressed(fw::Keys key) { return InputState::KeyPressed(key); }
inline bool Shift() { return Held(fw::Keys::LeftShift) || Held(fw::Keys::RightShift); }
inline bool LeftShift() { return Held(fw::Keys::LeftShift); }
inline bool Control() { return Held(fw::Keys::LeftControl) || Held(fw::Keys::RightControl); }
// An arrow's nudge of the selected thing, world units (Shift for a tile).
inline float ArrowNudge() { return edit::Nudge(Shift()); }

// Snap toward zero to a grid of `grid` units: -70 gives -64 on the 64 grid, -6 gives -4 on the 4 grid.
inline int Snap(int v, int grid) { return v / grid * grid; }
inline float SnapFloat(float v, int grid) { return static_cast<float>(Snap(fw::Trunc(v), grid)); }

// The view's top-left corner for a camera centred at `camera`.
inline fw::Vector2 ViewCorner(fw::Vector2 camera) {
    return {static_cast<float>(fw::Trunc(camera.X)) - HalfViewWidth,
            static_cast<float>(fw::Trunc(camera.Y)) - HalfViewHeight};
}
// The mouse in the 1280x720 view's units: the input service reports window pixels, which the
// virtual resolution's scale and viewport carry to the view (as they are without a resolution).
inline fw::Vector2 MousePoint() {
    const fw::Vector2 mouse = InputState::MousePosition();
    const VirtualResolution* r = GameState::VirtualResolutionInstance.get();
    if (!r || r->Scale <= 0.0) return mouse;
    const float s = static_cast<float>(r->Scale);
    return {std::floor((mouse.X - static_cast<float>(r->Viewport.X)) / s),
            std::floor((mouse.Y - static_cast<float>(r->Viewport.Y)) / s)};
}
// The world point under the mouse for a camera centred at `camera`.
inline fw::Vector2 CursorPoint(fw::Vector2 camera) { return ViewCorner(camera) + MousePoint(); }

}  // namespace game::editor
