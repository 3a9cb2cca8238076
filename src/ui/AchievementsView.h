// Our stand-in for the platform's achievements view, shared by the title menu and the pause menu:
// every achievement by its title and what earns it, the unlocked ones bright, scrolled by up and
// down when they do not all fit.
#pragma once

#include <functional>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game::achievementsview {

inline constexpr int RowsShown = 8;
inline constexpr float RowPitch = 60.0f;           // title line and description line
inline constexpr float DescriptionOffset = 30.0f;  // the description's top below the title's

// Up and down move the list by one achievement, within its ends.
void Scroll();
// Draws the rows from the virtual-screen point (left, top) down; `place` turns a virtual-screen
// point into the point the batch draws at.
void Draw(fw::SpriteBatch& batch, float left, float top, const std::function<fw::Vector2(float, float)>& place,
          float depth);

}  // namespace game::achievementsview
