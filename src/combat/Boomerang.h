// A boomerang: it flies out at full speed for 160 ms, brakes until it hangs still, then speeds back
// the way it came and, 1300 ms after it turned, breaks into a tumbling piece. A wall or the player
// breaks it too, the piece thrown back. Only its sideways speed ever changes.
#pragma once

#include "combat/Projectile.h"

namespace game {

class Boomerang : public Projectile {
public:
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 12, .FrameHeight = 12, .Origin = {6.0f, 6.0f}, .Animation = {.FrameMs = 55.0f, .Last = 3}};
    static constexpr int BoomerangDamage = 4;
    static constexpr float OutwardMs = 160.0f;
    static constexpr float TurnedAt = -2700.0f;    // the phase timer's value when it hangs still
    static constexpr float BreaksPast = -1400.0f;  // the return ends once the timer passes this
    static constexpr float SpeedStep = 0.1f;       // braking and speeding back, per update

    Boomerang(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Breaks into one piece thrown back at half its sideways speed; no flecks, flash or cue.
    void OnHitWall(int column, int row) override;

    float PhaseTimer = 0.0f;   // milliseconds; TurnedAt from the moment it hangs still
    float ReturnSpeed = 0.0f;  // the speed of the return: the sideways speed it had when braking began

private:
    void Brake();
    void Return();
};

}  // namespace game
