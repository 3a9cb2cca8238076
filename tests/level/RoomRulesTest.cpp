// A level's room rules: given under its name, read by the kind's own struct, suspended while a death's
// mark stands on the name and back once it is taken off, and one room's at a time.
#include <string>

#include <gtest/gtest.h>

#include "level/Level.h"

namespace game {
namespace {

struct HatchRules {
    bool Waits = false;
    int Count = 0;
};
struct CrateRules {
    bool OtherSet = false;
};

// A level read from the file of its name, as the reader leaves it.
void ReadAs(Level& level, const std::string& name) {
    level.Name = name;
    level.KeepFileName();
}

TEST(RoomRulesTest, AKindReadsWhatItsRoomGaveItAndNothingElseIsSet) {
    Level level;
    ReadAs(level, "hall.tmx");
    EXPECT_FALSE(level.RoomRulesOf<HatchRules>().Waits) << "nothing given: all off";
    level.GiveRoomRules<HatchRules>().Waits = true;
    level.GiveRoomRules<HatchRules>().Count = 3;  // the same rules, given again
    EXPECT_TRUE(level.RoomRulesOf<HatchRules>().Waits);
    EXPECT_EQ(level.RoomRulesOf<HatchRules>().Count, 3);
    EXPECT_FALSE(level.RoomRulesOf<CrateRules>().OtherSet) << "another kind's rules stay off";
}

// A lost life marks the level for the respawn's reload: the room's rules wait, as its frame steps do,
// and come back when the mark is taken off (a respawn in place, a failed load). The name stays.
TEST(RoomRulesTest, TheDeathMarkSuspendsTheRulesAndTakingItOffBringsThemBack) {
    Level level;
    ReadAs(level, "hall.tmx");
    level.GiveRoomRules<HatchRules>().Waits = true;
    level.MarkForReload();
    EXPECT_EQ(level.Name, "hall.tmx");
    EXPECT_FALSE(level.RoomRulesOf<HatchRules>().Waits);
    level.TakeOffReloadMark();
    EXPECT_TRUE(level.RoomRulesOf<HatchRules>().Waits);
}

// A level's rules are one room's: rules given under a new name start from none.
TEST(RoomRulesTest, RulesGivenUnderAnotherNameDropTheFormerRoomsRules) {
    Level level;
    ReadAs(level, "hall.tmx");
    level.GiveRoomRules<HatchRules>().Waits = true;
    level.Name = "arena.tmx";
    level.GiveRoomRules<CrateRules>().OtherSet = true;
    EXPECT_TRUE(level.RoomRulesOf<CrateRules>().OtherSet);
    EXPECT_FALSE(level.RoomRulesOf<HatchRules>().Waits);
    level.Name = "hall.tmx";
    EXPECT_FALSE(level.RoomRulesOf<HatchRules>().Waits) << "gone, not only suspended";
    EXPECT_FALSE(level.RoomRulesOf<CrateRules>().OtherSet);
}

}  // namespace
}  // namespace game
