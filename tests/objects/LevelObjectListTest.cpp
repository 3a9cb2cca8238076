/*
 * Checks that adding an object to a level also enters it in the list for its kind, and that
 * removal takes it out of both and clears its Alive flag. Removing an object the level does not
 * hold returns false and changes nothing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/TileCover.h"
#include "objects/LevelObject.h"
#include "objects/LevelObjectList.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"

namespace game {
namespace {

TEST(LevelObjectListTest, CoversAndCameraZonesJoinAndLeaveTheirListsToo) {
    Level level;
    auto plain = std::make_shared<LevelObject>();
    auto cover = std::make_shared<FadingCover>(fw::Vector2(0.0f, 0.0f));
    auto zone = std::make_shared<CameraZone>(fw::Vector2(0.0f, 0.0f));
    // The casts give the braced list a single element type, without which it could not be deduced.
    for (const std::shared_ptr<LevelObject>& o :
         {plain, std::shared_ptr<LevelObject>(cover), std::shared_ptr<LevelObject>(zone)})
        objectlist::Add(level, o);
    EXPECT_EQ(level.Objects.size(), 3u);
    ASSERT_EQ(level.Covers.size(), 1u);
    EXPECT_EQ(level.Covers[0], std::static_pointer_cast<TileCover>(cover));
    ASSERT_EQ(level.CameraZones.size(), 1u);
    EXPECT_EQ(level.CameraZones[0], zone);

    EXPECT_TRUE(objectlist::Remove(level, cover));
    // The test's own pointer keeps the cover in memory after the lists drop it, so its flag can
    // still be read.
    EXPECT_FALSE(cover->Alive);
    EXPECT_TRUE(level.Covers.empty());
    EXPECT_EQ(level.CameraZones.size(), 1u);
    EXPECT_TRUE(objectlist::Remove(level, zone));
    EXPECT_TRUE(level.CameraZones.empty());
    EXPECT_EQ(level.Objects, std::vector<std::shared_ptr<LevelObject>>{plain});
    // An object the level does not hold stays as it is.
    EXPECT_FALSE(objectlist::Remove(level, cover));
    auto stranger = std::make_shared<LevelObject>();
    EXPECT_FALSE(objectlist::Remove(level, stranger));
    EXPECT_TRUE(stranger->Alive);
}

}  // namespace
}  // namespace game
