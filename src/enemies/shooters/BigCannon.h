// The cannon: a large stationary foe that opens once it is first seen and then fires three-shot
// volleys; its death lets a walking gunner out.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe107".
class BigCannon : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its sheet: a row of frames per stage.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 69, .FrameHeight = 52, .Origin = {35.0f, 26.0f}};
    static constexpr int OpeningFrames = 7;  // Stage 0 steps before it is armed
    static constexpr int VolleyFrame = 2;
    static constexpr int VolleyEndFrame = 5;
    // The opening's frames and a volley's, each played once on the clock its update advances.
    static constexpr SheetAnimation OpeningPose{.FrameMs = 100.0f, .Last = OpeningFrames - 1};
    static constexpr SheetAnimation VolleyPose{.FrameMs = 100.0f, .Last = VolleyEndFrame - 1};
    static constexpr int VolleyPause = 90;      // updates between volleys
    static constexpr float WakeWidth = 400.0f;  // the player strictly within these wakes it
    static constexpr float WakeHeight = 200.0f;
    static constexpr float ShotSpeed = 10.0f;
    static constexpr float ShotSpread = 2.5f;
    static constexpr int ShotDamage = 5;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;
    static constexpr int StartHealth = 40;
    static constexpr int BlastDamage = 20;  // health a blast takes

    explicit BigCannon(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    // Its armour takes a blast as a heavy hit: two blasts bring it down from full health.
    void OnAreaHit() override { Health -= BlastDamage; }

    int ShotCooldown = 0;  // no volley while above 0
    int Stage = 0;         // 0 opening, 1 armed; also the sheet row

private:
    void Step();
    void FacePlayer();
    void Volley();
    void Wreck();
};

}  // namespace game
