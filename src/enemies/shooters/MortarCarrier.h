// The mortar carrier: a wide, stationary foe that waits until the player is within its range, then
// lobs shells at him in a sixteen-frame firing cycle. Shot down it lets its hopping gunner rider out
// beside it; caught in a blast it bursts into pieces with its rider.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe160".
class MortarCarrier : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its sheet: one row of frames, the white copies a row lower.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 64, .FrameHeight = 42, .Origin = {32.0f, 30.0f}};
    static constexpr int StartHealth = 20;
    static constexpr int ContactDamage = 2;
    static constexpr float FlashMs = 100.0f;
    static constexpr int RetestFrames = 30;   // frames between range tests while the player is away
    static constexpr int LastQuickFrame = 5;  // frames 0 to 5 are quick, the rest slow
    static constexpr float QuickStepMs = 60.0f;
    static constexpr float SlowStepMs = 140.0f;
    static constexpr int FireFrame = 4;
    static constexpr int LoadFrame = 13;
    static constexpr int CycleFrames = 16;
    // The cycle loops its frames, the quick ones at QuickStepMs and the rest at SlowStepMs.
    static constexpr SheetAnimation CyclePose{.FrameMs = SlowStepMs, .Last = CycleFrames - 1};
    static constexpr int BlastHealth = -9;  // what an explosion's area leaves it: it bursts, rider and all
    static constexpr float RiderOffset = 32.0f;

    explicit MortarCarrier(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void OnAreaHit() override { Health = BlastHealth; }

    // The lob's sideways speed for a player at that x: never slower than 6, never faster than 15.
    static float LobSpeed(float playerX, float x);

    int WaitFrames = 0;  // frames to the next range test; the firing cycle runs while it is 0 or less

private:
    void Wait();
    void Cycle(int ms);
    void Fire();
};

}  // namespace game
