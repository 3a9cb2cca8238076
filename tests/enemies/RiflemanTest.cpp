// The patrolling rifleman on a floor of the fixture room: its patrol, walls and bounds, the trigger
// band and the three-dart burst, the armour, the stomp and its way back up, and its death.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/Dart.h"
#include "enemies/shooters/PatrolRifleman.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"

namespace game::test {
namespace {

// Puts a rifleman on a full floor, ready to fire, and steps it by hand through Run. Tests steer it
// by placing the player, setting its state or rebuilding it between cases. Only the rifleman is
// updated, so its darts stay where they were fired and their starting place and speed can be read
// later.
class RiflemanTest : public FoeTest {
protected:
    static constexpr int FloorRow = 10;  // its top at 640: a rifleman standing there has its centre at 608
    static constexpr float StandY = 608.0f;

    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) Cell(FloorRow, c, collision::Solid);
        rifle = std::make_shared<PatrolRifleman>(fw::Vector2(1000.0f, StandY));
        // Cleared so that a burst depends on the player's place alone; tests of the wait set their
        // own value.
        rifle->FireCooldown = 0;
    }
    void Run(int updates) {
        for (int i = 0; i < updates; ++i) rifle->Update(Time());
    }
    std::shared_ptr<PatrolRifleman> rifle;
};

TEST_F(RiflemanTest, WalksItsPatrolOnTheFloorAndTurnsAtTheBoundAndAtAWall) {
    // At 2 per update, 112 updates cover 224 and end exactly on the bound at 1224, which does not
    // turn it yet.
    Run(112);
    EXPECT_FLOAT_EQ(rifle->Position.X, 1224.0f);
    EXPECT_NEAR(rifle->Position.Y, StandY, 0.5f) << "gravity and the floor hold it";
    EXPECT_EQ(rifle->Facing, 1);
    Run(1);  // past the bound: clamped and turned
    EXPECT_FLOAT_EQ(rifle->Position.X, 1224.0f);
    EXPECT_EQ(rifle->Facing, -1);
    EXPECT_LT(rifle->Velocity.X, 0.0f);
    // Ten steps back at 2 each: 1224 - 20 = 1204.
    Run(10);
    EXPECT_FLOAT_EQ(rifle->Position.X, 1204.0f);
    EXPECT_EQ(rifle->Flip, fw::SpriteEffects::FlipHorizontally);

    // A wall cell in its way sends it back at once.
    rifle = std::make_shared<PatrolRifleman>(fw::Vector2(1000.0f, StandY));
    Cell(FloorRow - 1, 17, collision::RegularFoeWall);  // x 1088 to 1152
    // After 28 updates it is at 1056 with its right side touching the wall at 1088. The 29th is
    // blocked and turns it, and the 30th is its first step back.
    Run(29);
    EXPECT_FLOAT_EQ(rifle->Position.X, 1056.0f);
    EXPECT_EQ(rifle->Facing, -1);
    Run(1);
    EXPECT_FLOAT_EQ(rifle->Position.X, 1054.0f);
}

TEST_F(RiflemanTest, StartsABurstOnlyForAPlayerAheadInsideTheBandOnceItsCooldownIsOut) {
    const struct {
        fw::Vector2 Player;
        int Cooldown;
        bool Fires;
    } cases[] = {
        {{1300.0f, 563.0f}, 0, true}, {{1300.0f, 562.0f}, 0, false},  // top 46 above the centre: on a ledge
        {{1300.0f, 629.0f}, 0, true}, {{1300.0f, 630.0f}, 0, false},  // 22 below
        {{1499.0f, 600.0f}, 0, true}, {{1500.0f, 600.0f}, 0, false},  // 500 ahead
        {{1001.0f, 600.0f}, 0, true}, {{900.0f, 600.0f}, 0, false},   // walking away: never
        {{1300.0f, 600.0f}, 1, true}, {{1300.0f, 600.0f}, 2, false},  // the cooldown counts down first
    };
    for (const auto& k : cases) {
        rifle = std::make_shared<PatrolRifleman>(fw::Vector2(1000.0f, StandY));
        // The count goes down before it is tested: 1 becomes 0 and fires in this update, while 2
        // leaves 1 and does not.
        rifle->FireCooldown = k.Cooldown;
        player->Position = k.Player;
        Run(1);
        EXPECT_EQ(rifle->State, k.Fires ? PatrolRifleman::Firing : PatrolRifleman::Patrol)
            << k.Player.X << "," << k.Player.Y;
    }
}

TEST_F(RiflemanTest, ABurstIsThreeDartsTheSecondAndThirdReplayedTwoUpdatesApart) {
    player->Position = {1300.0f, 600.0f};
    std::vector<int> shotUpdates;
    int backOnPatrol = 0;
    for (int u = 1; u <= 140 && backOnPatrol == 0; ++u) {
        const size_t before = MainGame::Projectiles.size();
        rifle->Update(Time());
        // Nothing removes darts during this test, so a longer list means a shot in this update.
        if (MainGame::Projectiles.size() > before) shotUpdates.push_back(u);
        // The first update is skipped, because the return to patrol can only be looked for once
        // the burst has begun.
        if (u > 1 && rifle->State == PatrolRifleman::Patrol) backOnPatrol = u;
        if (u == 1) {
            EXPECT_TRUE(CuePlayed(cue::CueRiflemanAlert));
        }
    }
    // Steps of 71 ms take five updates: frame 11 at the 55th; each replay starts 55 ms into a step,
    // so the next shot comes two updates after the replay begins.
    EXPECT_EQ(shotUpdates, (std::vector<int>{55, 62, 69}));
    // Twelve steps of five updates follow the last dart: 69 + 60 = 129.
    EXPECT_EQ(backOnPatrol, 129);
    // It stood still from the update that raised the gun (every dart left from x 1048) and walks on
    // in the update that lowers it.
    EXPECT_FLOAT_EQ(rifle->Position.X, 1002.0f);
    ASSERT_EQ(MainGame::Projectiles.size(), 3u);
    for (const auto& shot : MainGame::Projectiles) {
        EXPECT_NE(dynamic_cast<Dart*>(shot.get()), nullptr);
        // The muzzle is 48 ahead of the rifleman and 24 above its centre, and all three darts must
        // start from that same point.
        EXPECT_FLOAT_EQ(shot->Position.X, 1048.0f);
        EXPECT_NEAR(shot->Position.Y, StandY - 24.0f, 0.5f);
        EXPECT_EQ(shot->Velocity, fw::Vector2(15.0f, 0.0f));
        EXPECT_EQ(shot->Damage, PatrolRifleman::DartDamage);
    }
    EXPECT_TRUE(CuePlayed(cue::CueRiflemanShot));
    EXPECT_TRUE(CuePlayed(cue::CueRailTurretShot));
    // The last dart set the wait before the next burst.
    EXPECT_GE(rifle->FireCooldown, 160 - 60);
    // The wait was drawn at update 69 and has counted down for the 60 updates to 129. A draw of
    // 160, the lowest, would therefore read 100 here.
    EXPECT_LT(rifle->FireCooldown, 300);
}

TEST_F(RiflemanTest, PatrollingArmourSendsShotsUpExceptTheBeamAndEveryOtherStateTakesThem) {
    // The armour counts during patrol alone, and there the beam still gets through. In the other
    // four states an ordinary shot does its 3 damage and is used up.
    const struct {
        int State;
        bool Beam;
        bool Hurts;
    } cases[] = {
        {PatrolRifleman::Patrol, false, false}, {PatrolRifleman::Patrol, true, true},
        {PatrolRifleman::Firing, false, true},  {PatrolRifleman::Squashed, false, true},
        {PatrolRifleman::Dazed, false, true},   {PatrolRifleman::Recovering, false, true},
    };
    for (const auto& k : cases) {
        rifle = std::make_shared<PatrolRifleman>(fw::Vector2(1000.0f, StandY));
        rifle->State = k.State;
        std::shared_ptr<Projectile> shot;
        if (k.Beam) {
            shot = std::make_shared<BeamGunBeam>(fw::Vector2(990.0f, StandY), BeamGunBeam::AngleRight);
        } else {
            shot = std::make_shared<Projectile>();
            shot->Position = {990.0f, StandY};
        }
        shot->Velocity = {12.0f, 0.0f};
        shot->Damage = 3;
        rifle->TakeHit(*shot);
        if (k.Hurts) {
            // The starting health of 10 less the shot's 3.
            EXPECT_EQ(rifle->Health, 7) << k.State;
            EXPECT_FLOAT_EQ(rifle->HitFlash, 60.0f);
            if (!k.Beam) {
                EXPECT_FALSE(shot->Alive);
            }
        } else {
            EXPECT_EQ(rifle->Health, PatrolRifleman::StartHealth);
            EXPECT_TRUE(shot->Alive);
            // The turned shot stays alive, loses its sideways speed, and continues straight up
            // from 40 above where it struck.
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
            EXPECT_EQ(shot->Position, fw::Vector2(990.0f, StandY - 40.0f));
        }
    }
}

TEST_F(RiflemanTest, ContactHurtsOnlyWhileUprightAndALandingOnAPatrollingOneIsAStomp) {
    // A stomp needs a patrolling rifleman and an airborne player; the same state with the player
    // on the ground hurts the player instead. A firing one cannot be stomped: it hurts at 560, 48
    // above its centre, but no longer at 544, which is 64 above.
    const struct {
        int State;
        bool OnGround;
        float PlayerY;
        bool Hurt, Stomp;
    } cases[] = {
        {PatrolRifleman::Patrol, false, 520.0f, false, true},     {PatrolRifleman::Patrol, true, 560.0f, true, false},
        {PatrolRifleman::Firing, false, 560.0f, true, false},     {PatrolRifleman::Firing, false, 544.0f, false, false},
        {PatrolRifleman::Squashed, true, 560.0f, false, false},   {PatrolRifleman::Dazed, false, 560.0f, false, false},
        {PatrolRifleman::Recovering, true, 560.0f, false, false},
    };
    for (const auto& k : cases) {
        rifle = std::make_shared<PatrolRifleman>(fw::Vector2(1000.0f, StandY));
        rifle->State = k.State;
        // A value other than 0, so the reset to the first frame by a stomp can be seen.
        rifle->Frame = 3;
        // A new player for each case keeps lost health and the effects of a stomp from reaching
        // the next one. The game's own pointer must be set to the same object, or the fixture and
        // the game would refer to different players.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = {980.0f, k.PlayerY};
        player->OnGround = k.OnGround;
        player->Velocity.Y = 6.0f;
        const int health = player->Health;
        rifle->TouchPlayer();
        EXPECT_EQ(player->Health < health, k.Hurt) << k.State << " " << k.PlayerY;
        if (k.Stomp) {
            EXPECT_EQ(rifle->State, PatrolRifleman::Squashed);
            EXPECT_EQ(rifle->Frame, 0);
            // The stomp places the player 92 above the rifleman's centre and replaces the fall of
            // 6 with an upward speed of 16.
            EXPECT_FLOAT_EQ(player->Position.Y, StandY - 92.0f);
            EXPECT_FLOAT_EQ(player->Velocity.Y, -16.0f);
            EXPECT_FLOAT_EQ(player->FallTerm, 0.0f);
            EXPECT_EQ(player->ActivityTimer, 250);
            EXPECT_TRUE(CuePlayed(cue::CueRiflemanStomp));
        } else {
            EXPECT_EQ(rifle->State, k.State);
        }
    }
}

TEST_F(RiflemanTest, ASquashedRiflemanLiesDazedGetsUpAndFiresAtOnceTowardThePlayer) {
    // At most 147 of this can have run off when the rifle comes up, so the burst at the end shows
    // that getting up does not wait for the cooldown.
    rifle->FireCooldown = 250;
    rifle->State = PatrolRifleman::Squashed;
    rifle->Frame = 0;
    rifle->FrameTimer = 0.0f;
    player->Position = {700.0f, 600.0f};  // behind it, level with it
    // The counts run from the start of the test: 45 updates squashed, 72 dazed and 30 recovering.
    // Checking the update before each change as well pins the change to a single update.
    const struct {
        int After;
        int State;
    } checkpoints[] = {{44, PatrolRifleman::Squashed},    {45, PatrolRifleman::Dazed},
                       {116, PatrolRifleman::Dazed},      {117, PatrolRifleman::Recovering},
                       {146, PatrolRifleman::Recovering}, {147, PatrolRifleman::Firing}};
    int done = 0;
    for (const auto& k : checkpoints) {
        Run(k.After - done);
        done = k.After;
        EXPECT_EQ(rifle->State, k.State) << k.After;
        EXPECT_FLOAT_EQ(rifle->Position.X, 1000.0f) << "it does not walk while down";
    }
    EXPECT_FLOAT_EQ(rifle->Velocity.X, -2.0f);
    EXPECT_TRUE(CuePlayed(cue::CueRiflemanRecover));
    // The first dart of a burst leaves at its 55th update, so 60 are enough for at least one.
    Run(60);
    ASSERT_FALSE(MainGame::Projectiles.empty());
    EXPECT_EQ(MainGame::Projectiles.front()->Velocity, fw::Vector2(-15.0f, 0.0f));
}

TEST_F(RiflemanTest, AtAPatrolBoundTheWholeVelocityTurnsSoAFallingRiflemanGoesUp) {
    for (int c = 0; c < Columns; ++c) Cell(FloorRow, c, collision::Empty);
    rifle->Position = {1223.0f, 300.0f};
    rifle->Velocity = {2.0f, 3.0f};
    // The step to 1225 is clamped to 1224. Gravity has raised the fall from 3 to 3.4 before the
    // velocity is reversed, so the result is -3.4 and not -3.
    Run(1);
    EXPECT_FLOAT_EQ(rifle->Position.X, 1224.0f);
    EXPECT_FLOAT_EQ(rifle->Velocity.X, -2.0f);
    EXPECT_FLOAT_EQ(rifle->Velocity.Y, -3.4f);
}

TEST_F(RiflemanTest, StandsOnTheTopOfAPlatformStackAndRisesThroughAPlatformFromInside) {
    for (int c = 0; c < Columns; ++c) Cell(FloorRow, c, collision::OneWay);
    Cell(FloorRow - 1, 15, collision::OneWay);  // a stack of two at x 960 to 1024
    rifle->Position = {992.0f, 500.0f};
    rifle->Velocity = {0.0f, 0.0f};
    // It falls straight down onto the upper platform, whose top is at 576, and its centre comes to
    // rest 32 higher at 544.
    Run(60);
    EXPECT_NEAR(rifle->Position.Y, StandY - 64.0f, 0.5f) << "on the upper platform, not inside the stack";

    // Its centre at 700 puts its top at 668, inside the row from 640 to 704. One update with
    // gravity changes -3 to -2.6, giving 700 - 2.6 = 697.4 if the platform does not interfere.
    rifle = std::make_shared<PatrolRifleman>(fw::Vector2(600.0f, 700.0f));  // its top inside the platform row
    rifle->Velocity = {0.0f, -3.0f};
    Run(1);
    EXPECT_FLOAT_EQ(rifle->Position.Y, 697.4f) << "a platform never pushes it down";
}

TEST_F(RiflemanTest, DiesOnceWithElevenFragmentsTheFourthInWholeUnits) {
    auto shot = std::make_shared<BeamGunBeam>(rifle->Position, BeamGunBeam::AngleRight);
    // More than the rifleman's 10 health. The beam is used because an ordinary shot would be
    // turned by the armour of a patrolling one.
    shot->Damage = 20;
    rifle->TakeHit(*shot);
    Run(1);
    EXPECT_FALSE(rifle->Alive);
    // Neither another Die nor another update may add fragments or a second timed effect.
    rifle->Die();
    Run(1);
    ASSERT_EQ(MainGame::Debris.size(), 11u);
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    // Kind 52 appears twice, so eleven fragments cover ten kinds, and the order of creation is
    // checked too.
    const int kinds[] = {50, 51, 52, 52, 53, 54, 55, 56, 57, 58, 59};
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(MainGame::Debris[i]->Kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(MainGame::Debris[3]->Velocity.Y, -4.0f);
    EXPECT_EQ(MainGame::Debris[9]->Height, 40);
}

}  // namespace
}  // namespace game::test
