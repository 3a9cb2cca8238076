// The swarm hopper and the hornet on fixture grids: the hopper's standing cycle, hops, landings on
// solid, one-way and object surfaces, the level whose player must be above it; the hornet's waking,
// dashes and stillness while dormant; both kinds' hits (the heavy slug flies on) and deaths.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/HeavyShot.h"
#include "enemies/contact/DartingHornet.h"
#include "enemies/contact/SwarmHopper.h"
#include "level/CollisionValues.h"
#include "objects/structures/HitBreakBlock.h"

namespace game::test {
namespace {

// Runs hoppers and hornets on a small grid with a solid floor and checks where they come to rest,
// when they hop, wake or dash, and how they take hits and die. HopperTest clears the shared lists,
// seeds the shared random source and lays the floor; HornetWakeTest builds on it and adds a
// dormant hornet in the air. Many tests set Row, Velocity or HopTimer directly to reach a state
// without playing up to it. Values drawn at random are checked as ranges, while landings and
// push-outs are checked exactly.
constexpr float StandY = 768.0f - 20.0f;  // a hopper's centre standing on it

class HopperTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        ClearLiveLists();
        // A fixed seed makes the random speeds and waits repeat from run to run.
        MainGame::SharedRandom.Seed(11);
        for (int c = 0; c < Columns; ++c) Cell(FixtureFloorRow, c, collision::Solid);
    }
    // A hopper settled on the floor, its hop timer set.
    std::shared_ptr<SwarmHopper> StandingHopper(float x, float hopMs) {
        // Made 10 above its standing height, so it has to fall and land by itself before a test
        // uses it.
        auto hopper = std::make_shared<SwarmHopper>(fw::Vector2(x, StandY - 10.0f));
        for (int i = 0; i < 10 && !hopper->OnGround; ++i) hopper->Update(Time());
        // Set after the landing, so the countdown starts from exactly the value that the test
        // asked for.
        hopper->HopTimer = hopMs;
        return hopper;
    }
};

// Time counts towards a hop only on updates that begin with the hopper on the ground, which is one
// in three. The first loop checks that pattern for six updates, which use 32 of the 100 ms.
TEST_F(HopperTest, AStandingHopperCountsDownOnOneUpdateInThreeThenHops) {
    auto hopper = StandingHopper(600.0f, 100.0f);
    ASSERT_TRUE(hopper->OnGround);
    EXPECT_FLOAT_EQ(hopper->Position.Y, StandY);
    EXPECT_EQ(hopper->Row, SwarmHopper::Resting);
    // Standing (counts), a half-step of fall, a full step that lands it again: 16 ms per 3 updates.
    const bool pattern[] = {true, false, false, true, false, false};
    for (bool standing : pattern) {
        const float before = hopper->HopTimer;
        EXPECT_EQ(hopper->OnGround, standing);
        hopper->Update(Time());
        EXPECT_FLOAT_EQ(before - hopper->HopTimer, standing ? 16.0f : 0.0f);
        // The small fall between two standing updates may sink it by up to 1.5 before it is put
        // back.
        EXPECT_LE(hopper->Position.Y, StandY + 1.5f);
    }
    // 100 ms of standing take 7 standing updates: the seventh hops, toward the player on the left.
    player->Position = {100.0f, 700.0f};
    int updates = 0;
    // 68 ms are left, which takes five more standing updates; at one in three that is about 13
    // updates, so the limit of 40 only stops a hopper that fails to hop.
    while (hopper->Row != SwarmHopper::Rising && updates < 40) {
        hopper->Update(Time());
        ++updates;
    }
    ASSERT_EQ(hopper->Row, SwarmHopper::Rising);
    EXPECT_EQ(hopper->Facing, -1);
    EXPECT_LE(hopper->Velocity.X, -3.0f);
    EXPECT_GE(hopper->Velocity.X, -4.0f);
    EXPECT_LE(hopper->Velocity.Y, -8.0f + 0.5f);
    // The hop has already drawn the next wait, from 100 up to but not including 250 ms.
    EXPECT_GE(hopper->HopTimer, 100.0f);
    EXPECT_LT(hopper->HopTimer, 250.0f);
    // It falls once its speed turns downward and lands on the floor again, resting.
    for (int i = 0; i < 120 && hopper->Row != SwarmHopper::Resting; ++i) hopper->Update(Time());
    EXPECT_EQ(hopper->Row, SwarmHopper::Resting);
    EXPECT_FLOAT_EQ(hopper->Position.Y, StandY);
}

// The cell spans x 640 to 703 and y 512 to 575, and 672 is its centre line. Both approaches must
// end at 492, which is 20 above its top, with no vertical speed left and the pose unchanged at the
// moment of landing.
TEST_F(HopperTest, OneWayCellsAreLandedOnFromAboveAndCaughtAtTheirMiddleFromBelow) {
    Cell(8, 10, collision::OneWay);  // top at y 512
    const struct {
        float StartY, VelocityY;
        int StartRow;
        float LandedY;
        int RowAfter;
    } cases[] = {
        {400.0f, 4.0f, SwarmHopper::Falling, 492.0f, SwarmHopper::Falling},  // from above: lands, keeps its pose
        {600.0f, -12.0f, SwarmHopper::Rising, 492.0f, SwarmHopper::Rising},  // from below: put on top at the middle
    };
    for (const auto& k : cases) {
        SwarmHopper hopper({672.0f, k.StartY});
        hopper.Velocity = {0.0f, k.VelocityY};
        hopper.Row = k.StartRow;
        bool landed = false;
        for (int i = 0; i < 40 && !landed; ++i) {
            hopper.Update(Time());
            landed = hopper.OnGround;
            if (!landed && k.VelocityY < 0.0f) {
                // The cell's middle is at 544. At 12 pixels a step the hopper may pass it slightly
                // before it is caught, so 13 is allowed; a height of 531 or less without landing
                // would mean that it went through.
                EXPECT_GT(hopper.Position.Y, 512.0f + 32.0f - 13.0f);
            }
        }
        ASSERT_TRUE(landed) << k.StartY;
        EXPECT_FLOAT_EQ(hopper.Position.Y, k.LandedY);
        EXPECT_FLOAT_EQ(hopper.Velocity.Y, 0.0f);
        EXPECT_EQ(hopper.Row, k.RowAfter);
    }
}

TEST_F(HopperTest, ASolidCeilingStopsTheHopAndAWallTurnsIt) {
    Cell(8, 10, collision::Solid);  // a block above: its bottom at 576
    SwarmHopper rising({672.0f, 590.0f});
    rising.Velocity = {0.0f, -12.0f};
    rising.Row = SwarmHopper::Rising;
    rising.Update(Time());
    // The first step would carry it from 590 into the block, whose bottom is at 576. It is set 16
    // below that, at 592, and loses its upward speed.
    EXPECT_FLOAT_EQ(rising.Position.Y, 512.0f + 80.0f);
    EXPECT_FLOAT_EQ(rising.Velocity.Y, 0.0f);

    Cell(11, 20, collision::RegularFoeWall);  // a foe wall on the floor, left edge at 1280
    SwarmHopper hopper({1260.0f, StandY});
    // Grounded and with a long wait, the hopper neither falls nor hops in this update, so the wall
    // alone decides the outcome.
    hopper.OnGround = true;
    hopper.HopTimer = 1000.0f;
    hopper.Velocity.X = 4.0f;
    hopper.Update(Time());
    // It starts 20 from the wall's edge, already touching. The step of 4 is undone, and both the
    // speed and the facing turn round.
    EXPECT_FLOAT_EQ(hopper.Position.X, 1280.0f - 20.0f);
    EXPECT_FLOAT_EQ(hopper.Velocity.X, -4.0f);
    EXPECT_EQ(hopper.Facing, -1);
}

// Does for a block in level->Objects what the tests above do for grid cells. The landing height is
// the same, 20 above the top at 512.
TEST_F(HopperTest, ItLandsOnABreakableBlockAndIsPutBelowOneItRisesInto) {
    level->Objects.push_back(std::make_shared<HitBreakBlock>(fw::Vector2(640.0f, 512.0f)));
    SwarmHopper falling({672.0f, 490.0f});
    falling.Velocity = {0.0f, 6.0f};
    falling.Update(Time());
    EXPECT_TRUE(falling.OnGround);
    EXPECT_FLOAT_EQ(falling.Position.Y, 492.0f);

    SwarmHopper rising({672.0f, 590.0f});
    rising.Velocity = {0.0f, -12.0f};
    rising.Update(Time());
    // Set 84 below the block's top, 4 further down than under a solid cell in the same place.
    EXPECT_FLOAT_EQ(rising.Position.Y, 512.0f + 84.0f);
}

// The player's y must be strictly smaller than the standing hopper's: level with it is not enough,
// and one pixel above is.
TEST_F(HopperTest, InTheWaitingLevelsAHopperHopsOnlyWhileThePlayerIsAboveIt) {
    level->GiveRoomRules<SwarmHopper::Rules>().WaitsForTheClimb = true;  // as the vaults give it
    const struct {
        float PlayerY;
        bool Hops;
    } cases[] = {{StandY + 1.0f, false}, {StandY, false}, {StandY - 1.0f, true}};
    for (const auto& k : cases) {
        // A wait of 10 ms runs out on the first standing update, so in the 30 updates that follow
        // only the room's rule can hold the hop back.
        auto hopper = StandingHopper(600.0f, 10.0f);
        player->Position = {800.0f, k.PlayerY};
        bool hopped = false;
        for (int i = 0; i < 30; ++i) {
            hopper->Update(Time());
            // Remembered across the loop, because a hopper that has risen may be falling or
            // resting again by the last update.
            hopped = hopped || hopper->Row == SwarmHopper::Rising;
        }
        EXPECT_EQ(hopped, k.Hops) << k.PlayerY;
    }
}

// Where the room asks it, every hop goes left and the hopper is drawn mirrored, whichever way it faces.
TEST_F(HopperTest, TheRoomsRulesSendItsHopsLeftAndMirrorIt) {
    const struct {
        bool DriftLeft, Mirrored;  // as the sky dock and the sky mast give them
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& k : cases) {
        auto& rules = level->GiveRoomRules<SwarmHopper::Rules>();
        // Both rules are written on every pass, so a setting from the previous case cannot carry
        // over.
        rules.HopsDriftLeft = k.DriftLeft;
        rules.AlwaysMirrored = k.Mirrored;
        player->Position = {1100.0f, 700.0f};  // on its right
        auto hopper = StandingHopper(600.0f, 10.0f);
        for (int i = 0; i < 40 && hopper->Row != SwarmHopper::Rising; ++i) hopper->Update(Time());
        ASSERT_EQ(hopper->Row, SwarmHopper::Rising);
        // The player is on the right, so the facing stays 1 even when the hop drifts left; only
        // the speed obeys that rule.
        EXPECT_EQ(hopper->Facing, 1);
        if (k.DriftLeft) {
            // The drift is exactly 3 to the left, whereas a hop towards the player has at least
            // that speed but varies.
            EXPECT_FLOAT_EQ(hopper->Velocity.X, -3.0f);
        } else {
            EXPECT_GE(hopper->Velocity.X, 3.0f);
        }
        EXPECT_EQ(hopper->Flip == fw::SpriteEffects::FlipHorizontally, k.Mirrored) << k.DriftLeft;
    }
}

// A hit of 1 takes a hopper from 3 health to 2 and starts the flash. A shot that arrives during it
// does no harm and is not used up, so the same one can be used again later.
TEST_F(HopperTest, AHopperTakesOneHitPerFlashAndTheHeavySlugFliesOn) {
    SwarmHopper hopper({600.0f, 600.0f});
    auto first = AddShot({600.0f, 600.0f}, 1);
    auto second = AddShot({600.0f, 600.0f}, 1);
    hopper.TakeHit(*first);
    hopper.TakeHit(*second);  // within the 100 ms flash: refused
    EXPECT_EQ(hopper.Health, 2);
    EXPECT_FALSE(first->Alive);
    EXPECT_TRUE(second->Alive);
    // Six updates would be 96 ms, still within the flash.
    for (int i = 0; i < 7; ++i) hopper.Update(Time());  // 112 ms: the flash is over
    hopper.TakeHit(*second);
    EXPECT_EQ(hopper.Health, 1);

    SwarmHopper other({600.0f, 600.0f});
    HeavyShot slug({600.0f, 600.0f}, {20.0f, 0.0f});
    // Equal to a hopper's full health, so one hit brings it to 0 while the slug stays alive.
    slug.Damage = 3;
    other.TakeHit(slug);
    EXPECT_EQ(other.Health, 0);
    EXPECT_TRUE(slug.Alive);
    const size_t before = MainGame::Debris.size();
    other.Update(Time());
    EXPECT_FALSE(other.Alive);
    // Counted as a difference, so pieces that were in the list beforehand do not matter.
    EXPECT_EQ(MainGame::Debris.size() - before, 3u);
    EXPECT_TRUE(MainGame::Pickups.empty());
}

// Pieces fly opposite to the facing and upwards, three for a hopper and six for a hornet. The
// lists are emptied for each case so that the count belongs to one foe, and the second Die must
// add nothing.
TEST_F(HopperTest, DeathsThrowTheirPiecesAwayFromTheFacingAndHappenOnce) {
    const struct {
        int Facing;
        bool Hornet;
        size_t Pieces;
    } cases[] = {{1, false, 3}, {-1, false, 3}, {1, true, 6}, {-1, true, 6}};
    for (const auto& k : cases) {
        ClearLiveLists();
        // One arm is spelled as a pointer to Enemy so that both arms of the choice have a common
        // type.
        std::shared_ptr<Enemy> foe =
            k.Hornet ? std::shared_ptr<Enemy>(std::make_shared<DartingHornet>(fw::Vector2(600.0f, 600.0f)))
                     : std::make_shared<SwarmHopper>(fw::Vector2(600.0f, 600.0f));
        foe->Facing = k.Facing;
        foe->Die();
        foe->Die();
        ASSERT_EQ(MainGame::Debris.size(), k.Pieces);
        for (const auto& piece : MainGame::Debris) {
            EXPECT_EQ(piece->Velocity.X < 0.0f, k.Facing == 1);
            EXPECT_LT(piece->Velocity.Y, -4.0f);
        }
        EXPECT_EQ(MainGame::Debris[2]->Width, 4);
    }
}

// Four hoppers go straight into the level's foes in the pose that was asked for. They are spread
// up to 16 either side of x 600, move upwards and are not on the ground.
TEST_F(HopperTest, ReleasedHoppersStartInTheAirFlashingAroundThePoint) {
    SwarmHopper::Release({600.0f, 400.0f}, 4, SwarmHopper::Rising);
    ASSERT_EQ(level->Foes.size(), 4u);
    for (const auto& foe : level->Foes) {
        auto* hopper = dynamic_cast<SwarmHopper*>(foe.get());
        ASSERT_NE(hopper, nullptr);
        // Hits are refused while a hopper flashes, so these 200 ms shield it for its first
        // updates.
        EXPECT_FLOAT_EQ(hopper->HitFlash, 200.0f);
        EXPECT_EQ(hopper->Row, SwarmHopper::Rising);
        EXPECT_GE(hopper->Position.X, 584.0f);
        EXPECT_LT(hopper->Position.X, 616.0f);
        EXPECT_GE(hopper->Velocity.X, -4.0f);
        EXPECT_LT(hopper->Velocity.X, 5.0f);
        EXPECT_LT(hopper->Velocity.Y, -2.0f);
        EXPECT_FALSE(hopper->OnGround);
    }
}

// --- the hornet ---

class HornetWakeTest : public HopperTest {
protected:
    void SetUp() override {
        HopperTest::SetUp();
        hornet = std::make_shared<DartingHornet>(fw::Vector2(900.0f, 300.0f));
    }
    std::shared_ptr<DartingHornet> hornet;
};

// The hornet at {900, 300} wakes for a player less than 400 to either side and below it by more
// than 0 and less than 400. Each limit is tried from both sides: 699 wakes it and 700 does not,
// and 501 wakes it and 500 does not.
TEST_F(HornetWakeTest, ADormantHornetNeverMovesAndWakesOnlyForAPlayerBelowItWithinRange) {
    const struct {
        fw::Vector2 Player;
        bool Wakes;
    } cases[] = {
        {{900.0f, 301.0f}, true}, {{900.0f, 300.0f}, false}, {{900.0f, 699.0f}, true},  {{900.0f, 700.0f}, false},
        {{501.0f, 500.0f}, true}, {{500.0f, 500.0f}, false}, {{1299.0f, 500.0f}, true}, {{1300.0f, 500.0f}, false},
    };
    for (const auto& k : cases) {
        hornet = std::make_shared<DartingHornet>(fw::Vector2(900.0f, 300.0f));
        player->Position = k.Player;
        // Seven updates are 112 ms, short of the 120 ms step; the eighth passes it.
        for (int i = 0; i < 8; ++i) hornet->Update(Time());  // one 120 ms step at the eighth update
        EXPECT_EQ(hornet->Frame == 2, k.Wakes) << k.Player.X << "," << k.Player.Y;
        EXPECT_EQ(hornet->Position, fw::Vector2(900.0f, 300.0f));
    }
    // Awake: frames 2 and 3 for one step each, then it moves.
    player->Position = {900.0f, 500.0f};
    hornet = std::make_shared<DartingHornet>(fw::Vector2(900.0f, 300.0f));
    for (int i = 0; i < 8; ++i) hornet->Update(Time());
    EXPECT_EQ(hornet->Frame, 2);
    for (int i = 0; i < 8; ++i) hornet->Update(Time());
    EXPECT_EQ(hornet->Frame, 3);
    // Waking shows in the frame first. Row stays Dormant through frames 2 and 3 and changes at the
    // third step, still without any movement.
    EXPECT_EQ(hornet->Row, DartingHornet::Dormant);
    for (int i = 0; i < 8; ++i) hornet->Update(Time());
    EXPECT_EQ(hornet->Row, DartingHornet::Active);
    EXPECT_EQ(hornet->Position, fw::Vector2(900.0f, 300.0f));
    for (int i = 0; i < 40; ++i) hornet->Update(Time());
    EXPECT_NE(hornet->Position, fw::Vector2(900.0f, 300.0f));
}

TEST_F(HornetWakeTest, AnActiveHornetDashesAtThePlayerEveryFourWingStepsAndSparks) {
    hornet->Row = DartingHornet::Active;
    // More than the 100 updates run below, so the drift set to zero on the next line is not
    // replaced and the speeds come from the dashes alone.
    hornet->DriftFrames = 1000;  // keep the wobble still
    hornet->DriftVelocity = {0.0f, 0.0f};
    player->Position = {1400.0f, 100.0f};  // right and above
    int dashes = 0;
    int buzzFrames = 0;
    // 100 updates make 20 wing steps, or five rounds of four, so five dashes are expected.
    for (int i = 1; i <= 5 * 4 * 5; ++i) {  // a wing step every 5 updates (80 ms)
        const int before = hornet->Frame;
        hornet->Update(Time());
        // Counts the change into the dash frame, not the updates spent in it, since a frame lasts
        // five updates.
        if (hornet->Frame == DartingHornet::DashFrame && before != DartingHornet::DashFrame) {
            ++dashes;
            // The lower limit leaves room for one update's drag on the sideways speed. The signs
            // follow the player, who is to the right and above.
            EXPECT_GE(hornet->Velocity.X, 1.5f - DartingHornet::Drag);
            EXPECT_LT(hornet->Velocity.X, 3.5f);
            EXPECT_LE(hornet->Velocity.Y, -1.5f);
            EXPECT_GT(hornet->Velocity.Y, -3.5f);
        }
        if (hornet->Frame == 0 && before == DartingHornet::DashFrame) ++buzzFrames;
    }
    EXPECT_EQ(dashes, 5);
    EXPECT_EQ(buzzFrames, 5);
    EXPECT_EQ(MainGame::Particles.size(), 100u);  // one spark per frame
    EXPECT_EQ(hornet->Facing, 1);
    EXPECT_EQ(hornet->Flip, fw::SpriteEffects::None);
}

TEST_F(HornetWakeTest, CellsPushAnActiveHornetOutAndTurnItsSidewaysSpeed) {
    Cell(4, 15, collision::Solid);  // a block right of it: left edge at 960
    hornet->Row = DartingHornet::Active;
    hornet->DriftFrames = 1000;
    // The hornet's edge, 16 right of its centre, already touches the block, so a step of 3 has to
    // be pushed back to the same place.
    hornet->Position = {944.0f, 288.0f};
    hornet->Velocity = {3.0f, 0.0f};
    hornet->Update(Time());
    EXPECT_FLOAT_EQ(hornet->Position.X, 960.0f - 16.0f);
    // The test looks at the sign alone and leaves open how much speed remains.
    EXPECT_LT(hornet->Velocity.X, 0.0f);
}

// Unlike the hopper, a hornet takes hits one after another with no update between them, so three
// shots of 1 use up its 3 health.
TEST_F(HornetWakeTest, EveryHitCountsAndAnAreaHitKills) {
    for (int k = 0; k < 3; ++k) {
        auto shot = AddShot(hornet->Position, 1);
        hornet->TakeHit(*shot);
        EXPECT_FALSE(shot->Alive);
    }
    EXPECT_EQ(hornet->Health, 0);
    auto late = AddShot(hornet->Position, 1);
    hornet->TakeHit(*late);
    // At 0 health it no longer takes hits, even before an update has removed it, so the fourth
    // shot flies on.
    EXPECT_TRUE(late->Alive);

    SwarmHopper hopper({600.0f, 600.0f});
    hopper.OnAreaHit();
    hopper.Update(Time());
    EXPECT_FALSE(hopper.Alive);
}

}  // namespace
}  // namespace game::test
