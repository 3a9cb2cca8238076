#include "objects/SolidBlockContact.h"

#include "player/Player.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

namespace {
constexpr float BlockSize = 64.0f;
constexpr float RiseLimit = -12.0f;      // faster rises get no wall slide or wall flag
constexpr float WallSlideSpeed = -4.0f;  // vertical speed held during a wall slide
constexpr float StickPush = 0.4f;
}  // namespace

void SolidBlockContact::Apply(const std::string& axis, fw::Vector2 block, const Variant& variant) {
    Player* p = MainGame::PlayerInstance.get();
    if (!p) return;
    const float bx = block.X;
    const float by = block.Y;

    if (axis == Player::AxisVertical) {
        if (p->Position.Y > by) {
            p->Position.Y = by + BlockSize;
            if (p->Velocity.Y < variant.BumpSpeedLimit) p->Velocity.Y = variant.BumpSpeedLimit;
            return;
        }
        if (!p->WasOnGround && variant.LandingDust) p->SpawnLandingDust();
        p->OnGround = true;
        p->DoubleJumpUsed = false;
        if (variant.LandingClearsBoost) p->Boosting = false;
        p->Velocity.Y = 0.0f;
        p->FallTerm = 1.0f;
        p->Position.Y = by - BlockSize;
        return;
    }

    // Sideways. The wall slide holds a falling player at a slow rise that his fall term outweighs.
    if (!p->OnGround && !p->Boosting) {
        if (p->Velocity.Y > WallSlideSpeed) p->Velocity.Y = WallSlideSpeed;
        if (p->Velocity.Y > RiseLimit) {
            p->WallJumpLock = 0;
            p->DoubleJumpUsed = false;
            p->LookHoldTimer = 0;
        }
    }
    const bool wallFlag = !p->OnGround && !p->Boosting && p->Velocity.Y > RiseLimit;
    if (p->Position.X > bx) {
        p->Position.X = bx + 56.0f;
        p->Velocity.X = 0.0f;
        if (wallFlag) p->WallLeft = true;
        return;
    }
    if (wallFlag) p->WallRight = true;
    // 56 keeps the one-unit overlap of the 49-wide horizontal box, so pushing on keeps the contact.
    const bool pushing = InputState::KeyDown(InputState::RightKey) ||
                         (variant.PadStickHolds && InputState::CurrentPadState.ThumbSticks.Left.X > StickPush);
    p->Position.X = (p->OnGround || pushing) ? bx - 56.0f : bx - 57.0f;
    p->Velocity.X = 0.0f;
}

}  // namespace game
