// The shield walker: a tall foe pacing both sides of its spawn point with an armoured front on the
// side it faces. Shots into the front glance straight up; only shots from behind hurt it. It never
// looks at the grid: its patrol bounds alone limit the walk.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class ShieldWalker : public Enemy {
public:
    static constexpr int TurningFrame = 2;  // the pause at a patrol bound
    // The walk's frames come before the turning one; a frame's time is also the turning pause.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 29,
                                           .FrameHeight = 33,
                                           .Origin = {15.0f, 17.0f},
                                           .Animation = {.FrameMs = 100.0f, .Last = TurningFrame - 1}};
    static constexpr float WalkSpeed = 5.0f;    // units per frame
    static constexpr float SightBand = 100.0f;  // the walk animates while the player is this level with it
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 2;

    explicit ShieldWalker(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Hurt from behind, deflected in front (the beam gun's beam is ignored in front).
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

private:
    void Walk(float ms);
};

}  // namespace game
