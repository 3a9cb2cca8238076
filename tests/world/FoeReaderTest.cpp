/*
 * Loads small levels from generated text and checks the foes the reader builds from them. Read
 * puts the objects into a level file and loads it; the reader makes each foe by its kind name,
 * places it and applies its properties to it. A value that does not fit is either refused, which
 * leaves the default, or held at a bound, and both count in the level's LoadWarnings. The tests
 * check that count or the captured log beside the foe's own fields.
 */
#include <gtest/gtest.h>

#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/contact/SweepHazard.h"
#include "enemies/shooters/RailTurret.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/spawners/SpawnerNest.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "world/FoeReader.h"

namespace game {
namespace {

using test::Object;

class FoeReaderTest : public ::testing::Test {
protected:
    std::shared_ptr<Level> Read(const std::string& foes) {
        test::LevelFile file;
        file.Foes = foes;
        auto level = test::LoadLevel(file);
        EXPECT_NE(level, nullptr);
        return level;
    }
    // Captures from before the first Read, so a test that expects no lines covers its whole load.
    test::LogCapture log;
};

TEST_F(FoeReaderTest, FoesStandAtTheirWorldPositionWithTheirSpawnPosition) {
    auto level = Read(Object(kind::KindLevelGunner, 100, 30, {{key::KeyVectorX, "3"}}) + Object("NoSuchFoe", 7, 8));
    ASSERT_EQ(level->Foes.size(), 2u);
    // Foe positions are taken as written, without the scaling by four that decoration attributes
    // get.
    EXPECT_EQ(level->Foes[0]->Position, fw::Vector2(100, 30));
    EXPECT_EQ(level->Foes[0]->SpawnPosition, fw::Vector2(100, 30));
    EXPECT_EQ(level->Foes[0]->Velocity.X, 3.0f);
    // An unknown kind is a plain foe: alive, no health, no kind.
    EXPECT_EQ(typeid(*level->Foes[1]), typeid(Enemy));
    EXPECT_TRUE(level->Foes[1]->Alive);
    EXPECT_EQ(level->Foes[1]->Health, 0);
    EXPECT_EQ(level->Foes[1]->Position, fw::Vector2(7, 8));
}

TEST_F(FoeReaderTest, KindRulesAndProperties) {
    auto level = Read(
        Object(kind::KindSentry, 0, 0) + Object(kind::KindSweepHazard, 333, 0) +
        Object(kind::KindBigCrawler, 0, 0, {{key::KeyVectorX, "2"}, {key::KeyVelocityY, "-1.5"}}) +
        Object(kind::KindRailTurret, 0, 0, {{key::KeyRailTurretFacing, "2.9"}, {key::KeyRailTurretPointBY, "77"}}) +
        Object(kind::KindShuttleHazard, 10, 10, {{key::KeyPointBX, "400"}}) +
        Object(kind::KindSpawnerNest, 0, 0,
               {{key::KeyNestCount, "3"}, {key::KeyRange, "9"}, {key::KeyRangeAlt, "11"}}));
    EXPECT_EQ(test::First<Sentry>(level->Foes)->State, 0);
    // The origin comes from the position in the map, so it can only be set once the foe has been
    // placed.
    EXPECT_EQ(test::First<SweepHazard>(level->Foes)->OriginX, 333);
    auto big = test::First<BigCrawler>(level->Foes);
    EXPECT_EQ(big->Velocity, fw::Vector2(2.0f, -1.5f));
    // The start velocity must follow both velocity properties; a copy taken before them would
    // still hold the catalogue's 1.5, 0.
    EXPECT_EQ(big->StartVelocity, big->Velocity);
    auto cannon = test::First<RailTurret>(level->Foes);
    // A facing written with a fraction still gives exactly half a turn.
    EXPECT_FLOAT_EQ(cannon->MountAngle, fw::Pi);
    EXPECT_EQ(cannon->RailEnd.Y, 77.0f);
    // Only the far point's X is in the file, so the Y of 100 is not read from it.
    EXPECT_EQ(test::First<ShuttleHazard>(level->Foes)->FarPoint, fw::Vector2(400, 0 + 100));
    auto nest = test::First<SpawnerNest>(level->Foes);
    EXPECT_EQ(nest->ReleasesPerWave, 3);
    // Two range properties are given, and the patrol range ends at the 11 of the second, not at
    // the 9 before it.
    EXPECT_EQ(nest->PatrolRange, 11);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(FoeReaderTest, AFloorCrawlersDirectionSetsTheWayItMovesInWhateverOrder) {
    // The direction gives the sign and the velocity only its size, taken from the property or else
    // from the catalogue's 1.5. So -3 with direction 1 becomes 3. In the fifth case the direction
    // comes before the speed: a reader that turned the speed only on reading the direction would
    // leave it at 2 instead of -2.
    const struct {
        std::vector<std::pair<std::string, std::string>> Properties;
        int Facing;
        fw::Vector2 Velocity;
    } cases[] = {
        {{{key::KeyBigFoeDirection, "-1"}}, -1, {-1.5f, 0.0f}},  // the catalogue's rightward speed turned
        {{{key::KeyBigFoeDirection, "1"}}, 1, {1.5f, 0.0f}},
        {{}, 1, {1.5f, 0.0f}},
        {{{key::KeyVectorX, "-1.5"}, {key::KeyBigFoeDirection, "-1"}}, -1, {-1.5f, 0.0f}},  // as the editor writes it
        {{{key::KeyBigFoeDirection, "-1"}, {key::KeyVectorX, "2"}}, -1, {-2.0f, 0.0f}},
        {{{key::KeyVectorX, "-3"}, {key::KeyBigFoeDirection, "1"}}, 1, {3.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        auto level = Read(Object(kind::KindBigCrawler, 640, 320, c.Properties));
        auto big = test::First<BigCrawler>(level->Foes);
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->Facing, c.Facing) << c.Properties.size();
        EXPECT_EQ(big->Velocity, c.Velocity) << c.Properties.size();
    }
}

TEST_F(FoeReaderTest, AVerticalVelocityOnAnyOtherFoeSetsOnlyTheVelocity) {
    auto level = Read(Object(kind::KindLevelGunner, 0, 0, {{key::KeyVelocityY, "4"}}));
    EXPECT_EQ(level->Foes[0]->Velocity.Y, 4.0f);
    // No line means the property is accepted for a gunner too, and not refused as one that belongs
    // to the crawler.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(FoeReaderTest, PropertiesOfAnotherKindAndFloodingValuesAreRefused) {
    auto level = Read(Object(kind::KindLevelGunner, 0, 0, {{key::KeyNestCount, "3"}}) +
                      Object(kind::KindSpawnerNest, 0, 0, {{key::KeyNestInterval, "0"}, {key::KeyNestCount, "5000"}}));
    // One for the nest property on a gunner, one for the interval of 0 and one for the count of
    // 5000.
    EXPECT_EQ(level->LoadWarnings, 3);
    auto nest = test::First<SpawnerNest>(level->Foes);
    // Both refused values leave the nest's own defaults; neither is moved to the nearest bound.
    EXPECT_EQ(nest->ReleaseInterval, 6000);
    EXPECT_EQ(nest->ReleasesPerWave, 2);
}

TEST_F(FoeReaderTest, AShuttlesStepLimitBelowZeroIsTakenAsZeroWithOneLine) {
    // Here a value out of range is held at the nearer bound, not refused: -5 becomes 0 and 100000
    // becomes 256, with one warning each. 0 is itself a valid limit and gives no warning.
    const struct {
        const char* Value;
        int MaxSpeed;
        int Warnings;
    } cases[] = {{"3", 3, 0}, {"0", 0, 0}, {"-5", 0, 1}, {"100000", 256, 1}};
    for (const auto& k : cases) {
        auto level = Read(Object(kind::KindShuttleHazard, 0, 0, {{key::KeyMaxSpeed, k.Value}}));
        EXPECT_EQ(test::First<ShuttleHazard>(level->Foes)->MaxSpeed, k.MaxSpeed) << k.Value;
        EXPECT_EQ(level->LoadWarnings, k.Warnings) << k.Value;
    }
}

}  // namespace
}  // namespace game
