/*
 * Makes foes by name and checks the type, kind name and starting values they come with. Create
 * gives a known name its own subclass and an unknown one a bare Enemy, so the tests tell the two
 * apart by typeid. No level is loaded, so the values are the catalogue's and the constructors'
 * own, before any property of a map object changes them.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "enemies/contact/BigCrawler.h"
#include "enemies/shooters/LevelGunner.h"
#include "enemies/shooters/RailTurret.h"
#include "names/KindNames.h"
#include "world/EnemyCatalog.h"

namespace game {
namespace {

TEST(EnemyCatalogTest, EveryListedKindIsMadeWithItsOwnKindName) {
    std::set<std::string> distinct;
    for (const char* name : EnemyCatalog::Names()) {
        distinct.insert(name);
        auto foe = EnemyCatalog::Create(name);
        // The typeid of the dereferenced pointer is that of the object made, so a listed name that
        // fell through to the plain foe fails here.
        EXPECT_NE(typeid(*foe), typeid(Enemy)) << name;
        EXPECT_EQ(foe->KindName, name);
        EXPECT_TRUE(foe->Alive && foe->Persist) << name;
        // The placed hovering gunners and the hornet wake in a wider box than the others patrol.
        const bool wideWake = name == std::string(kind::KindLevelGunner) ||
                              name == std::string(kind::KindPlacedBossGunner) ||
                              name == std::string(kind::KindDartingHornet);
        EXPECT_EQ(foe->PatrolRange, wideWake ? 400 : 224) << name;
    }
    // Equal counts show that no name is listed twice.
    EXPECT_EQ(distinct.size(), EnemyCatalog::NameCount);
    for (const char* name : {kind::KindArmouredGunner, kind::KindSweepHazard, kind::KindWanderingDrone})
        EXPECT_EQ(EnemyCatalog::Create(name)->KindName, name);
}

TEST(EnemyCatalogTest, AnUnknownNameGivesAPlainFoe) {
    auto foe = EnemyCatalog::Create("NoSuchFoe");
    EXPECT_EQ(typeid(*foe), typeid(Enemy));
    EXPECT_TRUE(foe->Alive);
    EXPECT_EQ(foe->Health, 0);
    EXPECT_EQ(foe->Texture, nullptr);
    EXPECT_EQ(foe->Speed, 2.0f);
    // The plain foe's update runs the base body and nothing dies.
    foe->Update(fw::GameTime{fw::TargetElapsedTime, {}, false});
    EXPECT_TRUE(foe->Alive);
}

TEST(EnemyCatalogTest, ConstructorArgumentsOfTheCatalogue) {
    auto big = std::dynamic_pointer_cast<BigCrawler>(EnemyCatalog::Create(kind::KindBigCrawler));
    EXPECT_EQ(big->Facing, 1);
    EXPECT_EQ(big->Velocity, fw::Vector2(1.5f, 0));
    // The start velocity has to match the speed given at creation, not stay at zero.
    EXPECT_EQ(big->StartVelocity, big->Velocity);
    auto cannon = std::dynamic_pointer_cast<RailTurret>(EnemyCatalog::Create(kind::KindRailTurret));
    EXPECT_EQ(cannon->RailEnd, fw::Vector2(128, 0));
    // The cast gives null for any other type, so this checks the preview's class.
    EXPECT_NE(std::dynamic_pointer_cast<LevelGunner>(EnemyCatalog::Preview()), nullptr);
}

}  // namespace
}  // namespace game
