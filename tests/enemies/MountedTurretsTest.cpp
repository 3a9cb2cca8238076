// The rail turret's rail, its two firing modes by mount, its half-body contact, glow and death, and the
// mounted cannon's volleys, directions, camera range and death, on the fixture room.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/FlickeringOrb.h"
#include "combat/RailShot.h"
#include "enemies/shooters/MountedCannon.h"
#include "enemies/shooters/RailTurret.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "names/CueNames.h"

namespace game::test {
namespace {

// Both foes are tested by setting their timers, rows and directions to a known moment, stepping
// them with the fixture's clock, and reading what they leave in MainGame's shared lists of shots,
// cues, debris and effects. RunAndCollect turns the growth of the shot list into update numbers
// and velocities, which the tables compare with hand-worked counts. Those lists outlive a single
// foe, so a table test clears the ones it reads from the front or must find without an entry.
bool Played(const std::string& cue) {
    for (const std::string& name : MainGame::RecentCueNames)
        if (name == cue) return true;
    return false;
}

// The shots that leave during a run: the update they left on and their velocity.
struct Fired {
    int Update;
    fw::Vector2 Velocity;
};

// Updates are counted from 1, and shots count as new when they lie past the list's size before the
// update, so the foe must only append. Nothing here moves the shots, so each velocity is the one
// it was fired with.
template <class Foe>
std::vector<Fired> RunAndCollect(Foe& foe, int updates, const fw::GameTime& time) {
    std::vector<Fired> fired;
    for (int u = 1; u <= updates; ++u) {
        const size_t before = MainGame::Projectiles.size();
        foe.Update(time);
        for (size_t i = before; i < MainGame::Projectiles.size(); ++i)
            fired.push_back({u, MainGame::Projectiles[i]->Velocity});
    }
    return fired;
}

using RailTurretTest = FoeTest;

TEST_F(RailTurretTest, RidesItsRailReversingAtEachEndOrSitsOnTheFirstWhenTheEndsMeet) {
    RailTurret turret({500.0f, 500.0f}, 0.0f);
    turret.ModeTimer = 100000.0f;  // keep it moving
    // 64 updates at 2 units cover the 128 units from 500 to 628, and the velocity has already
    // turned when the end is reached.
    for (int i = 0; i < 64; ++i) turret.Update(Time());
    EXPECT_EQ(turret.Position, fw::Vector2(628.0f, 500.0f));
    EXPECT_EQ(turret.Velocity, fw::Vector2(-2.0f, 0.0f));
    for (int i = 0; i < 64; ++i) turret.Update(Time());
    EXPECT_EQ(turret.Position, fw::Vector2(500.0f, 500.0f));
    EXPECT_EQ(turret.Velocity, fw::Vector2(2.0f, 0.0f));
    EXPECT_EQ(turret.Row, RailTurret::OpeningRow) << "closed while it moves";

    turret.RailEnd = turret.RailStart;
    // Off the rail on both axes, so that the single update below shows a jump to the start, not a
    // slide at 2 units.
    turret.Position = {540.0f, 520.0f};
    turret.Update(Time());
    EXPECT_EQ(turret.Position, turret.RailStart);
}

TEST_F(RailTurretTest, FromALevelFileItSlidesAlongXWhateverItsMountWithNoEndToMeet) {
    // Built at the origin with angle 0, then placed and given a wall mount and no rail.
    RailTurret turret({0.0f, 0.0f}, 0.0f);
    turret.Position = turret.SpawnPosition = {700.0f, 500.0f};
    turret.MountAngle = fw::PiOver2;
    turret.ModeTimer = 100000.0f;
    // 200 updates at 2 units take it from 700 to 1100, past 828, where a rail of 128 units from
    // its own position would have turned it.
    for (int i = 0; i < 200; ++i) turret.Update(Time());
    EXPECT_EQ(turret.Position, fw::Vector2(1100.0f, 500.0f));
}

TEST_F(RailTurretTest, ItsFirstUpdateStartsAFiringModeAndTheTimerCountsOnlyWhileItMoves) {
    RailTurret turret({500.0f, 500.0f}, 0.0f);
    turret.Update(Time());
    // Either mode may come up, so the test accepts both and checks only the range of the new
    // timer: 1000 included, 3000 not.
    EXPECT_TRUE(turret.FireMode == RailTurret::Sweep || turret.FireMode == RailTurret::Spread);
    EXPECT_GE(turret.ModeTimer, 1000.0f);
    EXPECT_LT(turret.ModeTimer, 3000.0f);
    const float timer = turret.ModeTimer;
    const fw::Vector2 at = turret.Position;
    for (int i = 0; i < 100; ++i) turret.Update(Time());
    EXPECT_FLOAT_EQ(turret.ModeTimer, timer);
    EXPECT_EQ(turret.Position, at) << "still while it opens, fires and closes";
}

TEST_F(RailTurretTest, TheSweepFiresThreeQuarterTurnsAcrossTheOpenSideByMount) {
    const fw::Vector2 up(0.0f, -20.0f), right(20.0f, 0.0f), down(0.0f, 20.0f), left(-20.0f, 0.0f);
    // Each row turns clockwise on screen, where negative Y is up, and leaves out the side of the
    // mount: down for angle 0, left for a quarter turn.
    const struct {
        float Angle;
        fw::Vector2 First, Second, Third;
    } mounts[] = {{0.0f, left, up, right},
                  {fw::PiOver2, up, right, down},
                  {fw::Pi, right, down, left},
                  {-fw::PiOver2, down, left, up}};
    for (const auto& m : mounts) {
        MainGame::Projectiles.clear();
        RailTurret turret({500.0f, 500.0f}, m.Angle);
        turret.FireMode = RailTurret::Sweep;
        turret.Row = RailTurret::OpeningRow;
        // This counts again once the turret is back to moving, so it must be long enough that no
        // new mode starts before the run ends.
        turret.ModeTimer = 5000.0f;
        // Opening: 11 steps of five updates; firing steps take eight; shots on frames 2, 5 and 8.
        const auto fired = RunAndCollect(turret, 182, Time());
        ASSERT_EQ(fired.size(), 3u) << m.Angle;
        // Opening takes 11 * 5 = 55 updates; frames 2, 5 and 8 then come 16, 40 and 64 updates
        // later, at 71, 95 and 119.
        EXPECT_EQ(fired[0].Update, 71);
        EXPECT_EQ(fired[1].Update, 95);
        EXPECT_EQ(fired[2].Update, 119);
        EXPECT_EQ(fired[0].Velocity, m.First) << m.Angle;
        EXPECT_EQ(fired[1].Velocity, m.Second) << m.Angle;
        EXPECT_EQ(fired[2].Velocity, m.Third) << m.Angle;
        EXPECT_EQ(turret.FireMode, RailTurret::Moving) << "closed after eleven steps";
        EXPECT_NE(dynamic_cast<RailShot*>(MainGame::Projectiles.front().get()), nullptr);
    }
}

TEST_F(RailTurretTest, TheSpreadFiresThreeAtOnceNeverBehindItsMount) {
    const fw::Vector2 up(0.0f, -20.0f), right(20.0f, 0.0f), down(0.0f, 20.0f), left(-20.0f, 0.0f);
    // Unlike the sweep, the shots keep one fixed order, down, left, up, right, with the side
    // behind the mount dropped: angle 0 gives left, up, right.
    const struct {
        float Angle;
        std::vector<fw::Vector2> Shots;  // in firing order
        int RailTurret::*Dark;           // the side behind the mount
    } mounts[] = {{0.0f, {left, up, right}, &RailTurret::FlashDown},
                  {fw::PiOver2, {down, up, right}, &RailTurret::FlashLeft},
                  {fw::Pi, {down, left, right}, &RailTurret::FlashUp},
                  {-fw::PiOver2, {down, left, up}, &RailTurret::FlashRight}};
    for (const auto& m : mounts) {
        MainGame::Projectiles.clear();
        RailTurret turret({500.0f, 500.0f}, m.Angle);
        turret.FireMode = RailTurret::Spread;
        turret.Row = RailTurret::OpeningRow;
        turret.ModeTimer = 5000.0f;
        const auto fired = RunAndCollect(turret, 71, Time());
        ASSERT_EQ(fired.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(fired[i].Update, 71);
            EXPECT_EQ(fired[i].Velocity, m.Shots[i]) << m.Angle << " " << i;
        }
        EXPECT_EQ(turret.*m.Dark, 0);
        EXPECT_EQ(turret.FlashUp + turret.FlashRight + turret.FlashDown + turret.FlashLeft, 30);
        EXPECT_TRUE(Played(cue::CueRailTurretShot));
    }
}

TEST_F(RailTurretTest, OnlyTheHalfOnTheMountedSideHurts) {
    // Each pair moves the player along one axis only, across the edge of the harmful half: on the
    // floor from Y 436 to 470, at a quarter turn from X 492 to 480, as that half is then the left
    // one.
    const struct {
        float Angle;
        fw::Vector2 Player;
        bool Hurt;
    } cases[] = {
        {0.0f, {468.0f, 436.0f}, false},         {0.0f, {468.0f, 470.0f}, true},  // floor: the lower half
        {fw::Pi, {468.0f, 500.0f}, false},       {fw::Pi, {468.0f, 440.0f}, true},
        {fw::PiOver2, {492.0f, 470.0f}, false},  {fw::PiOver2, {480.0f, 470.0f}, true},
        {-fw::PiOver2, {420.0f, 470.0f}, false}, {-fw::PiOver2, {460.0f, 470.0f}, true},
    };
    for (const auto& k : cases) {
        // A fresh player for each case keeps an earlier hit out of the next one; MainGame's
        // pointer is changed too, since TouchPlayer is not handed a player.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = k.Player;
        RailTurret turret({500.0f, 500.0f}, k.Angle);
        const int health = player->Health;
        turret.TouchPlayer();
        EXPECT_EQ(player->Health < health, k.Hurt) << k.Angle << " " << k.Player.X << "," << k.Player.Y;
    }
}

TEST_F(RailTurretTest, EachLitSideGlowsSevenTimesOver) {
    EntityRenderer renderer;
    renderer.TurretSideGlow = fw::Texture2D::Placeholder("turret_side");
    RailTurret turret({500.0f, 500.0f}, 0.0f);
    // A side glows only while its counter is above 1: 10, 0, 0, 1 lights one side for 7 draws, and
    // 0, 3, 0, 5 lights two for 14.
    const struct {
        int Up, Right, Down, Left;
        size_t Draws;
    } cases[] = {{2, 2, 2, 2, 28}, {1, 0, 0, 0, 0}, {10, 0, 0, 1, 7}, {0, 3, 0, 5, 14}};
    for (const auto& k : cases) {
        turret.FlashUp = k.Up;
        turret.FlashRight = k.Right;
        turret.FlashDown = k.Down;
        turret.FlashLeft = k.Left;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        turret.DrawGlow(batch, renderer);
        batch.End();
        EXPECT_EQ(batch.Recorded().size(), k.Draws);
    }
}

TEST_F(RailTurretTest, TheSideGlowTurnsAboutTheTexturesCentreInWholeHalves) {
    EntityRenderer renderer;
    RailTurret turret({500.0f, 500.0f}, 0.0f);
    turret.FlashUp = 2;
    // The halving is done in whole numbers: 9 by 7 gives 4 and 3, not 4.5 and 3.5, and a single
    // pixel gives 0.
    const struct {
        int Width, Height;
        float OriginX, OriginY;
    } cases[] = {{16, 8, 8.0f, 4.0f}, {9, 7, 4.0f, 3.0f}, {1, 1, 0.0f, 0.0f}};
    for (const auto& k : cases) {
        renderer.TurretSideGlow = std::make_shared<fw::Texture2D>("turret_side", k.Width, k.Height);
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        turret.DrawGlow(batch, renderer);
        batch.End();
        ASSERT_FALSE(batch.Recorded().empty());
        EXPECT_FLOAT_EQ(batch.Recorded().front().Origin.X, k.OriginX) << k.Width;
        EXPECT_FLOAT_EQ(batch.Recorded().front().Origin.Y, k.OriginY) << k.Height;
    }
}

TEST_F(RailTurretTest, DiesOnceWithLootATintAndNineFragments) {
    RailTurret turret({500.0f, 500.0f}, 0.0f);
    auto shot = AddShot(turret.Position, 10);
    turret.TakeHit(*shot);
    EXPECT_FLOAT_EQ(turret.HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);
    turret.Update(Time());
    EXPECT_FALSE(turret.Alive);
    EXPECT_EQ(MainGame::TintCounter2, 100);
    // A second death must add nothing: the debris stays at nine pieces, kinds 20 to 28, and the
    // timed effects at one.
    turret.Die();
    ASSERT_EQ(MainGame::Debris.size(), 9u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 20);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 28);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
}

// Holds the cannon through a shared pointer so that the table tests can put a new one in its place
// for each case.
class MountedCannonTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        cannon = std::make_shared<MountedCannon>(fw::Vector2(900.0f, 600.0f));  // near the camera at (960, 640)
    }
    std::shared_ptr<MountedCannon> cannon;
};

TEST_F(MountedCannonTest, VolleysOfThreeStartAfterItsReloadAndRepeatEveryVolleyAndReload) {
    // The first shot falls on update 182 and the others 12 apart, four steps of three. The next
    // volley starts 224 updates later, 180 of waiting and 44 for the volley, and the run ends well
    // before a third.
    const auto fired = RunAndCollect(*cannon, 440, Time());
    // 180 frames of waiting; then steps of three updates, a shot every fourth step.
    const int expected[] = {182, 194, 206, 406, 418, 430};
    ASSERT_EQ(fired.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fired[i].Update, expected[i]) << i;
        EXPECT_EQ(fired[i].Velocity, fw::Vector2(0.0f, -20.0f));
    }
    EXPECT_NE(dynamic_cast<FlickeringOrb*>(MainGame::Projectiles.front().get()), nullptr);
    EXPECT_EQ(MainGame::Projectiles.front()->Position, cannon->Position);
    EXPECT_TRUE(cannon->RunsOffView());
}

TEST_F(MountedCannonTest, FiresAlongItsDirectionAndBetweenTheAxesOnlyMakesTheNoise) {
    // Directions are matched as given: 360 is not wrapped round to 0 and fires nothing, though the
    // cue still plays.
    const struct {
        int Direction;
        bool Shoots;
        fw::Vector2 Velocity;
    } cases[] = {{0, true, {0.0f, -20.0f}},   {90, true, {20.0f, 0.0f}}, {180, true, {0.0f, 20.0f}},
                 {270, true, {-20.0f, 0.0f}}, {45, false, {}},           {360, false, {}}};
    for (const auto& k : cases) {
        MainGame::Projectiles.clear();
        MainGame::RecentCueNames.clear();
        cannon = std::make_shared<MountedCannon>(fw::Vector2(900.0f, 600.0f));
        cannon->FireDirection = k.Direction;
        // Skips the 180 updates of waiting, so the three shots fall on updates 2, 14 and 26,
        // within the 30 that are run.
        cannon->WaitCountdown = 0;
        const auto fired = RunAndCollect(*cannon, 30, Time());
        EXPECT_TRUE(Played(cue::CueCannonShot)) << k.Direction;
        if (!k.Shoots) {
            EXPECT_TRUE(fired.empty()) << k.Direction;
            continue;
        }
        ASSERT_EQ(fired.size(), 3u) << k.Direction;
        EXPECT_EQ(fired[0].Velocity, k.Velocity) << k.Direction;
    }
}

TEST_F(MountedCannonTest, OutsideItsCameraRangeTheVolleyRunsOnWithoutShotsOrCue) {
    // With the camera at (960, 640), both limits are exclusive: 749 units across fires and 750
    // does not, 499 up fires and 500 down does not.
    const struct {
        fw::Vector2 At;
        bool Fires;
    } cases[] = {{{211.0f, 640.0f}, true},  {{210.0f, 640.0f}, false}, {{200.0f, 640.0f}, false},
                 {{1709.0f, 640.0f}, true}, {{960.0f, 141.0f}, true},  {{960.0f, 1140.0f}, false}};
    for (const auto& k : cases) {
        MainGame::Projectiles.clear();
        MainGame::RecentCueNames.clear();
        cannon = std::make_shared<MountedCannon>(k.At);
        cannon->WaitCountdown = 0;
        const auto fired = RunAndCollect(*cannon, 36, Time());
        EXPECT_EQ(fired.size(), k.Fires ? 3u : 0u) << k.At.X << "," << k.At.Y;
        EXPECT_EQ(Played(cue::CueCannonShot), k.Fires);
        // Out of range the state still advances and the reload is set again, so the cannon keeps
        // its rhythm instead of holding a shot back.
        EXPECT_EQ(cannon->Row, MountedCannon::CoolingRow) << "the volley ran its course";
        EXPECT_EQ(cannon->WaitCountdown, MountedCannon::DefaultReload);
    }
}

TEST_F(MountedCannonTest, DiesOnceWithLootAndTheTurretsTenFragmentsButNoTint) {
    cannon->OnAreaHit();
    cannon->Update(Time());
    EXPECT_FALSE(cannon->Alive);
    cannon->Die();
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_EQ(MainGame::Debris.front()->Kind, 90);
    EXPECT_EQ(MainGame::Debris.back()->Kind, 99);
    EXPECT_EQ(MainGame::TintCounter2, 0);
}

}  // namespace
}  // namespace game::test
