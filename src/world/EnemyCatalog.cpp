/*
 * Keeps one compile-time table of foe kinds and answers from it what kinds there are, which the
 * editor offers, what values they store and how they are made or placed. Kind builds a row from a
 * foe's class and picks up the class's FileProperties and PlacedFromPreview when it has them.
 * Creation and property lookups use hash maps built from the table on first use, while placement
 * scans the table. The editor's preview is the only state that changes afterwards, and it lives in
 * GameState.
 */
#include "world/EnemyCatalog.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/BounceFoe.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/DiagonalBouncer.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/contact/Lurker.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/contact/ShieldWalker.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/contact/SwayingColumn.h"
#include "enemies/contact/SweepHazard.h"
#include "enemies/contact/WallCrawler.h"
#include "enemies/contact/WanderingDrone.h"
#include "enemies/shooters/ArmouredGunner.h"
#include "enemies/shooters/BeamDrone.h"
#include "enemies/shooters/BeamHoverer.h"
#include "enemies/shooters/BeamWalker.h"
#include "enemies/shooters/BigCannon.h"
#include "enemies/shooters/BobbingTurret.h"
#include "enemies/shooters/BossGunner.h"
#include "enemies/shooters/DeflectingShooter.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/FixedTurret.h"
#include "enemies/shooters/HangingBomber.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/MortarCarrier.h"
#include "enemies/shooters/MountedCannon.h"
#include "enemies/shooters/PatrolRifleman.h"
#include "enemies/shooters/PatrollingHeavyGunner.h"
#include "enemies/shooters/PlacedBossGunner.h"
#include "enemies/shooters/PopUpShooter.h"
#include "enemies/shooters/RailTurret.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/shooters/ShellLobber.h"
#include "enemies/shooters/ShieldGunner.h"
#include "enemies/shooters/ShieldedWalker.h"
#include "enemies/shooters/StandingHeavyGunner.h"
#include "enemies/shooters/SwivelCannon.h"
#include "enemies/shooters/VolleyGunner.h"
#include "enemies/spawners/CrawlerHatch.h"
#include "enemies/spawners/CrawlerHive.h"
#include "enemies/spawners/FlyerLauncher.h"
#include "enemies/spawners/FlyerNest.h"
#include "enemies/spawners/HatchCarrier.h"
#include "enemies/spawners/Hatchery.h"
#include "enemies/spawners/SentryVent.h"
#include "enemies/spawners/SpawnerNest.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace enemy_catalog {

using PlacedFoe = std::shared_ptr<Enemy> (*)(const Enemy& preview, fw::Point at, const Level& level);

// One line per kind: its name, how one is made at a place, whether the editor's kind list offers
// it (the list keeps the order of the lines), the values its file keeps (the kind's own
// declaration, when it has one), and how the editor places one from its preview (when the kind
// does more than make one at the click).
struct FoeKindRow {
    // Compared by content with the kind name from a level file or a foe, so it must match that
    // text exactly.
    const char* Name;
    std::shared_ptr<Enemy> (*Make)(fw::Vector2);
    bool InEditor;
    // Never null: a class without a declaration gets NoFoeProperties, so callers can call it
    // unchecked.
    const FoeProperties& (*Properties)();
    // Null when the class has no placement of its own; PlaceFromPreview then makes a plain new foe
    // at the point.
    PlacedFoe Placed;
};

// Gives every class the same function signature, so that makers of different types fit one table
// column. T needs a constructor that takes just a position.
template <class T>
std::shared_ptr<Enemy> MakeFoe(fw::Vector2 at) {
    return std::make_shared<T>(at);
}

// One shared empty declaration, alive for the whole run, so that a reference or a stored pointer
// to it stays valid.
const FoeProperties& NoFoeProperties() {
    static const FoeProperties None;
    return None;
}

// The table and its row makers keep to a namespace of their own: the object catalogue makes its
// rows with a Kind (and a PropertiesOf, a PlacedOf, a RowOf) of its own.
namespace foerows {

// Chosen at compile time by whether T::FileProperties() is a valid call. An inherited static
// function counts too, so a class derived from another foe shares its base's declaration unless it
// declares its own.
template <class T>
constexpr const FoeProperties& (*PropertiesOf())() {
    if constexpr (requires { T::FileProperties(); })
        return &T::FileProperties;
    else
        return &NoFoeProperties;
}

// Checks only that the name exists. A PlacedFromPreview with a signature other than PlacedFoe's
// therefore fails to compile instead of being passed over.
template <class T>
constexpr PlacedFoe PlacedOf() {
    if constexpr (requires { T::PlacedFromPreview; })
        return &T::PlacedFromPreview;
    else
        return nullptr;
}

// The default maker is instantiated only when no other is given, so a class that cannot be built
// from a position alone still compiles here as long as its row passes a maker.
template <class T>
constexpr FoeKindRow Kind(const char* name, bool inEditor, std::shared_ptr<Enemy> (*make)(fw::Vector2) = MakeFoe<T>) {
    return {name, make, inEditor, PropertiesOf<T>(), PlacedOf<T>()};
}

// The kinds whose constructor takes more than the position.
std::shared_ptr<Enemy> NewBigCrawler(fw::Vector2 at) {
    return std::make_shared<BigCrawler>(at, 1, fw::Vector2(1.5f, 0.0f));
}
std::shared_ptr<Enemy> NewRailTurret(fw::Vector2 at) { return std::make_shared<RailTurret>(at, 0.0f); }

// Names must differ between rows: RowOf stops at the first match and the maps' emplace keeps the
// first entry, so a second row of the same name would be listed by Kinds but never made.
constexpr FoeKindRow FoeKinds[] = {
    Kind<SwarmHopper>(kind::KindSwarmHopper, true),
    Kind<DartingHornet>(kind::KindDartingHornet, true),
    Kind<BigCrawler>(kind::KindBigCrawler, true, NewBigCrawler),
    Kind<CrawlerHive>(kind::KindCrawlerHive, true),
    Kind<CrawlerHatch>(kind::KindCrawlerHatch, true),
    Kind<LeapingSplasher>(kind::KindLeapingSplasher, true),
    Kind<Sentry>(kind::KindSentry, true),
    Kind<SentryVent>(kind::KindSentryVent, true),
    Kind<HoppingGunner>(kind::KindHoppingGunner, true),
    Kind<ShieldGunner>(kind::KindShieldGunner, true),
    Kind<DropPod>(kind::KindDropPod, true),
    Kind<MortarCarrier>(kind::KindMortarCarrier, true),
    Kind<RailTurret>(kind::KindRailTurret, true, NewRailTurret),
    Kind<MountedCannon>(kind::KindMountedCannon, true),
    Kind<FixedTurret>(kind::KindFixedTurret, true),
    Kind<SwivelCannon>(kind::KindSwivelCannon, true),
    Kind<PatrolRifleman>(kind::KindPatrolRifleman, true),
    Kind<LevelGunner>(kind::KindLevelGunner, true),
    // Made only by its boss (in the core boss's arena); the editor never writes one.
    Kind<BossGunner>(kind::KindBossGunner, false),
    Kind<HatchCarrier>(kind::KindHatchCarrier, true),
    Kind<ShellLobber>(kind::KindShellLobber, true),
    Kind<BeamDrone>(kind::KindBeamDrone, true),
    Kind<PopUpShooter>(kind::KindPopUpShooter, true),
    Kind<ShuttleHazard>(kind::KindShuttleHazard, true),
    Kind<BounceFoe>(kind::KindBounceFoe, true),
    Kind<ShieldWalker>(kind::KindShieldWalker, true),
    Kind<DiagonalBouncer>(kind::KindDiagonalBouncer, true),
    Kind<WallCrawler>(kind::KindWallCrawler, true),
    Kind<BobbingTurret>(kind::KindBobbingTurret, true),
    Kind<SwayingColumn>(kind::KindSwayingColumn, true),
    Kind<BigCannon>(kind::KindBigCannon, true),
    Kind<StandingHeavyGunner>(kind::KindStandingHeavyGunner, true),
    Kind<ShieldedWalker>(kind::KindShieldedWalker, true),
    Kind<SpawnerNest>(kind::KindSpawnerNest, true),
    Kind<FlyerNest>(kind::KindFlyerNest, true),
    Kind<Hatchery>(kind::KindHatchery, true),
    Kind<DeflectingShooter>(kind::KindDeflectingShooter, true),
    Kind<BeamHoverer>(kind::KindBeamHoverer, true),
    Kind<Lurker>(kind::KindLurker, false),  // the story places none; the demo does
    Kind<FlyerLauncher>(kind::KindFlyerLauncher, true),
    Kind<HangingBomber>(kind::KindHangingBomber, true),
    Kind<SegmentedBouncer>(kind::KindSegmentedBouncer, true),
    Kind<VolleyGunner>(kind::KindVolleyGunner, true),
    Kind<BeamWalker>(kind::KindBeamWalker, true),
    Kind<PatrollingHeavyGunner>(kind::KindPatrollingHeavyGunner, true),
    Kind<PlacedBossGunner>(kind::KindPlacedBossGunner, true),
    Kind<ArmouredGunner>(kind::KindArmouredGunner, false),
    Kind<SweepHazard>(kind::KindSweepHazard, false),
    Kind<WanderingDrone>(kind::KindWanderingDrone, false),
};

// Gives null for a name without a row, which lets PlaceFromPreview tell an unknown kind from a
// known one; CreateAt hides that difference behind a plain Enemy.
const FoeKindRow* RowOf(const std::string& kindName) {
    for (const FoeKindRow& row : FoeKinds)
        if (kindName == row.Name) return &row;
    return nullptr;
}

}  // namespace foerows
using foerows::FoeKinds;

// Runs at compile time for the check below: of the 49 rows five are not offered, which leaves 44.
// Adding or removing an offered kind means changing NameCount too.
constexpr size_t FoeEditorKindCount() {
    size_t n = 0;
    for (const FoeKindRow& row : FoeKinds) n += row.InEditor ? 1 : 0;
    return n;
}
static_assert(FoeEditorKindCount() == EnemyCatalog::NameCount, "the editor's kind list and NameCount disagree");

}  // namespace enemy_catalog
}  // namespace

std::vector<std::string> EnemyCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const enemy_catalog::FoeKindRow& row : enemy_catalog::FoeKinds) kinds.emplace_back(row.Name);
    return kinds;
}

// Filled once, on the first call. The static_assert above guarantees that the offered rows fill
// the array exactly, so n never passes its end and no entry is left null.
const std::array<const char*, EnemyCatalog::NameCount>& EnemyCatalog::Names() {
    static const std::array<const char*, NameCount> Table = [] {
        std::array<const char*, NameCount> list{};
        size_t n = 0;
        for (const enemy_catalog::FoeKindRow& row : enemy_catalog::FoeKinds)
            if (row.InEditor) list[n++] = row.Name;
        return list;
    }();
    return Table;
}

// Hands out the shared pointer itself, so the editor can put another foe in its place. If it is
// ever reset to null, the next call makes a new LevelGunner.
std::shared_ptr<Enemy>& EnemyCatalog::Preview() {
    std::shared_ptr<Enemy>& preview = GameState::EnemyPreview;
    if (!preview) preview = std::make_shared<LevelGunner>(fw::Vector2());
    return preview;
}

// The map holds pointers, not copies, so each FileProperties must return an object that outlives
// the call, as the static in NoFoeProperties does.
const FoeProperties& EnemyCatalog::Properties(const std::string& kindName) {
    static const std::unordered_map<std::string, const FoeProperties*> ByName = [] {
        std::unordered_map<std::string, const FoeProperties*> map;
        for (const enemy_catalog::FoeKindRow& row : enemy_catalog::FoeKinds) map.emplace(row.Name, &row.Properties());
        return map;
    }();
    auto it = ByName.find(kindName);
    return it == ByName.end() ? enemy_catalog::NoFoeProperties() : *it->second;
}

// Keeps the two sets apart so that kindfile::Find can search the kind's own values before the
// common ones. An unknown name still gets the common values.
FamilyValues<Enemy> EnemyCatalog::Values(const std::string& kindName) {
    return {foefile::Common().Values, Properties(kindName).Values};
}

std::shared_ptr<Enemy> EnemyCatalog::Create(const std::string& kindName) { return CreateAt(kindName, fw::Vector2()); }

// Works from the preview's KindName, not its class. On the general path only that name and the
// point are used here: none of the preview's tuned values are carried over.
std::shared_ptr<Enemy> EnemyCatalog::PlaceFromPreview(const Enemy& preview, fw::Point at, const Level& level) {
    const enemy_catalog::FoeKindRow* row = enemy_catalog::foerows::RowOf(preview.KindName);
    if (!row) return nullptr;  // a kind the catalogue does not make: nothing to place
    // The kind's own placement has the first say and may itself return null, so callers must check
    // the result even for a known kind.
    if (row->Placed) return row->Placed(preview, at, level);
    return CreateAt(preview.KindName, fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y)));
}

// Looks up the row's maker by name and calls it with the position, so that whatever the
// constructor derives from its place is right from the start.
std::shared_ptr<Enemy> EnemyCatalog::CreateAt(const std::string& kindName, fw::Vector2 at) {
    static const std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> ByName = [] {
        std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> map;
        for (const enemy_catalog::FoeKindRow& row : enemy_catalog::FoeKinds) map.emplace(row.Name, row.Make);
        return map;
    }();
    auto it = ByName.find(kindName);
    if (it == ByName.end()) {
        // Both points are set by hand because this Enemy is built without a position. Its KindName
        // is not set to the requested name, and FoeReader compares the two to report an unknown
        // kind.
        auto plain = std::make_shared<Enemy>();
        plain->Position = plain->SpawnPosition = at;
        return plain;
    }
    return it->second(at);
}

}  // namespace game
