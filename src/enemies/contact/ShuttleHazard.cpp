/*
 * Glides a machine between two points, lets a shot stop it for a fixed time, and makes it a
 * platform for as long as it is stopped. One countdown, StunTimer, rules this: TakeHit fills it,
 * Update runs it down and glides only once it is spent, and Warn turns its last stretch into
 * blinks. TouchPlayer asks Stopped, which reads that countdown and the frame, whether to hurt the
 * player or carry him. Facing holds the leg of the trip, not the look; the mirroring sits in
 * BodyFlip.
 */
#include "enemies/contact/ShuttleHazard.h"

#include <algorithm>

#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace shuttlehazard {

constexpr float RotorX = 12.0f;         // the rotor hangs right of the centre...
constexpr float RotorY = 24.0f;         // ...this far below it while moving
constexpr float RotorYStopped = 28.0f;  // and lower while stopped
constexpr float RotorDepthStep = 0.5f;
constexpr float FarPointDrop = 100.0f;  // the far point's default: this far below the spawn point
constexpr int TopStripHalf = 40;        // the landing strip along its top
constexpr int TopStripHeight = 8;
constexpr int CatchFeetInset = 8;  // the player's feet box, wider than his own (its top and height are his)
constexpr int CatchFeetWidth = 48;
constexpr float LandingSpeed = 3.0f;  // he keeps pressing down on it, so stays caught
constexpr float LandingFallTerm = 2.0f;

// The blinks of the warning: stop time left (ms, strictly inside) that shows the moving frame.
struct Window {
    float From, To;
};
// The stop time counts down, so the table plays from right to left: moving frame from 1400 to
// 1200, stopped to 1000, moving to 800, stopped to 600, then a change every 100 ms. An exact edge
// such as 1200 falls in no window and shows the stopped frame.
constexpr Window WarnWindows[] = {{100, 200}, {300, 400}, {500, 600}, {800, 1000}, {1200, 1400}};

}  // namespace shuttlehazard
}  // namespace

ShuttleHazard::ShuttleHazard(fw::Vector2 position) {
    KindName = kind::KindShuttleHazard;
    Position = SpawnPosition = position;
    Size = {80.0f, 48.0f};
    fw::Random& random = GameState::SharedRandom;
    // A statement of its own fixes the order of the two draws from the shared sequence; inside one
    // sum C++ leaves that order open.
    const int whole = random.Next(0, 6);
    Depth = 60.0f + static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
    Facing = -1;
    Health = 10;
    Texture = LoadSheet(asset::AssetShuttleSheet);
    RotorTexture = LoadSheet(asset::AssetShuttleRotor);
    FarPoint = position + fw::Vector2(0.0f, shuttlehazard::FarPointDrop);
}

void ShuttleHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void ShuttleHazard::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Effects = BodyFlip, .Depth = Depth});
    // The height follows the frame, so the rotor also jumps between its two heights during the
    // warning's blinks. Its sideways offset is not mirrored with the body.
    DrawFrame(batch, RotorTexture, RotorSheet,
              at + fw::Vector2(shuttlehazard::RotorX, Frame > 1 ? shuttlehazard::RotorYStopped : shuttlehazard::RotorY),
              RotorCounter, {.Depth = Depth + shuttlehazard::RotorDepthStep});
}

// A hit during a stop starts the full StunMs again. The glide needs no halting here, because
// Update skips it while the timer runs.
void ShuttleHazard::TakeHit(Projectile& shot) {
    GameState::PlaySound(cue::CueShuttleStop, Position);
    Show(Clock(), StoppedFrame);
    StunTimer = StunMs;
    shot.OnHitWall(0, 0);
}

void ShuttleHazard::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    RotorCounter += RotorStep;
    if (RotorCounter > RotorLastFrame) RotorCounter = 0;
    // The body animates except during the warning, whose blinks set the frame themselves.
    if (StunTimer < 1.0f || StunTimer > WarnMs) {
        Advance(Clock(), Frame < StoppedFrame ? BodySheet.Animation : StoppedPose, ms);
    }
    if (StunTimer > 0.0f) {
        StunTimer -= ms;
        if (StunTimer <= 0.0f) {
            StunTimer = 0.0f;
            // Back to a moving frame, because a frame of 2 or 3 would keep Stopped true and leave
            // it a platform while it glides. The glide itself starts with the next update.
            Restart(Clock(), 0);
        }
    } else {
        if (PauseFrames < 1) {
            Glide();
        } else {
            --PauseFrames;
        }
        const Player* player = GameState::PlayerInstance.get();
        const bool playerRight = player && player->Position.X + playertuning::BodyHalf > Position.X;
        BodyFlip = playerRight ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    }
    if (StunTimer > 0.0f && StunTimer < WarnMs) Warn(StunTimer);
}

void ShuttleHazard::Glide() {
    const fw::Vector2 target = Facing == -1 ? FarPoint : SpawnPosition;
    // A negative limit set from code would hold it as 0 does.
    const float limit = static_cast<float>(std::max(MaxSpeed, 0));
    // Far out the limit rules, near the target the share does. With MaxSpeed 2 and 100 units to
    // go, 49 steps of 2 leave 2, then the distance shrinks to 0.6, 0.18, 0.054, 0.0162 and
    // 0.00486, which is inside ArrivalSlack: 54 updates. Each axis is limited by itself, so on a
    // slanted trip the shorter one finishes first.
    Velocity = (target - Position) * GlideShare;
    Velocity.X = std::clamp(Velocity.X, -limit, limit);
    Velocity.Y = std::clamp(Velocity.Y, -limit, limit);
    Position += Velocity;
    const bool arrivedX = target.X - ArrivalSlack < Position.X && Position.X < target.X + ArrivalSlack;
    const bool arrivedY = target.Y - ArrivalSlack < Position.Y && Position.Y < target.Y + ArrivalSlack;
    if (arrivedX && arrivedY) {
        // Snapping onto the target drops the leftover fraction, so it can't add up over many
        // trips.
        Position = target;
        PauseFrames = PauseAtEnd;
        Facing = -Facing;
    }
}

void ShuttleHazard::Warn(float stun) {
    for (const shuttlehazard::Window& w : shuttlehazard::WarnWindows) {
        if (stun > w.From && stun < w.To) {
            // Frame has not been changed for this blink yet, so the beep sounds only on the step
            // from a stopped frame to the moving one, once per blink.
            if (Frame == 2 || Frame == 3) GameState::PlaySound(cue::CueShuttleWarn, Position);
            Frame = 0;  // its own rule: the warning's blinks, read off the stun time
            return;
        }
    }
    Frame = StoppedFrame;
}

void ShuttleHazard::TouchPlayer() {
    // The warning shows frame 0 while the timer still runs, so he can stand on it until the stop
    // really ends.
    if (!Stopped()) {
        TouchPlayerStandard(ContactDamage);
        return;
    }
    CarryPlayer();
}

void ShuttleHazard::CarryPlayer() const {
    Player* p = GameState::PlayerInstance.get();
    // Rising fast, hovering or double-jumping, or dropping through: he passes.
    if (!p || p->Velocity.Y <= CatchRise || p->Boosting || p->DropThrough >= 1 || p->DropThroughB >= 1) return;
    const fw::Rectangle feet(static_cast<int>(p->Position.X) + shuttlehazard::CatchFeetInset,
                             static_cast<int>(p->Position.Y) + playertuning::FeetTop, shuttlehazard::CatchFeetWidth,
                             playertuning::FeetHeight);
    // With the machine at (500, 300) the strip runs from 460 to 540 across and from 276 to 284
    // down.
    const fw::Rectangle top(static_cast<int>(Position.X) - shuttlehazard::TopStripHalf,
                            static_cast<int>(Position.Y) - static_cast<int>(Size.Y / 2.0f),
                            2 * shuttlehazard::TopStripHalf, shuttlehazard::TopStripHeight);
    if (!feet.Intersects(top)) return;
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = shuttlehazard::LandingSpeed;
    p->FallTerm = shuttlehazard::LandingFallTerm;
    p->Position.Y = Position.Y - Size.Y / 2.0f - playertuning::BodySizeF;
}

const FoeProperties& ShuttleHazard::FileProperties() {
    constexpr float EndStep = 4.0f;  // world units; 32 with Shift
    constexpr float EndShiftStep = 32.0f;
    static const FoeProperties Properties{{
        FoeProperty::Of(&ShuttleHazard::FarPoint)
            .File(key::KeyPointBX, key::KeyPointBY, Stored::Whole)
            .Held(fw::Keys::E, edit::Point(EndStep, EndShiftStep))
            .ShowsText(panel::Line2, "E + arrows: far end")
            .FollowsItsPaste(),
        FoeProperty::Of(&ShuttleHazard::SpawnPosition)
            .Held(fw::Keys::T, edit::Point(EndStep, EndShiftStep))
            .ShowsText(panel::Line3, "T + arrows: near end"),
        FoeProperty::Of(&ShuttleHazard::MaxSpeed)
            .File(key::KeyMaxSpeed, Stored::Held, 0, foefile::MaxShuttleStep)
            .Held(fw::Keys::M, edit::UpDown(1).Within(1, foefile::MaxShuttleStep))
            .Shows(panel::Line4, "Step (M): "),
    }};
    return Properties;
}

}  // namespace game
