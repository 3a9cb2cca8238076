#include "objects/SolidBlockContact.h"

#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace solid_block_contact {
constexpr float PlayerSize = 64.0f;
constexpr float RiseLimit = -12.0f;      // faster rises get no wall slide or wall flag
constexpr float WallSlideSpeed = -4.0f;  // vertical speed held during a wall slide
constexpr float StickPush = 0.4f;
constexpr float BoxInset = 8.0f;  // the player's contact box starts this far right of his position
constexpr int DustChances = 10;   // one fleck when a draw of 0..9 is above 4
constexpr int DustAbove = 4;
}  // namespace solid_block_contact
}  // namespace

void SolidBlockContact::WallSlide(float blockY) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->OnGround || p->Boosting) return;
    // Held at a slow rise that his fall term outweighs, so he slides down slower than he falls.
    if (p->Velocity.Y > solid_block_contact::WallSlideSpeed) p->Velocity.Y = solid_block_contact::WallSlideSpeed;
    if (p->Velocity.Y > solid_block_contact::RiseLimit) {
        p->WallJumpLock = 0;
        p->DoubleJumpUsed = false;
        p->LookHoldTimer = 0;
        if (p->Position.Y > blockY &&
            GameState::SharedRandom.Next(solid_block_contact::DustChances) > solid_block_contact::DustAbove)
            p->SpawnWallSlideDust();
    }
}

void SolidBlockContact::Apply(const std::string& axis, fw::Vector2 block, const Variant& variant) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const float bx = block.X;
    const float by = block.Y;

    if (axis == Player::AxisVertical) {
        if (p->Position.Y > by) {
            p->Position.Y = by + variant.Extent.Y;
            if (p->Velocity.Y < variant.BumpSpeedLimit) p->Velocity.Y = variant.BumpSpeedLimit;
            return;
        }
        if (!p->WasOnGround && variant.LandingDust) p->SpawnLandingDust();
        p->OnGround = true;
        p->DoubleJumpUsed = false;
        if (variant.LandingClearsBoost) p->Boosting = false;
        p->Velocity.Y = 0.0f;
        p->FallTerm = 1.0f;
        p->Position.Y = by - solid_block_contact::PlayerSize;
        return;
    }

    WallSlide(by);
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > solid_block_contact::RiseLimit;
    if (p->Position.X > bx) {
        p->Position.X = bx + variant.Extent.X - solid_block_contact::BoxInset;
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    // 56 keeps the one-unit overlap of the 49-wide horizontal box, so pushing on keeps the contact.
    const bool pushing =
        InputState::KeyDown(InputState::RightKey) ||
        (variant.PadStickHolds && InputState::CurrentPadState.ThumbSticks.Left.X > solid_block_contact::StickPush);
    p->Position.X = (p->OnGround || pushing) ? bx - 56.0f : bx - 57.0f;
    p->Velocity.X = 0.0f;
}

}  // namespace game
