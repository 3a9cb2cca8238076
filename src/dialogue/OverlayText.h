// The plain text panel the overlays draw until their own art arrives: a translucent box with one
// line of the dialogue font, placed in virtual-screen coordinates inside a batch that carries the
// camera transform.
#pragma once

#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game::overlay {

// World position of a point of the virtual screen under the camera (the view's top-left is the
// camera centre, truncated, minus half the screen).
fw::Vector2 ScreenToWorld(fw::Vector2 screen);
void DrawPanelLine(fw::SpriteBatch& batch, const std::string& text, fw::Vector2 screen, float depth);

}  // namespace game::overlay
