// A crate dropped from above by its creator: it slides 64 units down out of the scenery, then falls
// under gravity and bursts on the first solid cell it meets. Touching it hurts; shots pass through
// it. It is never read from a level file: bosses, a dialogue step and the crate chute make it.
#pragma once

#include "enemies/Enemy.h"

namespace game {

class FallingCrate : public Enemy {
public:
    // What a room asks of the crates dropped in it (level/RoomRules.h).
    struct Rules {
        bool CratesOfItsOwn = false;  // they take the other set of variants
    };

    // One row of frames, one per variant.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 16, .FrameHeight = 16, .Origin = {8.0f, 8.0f}};
    static constexpr int OrdinaryVariants = 16;  // 0..15 the ordinary set
    static constexpr int OtherVariantsEnd = 20;  // 16..19 the other set, where the room asks it
    static constexpr float EmergeDistance = 64.0f;
    static constexpr int EmergeStepMin = 2;  // units a frame while it emerges, [min, max)
    static constexpr int EmergeStepMax = 7;
    static constexpr float EmergedDepthRise = 30.0f;  // in front of the scenery once out
    static constexpr float Gravity = 0.2f;
    static constexpr float MaxFall = 10.0f;
    static constexpr float LandingRise = 48.0f;  // its centre ends this far above the cell's top
    static constexpr int ContactDamage = 1;

    explicit FallingCrate(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override { DrawPreview(batch, Position); }
    // No base Update: no flash, no death test (its health plays no part).
    void Update(const fw::GameTime& gameTime) override;

    // Breaks it: gone, its cue and nine fragments. Its landing calls it, and the bosses that drop
    // crates call it on every crate when they are beaten. Each call bursts again.
    void Burst();

    bool Emerging() const { return SlideDistance < EmergeDistance; }

    int Variant = 0;             // its frame, and which fragment set it bursts into
    float SlideDistance = 0.0f;  // slid down so far while emerging

private:
    void FallAndLand();
};

}  // namespace game
