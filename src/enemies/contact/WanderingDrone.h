// The wanderer: a small drone that moves in bursts toward random points near its spawn point and
// freezes for good once it has noticed the player; one hit kills it.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe113".
class WanderingDrone : public Enemy {
public:
    // Its pictures: the body (row 1 the flash copy), the side parts' flicker frames, and the strut
    // (turned a quarter).
    // The body's four frames loop; a side part's flicker plays once through and rests on frame 0.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 20, .FrameHeight = 27, .Origin = {10.0f, 13.0f}, .Animation = {.FrameMs = 70.0f, .Last = 3}};
    static constexpr SpriteSheet SideSheet{
        .FrameWidth = 16, .FrameHeight = 20, .Origin = {8.0f, 10.0f}, .Animation = {.FrameMs = 50.0f, .Last = 7}};
    static constexpr SpriteSheet StrutSheet{.FrameWidth = 6, .FrameHeight = 2, .Origin = {2.0f, 1.0f}};
    static constexpr float Steer = 0.05f;        // velocity change per update toward the target
    static constexpr float MaxSpeed = 2.0f;      // on either axis
    static constexpr float SightWidth = 500.0f;  // the player strictly within these alerts it
    static constexpr float SightHeight = 100.0f;
    static constexpr float FlashMs = 100.0f;
    static constexpr int ContactDamage = 4;

    explicit WanderingDrone(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // One hit kills it.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    std::shared_ptr<fw::Texture2D> SideTexture;   // the strut, drawn turned a quarter
    std::shared_ptr<fw::Texture2D> BlinkTexture;  // the two side parts' flicker frames
    fw::Vector2 Target;
    SheetClock BlinkA, BlinkB;  // frame 0 is at rest
    int MoveTimer = 0;          // updates left in the current run
    int RetargetTimer = 0;      // while moving, updates to a new random target
    bool Alerted = false;       // once set it never moves again

private:
    void Animate(int ms);
    void NewTarget();
    void Run();
    void MoveVertically();
    void MoveHorizontally();
};

}  // namespace game
