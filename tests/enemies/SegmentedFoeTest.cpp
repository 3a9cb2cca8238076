// The segmented bouncing foe in a walled fixture room: the chain laid out by its first update, the
// bounces, contact, the head that cannot die, and the segments cut one by one by the player's shots.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/BurstEffect.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"

namespace game::test {
namespace {

// A shot of the player's weapons, as the segments see it.
class CuttingShot : public Projectile {
public:
    bool HurtsFoeSegments() const override { return true; }
};

class SegmentedFoeTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        for (int c = 0; c < Columns; ++c) {
            Cell(0, c, collision::Solid);
            Cell(Rows - 1, c, collision::Solid);
        }
        for (int r = 0; r < Rows; ++r) {
            Cell(r, 0, collision::Solid);
            Cell(r, Columns - 1, collision::Solid);
        }
        foe = std::make_shared<SegmentedBouncer>(fw::Vector2(960.0f, 640.0f));
    }
    std::shared_ptr<Projectile> CutAt(fw::Vector2 at, int damage = 1) {
        auto shot = std::make_shared<CuttingShot>();
        shot->Position = at;
        shot->Damage = damage;
        MainGame::Projectiles.push_back(shot);
        return shot;
    }
    // One frame of the foe, then the pass drops the shots that ended, as the gameplay frame does.
    void Frame() {
        foe->Update(Time());
        std::erase_if(MainGame::Projectiles, [](const std::shared_ptr<Projectile>& p) { return !p->Alive; });
    }
    fw::Vector2 SegmentAt(int k) const { return foe->Trail[static_cast<size_t>(SegmentedBouncer::TrailIndexOf(k))]; }
    std::shared_ptr<SegmentedBouncer> foe;
};

TEST_F(SegmentedFoeTest, TheFirstUpdateLaysTheChainAlongTheLastTwoHundredSteps) {
    for (int k = 0; k < 10; ++k) EXPECT_EQ(SegmentAt(k), fw::Vector2(960.0f, 640.0f));
    foe->Update(Time());
    ASSERT_EQ(foe->Trail.size(), 200u);
    EXPECT_EQ(foe->PendingSteps, 1);
    EXPECT_EQ(foe->Trail.back(), foe->Position);
    // 200 steps of (3, -3) from (960, 640): the ceiling (bottom at 64) turns it down after 182
    // steps up, so y climbs to 96 and comes back; x runs 600 to the right unhindered.
    EXPECT_FLOAT_EQ(foe->Position.X, 1560.0f);
    EXPECT_FLOAT_EQ(foe->Trail[199 - 12].X, 1524.0f);  // twelve steps back along the path
    EXPECT_NE(SegmentAt(0), SegmentAt(1));
    foe->Update(Time());
    EXPECT_FLOAT_EQ(foe->Position.X, 1563.0f);  // one step per later update
}

TEST_F(SegmentedFoeTest, CellsOfEveryBlockingCodeTurnItFromAnySide) {
    const struct {
        int Code;
        bool Blocks;
    } cases[] = {{collision::Solid, true},          {collision::OneWay, true},  {collision::FoeWall, true},
                 {collision::RegularFoeWall, true}, {collision::Ladder, false}, {collision::Spikes, false},
                 {collision::Hazard, false}};
    for (const auto& k : cases) {
        // A cell right above and right of the head's path: it meets it while rising to the right.
        level->Collision = CollisionGrid(Rows, Columns);
        Cell(8, 16, k.Code);
        SegmentedBouncer f({1000.0f, 620.0f});
        f.PendingSteps = 1;
        for (int i = 0; i < 30; ++i) f.Update(Time());
        EXPECT_EQ(f.Velocity.Y > 0.0f, k.Blocks) << k.Code;
    }
}

TEST_F(SegmentedFoeTest, AWallSetsTheTurnAnimationAndTheFlipFollowsAtItsEnd) {
    foe->Position = {1800.0f, 640.0f};  // the right wall's face is at 1856
    foe->Velocity = {3.0f, 3.0f};
    foe->PendingSteps = 1;
    for (int i = 0; i < 12 && foe->Velocity.X > 0.0f; ++i) foe->Update(Time());
    EXPECT_EQ(foe->Velocity.X, -3.0f);
    EXPECT_EQ(foe->Frame, 1);
    EXPECT_FLOAT_EQ(foe->Position.X, 1824.0f);         // 1856 - 32
    for (int i = 0; i < 12; ++i) foe->Update(Time());  // two 80-ms turn steps past frame 2
    EXPECT_EQ(foe->Frame, 0);
    EXPECT_EQ(foe->Flip, fw::SpriteEffects::FlipHorizontally);
}

TEST_F(SegmentedFoeTest, ShotsAtTheHeadFlashItButNeverKillIt) {
    foe->Update(Time());
    for (int i = 0; i < 20; ++i) {
        auto shot = AddShot(foe->Position, 10);
        foe->TakeHit(*shot);
        foe->Update(Time());
    }
    EXPECT_TRUE(foe->Alive);
    EXPECT_EQ(foe->Health, SegmentedBouncer::RestingHealth);
    EXPECT_EQ(foe->SegmentCount, 10);
    EXPECT_TRUE(MainGame::TimedEffects.empty());
}

TEST_F(SegmentedFoeTest, ACuttingShotKillsTheSegmentItMeetsWithATenDamageRing) {
    foe->Update(Time());
    const fw::Vector2 at = SegmentAt(3);
    auto shot = CutAt(at);
    foe->Update(Time());
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(foe->SegmentCount, 9);
    EXPECT_EQ(foe->SegmentHealth.size(), 9u);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    auto burst = std::dynamic_pointer_cast<BurstEffect>(MainGame::TimedEffects[0]);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->ShotDamage, 10);
    EXPECT_EQ(burst->Position, at + fw::Vector2(3.0f, -3.0f));  // where the segment stood after its step
    ASSERT_EQ(MainGame::Debris.size(), 7u);
    EXPECT_EQ(MainGame::Debris[0]->Kind, 330);
    for (size_t i = 1; i < 7; ++i) EXPECT_EQ(MainGame::Debris[i]->Kind, 331);
}

TEST_F(SegmentedFoeTest, TheBeamPlainShotsAndShotsNearTheViewsEdgePassThrough) {
    foe->Update(Time());
    const fw::Vector2 at = SegmentAt(2);
    auto beam = std::make_shared<BeamGunBeam>(at, 0.0f);
    MainGame::Projectiles.push_back(beam);
    auto plain = AddShot(at, 5);
    MainGame::CameraInstance->View =
        fw::Rectangle(static_cast<int>(at.X) - 127, 0, 1920, 1280);  // the shot lies 127 inside the left edge
    auto nearEdge = CutAt(at);
    foe->Update(Time());
    EXPECT_EQ(foe->SegmentCount, 10);
    EXPECT_TRUE(beam->Alive);
    EXPECT_TRUE(plain->Alive);
    EXPECT_TRUE(nearEdge->Alive);
    MainGame::CameraInstance->View = fw::Rectangle(static_cast<int>(at.X) - 128, 0, 1920, 1280);
    nearEdge->Position = at;
    foe->Update(Time());
    EXPECT_FALSE(nearEdge->Alive);  // on the inner edge counts
    EXPECT_EQ(foe->SegmentCount, 9);
}

TEST_F(SegmentedFoeTest, TheNinthCutKillsTheFoeInTheSameUpdateAfterTheSegmentsRing) {
    foe->Update(Time());
    MainGame::CameraInstance->View = fw::Rectangle(-4000, -4000, 10000, 10000);
    for (int n = 0; n < 8; ++n) {
        CutAt(SegmentAt(0));
        Frame();
        EXPECT_TRUE(foe->Alive);
    }
    EXPECT_EQ(foe->SegmentCount, 2);
    MainGame::TimedEffects.clear();
    MainGame::Debris.clear();
    CutAt(SegmentAt(1));
    foe->Update(Time());
    EXPECT_EQ(foe->SegmentCount, 1);
    EXPECT_FALSE(foe->Alive);
    ASSERT_EQ(MainGame::TimedEffects.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<BurstEffect>(MainGame::TimedEffects[0])->ShotDamage, 10);
    EXPECT_EQ(std::dynamic_pointer_cast<BurstEffect>(MainGame::TimedEffects[1])->ShotDamage, 2);
    ASSERT_EQ(MainGame::Debris.size(), 17u);  // the segment's seven, then the foe's ten
    EXPECT_EQ(MainGame::Debris[7]->Kind, 340);
    EXPECT_EQ(MainGame::Debris[16]->Kind, 349);
    EXPECT_TRUE(MainGame::Pickups.empty());  // no loot
}

TEST_F(SegmentedFoeTest, TheSegmentThatMovesUpIsNotTestedAgainInTheSameUpdate) {
    foe->Update(Time());
    MainGame::CameraInstance->View = fw::Rectangle(-4000, -4000, 10000, 10000);
    // Two shots on the first segment: the first cuts it, and the segment whose health moves up into
    // its place waits for the next update.
    auto first = CutAt(SegmentAt(0));
    auto second = CutAt(SegmentAt(0));
    Frame();
    EXPECT_EQ(foe->SegmentCount, 9);
    EXPECT_FALSE(first->Alive);
    EXPECT_TRUE(second->Alive);
    Frame();
    EXPECT_EQ(foe->SegmentCount, 8);
    EXPECT_FALSE(second->Alive);
}

TEST_F(SegmentedFoeTest, TheHeadHurtsForTenAndASegmentForTwo) {
    foe->Update(Time());
    const int health = player->Health;
    foe->TouchPlayer();
    EXPECT_EQ(player->Health, health - 10);
    auto fresh = std::make_shared<Player>();
    MainGame::PlayerInstance = fresh;
    fresh->Position = SegmentAt(4) - fw::Vector2(32.0f, 32.0f);
    const int before = fresh->Health;
    foe->Update(Time());
    EXPECT_EQ(fresh->Health, before - 2);
}

TEST_F(SegmentedFoeTest, DrawnBeforeItsFirstUpdateEverySegmentSitsOnTheSpawnPoint) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    foe->Draw(batch);
    batch.End();
    const auto& d = batch.Recorded();
    ASSERT_EQ(d.size(), 12u);  // head, ten segments, tail
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(d[i].Position, fw::Vector2(960.0f, 640.0f)) << i;
    EXPECT_EQ(d[11].Position, fw::Vector2(984.0f, 640.0f));  // the later position is not left of it
    EXPECT_EQ(d[11].Effects, fw::SpriteEffects::FlipHorizontally);
}

TEST_F(SegmentedFoeTest, NeighbouringSegmentsShowConsecutiveFramesAndAClockOnItsEndStaysOnTheSheet) {
    const struct {
        int Clock;
        int FirstFrame;
    } cases[] = {{0, 0}, {59, 0}, {60, 1}, {400, 6}, {420, 0}};  // 420 / 60 would be frame 7 of 0..6
    for (const auto& k : cases) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        foe->Body.FrameTimer = static_cast<float>(k.Clock);
        foe->Draw(batch);
        batch.End();
        const auto& d = batch.Recorded();
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(d[static_cast<size_t>(1 + i)].Source->X, (k.FirstFrame + i) % 7 * 32) << k.Clock << " " << i;
        }
    }
}

}  // namespace
}  // namespace game::test
