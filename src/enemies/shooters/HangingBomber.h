// The hanging bomber: it hangs on a thread from its anchor; when the player passes right below it
// drops, lands with a thud that shakes the camera and raises dust, throws a bomb toward the side the
// player was on, and climbs back up its thread.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "Foe157".
class HangingBomber : public Enemy {
public:
    static constexpr int FirstFragment = 350;  // its pieces' first sheet cell
    // Its pictures: the body, and the thread it hangs by (at the world's own scale, shown down from
    // its top only as far as the bomber has fallen).
    static constexpr int LastThrowFrame = 4;
    // Frame 0 hangs or stands; a throw plays 1 to LastThrowFrame once.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32,
                                           .FrameHeight = 32,
                                           .Origin = {16.0f, 24.0f},
                                           .Animation = {.FrameMs = 200.0f, .Last = LastThrowFrame}};
    static constexpr int ThreadTexels = 1024;  // the thread sheet's height
    static constexpr SpriteSheet ThreadSheet{
        .FrameWidth = 36, .FrameHeight = ThreadTexels, .Origin = {20.0f, 0.0f}, .Scale = {1.0f, 1.0f}};
    static constexpr float ThreadRise = 40.0f;  // the thread starts this far above the anchor
    static constexpr float TriggerHalfWidth = 32.0f;
    static constexpr float DropSpeed = 10.0f;
    static constexpr float ClimbSpeed = -5.0f;
    static constexpr int ThrowFrame = 2;
    static constexpr int StandMs = 200;         // standing after a landing before the throw
    static constexpr float FootDrop = 32.0f;    // the cell under its feet is this far below its centre
    static constexpr float LandedRise = 24.0f;  // its centre stands this far above the floor's top
    static constexpr float BombSpeed = 10.0f;
    static constexpr float ShakeStrength = 6.0f;
    static constexpr float ShakeDecay = 0.98f;
    static constexpr int DustPairs = 40;
    static constexpr float FlashMs = 60.0f;
    static constexpr int ContactDamage = 10;

    explicit HangingBomber(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    std::shared_ptr<fw::Texture2D> RopeTexture;
    int Cooldown = 0;  // ms standing after a landing before the throw starts

private:
    void HangOrThrow(int elapsedMs);
    void Land();
    void RaiseDust() const;
};

}  // namespace game
