/*
 * Slides a turret along a rail and stops it to fire, driven by two variables: FireMode says
 * whether it moves, sweeps or spreads, and Row selects the sheet row and with it the step method
 * that runs. Move picks a firing mode at random; Row then goes from opening to the sweep or spread
 * row, on to closing and back to opening, where StepClosing returns FireMode to Moving. The firing
 * steps call Fire and set a flash counter per side, which Update counts down and DrawGlow reads.
 * MountAngle decides the rail's axis, the shot directions and the half that hurts.
 */
#include "enemies/shooters/RailTurret.h"

#include <memory>

#include "combat/RailShot.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace railturret {

constexpr float GlowReachX = 76.0f;  // the side flashes sit this far out from the centre
constexpr float GlowReachY = 68.0f;

// The mounting angles, compared exactly.
bool OnFloor(float a) { return a == 0.0f; }
bool OnLeftWall(float a) { return a == fw::PiOver2; }
bool OnCeiling(float a) { return a == fw::Pi; }

// R on the preview: floor, left wall, ceiling, right wall, floor; another angle stays.
void NextHeading(float& a, const EditArrows&) {
    // The exact tests work because each branch stores the very constant that a later branch tests
    // for. An angle reached by arithmetic could differ in its last bits and match none of them.
    if (a == 0.0f)
        a = fw::PiOver2;
    else if (a == fw::PiOver2)
        a = fw::Pi;
    else if (a == fw::Pi)
        a = -fw::PiOver2;
    else if (a == -fw::PiOver2)
        a = 0.0f;
}
bool OnRightWall(float a) { return a == -fw::PiOver2; }

// The sweep's three directions by mount.
struct SweepOrder {
    int Frame2, Frame5, Frame8;
};
// The middle shot points straight away from the mount and the outer two run along the surface, in
// clockwise order: on the left wall it fires up, right, then down.
SweepOrder SweepFor(float angle) {
    if (OnFloor(angle)) return {RailTurret::Left, RailTurret::Up, RailTurret::Right};
    if (OnLeftWall(angle)) return {RailTurret::Up, RailTurret::Right, RailTurret::Down};
    if (OnCeiling(angle)) return {RailTurret::Right, RailTurret::Down, RailTurret::Left};
    if (OnRightWall(angle)) return {RailTurret::Down, RailTurret::Left, RailTurret::Up};
    return {0, 0, 0};  // a turret at no mounting angle fires nothing
}

// The nine fragments of its death: kind, size and velocity ranges (whole units, upper bounds out).
struct Fragment {
    int Kind, Width, Height;
    int VxMin, VxMax, VyMin, VyMax;
};
constexpr Fragment Fragments[] = {
    {20, 36, 20, -10, 10, -7, -5}, {21, 28, 28, -7, 0, -8, -5}, {22, 28, 28, 0, 7, -7, -5},
    {23, 52, 40, -6, 6, -7, -5},   {24, 28, 28, -7, 7, -8, -5}, {25, 12, 24, -8, 8, -9, -6},
    {26, 36, 12, -7, 7, -9, -5},   {27, 20, 12, -9, 9, -9, -5}, {28, 36, 12, -7, 7, -9, -4},
};

}  // namespace railturret
}  // namespace

RailTurret::RailTurret(fw::Vector2 position, float angle) : MountAngle(angle) {
    KindName = kind::KindRailTurret;
    Standard = {.HitFlashMs = FlashMs, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    RailStart = position;
    // The rail starts at the given position and runs right for a floor or ceiling and down for a
    // wall, so the velocity must lie on the same axis for Move to meet the far end.
    if (railturret::OnFloor(angle) || railturret::OnCeiling(angle)) {
        RailEnd = position + fw::Vector2(RailLength, 0.0f);
        Velocity = {RailSpeed, 0.0f};
    } else if (railturret::OnLeftWall(angle) || railturret::OnRightWall(angle)) {
        RailEnd = position + fw::Vector2(0.0f, RailLength);
        Velocity = {0.0f, RailSpeed};
    }
    Size = {64.0f, 64.0f};
    fw::Random& random = GameState::SharedRandom;
    // Drawn in its own statement, which fixes the order of the two random draws; C++ leaves that
    // order open within one expression. Depth comes out between 70.00 and 79.99.
    const int whole = random.Next(10);
    Depth = 70.0f + static_cast<float>(whole) + static_cast<float>(random.Next(100)) / 100.0f;
    Health = StartHealth;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetRailTurretSheet);
}

void RailTurret::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, {0, OpeningRow}, {.Rotation = MountAngle, .Depth = Depth});
}

void RailTurret::Draw(fw::SpriteBatch& batch) {
    // The offset of 72 is four rows of 18, so a hit shows the same frame and row from the set of
    // pictures below the normal one.
    const int flashRows = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashRows}), Position, {Frame, Row},
              {.Rotation = MountAngle, .Depth = Depth});
}

void RailTurret::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    // Counting down comes before the firing steps, so a flash set to 10 in this update is still 10
    // when it is next drawn.
    for (int* flash : {&FlashUp, &FlashRight, &FlashDown, &FlashLeft})
        if (*flash > 0) --*flash;
    if (FireMode == Moving) {
        Move(ms);
    } else {
        // The animation clock runs while it opens, fires and closes; a row's step adds no more time.
        RunClock(Clock(), ms);
        // FireMode keeps the chosen mode until closing ends, which is how the opening knows which
        // row comes next. The else chain runs one step method per update, even when that method
        // changes Row.
        if (Row == OpeningRow) {
            StepOpening(FireMode == Sweep ? SweepRow : SpreadRow);
        } else if (Row == SweepRow) {
            StepSweep();
        } else if (Row == SpreadRow) {
            StepSpread();
        } else if (Row == ClosingRow) {
            StepClosing();
        }
    }
    Enemy::Update(gameTime);
}

void RailTurret::Move(float ms) {
    Show(Clock(), 0);
    Row = OpeningRow;  // the closed picture
    // A rail of no length holds the turret in place, but the timer below still runs and it fires
    // as usual.
    if (RailStart == RailEnd) {
        Position = RailStart;
    } else {
        Position += Velocity;
        // It turns only on landing exactly on an end. The default rail of 128 at 2 per update is
        // met after 64 moves; a changed speed or length must still divide evenly.
        if (Position == RailStart || Position == RailEnd) Velocity = -Velocity;
    }
    if (ModeTimer > 0.0f) ModeTimer -= ms;
    // ModeTimer starts at 0, so the first update already picks a firing mode. The time drawn below
    // is for the next spell of moving, as the timer counts down only in this method.
    if (ModeTimer <= 0.0f) {
        fw::Random& random = GameState::SharedRandom;
        // The upper bound is left out of the draw, so the added 1 is what lets Spread come up.
        FireMode = random.Next(Sweep, Spread + 1);
        ModeTimer = static_cast<float>(random.Next(MoveMinMs, MoveMaxMs));
        Show(Clock(), 0);
    }
}

void RailTurret::StepOpening(int firingRow) {
    if (Advance(Clock(), DoorPose).Ended) Row = firingRow;
}

void RailTurret::StepSweep() {
    const SheetStep step = Advance(Clock(), SweepPose);
    // No new frame this update means nothing to do; without this return, a shot frame would fire
    // again on every update it stays shown.
    if (!step) return;
    if (step.Ended) {
        Row = ClosingRow;
        return;
    }
    const railturret::SweepOrder order = railturret::SweepFor(MountAngle);
    // Frames 2, 5 and 8 shoot and the rest give -1. On a floor that means left on frame 2, up on 5
    // and right on 8.
    const int direction = Frame == 2 ? order.Frame2 : Frame == 5 ? order.Frame5 : Frame == 8 ? order.Frame8 : -1;
    if (direction < 0) return;
    Fire(direction);
    // A turret at no mounting angle gets direction 0, which FlashOf would treat as Left, so it
    // must not get that far.
    if (direction > 0) FlashOf(direction) = SideFlashFrames;
}

void RailTurret::StepSpread() {
    const SheetStep step = Advance(Clock(), SpreadPose);
    if (!step) return;
    if (step.Ended) {
        Row = ClosingRow;
        return;
    }
    if (Frame != SpreadShotFrame) return;
    // All four sides are lit first, then the loop clears the one against the mount and fires on
    // the others. Fire plays the cue for each shot, so one spread plays it three times.
    FlashUp = FlashRight = FlashDown = FlashLeft = SideFlashFrames;
    const int behind = SideBehind();
    for (const int direction : {Down, Left, Up, Right}) {
        // At no mounting angle SideBehind gives 0, which matches no direction, so all four sides
        // fire.
        if (direction == behind) {
            FlashOf(direction) = 0;
        } else {
            Fire(direction);
        }
    }
}

void RailTurret::StepClosing() {
    if (!Advance(Clock(), DoorPose).Ended) return;
    Row = OpeningRow;
    FireMode = Moving;
}

int& RailTurret::FlashOf(int direction) {
    switch (direction) {
        case Up:
            return FlashUp;
        case Right:
            return FlashRight;
        case Down:
            return FlashDown;
        // Any number outside Up to Down ends at the left counter, so callers must pass a real
        // direction.
        default:
            return FlashLeft;
    }
}

// The side the turret is fixed to, where a shot would go into the surface: Down for a floor, Left
// for a left wall.
int RailTurret::SideBehind() const {
    if (railturret::OnFloor(MountAngle)) return Down;
    if (railturret::OnLeftWall(MountAngle)) return Left;
    if (railturret::OnCeiling(MountAngle)) return Up;
    if (railturret::OnRightWall(MountAngle)) return Right;
    return 0;
}

void RailTurret::Fire(int direction) {
    GameState::PlaySound(cue::CueRailTurretShot, Position);
    fw::Vector2 velocity;
    switch (direction) {
        case Up:
            velocity = {0.0f, -ShotSpeed};
            break;
        case Right:
            velocity = {ShotSpeed, 0.0f};
            break;
        case Down:
            velocity = {0.0f, ShotSpeed};
            break;
        case Left:
            velocity = {-ShotSpeed, 0.0f};
            break;
        default:
            return;
    }
    // Shots start from the turret's centre in every direction; only the glow flashes are set out
    // to the sides.
    GameState::Projectiles.push_back(std::make_shared<RailShot>(Position, velocity));
}

fw::Rectangle RailTurret::HurtBox() const {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    // Position is the body's centre, so a floor turret hurts from there downwards and a ceiling
    // turret from there upwards. At any other angle the whole bounds count.
    if (railturret::OnFloor(MountAngle)) return {x - HalfBody, y, 2 * HalfBody, HalfBody};
    if (railturret::OnLeftWall(MountAngle)) return {x - HalfBody, y - HalfBody, HalfBody, 2 * HalfBody};
    if (railturret::OnCeiling(MountAngle)) return {x - HalfBody, y - HalfBody, 2 * HalfBody, HalfBody};
    if (railturret::OnRightWall(MountAngle)) return {x, y - HalfBody, HalfBody, 2 * HalfBody};
    return Bounds();
}

void RailTurret::TouchPlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (player->Bounds().Intersects(HurtBox())) TouchPlayerStandard(ContactDamage);
}

void RailTurret::Die() {
    // Loot, screen tint, burst and fragments all wait on BeginDying, so they are skipped when it
    // returns false.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    GameState::TintCounter2 = DeathTint;
    DeathBurst(cue::CueFoeDeath);
    fw::Random& random = GameState::SharedRandom;
    for (const railturret::Fragment& f : railturret::Fragments) {
        // Upper bounds are left out: the first piece gets a whole X speed from -10 to 9 and a Y
        // speed of -7 or -6.
        const float vx = static_cast<float>(random.Next(f.VxMin, f.VxMax));
        const float vy = static_cast<float>(random.Next(f.VyMin, f.VyMax));
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

void RailTurret::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const std::shared_ptr<fw::Texture2D>& glow = renderer.TurretSideGlow;
    if (!glow) return;
    // The centre in whole texels, both halves rounded down.
    const SpriteSheet sheet = SideGlowSheet.WithOrigin(
        fw::Vector2(static_cast<float>(glow->Width() / 2), static_cast<float>(glow->Height() / 2)));
    struct Side {
        const int* Counter;
        fw::Vector2 Offset;
        float Rotation;
    };
    const Side sides[] = {{&FlashUp, {0.0f, -railturret::GlowReachY}, 0.0f},
                          {&FlashRight, {railturret::GlowReachX, 0.0f}, fw::PiOver2},
                          {&FlashDown, {0.0f, railturret::GlowReachY}, fw::Pi},
                          {&FlashLeft, {-railturret::GlowReachX, 0.0f}, -fw::PiOver2}};
    for (int pass = 0; pass < GlowRepeats; ++pass) {
        for (const Side& side : sides) {
            // A side is lit for counter values 10 down to 2; at 1 it is already dark.
            if (*side.Counter > 1)
                DrawFrame(batch, glow, sheet, Position + side.Offset, 0, {.Rotation = side.Rotation});
        }
    }
}

// The table is built on the first call and shared by all turrets. The heading choices use the same
// constants as the mounting tests, so a loaded angle matches them exactly.
const FoeProperties& RailTurret::FileProperties() {
    static const FoeProperties Properties{
        {
            FoeProperty::Of(&RailTurret::RailStart)
                .File(key::KeyRailTurretPointAX, key::KeyRailTurretPointAY, Stored::Whole)
                .Held(fw::Keys::W, edit::NudgedPoint())
                .Shows(panel::Line3, "Rail start (W): ")
                .FollowsItsPlace(),
            FoeProperty::Of(&RailTurret::RailEnd)
                .File(key::KeyRailTurretPointBX, key::KeyRailTurretPointBY, Stored::Whole)
                .Held(fw::Keys::E, edit::NudgedPoint())
                .TriedFirst()
                .Shows(panel::Line4, "Rail end (E): ")
                .FollowsItsPlace(),
            // The four headings by their codes: floor, right wall, ceiling, left wall.
            FoeProperty::Of(&RailTurret::MountAngle)
                .FileChoice(key::KeyRailTurretFacing, {0.0f, -fw::PiOver2, fw::Pi, fw::PiOver2})
                .Pressed(fw::Keys::R, railturret::NextHeading)
                .OnlyOnThePreview()
                .Shows(panel::Line1, "Heading: ", " rad (R on the preview)"),
        },
        true};
    return Properties;
}

std::shared_ptr<Enemy> RailTurret::PlacedFromPreview(const Enemy& preview, fw::Point at, const Level&) {
    // Only the heading is taken over from the preview; the constructor lays a fresh rail from the
    // clicked point. A preview of another type gives a floor turret.
    const auto* turret = dynamic_cast<const RailTurret*>(&preview);
    return std::make_shared<RailTurret>(fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y)),
                                        turret ? turret->MountAngle : 0.0f);
}

}  // namespace game
