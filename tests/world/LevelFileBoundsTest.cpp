// Hostile numbers in a level file: every value is held to a bound where it is read, with one log
// line, so that nothing a kind makes of it (positions, sums, products, conversions to int)
// overflows; a comma ends a number; properties apply in the readers' order whatever the file's;
// an unknown kind name loads as before and is logged once.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "enemies/Enemy.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "objects/LevelObject.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/Elevator.h"
#include "world/FoeReader.h"
#include "world/LevelObjectWriter.h"
#include "world/LevelReader.h"

namespace game {
namespace {

using test::Object;

constexpr float SpeedBound = LevelFileContext::MaxSpeed;
constexpr float VectorBound = LevelFileContext::MaxVector;

class LevelFileBoundsTest : public ::testing::Test {
protected:
    std::shared_ptr<Level> Read(const std::string& objects, const std::string& foes) {
        test::LevelFile file;
        file.Framed();
        file.Objects = objects;
        file.Foes = foes;
        auto level = test::LoadLevel(file);
        EXPECT_NE(level, nullptr);
        return level;
    }
    test::LogCapture log;
};

// Extreme values, one property each: held to the bound of a foe's speed or of an object's
// per-kind numbers, or read up to the comma.
TEST_F(LevelFileBoundsTest, ExtremeFoeAndObjectValuesAreHeldWithOneLine) {
    const struct {
        bool Foe;
        const char* Kind;
        const char* Property;
        const char* Value;
        float Expected;
    } cases[] = {
        {true, kind::KindDiagonalBouncer, key::KeyVectorX, "2147483648", SpeedBound},
        {true, kind::KindSegmentedBouncer, key::KeyVectorX, "99999999", SpeedBound},
        {true, kind::KindSwarmHopper, key::KeyVelocityY, "-2147483648", -SpeedBound},
        {true, kind::KindSweepHazard, key::KeyVelocityX, "1,2147483647", 1.0f},
        {true, kind::KindLevelGunner, key::KeySpeed, "3.4e38", SpeedBound},
        {false, kind::KindRideableVehicle, key::KeyVectorY, "-2147483649", -VectorBound},
        {false, kind::KindHitBreakBlock, key::KeyVectorY, "1e30", VectorBound},
    };
    for (const auto& c : cases) {
        const std::string one = Object(c.Kind, 40, 40, {{c.Property, c.Value}});
        auto level = Read(c.Foe ? "" : one, c.Foe ? one : "");
        ASSERT_NE(level, nullptr) << c.Kind;
        EXPECT_EQ(level->LoadWarnings, 1) << c.Kind << " " << c.Value;
        if (c.Foe) {
            ASSERT_EQ(level->Foes.size(), 1u) << c.Kind;
            const Enemy& f = *level->Foes[0];
            const std::string p = c.Property;
            const float read = p == key::KeySpeed ? f.Speed : (p == key::KeyVelocityY ? f.Velocity.Y : f.Velocity.X);
            EXPECT_EQ(read, c.Expected) << c.Kind << " " << c.Value;
        } else {
            std::shared_ptr<LevelObject> o;
            for (const auto& x : level->Objects)
                if (x->Kind == c.Kind) o = x;
            ASSERT_NE(o, nullptr) << c.Kind;
            EXPECT_EQ(o->Parameter.Y, c.Expected) << c.Kind << " " << c.Value;
        }
    }
}

TEST_F(LevelFileBoundsTest, RangesFactorsAndWholeNumbersAreHeldToTheirBounds) {
    auto level = Read(Object(kind::KindSimpleNpc, 40, 40, {{key::KeySimpleProximityRange, "-2147483648"}}) +
                          Object(kind::KindCameraZone, 40, 40, {{key::KeyCamZoom, "0"}, {key::KeyCamSmoothA, "-3"}}) +
                          Object(kind::KindTalkingNpc, 40, 40, {{key::KeyTalkScript1, "1e30"}}) +
                          Object(kind::KindLevelSettings, 0, 0, {{key::KeyLayerParallaxX1, "3.4e38"}}),
                      "");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LoadWarnings, 5);
    EXPECT_EQ(test::First<SimpleNpc>(level->Objects)->AutoScriptRadius, 0);
    auto zone = test::First<CameraZone>(level->Objects);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Zoom, 1.0f / LevelFileContext::MaxFactor);
    EXPECT_EQ(zone->ZoomSmoothing, 0.0f);
    EXPECT_EQ(test::First<TalkingNpc>(level->Objects)->ScriptIds[0], LevelFileContext::MaxMagnitude);
    EXPECT_EQ(level->LayerParallax[0].X, LevelFileContext::MaxFactor);
}

// A comma ends a number; what a value of the int range says beyond the bound is held to it.
TEST_F(LevelFileBoundsTest, TheContextReadsACommaAsTheEndAndHoldsMagnitudes) {
    const struct {
        const char* Text;
        std::optional<int> Int;
        std::optional<float> Decimal;
    } cases[] = {
        {"1,2147483647", 1, 1.0f},
        {"-12,5", -12, -12.0f},
        {"2147483647", LevelFileContext::MaxMagnitude, static_cast<float>(LevelFileContext::MaxMagnitude)},
        {"-1e30", -LevelFileContext::MaxMagnitude, -static_cast<float>(LevelFileContext::MaxMagnitude)},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
        {"64", 64, 64.0f},
    };
    for (const auto& c : cases) {
        LevelFileContext context("bounds");
        context.BeginProperty("Any", c.Text);
        EXPECT_EQ(context.Int(), c.Int) << c.Text;
        EXPECT_EQ(context.Decimal(), c.Decimal) << c.Text;
        EXPECT_EQ(context.WarningCount(), std::string(c.Text) == "64" ? 0 : 2) << c.Text;
    }
}

TEST_F(LevelFileBoundsTest, AnUnknownKindLoadsAsBeforeAndIsLoggedOncePerFile) {
    auto level =
        Read(Object("ConveyerBlock", 40, 40) + Object("ConveyerBlock", 80, 40) + Object(kind::KindPlainObject, 8, 8),
             Object("Foe999", 40, 40));
    test::LevelFile file;
    file.Framed();
    file.Scenery = Object("prop999", 4, 4);
    auto scenery = test::LoadLevel(file);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(level->Foes.size(), 1u);
    EXPECT_EQ(scenery->Scenery.size(), 1u);
    EXPECT_EQ(log.Count("'ConveyerBlock' is unknown"), 1);
    EXPECT_EQ(log.Count("'Foe999' is unknown"), 1);
    EXPECT_EQ(log.Count("'prop999' is unknown"), 1);
    EXPECT_EQ(log.Count("'PlainObject' is unknown"), 0);
}

// ---- The order of the properties ----------------------------------------------------------------

// What a level's objects and foes are once read: kind, place and every value the writer keeps,
// with the values every object and foe shares.
std::vector<std::string> FingerprintOf(const Level& level) {
    std::vector<std::string> out;
    for (const auto& o : level.Objects) {
        std::ostringstream s;
        s << o->Kind << " " << o->Position.X << "," << o->Position.Y << " " << o->Parameter.X << "," << o->Parameter.Y
          << " " << o->Size.X << "," << o->Size.Y;
        for (const auto& [name, value] : LevelObjectWriter::Properties(*o))
            if (name != key::KeyDepth) s << " " << name << "=" << value;  // a depth not in the file is drawn by lot
        out.push_back(s.str());
    }
    for (const auto& f : level.Foes) {
        std::ostringstream s;
        s << f->KindName << " " << f->Position.X << "," << f->Position.Y << " " << f->Velocity.X << "," << f->Velocity.Y
          << " " << f->Speed << " " << f->PatrolRange;
        out.push_back(s.str());
    }
    return out;
}

// The file with each object's properties put in another order: sorted by name (as a tile-map
// editor saves them), or shuffled.
std::string ReorderedBounds(const std::string& text, bool sorted, unsigned seed) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    std::mt19937 random(seed);
    for (pugi::xml_node group : doc.document_element().children(key::KeyElementObjectGroup))
        for (pugi::xml_node object : group.children(key::KeyElementObject)) {
            pugi::xml_node properties = object.child(key::KeyElementProperties);
            std::vector<pugi::xml_node> list(properties.children().begin(), properties.children().end());
            if (sorted)
                std::stable_sort(list.begin(), list.end(), [](const pugi::xml_node& a, const pugi::xml_node& b) {
                    return std::string(a.attribute(key::KeyName).value()) < b.attribute(key::KeyName).value();
                });
            else
                std::shuffle(list.begin(), list.end(), random);
            for (const pugi::xml_node& p : list) properties.append_move(p);
        }
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

TEST_F(LevelFileBoundsTest, PropertiesInAnyOrderGiveTheSameObjects) {
    // The kinds whose properties act on others: the elevator's start stop, the crusher's start state
    // and the deadly column's mode, each before the values it uses.
    test::LevelFile file;
    file.Framed();
    file.Objects = Object(kind::KindElevator, 100, 100,
                          {{key::KeyElevatorStart, "2"},
                           {key::KeyElevatorStop1Y, "200"},
                           {key::KeyElevatorStop2Y, "600"},
                           {key::KeyElevatorStop3Y, "900"}}) +
                   Object(kind::KindCrusher, 200, 40,
                          {{key::KeyCrusherStartState, "1"},
                           {key::KeyBoxHeight, "512"},
                           {key::KeyVectorY, "-2"},
                           {key::KeyVectorX, "0"}}) +
                   Object(kind::KindDeadlyColumn, 300, 40, {{key::KeyColumnMode, "1"}, {key::KeyVectorY, "3"}});
    file.Foes = Object(kind::KindBigCrawler, 400, 400, {{key::KeyVelocityY, "-1.5"}, {key::KeyVectorX, "2"}});
    test::TempDir dir;
    const std::string text = file.Text();
    auto inOrder = LevelReader::LoadFile("room", dir.Write("a.tmx", ReorderedBounds(text, true, 0)));
    ASSERT_NE(inOrder, nullptr);
    const auto expected = FingerprintOf(*inOrder);
    // The elevator stands at its start stop, wherever the file has the stops.
    auto elevator = test::First<Elevator>(inOrder->Objects);
    ASSERT_NE(elevator, nullptr);
    EXPECT_EQ(elevator->Stops[2].Y, 900.0f);
    for (unsigned seed = 1; seed <= 6; ++seed) {
        auto shuffled = LevelReader::LoadFile("room", dir.Write("b.tmx", ReorderedBounds(text, false, seed)));
        ASSERT_NE(shuffled, nullptr);
        EXPECT_EQ(FingerprintOf(*shuffled), expected) << seed;
    }

    // A demo level with an elevator, sorted as a tile-map editor saves it and shuffled.
    const std::string lift = (std::filesystem::path(EMBER_SOURCE_DIR) / "content" / "maps" / "lift_hall.tmx").string();
    auto original = LevelReader::LoadFile("lift_hall", lift);
    ASSERT_NE(original, nullptr);
    std::ifstream in(lift);
    const std::string liftText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (unsigned seed = 0; seed <= 2; ++seed) {
        auto other = LevelReader::LoadFile("lift_hall", dir.Write("c.tmx", ReorderedBounds(liftText, seed == 0, seed)));
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(FingerprintOf(*other), FingerprintOf(*original)) << seed;
    }
}

}  // namespace
}  // namespace game
