#include "objects/SolidBlockContact.h"

#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
constexpr float SolidPlayerSize = 64.0f;
constexpr float SolidRiseLimit = -12.0f;      // faster rises get no wall slide or wall flag
constexpr float SolidWallSlideSpeed = -4.0f;  // vertical speed held during a wall slide
constexpr float SolidStickPush = 0.4f;
constexpr float SolidBoxInset = 8.0f;  // the player's contact box starts this far right of his position
constexpr int SolidDustChances = 10;   // one fleck when a draw of 0..9 is above 4
constexpr int SolidDustAbove = 4;
}  // namespace

void SolidBlockContact::WallSlide(float blockY) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->OnGround || p->Boosting) return;
    // Held at a slow rise that his fall term outweighs, so he slides down slower than he falls.
    if (p->Velocity.Y > SolidWallSlideSpeed) p->Velocity.Y = SolidWallSlideSpeed;
    if (p->Velocity.Y > SolidRiseLimit) {
        p->WallJumpLock = 0;
        p->DoubleJumpUsed = false;
        p->LookHoldTimer = 0;
        if (p->Position.Y > blockY && GameState::SharedRandom.Next(SolidDustChances) > SolidDustAbove)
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
        p->Position.Y = by - SolidPlayerSize;
        return;
    }

    WallSlide(by);
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > SolidRiseLimit;
    if (p->Position.X > bx) {
        p->Position.X = bx + variant.Extent.X - SolidBoxInset;
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    // 56 keeps the one-unit overlap of the 49-wide horizontal box, so pushing on keeps the contact.
    const bool pushing = InputState::KeyDown(InputState::RightKey) ||
                         (variant.PadStickHolds && InputState::CurrentPadState.ThumbSticks.Left.X > SolidStickPush);
    p->Position.X = (p->OnGround || pushing) ? bx - 56.0f : bx - 57.0f;
    p->Velocity.X = 0.0f;
}

}  // namespace game
