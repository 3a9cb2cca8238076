// A spring the player lands on: walking into its side stops him, landing on it starts its bounce,
// and one animation step later it throws him 132 units up with an upward push.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class SpringPad : public LevelObject {
public:
    static constexpr int FirstBounceFrame = 3;  // a landing starts the animation here
    static constexpr int LaunchFrame = 4;       // the step that throws the player
    static constexpr int FrameCount = 10;
    static constexpr float LaunchImpulse = -30.0f;
    static constexpr float LaunchHeight = 196.0f;  // the player's top this far above the pad's top
    static constexpr float LaunchReach = 56.0f;    // the player's X this close to the pad's

    explicit SpringPad(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The bounce animation and the launch.
    void Update(const fw::GameTime& gameTime) override;
    // "x": the side stop; "y": the landing on top, or the bump from below.
    void OnTouch(const std::string& axis) override;

    int Bouncing = 0;  // 1 while a bounce runs
};

}  // namespace game
