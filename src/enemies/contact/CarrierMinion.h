// The carrier's minion: a small flyer that homes on the player with a random drift, slides off walls,
// dies from any one hit and bursts when it reaches him.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeGrid.h"

namespace game {

// Stored kind name: "Foe115".
class CarrierMinion : public Enemy {
public:
    // Two frames, no white copy: a hit kills it.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 8, .FrameHeight = 10, .Origin = {4.0f, 5.0f}, .Animation = {.FrameMs = 80.0f, .Last = 1}};
    static constexpr int FirstDriftFrames = 60;
    static constexpr int DriftMin = 60;  // frames of a drift cycle, [min, max)
    static constexpr int DriftMax = 90;
    static constexpr int DriftAbove = 30;  // the drift applies while the cycle has more frames left
    static constexpr float Drag = 0.1f;
    static constexpr float Steer = 0.2f;
    static constexpr float MaxSpeed = 3.5f;
    static constexpr float WallBounce = 2.0f;
    static constexpr float FlashMs = 100.0f;

    explicit CarrierMinion(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Any hit takes all its health.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;
    void TouchPlayer() override { TouchPlayerStandard(ContactDamage); }

    fw::Vector2 Drift;  // added while the cycle has more than 30 frames left
    int DriftFrames = FirstDriftFrames;
    int ContactDamage = 6;

private:
    void Home();
    // The cells around it, taken once before both moves (none without a level).
    CellWindow WindowAround() const;
    void MoveVertically(const CellWindow& cells);
    void MoveHorizontally(const CellWindow& cells);
};

}  // namespace game
