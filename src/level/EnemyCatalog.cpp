/*
 * Turns foe kind names into objects and lists those names. One constant table feeds it all: Kinds
 * lists every row, Names lists the rows offered by the editor, and CreateAt looks a name up in a
 * map built from the same rows. A new kind therefore needs one row here, plus a matching NameCount
 * if the editor offers it. Preview stands apart and hands out the one foe object held by MainGame.
 */
#include "level/EnemyCatalog.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "enemies/foes1/BounceFoe.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe105.h"
#include "enemies/foes1/Foe107.h"
#include "enemies/foes1/Foe108.h"
#include "enemies/foes1/Foe110.h"
#include "enemies/foes1/Foe113.h"
#include "enemies/foes1/Foe114.h"
#include "enemies/foes1/Foe116.h"
#include "enemies/foes1/Foe119.h"
#include "enemies/foes1/Foe122.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe124.h"
#include "enemies/foes1/Foe129.h"
#include "enemies/foes1/Foe132.h"
#include "enemies/foes1/Foe133.h"
#include "enemies/foes1/Foe134.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/Foe142.h"
#include "enemies/foes1/Hatchery141.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/PopUpShooter.h"
#include "enemies/foes1/ShieldWalker.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes1/SweepHazard.h"
#include "enemies/foes1/WallCrawler.h"
#include "enemies/foes2/BigFoe144.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe145.h"
#include "enemies/foes2/Foe147.h"
#include "enemies/foes2/Foe148.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe152.h"
#include "enemies/foes2/Foe155.h"
#include "enemies/foes2/Foe157.h"
#include "enemies/foes2/Foe159.h"
#include "enemies/foes2/Foe160.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe163.h"
#include "enemies/foes2/Foe165.h"
#include "enemies/foes2/Foe166.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe170.h"
#include "enemies/foes2/Foe172.h"
#include "enemies/foes2/HeavyFoe153.h"
#include "level/KindNames.h"
#include "shell/MainGame.h"

namespace game {

namespace {

// One line per kind: its name, how one is made at a place, and whether the editor's kind list
// offers it (the list keeps the order of the lines).
struct FoeKindRow {
    // Names() hands this pointer out as it is, so it must point to text that lasts for the whole
    // run.
    const char* Name;
    // A plain function pointer, which lets the whole table be a compile-time constant; a factory
    // therefore cannot capture anything.
    std::shared_ptr<Enemy> (*Make)(fw::Vector2);
    // False only hides the kind from Names(); Kinds() still lists it and CreateAt still makes it.
    bool InEditor;
};

// Gives each class the one signature the table needs. T must derive from Enemy and be
// constructible from a position alone.
template <class T>
std::shared_ptr<Enemy> MakeFoe(fw::Vector2 at) {
    return std::make_shared<T>(at);
}

// The kinds whose constructor takes more than the position.
std::shared_ptr<Enemy> NewBigFoe158(fw::Vector2 at) { return std::make_shared<BigFoe158>(at, 1, fw::Vector2(1.5f, 0.0f)); }
// A row's factory receives only the place, so the remaining constructor arguments are fixed here.
std::shared_ptr<Enemy> NewFoe138(fw::Vector2 at) { return std::make_shared<Foe138>(at, 0.0f); }

// Moving a row changes its index in the editor's list. Names must be unique: the lookup map keeps
// the first row of a name and ignores later ones.
constexpr FoeKindRow kFoeKinds[] = {
    {kind::KindFoe159, MakeFoe<Foe159>, true},
    {kind::KindFoe161, MakeFoe<Foe161>, true},
    {kind::KindBigFoe158, NewBigFoe158, true},
    {kind::KindFoe162, MakeFoe<Foe162>, true},
    {kind::KindFoe168, MakeFoe<Foe168>, true},
    {kind::KindFoe172, MakeFoe<Foe172>, true},
    {kind::KindFoe170, MakeFoe<Foe170>, true},
    {kind::KindFoe169, MakeFoe<Foe169>, true},
    {kind::KindFoe163, MakeFoe<Foe163>, true},
    {kind::KindFoe166, MakeFoe<Foe166>, true},
    {kind::KindFoe165, MakeFoe<Foe165>, true},
    {kind::KindFoe160, MakeFoe<Foe160>, true},
    {kind::KindFoe138, NewFoe138, true},
    {kind::KindFoe139, MakeFoe<Foe139>, true},
    {kind::KindFoe119, MakeFoe<Foe119>, true},
    {kind::KindFoe132, MakeFoe<Foe132>, true},
    {kind::KindFoe134, MakeFoe<Foe134>, true},
    {kind::KindFoe123, MakeFoe<Foe123>, true},
    // Made only by its boss (in the core boss's arena); the editor never writes one.
    {kind::KindFoe124, MakeFoe<Foe124>, false},
    {kind::KindFoe114, MakeFoe<Foe114>, true},
    {kind::KindFoe133, MakeFoe<Foe133>, true},
    {kind::KindFoe122, MakeFoe<Foe122>, true},
    {kind::KindPopUpShooter, MakeFoe<PopUpShooter>, true},
    {kind::KindShuttleHazard, MakeFoe<ShuttleHazard>, true},
    {kind::KindBounceFoe, MakeFoe<BounceFoe>, true},
    {kind::KindShieldWalker, MakeFoe<ShieldWalker>, true},
    {kind::KindFoe129, MakeFoe<Foe129>, true},
    {kind::KindWallCrawler, MakeFoe<WallCrawler>, true},
    {kind::KindFoe105, MakeFoe<Foe105>, true},
    {kind::KindFoe108, MakeFoe<Foe108>, true},
    {kind::KindFoe107, MakeFoe<Foe107>, true},
    {kind::KindHeavyFoe136, MakeFoe<HeavyFoe136>, true},
    {kind::KindFoe110, MakeFoe<Foe110>, true},
    {kind::KindSpawnerNest, MakeFoe<SpawnerNest>, true},
    {kind::KindFlyerNest, MakeFoe<FlyerNest>, true},
    {kind::KindHatchery141, MakeFoe<Hatchery141>, true},
    {kind::KindFoe155, MakeFoe<Foe155>, true},
    {kind::KindFoe148, MakeFoe<Foe148>, true},
    {kind::KindFoe145, MakeFoe<Foe145>, false},  // the story places none; the demo does
    {kind::KindFoe147, MakeFoe<Foe147>, true},
    {kind::KindFoe157, MakeFoe<Foe157>, true},
    {kind::KindBigFoe144, MakeFoe<BigFoe144>, true},
    {kind::KindFoe142, MakeFoe<Foe142>, true},
    {kind::KindFoe150, MakeFoe<Foe150>, true},
    {kind::KindHeavyFoe153, MakeFoe<HeavyFoe153>, true},
    {kind::KindFoe152, MakeFoe<Foe152>, true},
    {kind::KindFoe116, MakeFoe<Foe116>, false},
    {kind::KindSweepHazard, MakeFoe<SweepHazard>, false},
    {kind::KindFoe113, MakeFoe<Foe113>, false},
};

// Counted at compile time, so a wrong NameCount stops the build instead of showing up at run time.
constexpr size_t FoeEditorKindCount() {
    size_t n = 0;
    for (const FoeKindRow& row : kFoeKinds) n += row.InEditor ? 1 : 0;
    return n;
}
// Names() fills an array of exactly NameCount entries. With too large a count the array would end
// in null pointers; with too small a count the fill would write past its end.
static_assert(FoeEditorKindCount() == EnemyCatalog::NameCount, "the editor's kind list and NameCount disagree");

}  // namespace

// Includes the kinds that the editor does not offer, in table order, as a fresh list for each
// call.
std::vector<std::string> EnemyCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const FoeKindRow& row : kFoeKinds) kinds.emplace_back(row.Name);
    return kinds;
}

const std::array<const char*, EnemyCatalog::NameCount>& EnemyCatalog::Names() {
    static const std::array<const char*, NameCount> names = [] {
        std::array<const char*, NameCount> list{};
        // Advances only for offered rows, so hidden kinds leave no gaps in the array.
        size_t n = 0;
        for (const FoeKindRow& row : kFoeKinds)
            if (row.InEditor) list[n++] = row.Name;
        return list;
    }();
    return names;
}

// Returns a reference to the shared pointer itself, so a caller can replace the preview foe for
// everyone. If the pointer is empty, a Foe123 at the origin is made first, so the result is not
// null on return.
std::shared_ptr<Enemy>& EnemyCatalog::Preview() {
    std::shared_ptr<Enemy>& preview = MainGame::EnemyPreview;
    if (!preview) preview = std::make_shared<Foe123>(fw::Vector2());
    return preview;
}

// Makes the foe at the origin, for callers such as FoeReader that set the position afterwards.
std::shared_ptr<Enemy> EnemyCatalog::Create(const std::string& kindName) { return CreateAt(kindName, fw::Vector2()); }

std::shared_ptr<Enemy> EnemyCatalog::CreateAt(const std::string& kindName, fw::Vector2 at) {
    // Built once, on the first call; later calls cost one hash lookup instead of a walk through
    // the table.
    static const std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> byName = [] {
        std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> map;
        for (const FoeKindRow& row : kFoeKinds) map.emplace(row.Name, row.Make);
        return map;
    }();
    auto it = byName.find(kindName);
    // An unknown name still yields an object, a plain Enemy, so callers need no null test.
    // FoeReader notices the case by comparing KindName with the name it asked for.
    if (it == byName.end()) {
        auto plain = std::make_shared<Enemy>();
        // The default constructor takes no place, so both positions are set here by hand.
        plain->Position = plain->SpawnPosition = at;
        return plain;
    }
    return it->second(at);
}

}  // namespace game
