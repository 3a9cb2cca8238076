// The per-kind vector in the level file: each kind writes the coordinates its block keeps (both, X
// only, Y only or none) at their place in the block, so what play changes never reaches the file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/GameTime.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/CarryPlatform.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"

namespace game {
namespace {

using Written = std::vector<LevelObjectWriter::Property>;

constexpr size_t CommonRows = 3;  // box width, box height, depth

enum class Kept { None, X, Y, Both };

struct KindRow {
    const char* Kind;
    size_t BlockRows;  // the kind's own rows, the vector's among them
    Kept Vector;
    size_t VectorRow;  // the block row (from 1) of the vector's first coordinate; 0 without one
};

// The kinds' blocks: how many rows, which vector parts and where; and kinds without a block.
const std::vector<KindRow>& Rows() {
    static const std::vector<KindRow> Table{
        {kind::KindSimpleNpc, 10, Kept::None, 0},
        {kind::KindDebrisHazard, 3, Kept::None, 0},
        {kind::KindBreakableObject, 3, Kept::None, 0},
        {kind::KindCameraZone, 11, Kept::None, 0},
        {kind::KindExtendingBarrier, 4, Kept::None, 0},
        {kind::KindLeverPanel, 2, Kept::None, 0},
        {kind::KindChannelSwitch, 2, Kept::None, 0},
        {kind::KindTimedInteractiveObject, 4, Kept::None, 0},
        {kind::KindFadingPlatform, 2, Kept::None, 0},
        {kind::KindMovingPlatform, 3, Kept::Both, 1},
        {kind::KindItemGiver, 2, Kept::None, 0},
        {kind::KindTalker, 2, Kept::None, 0},
        {kind::KindLinkSwitch, 1, Kept::None, 0},
        {kind::KindSwitchLinkedObject, 6, Kept::None, 0},
        {kind::KindElevator, 9, Kept::Both, 1},
        {kind::KindCarryPlatform, 5, Kept::X, 1},
        {kind::KindSlidingDoor, 2, Kept::None, 0},
        {kind::KindTouchSpawner, 8, Kept::Both, 7},
        {kind::KindItemDispenser, 1, Kept::X, 1},
        {kind::KindStripHazard, 1, Kept::None, 0},
        {kind::KindShutter, 1, Kept::None, 0},
        {kind::KindProximityGate, 2, Kept::None, 0},
        {kind::KindNpcShop, 1, Kept::None, 0},
        {kind::KindScriptTrigger, 3, Kept::None, 0},
        {kind::KindProjectileDeflector, 1, Kept::X, 1},
        {kind::KindMovingHazard, 3, Kept::Both, 1},
        {kind::KindEffectPlatform, 2, Kept::Both, 1},
        {kind::KindCrusher, 5, Kept::Both, 1},
        {kind::KindFoeSpawner, 1, Kept::None, 0},
        {kind::KindHitBreakBlock, 1, Kept::Y, 1},
        {kind::KindFoeWaveSpawner, 4, Kept::X, 1},
        {kind::KindRotatingPlatform, 4, Kept::Both, 1},
        {kind::KindLargeInteractiveObject, 1, Kept::X, 1},
        {kind::KindKeyProximityObjectLarge, 4, Kept::X, 1},
        {kind::KindAnimatedDecoration, 1, Kept::Y, 1},
        {kind::KindLargeInteractiveObjectB, 11, Kept::Both, 1},
        {kind::KindDropper, 3, Kept::Y, 1},
        {kind::KindPlatformGenerator, 2, Kept::Both, 1},
        {kind::KindSwingingCheckpoint, 1, Kept::X, 1},
        {kind::KindScriptedNpc, 2, Kept::None, 0},
        // No block: the three common rows alone.
        {kind::KindShootableBreakable, 0, Kept::None, 0},
        {kind::KindTouchHazard, 0, Kept::None, 0},
        {kind::KindUpdraftColumn, 0, Kept::None, 0},
        // Doors, columns and shuttles keep no vector either: play moves it.
        {kind::KindLevelDoor, 4, Kept::None, 0},
        {kind::KindDeadlyColumn, 2, Kept::None, 0},
        {kind::KindOscillatingPlatform, 5, Kept::None, 0},
    };
    return Table;
}

std::vector<std::string> NamesKept(Kept kept) {
    switch (kept) {
        case Kept::X:
            return {key::KeyVectorX};
        case Kept::Y:
            return {key::KeyVectorY};
        case Kept::Both:
            return {key::KeyVectorX, key::KeyVectorY};
        case Kept::None:
            break;
    }
    return {};
}

TEST(ObjectVectorFileTest, EachKindWritesTheVectorPartsItsBlockKeepsAtTheirPlace) {
    for (const KindRow& row : Rows()) {
        SCOPED_TRACE(row.Kind);
        auto object = LevelObjectCatalog::Create(row.Kind);
        object->Parameter = fw::Vector2(3.0f, -4.0f);  // distinct, so a swapped coordinate shows
        const Written written = LevelObjectWriter::Properties(*object);
        EXPECT_EQ(written.size(), CommonRows + row.BlockRows);
        std::vector<std::string> vectorNames;
        size_t firstAt = 0;
        for (size_t i = 0; i < written.size(); ++i) {
            const std::string& name = written[i].first;
            if (name != key::KeyVectorX && name != key::KeyVectorY) continue;
            if (vectorNames.empty()) firstAt = i + 1 - CommonRows;
            vectorNames.push_back(name);
            EXPECT_EQ(written[i].second, name == key::KeyVectorX ? "3" : "-4");
        }
        EXPECT_EQ(vectorNames, NamesKept(row.Vector));
        EXPECT_EQ(firstAt, row.VectorRow);
    }
}

// What play does to an unsaved vector (a hazard's drift) stays out of the file.
TEST(ObjectVectorFileTest, AHazardsDriftInPlayIsNotWritten) {
    test::LevelFile file;
    file.Objects = test::Object(kind::KindTouchHazard, 32, 32, {{key::KeyVectorY, "-0.1"}});
    auto level = test::LoadLevel(file);
    ASSERT_NE(level, nullptr);
    auto hazard = test::First<TouchHazard>(level->Objects);
    ASSERT_NE(hazard, nullptr);
    EXPECT_FLOAT_EQ(hazard->Parameter.Y, -0.1f);  // the reader takes the vector for any kind
    const fw::GameTime frame{fw::TargetElapsedTime, {}, false};
    constexpr int PlayFrames = 200;  // long enough for its bob to turn round
    for (int i = 0; i < PlayFrames; ++i) hazard->Update(frame);
    EXPECT_FLOAT_EQ(hazard->Parameter.Y, 0.1f);
    for (const auto& [name, value] : LevelObjectWriter::Properties(*hazard)) {
        EXPECT_NE(name, key::KeyVectorX);
        EXPECT_NE(name, key::KeyVectorY);
    }
}

// A carry platform keeps only its vector's X: a Y changed in the editor comes back from a save and
// reload with the value it was made with.
TEST(ObjectVectorFileTest, ACarryPlatformsVectorYComesBackAsMade) {
    const float madeY = LevelObjectCatalog::Create(kind::KindCarryPlatform)->Parameter.Y;
    auto edited = LevelObjectCatalog::Create(kind::KindCarryPlatform);
    edited->Parameter = fw::Vector2(2.0f, madeY + 7.0f);
    test::LevelFile file;
    file.Objects = test::Object(kind::KindCarryPlatform, 32, 32, LevelObjectWriter::Properties(*edited));
    auto level = test::LoadLevel(file);
    ASSERT_NE(level, nullptr);
    auto back = test::First<CarryPlatform>(level->Objects);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->Parameter.X, 2.0f);
    EXPECT_FLOAT_EQ(back->Parameter.Y, madeY);
}

}  // namespace
}  // namespace game
