// The game binary, headless, in the switch works: the first run continues a slot saved there (the
// player arrives at the room's start cell, beside the lever, with a gun), steps onto the lever, pulls
// it, walks through the opened corridor into the hit-break block, shoots it to pieces and
// quits (the quit saves); the second run continues that slot and quits, and the corridor barrier is
// still lifted, the lever still pulled and the block still broken. A run of its own shoots the switch
// over the door instead, which lifts the same barrier.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "names/SaveNames.h"
#include "objects/ContinuedSlotRun.h"

namespace {

constexpr const char* MapOfTheWorks = "switch_works.tmx";
constexpr float BarrierX = 10.0f * 64.0f + 16.0f;
constexpr float LeverX = 7.0f * 64.0f;
constexpr float HitBlockX = 19.0f * 64.0f;
// Pull the lever, walk right through the lifted barrier into the hit-break block, hold fire on it.
constexpr const char* PullAndShoot =
    "360 key down Right\n366 key up Right\n390 key tap Space\n"
    "450 key down Right\n600 key up Right\n"
    "610 key tap C\n640 key tap C\n670 key tap C\n700 key tap C\n730 key tap C\n760 key tap C\n";
constexpr int PullAndShootFrames = 800;
// The shot switch over the door: a step left from the start cell puts it overhead; fire upward at it.
constexpr float ShotSwitchX = 5.0f * 64.0f;
constexpr const char* ShootUpAtTheSwitch =
    "345 key down Left\n351 key up Left\n365 key down Up\n375 key tap C\n405 key tap C\n445 key up Up\n";
constexpr int ShootUpFrames = 505;

using testfiles::ReadText;

class SwitchWorksRunTest : public game::test::ContinuedSlotRun {
protected:
    SwitchWorksRunTest() : ContinuedSlotRun("objects-switch-works") {}

    void Seed() {
        game::SlotData seed = SeedIn(MapOfTheWorks);
        seed.WeaponIds = {game::save::WeaponIdScatterGun};  // a slot's first gun comes back in hand
        WriteSlot(seed);
    }
};

bool InRoom(const game::ItemRecord& r) { return r.LevelName == MapOfTheWorks; }

// The room's used-object record at that x, or none.
const game::ItemRecord* UsedAt(const game::SlotData& d, float x) {
    const auto it = std::find_if(d.UsedObjects.begin(), d.UsedObjects.end(),
                                 [x](const game::ItemRecord& r) { return InRoom(r) && r.Position.X == x; });
    return it == d.UsedObjects.end() ? nullptr : &*it;
}

// The room's switch record at that x, or none.
const game::ItemRecord* RecordAt(const game::SlotData& d, float x) {
    const auto it = std::find_if(d.SwitchStates.begin(), d.SwitchStates.end(),
                                 [x](const game::ItemRecord& r) { return InRoom(r) && r.Position.X == x; });
    return it == d.SwitchStates.end() ? nullptr : &*it;
}

TEST_F(SwitchWorksRunTest, BrokenBlockAndPulledLeverStaySoThroughAContinue) {
    Seed();
    ASSERT_EQ(Run("pull", PullAndShoot, PullAndShootFrames), 0) << ReadText(dir_ / "pull.out");
    const game::SlotData pulled = ReadSlot();
    const game::ItemRecord* barrier = RecordAt(pulled, BarrierX);
    ASSERT_NE(barrier, nullptr) << ReadText(dir_ / "docs" / "game.log");
    EXPECT_EQ(barrier->Tag, game::ItemRecord::StateText(false));
    const game::ItemRecord* lever = RecordAt(pulled, LeverX);
    ASSERT_NE(lever, nullptr);
    const std::string leverState = lever->Tag;
    EXPECT_NE(UsedAt(pulled, HitBlockX), nullptr) << "the hit-break block was not broken";

    // Continue and quit: the slot read back in is what the next save writes.
    ASSERT_EQ(Run("again", "", 380), 0) << ReadText(dir_ / "again.out");
    const game::SlotData again = ReadSlot();
    ASSERT_NE(RecordAt(again, BarrierX), nullptr);
    EXPECT_EQ(RecordAt(again, BarrierX)->Tag, game::ItemRecord::StateText(false));
    ASSERT_NE(RecordAt(again, LeverX), nullptr);
    EXPECT_EQ(RecordAt(again, LeverX)->Tag, leverState);
    EXPECT_NE(UsedAt(again, HitBlockX), nullptr);
    EXPECT_EQ(std::count_if(again.UsedObjects.begin(), again.UsedObjects.end(),
                            [](const game::ItemRecord& r) { return InRoom(r) && r.Position.X == HitBlockX; }),
              1)
        << "one record per broken block";
}

// The switch over the door works the corridor's barrier as the lever does: shot from below, it lifts it.
TEST_F(SwitchWorksRunTest, ShotSwitchOverTheDoorLiftsTheCorridorBarrier) {
    Seed();
    ASSERT_EQ(Run("shot", ShootUpAtTheSwitch, ShootUpFrames), 0) << ReadText(dir_ / "shot.out");
    const game::SlotData shot = ReadSlot();
    const game::ItemRecord* flipped = RecordAt(shot, ShotSwitchX);
    ASSERT_NE(flipped, nullptr) << "the switch over the door was not hit";
    EXPECT_EQ(flipped->Tag, game::ItemRecord::StateText(true));
    const game::ItemRecord* barrier = RecordAt(shot, BarrierX);
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->Tag, game::ItemRecord::StateText(false)) << "the corridor barrier still stands";
}

}  // namespace
