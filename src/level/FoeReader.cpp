/*
 * Builds a level's foes from an object group of the level file. For each object, Read has
 * EnemyCatalog make the foe, places it, applies its properties by name and adds it to the level. A
 * property name leads through one static table to a setter, which takes the value from the
 * LevelFileContext and writes one or more fields. Order matters: the position comes before the
 * properties, the Y velocity after the other properties, and PropertiesRead after them all.
 */
#include "level/FoeReader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "enemies/Enemy.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe172.h"
#include "fw/Math.h"
#include "level/EnemyCatalog.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/ObjectGroup.h"
#include "level/PropertySetters.h"

namespace game {

namespace {

using FoeSetter = std::function<void(Enemy&, LevelFileContext&)>;

// Short names for the public limits of FoeReader, used as ranges in the table below.
constexpr int kMaxReleases = FoeReader::MaxReleases;
constexpr int kMinInterval = FoeReader::MinReleaseInterval;
constexpr int kMaxInterval = FoeReader::MaxReleaseInterval;
constexpr int kMaxShuttleStep = FoeReader::MaxShuttleStep;

// Makes a whole table entry for a release count, so each kind that releases foes shares the range
// from 0 to kMaxReleases.
template <class T>
std::pair<std::string, FoeSetter> Releases(const char* name, int T::*field) {
    return {name, propertyset::Int<T>(field, 0, kMaxReleases)};
}

// The same for the time between releases, with a lower limit as well as an upper one.
template <class T>
std::pair<std::string, FoeSetter> Interval(const char* name, int T::*field) {
    return {name, propertyset::Int<T>(field, kMinInterval, kMaxInterval)};
}

// Maps a property name to its setter. A setter reads the current value from the context and writes
// only when one comes back, so an unreadable value leaves the field as the constructor set it.
// Built on the first call, then shared.
const std::unordered_map<std::string, FoeSetter>& FoeProperties() {
    using namespace key;
    // Named because two file keys set this field; both entries hold a copy of the same setter. The
    // range setter below is shared in the same way.
    auto velocityX = [](Enemy& f, LevelFileContext& c) {
        if (auto v = c.Speed()) f.Velocity.X = *v;
    };
    auto range = [](Enemy& f, LevelFileContext& c) {
        if (auto v = c.Int()) f.PatrolRange = *v;
    };
    static const std::unordered_map<std::string, FoeSetter> table = {
        {KeyBoxWidth,
         [](Enemy& f, LevelFileContext& c) {
             // The box size is read as a whole number although the field is a float.
             if (auto v = c.Int()) f.Size.X = static_cast<float>(*v);
         }},
        {KeyBoxHeight,
         [](Enemy& f, LevelFileContext& c) {
             if (auto v = c.Int()) f.Size.Y = static_cast<float>(*v);
         }},
        {KeyDepth,
         [](Enemy& f, LevelFileContext& c) {
             if (auto v = c.Decimal()) f.Depth = *v;
         }},
        {KeyVectorX, velocityX},
        {KeyVelocityX, velocityX},
        {KeyVectorY,
         [](Enemy& f, LevelFileContext& c) {
             if (auto v = c.Speed()) f.Velocity.Y = *v;
         }},
        {KeyRange, range},
        {KeyRangeAlt, range},
        {KeySpeed,
         [](Enemy& f, LevelFileContext& c) {
             if (auto v = c.Speed()) f.Speed = *v;
         }},
        // The Y velocity of any foe; a crawler also keeps the whole velocity as its start velocity.
        {KeyVelocityY,
         [](Enemy& f, LevelFileContext& c) {
             if (auto v = c.Speed()) {
                 f.Velocity.Y = *v;
                 // Copies both axes, so X must already be set: with X 2 and Y -1 the start
                 // velocity becomes (2, -1), while with Y first it would keep the old X. A plain
                 // cast is used because this key is valid for any foe, and other classes just skip
                 // the copy.
                 if (auto* big = dynamic_cast<BigFoe158*>(&f)) big->StartVelocity = big->Velocity;
             }
         }},
        {KeyFoe123Interval, propertyset::Int<Foe123>(&Foe123::WanderPeriod, 1, FoeReader::MaxWanderPeriod)},
        {KeyBigFoeDirection,
         [](Enemy& f, LevelFileContext& c) {
             // As gives null when the foe is not of this class, and the property then changes
             // nothing. The other entries for a single class follow the same pattern.
             if (auto* t = propertyset::As<BigFoe158>(f, c))
                 if (auto v = c.Int()) t->Facing = *v;
         }},
        {KeyBigFoeOrientation,
         [](Enemy& f, LevelFileContext& c) {
             if (auto* t = propertyset::As<BigFoe158>(f, c))
                 if (auto v = c.Decimal()) t->SurfaceAngle = *v;
         }},
        Releases<Foe162>(KeyFoe162Count, &Foe162::ReleasesPerWave),
        Interval<Foe162>(KeyFoe162Interval, &Foe162::ReleaseInterval),
        {KeyFoe162Supply, propertyset::Int<Foe162>(&Foe162::ReleasesLeft)},
        Releases<Foe168>(KeyFoe168Count, &Foe168::ReleasesPerWave),
        Interval<Foe168>(KeyFoe168Interval, &Foe168::ReleaseInterval),
        {KeyFoe168Supply, propertyset::Int<Foe168>(&Foe168::ReleasesLeft)},
        {KeyFoe138Facing,
         [](Enemy& f, LevelFileContext& c) {
             if (auto* t = propertyset::As<Foe138>(f, c))
                 if (auto v = c.Decimal()) {
                     // The decimal is cut to a whole code, so 1.9 counts as 1. Code 1 gives minus
                     // a quarter turn, 2 a half turn, 3 plus a quarter turn, and any other code 0.
                     int code = static_cast<int>(*v);
                     t->MountAngle = code == 1 ? -fw::PiOver2 : code == 2 ? fw::Pi : code == 3 ? fw::PiOver2 : 0.0f;
                 }
         }},
        {KeyFoe138PointAX, propertyset::IntAxis<Foe138>(&Foe138::RailStart, true)},
        {KeyFoe138PointAY, propertyset::IntAxis<Foe138>(&Foe138::RailStart, false)},
        {KeyFoe138PointBX, propertyset::IntAxis<Foe138>(&Foe138::RailEnd, true)},
        {KeyFoe138PointBY, propertyset::IntAxis<Foe138>(&Foe138::RailEnd, false)},
        Releases<SpawnerNest>(KeyNestCount, &SpawnerNest::ReleasesPerWave),
        Interval<SpawnerNest>(KeyNestInterval, &SpawnerNest::ReleaseInterval),
        Releases<FlyerNest>(KeyFlyerNestCount, &FlyerNest::ReleasesPerWave),
        Interval<FlyerNest>(KeyFlyerNestInterval, &FlyerNest::ReleaseInterval),
        {KeyFlyerNestDirection,
         [](Enemy& f, LevelFileContext& c) {
             if (auto* t = propertyset::As<FlyerNest>(f, c))
                 if (auto v = c.Int()) t->Facing = *v;
         }},
        Releases<Foe169>(KeyFoe169Count, &Foe169::ReleasesPerWave),
        Interval<Foe169>(KeyFoe169Interval, &Foe169::ReleaseInterval),
        {KeyFoe169Supply, propertyset::Int<Foe169>(&Foe169::ReleasesLeft)},
        {KeyFoe139Angle, propertyset::Int<Foe139>(&Foe139::FireDirection)},
        {KeyFoe139Interval, propertyset::Int<Foe139>(&Foe139::ReloadFrames)},
        {KeyPointBX, propertyset::IntAxis<ShuttleHazard>(&ShuttleHazard::FarPoint, true)},
        {KeyPointBY, propertyset::IntAxis<ShuttleHazard>(&ShuttleHazard::FarPoint, false)},
        {KeyMaxSpeed, propertyset::ClampedInt<ShuttleHazard>(&ShuttleHazard::MaxSpeed, 0, kMaxShuttleStep)},
        {KeyFoe172EventStep, propertyset::Int<Foe172>(&Foe172::LeapTick)},
        {KeyHeavyTurns,
         [](Enemy& f, LevelFileContext& c) {
             if (auto* t = propertyset::As<HeavyFoe136>(f, c))
                 if (auto v = c.Bool()) t->Stationary = *v;
         }},
        {KeyFoe161Range, propertyset::Int<Foe161>(&Foe161::WakeDepth)},
        {KeyFoe150ShotCount, propertyset::Int<Foe150>(&Foe150::BeamCount, 0, kMaxReleases)},
        {KeyFoe150Rate,
         [](Enemy& f, LevelFileContext& c) {
             // Read with the same call as the velocities, though it sets an angle step.
             if (auto* t = propertyset::As<Foe150>(f, c))
                 if (auto v = c.Speed()) t->AngleStep = *v;
         }},
    };
    return table;
}

}  // namespace

std::vector<std::string> FoeReader::PropertyNames() {
    std::vector<std::string> names;
    for (const auto& entry : FoeProperties()) names.push_back(entry.first);
    // The table is an unordered map, so without the sort the order of the names would be
    // unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

// The result tells only whether the name is in the table. It is true even when the value could not
// be read or the foe is of another class, and Read ignores it.
bool FoeReader::ApplyProperty(Enemy& foe, const std::string& name, LevelFileContext& context) {
    const auto& table = FoeProperties();
    auto it = table.find(name);
    if (it == table.end()) return false;
    it->second(foe, context);
    return true;
}

void FoeReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "foe", context, [&](const ObjectGroup::Entry& entry) {
        std::shared_ptr<Enemy> foe = EnemyCatalog::Create(entry.Kind);
        // The catalog answers an unknown kind with a plain Enemy, whose KindName differs from the
        // name asked for. The kind is reported, and the plain foe is still placed and added to the
        // level.
        if (foe->KindName != entry.Kind) context.UnknownKind(entry.Kind);
        foe->Position = entry.Position;
        // Create made the foe at the origin, so the spawn position has to follow the file's
        // position too.
        foe->SpawnPosition = foe->Position;
        // Called once the position is final but before any property is applied, so it sees the
        // constructor's values in the other fields.
        foe->PlacedFromFile();
        // A crawler's start velocity takes the whole velocity: its Y comes after the X.
        static const std::vector<std::string> appliedLast = {key::KeyVelocityY};
        // The list of late names is static because it is the same for every foe; the names in it
        // are applied after the rest.
        ObjectGroup::ForEachProperty(*entry.Element, context, appliedLast,
                                     [&](const std::string& name) { ApplyProperty(*foe, name, context); });
        // Runs after the last property, so work that depends on several values together belongs
        // there and not in a setter.
        foe->PropertiesRead();
        // The level receives the foe only when it is fully set up, and shares ownership of it from
        // here on.
        level.Foes.push_back(foe);
    });
}

}  // namespace game
