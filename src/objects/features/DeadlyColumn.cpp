/*
 * Moves a crushing column up and down between its rest position and the top of its stroke, with
 * the velocity kept in Parameter, where negative Y is up. Update moves it, speeds it up and
 * reverses it at the top; passing the rest position calls Slam, which puts it back exactly, starts
 * the pause and sets up the next rise. OnTouch sorts a player by whether his middle is under the
 * column. StartPosition anchors the motion, the drawing and the saved position alike.
 */
#include "objects/features/DeadlyColumn.h"

#include <memory>

#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deadly_column {
constexpr int DustPairs = 5;
constexpr float MaxUpwardSpeed = -10.0f;  // a held player rises no faster than this

}  // namespace deadly_column
}  // namespace

DeadlyColumn::DeadlyColumn(fw::Vector2 position, fw::Vector2 velocity) {
    Kind = kind::KindDeadlyColumn;
    Texture = LoadSheet(asset::AssetColumn);
    Position = position;
    StartPosition = position;
    Parameter = velocity;
    Size = fw::Vector2(164.0f, 448.0f);
    Depth = 60.0f;
}

void DeadlyColumn::Update(const fw::GameTime&) {
    if (PauseFrames >= 1) {
        --PauseFrames;
    } else {
        Position = Position + Parameter;
        Parameter.Y *= Growth;
        // The two directions have different limits. With MaxSpeed 10 the rise is held at 3 - 10 =
        // -7 a frame, while the fall may reach 10. Starting from -1 and growing by 5%, the rise
        // needs about 40 frames to reach its limit.
        const float rise = RiseAllowance - static_cast<float>(MaxSpeed);
        if (Parameter.Y < rise)
            Parameter.Y = rise;
        else if (Parameter.Y > static_cast<float>(MaxSpeed))
            Parameter.Y = static_cast<float>(MaxSpeed);
    }
    // The speed never shrinks on the way up, so the first step down is at least as long as the
    // overshoot. The column is then back inside the stroke, and the sign is not flipped a second
    // time.
    if (Position.Y < StartPosition.Y - Stroke) Parameter = Parameter * -1.0f;  // the top: now it falls
    if (Position.Y > StartPosition.Y) Slam();
}

void DeadlyColumn::Slam() {
    // The last step of a fall usually ends below the rest position. Snapping back keeps that error
    // from adding up over the cycles, and keeps the test in Update false during the pause.
    Position = StartPosition;
    PauseFrames = RestFrames;
    Parameter.Y = Parameter.Y > 0.0f ? -1.0f : 1.0f;
    if (Camera* c = GameState::CameraInstance.get()) {
        const fw::Vector2 at = c->Position;
        // Only a slam within 900 to either side and 600 above or below the camera's position
        // shakes it; the sound and the dust come regardless.
        if (Position.X > at.X - 900.0f && Position.X < at.X + 900.0f && Position.Y > at.Y - 600.0f &&
            Position.Y < at.Y + 600.0f)
            c->Shake(5.0f, 0.95f);
    }
    GameState::PlaySound(cue::CueColumnSlam, Position);
    for (int i = 0; i < deadly_column::DustPairs; ++i) {
        const int g = props::Next(100, 255);
        const fw::Color grey(static_cast<uint8_t>(g), static_cast<uint8_t>(g), static_cast<uint8_t>(g));
        // Each round throws one fleck from each lower corner, the left one drifting left or
        // straight and the right one mirrored.
        const fw::Vector2 corners[] = {Position + fw::Vector2(0.0f, Size.Y), Position + Size};
        for (int side = 0; side < 2; ++side) {
            const float vx = static_cast<float>(side == 0 ? props::Next(-4, 0) : props::Next(0, 4));
            const fw::Vector2 v(vx, static_cast<float>(props::Next(-1, 0)));
            const int w = props::Next(1, 5);
            const int h = props::Next(1, 5);
            const float alpha = static_cast<float>(props::Next(100, 200));
            const float depth = Depth + static_cast<float>(props::Next(-2, 2)) + 0.03f;
            GameState::Particles.push_back(
                std::make_shared<Particle>(corners[side], v, w, h, alpha, grey, 1, kind::KindParticleFleck, depth, 15));
        }
    }
}

void DeadlyColumn::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const float x = Position.X;
    const float w = Size.X;
    if (p->Position.X + 34.0f > x && p->Position.X + 30.0f < x + w) {  // his middle is under it
        // DeathTimer keeps a player who is already dying from being killed again on the next
        // contact.
        if (p->OnGround && p->DeathTimer < 1.0f) {
            p->Die();
            if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Crushed);
        } else {
            p->Position.Y = Position.Y + Size.Y;
            if (p->Velocity.Y < deadly_column::MaxUpwardSpeed) p->Velocity.Y = deadly_column::MaxUpwardSpeed;
        }
        return;
    }
    // Both placements put his middle outside the column, so the next contact does not count him as
    // under it. For a column at X 0 he goes to 156 or -54. Only speed toward the column is
    // cancelled, so he can still walk away.
    if (p->Position.X > x) {
        p->Position.X = x + w - 8.0f;
        if (p->Velocity.X < 0.0f) p->Velocity.X = 0.0f;
    } else {
        p->Position.X = x - 54.0f;
        if (p->Velocity.X > 0.0f) p->Velocity.X = 0.0f;
    }
}

// Only the part below the slot at the rest position shows: the column seems to retract into it.
void DeadlyColumn::Draw(fw::SpriteBatch& batch) {
    const int risen = static_cast<int>(StartPosition.Y) - static_cast<int>(Position.Y);
    // The sheet is drawn at four times its size: 112 rows make the 448 of the box. Risen by 200,
    // the column loses its top 50 rows, and the remaining 62 cover 248 from the rest position's
    // top, which ends exactly at the box's lower edge.
    const int hidden = risen / 4;  // sheet pixels
    DrawFrame(batch, Texture,
              ColumnSheet.MovedDown(hidden).WithFrameSize(ColumnSheet.FrameWidth, ColumnSheet.FrameHeight - hidden),
              fw::Vector2(Position.X, Position.Y + static_cast<float>(risen)), 0, {.Depth = Depth});
}

void DeadlyColumn::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, ColumnSheet, at, 0, {.Depth = Depth});
}

namespace {
namespace deadly_column {

// At 4 the rise limit is 3 - 4 = -1, so the column still climbs. At 3 the limit would be 0 and it
// would never leave its rest.
constexpr int SlowestColumn = 4;
constexpr int LastStartMode = 2;
constexpr int RisingStart = 1;  // starts at rest at the bottom, pausing first
constexpr int FallingStart = 2;
constexpr int StartPauseFrames = 30;
constexpr int LargestSpeed = 1 << 30;

// Read after its size and velocity: how the column starts.
void StartAsMode(DeadlyColumn& d, LevelFileContext&) {
    if (d.StartMode == RisingStart) {
        d.Position.Y = d.StartPosition.Y;
        d.Parameter.Y = -1.0f;
        d.PauseFrames = StartPauseFrames;
    } else if (d.StartMode == FallingStart) {
        d.Parameter.Y = -1.0f;
    }
}

}  // namespace deadly_column
}  // namespace

const ObjectPropertyList& DeadlyColumn::FileProperties() {
    // The start mode must be read last because StartAsMode overwrites the vertical velocity. Read
    // earlier, its -1 would be replaced by the stored velocity.
    static const ObjectPropertyList Properties{
        .Values = {
            ObjectProperty::Of(&DeadlyColumn::MaxSpeed)
                .File(key::KeyColumnMaxSpeed, Stored::Int)
                .Held(fw::Keys::F, edit::UpDown(1).Within(deadly_column::SlowestColumn, deadly_column::LargestSpeed))
                .Shows(panel::Line2, "Top speed: "),
            ObjectProperty::Of(&DeadlyColumn::StartMode)
                .File(key::KeyColumnMode, Stored::Int)
                .ReadAfterOthers()
                .ThenOnRead(deadly_column::StartAsMode)
                .Held(fw::Keys::G, edit::UpDown(1).Within(0, deadly_column::LastStartMode))
                .Shows(panel::Line1, "Start: "),
        }};
    return Properties;
}

}  // namespace game
