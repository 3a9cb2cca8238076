#include "objects/structures/CarryPlatform.h"

#include <algorithm>
#include <cmath>

#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace carry_platform {
constexpr OneWayRule Rule{-10.0f, 56, 11, 7};
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 1.0f;
// Its pictures: the reel's frames and the bridge's strip (cut to the bridge's width) from their
// corners, and the trigger's frames turned about its pivot.
// The reel's clock counts the platform's steps: a click every fifth, counting its frames down.
constexpr SpriteSheet ReelSheet{
    .FrameWidth = 19,
    .FrameHeight = 16,
    .Animation = {.FrameMs = CarryPlatform::ReelSteps, .First = 1, .Last = CarryPlatform::ReelSteps, .Reverse = true}};
constexpr SpriteSheet BodyStrip{.FrameHeight = 8};
// The trigger steps a frame with each of the platform's steps, once more than StepMs has passed; a
// shot shows frame 6, past the loop.
constexpr SpriteSheet TriggerSheet{
    .FrameWidth = 11,
    .FrameHeight = 20,
    .Origin = {5.0f, 10.0f},
    .Animation = {.FrameMs = CarryPlatform::StepMs, .Last = CarryPlatform::LastTriggerFrame}};
constexpr int ShotTriggerFrame = 6;
constexpr int ShotReelFrame = 5;  // a shot winds the reel up one frame past its count
constexpr int Cell = CollisionGrid::CellSize;
constexpr float FlushInset = 56.0f;  // the player's box starts 8 in: 56 puts its edge on the cell's
const fw::Vector2 TriggerOffset{100.0f, 100.0f};
const fw::Vector2 ReelLeft{36.0f, 16.0f};
constexpr float ReelRightInset = 40.0f;
}  // namespace carry_platform
}  // namespace

CarryPlatform::CarryPlatform(fw::Vector2 position) {
    Kind = kind::KindCarryPlatform;
    Position = position;
    Parameter = fw::Vector2(1.0f, 0.0f);
    Size = fw::Vector2(16.0f, 16.0f);
    Depth = RandomDepth(80.0, 100, 100.0);
    TriggerPoint = position - carry_platform::TriggerOffset;
    Texture = LoadSheet(asset::AssetCarryReel);
    TriggerTexture = LoadSheet(asset::AssetCarryTrigger);
    BodyTexture = LoadSheet(asset::AssetCarryBody);
}

void CarryPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !oneway::Meets(*p, Position, Size.X, carry_platform::Rule)) return;
    oneway::Land(*p, Position.Y, carry_platform::LandingSpeed, carry_platform::LandingFallTerm);
    StandTimer = StandFrames;
}

void CarryPlatform::Update(const fw::GameTime& gameTime) {
    if (StandTimer > 0) --StandTimer;
    if (!Advance(Trigger, carry_platform::TriggerSheet, static_cast<float>(FrameMs(gameTime)))) return;
    if (Size.X <= IdleWidth) {
        Frame = 0;  // idle: the reel stands at rest
        return;
    }
    const float d = std::fabs(std::trunc(Parameter.X));
    Size.X -= d;
    if (Parameter.X < 0.0f) Position.X += d;
    if (StandTimer > 0) CarryRider(d);
    TurnReel();
}

// The rider moves with the free end; a solid cell beside him stops him flush against its face.
void CarryPlatform::CarryRider(float step) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    p->Position.X += Parameter.X > 0.0f ? -step : step;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow cells = CellWindow::Around(p->Position, 1, 2, grid);
    const fw::Rectangle body = p->Bounds();
    for (int row = cells.FirstRow; row < cells.EndRow; ++row) {
        for (int col = cells.FirstColumn; col < cells.EndColumn; ++col) {
            const int value = grid(row, col);
            if (value <= 0 || !body.Intersects(fw::Rectangle(col * carry_platform::Cell, row * carry_platform::Cell,
                                                             carry_platform::Cell, carry_platform::Cell)))
                continue;
            if (value != collision::Solid) continue;
            const float face = static_cast<float>(col * carry_platform::Cell);
            p->Position.X =
                p->Position.X > face ? face + carry_platform::FlushInset : face - carry_platform::FlushInset;
            p->Velocity.X = 0.0f;
        }
    }
}

// The reel counts down a click every fifth step while the bridge is wide enough to show it turning.
void CarryPlatform::TurnReel() {
    if (Frame > 0) {
        if (Advance(Clock(), carry_platform::ReelSheet, 1.0f)) GameState::PlaySound(cue::CuePlatformClick, Position);
    } else {
        // A stopped reel's count runs on: it starts again from its last frame.
        RunClock(Clock(), 1.0f);
        Show(Clock(), ReelSteps);
    }
    if (Size.X < ClickWidth) Frame = 0;  // too narrow to show it turning: it stands at rest
}

ShotScan CarryPlatform::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    const fw::Rectangle trigger(static_cast<int>(TriggerPoint.X) - TriggerHalf,
                                static_cast<int>(TriggerPoint.Y) - TriggerHalf, 2 * TriggerHalf, 2 * TriggerHalf);
    if (!shotBox.Intersects(trigger)) return ShotScan::Continue;
    Restart(Trigger, carry_platform::ShotTriggerFrame);
    Restart(Clock(), carry_platform::ShotReelFrame);
    Player* rider = StandTimer > 0 ? GameState::PlayerInstance.get() : nullptr;
    const float widest = static_cast<float>(MaxWidth);
    Size.X += GrowStep;
    if (Parameter.X < 0.0f) {
        // It grows to the left: the bridge and its rider move with its left end.
        Position.X -= GrowStep;
        if (rider) rider->Position.X -= GrowStep;
        if (Size.X > widest) {
            Position.X += Size.X - widest;
            if (rider) rider->Position.X += Size.X - widest;
            Size.X = widest;
        }
    } else {
        if (rider) rider->Position.X += GrowStep;
        if (Size.X > widest) {
            if (rider) rider->Position.X -= Size.X - widest;
            Size.X = widest;
        }
    }
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    GameState::PlaySound(cue::CuePlatformGrow, shot.Position);
    shot.Alive = false;
    return ShotScan::Continue;
}

void CarryPlatform::Draw(fw::SpriteBatch& batch) {
    if (Parameter.X > 0.0f)
        DrawFrame(batch, Texture, carry_platform::ReelSheet, Position - carry_platform::ReelLeft, Frame,
                  {.Depth = Depth});
    else
        DrawFrame(batch, Texture, carry_platform::ReelSheet,
                  Position + fw::Vector2(Size.X - carry_platform::ReelRightInset, -carry_platform::ReelLeft.Y), Frame,
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
    // The body strip is cut to the bridge's width (never wider than the strip drawn for it).
    int bodyWidth = static_cast<int>(Size.X) / 4;
    if (BodyTexture) bodyWidth = std::min(bodyWidth, BodyTexture->Width());
    DrawFrame(batch, BodyTexture,
              carry_platform::BodyStrip.WithFrameSize(bodyWidth, carry_platform::BodyStrip.FrameHeight), Position, 0,
              {.Effects = Parameter.X > 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = Depth - 0.1f});
    float turn = 0.0f;
    if (TriggerFacing == 0) turn = fw::PiOver2;
    if (TriggerFacing == 1) turn = fw::Pi;
    if (TriggerFacing == 2) turn = -fw::PiOver2;
    DrawFrame(batch, TriggerTexture, carry_platform::TriggerSheet, TriggerPoint, Trigger.Frame,
              {.Rotation = turn, .Depth = Depth + 0.1f});
}

void CarryPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, carry_platform::ReelSheet, at - carry_platform::ReelLeft, Frame, {.Depth = Depth});
}

namespace {
namespace carry_platform {
constexpr int ShortestCarry = 16;
constexpr int LengthStep = 16;
constexpr float MountStep = 4.0f, MountStepShift = 32.0f;
constexpr int LastFacing = 3;

void KeepsShortestCarry(CarryPlatform& p) { p.MaxWidth = std::max(p.MaxWidth, ShortestCarry); }

// Q turns the platform round: its whole vector changes sign.
void TurnRound(CarryPlatform& p, const EditArrows&) { p.Parameter = -p.Parameter; }
}  // namespace carry_platform
}  // namespace

const ObjectPropertyList& CarryPlatform::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            objectfile::KeptVector(objectfile::VectorKept::X)
                .Held(fw::Keys::E, edit::UpDown(1.0f))
                .ThenOnKey(carry_platform::KeepsShortestCarry)
                .Shows(panel::Line1, "Shrink: "),
            ObjectProperty{}.Pressed(fw::Keys::Q, carry_platform::TurnRound),
            ObjectProperty::Of(&CarryPlatform::TriggerPoint)
                .File(KeyCarryMarkerX, KeyCarryMarkerY, Stored::Whole)
                .Held(fw::Keys::T, edit::Point(carry_platform::MountStep, carry_platform::MountStepShift))
                .Shows(panel::Line5, "Mount at: "),
            ObjectProperty::Of(&CarryPlatform::TriggerFacing)
                .File(KeyCarryMarkerOrientation, Stored::Int)
                .Pressed(fw::Keys::R, edit::Cycle(1, 0, carry_platform::LastFacing))
                .ShowsText(panel::Line4, "Mount: T moves, R turns"),
            ObjectProperty::Of(&CarryPlatform::MaxWidth)
                .File(KeyCarrySetting, Stored::Int, 0, objectfile::MaxExtent)
                .Held(fw::Keys::W, edit::UpDown(carry_platform::LengthStep).Within(carry_platform::ShortestCarry, 1e30))
                .Shows(panel::Line2, "Longest: "),
            ObjectProperty::Of(&LevelObject::Parameter, Axis::X).Shows(panel::Line3, "Shrink per step: "),
        }};
        using K = fw::Keys;
        TryLettersInOrder(list.Values, {K::Q, K::R, K::T, K::W, K::E});
        return list;
    }();
    return Properties;
}

}  // namespace game
