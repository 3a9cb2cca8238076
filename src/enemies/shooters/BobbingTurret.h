// The bobbing turret: it drifts up and down through its patrol square, always faces the player, and
// every couple of seconds fires one lobbed ball forward with a recoil; a spring pulls it back to its
// spawn column.
#pragma once

#include <memory>
#include <string>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe105".
class BobbingTurret : public Enemy {
public:
    enum class BobbingTurretState { Hovering = 0, Firing = 1 };  // also the body row

    // Its pictures: the body (a row per state; rows 2 and 3 are the flash copies), which the editor
    // shows about another point, and the part under it.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 33, .FrameHeight = 27, .Origin = {18.0f, 14.0f}};
    static constexpr SpriteSheet PreviewSheet = BodySheet.WithOrigin({15.0f, 13.0f});
    static constexpr SpriteSheet UnderSheet{
        .FrameWidth = 13, .FrameHeight = 13, .Origin = {7.0f, 0.0f}, .Animation = {.FrameMs = 80.0f, .Last = 2}};
    static constexpr int FlashRows = 2;
    static constexpr int FiringLastFrame = 3;
    // Its body's poses: the firing frames once, the hovering ones in a loop.
    static constexpr SheetAnimation FiringPose{.FrameMs = 70.0f, .Last = FiringLastFrame};
    static constexpr SheetAnimation HoverPose{.FrameMs = 120.0f, .Last = 5};
    static constexpr int FireFrame = 2;
    static constexpr float Recoil = 2.0f;      // units per update, away from its facing
    static constexpr float SpringStep = 0.2f;  // per update toward the spawn column
    static constexpr float SpringMaxSpeed = 2.0f;
    static constexpr float SnapDistance = 2.0f;  // strictly within this it snaps to the column
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit BobbingTurret(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    // Pushes the turret out of the solid cells its square box meets on one axis (the player's axis
    // names) and reverses that speed. The turret keeps to its patrol square instead; nothing calls it.
    void HitTiles(const std::string& axis);

    std::shared_ptr<fw::Texture2D> UnderTexture;
    int ShotCooldown = 0;  // updates to the next firing sequence
    BobbingTurretState State = BobbingTurretState::Hovering;
    SheetClock Under;

private:
    void Animate(float ms);
    void Fire();
    void Move();
};

}  // namespace game
