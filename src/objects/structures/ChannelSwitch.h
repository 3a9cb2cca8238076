// A switch that a shot or a blast flips: it reverses every barrier of its channel and records the
// level's switch states. After a flip it ignores shots for 40 frames (they fly on past it).
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ChannelSwitch : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int CooldownFrames = 40;
    static constexpr int TurnFrame = 10;  // a flip starts the animation here
    static constexpr int OnFrame = 12;    // held while on
    // A row per channel; an idle switch loops its first frames.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 19, .FrameHeight = 19, .Animation = {.FrameMs = 100.0f, .Last = TurnFrame - 2}};
    static constexpr int ChannelRows = 8;

    explicit ChannelSwitch(fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;
    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
    std::optional<bool> ToggleState() const override { return On; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Cooldown and animation.
    void Update(const fw::GameTime& gameTime) override;
    // The companion's flip: no cooldown, no record.
    void Activate() override;
    // A shot flips it and ends at it, unless the cooldown runs.
    void OnShot(Projectile& shot) override;
    // A blast counts as a plain shot.
    void OnAreaHit() override;

    int Channel = 0;  // selects the sprite row too
    bool On = false;
    int ShotCooldown = 0;  // frames before a shot can flip it again
};

}  // namespace game
