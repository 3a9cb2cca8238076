// Drawing shared by the full-view menus (pause menu, warp menu, value panel): the veil, title bar
// and panel behind them, and the placing of virtual-screen points in the overlay batch, which
// carries the camera's transform.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class SpriteFont;
class Texture2D;
}  // namespace fw

namespace game::menu {

// Depths of the backdrop's three sprites and of menu text.
inline constexpr float DepthVeil = 110.13f;
inline constexpr float DepthTitleBar = 110.14f;
inline constexpr float DepthPanel = 110.15f;
inline constexpr float DepthText = 110.2f;

// The world point drawn at a virtual-screen point: the camera centre, truncated, is the screen's
// middle. Pictures go here so they stay on whole units.
fw::Vector2 At(float x, float y);
// The same from the untruncated camera centre, for text that follows the camera smoothly.
fw::Vector2 TextAt(float x, float y);
// The veil over the whole view, the title bar and the dark panel.
void DrawBackdrop(fw::SpriteBatch& batch);
// The title, yellow in the main font, centred at the top of the title bar.
void DrawTitle(fw::SpriteBatch& batch, const std::string& title);
// Text with its top-left at a virtual-screen point (untruncated camera).
void DrawText(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 screen, fw::Color colour, float depth = DepthText, float scale = 1.0f);
// A picture or part of one with its top-left at a virtual-screen point (truncated camera).
void DrawPicture(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const fw::Rectangle& source,
                 fw::Vector2 screen, fw::Color colour, float depth, float scale = 1.0f);
float TextWidth(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text);
// The text with line breaks put between words so that no line is wider than maxWidth; a word
// wider than that on its own is broken between characters. Breaks already in the text stay.
std::string Wrapped(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text, float maxWidth);

}  // namespace game::menu
