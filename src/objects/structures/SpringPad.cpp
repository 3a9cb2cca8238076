#include "objects/structures/SpringPad.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace spring_pad {
const fw::Vector2 Size{64.0f, 64.0f};
// A bounce runs its frames once: the step past the last rests it on its first again.
constexpr SpriteSheet Sheet{
    .FrameWidth = 16, .FrameHeight = 39, .Animation = {.FrameMs = 40.0f, .Last = SpringPad::FrameCount - 1}};
constexpr float SpriteRise = 88.0f;  // the sprite reaches this far above the box
constexpr float RightStop = 56.0f;   // a player coming from the right stops here past the pad's X
constexpr float LeftStopGrounded = 48.0f;
constexpr float LeftStopAirborne = 49.0f;
constexpr float RiseLimit = -12.0f;
constexpr float PlayerHeight = 64.0f;
}  // namespace spring_pad
}  // namespace

SpringPad::SpringPad(fw::Vector2 position) {
    Kind = kind::KindSpringPad;
    Position = position;
    Size = spring_pad::Size;
    Depth = RandomDepth(65.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetSpringPad);
}

void SpringPad::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (axis == Player::AxisHorizontal) {
        if (p->Position.X > Position.X) {
            p->Position.X = Position.X + spring_pad::RightStop;
        } else {
            const bool pressing = InputState::KeyDown(InputState::RightKey) || p->OnGround;
            p->Position.X = Position.X - (pressing ? spring_pad::LeftStopGrounded : spring_pad::LeftStopAirborne);
        }
        p->Velocity.X = 0.0f;
        return;
    }
    if (axis != Player::AxisVertical) return;
    if (p->Position.Y > Position.Y) {
        // Jumped into from below: his top at the pad's top.
        p->Position.Y = Position.Y;
        if (p->Velocity.Y < spring_pad::RiseLimit) p->Velocity.Y = spring_pad::RiseLimit;
        return;
    }
    if (Bouncing == 0) {
        Bouncing = 1;
        Show(Clock(), FirstBounceFrame);
        GameState::PlaySound(cue::CueSpringBounce, Position);
    }
    // Held on top until the launch; the pad gives no ground to jump from.
    p->DoubleJumpUsed = false;
    p->Boosting = false;
    p->Velocity.Y = 0.0f;
    p->FallTerm = 1.0f;
    p->Position.Y = Position.Y - spring_pad::PlayerHeight;
}

void SpringPad::Update(const fw::GameTime& gameTime) {
    if (Bouncing != 1) return;
    const SheetStep step = Advance(Clock(), spring_pad::Sheet, FrameMs(gameTime));
    if (!step) return;
    if (step.Ended) Bouncing = 0;
    Player* p = GameState::PlayerInstance.get();
    if (Frame != LaunchFrame || !p) return;
    // Only his X counts: a player who stepped off in time is thrown all the same.
    if (Position.X - LaunchReach < p->Position.X && p->Position.X < Position.X + LaunchReach) {
        p->PushVelocity.Y = LaunchImpulse;
        p->Position.Y = Position.Y - LaunchHeight;
    }
}

void SpringPad::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void SpringPad::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, spring_pad::Sheet, at - fw::Vector2(0.0f, spring_pad::SpriteRise), Frame,
              {.Depth = Depth});
}

}  // namespace game
