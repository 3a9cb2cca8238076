/*
 * Holds the player against a block that stays put and passes him its velocity, Parameter. OnTouch
 * splits contact by axis: from above he is grounded and given a push, from below his rise is
 * capped, and at a side he is carried and may wall-jump. The side path sets his position and wall
 * flags first, because the jump test reads both. Update only runs the belt clock that the drawing
 * reads. In the editor, Flip and Turn rewrite the preview's velocity, size and mirroring, which a
 * placed block then copies.
 */
#include "objects/structures/ConveyorBlock.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace conveyor_block {
// The belt's frames, run backwards while it carries toward the right or down.
constexpr SpriteSheet Sheet{
    .FrameWidth = 48, .FrameHeight = 16, .Animation = {.FrameMs = 50.0f, .Last = ConveyorBlock::BeltFrames - 1}};
constexpr float PlayerHeight = 64.0f;
constexpr float LeftStop = 57.0f;  // his 48-wide box stays one unit clear of the block
// LeftStop is 8 of inset, 48 of box and 1 of gap; the same inset makes 7 leave one unit on this
// side.
constexpr float RightStop = 7.0f;
constexpr float StickPush = 0.5f;
constexpr float VerticalShift = 64.0f;  // the rotated belt is drawn from here
}  // namespace conveyor_block
}  // namespace

ConveyorBlock::ConveyorBlock(bool flipped, fw::Vector2 position, fw::Vector2 velocity, fw::Vector2 size)
    : Flipped(flipped) {
    Kind = kind::KindMovingPlatform;
    Position = position;
    Parameter = velocity;
    Size = size;
    Depth = RandomDepth(65.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetConveyorBelt);
}

void ConveyorBlock::OnTouch(const std::string& axis) {
    if (axis == Player::AxisVertical)
        TouchVertically();
    else
        TouchSideways();
}

// His top against the block's top decides the side. With the block at Y 640 and 64 high, a player
// at 600 is set on top at 576, and one at 650 is put below at 704.
void ConveyorBlock::TouchVertically() {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (p->Position.Y <= Position.Y) {
        // Standing on it: the belt's push is renewed every frame and dies away once he steps off.
        p->OnGround = true;
        p->DoubleJumpUsed = false;
        p->Boosting = false;
        p->Velocity.Y = 0.0f;
        p->FallTerm = 1.0f;
        p->Position.Y = Position.Y - conveyor_block::PlayerHeight;
        // Only the horizontal part is handed over, so a standing belt, whose X is 0, sets his push
        // to 0.
        p->PushVelocity.X = Parameter.X;
        return;
    }
    p->Position.Y = Position.Y + Size.Y;
    // A rise of -20 is cut to -12, while -5 or any downward speed stays as it is.
    if (p->Velocity.Y < RiseLimit) p->Velocity.Y = RiseLimit;
}

void ConveyorBlock::TouchSideways() {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    // The flag names the side of him the wall is on, so left of the block he gets WallRight.
    if (p->Position.X <= Position.X) {
        p->Position.X = Position.X - conveyor_block::LeftStop;
        p->WallRight = true;
    } else {
        p->Position.X = Position.X + Size.X - conveyor_block::RightStop;
        p->WallLeft = true;
    }
    // Clinging, he rides the vertical belt and does not slide down.
    p->Position.Y += Parameter.Y;
    // Velocity and FallTerm now sum to zero, which leaves the belt's Parameter.Y as his vertical
    // movement.
    p->Velocity.Y = -p->FallTerm;
    // This has to follow the snap and the flags: without a wall flag the answer is 0, and the X
    // just set tells which side he is on.
    const int direction = WallJumpDirection(p->Position.X);
    if (direction == 0) return;
    p->DoubleJumpUsed = false;
    GameState::PlaySound(cue::CuePlayerJump, p->Position);
    p->WallJumpLock = WallJumpLockFrames;
    p->Velocity.Y = WallJumpRise;
    p->Velocity.X = WallJumpSpeed * static_cast<float>(direction);
    p->Facing = direction;
    // Parameter.Y was already added once above, so a belt at (0, -3) lifts him 6 units in the call
    // that starts the jump.
    p->Position = p->Position + Parameter;
    p->WallLeft = false;
    p->WallRight = false;
}

// The jump key Z or the pad's A pressed this frame, with a direction away from the block held.
int ConveyorBlock::WallJumpDirection(float playerX) const {
    const fw::GamePadState& pad = InputState::CurrentPadState;
    const fw::GamePadState& before = InputState::PreviousPadState;
    const bool jump = InputState::KeyPressed(fw::Keys::Z) ||
                      (pad.Buttons.A == fw::ButtonState::Pressed && before.Buttons.A == fw::ButtonState::Released);
    const Player* p = GameState::PlayerInstance.get();
    if (!jump || !p || !(p->WallLeft || p->WallRight)) return 0;
    const float stick = pad.ThumbSticks.Left.X;
    const bool dpadRight = pad.DPad.Right == fw::ButtonState::Pressed && before.DPad.Right == fw::ButtonState::Released;
    const bool dpadLeft = pad.DPad.Left == fw::ButtonState::Pressed && before.DPad.Left == fw::ButtonState::Released;
    // Right is tested first, so it wins when the stick and the arrow key disagree.
    if ((playerX > Position.X && InputState::KeyDown(fw::Keys::Right)) || stick > conveyor_block::StickPush ||
        dpadRight)
        return 1;
    if ((playerX < Position.X && InputState::KeyDown(fw::Keys::Left)) || stick < -conveyor_block::StickPush || dpadLeft)
        return -1;
    return 0;
}

void ConveyorBlock::Update(const fw::GameTime& gameTime) {
    Belt.Backwards = Parameter.X > 0.0f || Parameter.Y > 0.0f;
    Advance(Belt, conveyor_block::Sheet, FrameMs(gameTime));
}

void ConveyorBlock::Draw(fw::SpriteBatch& batch) {
    // A still belt shows frame 0, though Update keeps advancing its clock.
    if (Parameter.X == 0.0f && Parameter.Y == 0.0f) {
        DrawFrame(batch, Texture, conveyor_block::Sheet, Position, 0, {.Depth = Depth});
    } else if (Parameter.Y == 0.0f) {
        DrawFrame(batch, Texture, conveyor_block::Sheet, Position, Belt.Frame, {.Depth = Depth});
    } else {
        // The quarter turn swings the picture to the left of its anchor, so the anchor is moved
        // right to bring it back over the block.
        DrawFrame(batch, Texture, conveyor_block::Sheet, Position + fw::Vector2(conveyor_block::VerticalShift, 0.0f),
                  Belt.Frame,
                  {.Rotation = fw::PiOver2,
                   .Effects = Flipped ? fw::SpriteEffects::FlipVertically : fw::SpriteEffects::None,
                   .Depth = Depth});
    }
}

void ConveyorBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, conveyor_block::Sheet, at, Belt.Frame, {.Depth = Depth});
}

void ConveyorBlock::Flip(ConveyorBlock& p, const EditArrows&) {
    // A belt without velocity also comes here, and negating zero changes nothing.
    if (p.Parameter.Y == 0.0f)
        p.Parameter = p.Parameter * -1.0f;
    else
        p.Flipped = !p.Flipped;
}

// The old speed is not kept: (5, 0) turns into (0, -3), and a second turn gives (3, 0). Width and
// height swap each time, so 192 by 64 becomes 64 by 192.
void ConveyorBlock::Turn(ConveyorBlock& p, const EditArrows&) {
    constexpr float TurnedSpeed = 3.0f;
    if (p.Parameter.Y == 0.0f) {
        p.Parameter = fw::Vector2(0.0f, -TurnedSpeed);
    } else {
        p.Parameter = fw::Vector2(TurnedSpeed, 0.0f);
        p.Flipped = false;
    }
    p.Size = fw::Vector2(p.Size.Y, p.Size.X);
}

const ObjectPropertyList& ConveyorBlock::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::Both),
        ObjectProperty::Of(&ConveyorBlock::Flipped)
            .File(key::KeyMovingVariant, Stored::Bool)
            .Pressed(fw::Keys::F, Flip)
            .AlsoOnThePreview()
            .Shows(panel::Line2, "Flipped: "),
        ObjectProperty{}.Pressed(fw::Keys::R, Turn).AlsoOnThePreview().ShowsText(panel::Line1, "F flips, R turns"),
    }};
    return Properties;
}

std::shared_ptr<LevelObject> ConveyorBlock::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level&,
                                                              const EditArrows&) {
    // A preview of another type gives a null belt, and the new block is then not flipped.
    const auto* belt = dynamic_cast<const ConveyorBlock*>(&preview);
    return std::make_shared<ConveyorBlock>(belt && belt->Flipped, at, preview.Parameter, preview.Size);
}

}  // namespace game
