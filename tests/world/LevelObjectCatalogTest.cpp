/*
 * Checks what LevelObjectCatalog builds from a kind name alone: the names on its list, some names
 * beyond it, and names it does not know. The listed names go through Create one by one, and each
 * result is judged by its dynamic type and its Kind text. The other tests pin the type, size and
 * starting values that particular kinds come with before a level file touches them.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "names/KindNames.h"
#include "objects/features/ItemGiver.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/OscillatingPlatform.h"
#include "world/LevelObjectCatalog.h"

namespace game {
namespace {

TEST(LevelObjectCatalogTest, EveryListedKindIsMadeWithItsOwnKindName) {
    std::set<std::string> distinct;
    for (const char* name : LevelObjectCatalog::Names()) {
        distinct.insert(name);
        auto object = LevelObjectCatalog::Create(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->Position, fw::Vector2()) << name;
        EXPECT_TRUE(object->Alive && object->Persist) << name;
        if (std::string(name) == kind::KindPlainObject) {
            // Listed for the editor, but not among the kinds Create knows.
            EXPECT_EQ(typeid(*object), typeid(LevelObject));
            EXPECT_TRUE(object->Kind.empty());
        } else {
            // Create answers an unknown name with a plain LevelObject instead of null, so a listed
            // name it cannot make would pass the null check and is caught here by its type and its
            // empty Kind.
            EXPECT_NE(typeid(*object), typeid(LevelObject)) << name;
            EXPECT_EQ(object->Kind, name);
        }
    }
    // A name listed twice would pass the loop both times; the set keeps one copy, so its size
    // falls short of NameCount then.
    EXPECT_EQ(distinct.size(), LevelObjectCatalog::NameCount);
}

TEST(LevelObjectCatalogTest, KindsBeyondTheListAndUnknownNames) {
    auto ferry = LevelObjectCatalog::Create(kind::KindCrumblingPlatform);
    ASSERT_NE(std::dynamic_pointer_cast<FerryPlatform>(ferry), nullptr);
    // The kind asked for is not the kind kept: the object takes the stored ferry name, so
    // comparing Kind with the name given to Create fails for this platform.
    EXPECT_EQ(ferry->Kind, kind::KindFerryPlatformStored);
    EXPECT_NE(ferry->Kind, kind::KindCrumblingPlatform);
    EXPECT_EQ(LevelObjectCatalog::Create(kind::KindMessageSign)->Kind, kind::KindMessageSign);
    EXPECT_EQ(LevelObjectCatalog::Create(kind::KindDropEntrance)->Kind, kind::KindDropEntrance);
    for (const char* name : {"", "leveldoor", "NoSuchThing"}) {
        auto plain = LevelObjectCatalog::Create(name);
        EXPECT_EQ(typeid(*plain), typeid(LevelObject)) << name;
        EXPECT_TRUE(plain->Alive);
        EXPECT_TRUE(plain->Kind.empty());
    }
}

TEST(LevelObjectCatalogTest, ConstructorArgumentsOfTheCatalogue) {
    auto belt = std::dynamic_pointer_cast<ConveyorBlock>(LevelObjectCatalog::Create(kind::KindMovingPlatform));
    EXPECT_EQ(belt->Parameter, fw::Vector2(3, 0));
    EXPECT_EQ(belt->Size, fw::Vector2(192, 64));
    auto barrier = std::dynamic_pointer_cast<ExtendingBarrier>(LevelObjectCatalog::Create(kind::KindExtendingBarrier));
    EXPECT_EQ(barrier->Orientation, 3);
    auto platform = LevelObjectCatalog::Create(kind::KindOscillatingPlatform);
    EXPECT_EQ(platform->Size, fw::Vector2(3 * 64, 32));
    auto door = std::dynamic_pointer_cast<LevelDoor>(LevelObjectCatalog::Create(kind::KindLevelDoor));
    EXPECT_EQ(door->Size, fw::Vector2(64, 64));
    EXPECT_TRUE(door->TargetLevel.empty());
    auto preview = std::dynamic_pointer_cast<ItemGiver>(LevelObjectCatalog::Preview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PickupSize, 2);
    EXPECT_EQ(preview->PickupKind, 4);
}

}  // namespace
}  // namespace game
