// An indestructible flying machine that glides back and forth between its spawn point and a far
// point, pausing at each end; touching it hurts. A shot does it no harm but stops it for a while, and
// stopped it is a platform to land on; near the end of the stop it blinks and beeps before it moves
// off again.
#pragma once

#include <memory>

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class ShuttleHazard : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Its pictures: the body (frames 0 and 1 moving, 2 and 3 stopped, each pair shown in turn) and
    // the rotor strip below it.
    // Two frames a pose: 0 and 1 moving, 2 and 3 stopped.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 23, .FrameHeight = 14, .Origin = {12.0f, 7.0f}, .Animation = {.FrameMs = 100.0f, .Last = 1}};
    static constexpr int StoppedFrame = 2;
    static constexpr SheetAnimation StoppedPose = BodySheet.Animation.Between(StoppedFrame, StoppedFrame + 1);
    static constexpr SpriteSheet RotorSheet{.FrameWidth = 17, .FrameHeight = 5, .Origin = {12.0f, 0.0f}};
    static constexpr int RotorStep = 2;        // rotor frames per update...
    static constexpr int RotorLastFrame = 11;  // ...back to 0 past this
    static constexpr float StunMs = 3500.0f;
    static constexpr float WarnMs = 1400.0f;  // the last part of the stop blinks

    static constexpr int PauseAtEnd = 30;  // updates at each end of the glide
    static constexpr float ArrivalSlack = 0.01f;
    static constexpr float GlideShare = 0.7f;  // of the distance left, per update, before the limit
    static constexpr int ContactDamage = 2;
    static constexpr float CatchRise = -8.0f;  // a player rising this fast passes up through it

    explicit ShuttleHazard(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Any shot stops it, whatever its health, and ends there.
    void TakeHit(Projectile& shot) override;
    // No base update: nothing lowers its health.
    void Update(const fw::GameTime& gameTime) override;
    void TouchPlayer() override;

    // Stopped (by a shot, or showing a stopped frame): a platform, not a hazard.
    bool Stopped() const { return Frame > 1 || StunTimer > 0.0f; }

    std::shared_ptr<fw::Texture2D> RotorTexture;
    fw::Vector2 FarPoint;  // far end of the glide
    int MaxSpeed = 2;      // per-axis limit of a glide step
    int PauseFrames = 0;
    int RotorCounter = 0;
    float StunTimer = 0.0f;                                // ms of the stop left
    fw::SpriteEffects BodyFlip = fw::SpriteEffects::None;  // mirrored while the player is on its left

private:
    void Glide();
    void Warn(float stunBefore);
    void CarryPlayer() const;
};

}  // namespace game
