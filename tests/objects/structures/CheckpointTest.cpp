// Checkpoints: when a passing player reaches one, what it writes for the respawn, its ledge and its
// sparkles; and through a death and a continue, the player back at the checkpoint with it active.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "combat/Particle.h"
#include "fw/ContentManager.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/LevelTestSupport.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/Checkpoint.h"
#include "progress/SongTable.h"
#include "ui/Hud.h"

namespace game {
namespace {

class CheckpointTest : public test::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::Particles.clear();
        MainGame::CurrentSong.reset();
        ClearCues();
    }
    void TearDown() override {
        MainGame::HudInstance.reset();
        MainGame::CurrentSong.reset();
        MainGame::Particles.clear();
    }
};

const fw::Vector2 PlacedCheckpoint{640.0f, 704.0f};

TEST_F(CheckpointTest, ItIsReachedByAPlayerOverItsLedgeLessThan300UnitsAbove) {
    const struct {
        fw::Vector2 Player;
        bool Reached;
    } cases[] = {
        {{620.0f, 405.0f}, true},                              // his top 299 above the ledge
        {{620.0f, 404.0f}, false},                             // 300 above
        {{620.0f, 703.0f}, true},  {{620.0f, 704.0f}, false},  // level with it: not above
        {{584.0f, 500.0f}, false},                             // his box only touches the ledge's left edge
        {{585.0f, 500.0f}, true},  {{688.0f, 500.0f}, false},  // ...or its right edge
        {{687.0f, 500.0f}, true},
    };
    for (const auto& c : cases) {
        Checkpoint checkpoint(PlacedCheckpoint);
        player->Position = c.Player;
        checkpoint.Update(Time());
        EXPECT_EQ(checkpoint.Activated, c.Reached ? 1 : 0) << c.Player.X << "," << c.Player.Y;
    }
}

TEST_F(CheckpointTest, ReachingItStoresTheRespawnLevelAndSongAndSavesOnce) {
    level->Name = "lift_hall.tmx";
    MainGame::CurrentSong = std::make_shared<fw::Song>(song::SongArea2, nullptr);
    progress->CheckpointMarker = "elsewhere";
    Checkpoint checkpoint(PlacedCheckpoint);
    player->Position = {620.0f, 600.0f};
    checkpoint.Update(Time());
    ASSERT_EQ(checkpoint.Activated, 1);
    const fw::Vector2 respawn(636.0f, 640.0f);
    EXPECT_EQ(player->Checkpoint, respawn);
    EXPECT_EQ(progress->CheckpointPosition, respawn);
    EXPECT_EQ(progress->CheckpointLevel, "lift_hall.tmx");
    EXPECT_EQ(progress->CheckpointSong, song::SongArea2);
    EXPECT_EQ(progress->CheckpointMarker, ProgressCheckpointMark);
    EXPECT_TRUE(Heard(cue::CueCheckpoint));
    ASSERT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
    EXPECT_TRUE(MainGame::Particles.empty()) << "nothing else in the frame it is reached";
    // Passing again later changes nothing and saves nothing.
    progress->CheckpointLevel = "other.tmx";
    for (int i = 0; i < 30; ++i) checkpoint.Update(Time());
    EXPECT_EQ(progress->CheckpointLevel, "other.tmx");
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
}

// The song saved is a song of ours by name; a song the table does not know leaves the level's.
TEST_F(CheckpointTest, TheSavedSongIsOneOfTheTable) {
    EXPECT_EQ(songtable::SongToSave(song::SongBoss, "nowhere.tmx", 0), song::SongBoss);
    EXPECT_EQ(songtable::SongToSave("music/not_a_song", "nowhere.tmx", 0), "");
    EXPECT_EQ(songtable::SongToSave("", "nowhere.tmx", 0), "");
    EXPECT_FALSE(songtable::Contains("area01"));
    EXPECT_TRUE(songtable::Contains(song::SongArea1));
}

TEST_F(CheckpointTest, TheLedgeHoldsAFallingPlayerAndLetsARisingOneThrough) {
    Checkpoint checkpoint(PlacedCheckpoint);
    const struct {
        float Speed;
        bool OnGround, Held;
    } cases[] = {{3.0f, false, true}, {-4.9f, false, true}, {-5.0f, false, false}, {3.0f, true, false}};
    for (const auto& c : cases) {
        player->Position = {620.0f, 650.0f};
        player->Velocity = {0.0f, c.Speed};
        player->OnGround = c.OnGround;
        player->Boosting = true;
        checkpoint.OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->Position.Y, c.Held ? 640.0f : 650.0f) << c.Speed;
        if (!c.Held) continue;
        EXPECT_TRUE(player->OnGround);
        EXPECT_FALSE(player->Boosting);
        EXPECT_EQ(player->Velocity.Y, 0.0f);
        EXPECT_EQ(player->FallTerm, 1.0f);
    }
}

TEST_F(CheckpointTest, AnActiveCheckpointGlowsAndSparklesFromItsLedge) {
    Checkpoint checkpoint(PlacedCheckpoint);
    checkpoint.Activated = 1;
    player->Position = {100.0f, 100.0f};
    for (int i = 0; i < 400; ++i) checkpoint.Update(Time());
    // About four frames in ten make a sparkle.
    EXPECT_GT(MainGame::Particles.size(), 120u);
    EXPECT_LT(MainGame::Particles.size(), 200u);
    for (const auto& p : MainGame::Particles) {
        EXPECT_GE(p->Position.X, PlacedCheckpoint.X - 7.0f);
        EXPECT_LE(p->Position.X, PlacedCheckpoint.X + 64.0f);
        EXPECT_EQ(p->Position.Y, PlacedCheckpoint.Y - 4.0f);
        EXPECT_EQ(p->Velocity, fw::Vector2(0.0f, -1.0f));
        EXPECT_GE(p->Depth, 50.452f);
        EXPECT_LE(p->Depth, 54.452f + 1e-4f) << "a player elsewhere keeps them behind";
    }
    // The ledge steps a frame each time more than 71 ms have gathered, 0..6.
    Checkpoint glowing(PlacedCheckpoint);
    glowing.Activated = 1;
    for (int i = 0; i < 5; ++i) glowing.Update(Time());
    EXPECT_EQ(glowing.Frame, 1);
    for (int i = 0; i < 6 * 5; ++i) glowing.Update(Time());
    EXPECT_EQ(glowing.Frame, 0);
}

// Its light shows only once reached, standing on the ledge and stretched by a swing that sways
// between -0.5 and 0.5 a hundredth a frame, reached or not.
TEST_F(CheckpointTest, AReachedCheckpointsLightSwaysWithItsSwing) {
    EntityRenderer renderer;
    renderer.CheckpointGlow = std::make_shared<fw::Texture2D>("checkpoint_glow", 22, 30);
    Checkpoint checkpoint(PlacedCheckpoint);
    player->Position = {100.0f, 100.0f};
    auto glows = [&] {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        checkpoint.DrawGlow(batch, renderer);
        batch.End();
        return batch.Recorded();
    };
    EXPECT_TRUE(glows().empty()) << "no light before it is reached";
    float low = 0.0f, high = 0.0f;
    int turns = 0;
    float last = checkpoint.SwingStep;
    for (int i = 0; i < 400; ++i) {
        checkpoint.Update(Time());
        low = std::min(low, checkpoint.Swing);
        high = std::max(high, checkpoint.Swing);
        turns += checkpoint.SwingStep != last ? 1 : 0;
        last = checkpoint.SwingStep;
    }
    EXPECT_NEAR(low, -0.51f, 0.011f);
    EXPECT_NEAR(high, 0.51f, 0.011f);
    EXPECT_EQ(turns, 4) << "out past 0.5, back past -0.5, twice";
    checkpoint.Activated = 1;
    const auto drawn = glows();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Position, PlacedCheckpoint + fw::Vector2(-15.0f, 0.0f));
    EXPECT_EQ(*drawn[0].Source, fw::Rectangle(0, 0, 22, 30));
    EXPECT_EQ(drawn[0].Origin, fw::Vector2(0.0f, 30.0f));
    EXPECT_EQ(drawn[0].Color.A, 200);
    EXPECT_FLOAT_EQ(drawn[0].Scale.Y, 3.5f + checkpoint.Swing);
    EXPECT_FLOAT_EQ(drawn[0].Scale.X, 4.0f);
}

// A level with a checkpoint, the player's death in it, and the slot continued afterwards: each time
// the player comes back at the checkpoint, which is active without a second note.
class CheckpointRespawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_.Path() / "maps");
        test::LevelFile file;
        file.Framed();
        file.Collision[{11, 2}] = 20;  // the start cell, far from the checkpoint
        // The checkpoint's ledge at world (1024, 640): map pixels (256, 160).
        file.Objects = test::Object(kind::KindSwingingCheckpoint, 256, 160);
        dir_.Write("maps/ledges.tmx", file.Text());
        content_ = std::make_unique<fw::ContentManager>(dir_.Path().string());
        MainGame::Content = content_.get();
        game_ = std::make_unique<MainGame>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::GameplayIdle = true;
        MainGame::SwitchPending = false;
    }
    void TearDown() override {
        MainGame::HudInstance.reset();
        MainGame::Content = nullptr;
    }
    void Load(const std::string& name, int entryId) {
        MainGame::NextLevelName = name;
        MainGame::NextEntryId = entryId;
        game_->StartLevelLoad(entryId, name);
        game_->JoinLevelLoad();
    }
    std::shared_ptr<Checkpoint> TheCheckpoint() const {
        return test::First<Checkpoint>(MainGame::CurrentLevel->Objects);
    }

    test::TempDir dir_;
    test::LogCapture log_;
    std::unique_ptr<fw::ContentManager> content_;
    std::unique_ptr<MainGame> game_;
};

TEST_F(CheckpointRespawnTest, ADeathAndAContinueBringThePlayerBackAtTheCheckpoint) {
    Player& player = *MainGame::PlayerInstance;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    player.Lives = 3;
    Load("ledges.tmx", 0);
    ASSERT_TRUE(MainGame::CurrentLevel);
    EXPECT_EQ(player.Position, fw::Vector2(128.0f, 704.0f));
    auto checkpoint = TheCheckpoint();
    ASSERT_TRUE(checkpoint);
    EXPECT_EQ(checkpoint->Activated, 0);
    // He passes over it.
    player.Position = {1000.0f, 560.0f};
    checkpoint->Update(fw::GameTime());
    ASSERT_EQ(checkpoint->Activated, 1);
    const fw::Vector2 respawn(1020.0f, 576.0f);
    EXPECT_EQ(progress.CheckpointLevel, "ledges.tmx");
    // He dies far from it; the respawn reloads the checkpoint's level and puts him there.
    player.Position = {300.0f, 700.0f};
    player.Die();
    player.Respawn();
    EXPECT_EQ(MainGame::NextLevelName, "ledges.tmx");
    EXPECT_EQ(MainGame::NextEntryId, -1);
    EXPECT_EQ(log_.Count(log::LogPlayerRespawnLoad), 1);
    const size_t notes = MainGame::HudInstance->Notifications.size();
    Load(MainGame::NextLevelName, MainGame::NextEntryId);
    EXPECT_EQ(player.Position, respawn);
    EXPECT_EQ(player.Checkpoint, respawn);
    EXPECT_EQ(player.Lives, 2);
    EXPECT_EQ(player.DeathTimer, 0.0f);
    ASSERT_TRUE(TheCheckpoint());
    EXPECT_EQ(TheCheckpoint()->Activated, 1) << "active again, at once";
    TheCheckpoint()->Update(fw::GameTime());
    EXPECT_LE(MainGame::HudInstance->Notifications.size(), notes) << "no second note";
    // A continue of the slot loads the checkpoint level with the same entry: back at the checkpoint.
    MainGame::PlayerInstance = std::make_shared<Player>();
    MainGame::PlayerInstance->Lives = 5;
    Load(progress.CheckpointLevel, -1);
    EXPECT_EQ(MainGame::PlayerInstance->Position, respawn);
    EXPECT_EQ(TheCheckpoint()->Activated, 1);
    // An ordinary arrival leaves the checkpoint waiting for him.
    Load("ledges.tmx", 0);
    EXPECT_EQ(TheCheckpoint()->Activated, 0);
}

// A respawn plays the song saved with the checkpoint when it is a song of the table; a name the table
// does not know leaves the song the level chose.
TEST_F(CheckpointRespawnTest, ARespawnPlaysTheCheckpointsSongOnlyWhenTheTableKnowsIt) {
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    progress.CheckpointMarker = ProgressCheckpointMark;
    progress.CheckpointPosition = fw::Vector2(1020.0f, 576.0f);
    progress.CheckpointLevel = "ledges.tmx";
    MainGame::CurrentSong = std::make_shared<fw::Song>(song::SongArea1, nullptr);
    progress.CheckpointSong = song::SongBoss;
    Load("ledges.tmx", -1);
    ASSERT_TRUE(MainGame::CurrentSong);
    EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongBoss);
    MainGame::CurrentSong = std::make_shared<fw::Song>(song::SongArea1, nullptr);
    progress.CheckpointSong = "music/no_such_song";
    Load("ledges.tmx", -1);
    ASSERT_TRUE(MainGame::CurrentSong);
    EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongArea1);
    MainGame::CurrentSong.reset();
}

}  // namespace
}  // namespace game
