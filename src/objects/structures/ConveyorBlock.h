// A solid conveyor block. The block stays put; its velocity (Parameter, units per frame) is handed to
// the player: one standing on it is pushed along by the horizontal part, one clinging to its side is
// carried by the vertical part and can wall-jump off it. Its belt runs the way of the velocity.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ConveyorBlock : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: flipped, moving and sized as the preview is.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    // F: a sideways belt turns round; a vertical one is drawn mirrored.
    static void Flip(ConveyorBlock& p, const EditArrows& = {});
    // R: a sideways belt stands up (running up), a standing one lies down (running right).
    static void Turn(ConveyorBlock& p, const EditArrows& = {});
    static constexpr int BeltFrames = 3;
    static constexpr float RiseLimit = -12.0f;  // a bump from below leaves him no faster upward
    static constexpr int WallJumpLockFrames = 30;
    static constexpr float WallJumpRise = -20.0f;
    static constexpr float WallJumpSpeed = 10.0f;

    ConveyorBlock(bool flipped, fw::Vector2 position, fw::Vector2 velocity, fw::Vector2 size);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The belt animation.
    void Update(const fw::GameTime& gameTime) override;
    // "y": standing on top or bumped from below; any other axis: held at its side.
    void OnTouch(const std::string& axis) override;
    // It pushes a bomb along in one boss arena.
    ThrownRole RoleForThrown() const override { return ThrownRole::ArenaNudge; }

    bool Flipped = false;  // a vertical belt drawn mirrored
    SheetClock Belt;       // the belt's frame, 0..2

private:
    void TouchVertically();
    void TouchSideways();
    // -1 left, 1 right, 0 none: a jump off the side asked for this frame.
    int WallJumpDirection(float playerX) const;
};

}  // namespace game
