#include "objects/DoorPushRule.h"

#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace door_push_rule {
constexpr float RiseLimit = -18.0f;  // rising this fast or faster sets no wall flag
constexpr float Limit = -5.0f;       // nor (at a gate) an upward push this strong
constexpr float StickPush = 0.4f;
constexpr float BoxInset = 8.0f;
}  // namespace door_push_rule
}  // namespace

void DoorPushRule::Apply(fw::Vector2 barrier, const Variant& variant) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const bool airborne = !p->OnGround;
    const bool mayCling = airborne && !p->Boosting && p->Velocity.Y > door_push_rule::RiseLimit &&
                          (!variant.Gate || p->PushVelocity.Y > door_push_rule::Limit);
    if (p->Position.X > barrier.X) {
        p->Position.X = barrier.X + variant.Reach - door_push_rule::BoxInset;
        p->Velocity.X = 0.0f;
        if (mayCling) p->WallLeft = true;
        return;
    }
    if (variant.Gate && mayCling) p->WallRight = true;
    // At X - 56 his 49-wide horizontal box still overlaps by one unit, so pushing on keeps the
    // contact; X - 57 leaves a gap that ends it when he lets go.
    const bool holding = variant.Gate ? InputState::RightHeld()
                                      : InputState::KeyDown(InputState::RightKey) ||
                                            InputState::CurrentPadState.ThumbSticks.Left.X > door_push_rule::StickPush;
    if (p->OnGround) {
        p->Position.X = barrier.X - 56.0f;
    } else if (holding) {
        p->Position.X = barrier.X - 56.0f;
        if (!variant.Gate && mayCling) p->WallRight = true;
    } else {
        p->Position.X = barrier.X - 57.0f;
    }
    p->Velocity.X = 0.0f;
}

}  // namespace game
