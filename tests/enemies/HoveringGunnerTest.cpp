// The two hovering gunners on a fixture grid: when they burst and what they fire, when they wake and
// where they take station, how walls and floors stop them, how they emerge from a nest, how hits,
// deaths and explosions treat them, and their glows.
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/ShortRangeShot.h"
#include "enemies/shooters/BossGunner.h"
#include "enemies/shooters/LevelGunner.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/CollisionValues.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"

namespace game::test {
namespace {

using HoveringGunnerTest = FoeTest;

// A gunner of the kind, holding still where it stands (its target on itself), the player far off.
template <class T>
std::shared_ptr<T> StillGunner(fw::Vector2 at) {
    auto gunner = std::make_shared<T>(at);
    // With the target on its own position and no bob, the gunner has nothing to steer towards.
    // Movement in a test then comes from the velocity, drift or wall that the test sets up.
    gunner->Target = at;
    gunner->Bob = {0.0f, 0.0f};
    return gunner;
}

// The pointers are borrowed from the global list and hold only while their shots stay in it. The
// exact typeid check is what makes the static_cast valid.
std::vector<const ShortRangeShot*> Shots() {
    std::vector<const ShortRangeShot*> shots;
    for (const auto& p : MainGame::Projectiles)
        if (typeid(*p) == typeid(ShortRangeShot)) shots.push_back(static_cast<const ShortRangeShot*>(p.get()));
    return shots;
}

TEST_F(HoveringGunnerTest, FirstBurstStartsOnTheSecondRowFrameAndSendsSixShotsAtTheKindsDamage) {
    const struct {
        bool Boss;
        int Facing;
        int Damage;
    } cases[] = {{false, 1, 2}, {false, -1, 2}, {true, 1, 10}};
    for (const auto& k : cases) {
        ClearLiveLists();
        std::shared_ptr<HoveringGunner> gunner;
        if (k.Boss) {
            gunner = StillGunner<BossGunner>({960.0f, 640.0f});
        } else {
            gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
        }
        gunner->Facing = k.Facing;
        // 166 ms per row frame: the burst starts on the 11th update of 16 ms (176 ms).
        int startedAt = -1;
        // Muzzle.Frame is -1 at rest and becomes 0 when a burst starts. Ten updates make 160 ms,
        // short of 166, so the eleventh is the first that can start it.
        for (int u = 1; u <= 11; ++u) {
            gunner->Update(Time());
            if (startedAt < 0 && gunner->Muzzle.Frame == 0) startedAt = u;
        }
        EXPECT_EQ(startedAt, 11) << k.Boss;
        EXPECT_TRUE(Shots().empty());
        // One shot each time the burst's clock passes 41 ms (every third update), the sixth on the
        // step that ends the burst.
        std::vector<int> shotAt;
        // Three updates make 48 ms, the first total above 41, so the shots come on 11 + 3 = 14 up
        // to 11 + 18 = 29. Running on to 40 shows that no seventh follows.
        for (int u = 12; u <= 40; ++u) {
            const size_t before = Shots().size();
            gunner->Update(Time());
            if (Shots().size() > before) shotAt.push_back(u);
        }
        EXPECT_EQ(shotAt, (std::vector<int>{14, 17, 20, 23, 26, 29})) << k.Boss;
        EXPECT_EQ(gunner->Muzzle.Frame, -1);
        for (const ShortRangeShot* s : Shots()) {
            EXPECT_EQ(s->Damage, k.Damage);
            // The shots fly level at 20 units an update, and Facing alone gives the direction.
            EXPECT_FLOAT_EQ(s->Velocity.X, 20.0f * static_cast<float>(k.Facing));
            EXPECT_FLOAT_EQ(s->Velocity.Y, 0.0f);
        }
    }
}

TEST_F(HoveringGunnerTest, WakesOnlyStrictlyInsideTheBoxAroundThePlayer) {
    // The box is tested on the point 32 right of and below the gunner's centre.
    const struct {
        float Dx, Dy;
        bool Alerted;
    } cases[] = {{0, 0, true},      {399.5f, 0, true}, {400, 0, false},         {-400, 0, false},
                 {0, 399.5f, true}, {0, -400, false},  {-399.5f, -399.5f, true}};
    for (const auto& k : cases) {
        auto gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
        // 992 and 672 are the gunner's centre plus 32, so Dx and Dy are measured from the tested
        // point itself: 399.5 is inside and exactly 400 is already outside.
        player->Position = {992.0f + k.Dx, 672.0f + k.Dy};
        gunner->Update(Time());
        EXPECT_EQ(gunner->Alerted, k.Alerted) << k.Dx << "," << k.Dy;
    }
    // A hit keeps it hunting for 120 updates wherever the player is.
    player->Position = {64.0f, 64.0f};
    auto gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
    // The hit starts a count of 120. The player is 928 units to the left of the tested point, far
    // outside the box, so the count alone keeps the gunner alerted, and the 121st update ends it.
    gunner->TakeHit(*AddShot(gunner->Position, 1));
    for (int u = 0; u < 120; ++u) gunner->Update(Time());
    EXPECT_TRUE(gunner->Alerted);
    gunner->Update(Time());
    EXPECT_FALSE(gunner->Alerted);
}

TEST_F(HoveringGunnerTest, HuntingTakesStationBesideThePlayerOnlyOnceItHasStrayed) {
    const struct {
        float X;  // the gunner's x, the player at 1000
        float TargetX;
    } cases[] = {
        {1229.0f, 1196.0f},  // more than 228 right: back to 196 right of him
        {1228.0f, 555.0f},   // between the bounds: the target stays
        {839.0f, 872.0f},    // more than 160 left: to 128 left of him
        {840.0f, 555.0f},
    };
    for (const auto& k : cases) {
        auto gunner = StillGunner<LevelGunner>({k.X, 640.0f});
        // 555 marks a target that was left alone, as no station beside a player at 1000 comes out
        // at that value.
        gunner->Target = {555.0f, 0.0f};
        // A running alert count keeps the gunner hunting, so the result does not hinge on the
        // waking box.
        gunner->AlertTimer = 10.0f;
        player->Position = {1000.0f, 600.0f};
        gunner->Update(Time());
        EXPECT_FLOAT_EQ(gunner->Target.X, k.TargetX) << k.X;
        // The height is followed in all the cases, 20 below the player's y, even when the sideways
        // target stays.
        EXPECT_FLOAT_EQ(gunner->Target.Y, 620.0f) << k.X;
        // The cooldown starts only when a new station was chosen, so it also shows which branch
        // was taken.
        EXPECT_EQ(gunner->RetargetCooldown > 0, k.TargetX != 555.0f) << k.X;
    }
}

TEST_F(HoveringGunnerTest, DashesAwayFromThePlayerOnlyAfterTwoSecondsOfHunting) {
    auto gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
    // Long enough to outlast all 130 updates; if the hunt lapsed, the time that leads to the dash
    // could not build up.
    gunner->AlertTimer = 1000.0f;
    player->Position = {600.0f, 600.0f};  // on its left
    int dashAt = -1;
    // Stopping at the first dash leaves Drift and DriftFrames as they were when it began. If none
    // comes, dashAt stays -1 and the check below fails.
    for (int u = 1; u <= 130 && dashAt < 0; ++u) {
        gunner->Update(Time());
        if (gunner->DriftFrames > 0) dashAt = u;
    }
    // 125 updates make exactly 2000 ms and do not count yet, so the comparison is a strict one.
    EXPECT_EQ(dashAt, 126);            // 126 x 16 ms is the first total above 2000
    EXPECT_GT(gunner->Drift.X, 0.0f);  // away from him, to the right
    EXPECT_GE(gunner->DriftFrames, 60);
    EXPECT_LT(gunner->DriftFrames, 100);
}

// The level's gunner is stopped by all three codes. The boss's gunner is stopped by Solid alone
// and flies through both kinds of foe wall.
TEST_F(HoveringGunnerTest, WallsStopTheKindsThatTreatThemAsSolidAndAFacedWallBumpsIt) {
    const struct {
        bool Boss;
        int Code;
        bool Stops;
    } cases[] = {
        {false, collision::Solid, true}, {false, collision::FoeWall, true}, {false, collision::RegularFoeWall, true},
        {true, collision::Solid, true},  {true, collision::FoeWall, false}, {true, collision::RegularFoeWall, false},
    };
    for (const auto& k : cases) {
        // A new grid for each case, so that no wall from the case before can do the stopping.
        level->Collision = CollisionGrid(Rows, Columns);
        Cell(5, 11, k.Code);  // x 704..768, y 320..384
        std::shared_ptr<HoveringGunner> gunner;
        if (k.Boss) {
            gunner = StillGunner<BossGunner>({675.0f, 352.0f});
        } else {
            gunner = StillGunner<LevelGunner>({675.0f, 352.0f});
        }
        gunner->Target = {2000.0f, 352.0f};
        gunner->Velocity = {4.0f, 0.0f};
        gunner->Update(Time());
        // The boss's gunner covers twice its velocity in an update: 683 when nothing stops it,
        // against 679 for the level's gunner.
        const float free = 675.0f + 4.0f * (k.Boss ? 2.0f : 1.0f);
        // The body reaches 32 to each side. A step to 679 would put its right side at 711, inside
        // the wall that starts at 704, so it is set back to 704 - 32 = 672.
        EXPECT_FLOAT_EQ(gunner->Position.X, k.Stops ? 672.0f : free) << k.Boss << " " << k.Code;
        EXPECT_EQ(gunner->BumpTimer, k.Stops ? 100.0f : 0.0f) << k.Boss << " " << k.Code;
    }
    // A wall behind it stops it without a bump; a bump keeps it out of the firing rows.
    level->Collision = CollisionGrid(Rows, Columns);
    Cell(5, 9, collision::Solid);  // x 576..640
    auto gunner = StillGunner<LevelGunner>({675.0f, 352.0f});
    gunner->Target = {0.0f, 352.0f};
    gunner->Velocity = {-4.0f, 0.0f};
    // It faces right but moves left. The step to 671 puts its left side at 639, inside the wall
    // that ends at 640, so it is set back to 672. The bump belongs to a wall on the facing side
    // and does not start.
    gunner->Facing = 1;
    gunner->Update(Time());
    EXPECT_FLOAT_EQ(gunner->Position.X, 672.0f);
    EXPECT_EQ(gunner->BumpTimer, 0.0f);
    gunner->BumpTimer = 100.0f;
    // A firing row is forced while the bump still runs; the update must put the gunner back to
    // hovering, from the first frame.
    gunner->Row = HoveringGunner::RowFiringNear;
    gunner->Update(Time());
    EXPECT_EQ(gunner->Row, HoveringGunner::RowHovering);
    EXPECT_EQ(gunner->Frame, 0);
}

TEST_F(HoveringGunnerTest, HoversTenUnitsAboveAFloorAndHangsUnderACeiling) {
    Cell(10, 10, collision::Solid);  // top at 640
    auto low = StillGunner<LevelGunner>({672.0f, 600.0f});
    low->Update(Time());
    // At 600 its underside is at 632, clear of the floor but closer than 10 units, so it is lifted
    // by 2. The 42 is the half height of 32 plus that gap.
    EXPECT_FLOAT_EQ(low->Position.Y, 598.0f);  // 640 - 42
    // Rising into a ceiling: pushed back under it.
    Cell(4, 10, collision::Solid);  // bottom at 320
    auto high = StillGunner<LevelGunner>({672.0f, 352.0f});
    high->Target = {672.0f, 0.0f};
    high->Velocity = {0.0f, -3.0f};
    // The step to 349 would put its top at 317, above the ceiling's lower side at 320.
    high->Update(Time());
    EXPECT_FLOAT_EQ(high->Position.Y, 352.0f);  // 320 + 32
}

TEST_F(HoveringGunnerTest, EmergingGunnerOnlyDriftsThenStepsForwardAndDriftsUpAway) {
    player->Position = {960.0f, 640.0f};  // close by: it must not wake while emerging
    auto gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
    gunner->EmergeFrames = 3;
    gunner->Drift = {1.0f, 1.0f};
    // Noted first because the test is about the change in depth, not its absolute value.
    const float depth = gunner->Depth;
    gunner->Update(Time());
    EXPECT_EQ(gunner->EmergeFrames, 2);
    EXPECT_EQ(gunner->Row, HoveringGunner::RowHovering);
    EXPECT_FALSE(gunner->Alerted);
    EXPECT_EQ(gunner->Position, fw::Vector2(961.0f, 641.0f));  // by its drift alone
    gunner->Update(Time());
    // This update ends the emerging: the depth goes up by 5 once, and the drift given by the nest
    // is replaced by one that leads upwards and to a side for 60 updates. Sensing the player waits
    // for the update after.
    gunner->Update(Time());  // the count reaches 0: still not sensing this update
    EXPECT_EQ(gunner->EmergeFrames, 0);
    EXPECT_FALSE(gunner->Alerted);
    EXPECT_FLOAT_EQ(gunner->Depth, depth + 5.0f);
    EXPECT_EQ(gunner->DriftFrames, 60);
    EXPECT_LE(gunner->Drift.Y, -1.1f);
    EXPECT_GE(gunner->Drift.Y, -3.0f);
    EXPECT_GE(std::abs(gunner->Drift.X), 1.0f);
    gunner->Update(Time());
    EXPECT_TRUE(gunner->Alerted);
}

TEST_F(HoveringGunnerTest, HitsFlashAndHurtWhileHealthLastsThenLetShotsThrough) {
    auto gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
    auto shot = AddShot(gunner->Position, 4);
    gunner->TakeHit(*shot);
    EXPECT_EQ(gunner->Health, 6);
    EXPECT_EQ(gunner->HitFlash, 60.0f);
    EXPECT_EQ(gunner->AlertTimer, 120.0f);
    EXPECT_FALSE(shot->Alive);
    gunner->TakeHit(*AddShot(gunner->Position, 10));
    // Health is not held at 0: the remaining 6 less 10 gives -4.
    EXPECT_EQ(gunner->Health, -4);
    auto late = AddShot(gunner->Position, 4);
    gunner->TakeHit(*late);
    // A finished gunner no longer uses up shots, so they can go on to whatever is behind it.
    EXPECT_TRUE(late->Alive);
    EXPECT_EQ(gunner->Health, -4);
    // The flash is lowered at the start of the update and again by the base.
    auto flashing = StillGunner<LevelGunner>({960.0f, 640.0f});
    flashing->TakeHit(*AddShot(flashing->Position, 1));
    flashing->Update(Time());
    // Two steps of 16 ms in a single update: 60 - 32 = 28.
    EXPECT_EQ(flashing->HitFlash, 28.0f);
}

TEST_F(HoveringGunnerTest, DeathsDropLootFlashTheScreenAndThrowTheKindsFragmentsOnce) {
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    const struct {
        bool Boss;
        int FirstFragment;
        // The record is made once, before the loop, so the count carries over. It is still 1 after
        // the boss's gunner, which means that kind adds nothing to it.
        int Kills;  // the gunner achievements' counter afterwards
    } cases[] = {{false, 10, 1}, {true, 390, 1}};
    for (const auto& k : cases) {
        ClearLiveLists();
        std::shared_ptr<HoveringGunner> gunner;
        if (k.Boss) {
            gunner = StillGunner<BossGunner>({960.0f, 640.0f});
        } else {
            gunner = StillGunner<LevelGunner>({960.0f, 640.0f});
        }
        // Reset for each case so that the range checked below belongs to this death alone.
        MainGame::TintCounter2 = 0;
        gunner->Health = 0;
        gunner->Update(Time());
        // The update has already carried out the death, so this second call must add nothing; the
        // exact counts of effects and fragments below would show it.
        gunner->Die();
        EXPECT_FALSE(gunner->Alive);
        EXPECT_GE(MainGame::TintCounter2, 30);
        EXPECT_LT(MainGame::TintCounter2, 60);
        ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
        EXPECT_NE(dynamic_cast<DeathBurstEffect*>(MainGame::TimedEffects[0].get()), nullptr);
        ASSERT_EQ(MainGame::Debris.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            const TumblingDebris& d = *MainGame::Debris[i];
            EXPECT_EQ(d.Kind, k.FirstFragment + static_cast<int>(i));
            EXPECT_EQ(d.Position, gunner->Position);
            if (!k.Boss) {
                // The upper bounds are left out: -4 for most pieces, -3 for the rest.
                EXPECT_FLOAT_EQ(d.Velocity.Y, (i == 2 || i >= 7) ? -3.0f : -4.0f) << i;
                // The thresholds for width and height differ, which gives three sizes: pieces 0 to
                // 4 are 36 x 36, 5 and 6 are 36 x 12, and 7 to 9 are 12 x 12.
                EXPECT_EQ(d.Width, i >= 7 ? 12 : 36) << i;
                EXPECT_EQ(d.Height, i >= 5 ? 12 : 36) << i;
            } else {
                EXPECT_EQ(d.Width, 32);
                EXPECT_GE(d.Velocity.Y, -5.0f);
                EXPECT_LT(d.Velocity.Y, -2.95f);
            }
        }
        EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements9And10, k.Kills) << k.Boss;
    }
}

TEST_F(HoveringGunnerTest, ExplosionsFinishTheLevelsGunnerButNotTheBosses) {
    LevelGunner gunner({960.0f, 640.0f});
    BossGunner minion({960.0f, 640.0f});
    gunner.OnAreaHit();
    minion.OnAreaHit();
    EXPECT_EQ(gunner.Health, 0);
    // 20 is the full health of the boss's gunner, so the explosion leaves it untouched.
    EXPECT_EQ(minion.Health, 20);
    EXPECT_TRUE(gunner.Persist);
    EXPECT_FALSE(minion.Persist);  // the editor never writes the boss's gunner
}

TEST_F(HoveringGunnerTest, ContactHurtsByTheKindsDamage) {
    const struct {
        bool Boss;
        int Damage;
    } cases[] = {{false, 4}, {true, 6}};
    for (const auto& k : cases) {
        // A new player for each kind, so that nothing left by the first touch can affect the
        // second. The global pointer is changed along with it to keep both names on the same
        // object.
        player = std::make_shared<Player>();
        player->Position = {900.0f, 600.0f};
        MainGame::PlayerInstance = player;
        const int before = player->Health;
        if (k.Boss) {
            BossGunner({960.0f, 640.0f}).TouchPlayer();
        } else {
            LevelGunner({960.0f, 640.0f}).TouchPlayer();
        }
        EXPECT_EQ(before - player->Health, k.Damage) << k.Boss;
    }
}

TEST_F(HoveringGunnerTest, DrawShowsTheMuzzleFlashOnTheFacingSideOnlyInTheFiringRows) {
    const struct {
        int Row, Facing;
        bool Flash;
        // The flash offset mirrors with the facing. In row 1 it sits 12 units further in than in
        // row 0: -20 against -8 facing right, -212 against -224 facing left. Rows without a flash
        // leave it empty.
        fw::Vector2 Offset;
    } cases[] = {
        {0, 1, true, {-8, -80}},    {0, -1, true, {-224, -80}}, {1, 1, true, {-20, -80}},
        {1, -1, true, {-212, -80}}, {2, 1, false, {}},          {3, -1, false, {}},
    };
    for (const auto& k : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        LevelGunner gunner({500.0f, 300.0f});
        gunner.Row = k.Row;
        gunner.Facing = k.Facing;
        gunner.Muzzle.Frame = 3;
        gunner.HitFlash = 10.0f;
        gunner.Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        ASSERT_EQ(d.size(), k.Flash ? 3u : 2u) << k.Row << "," << k.Facing;
        // The white copy lies 200 below the normal rows, which are 40 high, so row 3 is read from
        // 320 while flashing.
        EXPECT_EQ(d[0].Source->Y, 200 + 40 * k.Row);  // the white copy while it flashes
        EXPECT_EQ(d[1].Position, fw::Vector2(470.0f, 330.0f));
        if (k.Flash) {
            EXPECT_EQ(d[2].Position, fw::Vector2(500.0f, 300.0f) + k.Offset);
            EXPECT_EQ(d[2].Source->X, 3 * 57);
        }
    }
}

TEST_F(HoveringGunnerTest, GlowDoublesTheFlashAndTheJetAndKeepsTheJetDarkInsideTheNest) {
    // The textures are told apart by these names in the recorded draws. A width of 342 holds six
    // flash frames of 57, so the frame 2 used below lies inside it.
    EntityRenderer renderer;
    renderer.GunnerFlashGlow = std::make_shared<fw::Texture2D>("flash", 342, 37);
    renderer.EyesGlow = std::make_shared<fw::Texture2D>("jet", 84, 6);
    const struct {
        int MuzzleFrame, Row, EmergeFrames;
        size_t Flashes, Jets;
    } cases[] = {{-1, 0, 0, 0, 2}, {2, 0, 0, 2, 2}, {2, 2, 0, 0, 2}, {2, 1, 5, 2, 0}};
    // The cases in turn: no burst, so the jet alone; a burst in a firing row; a burst in row 2,
    // where the flash stays dark; and a gunner still emerging, which shows its flash but no jet.
    for (const auto& k : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        LevelGunner gunner({500.0f, 300.0f});
        gunner.Muzzle.Frame = k.MuzzleFrame;
        gunner.Row = k.Row;
        gunner.EmergeFrames = k.EmergeFrames;
        gunner.DrawGlow(batch, renderer);
        batch.End();
        size_t flashes = 0, jets = 0;
        for (const auto& d : batch.Recorded()) {
            // Both glows are drawn twice when they show, so the expected counts are 2 or 0; a
            // count of 1 would mean a layer was lost.
            if (d.Texture == "flash") ++flashes;
            if (d.Texture == "jet") {
                ++jets;
                EXPECT_EQ(d.Position, fw::Vector2(472.0f, 328.0f));
            }
        }
        EXPECT_EQ(flashes, k.Flashes) << k.MuzzleFrame << " " << k.Row;
        EXPECT_EQ(jets, k.Jets) << k.EmergeFrames;
    }
}

}  // namespace
}  // namespace game::test
