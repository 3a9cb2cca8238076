#include "editor/FoeKeys.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "editor/EditorFrame.h"
#include "editor/EditorInput.h"
#include "enemies/Enemy.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe107.h"
#include "enemies/foes1/Foe119.h"
#include "enemies/foes1/Foe129.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/Foe142.h"
#include "enemies/foes1/Hatchery141.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/HoveringGunner.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes1/SweepHazard.h"
#include "enemies/foes1/WallCrawler.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe160.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe172.h"
#include "level/FoeReader.h"
#include "level/KindNames.h"

namespace game::editor {

namespace {

using K = fw::Keys;

constexpr int ReleaseIntervalStep = 500;  // ms
constexpr int SupplyStep = 20;            // releases left; 1 with Shift
constexpr int WideStep = 64;              // the vents' width, world units
constexpr float NarrowestNest = 196.0f;   // the width keys narrow only above this
constexpr int VolleyStep = 10;            // updates
constexpr int ReachStep = 10;             // world units
constexpr float HalfStep = 0.5f;          // velocities and the crawl speed
constexpr float RingTurnStep = 0.1f;      // degrees
constexpr float Foe142LiftStep = 32.0f;
constexpr int RangeStep = 32;             // 64 with Shift
constexpr int FireAngleStep = 90;
constexpr int LastFireAngle = 270;

bool Up() { return Pressed(K::Up); }
bool Down() { return Pressed(K::Down); }
bool Left() { return Pressed(K::Left); }
bool Right() { return Pressed(K::Right); }
int Pick(int plain, int shifted) { return Shift() ? shifted : plain; }

void UpDown(int& v, int step) {
    if (Up()) v += step;
    if (Down()) v -= step;
}
void UpDown(float& v, float step) {
    if (Up()) v += step;
    if (Down()) v -= step;
}
// A point on the screen: Up moves it up (lower y).
void PointKeys(fw::Vector2& p, float step) {
    if (Up()) p.Y -= step;
    if (Down()) p.Y += step;
    if (Left()) p.X -= step;
    if (Right()) p.X += step;
}
// A velocity: Up raises y.
void VelocityKeys(fw::Vector2& v, float step) {
    if (Down()) v.Y -= step;
    if (Up()) v.Y += step;
    if (Left()) v.X -= step;
    if (Right()) v.X += step;
}
// Counts and intervals stay where the level reader takes them back from the file.
void Releases(int& perWave) {
    UpDown(perWave, 1);
    perWave = std::clamp(perWave, 0, FoeReader::MaxReleases);
}
void Interval(int& ms) {
    UpDown(ms, ReleaseIntervalStep);
    ms = std::clamp(ms, FoeReader::MinReleaseInterval, FoeReader::MaxReleaseInterval);
}
void Supply(int& left) { UpDown(left, Pick(SupplyStep, 1)); }
// The vents' width: a tile at a time, never narrower than three tiles.
void VentWidth(Enemy& foe) {
    if (Left() && foe.Size.X > NarrowestNest) foe.Size.X -= WideStep;
    if (Right()) foe.Size.X += WideStep;
}
// The nest's width keeps its left edge.
void NestWidth(Enemy& foe) {
    const float step = static_cast<float>(Pick(4, 64));
    if (Left() && foe.Size.X > NarrowestNest) {
        foe.Size.X -= step;
        foe.Position.X -= step / 2.0f;
    }
    if (Right()) {
        foe.Size.X += step;
        foe.Position.X += step / 2.0f;
    }
}
// T on the walkers that face by their velocity: 0 faces the player, then right, then left.
void FacingMode(Enemy& foe) {
    foe.Velocity.X += 1.0f;
    if (foe.Velocity.X > 1.0f) foe.Velocity.X = -1.0f;
}

// The arrows alone move the foe (the rail gunner's rail with it); the period key snaps it.
bool Moves() { return Right() || Left() || Up() || Down(); }
void Move(Enemy& foe) {
    const float step = static_cast<float>(Pick(PixelGrid, CellGrid));
    fw::Vector2 delta;
    if (Right())
        delta.X = step;
    else if (Left())
        delta.X = -step;
    else if (Up())
        delta.Y = -step;
    else
        delta.Y = step;
    foe.Position += delta;
    foe.SpawnPosition += delta;
    if (auto* rail = dynamic_cast<Foe138*>(&foe); rail && foe.KindName == kind::KindFoe138) {
        rail->RailStart += delta;
        rail->RailEnd += delta;
    }
}
void SnapToTile(Enemy& foe) {
    foe.Position = fw::Vector2(SnapFloat(foe.Position.X, CellGrid), SnapFloat(foe.Position.Y, CellGrid));
    foe.SpawnPosition = foe.Position;
    if (auto* rail = dynamic_cast<Foe138*>(&foe); rail && foe.KindName == kind::KindFoe138)
        rail->RailStart = rail->RailEnd = foe.Position;
}

// One row: its key condition, the foes it applies to and what it does.
struct FoeRow {
    bool (*Keys)();
    bool (*Applies)(const Enemy&);
    void (*Act)(Enemy&);
};

template <K Key>
bool HeldKey() {
    return Held(Key);
}
template <K Key>
bool PressedKey() {
    return Pressed(Key);
}
bool AnyFoe(const Enemy&) { return true; }
// The rows that name a class test the foe's exact class...
template <class T>
bool Exactly(const Enemy& foe) {
    return typeid(foe) == typeid(T);
}
// ...those that name a kind, its kind name (the class's constructor gives it).
template <const char* const* Name>
bool Kind(const Enemy& foe) {
    return foe.KindName == *Name;
}

constexpr const char* const kFoe123 = kind::KindFoe123;
constexpr const char* const kFoe138 = kind::KindFoe138;
constexpr const char* const kFoe168 = kind::KindFoe168;
constexpr const char* const kFoe162 = kind::KindFoe162;
constexpr const char* const kNest = kind::KindSpawnerNest;
constexpr const char* const kFlyerNest = kind::KindFlyerNest;
constexpr const char* const kFoe169 = kind::KindFoe169;
constexpr const char* const kFoe139 = kind::KindFoe139;

// A row acts on the class its test names; a foe of another class that carries the kind name (none
// does) is left alone rather than cast wrongly.
template <class T, class F>
void With(Enemy& foe, F act) {
    if (auto* t = dynamic_cast<T*>(&foe)) act(*t);
}

const std::vector<FoeRow>& FoeRows() {
    static const std::vector<FoeRow> rows = {
        {HeldKey<K::R>, Kind<&kFoe123>, +[](Enemy& e) { With<HoveringGunner>(e, [](HoveringGunner& f) {
             UpDown(f.WanderPeriod, Pick(1, 10));
             f.WanderPeriod = std::clamp(f.WanderPeriod, 1, FoeReader::MaxWanderPeriod);
         }); }},
        {PressedKey<K::W>, Exactly<BigFoe158>, +[](Enemy& f) {
             f.Facing = -f.Facing;
             f.Velocity = -f.Velocity;
         }},
        {HeldKey<K::E>, Kind<&kFoe138>, +[](Enemy& e) { With<Foe138>(e, [](Foe138& f) { PointKeys(f.RailEnd, static_cast<float>(Pick(4, 64))); }); }},
        {HeldKey<K::W>, Kind<&kFoe138>, +[](Enemy& e) { With<Foe138>(e, [](Foe138& f) { PointKeys(f.RailStart, static_cast<float>(Pick(4, 64))); }); }},
        {HeldKey<K::W>, Kind<&kFoe168>, VentWidth},
        {HeldKey<K::A>, Kind<&kFoe168>, +[](Enemy& e) { With<Foe168>(e, [](Foe168& f) { Releases(f.ReleasesPerWave); }); }},
        {HeldKey<K::T>, Kind<&kFoe168>, +[](Enemy& e) { With<Foe168>(e, [](Foe168& f) { Interval(f.ReleaseInterval); }); }},
        {HeldKey<K::E>, Kind<&kFoe168>, +[](Enemy& e) { With<Foe168>(e, [](Foe168& f) { Supply(f.ReleasesLeft); }); }},
        {HeldKey<K::A>, Kind<&kFoe162>, +[](Enemy& e) { With<Foe162>(e, [](Foe162& f) { Releases(f.ReleasesPerWave); }); }},
        {HeldKey<K::T>, Kind<&kFoe162>, +[](Enemy& e) { With<Foe162>(e, [](Foe162& f) { Interval(f.ReleaseInterval); }); }},
        {HeldKey<K::E>, Kind<&kFoe162>, +[](Enemy& e) { With<Foe162>(e, [](Foe162& f) { Supply(f.ReleasesLeft); }); }},
        {HeldKey<K::A>, Kind<&kNest>, +[](Enemy& e) { With<SpawnerNest>(e, [](SpawnerNest& f) { Releases(f.ReleasesPerWave); }); }},
        {HeldKey<K::T>, Kind<&kNest>, +[](Enemy& e) { With<SpawnerNest>(e, [](SpawnerNest& f) { Interval(f.ReleaseInterval); }); }},
        {HeldKey<K::W>, Kind<&kFlyerNest>, NestWidth},
        {HeldKey<K::A>, Kind<&kFlyerNest>, +[](Enemy& e) { With<FlyerNest>(e, [](FlyerNest& f) { Releases(f.ReleasesPerWave); }); }},
        {HeldKey<K::T>, Kind<&kFlyerNest>, +[](Enemy& e) { With<FlyerNest>(e, [](FlyerNest& f) { Interval(f.ReleaseInterval); }); }},
        {PressedKey<K::F>, Kind<&kFlyerNest>, +[](Enemy& f) { f.Facing = -f.Facing; }},
        {HeldKey<K::W>, Kind<&kFoe169>, VentWidth},
        {HeldKey<K::A>, Kind<&kFoe169>, +[](Enemy& e) { With<Foe169>(e, [](Foe169& f) { Releases(f.ReleasesPerWave); }); }},
        {HeldKey<K::T>, Kind<&kFoe169>, +[](Enemy& e) { With<Foe169>(e, [](Foe169& f) { Interval(f.ReleaseInterval); }); }},
        {HeldKey<K::E>, Kind<&kFoe169>, +[](Enemy& e) { With<Foe169>(e, [](Foe169& f) { Supply(f.ReleasesLeft); }); }},
        {PressedKey<K::R>, Kind<&kFoe139>, +[](Enemy& e) { With<Foe139>(e, [](Foe139& f) {
             f.FireDirection += FireAngleStep;
             if (f.FireDirection > LastFireAngle) f.FireDirection = 0;
         }); }},
        {HeldKey<K::W>, Kind<&kFoe139>, +[](Enemy& e) { With<Foe139>(e, [](Foe139& f) { UpDown(f.ReloadFrames, VolleyStep); }); }},
        {HeldKey<K::E>, Exactly<ShuttleHazard>,
         +[](Enemy& e) { With<ShuttleHazard>(e, [](ShuttleHazard& f) { PointKeys(f.FarPoint, static_cast<float>(Pick(4, 32))); }); }},
        {HeldKey<K::T>, Exactly<ShuttleHazard>, +[](Enemy& f) { PointKeys(f.SpawnPosition, static_cast<float>(Pick(4, 32))); }},
        {HeldKey<K::M>, Exactly<ShuttleHazard>, +[](Enemy& e) {
             With<ShuttleHazard>(e, [](ShuttleHazard& f) {
                 UpDown(f.MaxSpeed, 1);
                 f.MaxSpeed = std::clamp(f.MaxSpeed, 1, FoeReader::MaxShuttleStep);
             });
         }},
        {HeldKey<K::R>, Exactly<Foe172>, +[](Enemy& e) { With<Foe172>(e, [](Foe172& f) { UpDown(f.LeapTick, 1); }); }},
        {HeldKey<K::T>, Exactly<Foe172>, +[](Enemy& e) { With<Foe172>(e, [](Foe172& f) { UpDown(f.TicksPerCycle, 1); }); }},
        {HeldKey<K::E>, Exactly<Foe172>, +[](Enemy& f) { UpDown(f.Velocity.X, 1.0f); }},
        {HeldKey<K::E>, Exactly<Foe129>, +[](Enemy& f) { VelocityKeys(f.Velocity, HalfStep); }},
        {HeldKey<K::W>, Exactly<WallCrawler>, +[](Enemy& f) { UpDown(f.Speed, HalfStep); }},
        {HeldKey<K::E>, Exactly<WallCrawler>, +[](Enemy& f) { VelocityKeys(f.Velocity, HalfStep); }},
        {PressedKey<K::W>, Exactly<Foe119>, +[](Enemy& f) { f.Velocity.X = f.Velocity.X == 0.0f ? 1.0f : 0.0f; }},
        {PressedKey<K::W>, Exactly<HeavyFoe136>, +[](Enemy& e) { With<HeavyFoe136>(e, [](HeavyFoe136& f) { f.Stationary = !f.Stationary; }); }},
        {HeldKey<K::W>, Exactly<SweepHazard>, +[](Enemy& e) {
             With<SweepHazard>(e, [](SweepHazard& f) {
                 if (Right()) f.SweepWidth += Pick(4, 32);
                 if (Left()) f.SweepWidth -= Pick(4, 32);
             });
         }},
        {HeldKey<K::W>, Exactly<Foe161>, +[](Enemy& e) { With<Foe161>(e, [](Foe161& f) { UpDown(f.WakeDepth, ReachStep); }); }},
        {PressedKey<K::T>, Exactly<Foe107>, FacingMode},
        {PressedKey<K::T>, Exactly<Foe160>, FacingMode},
        {HeldKey<K::Q>, Exactly<Foe150>, +[](Enemy& e) {
             With<Foe150>(e, [](Foe150& f) {
                 UpDown(f.BeamCount, 1);
                 f.BeamCount = std::clamp(f.BeamCount, 0, FoeReader::MaxReleases);
             });
         }},
        {HeldKey<K::W>, Exactly<Foe150>, +[](Enemy& e) { With<Foe150>(e, [](Foe150& f) { UpDown(f.AngleStep, RingTurnStep); }); }},
        {HeldKey<K::W>, Exactly<Hatchery141>, +[](Enemy& f) { UpDown(f.Velocity.X, 1.0f); }},
        {HeldKey<K::Q>, Exactly<Foe142>, +[](Enemy& f) {
             if (Up()) f.Velocity.Y += Foe142LiftStep;
             if (Down()) f.Velocity.Y -= Foe142LiftStep;
             if (Right()) f.Velocity.X += 1.0f;
             if (Left()) f.Velocity.X -= 1.0f;
         }},
        {HeldKey<K::G>, AnyFoe, +[](Enemy& f) { UpDown(f.PatrolRange, Pick(RangeStep, 2 * RangeStep)); }},
        {HeldKey<K::OemQuestion>, AnyFoe, +[](Enemy& f) { DepthKeys(f.Depth); }},
        {Moves, AnyFoe, Move},
        {PressedKey<K::OemPeriod>, AnyFoe, SnapToTile},
    };
    return rows;
}

}  // namespace

void RunFoeKeys(Enemy& foe) {
    for (const FoeRow& row : FoeRows()) {
        if (!row.Keys() || !row.Applies(foe)) continue;
        row.Act(foe);
        return;
    }
}

}  // namespace game::editor
