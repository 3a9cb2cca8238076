// The drifting raft, frame by frame on a small room: it drifts while ridden, beeps and explodes when left,
// drops and bursts against the cells under it, and meets another raft.
#include "OneWayPlatformTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/TumblingDebris.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/structures/EffectPlatform.h"

namespace game::platformtest {
namespace {

// Drives a raft through its whole life by making landings and frame updates by hand and reading
// its State afterwards. A landing keeps the raft moving for two updates; without a new one it goes
// idle and counts toward an explosion, while a solid cell or another raft in its way turns the
// ride into a drop that ends in a burst. Both ends leave State negative until the raft is idle at
// home again. A ridden frame lands the player first and updates second, and the expected distances
// count on that order. Bursts are counted by the effects and debris gathered in MainGame.
TEST_F(OneWayPlatformTest, TheRaftDriftsOnlyWhileRiddenAndTwoFramesAfter) {
    auto raft = Place<EffectPlatform>(PlatformAt);
    raft->Parameter = {2.0f, 0.0f};
    for (int i = 0; i < 5; ++i) UpdatePass();
    EXPECT_EQ(raft->Position, PlatformAt) << "nobody on it";
    for (int i = 0; i < 10; ++i) {
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        UpdatePass();
    }
    // Ten landings, each followed by one update, make ten moves of 2. The last landing is still
    // good for one more move, so the raft ends at 22 and the two idle updates after that add
    // nothing.
    EXPECT_FLOAT_EQ(raft->Position.X, PlatformAt.X + 20.0f);
    EXPECT_EQ(raft->SavedVelocity, fw::Vector2(2.0f, 0.0f));
    player->Position = {0.0f, 0.0f};
    UpdatePass();  // the second frame after the last landing: it still moves (State 1 -> 0)
    UpdatePass();
    UpdatePass();
    EXPECT_FLOAT_EQ(raft->Position.X, PlatformAt.X + 22.0f);
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
}

TEST_F(OneWayPlatformTest, LeftAloneAfterARideTheRaftBeepsFasterAndExplodesOnce) {
    auto raft = Place<EffectPlatform>(PlatformAt);
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(Heard(cue::CueFoeShot)) << "the landing sound";
    player->Position = {0.0f, 0.0f};
    UpdatePass();
    UpdatePass();  // idle again, the count starts at 1
    std::vector<int> beeps;
    int explodedAt = 0;
    for (int frame = 1; frame <= 300 && explodedAt == 0; ++frame) {
        ClearCues();
        // The count is read before the update, so the numbers kept are those the raft entered the
        // frame with. It starts at 1 and so equals the frame number, which leaves the limit of 300
        // well past the explosion.
        const int count = raft->IdleCount;
        UpdatePass();
        if (Heard(cue::CuePlatformClick)) beeps.push_back(count);
        if (raft->State < 0) explodedAt = count;
    }
    // The gaps are 50, 25, 20, 15, 10, 5, 7 and 2 frames.
    EXPECT_EQ(beeps, (std::vector<int>{100, 150, 175, 195, 210, 220, 225, 232, 234}));
    EXPECT_EQ(explodedAt, 240) << "in the frame the count passes 240";
    EXPECT_EQ(raft->IdleCount, 0);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    // Exploded: no landing until it is idle at home again, 140 updates after the explosion.
    raft->Position = PlatformAt + fw::Vector2(50.0f, 0.0f);
    // These 138 updates and the explosion's own make 139, so each landing tried here still meets
    // an exploded raft, and the single update after the loop is the 140th. The raft was moved 50
    // aside first so that its return home can be seen.
    for (int i = 1; i < 139; ++i) {  // the explosion's own update was the first of the 140
        UpdatePass();
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        ASSERT_FALSE(player->OnGround) << i;
    }
    UpdatePass();
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
    EXPECT_EQ(raft->Position, PlatformAt);
    EXPECT_EQ(raft->Parameter, fw::Vector2(-1.0f, 0.0f)) << "the velocity of its last ride";
    ClearCues();
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_TRUE(Heard(cue::CueFoeShot)) << "the countdown re-armed the landing sound";
}

TEST_F(OneWayPlatformTest, ARiddenRaftThrowsThePlayerUpAndDropsThenExplodesOnTheFloor) {
    // A block ahead of it in its row, a floor further down.
    level->Collision.Set(10, 6, collision::Solid);
    for (int col = 0; col < 40; ++col) level->Collision.Set(17, col, collision::Solid);
    auto raft = Place<EffectPlatform>(fw::Vector2(460.0f, 650.0f));
    // The block spans x 384 to 448, so the raft only touches it at 448 and overlaps it one move
    // later: 460, 456, 452, 448, 444.
    raft->Parameter = {-4.0f, 0.0f};
    int frames = 0;
    while (raft->State != EffectPlatform::Dropping && frames < 100) {
        StandOn(*raft);
        raft->OnTouch(Player::AxisVertical);
        UpdatePass();
        ++frames;
    }
    ASSERT_EQ(raft->State, EffectPlatform::Dropping);
    EXPECT_FLOAT_EQ(raft->Position.X, 444.0f);
    // The raft's top at 650 lies below the block's top at 640, so it goes under: 640 + 64 + 6 =
    // 710.
    EXPECT_FLOAT_EQ(raft->Position.Y, 10.0f * 64.0f + 70.0f) << "its top below the block's: put 6 under it";
    EXPECT_FLOAT_EQ(player->Velocity.Y, -10.0f);
    EXPECT_EQ(raft->Parameter, fw::Vector2(0.0f, 3.0f));
    StandOn(*raft);
    raft->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround) << "a dropping raft lands nobody";
    // The frame count runs on from the ride, so a raft that never reaches the floor ends the loop
    // at 200 and fails the checks below instead of hanging the test.
    while (raft->State == EffectPlatform::Dropping && frames < 200) {
        UpdatePass();
        ++frames;
    }
    EXPECT_LT(raft->State, 0);
    // The floor's top is at 17 * 64 = 1088, and the raft ends 50 above it, at 1038.
    EXPECT_FLOAT_EQ(raft->Position.Y, 17.0f * 64.0f - 50.0f);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<DeathBurstEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
}

TEST_F(OneWayPlatformTest, ADroppingRaftAmongSeveralCellsBurstsOnlyOnce) {
    const struct {
        const char* What;
        std::vector<std::pair<int, int>> Cells;  // (row, column)
    } cases[] = {
        {"a block and the floor under it, two rows", {{16, 7}, {17, 7}, {17, 8}, {17, 9}}},
        {"a wall beside it, two rows", {{16, 7}, {17, 7}}},
        {"the floor, one row", {{17, 7}, {17, 8}, {17, 9}}},
    };
    for (const auto& c : cases) {
        // Each case needs an empty grid and empty lists, since a cell or an effect left from the
        // one before would change the counts.
        level->Collision = CollisionGrid(20, 40);
        for (const auto& [row, col] : c.Cells) level->Collision.Set(row, col, collision::Solid);
        MainGame::TimedEffects.clear();
        MainGame::Debris.clear();
        auto raft = Place<EffectPlatform>(fw::Vector2(460.0f, 1060.0f));  // its box meets rows 16 and 17
        raft->State = EffectPlatform::Dropping;
        raft->Parameter = {0.0f, 3.0f};
        UpdatePass();
        EXPECT_LT(raft->State, 0) << c.What;
        // One effect and five pieces of debris make a single burst. A burst for each cell met
        // would give two effects and ten pieces in the case of the wall.
        EXPECT_EQ(MainGame::TimedEffects.size(), 1u) << c.What;
        EXPECT_EQ(MainGame::Debris.size(), 5u) << c.What;
        // Takes this case's raft out of the room so that the next one is alone in it.
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ADroppingRaftWithNothingUnderItBurstsFarBelowThePlayfieldAndComesHome) {
    // The room's playfield is 40 x 20 cells from (0, 0); no cell is solid.
    level->PlayfieldWidth = 40;
    level->PlayfieldHeight = 20;
    auto raft = Place<EffectPlatform>(PlatformAt);
    raft->State = EffectPlatform::Dropping;
    raft->Parameter = {0.0f, 3.0f};
    int frames = 0;
    while (raft->State == EffectPlatform::Dropping && frames < 1000) {
        UpdatePass();
        ++frames;
    }
    ASSERT_LT(raft->State, 0) << "it burst";
    // The playfield ends at 20 * 64 = 1280 and the raft falls 1024 further, to 2304, before it
    // bursts. The 11 allowed beyond that is for the step that carried it over the line.
    EXPECT_GT(raft->Position.Y, 20.0f * 64.0f + 1024.0f);
    EXPECT_LT(raft->Position.Y, 20.0f * 64.0f + 1024.0f + 11.0f);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    // The burst's own update was the first of the 140, so the raft is home one update before this
    // loop ends and has to stay idle there.
    for (int i = 0; i < 140; ++i) UpdatePass();
    EXPECT_EQ(raft->State, EffectPlatform::Idle);
    EXPECT_EQ(raft->Position, PlatformAt);
}

// The raft's top against the cell's top decides the side. At 600, and at exactly 640, the raft is
// set 50 above the cell, at 590; at 650 it goes under, to 704 + 6 = 710.
TEST_F(OneWayPlatformTest, ARaftMeetingACellIsPutAboveOrBelowIt) {
    const struct {
        float Y;  // the raft's top; the cell is row 10 (y 640..704)
        float YAfter;
    } cases[] = {{600.0f, 640.0f - 50.0f}, {640.0f, 640.0f - 50.0f}, {650.0f, 704.0f + 6.0f}};
    for (const auto& c : cases) {
        level->Collision = CollisionGrid(20, 40);
        level->Collision.Set(10, 11, collision::Solid);
        auto raft = Place<EffectPlatform>(fw::Vector2(660.0f, c.Y));
        // State 2 gives the raft the two moving updates of a fresh landing without a player, and
        // with no velocity only the meeting with the cell can shift it.
        raft->State = 2;
        raft->Parameter = {0.0f, 0.0f};
        UpdatePass();
        EXPECT_FLOAT_EQ(raft->Position.Y, c.YAfter) << c.Y;
        EXPECT_EQ(raft->State, EffectPlatform::Dropping);
        level->Objects.clear();
    }
}

TEST_F(OneWayPlatformTest, ARiddenRaftRunningIntoAnotherDrops) {
    auto ridden = Place<EffectPlatform>(fw::Vector2(600.0f, 500.0f));
    auto other = Place<EffectPlatform>(fw::Vector2(400.0f, 500.0f));
    ridden->Parameter = {-3.0f, 0.0f};
    int frames = 0;
    while (ridden->State != EffectPlatform::Dropping && frames < 100) {
        StandOn(*ridden);
        ridden->OnTouch(Player::AxisVertical);
        UpdatePass();
        ++frames;
    }
    EXPECT_EQ(ridden->State, EffectPlatform::Dropping);
    // The other raft reaches from 400 to 540. Twenty moves of 3 bring the ridden one from 600 to
    // 540, so the bound of 543 shows that it did not drop before it got there.
    EXPECT_LT(ridden->Position.X, 540.0f + 3.0f);
    EXPECT_EQ(other->State, EffectPlatform::Idle) << "the one standing still is not moved";
}

}  // namespace
}  // namespace game::platformtest
