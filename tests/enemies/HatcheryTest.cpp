// The hatchery and its hatchlings on the fixture room: when and how many hatchlings it lets out, its
// hits and wreck; a hatchling's straight start, its turn toward the player the short way round, the
// walls that stop it without turning it, the ways it ends and what it does to the player.
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/ImpactEffect.h"
#include "enemies/contact/Hatchling.h"
#include "enemies/spawners/Hatchery.h"
#include "level/CollisionValues.h"
#include "names/KindNames.h"

namespace game::test {
namespace {

using HatcheryTest = FoeTest;

// Drives a hatchery and single hatchlings directly, update by update, and reads what they leave in
// the level's foe list and in MainGame's shared lists. The hatchery adds its hatchlings to the foe
// list, but these tests update only the hatchery, so the young stay where they were made and can
// be counted and measured. Flight, turning, walls and contact are tried on hatchlings built on the
// stack, outside the list. Headings are degrees clockwise from straight up: 90 is right, 180 down
// and -90 left.
std::vector<Hatchling*> Hatchlings(const Level& level) {
    // The pointers are borrowed from the foe list and are good only while it still holds those
    // foes; clearing the list leaves them dangling.
    std::vector<Hatchling*> found;
    for (const auto& f : level.Foes)
        if (auto* h = dynamic_cast<Hatchling*>(f.get())) found.push_back(h);
    return found;
}

TEST_F(HatcheryTest, FirstReleaseMakesFiveToNineThenOneToThreeEveryThirdTick) {
    Hatchery hatchery({1000.0f, 500.0f});
    // 150 ms ticks: the tenth update of 16 ms passes one; every third tick releases.
    std::vector<size_t> after;
    for (int u = 1; u <= 120; ++u) {
        hatchery.Update(Time());
        // Takes the count just before and just after each release due at updates 30, 60, 90 and
        // 120. Even entries are thus the counts before a release, odd ones those after it.
        if (u % 30 == 29 || u % 30 == 0) after.push_back(level->Foes.size());
    }
    EXPECT_EQ(after[0], 0u);  // update 29
    EXPECT_GE(after[1], 5u);  // update 30
    EXPECT_LE(after[1], 9u);
    EXPECT_TRUE(hatchery.FirstReleaseDone);
    // Starts at the pair for updates 59 and 60, as the larger first release is checked above. The
    // counts are unsigned, so a shrinking list would wrap to a huge difference and fail the upper
    // bound.
    for (size_t k = 2; k + 1 < after.size(); k += 2) {
        EXPECT_EQ(after[k], after[k - 1]) << k;  // nothing between releases
        EXPECT_GE(after[k + 1] - after[k], 1u);
        EXPECT_LE(after[k + 1] - after[k], 3u);
    }
    for (const Hatchling* h : Hatchlings(*level)) {
        // Hatchlings are made within 64 units of the hatchery's centre sideways and no more than
        // 64 below it.
        EXPECT_GT(h->Position.X, 1000.0f - 64.0f - 1.0f);
        EXPECT_LE(h->Position.X, 1064.0f);
        EXPECT_LE(h->Position.Y, 564.0f);
        EXPECT_EQ(h->KindName, kind::KindHatchling);
    }
}

TEST_F(HatcheryTest, TheFirstReleaseIsFiveToNineAndReachesBothEnds) {
    std::map<size_t, int> seen;
    for (int seed = 1; seed <= 80; ++seed) {
        // Emptied for each seed so that the list's size is the size of this one release.
        level->Foes.clear();
        MainGame::SharedRandom.Seed(seed);
        Hatchery hatchery({1000.0f, 500.0f});
        // Thirty updates reach the first release and stop well before the second at update 60.
        for (int u = 1; u <= 30; ++u) hatchery.Update(Time());
        ASSERT_TRUE(hatchery.FirstReleaseDone);
        ++seen[level->Foes.size()];
    }
    // The map is sorted by release size, so its first and last keys are the smallest and largest
    // seen. Five different sizes between 5 and 9 mean that each of them came up.
    EXPECT_EQ(seen.begin()->first, 5u);
    EXPECT_EQ(seen.rbegin()->first, 9u);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(HatcheryTest, ALevelEntrysVelocitySetsTheTicksBetweenReleases) {
    Hatchery hatchery({1000.0f, 500.0f});
    // Ten ticks of ten updates each put the first release at update 100, in place of update 30
    // with the usual three ticks.
    hatchery.Velocity.X = 10.0f;  // every tenth tick: update 100
    for (int u = 1; u <= 99; ++u) hatchery.Update(Time());
    EXPECT_TRUE(level->Foes.empty());
    hatchery.Update(Time());
    EXPECT_GE(level->Foes.size(), 5u);
}

TEST_F(HatcheryTest, MostHatchlingsSetOffDownwardTheRestMostlyLeft) {
    Hatchery hatchery({1000.0f, 500.0f});
    // Calling Release directly skips the ticks and gives a large sample: of 400, about 240 should
    // head down, 96 left and 64 right.
    hatchery.Release(400);
    // Floats serve as exact keys here because a new hatchling's heading is one of three set values
    // and no update has turned it yet.
    std::map<float, int> byHeading;
    for (const Hatchling* h : Hatchlings(*level)) ++byHeading[h->Heading];
    ASSERT_EQ(byHeading.size(), 3u);
    EXPECT_GT(byHeading[180.0f], byHeading[-90.0f]);  // 60 %
    EXPECT_GT(byHeading[-90.0f], byHeading[90.0f]);   // 24 % against 16 %
    EXPECT_GT(byHeading[90.0f], 0);
}

TEST_F(HatcheryTest, AReleaseWhileThePlayerIsDownMakesNone) {
    player->Health = 0;
    Hatchery hatchery({1000.0f, 500.0f});
    hatchery.Release(5);
    // Sixty updates cover two due releases besides the direct call above, and none of the three
    // adds a foe.
    for (int u = 0; u < 60; ++u) hatchery.Update(Time());
    EXPECT_TRUE(level->Foes.empty());
    EXPECT_TRUE(hatchery.FirstReleaseDone) << "the first release was spent on nobody";
}

TEST_F(HatcheryTest, ItAnimatesFourFramesOfEightUpdates) {
    Hatchery hatchery({1000.0f, 500.0f});
    const std::pair<int, int> cases[] = {{7, 0}, {8, 1}, {16, 2}, {24, 3}, {32, 0}};
    int done = 0;
    for (const auto& [updates, frame] : cases) {
        // The count carries over from case to case, so one hatchery runs 32 updates in all, and
        // the last case shows the frame going back to 0.
        for (; done < updates; ++done) hatchery.Update(Time());
        EXPECT_EQ(hatchery.Frame, frame) << updates;
    }
}

TEST_F(HatcheryTest, HitsWearItDownAndItsWreckIsThrownOnce) {
    auto hatchery = std::make_shared<Hatchery>(fw::Vector2(1000.0f, 500.0f));
    auto shot = AddShot(hatchery->Position, 12);
    hatchery->TakeHit(*shot);
    // It starts with 30 health, of which this shot of 12 leaves 18. The shot is used up.
    EXPECT_EQ(hatchery->Health, 18);
    EXPECT_EQ(hatchery->HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);
    hatchery->Update(Time());
    // The flash is a time in milliseconds and loses the 16 ms of one update.
    EXPECT_EQ(hatchery->HitFlash, 44.0f);
    hatchery->OnAreaHit();
    hatchery->Update(Time());
    EXPECT_FALSE(hatchery->Alive);
    // It is already dead here. A second Die and another update must not throw the wreck again, so
    // the checks below still find ten pieces and one burst.
    hatchery->Die();
    hatchery->Update(Time());
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const TumblingDebris& d = *MainGame::Debris[i];
        // The ten pieces are of ten different kinds, 310 to 319, in list order.
        EXPECT_EQ(d.Kind, 310 + static_cast<int>(i));
        EXPECT_LE(std::abs(d.Position.X - 1000.0f), 60.0f);
        EXPECT_LE(std::abs(d.Position.Y - 500.0f), 60.0f);
    }
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<DeathBurstEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    auto late = AddShot(hatchery->Position, 1);
    hatchery->TakeHit(*late);
    // A wreck does not use up shots: the late one stays alive.
    EXPECT_TRUE(late->Alive);
}

TEST_F(HatcheryTest, AHatchlingFliesStraightForNineUpdatesThenTurnsTowardThePlayer) {
    player->Position = {1000.0f, 100.0f};  // straight above
    Hatchling h({1000.0f, 600.0f}, 90.0f);
    float x = 1000.0f;
    for (int u = 1; u <= 9; ++u) {
        h.Update(Time());
        // Speed starts at 1 and gains 0.11 before each move, so the first update covers 1.11 and
        // nine cover 9 + 0.11 x 45 = 13.95.
        x += 1.0f + 0.11f * static_cast<float>(u);
        EXPECT_FLOAT_EQ(h.Heading, 90.0f) << u;
    }
    EXPECT_NEAR(h.Position.X, x, 1e-3f);
    EXPECT_NEAR(h.Position.Y, 600.0f, 1e-3f);
    h.Update(Time());
    // The tenth update is the first to steer, by 2 degrees from 90 toward a target near 2.
    EXPECT_FLOAT_EQ(h.Heading, 88.0f);  // the player's centre lies up and a little right
    EXPECT_NEAR(h.TargetHeading, 2.32f, 0.05f);
    for (int u = 0; u < 200; ++u) h.Update(Time());
    // The speed stops growing once it has reached 5; the last step may carry it a little over, but
    // by no more than one gain of 0.11.
    EXPECT_LE(h.FlySpeed, 5.11f);
    EXPECT_GE(h.FlySpeed, 5.0f);
}

TEST_F(HatcheryTest, TheTurnGoesTheShortWayRoundAndSnapsWithinThreeDegrees) {
    const struct {
        float Heading, Target;
        std::vector<float> Headings;
    } cases[] = {
        {10.0f, 350.0f, {8, 6, 4, 2, 0, 358, 356, 354, 352, 350}},
        {350.0f, 10.0f, {352, 354, 356, 358, 360, 2, 4, 6, 8, 10}},
        {0.0f, 180.0f, {0, 0}},  // straight behind: no turn
        {0.0f, 182.0f, {0, 0}},
        {0.0f, 183.0f, {358, 356}},
        {0.0f, 177.0f, {2, 4}},
        {100.0f, 102.5f, {102.5f}},
        {100.0f, 97.0f, {98, 97}},
    };
    for (const auto& k : cases) {
        Hatchling h({1000.0f, 600.0f}, k.Heading);
        // The target is set by hand and only the turn is called, since an update would work out a
        // target from the player's place.
        h.TargetHeading = k.Target;
        for (size_t i = 0; i < k.Headings.size(); ++i) {
            h.TurnTowardTarget();
            EXPECT_FLOAT_EQ(h.Heading, k.Headings[i]) << k.Heading << " -> " << k.Target << " step " << i;
        }
    }
}

TEST_F(HatcheryTest, WallsStopAHatchlingOnOneAxisAndItKeepsItsHeading) {
    Cell(7, 20, collision::Solid);  // x 1280..1344, y 448..512
    Hatchling h({1250.0f, 480.0f}, 90.0f);
    h.Update(Time());
    // The first move of 1.11 would take it to 1251.11 and its right side, 29.5 further, to
    // 1280.61, inside the cell. It is set back to touch the cell's edge.
    EXPECT_FLOAT_EQ(h.Position.X, 1250.5f);  // 1280 - 29.5
    EXPECT_FLOAT_EQ(h.Heading, 90.0f);
    // Heading down and right along the wall: it slides down.
    Hatchling slide({1250.5f, 480.0f}, 135.0f);
    // The sideways part of the move is undone, but the downward part, about 0.78 units, stands.
    // The axes are handled apart, so a wall on one does not hold the other.
    slide.Update(Time());
    EXPECT_FLOAT_EQ(slide.Position.X, 1250.5f);
    EXPECT_GT(slide.Position.Y, 480.5f);
    // The foe walls stop it too; a one-way cell does not.
    for (const int code : {collision::FoeWall, collision::RegularFoeWall, collision::OneWay}) {
        // Each code replaces the last in the same cell, so the three runs differ in nothing but
        // the kind of wall.
        Cell(7, 20, code);
        Hatchling k({1250.0f, 480.0f}, 90.0f);
        k.Update(Time());
        EXPECT_FLOAT_EQ(k.Position.X, code == collision::OneWay ? 1251.11f : 1250.5f) << code;
    }
}

TEST_F(HatcheryTest, PastTheGridsEdgeNothingStopsIt) {
    // The window is clamped to the grid and reads outside answer empty: it flies on off the grid.
    Cell(4, 0, collision::Solid);  // the grid's left column, above its path
    Hatchling h({40.0f, 352.0f}, -90.0f);
    // Nine updates is as long as it flies straight, so no turn toward the player bends the path.
    // It covers 13.95 units, to about 26, where its left side is already past 0.
    for (int u = 0; u < 9; ++u) h.Update(Time());
    EXPECT_LT(h.Position.X, 40.0f - 9.0f);
    EXPECT_NEAR(h.Position.Y, 352.0f, 1e-3f);
    // It starts 10 units above the grid's lower edge and flies 13.95 down, ending about 4 beyond
    // it.
    Hatchling low({200.0f, 64.0f * Rows - 10.0f}, 180.0f);
    for (int u = 0; u < 9; ++u) low.Update(Time());
    EXPECT_GT(low.Position.Y, 64.0f * Rows);
}

TEST_F(HatcheryTest, ItFacesTheWayItFlies) {
    // Headings may be negative or above 180, and -90 and 260 must both read as leftward. The
    // picture is flipped for the left half of the circle.
    const std::pair<float, fw::SpriteEffects> cases[] = {{90.0f, fw::SpriteEffects::None},
                                                         {100.0f, fw::SpriteEffects::None},
                                                         {10.0f, fw::SpriteEffects::None},
                                                         {-90.0f, fw::SpriteEffects::FlipHorizontally},
                                                         {260.0f, fw::SpriteEffects::FlipHorizontally},
                                                         {350.0f, fw::SpriteEffects::FlipHorizontally}};
    for (const auto& [heading, flip] : cases) {
        Hatchling h({1000.0f, 600.0f}, heading);
        h.Update(Time());
        EXPECT_EQ(h.Flip, flip) << heading;
    }
}

TEST_F(HatcheryTest, AHatchlingEndsOnItsSixHundredEleventhUpdateOrWhenThePlayerIsDown) {
    Hatchling old({1000.0f, 600.0f}, 90.0f);
    // Set close to the end of its life so that two updates show the limit instead of 611: it lives
    // through the first and ends on the second.
    old.LifeCounter = -599;
    old.Update(Time());
    EXPECT_TRUE(old.Alive);
    old.Update(Time());
    EXPECT_FALSE(old.Alive);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_NE(dynamic_cast<ImpactEffect*>(MainGame::TimedEffects[0].get()), nullptr);
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::Pickups.empty());

    player->Health = 0;
    Hatchling late({1000.0f, 600.0f}, 90.0f);
    late.Update(Time());
    EXPECT_FALSE(late.Alive);
}

TEST_F(HatcheryTest, OneShotOfAnyDamageEndsItAndAShotFindingItSpentFliesOn) {
    Hatchling h({1000.0f, 600.0f}, 90.0f);
    auto shot = AddShot(h.Position, 1);
    h.TakeHit(*shot);
    // Damage of 1 empties its health at once, but it stays in play until its next update. In
    // between, a second shot finds no health left and is not used up.
    EXPECT_EQ(h.Health, 0);
    EXPECT_EQ(h.HitFlash, 100.0f);
    EXPECT_FALSE(shot->Alive);
    auto next = AddShot(h.Position, 1);
    h.TakeHit(*next);
    EXPECT_TRUE(next->Alive);
    h.Update(Time());
    EXPECT_FALSE(h.Alive);
}

TEST_F(HatcheryTest, TouchingThePlayerBurstsItAndHurtsHimByEightAwayFromItsSide) {
    player->Position = {1000.0f, 560.0f};
    const int before = player->Health;
    Hatchling h({1100.0f, 600.0f}, 90.0f);
    // Called directly, without an update, so the burst, the 8 damage and the push all come from
    // this call.
    h.TouchPlayer();
    EXPECT_FALSE(h.Alive);
    EXPECT_EQ(before - player->Health, 8);
    EXPECT_LT(player->Velocity.X, 0.0f);  // thrown left, away from it
    // A spent player is left alone, and so is the hatchling.
    player->Health = 0;
    Hatchling other({1100.0f, 600.0f}, 90.0f);
    other.TouchPlayer();
    EXPECT_TRUE(other.Alive);
}

TEST_F(HatcheryTest, ItsOwnContactStepBurstsItWithoutHurtingThePlayer) {
    player->Position = {1000.0f, 560.0f};  // body box x 1008..1056, y 560..624
    const int before = player->Health;
    Hatchling h({1030.0f, 590.0f}, 90.0f);
    // The update finds the overlap by itself and ends the hatchling, but takes no health. The
    // damage belongs to TouchPlayer, so moving it into the update as well could hurt the player
    // twice.
    h.Update(Time());
    EXPECT_FALSE(h.Alive);
    EXPECT_EQ(player->Health, before);
}

TEST_F(HatcheryTest, ItLeavesOneBlueFleckAnUpdate) {
    Hatchling h({1000.0f, 600.0f}, 90.0f);
    for (int u = 0; u < 5; ++u) h.Update(Time());
    // The flecks are not updated in this test, so the list holds one for each of the five updates,
    // with its starting fade unchanged.
    ASSERT_EQ(MainGame::Particles.size(), 5u);
    for (const auto& p : MainGame::Particles) {
        EXPECT_EQ(p->Kind, kind::KindParticleFleck);
        EXPECT_EQ(p->Tint, fw::Color::FromInts(60, 180, 235));
        EXPECT_GE(p->Fade, 222.0f);
        EXPECT_LT(p->Fade, 255.0f);
    }
}

}  // namespace
}  // namespace game::test
