// The hatchery: a fixed nest that lets out a first swarm of five to nine hatchlings and then one to
// three every few ticks while it is in view and the player lives.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Hatchery141".
class Hatchery : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr int LastFrame = 3;
    // Its frames step by updates counted, not by time: its clock's time counts updates.
    static constexpr int UpdatesPerFrame = 8;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 29,
        .FrameHeight = 31,
        .Origin = {15.0f, 15.0f},
        .Animation = {.FrameMs = UpdatesPerFrame, .Last = LastFrame, .StepsAtFrameMs = true}};
    static constexpr float TickMs = 150.0f;
    static constexpr float DefaultTicksPerRelease = 3.0f;  // its velocity's x, settable by its level entry
    static constexpr int StartHealth = 30;
    static constexpr int ContactDamage = 5;
    static constexpr float FlashMs = 60.0f;
    static constexpr float HatchlingHeadingRight = 90.0f;  // degrees, 0 up the screen
    static constexpr float HatchlingHeadingDown = 180.0f;
    static constexpr float HatchlingHeadingLeft = -90.0f;

    explicit Hatchery(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Its own hit flash and death test; the base's step is not run.
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    // The hatch cue, and count hatchlings in the level's foe list while the player has health.
    void Release(int count);

    float TickTimer = 0.0f;  // ms toward the next release tick
    int ReleaseTicks = 0;    // ticks counted toward the next release
    bool FirstReleaseDone = false;
    int ScatterRadius = 64;  // hatchlings appear this far from the centre on each axis at most
};

}  // namespace game
