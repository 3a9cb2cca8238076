// A lobbed, bouncing ball: it falls under gravity, bounces off the top of solid tiles, speeds up
// sideways while rising and slows while falling, and bursts on a wall, a ceiling or the player. It
// moves through the grid in two passes of its own, up-down first, so it can tell a floor from a
// wall. Drawn as a comet of seven shrinking copies.
#pragma once

#include "combat/Projectile.h"
#include "level/CellWindow.h"

namespace game {

class LobbedBall : public Projectile {
public:
    static constexpr SpriteSheet BallSheet{
        .FrameWidth = 11, .FrameHeight = 11, .Origin = {6.0f, 6.0f}, .Animation = {.FrameMs = 80.0f, .Last = 3}};
    static constexpr int BallDamage = 10;
    static constexpr float BounceSpeed = -7.5f;
    static constexpr float BounceLift = 6.0f;  // rests this far above the floor's top after a bounce

    LobbedBall(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The burst: its own cue, flecks all around and a flash.
    void OnHitWall(int column, int row) override;

private:
    void SideSpeed();
    // The grid passes: each solid cell of the scan window that the ball's box meets.
    void VerticalPass();
    void HorizontalPass();
    CellWindow cells_;  // the window of both passes: its own cell and those left of it and above it
};

}  // namespace game
