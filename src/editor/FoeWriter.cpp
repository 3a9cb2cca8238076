#include "editor/FoeWriter.h"

#include <cmath>
#include <functional>

#include "enemies/Enemy.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe134.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes1/SweepHazard.h"
#include "enemies/foes1/WallCrawler.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe163.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe172.h"
#include "level/EnemyCatalog.h"
#include "level/FoeReader.h"
#include "level/KindNames.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelObjectWriter.h"

namespace game {

namespace {

using FOut = std::vector<FoeWriter::Property>;

int FWhole(float v) { return LevelObjectWriter::WholeNumber(v); }

struct FPut {
    FOut& out;
    void Int(const char* key, int v) const { out.emplace_back(key, LevelObjectWriter::IntText(v)); }
    void WholeOf(const char* key, float v) const { Int(key, FWhole(v)); }
    void Float(const char* key, float v) const { out.emplace_back(key, LevelObjectWriter::FloatText(v)); }
    void Bool(const char* key, bool v) const { out.emplace_back(key, LevelObjectWriter::BoolText(v)); }
    void Releases(const char* count, const char* interval, int perWave, int ms) const {
        Int(count, perWave);
        Int(interval, ms);
    }
};

// The reader's codes for the four headings of the rail gunner; no code for any other heading.
const char* Foe138Code(float angle) {
    if (angle == 0.0f) return "0";
    if (angle == -fw::PiOver2) return "1";
    if (angle == fw::Pi) return "2";
    if (angle == fw::PiOver2) return "3";
    return nullptr;
}

// One row per class that keeps values of its own, in the order the first matching row decides (a
// class without values of its own still stops the rows below it).
struct FoeWriterRow {
    std::function<bool(const Enemy&, const FPut&)> Write;  // false: not of this class
};

template <class T>
FoeWriterRow FRow(void (*write)(const T&, const FPut&)) {
    return {[write](const Enemy& foe, const FPut& put) {
        const T* t = dynamic_cast<const T*>(&foe);
        if (t && write) write(*t, put);
        return t != nullptr;
    }};
}

const std::vector<FoeWriterRow>& FoeWriterRows() {
    using namespace key;
    static const std::vector<FoeWriterRow> rows = {
        FRow<Foe123>(+[](const Foe123& f, const FPut& p) { p.Int(KeyFoe123Interval, f.WanderPeriod); }),
        FRow<BigFoe158>(+[](const BigFoe158& f, const FPut& p) {
            p.Int(KeyBigFoeDirection, f.Facing);
            p.Float(KeyBigFoeOrientation, f.SurfaceAngle);
        }),
        FRow<Foe138>(+[](const Foe138& f, const FPut& p) {
            p.WholeOf(KeyFoe138PointAX, f.RailStart.X);
            p.WholeOf(KeyFoe138PointAY, f.RailStart.Y);
            p.WholeOf(KeyFoe138PointBX, f.RailEnd.X);
            p.WholeOf(KeyFoe138PointBY, f.RailEnd.Y);
            if (const char* code = Foe138Code(f.MountAngle)) p.out.emplace_back(KeyFoe138Facing, code);
        }),
        FRow<Foe168>(+[](const Foe168& f, const FPut& p) {
            p.Releases(KeyFoe168Count, KeyFoe168Interval, f.ReleasesPerWave, f.ReleaseInterval);
            p.Int(KeyFoe168Supply, f.ReleasesLeft);
        }),
        FRow<Foe162>(+[](const Foe162& f, const FPut& p) {
            p.Releases(KeyFoe162Count, KeyFoe162Interval, f.ReleasesPerWave, f.ReleaseInterval);
            p.Int(KeyFoe162Supply, f.ReleasesLeft);
        }),
        FRow<SpawnerNest>(+[](const SpawnerNest& f, const FPut& p) {
            p.Releases(KeyNestCount, KeyNestInterval, f.ReleasesPerWave, f.ReleaseInterval);
        }),
        FRow<FlyerNest>(+[](const FlyerNest& f, const FPut& p) {
            p.Releases(KeyFlyerNestCount, KeyFlyerNestInterval, f.ReleasesPerWave, f.ReleaseInterval);
            p.Int(KeyFlyerNestDirection, f.Facing);
        }),
        FRow<Foe134>(nullptr),
        FRow<Foe169>(+[](const Foe169& f, const FPut& p) {
            p.Releases(KeyFoe169Count, KeyFoe169Interval, f.ReleasesPerWave, f.ReleaseInterval);
            p.Int(KeyFoe169Supply, f.ReleasesLeft);
        }),
        FRow<Foe139>(+[](const Foe139& f, const FPut& p) {
            p.Int(KeyFoe139Angle, f.FireDirection);
            p.Int(KeyFoe139Interval, f.ReloadFrames);
        }),
        FRow<Foe163>(nullptr),
        FRow<ShuttleHazard>(+[](const ShuttleHazard& f, const FPut& p) {
            p.WholeOf(KeyPointBX, f.FarPoint.X);
            p.WholeOf(KeyPointBY, f.FarPoint.Y);
            p.Int(KeyMaxSpeed, f.MaxSpeed);
        }),
        FRow<Foe172>(+[](const Foe172& f, const FPut& p) { p.Int(KeyFoe172EventStep, f.LeapTick); }),
        FRow<WallCrawler>(nullptr),
        FRow<HeavyFoe136>(+[](const HeavyFoe136& f, const FPut& p) { p.Bool(KeyHeavyTurns, f.Stationary); }),
        FRow<Foe161>(+[](const Foe161& f, const FPut& p) { p.Int(KeyFoe161Range, f.WakeDepth); }),
        FRow<Foe150>(+[](const Foe150& f, const FPut& p) {
            p.Int(KeyFoe150ShotCount, f.BeamCount);
            p.Float(KeyFoe150Rate, f.AngleStep);
        }),
    };
    return rows;
}

// The foes whose file place is where they stand now: their home is their patrol or their width.
bool KeptWhereItStands(const std::string& kind) {
    return kind == kind::KindFoe138 || kind == kind::KindFlyerNest || kind == kind::KindFoe162 ||
           kind == kind::KindFoe168;
}

}  // namespace

std::string FoeWriter::FileKind(const Enemy& foe) {
    if (foe.KindName.empty() || !foe.Persist) return {};
    // A kind the catalogue does not make would come back as a bare foe.
    if (EnemyCatalog::Create(foe.KindName)->KindName != foe.KindName) return {};
    return foe.KindName;
}

fw::Vector2 FoeWriter::FilePosition(const Enemy& foe) {
    const fw::Vector2 at = KeptWhereItStands(foe.KindName) ? foe.Position : foe.SpawnPosition;
    return {static_cast<float>(FWhole(at.X)), static_cast<float>(FWhole(at.Y))};
}

std::vector<FoeWriter::Property> FoeWriter::Properties(const Enemy& foe) {
    using namespace key;
    FOut out;
    const FPut put{out};
    put.WholeOf(KeyBoxWidth, foe.Size.X);
    put.WholeOf(KeyBoxHeight, foe.Size.Y);
    put.Float(KeyDepth, foe.Depth);
    put.Float(KeyVectorX, foe.Velocity.X);
    put.Float(KeyVectorY, foe.Velocity.Y);
    put.Int(KeyRange, foe.PatrolRange);
    put.Float(KeySpeed, foe.Speed);  // every foe reads it, not only the wall crawlers
    for (const FoeWriterRow& row : FoeWriterRows())
        if (row.Write(foe, put)) break;
    return out;
}

std::shared_ptr<Enemy> FoeWriter::CopyAt(const Enemy& foe, fw::Vector2 at) {
    const std::string kind = FileKind(foe);
    if (kind.empty()) return nullptr;
    // As the level reader would build it from what the save writes...
    const fw::Vector2 from = FilePosition(foe);
    std::shared_ptr<Enemy> copy = EnemyCatalog::CreateAt(kind, from);
    copy->PlacedFromFile();
    LevelFileContext context("editor copy");
    for (const auto& [name, value] : Properties(foe)) {
        context.BeginProperty(name, value);
        FoeReader::ApplyProperty(*copy, name, context);
        context.EndProperty();
    }
    copy->PropertiesRead();
    // ...with the tuned values the file does not keep...
    auto* jumper = dynamic_cast<Foe172*>(copy.get());
    if (auto* source = dynamic_cast<const Foe172*>(&foe); jumper && source) jumper->TicksPerCycle = source->TicksPerCycle;
    auto* sweep = dynamic_cast<SweepHazard*>(copy.get());
    if (auto* source = dynamic_cast<const SweepHazard*>(&foe); sweep && source) sweep->SweepWidth = source->SweepWidth;
    // ...then moved to its new place with the points that belong to the place.
    const fw::Vector2 delta = at - from;
    copy->Position = copy->SpawnPosition = at;
    if (auto* t = dynamic_cast<Foe138*>(copy.get())) {
        t->RailStart += delta;
        t->RailEnd += delta;
    }
    if (auto* t = dynamic_cast<ShuttleHazard*>(copy.get())) t->FarPoint += delta;
    copy->PlacedFromFile();
    return copy;
}

}  // namespace game
