// A hatch the player can stand on: standing on it opens it, and when it is fully open it sends out a
// platform under him that travels at the generator's velocity and carries him. A platform that
// reaches the height of a generator whose cooldown is over is taken in there, and that generator
// stays shut until the player steps off it.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class PlatformGenerator : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int LastHatchFrame = 8;
    static constexpr int LastIdleFrame = 8;
    static constexpr int OpenHoldFrames = 3;   // a landing keeps the hatch opening this many frames
    static constexpr int CooldownFrames = 20;  // after an emission: no landings, no platforms taken in
    // The hatch's frames from their corners: opening up to its last frame and closing back down on
    // the first row, idle on the second, all on one clock.
    static constexpr SpriteSheet HatchSheet{
        .FrameWidth = 48,
        .FrameHeight = 14,
        .Animation = {.FrameMs = 70.0f, .Last = LastHatchFrame, .End = SheetEnd::Hold}};
    static constexpr SheetAnimation IdlePlay{.FrameMs = 70.0f, .Last = LastIdleFrame};

    explicit PlatformGenerator(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Occupied test, cooldown, then the hatch opening (with the emission), closing or idling.
    void Update(const fw::GameTime& gameTime) override;
    // Lands the player (while the cooldown is over) and keeps the hatch opening.
    void OnTouch(const std::string& axis) override;
    ThrownRole RoleForThrown() const override { return ThrownRole::SolidToBombs; }

    // The landing rule the generators and their platforms share: a player not rising fast and not
    // hovering whose feet reach the platform's top strip stands on it. Answers whether he landed.
    static bool LandPlayer(const LevelObject& platform);

    int OpenTimer = 0;  // frames the hatch keeps opening
    int Cooldown = 0;   // frames after an emission
    bool Occupied = false;
    SheetClock Idle;  // the idle row's frame while the hatch is shut

private:
    void Open(float ms);
};

}  // namespace game
