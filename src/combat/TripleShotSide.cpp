/*
 * Sets up, flies and draws the sideways triple shot. Motion and breaking come from the returnshot
 * functions, which Update calls with this shot's timer, a true axis flag and its catch size; Draw
 * paints three copies strung out along the velocity.
 */
#include "combat/TripleShotSide.h"

#include "combat/ReturnShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

TripleShotSide::TripleShotSide(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    FrameWidth = returnshot::FrameSize;
    FrameHeight = returnshot::FrameSize;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
}

void TripleShotSide::Update(const fw::GameTime& gameTime) {
    returnshot::Update(*this, ReturnTimer, true, CatchHalf, gameTime);
}

void TripleShotSide::Draw(fw::SpriteBatch& batch) {
    const auto sheet = shot::Sheet(asset::AssetReturnShot);
    // The frames lie in one row, so FrameIndex picks a cell by its x offset alone.
    const fw::Rectangle source(FrameIndex * returnshot::FrameSize, 0, returnshot::FrameSize, returnshot::FrameSize);
    const struct {
        float Back;
        float Shade;
    } copies[] = {{0.0f, 1.0f}, {3.0f, 0.7f}, {6.0f, 0.4f}};
    // The copies share one depth; at velocity (10, 0) the last is 60 units back at 0.4 strength.
    for (const auto& c : copies)
        batch.Draw(sheet, shot::Snapped(Position) - Velocity * c.Back, source, fw::Color::White() * c.Shade, 0.0f,
                   fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void TripleShotSide::OnHitWall(int, int) {}

void TripleShotSide::BreakOnTiles() { returnshot::BreakOnTiles(*this); }

void TripleShotSide::Break(int, int) { returnshot::Break(*this); }

}  // namespace game
