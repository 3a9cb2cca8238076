/*
 * Sets up, flies and draws the upward triple shot through the same returnshot functions as the
 * sideways one, but with the axis flag false and a catch half size of 8. It is drawn once, without
 * a trail.
 */
#include "combat/TripleShotUp.h"

#include "combat/ReturnShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

TripleShotUp::TripleShotUp(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    FrameWidth = returnshot::FrameSize;
    FrameHeight = returnshot::FrameSize;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
}

void TripleShotUp::Update(const fw::GameTime& gameTime) {
    returnshot::Update(*this, ReturnTimer, false, CatchHalf, gameTime);
}

void TripleShotUp::Draw(fw::SpriteBatch& batch) {
    // The origin (8, 8) at scale 4 puts Position 32 units right of and below the drawn frame's
    // corner.
    batch.Draw(shot::Sheet(asset::AssetReturnShot), shot::Snapped(Position),
               fw::Rectangle(FrameIndex * returnshot::FrameSize, 0, returnshot::FrameSize, returnshot::FrameSize),
               fw::Color::White(), 0.0f, fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void TripleShotUp::OnHitWall(int, int) {}

void TripleShotUp::BreakOnTiles() { returnshot::BreakOnTiles(*this); }

void TripleShotUp::Break(int, int) { returnshot::Break(*this); }

}  // namespace game
