/*
 * Wraps the shared returnshot routines in a projectile: they handle its update and its breaking,
 * while this class supplies its starting state, its timer and its drawing.
 */
#include "combat/PlayerShot41.h"

#include "combat/ReturnShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "shell/AssetNames.h"

namespace game {

PlayerShot41::PlayerShot41(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    FrameWidth = returnshot::FrameSize;
    FrameHeight = returnshot::FrameSize;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
}

void PlayerShot41::Update(const fw::GameTime& gameTime) {
    returnshot::Update(*this, ReturnTimer, false, CatchHalf, gameTime);
}

void PlayerShot41::Draw(fw::SpriteBatch& batch) {
    // Frames lie side by side in one row; each is drawn at four times its size.
    batch.Draw(shot::Sheet(asset::AssetReturnShot), shot::Snapped(Position),
               fw::Rectangle(FrameIndex * returnshot::FrameSize, 0, returnshot::FrameSize, returnshot::FrameSize),
               fw::Color::White(), 0.0f, fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

// Empty, so a wall hit reported here changes nothing; breaking goes through BreakOnTiles and Break
// instead.
void PlayerShot41::OnHitWall(int, int) {}

void PlayerShot41::BreakOnTiles() { returnshot::BreakOnTiles(*this); }

void PlayerShot41::Break(int, int) { returnshot::Break(*this); }

}  // namespace game
