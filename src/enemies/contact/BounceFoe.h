// The dropping block: a heavy, unhurtable block hanging where it was placed. When the player passes
// beneath it trembles, drops onto the cells below, rests shaking the camera and climbs back. It is
// solid to the player from every side: he can ride it, is pushed out sideways, and dies when it comes
// down on him standing or squeezes him against a ceiling.
#pragma once

#include "enemies/Enemy.h"

namespace game {

enum class BounceFoeState { Waiting = 0, Trembling = 1, Falling = 2, Landed = 3, Rising = 4, Settling = 5 };

class BounceFoe : public Enemy {
public:
    // Its sheet: one row of trembling, falling and landed frames.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 54, .FrameHeight = 38, .Origin = {27.0f, 19.0f}};
    static constexpr float DrawDrop = 12.0f;  // the picture sits this far below the centre
    static constexpr float TrembleMs = 500.0f;

    static constexpr float RestMs = 1000.0f;
    static constexpr float ShakeHoldMs = 300.0f;
    static constexpr float ShakeStrength = 4.0f;
    static constexpr float ShakeFade = 0.1f;  // per frame
    static constexpr float ShakeDecay = 0.95f;
    static constexpr float SpeedGrowth = 1.3f;  // per frame, falling and climbing
    static constexpr float FallTopSpeed = 15.0f;
    static constexpr float ClimbTopSpeed = 10.0f;
    static constexpr float TriggerHalfBand = 96.0f;  // units each side of its centre

    explicit BounceFoe(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Every shot ends on it as on a wall; it takes no harm.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override {}  // it never dies
    // The player's vertical contact: crushed, carried on top or held under it.
    void OnStoodOn() override;
    // The player's horizontal contact: pushed out to its side, unhurt.
    void TouchPlayer() override;
    bool CanBeStoodOn() const override { return true; }

    BounceFoeState State = BounceFoeState::Waiting;
    float StateTimer = 0.0f;   // ms: the trembling countdown, then the resting clock
    float ShakeAmount = 0.0f;  // camera-shake strength

private:
    void Wait();
    void Tremble(float ms);
    void Fall(float ms);
    void Rest(float ms);
    void Climb(float ms);
    void Settle(float ms);
    void ShakeCamera();
    // The camera's position: the block's cues sound as heard from the view.
    static fw::Vector2 Listener();
};

}  // namespace game
