// How the level reader makes an object: built by the catalogue at the origin, then placed where the
// file says. What its constructor derives from the position starts from the origin, unless the kind's
// placement takes it from its place (its home, or the point the file keeps as its place).
#include <string>

#include <gtest/gtest.h>

#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/structures/CarryPlatform.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"

namespace game {
namespace {

constexpr int MapX = 64, MapY = 32;  // map pixels; four world units each

fw::Vector2 Placed() {
    return fw::Vector2(static_cast<float>(MapX * Level::MapPixel), static_cast<float>(MapY * Level::MapPixel));
}

// A carry platform's mount marker lies (100, 100) before the place it is made at: read without its
// marker, it was made at the origin.
TEST(ObjectPlacementReadTest, ACarryPlatformReadWithoutItsMarkerHasItBeforeTheOrigin) {
    test::LevelFile file;
    file.Objects = test::Object(kind::KindCarryPlatform, MapX, MapY);
    auto level = test::LoadLevel(file);
    ASSERT_NE(level, nullptr);
    auto platform = test::First<CarryPlatform>(level->Objects);
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->Position, Placed());
    EXPECT_EQ(platform->TriggerPoint, fw::Vector2(-100.0f, -100.0f));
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
