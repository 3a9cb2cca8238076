// The foes' shots: what each kind deals and what ends it, and the particular flights (fuses,
// lobs, bounces, the boomerang's turn, the waves, the rays).
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/AimedRay.h"
#include "combat/ArcingShot.h"
#include "combat/Boomerang.h"
#include "combat/BossOrb.h"
#include "combat/Dart.h"
#include "combat/DriftingDrop.h"
#include "combat/DrippingBomb.h"
#include "combat/Droplet.h"
#include "combat/DropletLob.h"
#include "combat/FadingDot.h"
#include "combat/FallingPellet.h"
#include "combat/FanOrb.h"
#include "combat/FastWaveShot.h"
#include "combat/FlickeringOrb.h"
#include "combat/FoeBullet.h"
#include "combat/FoeShotTextures.h"
#include "combat/FusedShell.h"
#include "combat/GhostTrailBolt.h"
#include "combat/HazardRay.h"
#include "combat/HeavyArcingShot.h"
#include "combat/LargeBossOrb.h"
#include "combat/LobbedBall.h"
#include "combat/MirroredWaveShot.h"
#include "combat/OverheadBurstBomb.h"
#include "combat/PairedBolt.h"
#include "combat/RailShot.h"
#include "combat/ReboundingBossOrb.h"
#include "combat/RingSpark.h"
#include "combat/ShellFragment.h"
#include "combat/ShortRangeShot.h"
#include "combat/ShotTestSupport.h"
#include "combat/SmokeTrailShot.h"
#include "combat/WaveShot.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "objects/structures/PillarPlatform.h"

namespace game {
namespace {

using Make = std::function<std::shared_ptr<Projectile>(fw::Vector2 at, fw::Vector2 velocity)>;
// Wraps the common constructor, position and velocity, in the one signature the table needs. Kinds
// built from other arguments supply their own lambda in their row.
template <class T>
Make Straight() {
    return [](fw::Vector2 at, fw::Vector2 velocity) { return std::make_shared<T>(at, velocity); };
}

// One row describes a kind for the damage, wall and drawing tests, which all walk the same table.
struct KindCase {
    // Also picks out exceptions: the wall and drawing tests compare it with "AimedRay" and
    // "ShortRangeShot", so a renamed row needs those comparisons changed too.
    std::string Name;
    // Makes a new shot on each call, since a test may use up several of one kind.
    Make Create;
    int PlayerDamage;  // what a still shot at the player's middle takes from him
    bool EndsAtWall;   // a still shot inside a solid cell ends in its first update
};

// A kind added here is at once covered by the tests that loop over the table. The AimedRay row
// ignores the velocity it is handed and uses a step of 24, because the tests pass zero and a ray
// without a step ends where it stands.
const KindCase Kinds[] = {
    {"GhostTrailBolt", Straight<GhostTrailBolt>(), 2, true},
    {"SmokeTrailShot", Straight<SmokeTrailShot>(), 10, true},
    {"Boomerang", Straight<Boomerang>(), 4, true},
    {"LobbedBall", Straight<LobbedBall>(), 10, true},
    {"PairedBolt", Straight<PairedBolt>(), 2, true},
    {"BossOrb", Straight<BossOrb>(), 4, true},
    {"ReboundingBossOrb", Straight<ReboundingBossOrb>(), 5, false},  // turned back up or down instead
    {"FallingPellet", Straight<FallingPellet>(), 5, true},
    {"Droplet", Straight<Droplet>(), 5, true},
    {"ShortRangeShot", Straight<ShortRangeShot>(), 2, true},
    {"AimedRay", [](fw::Vector2 at, fw::Vector2) { return std::make_shared<AimedRay>(at, fw::Vector2(24, 0)); }, 5,
     false},  // crosses walls; without a player ahead it ends at the view's edge all the same
    {"FusedShell", Straight<FusedShell>(), 0, true},  // passes through the player
    {"LargeBossOrb", Straight<LargeBossOrb>(), 4, true},
    {"ShellFragment", Straight<ShellFragment>(), 2, true},
    {"DropletLob", Straight<DropletLob>(), 2, true},
    {"FlickeringOrb", Straight<FlickeringOrb>(), 6, true},
    {"FoeBullet", Straight<FoeBullet>(), 7, true},
    {"WaveShot", [](fw::Vector2 at, fw::Vector2) { return std::make_shared<WaveShot>(at, 2); }, 2, true},
    {"MirroredWaveShot", [](fw::Vector2 at, fw::Vector2) { return std::make_shared<MirroredWaveShot>(at, 2); }, 2,
     true},
    {"FanOrb", Straight<FanOrb>(), 5, true},
    {"RailShot", Straight<RailShot>(), 2, true},
    {"DriftingDrop", Straight<DriftingDrop>(), 2, true},
    {"ArcingShot", Straight<ArcingShot>(), 2, true},
    {"HeavyArcingShot", Straight<HeavyArcingShot>(), 3, true},
    {"Dart", Straight<Dart>(), 2, true},
    {"DrippingBomb", Straight<DrippingBomb>(), 4, true},
    {"OverheadBurstBomb", Straight<OverheadBurstBomb>(), 4, true},
    {"FastWaveShot", [](fw::Vector2 at, fw::Vector2) { return std::make_shared<FastWaveShot>(at, 4, false); }, 10,
     true},
    {"FadingDot", Straight<FadingDot>(), 0, false},
    {"RingSpark", Straight<RingSpark>(), 0, false},
};

class FoeShotTest : public test::ShotTest {
protected:
    // Half of 64 on each axis: a player at (700, 300) has his middle at (732, 332).
    fw::Vector2 PlayerMiddle() const { return player->Position + fw::Vector2(32.0f, 32.0f); }
};

TEST_F(FoeShotTest, EachKindHurtsThePlayerByItsDamageOnceWhileHeIsOpen) {
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.Name);
        // Restored for each row, because a hit from the row before leaves less health and an
        // Invulnerable of 120, which would shield him from this row's shot.
        player->Health = 15;
        player->Invulnerable = 0;
        MainGame::Projectiles.clear();
        auto shot = AddShot(k.Create(PlayerMiddle(), fw::Vector2(0.0f, 0.0f)));
        // One walk over the live list is enough: the shot already stands on the player, so a
        // FoeBullet takes 15 to 8 here.
        WalkShots();
        EXPECT_EQ(player->Health, 15 - k.PlayerDamage);
        // A kind that deals nothing does not start the invulnerable time, so the second half has
        // nothing to check.
        if (k.PlayerDamage == 0) continue;
        EXPECT_EQ(player->Invulnerable, 120);
        // A second shot meets him invulnerable: no damage.
        MainGame::Projectiles.clear();
        // The list was cleared first, so unchanged health can only be this second shot's doing.
        // His health is not restored in between, hence the same expected value.
        AddShot(k.Create(PlayerMiddle(), fw::Vector2(0.0f, 0.0f)));
        WalkShots();
        EXPECT_EQ(player->Health, 15 - k.PlayerDamage);
    }
}

TEST_F(FoeShotTest, EachKindMeetsASolidCellByItsOwnRule) {
    // Cells are 64 pixels a side, so this one spans 320 to 384 on both axes and the shots at (352,
    // 352) start in its centre.
    Cell(5, 5, collision::Solid);
    // Out of the way, so that a shot can end only by the wall and not by hitting him.
    player->Position = {100.0f, 600.0f};
    for (const KindCase& k : Kinds) {
        SCOPED_TRACE(k.Name);
        MainGame::Projectiles.clear();
        auto shot = k.Create(fw::Vector2(352.0f, 352.0f), fw::Vector2(0.0f, 0.0f));
        // Kept apart because its row says walls do not end it, yet it is dead after one update for
        // another reason; the general comparison below would read that as a wall hit.
        if (k.Name == "AimedRay") {
            // Rays end in their first update whatever: this one crossed the wall and left the view.
            shot->Update(Time());
            EXPECT_FALSE(shot->Alive);
            continue;
        }
        shot->Update(Time());
        // Checked both ways: a kind marked false, such as ReboundingBossOrb or RingSpark, must
        // still be alive inside the wall.
        EXPECT_EQ(!shot->Alive, k.EndsAtWall);
    }
}

TEST_F(FoeShotTest, TheCommonBulletDiesQuietlyOnAWallAndOncePerCellItTouches) {
    Cell(4, 5, collision::Solid);
    Cell(5, 5, collision::Solid);
    // The two solid cells meet at y 320. At 322 the shot's point is in the lower one and its body
    // reaches into the upper one, so it touches both.
    auto shot = AddShot(std::make_shared<FoeBullet>(fw::Vector2(352.0f, 322.0f), fw::Vector2(0.0f, 0.0f)));
    WalkShots();
    EXPECT_TRUE(MainGame::Projectiles.empty());
    // One effect and ten particles for each of the two cells, so the counts double although a
    // single shot died.
    EXPECT_EQ(Count(MainGame::TimedEffects), 2);
    EXPECT_EQ(Count(MainGame::Particles), 20);
    // The wall cue belongs to other kinds, such as the LobbedBall when it bounces; this bullet
    // must leave it unplayed.
    EXPECT_FALSE(Played(cue::CueShotWall));
}

TEST_F(FoeShotTest, ShotsThatRunOutOfTimeEndOnTheirUpdate) {
    // Standing still in the open, neither shot can meet a wall or leave the view, so only its age
    // can end it.
    auto invisible = std::make_shared<ShortRangeShot>(fw::Vector2(300.0f, 300.0f), fw::Vector2(0.0f, 0.0f));
    auto spark = std::make_shared<RingSpark>(fw::Vector2(300.0f, 300.0f), fw::Vector2(0.0f, 0.0f));
    // The loops stop at 100 updates, so a shot that never ran out would fail the counts below
    // instead of hanging the test.
    int invisibleUpdates = 0, sparkUpdates = 0;
    while (invisible->Alive && invisibleUpdates < 100) invisible->Update(Time()), ++invisibleUpdates;
    while (spark->Alive && sparkUpdates < 100) spark->Update(Time()), ++sparkUpdates;
    EXPECT_EQ(invisibleUpdates, 11);  // 160 ms, passed on the 11th update of 16 ms
    EXPECT_EQ(sparkUpdates, 25);
    // Read after its last update, so this is the size the spark has grown to when it ends.
    EXPECT_NEAR(spark->Scale, 2.0f, 1e-4f);
}

TEST_F(FoeShotTest, TheFusedShellBurstsOnItsSeventeenthUpdateIntoThirtyTwoFragments) {
    player->Position = {100.0f, 600.0f};
    // Put in the live list because the walk has to do both jobs here: take out the dead shell and
    // keep the fragments it released.
    auto shell = AddShot(std::make_shared<FusedShell>(fw::Vector2(640.0f, 300.0f), fw::Vector2(8.0f, 0.0f)));
    int updates = 0;
    while (shell->Alive && updates < 100) WalkShots(), ++updates;
    EXPECT_EQ(updates, 17);
    // Exactly 32, so the shell itself is gone. Asserted, because the checks below index into the
    // list.
    ASSERT_EQ(Count(MainGame::Projectiles), 32);
    for (const auto& fragment : MainGame::Projectiles) EXPECT_TRUE(dynamic_cast<ShellFragment*>(fragment.get()));
    // Thirty-two directions lie 11.25 degrees apart, so the eighth after the first is 90 degrees
    // on. Y grows downwards, which makes -5 straight up.
    EXPECT_NEAR(MainGame::Projectiles[0]->Velocity.Y, -5.0f, 1e-4f);  // the first straight up
    EXPECT_NEAR(MainGame::Projectiles[8]->Velocity.X, 5.0f, 1e-4f);   // a quarter turn on: right
    EXPECT_EQ(MainGame::Projectiles[0]->Damage, 2);
    EXPECT_TRUE(Played(cue::CueShellBurst));
}

TEST_F(FoeShotTest, SplittersReleaseTheirFragments) {
    player->Position = {100.0f, 600.0f};
    // A lobbed shot launched falling pops at once into three droplets: left, straight up, right.
    auto lob = AddShot(std::make_shared<DropletLob>(fw::Vector2(640.0f, 300.0f), fw::Vector2(0.0f, 2.0f)));
    WalkShots();
    // Three and no more shows that the lobbed shot left the list in the same walk that added its
    // droplets.
    ASSERT_EQ(Count(MainGame::Projectiles), 3);
    EXPECT_LT(MainGame::Projectiles[0]->Velocity.X, -4.0f);
    EXPECT_EQ(MainGame::Projectiles[1]->Velocity.X, 0.0f);
    EXPECT_GT(MainGame::Projectiles[2]->Velocity.X, 4.0f);
    // The test's own pointer keeps the popped shot alive, so its depth can still be compared after
    // it left the list.
    for (const auto& droplet : MainGame::Projectiles) EXPECT_LT(droplet->Depth, lob->Depth);
    // A lobbed bomb flying level drops a droplet every 20 updates and ends with its third.
    MainGame::Projectiles.clear();
    // Updated directly and not put in the live list, so the list holds nothing but droplets and
    // its size is the number of drops.
    auto bomb = std::make_shared<DrippingBomb>(fw::Vector2(200.0f, 500.0f), fw::Vector2(3.0f, -4.0f));
    int drops = 0;
    // Sixty updates are just the three intervals of 20: drops fall due at 20, 40 and 60, and the
    // last one ends the bomb.
    for (int i = 0; i < 60 && bomb->Alive; ++i) {
        bomb->Velocity.Y = -4.0f;  // kept rising, so only the counter ends it
        bomb->Update(Time());
        drops = Count(MainGame::Projectiles);
    }
    EXPECT_EQ(drops, 3);
    EXPECT_FALSE(bomb->Alive);
    EXPECT_EQ(bomb->DropCounter, 60);
    // What the bomb throws hurts more than the bomb itself, whose row in Kinds says 4.
    EXPECT_EQ(MainGame::Projectiles[0]->Damage, 10);
    EXPECT_LT(MainGame::Projectiles[0]->Velocity.X, 0.0f);  // thrown backwards
    // Its burst is a ring of eight common bullets of damage 10.
    MainGame::Projectiles.clear();
    // Called directly, with no wall in the room; the droplets were cleared first so that only the
    // ring is counted. It bursts here although the bomb has already ended.
    bomb->OnHitWall(0, 0);
    ASSERT_EQ(Count(MainGame::Projectiles), 8);
    EXPECT_EQ(MainGame::Projectiles[3]->Damage, 10);
}

TEST_F(FoeShotTest, TheBombBurstsInTheAirOverThePlayersMiddle) {
    auto bomb =
        std::make_shared<OverheadBurstBomb>(fw::Vector2(player->Position.X + 10.0f, 100.0f), fw::Vector2(4.0f, -6.0f));
    bomb->Update(Time());  // x now px + 14: not yet
    EXPECT_TRUE(bomb->Alive);
    bomb->Update(Time());  // px + 17.96: over him, high above
    EXPECT_FALSE(bomb->Alive);
    // The bomb was never in the list, so all eight are its bullets.
    EXPECT_EQ(Count(MainGame::Projectiles), 8);
    // The bullets keep their default here, unlike the ring of the DrippingBomb, which carries 10.
    EXPECT_EQ(MainGame::Projectiles[0]->Damage, FoeBullet::DefaultDamage);
}

TEST_F(FoeShotTest, TheBouncingBallBouncesOnAFloorAndBurstsOnAWall) {
    player->Position = {100.0f, 100.0f};
    // Row 8 spans y 512 to 576 across the whole width, so the ball finds floor under it wherever
    // it drifts.
    for (int column = 0; column < 20; ++column) Cell(8, column, collision::Solid);
    // The wall cell stands on the floor and spans x 768 to 832 and y 448 to 512.
    Cell(7, 12, collision::Solid);
    // Dropped onto the floor's top (y 512): it bounces up to 6 above the top edge.
    auto ball = std::make_shared<LobbedBall>(fw::Vector2(300.0f, 500.0f), fw::Vector2(6.0f, 14.0f));
    // From y 500 at speed 14 the ball gets about 2 pixels into the floor, which is enough to
    // bounce it.
    ball->Update(Time());
    EXPECT_TRUE(ball->Alive);
    EXPECT_EQ(ball->Velocity.Y, LobbedBall::BounceSpeed);
    // Set back to 506, outside the floor's row, so the next update does not begin inside the
    // floor.
    EXPECT_EQ(ball->Position.Y, 512.0f - LobbedBall::BounceLift);
    EXPECT_TRUE(Played(cue::CueShotWall));
    // Rising, it speeds up sideways by 2 % an update.
    const float vx = ball->Velocity.X;
    ball->Update(Time());
    // The speed is read after the bounce, so the factor covers this one rising update only.
    EXPECT_NEAR(ball->Velocity.X, vx * 1.02f, 1e-4f);
    // A wall on its right is found once its point has entered the cell; low in the cell it bursts with
    // its own cue.
    auto wallBall = std::make_shared<LobbedBall>(fw::Vector2(766.0f, 490.0f), fw::Vector2(6.0f, -1.0f));
    // From x 766 the first update carries it to about 772, inside the wall that starts at 768, yet
    // it lives on. The wall is noticed at the second update.
    wallBall->Update(Time());
    EXPECT_TRUE(wallBall->Alive);
    wallBall->Update(Time());
    EXPECT_FALSE(wallBall->Alive);
    EXPECT_TRUE(Played(cue::CueBallBurst));
}

TEST_F(FoeShotTest, TheBoomerangBrakesTurnsAndBreaksThirteenHundredMillisecondsLater) {
    player->Position = {100.0f, 600.0f};
    auto boomerang = std::make_shared<Boomerang>(fw::Vector2(200.0f, 300.0f), fw::Vector2(10.0f, 0.0f));
    int updates = 0;
    bool turned = false;
    float farthest = 0.0f;
    while (boomerang->Alive && updates < 400) {
        boomerang->Update(Time());
        ++updates;
        // The farthest point is kept along the way, because the final position alone could not
        // show that the boomerang had turned round.
        farthest = std::max(farthest, boomerang->Position.X);
        // The phase timer below zero marks the way back; it is noted in a flag, since the timer
        // goes on changing until the break.
        if (boomerang->PhaseTimer < 0.0f) turned = true;
    }
    EXPECT_TRUE(turned);
    // The launch speed of 10 reversed. It is the speed the boomerang works towards, and it breaks
    // before reaching it.
    EXPECT_EQ(boomerang->ReturnSpeed, -10.0f);
    EXPECT_LT(boomerang->Velocity.X, -7.0f);  // about 7.8 back when it breaks
    EXPECT_GT(boomerang->Velocity.X, -8.5f);
    EXPECT_LT(boomerang->Position.X, farthest);
    // It breaks into a single piece of debris, and nothing else in this room throws any.
    ASSERT_EQ(Count(MainGame::Debris), 1);
    EXPECT_EQ(boomerang->Velocity.Y, 0.0f);
}

TEST_F(FoeShotTest, WaveShotsSweepAnAmplitudeOfEightyAboutTheirFiringHeight) {
    player->Position = {100.0f, 100.0f};
    const fw::Vector2 muzzle(200.0f, 400.0f);
    auto down = std::make_shared<WaveShot>(muzzle, WaveShot::DirectionRight);
    auto up = std::make_shared<MirroredWaveShot>(muzzle, WaveShot::DirectionRight);
    // Only the first shot takes this extra update, to check its opening step; the two are not
    // compared with each other afterwards, only with the muzzle height.
    down->Update(Time());
    EXPECT_NEAR(down->Position.X, muzzle.X + 5.0f, 1e-3f);
    EXPECT_NEAR(down->Position.Y, muzzle.Y + 19.1f, 0.1f);
    // Y grows downwards, so the lowest point is the largest Y and starts from 0, while the highest
    // is the smallest and starts from a huge value.
    float lowest = 0.0f, highest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        down->Update(Time());
        up->Update(Time());
        lowest = std::max(lowest, down->Position.Y);
        highest = std::min(highest, up->Position.Y);
    }
    // The extremes are 480 and 320 around the firing height of 400; sixty updates are enough for
    // each wave to reach its own.
    EXPECT_NEAR(lowest, muzzle.Y + 80.0f, 0.1f);
    EXPECT_NEAR(highest, muzzle.Y - 80.0f, 0.1f);
    // The shot advances although its sideways velocity stays zero, so its position is set by the
    // wave and not by Velocity.
    EXPECT_EQ(down->Velocity.X, 0.0f);
}

TEST_F(FoeShotTest, WaveTrailsDrawOnlyRecordedPoints) {
    auto wave = std::make_shared<WaveShot>(fw::Vector2(300.0f, 300.0f), WaveShot::DirectionRight);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    // The updates add up over the calls, so the three counts belong to ages 1, 2 and 8. Clearing
    // the record first makes each count cover a single Draw.
    auto drawsAfter = [&](int updates) {
        for (int i = 0; i < updates; ++i) wave->Update(Time());
        batch.ClearRecorded();
        batch.Begin();
        wave->Draw(batch);
        batch.End();
        return static_cast<int>(batch.Recorded().size());
    };
    EXPECT_EQ(drawsAfter(1), 1);
    EXPECT_EQ(drawsAfter(1), 2);  // the second update records the first point
    // After eight updates in all: the shot itself and four points of its trail.
    EXPECT_EQ(drawsAfter(6), 5);
    // A trail point not yet filled in would lie at the origin, far left of the firing point at x
    // 300; the limit of 100 separates the two.
    for (const auto& draw : batch.Recorded()) EXPECT_GT(draw.Position.X, 100.0f);
}

TEST_F(FoeShotTest, TheAimedRayCrossesWallsAndStartsWithStepsExemptFromTheView) {
    // Fired from 300 left of the view at a player behind a wall: it still reaches him.
    for (int row = 0; row < 12; ++row) Cell(row, 8, collision::Solid);
    // His middle is at y 332, the height the ray is fired at.
    player->Position = {700.0f, 300.0f};
    // At 24 a step, the ray needs 13 steps to get from -300 into the view at 0, and more than
    // forty to reach him at 700. A single walk covers them all.
    auto ray = AddShot(std::make_shared<AimedRay>(fw::Vector2(-300.0f, 332.0f), fw::Vector2(24.0f, 0.0f)));
    WalkShots();
    EXPECT_TRUE(MainGame::Projectiles.empty());
    EXPECT_EQ(player->Health, 15 - AimedRay::RayDamage);
    EXPECT_EQ(Count(MainGame::TimedEffects), 1);  // the flash where it met him
    // Meeting him invulnerable it ends there without a flash.
    MainGame::TimedEffects.clear();
    // He is still invulnerable from the first hit, which is why neither his health nor the effects
    // may change. This ray also has the wall in its way.
    AddShot(std::make_shared<AimedRay>(fw::Vector2(300.0f, 332.0f), fw::Vector2(24.0f, 0.0f)));
    WalkShots();
    EXPECT_EQ(player->Health, 15 - AimedRay::RayDamage);
    EXPECT_TRUE(MainGame::TimedEffects.empty());
}

TEST_F(FoeShotTest, RaysWithoutAStepOrWithoutAnEndStopWithOneLogLine) {
    std::vector<std::string> lines;
    fw::Log::SetQuiet(true);
    // The sink holds a reference to the local list, so it has to be taken out again before the
    // test returns.
    fw::Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    auto still = std::make_shared<AimedRay>(fw::Vector2(300.0f, 300.0f), fw::Vector2(0.0f, 0.0f));
    still->Update(Time());
    EXPECT_FALSE(still->Alive);
    // Without a camera nothing is out of view: only the step limit ends it.
    MainGame::CameraInstance.reset();
    player->Health = 0;
    // At a thousandth of a pixel a step the ray hardly leaves its start, so it runs into the step
    // limit before it could meet anything.
    auto endless = std::make_shared<HazardRay>(fw::Vector2(300.0f, 300.0f), fw::Vector2(0.001f, 0.0f));
    endless->Update(Time());
    EXPECT_FALSE(endless->Alive);
    // The log is shared by the whole process, so the sink and the quiet setting are put back
    // before the checks, where a failed assertion would return early.
    fw::Log::SetSink({});
    fw::Log::SetQuiet(false);
    // One line for each ray, in the order they were updated; asserted because both lines are
    // indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(log::LogRayStill), std::string::npos);
    EXPECT_NE(lines[1].find(log::LogRayTooLong), std::string::npos);
}

TEST_F(FoeShotTest, TheHazardRaySendsThePlayerBackInsteadOfHurtingHimAndStopsAtWalls) {
    auto ray = std::make_shared<HazardRay>(fw::Vector2(100.0f, 632.0f), fw::Vector2(20.0f, 0.0f));
    ray->Update(Time());
    // Full health together with a running timer shows that he was sent back and not hurt.
    EXPECT_EQ(player->Health, 15);
    EXPECT_EQ(player->HazardTimer, 900.0f);
    EXPECT_TRUE(Played(cue::CuePlayerHazard));
    // Already counting down, he is passed over; the ray stops at the first solid cell.
    Cell(9, 18, collision::Solid);
    // At y 610 this ray runs inside row 9 (576 to 640). From x 100 in steps of 20 it reaches 1140
    // outside the solid cell and 1160 inside it, as that cell begins at 1152.
    auto second = std::make_shared<HazardRay>(fw::Vector2(100.0f, 610.0f), fw::Vector2(20.0f, 0.0f));
    second->Update(Time());
    EXPECT_FALSE(second->Alive);
    EXPECT_GE(second->Position.X, 1152.0f);
    EXPECT_LT(second->Position.X, 1200.0f);
}

TEST_F(FoeShotTest, TheTwinOrbBouncesOffFloorsAndTheLargeOrbKnocksDownARestingPillar) {
    player->Position = {100.0f, 600.0f};
    Cell(6, 5, collision::Solid);
    // From y 380 a step of 7 puts it at 387, 3 pixels into the cell whose top is at 384. Only the
    // vertical speed is turned round; the sideways one is kept.
    auto twin = std::make_shared<ReboundingBossOrb>(fw::Vector2(352.0f, 380.0f), fw::Vector2(7.0f, 7.0f));
    twin->Update(Time());
    EXPECT_TRUE(twin->Alive);
    EXPECT_EQ(twin->Velocity.Y, -7.0f);
    EXPECT_EQ(twin->Velocity.X, 7.0f);
    EXPECT_TRUE(Played(cue::CueOrbBounce));
    auto pillar = std::make_shared<PillarPlatform>(fw::Vector2(600.0f, 300.0f), 0);
    pillar->Size = {64.0f, 128.0f};
    // Home equal to the position is what makes the pillar a resting one.
    pillar->Home = pillar->Position;
    AddObject(pillar);
    // Inside the pillar, which covers x 600 to 664 and y 300 to 428, so the still orb strikes it
    // in its first update.
    auto orb = std::make_shared<LargeBossOrb>(fw::Vector2(620.0f, 340.0f), fw::Vector2(0.0f, 0.0f));
    orb->Update(Time());
    EXPECT_FALSE(orb->Alive);
    EXPECT_EQ(pillar->Countdown, LargeBossOrb::StruckMs);
    // The hit moves the pillar's home and not only its timer, so it will come to rest at another
    // height.
    EXPECT_EQ(pillar->Home.Y, LargeBossOrb::StruckRestY);
}

TEST_F(FoeShotTest, ArcingShotsBreakIntoTwentyPiecesOnAWall) {
    player->Position = {100.0f, 600.0f};
    auto arc = std::make_shared<HeavyArcingShot>(fw::Vector2(300.0f, 300.0f), fw::Vector2(2.0f, 0.0f));
    // Called directly, so no solid cell has to be set up; the cell numbers passed are arbitrary.
    arc->OnHitWall(0, 0);
    EXPECT_FALSE(arc->Alive);
    ASSERT_EQ(Count(MainGame::Debris), 20);
    EXPECT_TRUE(Played(cue::CueShotBreak));
}

TEST_F(FoeShotTest, EverySheetIsRegisteredAndDrawsItsKind) {
    std::map<std::string, std::string> names;
    AddFoeShotTextureNames(names);
    // A map keeps one entry for a repeated name, so equal sizes also rule out a sheet listed
    // twice.
    EXPECT_EQ(names.size(), FoeShotSheetNames().size());
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    for (const KindCase& k : Kinds) {
        auto shot = k.Create(fw::Vector2(300.0f, 300.0f), fw::Vector2(1.0f, 0.0f));
        // The batch gathers the draws of every kind, so each one is judged by how much the record
        // grows.
        const size_t before = batch.Recorded().size();
        shot->Draw(batch);
        // These two are not required to draw a sprite, so for them the call only has to run
        // through.
        if (k.Name != "ShortRangeShot" && k.Name != "AimedRay") {
            EXPECT_GT(batch.Recorded().size(), before) << k.Name;
        }
    }
    batch.End();
}

TEST_F(FoeShotTest, TheContentHoldsEverySheet) {
    const auto root = std::filesystem::path(EMBER_SOURCE_DIR) / "content";
    fw::ContentManager content(root.string());
    // Lends the global a local object, so it must be set back before that object is destroyed. The
    // loop uses EXPECT, which does not return on failure, so the reset below is still reached when
    // a sheet is missing.
    MainGame::Content = &content;
    for (const char* name : FoeShotSheetNames())
        EXPECT_FALSE(MainGame::TextureRegistryInstance->Get(name)->IsPlaceholder()) << name;
    MainGame::Content = nullptr;
}

}  // namespace
}  // namespace game
