// The blocks: hits to break, pickups released, shattering and bursting once, the fade timetable and
// the wide floor strip, each on a small room with the player.
#include <memory>
#include <vector>

#include "combat/BombGunShot.h"
#include "combat/DropEffect.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "objects/structures/PhasingBlock.h"
#include "objects/structures/PickupBlock.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"
#include "player/ThrownObject.h"

namespace game {
namespace {

using BlockTest = test::ObjectTest;

const fw::Vector2 CoveringBlocksAt{640.0f, 640.0f};

// The block added to the room's list, as the level reader leaves it.
template <class T>
std::shared_ptr<T> Place(Level& level, fw::Vector2 at = CoveringBlocksAt) {
    auto block = std::make_shared<T>(at);
    level.Objects.push_back(block);
    return block;
}

TEST_F(BlockTest, HitBreakBlockBreaksInTheUpdateAfterItsFourthHit) {
    const struct {
        int Plain;      // ordinary shots
        bool Finisher;  // one shot of the kinds that finish blocks
        bool Broken;
    } cases[] = {{3, false, false}, {4, false, true}, {0, true, true}, {6, false, true}};
    for (const auto& c : cases) {
        MainGame::Debris.clear();
        progress->UsedObjects.clear();
        auto block = Place<HitBreakBlock>(*level);
        for (int i = 0; i < c.Plain; ++i) block->CountHit(false);
        if (c.Finisher) block->CountHit(true);
        EXPECT_TRUE(block->Alive) << "still solid and drawn for the rest of the frame";
        // The drawn column is the hit count, held to the sheet's last column.
        EXPECT_EQ(block->Column(), std::min(block->Frame, HitBreakBlock::HitsToBreak));
        block->Update(Time());
        EXPECT_EQ(!block->Alive, c.Broken) << c.Plain;
        EXPECT_EQ(MainGame::Debris.size(), c.Broken ? 10u : 0u);
        EXPECT_EQ(progress->UsedObjects.size(), c.Broken ? 1u : 0u);
        block->Update(Time());  // a broken block's later updates do nothing
        EXPECT_EQ(progress->UsedObjects.size(), c.Broken ? 1u : 0u);
    }
}

TEST_F(BlockTest, HitBreakBlockRecordAndDebrisSet) {
    for (const float row : {0.0f, 0.5f}) {
        MainGame::Debris.clear();
        progress->UsedObjects.clear();
        ClearCues();
        auto block = Place<HitBreakBlock>(*level);
        block->Parameter.Y = row;
        block->CountHit(true);
        block->Update(Time());
        ASSERT_EQ(MainGame::Debris.size(), 10u);
        // A sprite row of 0.5 draws from pixel row 0 but breaks into the second set.
        EXPECT_EQ(MainGame::Debris.front()->Kind, row == 0.0f ? 70 : 230);
        EXPECT_EQ(MainGame::Debris.back()->Kind, row == 0.0f ? 79 : 239);
        ASSERT_EQ(progress->UsedObjects.size(), 1u);
        EXPECT_EQ(progress->UsedObjects[0].LevelName, "room.tmx");
        EXPECT_EQ(progress->UsedObjects[0].Tag, block->Kind);
        EXPECT_EQ(progress->UsedObjects[0].Position, CoveringBlocksAt);
        EXPECT_TRUE(Heard(cue::CueBlockBreak));
    }
}

TEST_F(BlockTest, PickupBlockReleasesNinePickupsWithRechargeBetween) {
    auto block = Place<PickupBlock>(*level);
    auto bump = [&] {
        player->Position = {630.0f, 690.0f};
        player->Velocity = {0.0f, -14.0f};
        block->OnTouch(Player::AxisVertical);
    };
    bump();
    EXPECT_EQ(MainGame::Pickups.size(), 1u);
    EXPECT_FLOAT_EQ(player->Position.Y, 704.0f);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -9.0f) << "clamped at -9 under this block";
    EXPECT_EQ(MainGame::Pickups[0]->Position, CoveringBlocksAt + fw::Vector2(32.0f, 0.0f));
    bump();  // recharging: nothing, but still pushed down
    EXPECT_EQ(MainGame::Pickups.size(), 1u);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -9.0f);
    // Standing on it or touching its side never releases one.
    for (int i = 0; i < 9; ++i) block->Update(Time());
    player->Position = {630.0f, 600.0f};
    block->OnTouch(Player::AxisVertical);
    block->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(MainGame::Pickups.size(), 1u);
    for (int n = 1; n < 12; ++n) {
        bump();
        for (int i = 0; i < 9; ++i) block->Update(Time());
    }
    EXPECT_EQ(MainGame::Pickups.size(), 9u);
    EXPECT_FLOAT_EQ(block->Releases, 100.0f);
    EXPECT_EQ(block->Frame, PickupBlock::SpentFrame);
}

TEST_F(BlockTest, PickupBlockGlintStepsPastSixtyAndBouncesAfterARelease) {
    auto block = Place<PickupBlock>(*level);
    block->Update(Time(60));
    EXPECT_EQ(block->Frame, 0) << "exactly 60 ms is not enough";
    block->Update(Time(1));
    EXPECT_EQ(block->Frame, 1);
    block->Frame = 11;
    block->Update(Time(61));
    EXPECT_EQ(block->Frame, 0);
    block->Releases = 11.0f;  // just released
    block->Update(Time());
    EXPECT_FLOAT_EQ(block->Releases, 12.0f);
}

TEST_F(BlockTest, ShatterBlockShattersOnceAndReleasesTheBombsOnItsTop) {
    auto block = Place<ShatterBlock>(*level);
    const struct {
        fw::Vector2 Offset;  // from the block's top-left
        bool Resting;
        bool Released;
    } bombs[] = {
        {{-8.0f, -16.0f}, true, true},                                  // the strip's top-left corner is inside
        {{72.0f, 0.0f}, true, false},                                   // its right edge is not
        {{30.0f, 15.0f}, true, true},   {{30.0f, 16.0f}, true, false},  // nor its bottom edge
        {{30.0f, -4.0f}, false, false},
    };
    for (const auto& b : bombs) {
        auto bomb = std::make_shared<ThrownObject>();
        bomb->Position = CoveringBlocksAt + b.Offset;
        bomb->Resting = b.Resting;
        bomb->Velocity = {1.0f, 1.0f};
        MainGame::ThrownObjects.push_back(bomb);
    }
    block->OnAreaHit();
    block->Shatter();  // a second blast in the same frame
    EXPECT_FALSE(block->Alive);
    EXPECT_EQ(MainGame::Debris.size(), 9u);
    EXPECT_EQ(progress->UsedObjects.size(), 1u);
    for (size_t i = 0; i < std::size(bombs); ++i) {
        const bool released = bombs[i].Resting && !MainGame::ThrownObjects[i]->Resting;
        EXPECT_EQ(released, bombs[i].Released) << i;
        if (released) {
            EXPECT_EQ(MainGame::ThrownObjects[i]->Velocity, fw::Vector2(0.0f, 0.0f));
        }
    }
    // A player standing on it falls: the broken block's rule does nothing.
    player->Position = {630.0f, 600.0f};
    player->OnGround = false;
    block->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround);
}

TEST_F(BlockTest, ShatterBlockLandingKeepsTheJetRunning) {
    auto block = Place<ShatterBlock>(*level);
    player->Position = {630.0f, 600.0f};
    player->Boosting = true;
    block->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_TRUE(player->Boosting);
}

TEST_F(BlockTest, ShootableBreakableBurstsOnceAndStopsTheShot) {
    auto thing = Place<ShootableBreakable>(*level);
    // The player walks through it.
    player->Position = {620.0f, 640.0f};
    thing->OnTouch(Player::AxisHorizontal);
    thing->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->Position, fw::Vector2(620.0f, 640.0f));
    test::WallRecordingShot shot;
    shot.Position = CoveringBlocksAt + fw::Vector2(32.0f, 32.0f);
    thing->OnShot(shot);
    EXPECT_FALSE(shot.Alive);
    EXPECT_EQ(shot.WallHits, (std::vector<std::pair<int, int>>{{0, 0}}));  // it ends as at a wall
    EXPECT_TRUE(Heard(cue::CueShotWall));
    EXPECT_FALSE(thing->Alive);
    thing->OnAreaHit();  // the blast of the same frame finds it broken
    Projectile second;
    thing->OnShot(second);
    EXPECT_EQ(progress->UsedObjects.size(), 1u);
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_EQ(MainGame::TimedEffects[0]->Position, CoveringBlocksAt + fw::Vector2(32.0f, 32.0f));
    EXPECT_EQ(MainGame::Debris[0]->Kind, 200);
    EXPECT_EQ(MainGame::Debris[4]->Kind, 204);
}

TEST_F(BlockTest, ABombGunShotEndingAtABreakableOrASwitchLeavesItsDropBlast) {
    const std::vector<std::shared_ptr<LevelObject>> targets = {std::make_shared<ShootableBreakable>(CoveringBlocksAt),
                                                               std::make_shared<ChannelSwitch>(CoveringBlocksAt)};
    for (const auto& target : targets) {
        level->Objects = {target};
        MainGame::TimedEffects.clear();
        BombGunShot shot(CoveringBlocksAt + fw::Vector2(32.0f, 32.0f), fw::Vector2(8.0f, 0.0f));
        target->OnShot(shot);
        EXPECT_FALSE(shot.Alive) << target->Kind;
        size_t drops = 0;
        for (const auto& e : MainGame::TimedEffects) drops += dynamic_cast<DropEffect*>(e.get()) ? 1 : 0;
        EXPECT_EQ(drops, 1u) << target->Kind;
    }
}

TEST_F(BlockTest, PhasingBlockFollowsItsTimetable) {
    auto block = Place<PhasingBlock>(*level);
    // Seconds pass when more than 1000 ms have gathered; 16 ms frames: 63 frames a second.
    auto second = [&] {
        for (int i = 0; i < 63; ++i) block->Update(Time());
    };
    second();
    EXPECT_EQ(block->Opacity, 0);
    ClearCues();
    second();  // second 2 ends the pass: it starts to appear
    EXPECT_TRUE(Heard(cue::CuePhaseIn));
    EXPECT_EQ(block->Opacity, 1);
    second();
    EXPECT_EQ(block->Opacity, 255) << "5 a frame, held at 255";
    ClearCues();
    second();  // second 4: it starts to vanish from 244, and the cycle starts over
    EXPECT_TRUE(Heard(cue::CuePhaseOut));
    EXPECT_EQ(block->Opacity, 244);
    EXPECT_EQ(block->SecondCount, 0);
    second();
    EXPECT_EQ(block->Opacity, 0);
}

TEST_F(BlockTest, PhasingBlockIsSolidOnlyAboveFifty) {
    auto block = Place<PhasingBlock>(*level);
    const struct {
        int Opacity;
        bool Held;
    } cases[] = {{0, false}, {50, false}, {51, true}, {255, true}};
    for (const auto& c : cases) {
        block->Opacity = c.Opacity;
        player->Position = {630.0f, 610.0f};
        player->OnGround = false;
        block->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->OnGround, c.Held) << c.Opacity;
    }
}

TEST_F(BlockTest, PhasingBlockEdgeTimetables) {
    const struct {
        int Appear, Vanish, Cycle;
        int ExpectedOpacityAfterSecond2;
    } cases[] = {
        {2, 2, 4, 244},  // both at once: it ends fading out from 244
        {5, 6, 4, 0},    // appears after the cycle's end: never
    };
    for (const auto& c : cases) {
        PhasingBlock block(CoveringBlocksAt);
        block.AppearAt = c.Appear;
        block.VanishAt = c.Vanish;
        block.CycleLength = c.Cycle;
        block.SecondTimer = 1001.0f;
        block.SecondCount = 1;
        block.Update(Time(0));
        EXPECT_EQ(block.Opacity, c.ExpectedOpacityAfterSecond2);
    }
}

TEST_F(BlockTest, FloorStripHoldsThePlayerAndPushesHimClearOfItsWholeWidth) {
    InvisibleFloorStrip strip(fw::Vector2(768.0f, 640.0f), fw::Vector2(384.0f, 64.0f));
    for (const float x : {760.0f, 900.0f, 1100.0f}) {
        player->Position = {x, 600.0f};
        player->Boosting = true;
        strip.OnTouch(Player::AxisVertical);
        EXPECT_FLOAT_EQ(player->Position.Y, 576.0f);
        EXPECT_TRUE(player->Boosting) << "its landing leaves the jet running";
    }
    // From the side, right of its left edge: out past its right edge, never inside it.
    player->Position = {900.0f, 650.0f};
    strip.OnTouch(Player::AxisHorizontal);
    EXPECT_FLOAT_EQ(player->Position.X, 768.0f + 384.0f - 8.0f);
    player->Position = {740.0f, 650.0f};
    strip.OnTouch(Player::AxisHorizontal);
    EXPECT_LE(player->Position.X, 768.0f - 56.0f);
}

}  // namespace
}  // namespace game
