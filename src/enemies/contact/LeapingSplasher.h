// The leaping splasher: hidden at rest at its spawn point, it leaps straight up on a fixed cycle of
// half-second ticks with a splash, falls back and vanishes with another. It hurts on contact even
// while hidden, cannot be hit and never dies; its cycle runs out of view too.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe172".
class LeapingSplasher : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr float TickMs = 500.0f;
    static constexpr float LeapSpeed = -12.0f;  // world units per update, kept in the velocity's x
    static constexpr float Gravity = 0.3f;      // per update while rising or falling
    static constexpr float FallCap = 9.0f;      // no more gravity from this speed down
    // The leap plays through to its last frame, which the fall holds.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 62,
                                           .FrameHeight = 38,
                                           .Origin = {31.0f, 19.0f},
                                           .Animation = {.FrameMs = 70.0f, .Last = 6, .End = SheetEnd::Hold}};
    static constexpr int LastFrame = BodySheet.Animation.Last;
    static constexpr int ContactDamage = 2;
    static constexpr int SplashPairs = 6;

    explicit LeapingSplasher(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Play hides it between leaps; the editor shows it resting where it is.
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    bool RunsOffView() const override { return true; }  // keeps its leaps out of view
    bool SkippedByMissiles() const override { return true; }

    // The cue and twelve drops thrown up round it.
    void Splash();

    int TickCount = 0;       // ticks counted in this cycle
    int TicksPerCycle = 10;  // after this count the cycle starts again
    float TickTimer = 0.0f;  // ms toward the next tick
    int LeapTick = 2;        // the tick it leaps at; a level property can set it

private:
    void Flight(int ms);
};

}  // namespace game
