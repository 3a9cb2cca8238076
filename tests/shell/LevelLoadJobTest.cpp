#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/KeyboardState.h"
#include "fw/Song.h"
#include "fw/Storage.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelMusic.h"
#include "level/LevelQuery.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "objects/LevelEffectLayer.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/RideableVehicle.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/RoomSteps.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shell/CheckpointTrial.h"
#include "shell/HeldSaveWriter.h"
#include "shell/LevelLoadJob.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFile.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {
namespace {

// A content folder with one good level (start cell at column 4, row 6) and one malformed file.
class LevelLoadJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_.Path() / "maps");
        test::LevelFile file;
        file.Framed();
        file.Collision[{6, 4}] = 20;
        dir_.Write("maps/good.tmx", file.Text());
        dir_.Write("maps/bad.tmx", "<map><layer name=\"Tiles1\"><data><tile gid=");
        content_ = std::make_unique<fw::ContentManager>(dir_.Path().string());
        MainGame::Content = content_.get();
        game_ = std::make_unique<MainGame>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::GameplayIdle = true;
        MainGame::SwitchPending = false;
    }
    // The load, waited for as the deterministic driver waits for it, and the writes of its save.
    void Load(const std::string& name, int entryId) {
        MainGame::NextLevelName = name;
        MainGame::NextEntryId = entryId;
        game_->StartLevelLoad(entryId, name);
        game_->JoinLevelLoad();
        MainGame::FinishSaves();
    }
    // A framed room with the start cell on a ledge and a checkpoint beside it, loaded in play, its
    // saves going to `docs`.
    void LoadCheckpointLedge(const std::filesystem::path& docs) {
        fw::Storage::SetDocumentsFolder(docs.string());
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
        MainGame::PlayRunning = true;
        test::LevelFile file;
        file.Framed();
        file.Collision[{6, 4}] = 20;
        file.Objects = "<object name=\"" + std::string(kind::KindSwingingCheckpoint) +
                       "\" x=\"156\" y=\"140\" width=\"16\" height=\"16\"/>";
        dir_.Write("maps/ledge.tmx", file.Text());
        Load("ledge.tmx", 0);
    }

    test::TempDir dir_;
    test::LogCapture log_;
    std::unique_ptr<fw::ContentManager> content_;
    std::unique_ptr<MainGame> game_;
};

TEST_F(LevelLoadJobTest, AGoodLoadPlacesThePlayerRecordsTheVisitOnceAndClearsTheFlags) {
    Load("good.tmx", 7);
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    EXPECT_EQ(MainGame::CurrentLevel->Name, "good.tmx");
    EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(256.0f, 384.0f));
    EXPECT_EQ(MainGame::PlayerInstance->Checkpoint, fw::Vector2(256.0f, 384.0f));
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_FALSE(MainGame::SwitchPending);
    Load("good", 1);
    EXPECT_EQ(MainGame::ProgressRecordInstance->VisitedLevels, std::vector<std::string>{"good.tmx"});
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoaded) + "good.tmx"), 2);
}

TEST_F(LevelLoadJobTest, AFailedLoadIsLoggedAndReturnsToThePreviousLevel) {
    for (const std::string name : {"missing.tmx", "bad.tmx", "../maps/good.tmx", "/maps/good.tmx", ""}) {
        auto previous = std::make_shared<Level>();
        previous->Name = "previous.tmx";
        MainGame::CurrentLevel = previous;
        const int failures = log_.Count(log::LogLevelLoadFailed);
        Load(name, 1);
        EXPECT_EQ(MainGame::CurrentLevel, previous) << name;
        EXPECT_FALSE(MainGame::LevelLoading) << name;
        EXPECT_FALSE(MainGame::SwitchPending) << name;
        EXPECT_TRUE(MainGame::NextLevelName.empty()) << name;  // the transition must not try it again
        EXPECT_GT(log_.Count(log::LogLevelLoadFailed), failures) << name;
    }
}

// A script may leave the player out of the frame's updates; the next level takes him back in, and
// the held pose goes with the rest of his transient state.
TEST_F(LevelLoadJobTest, ALoadTakesASuspendedPlayerBackIntoPlay) {
    Player& player = *MainGame::PlayerInstance;
    player.Suspended = true;
    player.Frozen = true;
    Load("good.tmx", -1);
    EXPECT_FALSE(player.Suspended);
    EXPECT_FALSE(player.Frozen);
}

TEST_F(LevelLoadJobTest, AnEntryIdTheLevelLacksIsLoggedOnceAndLeavesTheStartCell) {
    Load("good.tmx", 7);
    EXPECT_EQ(MainGame::PlayerInstance->Position, fw::Vector2(256.0f, 384.0f));
    EXPECT_EQ(log_.Count(std::string(log::LogEntryMissing) + "7 in good.tmx"), 1);
    Load("good.tmx", -1);  // the start cell asked for: nothing to say
    Load("good.tmx", 42);  // no warp station: the start cell, as the warp rules say
    EXPECT_EQ(log_.Count(log::LogEntryMissing), 1);
}

// A zone or door whose level does not load is back in the restored level with the player still in
// it: it must not ask again, frame after frame, until he has stepped out and in again.
TEST_F(LevelLoadJobTest, AZoneWhoseLoadFailedWaitsUntilThePlayerHasLeftIt) {
    auto previous = std::make_shared<Level>();
    previous->Name = "previous.tmx";
    auto zone = std::make_shared<LevelExitZone>(11, "missing.tmx", fw::Vector2(2000.0f, 448.0f));
    previous->Objects.push_back(zone);
    MainGame::CurrentLevel = previous;
    Player& player = *MainGame::PlayerInstance;
    const fw::GameTime frame{fw::TargetElapsedTime, {}, false};
    auto playFrame = [&](bool inZone) {
        zone->Update(frame);
        player.Position = inZone ? fw::Vector2(1990.0f, 500.0f) : fw::Vector2(1500.0f, 500.0f);
        if (inZone) zone->OnTouch(Player::AxisHorizontal);
        if (MainGame::SwitchPending) Load(MainGame::NextLevelName, MainGame::NextEntryId);
    };
    playFrame(true);
    EXPECT_EQ(MainGame::CurrentLevel, previous);
    for (int i = 0; i < 5; ++i) playFrame(true);
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoadStart) + "missing.tmx"), 1);
    EXPECT_EQ(log_.Count(std::string(log::LogExitWaitsForLeave) + "missing.tmx"), 1);
    playFrame(false);
    playFrame(true);  // back in: it asks again
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoadStart) + "missing.tmx"), 2);
}

// Two paired zones leading into their own room, the arrival of the one (below its partner) inside
// the other: the arrival waits until the player has left the zone, instead of loading the room again
// at every frame; once he has left it and comes back, it takes him.
TEST_F(LevelLoadJobTest, AnArrivalInsideAnExitZoneWaitsUntilThePlayerHasLeftIt) {
    test::LevelFile file;
    file.Framed();
    file.Collision[{6, 4}] = 20;
    const auto zone = [](int entry, int y) {
        return test::Object(kind::KindLevelExitZone, 160, y,
                            {{key::KeyExitEntryId, std::to_string(entry)}, {key::KeyExitLevel, "pair.tmx"}});
    };
    file.Objects = zone(31, 16) + zone(30, 64);  // 30 right under its partner
    dir_.Write("maps/pair.tmx", file.Text());
    const fw::GameTime frame{fw::TargetElapsedTime, {}, false};
    Player& player = *MainGame::PlayerInstance;
    // A frame of play; in the first frames after a load the level runs without the player's passes.
    const auto playFrame = [&](bool touches = true) {
        levelquery::ForEvery<LevelExitZone>(*MainGame::CurrentLevel, [&](LevelExitZone& exit) {
            exit.Update(frame);
            if (touches) exit.OnTouch(Player::AxisHorizontal);
        });
        if (MainGame::SwitchPending) Load(MainGame::NextLevelName, MainGame::NextEntryId);
    };
    Load("pair.tmx", 30);
    const fw::Vector2 arrival = player.Position;
    for (int i = 0; i < 60; ++i) playFrame(false);
    for (int i = 0; i < 120; ++i) playFrame();
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoaded) + "pair.tmx"), 1);
    player.Position = fw::Vector2(256.0f, 384.0f);  // out of both zones
    playFrame();
    playFrame();
    player.Position = arrival;  // and back into the one he arrived in
    playFrame();
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoaded) + "pair.tmx"), 2);
}

TEST_F(LevelLoadJobTest, ADoorWhoseLoadFailedShutsAndWaitsUntilThePlayerHasLeftIt) {
    auto previous = std::make_shared<Level>();
    previous->Name = "previous.tmx";
    auto door = std::make_shared<LevelDoor>(10, "missing.tmx", fw::Vector2(1000.0f, 640.0f), fw::Vector2(64.0f, 64.0f));
    previous->Objects.push_back(door);
    MainGame::CurrentLevel = previous;
    Player& player = *MainGame::PlayerInstance;
    player.OnGround = true;
    const fw::GameTime frame{fw::TargetElapsedTime, {}, false};
    auto playFrame = [&](bool atDoor, bool action) {
        door->Update(frame);
        if (MainGame::SwitchPending) Load(MainGame::NextLevelName, MainGame::NextEntryId);
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = action ? fw::KeyboardState({InputState::ActionKey}) : fw::KeyboardState();
        player.Position = atDoor ? fw::Vector2(1000.0f, 640.0f) : fw::Vector2(600.0f, 640.0f);
        if (atDoor) door->OnTouch(Player::AxisHorizontal);
    };
    InputState::Initialize();
    playFrame(true, true);
    ASSERT_EQ(door->AnimationRow, LevelDoor::RowOpening);
    for (int i = 0; i < 60; ++i) playFrame(true, false);
    EXPECT_EQ(log_.Count(std::string(log::LogLevelLoadStart) + "missing.tmx"), 1);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_FALSE(player.Frozen);
    playFrame(true, true);  // still in front of it: no prompt, no opening
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_EQ(player.TalkPrompt, 0);
    playFrame(false, false);
    playFrame(true, true);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
}

// What a load clears before it builds the level: the flags, the previous level's live lists (the timed
// effects stay), the boss bar, the effect pass and the level time, and the player's per-level state.
TEST_F(LevelLoadJobTest, ALoadClearsWhatBelongedToThePreviousLevel) {
    MainGame::CreditsInstance = std::make_shared<CreditsSequence>();
    MainGame::CreditsInstance->active = true;
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::HudInstance->ShowNotification("note", fw::Color::White());
    MainGame::HudInstance->BossBarVisible = true;
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    MainGame::DialogueBoxInstance->AddLine("", "a", fw::Vector2(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f));
    MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    MainGame::DialogueBoxAltInstance->AddLine("", "b", fw::Vector2(0.0f, 0.0f));
    MainGame::SpeechBubbleInstance = std::make_shared<SpeechBubble>();
    MainGame::SpeechBubbleInstance->AddLine("", "c", fw::Vector2(0.0f, 0.0f));
    MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(1));
    MainGame::Pickups.push_back(std::make_shared<Pickup>(fw::Vector2(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f), 1, 1));
    MainGame::Debris.push_back(std::make_shared<TumblingDebris>());
    MainGame::Particles.push_back(std::make_shared<Particle>());
    MainGame::SmokeSources.push_back(std::make_shared<SmokeSource>());
    MainGame::ThrownObjects.push_back(std::make_shared<ThrownObject>());
    MainGame::Projectiles.push_back(std::make_shared<Projectile>());
    MainGame::TimedEffects.push_back(std::make_shared<TimedEffect>());
    MainGame::LootDropCount = 3;
    MainGame::PickupDropCount = 2;
    MainGame::EffectPassMode = 2;
    MainGame::LevelTime = 500.0f;
    Player& p = *MainGame::PlayerInstance;
    p.ControlsLocked = true;
    p.PromptAlpha = 200;
    p.DashCounter = -300;
    p.Run.Frame = 5;
    p.JetFrames = 4;
    p.Dashing = p.Scripted = p.Frozen = p.BeaconPlaced = p.Boosting = true;
    p.DeathTimer = 300.0f;
    p.Facing = -1;
    p.TeleportPhase = 2;
    p.Velocity = p.PushVelocity = p.BeaconPosition = p.CameraOffset = p.CameraOffsetTarget = {5.0f, 5.0f};

    Load("good.tmx", -1);
    EXPECT_FALSE(MainGame::CreditsInstance->active);
    EXPECT_TRUE(MainGame::HudInstance->Notifications.empty());
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    EXPECT_TRUE(MainGame::DialogueBoxInstance->Lines.empty());
    EXPECT_TRUE(MainGame::DialogueBoxAltInstance->Lines.empty());
    EXPECT_TRUE(MainGame::SpeechBubbleInstance->Lines.empty());
    EXPECT_TRUE(MainGame::CutsceneSprites.empty());
    EXPECT_TRUE(MainGame::Pickups.empty());
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::Particles.empty());
    EXPECT_TRUE(MainGame::SmokeSources.empty());
    EXPECT_TRUE(MainGame::ThrownObjects.empty());
    EXPECT_TRUE(MainGame::Projectiles.empty());
    EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_EQ(MainGame::LootDropCount, 0);
    EXPECT_EQ(MainGame::PickupDropCount, 0);
    EXPECT_EQ(MainGame::EffectPassMode, 0);
    EXPECT_EQ(MainGame::LevelTime, 0.0f);
    EXPECT_FALSE(p.ControlsLocked);
    EXPECT_EQ(p.PromptAlpha, 0);
    EXPECT_EQ(p.DashCounter, 0);
    EXPECT_EQ(p.Run.Frame, 0);
    EXPECT_EQ(p.JetFrames, 0);
    EXPECT_FALSE(p.Dashing || p.Scripted || p.Frozen || p.BeaconPlaced || p.Boosting);
    EXPECT_EQ(p.DeathTimer, 0.0f);
    EXPECT_EQ(p.Facing, 1);
    EXPECT_EQ(p.TeleportPhase, 0);
    for (const fw::Vector2 v : {p.Velocity, p.PushVelocity, p.BeaconPosition, p.CameraOffset, p.CameraOffsetTarget})
        EXPECT_EQ(v, fw::Vector2(0.0f, 0.0f));
    MainGame::TimedEffects.clear();
}

// The boss's and the level's looping cues pause at every load; the shared looping cue stops only at a
// respawn after game over, which also counts toward achievement 11.
TEST_F(LevelLoadJobTest, CuesPauseAtEveryLoadAndARespawnAfterGameOverStopsTheLoop) {
    auto cue = [](const char* name) {
        auto c = std::make_shared<fw::Cue>(fw::Cue::Definition{name, nullptr, nullptr, true, 1.0f});
        c->Play();
        return c;
    };
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    MainGame::BossLoopCue = cue("boss");
    MainGame::LevelLoopCue = cue("level");
    MainGame::LoopingCue = cue("loop");
    Load("good.tmx", 5);
    EXPECT_TRUE(MainGame::BossLoopCue->IsPaused());
    EXPECT_TRUE(MainGame::LevelLoopCue->IsPaused());
    EXPECT_TRUE(MainGame::LoopingCue->IsPlaying());
    EXPECT_EQ(progress.CountAchievement11, 0);

    progress.CheckpointMarker = ProgressCheckpointMark;
    MainGame::PlayRunning = true;  // a respawn comes from play
    Load("good.tmx", 5);           // not a respawn
    EXPECT_TRUE(MainGame::LoopingCue->IsPlaying());
    Load("good.tmx", -1);
    EXPECT_TRUE(MainGame::LoopingCue->IsStopped());
    EXPECT_EQ(progress.CountAchievement11, 1);
    MainGame::BossLoopCue.reset();
    MainGame::LevelLoopCue.reset();
    MainGame::LoopingCue.reset();
}

// A respawn at the slot's checkpoint trusts it unless the last life begun there ended in a death before
// he stood: then the level's start cell stands in, and the record (so the slot) keeps it. A reload with
// no death between (a game over's continue) or after he stood keeps the checkpoint.
TEST_F(LevelLoadJobTest, ARespawnAtACheckpointHeCouldNotStandAtStartsAtTheLevelsStart) {
    const fw::Vector2 checkpoint(640.0f, 128.0f);
    const fw::Vector2 startCell(256.0f, 384.0f);
    struct Case {
        const char* Name;
        bool Stood;  // he stood on the ground, alive and in control, during the life
        bool Died;   // a death ended it
        fw::Vector2 Expected;
    };
    const Case cases[] = {
        {"died before he ever stood", false, true, startCell},
        {"stood, then died", true, true, checkpoint},
        {"reloaded with no death", false, false, checkpoint},
    };
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    Player& player = *MainGame::PlayerInstance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        progress.CheckpointMarker = ProgressCheckpointMark;
        progress.CheckpointLevel = "good.tmx";
        progress.CheckpointPosition = checkpoint;
        Load("good.tmx", -1);
        ASSERT_EQ(player.Position, checkpoint);
        Level& level = *MainGame::CurrentLevel;
        player.RespawnTimer = 0.0f;
        player.OnGround = c.Stood;
        CheckpointTrial::Observe(level, player);
        if (c.Died) level.MarkForReload();  // as every lost life marks it for its reload
        CheckpointTrial::Observe(level, player);
        const int fellBack = log_.Count(log::LogCheckpointNotStandable + std::string("good.tmx 640,128"));

        Load("good.tmx", -1);
        EXPECT_EQ(player.Position, c.Expected);
        EXPECT_EQ(progress.CheckpointPosition, c.Expected);
        EXPECT_EQ(log_.Count(log::LogCheckpointNotStandable + std::string("good.tmx 640,128")) - fellBack,
                  c.Expected == startCell ? 1 : 0);
        EXPECT_FALSE(MainGame::BackToTitleRequest);
    }
}

// When the level's start cell, standing in for a checkpoint, cannot be stood at either, the level
// has no place to stand at: play goes back to the title rather than reloading it again.
TEST_F(LevelLoadJobTest, ALevelWithNoPlaceToStandAtSendsPlayBackToTheTitle) {
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    Player& player = *MainGame::PlayerInstance;
    progress.CheckpointMarker = ProgressCheckpointMark;
    progress.CheckpointLevel = "good.tmx";
    progress.CheckpointPosition = {640.0f, 128.0f};
    for (int life = 1; life <= 2; ++life) {
        Load("good.tmx", -1);
        MainGame::CurrentLevel->MarkForReload();
        CheckpointTrial::Observe(*MainGame::CurrentLevel, player);
    }
    EXPECT_EQ(log_.Count(std::string(log::LogNoPlaceToStand) + "good.tmx 256,384"), 0);
    Load("good.tmx", -1);
    EXPECT_EQ(log_.Count(std::string(log::LogNoPlaceToStand) + "good.tmx 256,384"), 1);
    EXPECT_TRUE(MainGame::BackToTitleRequest);
    MainGame::BackToTitleRequest = false;
}

// A continue from the title arrives at the checkpoint as a respawn does, but no life was lost: only a
// respawn from play counts toward achievement 11. Both arrive with a fresh life's health before the room's
// setup runs, so a boss room records that health as the one he enters with, not what the death or the
// slot's load left.
TEST_F(LevelLoadJobTest, OnlyARespawnInPlayCountsAndABossRoomRecordsTheHealthHeArrivesWith) {
    test::LevelFile file;
    file.Framed();
    file.Collision[{6, 4}] = 20;
    dir_.Write(std::string("maps/") + levelname::LevelNameCoreBossRoom, file.Text());
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    progress.CheckpointMarker = ProgressCheckpointMark;
    progress.CheckpointPosition = {256.0f, 384.0f};
    story::SetStoryProgressForTests(progress, StoryBeat::SentToTheCore);  // the story opens the arena then
    Player& player = *MainGame::PlayerInstance;
    player.MaxHealth = 30;
    const struct {
        const char* What;
        bool FromPlay;   // a death in play; else a continue from the title, which stops play
        int HealthLeft;  // by the death, or by the slot's load
        int Counted;
    } cases[] = {{"a continue", false, 10, 0}, {"a respawn", true, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        MainGame::PlayRunning = c.FromPlay;
        progress.CountAchievement11 = 0;
        progress.HealthAtLevelStart = 0;
        player.Health = c.HealthLeft;
        Load(levelname::LevelNameCoreBossRoom, -1);
        ASSERT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameCoreBossRoom);
        EXPECT_EQ(progress.CountAchievement11, c.Counted);
        EXPECT_EQ(player.Health, 30);
        EXPECT_EQ(progress.HealthAtLevelStart, 30);
    }
}

// After the player is placed: a ridden vehicle comes along under him, the camera zones he stands in
// set the view (the last one decides), and the arm points his way.
TEST_F(LevelLoadJobTest, TheArrivalBringsTheVehicleSetsTheCameraAndTurnsTheArm) {
    test::LevelFile file;
    file.Framed();
    file.Collision[{6, 4}] = 20;
    auto zone = [](int x, float zoom) {
        return "<object name=\"" + std::string(kind::KindCameraZone) + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"160\" height=\"160\"><properties><property name=\"" + key::KeyCamZoom +
               "\" value=\"" + std::to_string(zoom) + "\"/><property name=\"" + key::KeyBoxWidth +
               "\" value=\"640\"/><property name=\"" + key::KeyBoxHeight + "\" value=\"640\"/></properties></object>";
    };
    // The player stands at (256, 384): zones at map x 0 and 16 cover him, the one at 160 does not.
    file.Objects = "<object name=\"" + std::string(kind::KindRideableVehicle) + "\" x=\"160\" y=\"40\"/>" +
                   zone(0, 0.8f) + zone(16, 1.2f) + zone(160, 0.6f);
    dir_.Write("maps/arrival.tmx", file.Text());

    Player& p = *MainGame::PlayerInstance;
    p.Riding = true;
    p.ArmAngle = 77;
    Load("arrival.tmx", 0);
    const Level& level = *MainGame::CurrentLevel;
    std::vector<std::shared_ptr<RideableVehicle>> vehicles;
    for (const auto& o : level.Objects)
        if (auto v = std::dynamic_pointer_cast<RideableVehicle>(o)) vehicles.push_back(v);
    ASSERT_EQ(vehicles.size(), 1u);
    EXPECT_EQ(vehicles[0], level.Objects.back());
    EXPECT_EQ(vehicles[0]->Position, p.Position - fw::Vector2(16.0f, 64.0f));
    EXPECT_EQ(vehicles[0]->State, 3);
    EXPECT_TRUE(vehicles[0]->Riding);
    EXPECT_EQ(vehicles[0]->Facing, 1);
    // The frame thread applies the camera's placements when it takes the level over.
    MainGame::CameraInstance->ApplyQueuedPlacements();
    EXPECT_NEAR(MainGame::CameraInstance->CurrentZoom, 1.2f + (1.0f - 1.2f) * Camera::DefaultSmoothing, 0.001f);
    EXPECT_EQ(p.ArmAngle, 0);
}

// A load saves the slot when it runs during play, not when it builds the level behind the title.
TEST_F(LevelLoadJobTest, ALoadSavesDuringPlayNotBehindTheTitle) {
    fw::Storage::SetDocumentsFolder((dir_.Path() / "docs").string());
    MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
    MainGame::DevelopmentFlag = true;
    MainGame::PlayRunning = true;
    MainGame::CurrentSlot = 1;
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::WickGaveHisGift);
    const std::string slot = SaveFolder::SlotPath(1);
    game_->CurrentScreen = TitleScreen::Instance(game_.get());
    Load("good.tmx", -1);
    EXPECT_FALSE(std::filesystem::exists(slot));
    game_->CurrentScreen = std::make_shared<GameplayScreen>(game_.get());
    Load("good.tmx", -1);
    EXPECT_TRUE(std::filesystem::exists(slot));
    game_->CurrentScreen.reset();
    MainGame::WarpMenuInstance.reset();
    MainGame::ValuePanelInstance.reset();
    fw::Storage::SetDocumentsFolder("");
}

TEST_F(LevelLoadJobTest, AFailedLoadWithoutAPreviousLevelGoesBackToTheTitle) {
    Load("missing.tmx", -1);
    EXPECT_EQ(MainGame::CurrentLevel, nullptr);
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameTitle);
    EXPECT_EQ(game_->NextScreen, TitleScreen::Instance(game_.get()));
    EXPECT_EQ(log_.Count(log::LogLevelLoadToTitle), 1);
    // The title level itself failing asks for nothing more.
    Load(levelname::LevelNameTitle, -1);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_FALSE(MainGame::LevelLoading);
}

TEST_F(LevelLoadJobTest, TheLoadSleepsUntilTheGameplayFrameIsIdle) {
    MainGame::GameplayIdle = false;
    MainGame::NextLevelName = "good.tmx";
    game_->StartLevelLoad(1, "good.tmx");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(MainGame::LevelLoading);
    EXPECT_EQ(MainGame::CurrentLevel, nullptr);
    MainGame::GameplayIdle = true;
    game_->JoinLevelLoad();
    EXPECT_FALSE(MainGame::LevelLoading);
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    EXPECT_EQ(log_.Count(log::LogWaitGameplay), 1);
}

TEST_F(LevelLoadJobTest, ARespawnAtTheMarkedCheckpointRestoresItWithAFreshLife) {
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    progress.CheckpointMarker = ProgressCheckpointMark;
    progress.CheckpointLevel = "good.tmx";
    progress.CheckpointPosition = fw::Vector2(640.0f, 512.0f);
    Player& player = *MainGame::PlayerInstance;
    player.Lives = 4;
    player.Health = 2;
    player.MaxHealth = 21;
    Load("good.tmx", -1);
    EXPECT_EQ(player.Position, fw::Vector2(640.0f, 512.0f));
    EXPECT_EQ(player.Checkpoint, fw::Vector2(640.0f, 512.0f));
    EXPECT_EQ(player.Lives, 3);
    EXPECT_EQ(player.Health, 21);
    EXPECT_EQ(player.RespawnTimer, 1001.0f);
    // Another entry, or the developer configuration, keeps the start cell.
    Load("good.tmx", 5);
    EXPECT_EQ(player.Position, fw::Vector2(256.0f, 384.0f));
    // A respawn into a level other than the checkpoint's (the camp, while the story keeps the checkpoint's
    // room shut) starts the fresh life where the load placed him: the checkpoint's place is another room's.
    progress.CheckpointLevel = "elsewhere.tmx";
    Load("good.tmx", -1);
    EXPECT_EQ(player.Position, fw::Vector2(256.0f, 384.0f));
    EXPECT_EQ(player.Lives, 2);
    MainGame::DevelopmentFlag = false;
    Load("good.tmx", -1);
    EXPECT_EQ(player.Position, fw::Vector2(256.0f, 384.0f));
    EXPECT_EQ(player.Lives, 2);
}

// The restored checkpoint is marked reached, silently: the first checkpoint object around the
// player (a little left of it to a cell right, within a cell and a half above its top), and the
// health gifts of the level are gone for this life.
TEST_F(LevelLoadJobTest, ARespawnMarksTheFirstCheckpointAroundHimAndTakesTheHealthGifts) {
    test::LevelFile file;
    file.Framed();
    file.Collision[{6, 4}] = 20;
    auto object = [](const char* kind, int x, int y, const std::string& props = "") {
        return "<object name=\"" + std::string(kind) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"16\" height=\"16\">" + (props.empty() ? "" : "<properties>" + props + "</properties>") +
               "</object>";
    };
    auto gift = [&](int item) {
        return object(
            kind::KindItemGiver, 40, 40,
            "<property name=\"" + std::string(key::KeyGiverItem) + "\" value=\"" + std::to_string(item) + "\"/>");
    };
    // The player comes back at (640, 512): checkpoints at world (700, 540) (too far right), (624, 560) and
    // (632, 556) (both around him: only the first is marked).
    file.Objects = object(kind::KindSwingingCheckpoint, 175, 135) + object(kind::KindSwingingCheckpoint, 156, 140) +
                   object(kind::KindSwingingCheckpoint, 158, 139) + gift(2) + gift(3) + gift(4);
    dir_.Write("maps/checkpoints.tmx", file.Text());
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    progress.CheckpointMarker = ProgressCheckpointMark;
    progress.CheckpointLevel = "checkpoints.tmx";
    progress.CheckpointPosition = fw::Vector2(640.0f, 512.0f);
    Load("checkpoints.tmx", -1);
    std::vector<int> reached;
    std::vector<std::pair<int, bool>> gifts;
    for (const auto& o : MainGame::CurrentLevel->Objects) {
        if (auto c = std::dynamic_pointer_cast<Checkpoint>(o)) reached.push_back(c->Activated);
        if (auto g = std::dynamic_pointer_cast<ItemGiver>(o)) gifts.emplace_back(g->PickupKind, g->Alive);
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(gifts, (std::vector<std::pair<int, bool>>{{2, false}, {3, false}, {4, true}}));
}

// A death marks the level for the respawn's reload and leaves its name the room's; when no reload
// follows (the checkpoint's level has no file) the mark comes off, and a checkpoint reached while the
// mark is on stores the level's file.
TEST_F(LevelLoadJobTest, ADeathsMarkNeverBecomesTheLevelToContinueFrom) {
    LoadCheckpointLedge(dir_.Path() / "docs");
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    story::SetStoryProgressForTests(progress, StoryBeat::WickGaveHisGift);
    progress.CheckpointLevel = "missing.tmx";
    Player& player = *MainGame::PlayerInstance;
    player.Lives = 3;

    player.Die();
    EXPECT_TRUE(level->MarkedForReload());
    EXPECT_EQ(level->Name, "ledge.tmx");
    player.Respawn();
    EXPECT_FALSE(MainGame::SwitchPending);  // in place: nothing to reload
    EXPECT_FALSE(level->MarkedForReload());
    EXPECT_EQ(level->Name, "ledge.tmx");
    EXPECT_EQ(player.Lives, 2);

    player.Die();
    const auto checkpoint = levelquery::First<Checkpoint>(*level);
    ASSERT_TRUE(checkpoint);
    player.Position = fw::Vector2(620.0f, 480.0f);
    checkpoint->Update(fw::GameTime());
    ASSERT_EQ(checkpoint->Activated, 1);
    EXPECT_EQ(progress.CheckpointLevel, "ledge.tmx");
    std::vector<uint8_t> bytes;
    MainGame::FinishSaves();  // the checkpoint's save, once written
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(MainGame::CurrentSlot), bytes));
    EXPECT_EQ(SlotFile::Read(bytes, SavePassphrase::Get()).Data.CheckpointLevel, "ledge.tmx");
    MainGame::WarpMenuInstance.reset();
    MainGame::ValuePanelInstance.reset();
    fw::Storage::SetDocumentsFolder("");
}

// Reaching a checkpoint hands the slot to the save writer and play goes on: the frame does not wait
// for the disk, and the file is there once the writer has put it in place.
TEST_F(LevelLoadJobTest, ACheckpointsSaveIsWrittenAfterItsFrameNotWithinIt) {
    const std::filesystem::path docs = dir_.Path() / "docs";
    std::filesystem::create_directories(docs);
    LoadCheckpointLedge(docs);
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::WickGaveHisGift);
    const auto checkpoint = levelquery::First<Checkpoint>(*MainGame::CurrentLevel);
    ASSERT_TRUE(checkpoint);
    const std::string slot = SaveFolder::SlotPath(MainGame::CurrentSlot);
    ASSERT_FALSE(fw::Storage::Exists(slot));
    {
        test::HeldSaveWriter held(docs.string());
        MainGame::PlayerInstance->Position = fw::Vector2(620.0f, 480.0f);
        checkpoint->Update(fw::GameTime());
        ASSERT_EQ(checkpoint->Activated, 1);
        EXPECT_FALSE(fw::Storage::Exists(slot));  // handed over, not yet written
    }
    EXPECT_EQ(MainGame::FinishSaves(), MainGame::SaveOutcome::Written);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(slot, bytes));
    EXPECT_EQ(SlotFile::Read(bytes, SavePassphrase::Get()).Data.CheckpointLevel, "ledge.tmx");
    MainGame::WarpMenuInstance.reset();
    MainGame::ValuePanelInstance.reset();
    fw::Storage::SetDocumentsFolder("");
}

// Before any checkpoint the record still holds its initial level, which need not be in this world:
// a save records the current level and the player's arrival point instead; once a checkpoint is
// reached, its own.
TEST_F(LevelLoadJobTest, ASlotSavedBeforeAnyCheckpointContinuesWhereThePlayerArrived) {
    fw::Storage::SetDocumentsFolder((dir_.Path() / "docs").string());
    MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
    MainGame::PlayRunning = true;
    ProgressRecord& progress = *MainGame::ProgressRecordInstance;
    story::SetStoryProgressForTests(progress, StoryBeat::WickGaveHisGift);
    const auto slot = [] {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(MainGame::CurrentSlot), bytes));
        return SlotFile::Read(bytes, SavePassphrase::Get()).Data;
    };
    game_->CurrentScreen = std::make_shared<GameplayScreen>(game_.get());
    Load("good.tmx", 0);
    SlotData saved = slot();
    EXPECT_EQ(saved.CheckpointLevel, "good.tmx");
    EXPECT_EQ(saved.CheckpointX, 256);
    EXPECT_EQ(saved.CheckpointY, 384);

    progress.CheckpointReached = true;
    progress.CheckpointLevel = "bad.tmx";
    progress.CheckpointPosition = fw::Vector2(100.0f, 200.0f);
    MainGame::SaveProgress();
    MainGame::FinishSaves();
    saved = slot();
    EXPECT_EQ(saved.CheckpointLevel, "bad.tmx");
    EXPECT_EQ(saved.CheckpointX, 100);
    EXPECT_EQ(saved.CheckpointY, 200);
    game_->CurrentScreen.reset();
    MainGame::WarpMenuInstance.reset();
    MainGame::ValuePanelInstance.reset();
    fw::Storage::SetDocumentsFolder("");
}

// A failed load leaves the player where he was and free to move: a warp's rise lands back at the
// station it rose from, and a death's mark comes off the level.
TEST_F(LevelLoadJobTest, AFailedLoadLeavesThePlayerWhereHeWasFreeToMove) {
    auto previous = std::make_shared<Level>();
    previous->Name = "previous.tmx";
    MainGame::CurrentLevel = previous;
    Player& player = *MainGame::PlayerInstance;
    player.Warping = true;
    player.WarpOrigin = fw::Vector2(300.0f, 400.0f);
    player.Position = fw::Vector2(300.0f, -64.0f);
    player.Velocity = fw::Vector2(0.0f, -3.0f);
    Load("missing.tmx", LevelEntry::EntryWarp);
    EXPECT_EQ(MainGame::CurrentLevel, previous);
    EXPECT_FALSE(player.Warping);
    EXPECT_EQ(player.Position, fw::Vector2(300.0f, 400.0f));
    EXPECT_EQ(player.Velocity, fw::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(MainGame::SwitchPending);

    Load("good.tmx", 0);
    const std::shared_ptr<Level> good = MainGame::CurrentLevel;
    good->MarkForReload();
    const fw::Vector2 at = player.Position;
    Load("missing.tmx", -1);
    EXPECT_EQ(MainGame::CurrentLevel, good);
    EXPECT_FALSE(good->MarkedForReload());
    EXPECT_EQ(good->Name, "good.tmx");
    EXPECT_EQ(player.Position, at);
}

// A start of play from the title whose level fails goes back to the title rather than playing in
// the title's backdrop.
TEST_F(LevelLoadJobTest, AFailedLoadFromTheTitlesLevelGoesBackToTheTitle) {
    test::LevelFile title;
    title.Framed();
    title.Collision[{6, 4}] = 20;
    dir_.Write(std::string("maps/") + levelname::LevelNameTitle, title.Text());
    Load(levelname::LevelNameTitle, -1);
    ASSERT_NE(MainGame::CurrentLevel, nullptr);
    Load("bad.tmx", -1);
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameTitle);
    EXPECT_EQ(game_->NextScreen, TitleScreen::Instance(game_.get()));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Every door and exit of the demo world, followed through a real load of its target level: the
// player arrives inside the target's playfield, and where the target holds the matching entry
// object, away from the start cell.
class DemoWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = std::make_unique<fw::ContentManager>(std::string(EMBER_SOURCE_DIR) + "/content");
        MainGame::Content = content_.get();
        game_ = std::make_unique<MainGame>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::GameplayIdle = true;
    }
    // The load, waited for as the deterministic driver waits for it, and the writes of its save.
    void Load(const std::string& name, int entryId) {
        MainGame::NextLevelName = name;
        MainGame::NextEntryId = entryId;
        game_->StartLevelLoad(entryId, name);
        game_->JoinLevelLoad();
        MainGame::FinishSaves();
    }
    test::LogCapture log_;
    std::unique_ptr<fw::ContentManager> content_;
    std::unique_ptr<MainGame> game_;
};

// Where an arrival by this door or exit id must stand in the target level: the paired exit zone for
// 30 to 39; otherwise the door with the id, overridden by the exit zone with the id, beside which the
// player stands facing into the room. Null when the target holds no such object.
std::optional<fw::Vector2> ExpectedArrival(const Level& level, int entry) {
    auto zoneWith = [&](int id) -> std::shared_ptr<LevelExitZone> {
        for (const auto& o : level.Objects)
            if (auto z = std::dynamic_pointer_cast<LevelExitZone>(o); z && z->EntryId == id) return z;
        return nullptr;
    };
    if (entry >= 30 && entry <= 39) {
        const auto zone = zoneWith(entry % 2 == 0 ? entry + 1 : entry - 1);
        if (!zone) return std::nullopt;
        return entry % 2 == 1 ? zone->Position + fw::Vector2(0.0f, -68.0f)
                              : zone->Position + fw::Vector2(0.0f, zone->Size.Y + 4.0f);
    }
    std::optional<fw::Vector2> at;
    for (const auto& o : level.Objects) {
        auto door = std::dynamic_pointer_cast<LevelDoor>(o);
        if (!door || door->EntryId != entry) continue;
        const float right = static_cast<float>((level.PlayfieldColumn + level.PlayfieldWidth) * 64);
        const float shift = door->Position.X > right ? right - 704.0f : door->Position.X - 640.0f;
        at = fw::Vector2(door->Position.X - shift * door->Parallax.X, door->Position.Y);
        break;
    }
    if (const auto zone = zoneWith(entry)) {
        const bool right =
            zone->Side == 1 ||
            (zone->Side != -1 && zone->Position.X < static_cast<float>((level.PlayfieldColumn + 10) * 64));
        at = zone->Position + fw::Vector2(right ? 64.0f : -64.0f, zone->Size.Y - 64.0f);
    }
    return at;
}

TEST_F(DemoWorldTest, EveryDoorAndExitLeadsIntoItsTargetsPlayfield) {
    const std::filesystem::path folder = std::filesystem::path(EMBER_SOURCE_DIR) / "content" / "maps";
    int changes = 0;
    std::set<int> entryIds;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string from = file.path().filename().string();
        auto level = LevelReader::Load(from);
        ASSERT_NE(level, nullptr) << from;
        std::vector<std::pair<std::string, int>> ways;
        for (const auto& o : level->Objects) {
            if (auto d = std::dynamic_pointer_cast<LevelDoor>(o)) ways.emplace_back(d->TargetLevel, d->EntryId);
            if (auto z = std::dynamic_pointer_cast<LevelExitZone>(o)) ways.emplace_back(z->TargetLevel, z->EntryId);
        }
        for (const auto& [target, entry] : ways) {
            if (target.empty()) continue;
            // Late in the story the way is open and the rooms' set-ups are past their scenes.
            if (const story::RoomRange* room = story::RoomOf(target))
                story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, room->Last);
            Load(target, entry);
            ASSERT_NE(MainGame::CurrentLevel, nullptr) << from << " -> " << target;
            const Level& arrived = *MainGame::CurrentLevel;
            const fw::Vector2 p = MainGame::PlayerInstance->Position;
            const fw::Rectangle field = arrived.PlayfieldBounds();
            EXPECT_TRUE(field.Contains(p.X, p.Y) || entry == LevelEntry::EntryWarp)
                << from << " -> " << target << " by " << entry << " at " << p.X << "," << p.Y;
            // The ride's end sets a player who comes by the ride on its own platform: no door or exit
            // zone of the room holds that entry.
            if ((arrived.Name == levelname::LevelNameSplitterRoomB ||
                 arrived.Name == levelname::LevelNameSplitterRoomBAlt) &&
                entry == rooms::RideEndEntry) {
                EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked) << from << " -> " << target;
                ++changes;
                continue;
            }
            // A story variant (the shaft once its boss is beaten) loads another level, where the
            // player is placed by the requested entry.
            std::optional<fw::Vector2> expected = ExpectedArrival(arrived, entry);
            ASSERT_TRUE(expected.has_value()) << arrived.Name << " offers no entry " << entry;
            // The rider's arena lifts an arriving player half a cell, so he drops onto its floor.
            // Each of these rooms also answers to a second name, with the same set-up.
            const auto either = [](const std::string& name, const char* a, const char* b) {
                return name == a || name == b;
            };
            if (either(target, levelname::LevelNameCoreBossRoom, levelname::LevelNameCoreBossRoomAlt))
                expected->Y -= 32.0f;
            // The final arena's setup drops the player onto its middle pillar, whatever the way in.
            const bool placedBySetup =
                either(target, levelname::LevelNameFinalBossRoom, levelname::LevelNameFinalBossRoomAlt);
            // The shaft's setup holds the player high on its sinking floor, whatever the way in.
            const bool heldInTheShaft =
                either(arrived.Name, levelname::LevelNameEncounterRoom, levelname::LevelNameEncounterRoomAlt);
            if (!placedBySetup && !heldInTheShaft) {
                EXPECT_EQ(p, *expected) << from << " -> " << target << " by " << entry;
            }
            entryIds.insert(entry);
            EXPECT_FALSE(MainGame::LevelLoading);
            ++changes;
        }
    }
    EXPECT_GT(changes, 0);
    // Both kinds of entry the demo's doors and exits carry: a door or exit id, and a paired exit.
    EXPECT_TRUE(entryIds.count(30) && entryIds.count(31) && entryIds.count(10)) << entryIds.size();
}

// The load starts the area's song, unless the flight sequence runs (it keeps its own music).
TEST_F(DemoWorldTest, TheLoadStartsTheAreaSongUnlessTheFlightRuns) {
    MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
    MainGame::FlightSequenceInstance->IsActive = true;
    MainGame::CurrentSong.reset();
    Load(levelname::LevelNameArea1B, 11);
    EXPECT_EQ(MainGame::CurrentSong, nullptr);
    MainGame::FlightSequenceInstance->IsActive = false;
    Load(levelname::LevelNameArea1B, 11);
    ASSERT_NE(MainGame::CurrentSong, nullptr);
    EXPECT_EQ(MainGame::CurrentSong->Name(), LevelMusic::SongToStart(levelname::LevelNameArea1B, 0, ""));
    MainGame::FlightSequenceInstance.reset();
    MainGame::CurrentSong.reset();
}

TEST_F(DemoWorldTest, AChangeFromOneDemoRoomToAnotherThroughTheTransitionStep) {
    Load(levelname::LevelNameStart, LevelEntry::EntryWarp);
    ASSERT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameStart);
    std::shared_ptr<LevelExitZone> exit;
    for (const auto& o : MainGame::CurrentLevel->Objects)
        if (auto z = std::dynamic_pointer_cast<LevelExitZone>(o); z && !exit) exit = z;
    ASSERT_NE(exit, nullptr);
    // What an exit does when the player walks into it: the request, served by the transition step.
    MainGame::NextLevelName = exit->TargetLevel;
    MainGame::NextEntryId = exit->EntryId;
    MainGame::SwitchPending = true;
    const auto started = std::chrono::steady_clock::now();
    fw::GameTime frame;
    frame.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    game_->UpdateTransition(frame);
    game_->JoinLevelLoad();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(MainGame::CurrentLevelName(), Level::WithSuffix(exit->TargetLevel));
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_FALSE(MainGame::LevelLoading);
    EXPECT_EQ(MainGame::ProgressRecordInstance->VisitedLevels.size(), 2u);
    RecordProperty("LoadMilliseconds",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LevelLoadJobTest, TheScreenEffectFollowsTheRoomAndTheStory) {
    std::filesystem::copy_file(dir_.Path() / "maps" / "good.tmx",
                               dir_.Path() / "maps" / levelname::LevelNameEffectRoomA);
    struct Case {
        std::string level;
        int progress;
        int kind;  // -1: the quiet layer, 0 the light level layer, 1 the heavy one
    };
    const Case cases[] = {{"good.tmx", StoryBeat::RepairingTheLaunchPad, -1},
                          {"good.tmx", StoryBeat::CraftBoarded, 1},
                          {levelname::LevelNameEffectRoomA, StoryBeat::BeamGuardianDefeated, 0}};
    for (const Case& c : cases) {
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.progress);
        Load(c.level, 1);
        auto layer = std::dynamic_pointer_cast<LevelEffectLayer>(MainGame::ScreenEffect);
        ASSERT_NE(MainGame::ScreenEffect, nullptr);
        EXPECT_EQ(layer ? static_cast<int>(layer->Heavy) : -1, c.kind) << c.level << " at " << c.progress;
    }
}

}  // namespace
}  // namespace game
