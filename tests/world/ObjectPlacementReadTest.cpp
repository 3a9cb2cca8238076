// How the level reader makes an object: built by the catalogue at the origin, then placed where the
// file says. What its constructor derives from the position starts from the origin, unless the kind's
// placement takes it from its place (its home, or the point the file keeps as its place).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/TouchSpawner.h"
#include "objects/structures/CarryPlatform.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"

namespace game {
namespace {

constexpr int MapX = 64, MapY = 32;  // map pixels; four world units each

fw::Vector2 Placed() {
    return fw::Vector2(static_cast<float>(MapX * Level::MapPixel), static_cast<float>(MapY * Level::MapPixel));
}

// What a constructor makes of the position it is given starts at the origin for an object read from
// a file, whose placement does not take it from its place: a carry platform's mount marker lies
// (100, 100) before that point, a touch spawner's bands start on it. The editor, which makes them
// where it puts them down, gives them their place.
struct MadeAtTheOriginCase {
    const char* kind;
    std::function<fw::Vector2(const LevelObject&)> point;
    fw::Vector2 fromTheOrigin;
};

TEST(ObjectPlacementReadTest, PointsMadeFromThePositionStartAtTheOriginWhenRead) {
    const MadeAtTheOriginCase cases[] = {
        {kind::KindCarryPlatform,
         [](const LevelObject& o) { return dynamic_cast<const CarryPlatform&>(o).TriggerPoint; },
         fw::Vector2(-100.0f, -100.0f)},
        {kind::KindTouchSpawner, [](const LevelObject& o) { return dynamic_cast<const TouchSpawner&>(o).SpawnPoint; },
         fw::Vector2(0.0f, 0.0f)},
    };
    for (const MadeAtTheOriginCase& c : cases) {
        SCOPED_TRACE(c.kind);
        test::LevelFile file;
        file.Objects = test::Object(c.kind, MapX, MapY);
        auto level = test::LoadLevel(file);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->Objects.size(), 1u);
        EXPECT_EQ(level->Objects[0]->Position, Placed());
        EXPECT_EQ(c.point(*level->Objects[0]), c.fromTheOrigin);
        auto made = LevelObjectCatalog::CreateAt(c.kind, Placed());
        EXPECT_EQ(c.point(*made), c.fromTheOrigin + Placed()) << "made where the editor puts it down";
    }
}

// A spawner whose file gives its spawn line starts its bands there.
TEST(ObjectPlacementReadTest, ATouchSpawnerStartsItsBandsOnTheSpawnLineItsFileGives) {
    test::LevelFile file;
    file.Objects =
        test::Object(kind::KindTouchSpawner, MapX, MapY, {{key::KeySpawnLineX, "3648"}, {key::KeySpawnLineY, "96"}});
    auto level = test::LoadLevel(file);
    ASSERT_NE(level, nullptr);
    auto spawner = test::First<TouchSpawner>(level->Objects);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->SpawnPoint, fw::Vector2(3648.0f, 96.0f));
}

// Every kind read without properties stands where the file puts it and would be saved there: the
// point a kind's file keeps as its place (a home, a first stop, a first walk point) is its place.
TEST(ObjectPlacementReadTest, EveryKindReadWithoutPropertiesIsSavedWhereTheFilePutIt) {
    for (const std::string& kind : LevelObjectCatalog::Kinds()) {
        SCOPED_TRACE(kind);
        auto made = LevelObjectCatalog::Create(kind);
        if (LevelObjectWriter::FileKind(*made).empty()) continue;
        test::LevelFile file;
        file.Objects = test::Object(kind, MapX, MapY);
        auto level = test::LoadLevel(file);
        ASSERT_NE(level, nullptr);
        std::shared_ptr<LevelObject> read;
        for (const auto& o : level->Objects)
            if (o->Kind == made->Kind && !read) read = o;
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->FilePosition(), Placed());
    }
}

}  // namespace
}  // namespace game
