// The cluster gun's shell: lobbed in an arc, it breaks into five fragments once it falls (or on a
// wall, a closed shutter or the player, whom it hurts for 2). The shell itself never hurts a foe.
#pragma once

#include "combat/PlayerWeaponShot.h"
#include "shared/SpriteSheet.h"

namespace game {

class ClusterShell : public PlayerWeaponShot {
public:
    static constexpr SpriteSheet ShotSheet{.WholeTexture = true, .Origin = {4.0f, 4.0f}};
    static constexpr float Gravity = 0.2f;  // while falling slower than 3
    static constexpr float MaxFall = 3.0f;
    static constexpr float Drag = 0.02f;
    static constexpr float SplitFall = 2.0f;  // it breaks once falling this fast
    static constexpr int Fragments = 5;

    ClusterShell(fw::Vector2 position, fw::Vector2 velocity);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Breaks into five fragments, quietly; every call breaks it again.
    void OnHitWall(int column, int row) override;
};

}  // namespace game
