#include "world/EnemyCatalog.h"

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

namespace EnemyCatalogFile {
namespace {

// One line per kind: its name, how one is made at a place, whether the editor's kind list offers
// it (the list keeps the order of the lines), and the values its file keeps (the kind's own
// declaration, when it has one).
struct FoeKindRow {
    const char* Name;
    std::shared_ptr<Enemy> (*Make)(fw::Vector2);
    bool InEditor;
    const FoeProperties& (*Properties)();
};

template <class T>
std::shared_ptr<Enemy> MakeFoe(fw::Vector2 at) {
    return std::make_shared<T>(at);
}

const FoeProperties& NoProperties() {
    static const FoeProperties none;
    return none;
}

template <class T>
constexpr const FoeProperties& (*PropertiesOf())() {
    if constexpr (requires { T::FileProperties(); })
        return &T::FileProperties;
    else
        return &NoProperties;
}

template <class T>
constexpr FoeKindRow Kind(const char* name, bool inEditor, std::shared_ptr<Enemy> (*make)(fw::Vector2) = MakeFoe<T>) {
    return {name, make, inEditor, PropertiesOf<T>()};
}

// The kinds whose constructor takes more than the position.
std::shared_ptr<Enemy> NewBigFoe158(fw::Vector2 at) {
    return std::make_shared<BigFoe158>(at, 1, fw::Vector2(1.5f, 0.0f));
}
std::shared_ptr<Enemy> NewFoe138(fw::Vector2 at) { return std::make_shared<Foe138>(at, 0.0f); }

constexpr FoeKindRow kFoeKinds[] = {
    Kind<Foe159>(kind::KindFoe159, true),
    Kind<Foe161>(kind::KindFoe161, true),
    Kind<BigFoe158>(kind::KindBigFoe158, true, NewBigFoe158),
    Kind<Foe162>(kind::KindFoe162, true),
    Kind<Foe168>(kind::KindFoe168, true),
    Kind<Foe172>(kind::KindFoe172, true),
    Kind<Foe170>(kind::KindFoe170, true),
    Kind<Foe169>(kind::KindFoe169, true),
    Kind<Foe163>(kind::KindFoe163, true),
    Kind<Foe166>(kind::KindFoe166, true),
    Kind<Foe165>(kind::KindFoe165, true),
    Kind<Foe160>(kind::KindFoe160, true),
    Kind<Foe138>(kind::KindFoe138, true, NewFoe138),
    Kind<Foe139>(kind::KindFoe139, true),
    Kind<Foe119>(kind::KindFoe119, true),
    Kind<Foe132>(kind::KindFoe132, true),
    Kind<Foe134>(kind::KindFoe134, true),
    Kind<Foe123>(kind::KindFoe123, true),
    // Made only by its boss (in the core boss's arena); the editor never writes one.
    Kind<Foe124>(kind::KindFoe124, false),
    Kind<Foe114>(kind::KindFoe114, true),
    Kind<Foe133>(kind::KindFoe133, true),
    Kind<Foe122>(kind::KindFoe122, true),
    Kind<PopUpShooter>(kind::KindPopUpShooter, true),
    Kind<ShuttleHazard>(kind::KindShuttleHazard, true),
    Kind<BounceFoe>(kind::KindBounceFoe, true),
    Kind<ShieldWalker>(kind::KindShieldWalker, true),
    Kind<Foe129>(kind::KindFoe129, true),
    Kind<WallCrawler>(kind::KindWallCrawler, true),
    Kind<Foe105>(kind::KindFoe105, true),
    Kind<Foe108>(kind::KindFoe108, true),
    Kind<Foe107>(kind::KindFoe107, true),
    Kind<HeavyFoe136>(kind::KindHeavyFoe136, true),
    Kind<Foe110>(kind::KindFoe110, true),
    Kind<SpawnerNest>(kind::KindSpawnerNest, true),
    Kind<FlyerNest>(kind::KindFlyerNest, true),
    Kind<Hatchery141>(kind::KindHatchery141, true),
    Kind<Foe155>(kind::KindFoe155, true),
    Kind<Foe148>(kind::KindFoe148, true),
    Kind<Foe145>(kind::KindFoe145, false),  // the story places none; the demo does
    Kind<Foe147>(kind::KindFoe147, true),
    Kind<Foe157>(kind::KindFoe157, true),
    Kind<BigFoe144>(kind::KindBigFoe144, true),
    Kind<Foe142>(kind::KindFoe142, true),
    Kind<Foe150>(kind::KindFoe150, true),
    Kind<HeavyFoe153>(kind::KindHeavyFoe153, true),
    Kind<Foe152>(kind::KindFoe152, true),
    Kind<Foe116>(kind::KindFoe116, false),
    Kind<SweepHazard>(kind::KindSweepHazard, false),
    Kind<Foe113>(kind::KindFoe113, false),
};

constexpr size_t FoeEditorKindCount() {
    size_t n = 0;
    for (const FoeKindRow& row : kFoeKinds) n += row.InEditor ? 1 : 0;
    return n;
}
static_assert(FoeEditorKindCount() == EnemyCatalog::NameCount, "the editor's kind list and NameCount disagree");

}  // namespace
}  // namespace EnemyCatalogFile

std::vector<std::string> EnemyCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const EnemyCatalogFile::FoeKindRow& row : EnemyCatalogFile::kFoeKinds) kinds.emplace_back(row.Name);
    return kinds;
}

const std::array<const char*, EnemyCatalog::NameCount>& EnemyCatalog::Names() {
    static const std::array<const char*, NameCount> names = [] {
        std::array<const char*, NameCount> list{};
        size_t n = 0;
        for (const EnemyCatalogFile::FoeKindRow& row : EnemyCatalogFile::kFoeKinds)
            if (row.InEditor) list[n++] = row.Name;
        return list;
    }();
    return names;
}

std::shared_ptr<Enemy>& EnemyCatalog::Preview() {
    std::shared_ptr<Enemy>& preview = MainGame::EnemyPreview;
    if (!preview) preview = std::make_shared<Foe123>(fw::Vector2());
    return preview;
}

const FoeProperties& EnemyCatalog::Properties(const std::string& kindName) {
    using namespace EnemyCatalogFile;
    static const std::unordered_map<std::string, const FoeProperties*> byName = [] {
        std::unordered_map<std::string, const FoeProperties*> map;
        for (const FoeKindRow& row : kFoeKinds) map.emplace(row.Name, &row.Properties());
        return map;
    }();
    auto it = byName.find(kindName);
    return it == byName.end() ? NoProperties() : *it->second;
}

std::shared_ptr<Enemy> EnemyCatalog::Create(const std::string& kindName) { return CreateAt(kindName, fw::Vector2()); }

std::shared_ptr<Enemy> EnemyCatalog::CreateAt(const std::string& kindName, fw::Vector2 at) {
    static const std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> byName = [] {
        std::unordered_map<std::string, std::shared_ptr<Enemy> (*)(fw::Vector2)> map;
        for (const EnemyCatalogFile::FoeKindRow& row : EnemyCatalogFile::kFoeKinds) map.emplace(row.Name, row.Make);
        return map;
    }();
    auto it = byName.find(kindName);
    if (it == byName.end()) {
        auto plain = std::make_shared<Enemy>();
        plain->Position = plain->SpawnPosition = at;
        return plain;
    }
    return it->second(at);
}

}  // namespace game
