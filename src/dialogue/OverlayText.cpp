/*
 * Draws a line of text on a dark band that keeps its place on the virtual screen, by turning the
 * screen point into a world point for the batch's camera transform to map back.
 */
#include "dialogue/OverlayText.h"

#include <cmath>

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/SpriteSheet.h"

namespace game::overlay {

namespace {
namespace overlaytext {
constexpr SpriteSheet Backing = PlainBox(960, 110);  // the dark band behind a line
}  // namespace overlaytext
}  // namespace

fw::Vector2 ScreenToWorld(fw::Vector2 screen) {
    const fw::Vector2 c = query::CameraPosition(fw::Vector2(640.0f, 360.0f));
    // A camera centre of (1000.7, 500.2) puts the view's corner at (360, 140), so screen point
    // (10, 20) becomes (370, 160).
    return fw::Vector2(std::trunc(c.X) - 640.0f, std::trunc(c.Y) - 360.0f) + screen;
}

void DrawPanelLine(fw::SpriteBatch& batch, const std::string& text, fw::Vector2 screen, float depth) {
    const fw::Vector2 at = ScreenToWorld(screen);
    // Band and text are guarded separately, so either still draws without the other.
    if (GameState::BlankTexture)
        DrawFrame(batch, GameState::BlankTexture, overlaytext::Backing, at, 0,
                  {.Colour = fw::Color(0, 0, 0, 200), .Depth = depth});
    if (GameState::DialogueFont)
        batch.DrawString(GameState::DialogueFont, text, at + fw::Vector2(24.0f, 24.0f), fw::Color::White(), 0.0f,
                         fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, depth + 0.01f);
}

}  // namespace game::overlay
