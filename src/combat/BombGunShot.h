// The bomb gun's shot: it speeds up along its axis to 20 leaving smoke puffs, and where it stops (a
// wall, a foe, an object, a marker) it bursts into a drop effect with the foes' death cue. It hurts
// foes (15) and takes a hit-counting block all at once.
#pragma once

#include "combat/PlayerWeaponShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class BombGunShot : public PlayerWeaponShot {
public:
    static constexpr SpriteSheet ShotSheet{
        .FrameWidth = 16, .FrameHeight = 15, .Origin = {8.0f, 8.0f}, .Animation = Frames};
    static constexpr int DefaultDamage = 15;
    static constexpr float TopSpeed = 20.0f;
    static constexpr float SpeedUp = 0.5f;

    BombGunShot(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Flecks all around, a drop effect one step back along the flight, the cue; every call again.
    void OnHitWall(int column, int row) override;
    bool BreaksBlocksAtOnce() const override { return true; }
};

}  // namespace game
