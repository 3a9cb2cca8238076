// A jump-through platform on a tall pillar in the final arena. Its home height is set from outside
// (the arena's table spawner, the boss's shots, the boss's defeat); when it changes the platform holds
// still for a warning countdown, then slides one unit a frame to the new height, carrying a player
// standing on it.
#pragma once

#include "objects/LevelObject.h"
#include "objects/OneWayRule.h"

namespace game {

class PillarPlatform : public LevelObject {
public:
    static constexpr int RestFrames = 4;    // frames 0..3 at rest and moving
    static constexpr int WarningFirst = 4;  // frames 4..9 while the countdown runs
    static constexpr int WarningLast = 9;
    static constexpr int CountdownFloor = -1;  // the countdown stops here
    // He lands on it when his feet reach its top strip, from above or rising slowly past it.
    static constexpr OneWayRule Landing{-10.0f, 48, 16, 8};
    // Its pictures from their corners: the platform's frames and the pillar below it.
    static constexpr SpriteSheet PlatformSheet{
        .FrameWidth = 32, .FrameHeight = 20, .Animation = {.FrameMs = 80.0f, .Last = RestFrames - 1}};
    static constexpr SheetAnimation WarningPlay = PlatformSheet.Animation.Between(WarningFirst, WarningLast);
    static constexpr SpriteSheet PillarSheet{.FrameWidth = 10, .FrameHeight = 160};

    PillarPlatform(fw::Vector2 position, int column);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The warning, or the slide toward its home height.
    void Update(const fw::GameTime& gameTime) override;
    // Any pass: its own one-way landing.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> PillarTexture;
    fw::Vector2 Home;   // its Y is the height the platform moves to
    int Countdown = 0;  // milliseconds it still holds still
    int Column = 0;     // column of the spawner's table that sets its height

private:
    // The bomb gun's shot bursts on it; the thrown bombs rest on it, the grenade passes.
    ShotRole RoleForShots() const override { return ShotRole::BombMarker; }
    ThrownRole RoleForThrown() const override { return ThrownRole::SolidToBombs; }
};

}  // namespace game
