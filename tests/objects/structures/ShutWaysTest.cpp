// The ways out that the story keeps shut tell the player so: a press at a barred door and an exit zone
// that holds him show the shut way's notice (once while he stays, again when he comes back) with the
// refusal buzz; and an exit zone holds him along the way it leads out, down a shaft or up one as well
// as sideways.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/StorySteps.h"

namespace game {
namespace {

// The test room is 40 x 20 cells: a playfield of 2560 x 1280 units.
class ShutWaysTest : public test::ResetRoomTest {
protected:
    void SetUp() override {
        ResetRoomTest::SetUp();
        MainGame::SwitchPending = false;                                 // no level change is under way
        story::SetStoryProgressForTests(*progress, StoryBeat::NewGame);  // the turret yard is shut
    }
    int NoticesOfTheShutWay() const {
        return static_cast<int>(std::count_if(hud->Notifications.begin(), hud->Notifications.end(),
                                              [](const auto& n) { return n.Text == text::TextWayShut; }));
    }
    static std::unique_ptr<LevelExitZone> ZoneAt(fw::Vector2 at, fw::Vector2 size) {
        auto zone = std::make_unique<LevelExitZone>(11, levelname::LevelNameTurretRoom, at);
        zone->Size = size;
        return zone;
    }
};

TEST_F(ShutWaysTest, AnExitLeadsOutTowardItsEdgeDownOrUpOnlyAtTheBottomOrTopAwayFromTheSides) {
    using Way = LevelExitZone::Way;
    struct Case {
        const char* where;
        fw::Vector2 at;
        fw::Vector2 size;
        Way way;
    };
    const Case cases[] = {
        {"at the left edge", {0.0f, 448.0f}, {64.0f, 192.0f}, Way::Left},
        {"at the right edge", {2496.0f, 448.0f}, {64.0f, 192.0f}, Way::Right},
        {"in the floor at the bottom, mid-room", {1280.0f, 1152.0f}, {64.0f, 128.0f}, Way::Down},
        {"a cell short of the bottom", {1280.0f, 1088.0f}, {64.0f, 128.0f}, Way::Down},
        {"at the top, mid-room", {1280.0f, 0.0f}, {64.0f, 64.0f}, Way::Up},
        {"in a bottom corner", {0.0f, 1088.0f}, {64.0f, 192.0f}, Way::Left},
        {"away from every edge, right of the middle", {2000.0f, 448.0f}, {64.0f, 192.0f}, Way::Right},
        {"away from every edge, left of the middle", {500.0f, 448.0f}, {64.0f, 192.0f}, Way::Left},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoneAt(c.at, c.size)->WayOut(), c.way) << c.where;
}

// The shaft's foot, in the lower row of a floor two cells deep: a climber is held on his ladder where he
// meets the cell above it (standing on the floor, not down inside it), a faller stands there as on a
// floor; the notice shows once while he stays, with the buzz, and again when he comes back. Open, the
// zone reaches no higher than its own box.
TEST_F(ShutWaysTest, AShutShaftHoldsHimOnTheFloorAboveItAndTellsHimOncePerVisit) {
    const auto shaft = ZoneAt({1280.0f, 1216.0f}, {64.0f, 64.0f});
    LevelExitZone& zone = *shaft;
    EXPECT_EQ(zone.SideContactBox().Y, 1152);
    player->Climbing = true;
    player->Position = {1280.0f, 1090.0f};  // probe (1340, 1090, 4, 66) meets (1320, 1152, 34, 130)
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse));
    player->Position.Y = 1093.0f;  // a step on down the ladder
    player->Velocity.Y = 3.0f;
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_FLOAT_EQ(player->Position.Y, 1090.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, 0.0f);
    EXPECT_FALSE(player->OnGround) << "on the ladder he keeps climbing";
    player->Climbing = false;  // off the ladder, falling
    player->Position.Y = 1100.0f;
    player->Velocity.Y = 8.0f;
    zone.OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.Y, 1090.0f);
    EXPECT_TRUE(player->OnGround) << "a faller stands on the hold and can walk or jump away";
    EXPECT_EQ(NoticesOfTheShutWay(), 1);
    // Up and away, then down again.
    player->Position.Y = 900.0f;
    zone.Update(Time());
    zone.Update(Time());
    EXPECT_FALSE(zone.WaitForLeave);
    player->Position.Y = 1090.0f;
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(NoticesOfTheShutWay(), 2);
    EXPECT_FALSE(MainGame::SwitchPending);
    // Once the story opens the room below, only the zone's own box takes him.
    story::SetStoryProgressForTests(*progress, StoryBeat::FirstGateOpened);
    EXPECT_EQ(zone.SideContactBox().Y, 1216);
    EXPECT_FALSE(zone.Holds(*player));
}

TEST_F(ShutWaysTest, AShutWayUpHoldsHimBelowWhereHeMetIt) {
    const auto shaft = ZoneAt({1280.0f, 0.0f}, {64.0f, 64.0f});
    LevelExitZone& zone = *shaft;
    player->Climbing = true;
    player->Position = {1280.0f, 40.0f};
    zone.OnTouch(Player::AxisVertical);
    player->Position.Y = 34.0f;
    player->Velocity.Y = -3.0f;
    zone.OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.Y, 40.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, 0.0f);
    EXPECT_FALSE(MainGame::SwitchPending);
}

// A press at a barred door buzzes every time; its notice shows at the first press while he stands
// there, and again once he has stepped off and come back.
TEST_F(ShutWaysTest, APressAtABarredDoorTellsTheShutWayOncePerVisit) {
    LevelDoor door(10, levelname::LevelNameTurretRoom, {1000.0f, 640.0f}, {64.0f, 64.0f});
    player->Position = {1000.0f, 640.0f};
    player->OnGround = true;
    ASSERT_TRUE(door.Shut());
    Keys({InputState::ActionKey});
    door.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse));
    EXPECT_EQ(NoticesOfTheShutWay(), 1);
    door.Update(Time());
    ClearCues();
    door.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse)) << "every press buzzes";
    EXPECT_EQ(NoticesOfTheShutWay(), 1) << "one notice while he stays";
    player->Position.X = 1200.0f;  // off the doorway
    door.Update(Time());
    player->Position.X = 1000.0f;
    door.Update(Time());
    door.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(NoticesOfTheShutWay(), 2);
    Keys({});
    player->Position.X = 1010.0f;
    door.OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(NoticesOfTheShutWay(), 2) << "no press, no notice";
    EXPECT_FALSE(MainGame::SwitchPending);
}

}  // namespace
}  // namespace game
