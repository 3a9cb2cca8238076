// The collapse scene's timeline: idle until started, the ceiling's fall with its debris and song, the
// machine's rise, run-up and crash through the floor block, and its climb back.
#include <memory>

#include <gtest/gtest.h>

#include "../EnemyTestSupport.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/CollapseSequence.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "progress/StoryTriggers.h"
#include "shell/MainGame.h"

namespace game::test {
namespace {

class CollapseSequenceTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        strip = std::make_shared<InvisibleFloorStrip>(fw::Vector2(768.0f, 640.0f), fw::Vector2(384.0f, 64.0f));
        level->Objects = {strip};
        scene = std::make_shared<CollapseSequence>(fw::Vector2(1.0f, 2.0f));
        level->Foes = {scene};
    }
    int RunUntilState(int state, int cap = 2000) {
        int frames = 0;
        while (scene->State != state && frames < cap) {
            scene->Update(Time());
            ++frames;
        }
        return frames;
    }
    std::shared_ptr<InvisibleFloorStrip> strip;
    std::shared_ptr<CollapseSequence> scene;
};

TEST_F(CollapseSequenceTest, WaitsAnimatingInPlaceAndIgnoresShotsAndTouch) {
    EXPECT_EQ(scene->Position, fw::Vector2(956.0f, 464.0f));
    EXPECT_EQ(scene->SpawnPosition, fw::Vector2(1.0f, 2.0f));
    for (int i = 0; i < 100; ++i) scene->Update(Time());
    EXPECT_EQ(scene->State, CollapseSequence::Waiting);
    EXPECT_EQ(scene->Position, fw::Vector2(956.0f, 464.0f));
    EXPECT_GT(scene->Slab.Frame + scene->Frame, 0);
    auto shot = AddShot(scene->Position, 5);
    scene->TakeHit(*shot);
    scene->TouchPlayer();
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(scene->Health, 10);
    EXPECT_EQ(player->Health, 15);
    EXPECT_EQ(level->Objects.size(), 1u);
    EXPECT_TRUE(scene->RunsOffView());
}

TEST_F(CollapseSequenceTest, TimelineFromTheDialogueToTheCrashAndTheClimb) {
    DialogueBox box;
    box.PerformAction(story::trigger::CollapseStartsLine);
    ASSERT_EQ(scene->State, CollapseSequence::Rumble);
    // More than 2000 ms of rumble: the 126th frame of 16 ms drops the ceiling.
    EXPECT_EQ(RunUntilState(CollapseSequence::CeilingDown), 126);
    EXPECT_EQ(MainGame::Debris.size(), 60u);
    for (const auto& piece : MainGame::Debris) {
        EXPECT_GE(piece->Kind, 410);
        EXPECT_LT(piece->Kind, 440);
    }
    EXPECT_EQ(RunUntilState(CollapseSequence::Rising), 32);
    EXPECT_EQ(RunUntilState(CollapseSequence::RunUp), 63);
    EXPECT_EQ(scene->Position.Y, 464.0f - 63.0f);  // one unit a frame while rising, the last frame too
    RunUntilState(CollapseSequence::Falling);
    EXPECT_EQ(scene->Position.Y, 360.0f);
    EXPECT_EQ(level->Objects.size(), 1u) << "the floor holds until the crash";
    // From 360 it falls 20 a frame: at 500 after 7 frames, and the next frame crashes.
    EXPECT_EQ(RunUntilState(CollapseSequence::Risen), 8);
    EXPECT_TRUE(level->Objects.empty());
    EXPECT_EQ(player->Velocity.Y, -14.0f);
    EXPECT_EQ(MainGame::Debris.size(), 100u);
    EXPECT_EQ(MainGame::Particles.size(), 40u);
    for (int i = 0; i < 100; ++i) scene->Update(Time());
    EXPECT_EQ(scene->State, CollapseSequence::Risen);
    EXPECT_EQ(scene->Position.Y, 356.0f);
}

}  // namespace
}  // namespace game::test
