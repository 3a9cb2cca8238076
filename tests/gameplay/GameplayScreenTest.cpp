#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/ChainedMaw.h"
#include "enemies/bosses/CollapseSequence.h"
#include "enemies/bosses/HiveMother.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/BeamDrone.h"
#include "enemies/shooters/BeamWalker.h"
#include "enemies/shooters/MountedCannon.h"
#include "enemies/shooters/PopUpShooter.h"
#include "enemies/spawners/SpawnerNest.h"
#include "fw/Cue.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "fw/TouchCollection.h"
#include "gameplay/EntityRenderer.h"
#include "gameplay/GameplayScreen.h"
#include "level/CollisionValues.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "objects/features/CodeEntryTerminal.h"
#include "objects/features/Talker.h"
#include "objects/features/TextTerminal.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/Weapon.h"
#include "player/WeaponSelector.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "progress/TextTable.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/AreaMap.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

std::vector<std::string> trace;
size_t foesSeenByLastUpdate = 0;  // the foe list's length as the latest foe update saw it

// A level object that writes its updates and touches into the trace.
class TraceObject : public LevelObject {
public:
    explicit TraceObject(std::string name, fw::Vector2 at = {0.0f, 0.0f}) : name_(std::move(name)) { Position = at; }
    void Update(const fw::GameTime&) override {
        trace.push_back(name_);
        if (OnUpdate) OnUpdate(*this);
    }
    void OnTouch(const std::string& axis) override { trace.push_back(name_ + ":" + axis); }
    void Draw(fw::SpriteBatch&) override { trace.push_back("draw " + name_); }
    std::function<void(TraceObject&)> OnUpdate;

private:
    std::string name_;
};

class TraceFoe : public Enemy {
public:
    explicit TraceFoe(std::string name, fw::Vector2 at, int health = 5) : name_(std::move(name)) {
        Position = at;
        Health = health;
    }
    void Update(const fw::GameTime&) override {
        trace.push_back(name_);
        if (MainGame::CurrentLevel) foesSeenByLastUpdate = MainGame::CurrentLevel->Foes.size();
        if (Health < 1) Alive = false;
    }
    void Draw(fw::SpriteBatch&) override { trace.push_back("draw " + name_); }
    void TouchPlayer() override { trace.push_back("touch " + name_); }
    void DrawGlow(fw::SpriteBatch&, const GlowTextures&) override { trace.push_back("glow " + name_); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class TraceThrown : public ThrownObject {
public:
    void Update(const fw::GameTime&) override {
        trace.push_back("thrown");
        Alive = false;
    }
};

class TraceZone : public CameraZone {
public:
    explicit TraceZone(fw::Vector2 at) : CameraZone(at) { Size = {256.0f, 256.0f}; }
    void OnTouch(const std::string& axis) override { trace.push_back("zone:" + axis); }
};

// Live-list entries that trace their update and die by their list's own rule.
template <class Base>
class Traced : public Base {
public:
    template <class... A>
    explicit Traced(std::string name, std::function<void(Base&)> step, A&&... args)
        : Base(std::forward<A>(args)...), name_(std::move(name)), step_(std::move(step)) {}
    void Update(const fw::GameTime&) override {
        trace.push_back(name_);
        if (step_) step_(*this);
    }
    void Draw(fw::SpriteBatch&) override { trace.push_back("draw " + name_); }

private:
    std::string name_;
    std::function<void(Base&)> step_;
};

class TraceTerminal : public CodeEntryTerminal {
public:
    TraceTerminal(std::string name, bool active) : CodeEntryTerminal({0.0f, 0.0f}), name_(std::move(name)) {
        Active = active;
    }
    void Update(const fw::GameTime&) override { trace.push_back(name_); }

private:
    std::string name_;
};

// A 40 x 20 cell room with a floor on row 8, the player standing on it, a settled camera.
class GameplayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        MainGame::SwitchPending = false;
        level = std::make_shared<Level>();
        level->Name = "room.tmx";
        level->Collision = CollisionGrid(20, 40);
        for (int c = 0; c < 40; ++c) level->Collision.Set(8, c, collision::Solid);
        level->PlayfieldWidth = 40;
        level->PlayfieldHeight = 20;
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        player->Position = {1000.0f, 448.0f};
        MainGame::PlayerInstance = player;
        camera = std::make_shared<Camera>(std::make_shared<VirtualResolution>(nullptr));
        MainGame::CameraInstance = camera;
        MainGame::PauseMenuInstance = std::make_shared<PauseMenu>();
        MainGame::MapViewInstance = std::make_shared<MapView>();
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::SpeechBubbleInstance = std::make_shared<SpeechBubble>();
        MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
        screen = std::make_shared<GameplayScreen>(nullptr);
        for (int i = 0; i < 200; ++i) Frame();  // the player settles on the floor, the camera on him
        trace.clear();
    }
    void Frame() {
        fw::GameTime time;
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        screen->Update(time);
        EXPECT_TRUE(MainGame::GameplayIdle);
        EXPECT_TRUE(MainGame::PlayRunning);
    }
    std::shared_ptr<TraceObject> AddObject(const std::string& name, fw::Vector2 at = {0.0f, 0.0f}) {
        auto o = std::make_shared<TraceObject>(name, at);
        level->Objects.push_back(o);
        return o;
    }
    fw::Vector2 ViewCentre() const {
        const fw::Rectangle v = camera->View;
        return {static_cast<float>(v.X + v.Width / 2), static_cast<float>(v.Y + v.Height / 2)};
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<GameplayScreen> screen;
};

TEST_F(GameplayScreenTest, FrameRunsObjectsFoesLiveListsThenPlayerInOrder) {
    auto dying = AddObject("dying");
    dying->OnUpdate = [](TraceObject& o) { o.Alive = false; };
    auto spawner = AddObject("spawner");
    spawner->OnUpdate = [this](TraceObject& o) {
        o.OnUpdate = nullptr;
        AddObject("spawned");
    };
    // Under the player's feet: his vertical pass touches it.
    AddObject("floor", player->Position + fw::Vector2(0.0f, 8.0f))->Size = {64.0f, 64.0f};
    level->Foes.push_back(std::make_shared<TraceFoe>("foe", ViewCentre()));
    MainGame::ThrownObjects.push_back(std::make_shared<TraceThrown>());

    Frame();
    const std::vector<std::string> expected = {"dying", "spawner", "floor", "spawned", "foe", "thrown", "floor:y"};
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 7), expected);
    EXPECT_EQ(level->Objects.size(), 3u);  // the dying one went right after its own update
    EXPECT_EQ(level->Objects.front(), spawner);
    EXPECT_TRUE(MainGame::ThrownObjects.empty());
}

TEST_F(GameplayScreenTest, ConsecutiveDeadObjectsAreAllRemoved) {
    for (const char* name : {"a", "b", "c"}) AddObject(name)->OnUpdate = [](TraceObject& o) { o.Alive = false; };
    AddObject("d");
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(level->Objects.size(), 1u);
}

TEST_F(GameplayScreenTest, ModalOverlaysTakeTheWholeFrame) {
    const std::vector<std::function<void(bool)>> modes = {
        [](bool on) { MainGame::FlightSequenceInstance->IsActive = on; },
        [](bool on) { MainGame::EndingCounter = on ? 1 : 0; },
        [](bool on) { MainGame::PauseMenuInstance->IsOpen = on; },
        [](bool on) { MainGame::MapViewInstance->IsOpen = on; },
        [](bool on) { MainGame::WarpMenuInstance->IsOpen = on; },
        [](bool on) { MainGame::DebugFreeze = on; },
        [](bool on) {
            if (on)
                MainGame::SpeechBubbleInstance->AddLine("", "hello", fw::Vector2(0.0f, 0.0f));
            else
                MainGame::SpeechBubbleInstance->Lines.clear();
        },
    };
    AddObject("object");
    level->Foes.push_back(std::make_shared<TraceFoe>("foe", ViewCentre()));
    for (size_t m = 0; m < modes.size(); ++m) {
        modes[m](true);
        const fw::Vector2 before = player->Position;
        player->Position.Y -= 100.0f;  // would fall in a normal frame
        trace.clear();
        Frame();
        EXPECT_TRUE(trace.empty()) << "mode " << m;
        EXPECT_FLOAT_EQ(player->Position.Y, before.Y - 100.0f) << "mode " << m;
        player->Position = before;
        modes[m](false);
    }
}

TEST_F(GameplayScreenTest, FoesOffTheViewStandStillUnlessTheyMustRun) {
    const fw::Rectangle v = camera->View;
    const float left = static_cast<float>(v.X);
    const float midY = static_cast<float>(v.Y + v.Height / 2);
    level->Foes.push_back(std::make_shared<TraceFoe>("inside", fw::Vector2(left + 1.0f, midY)));
    level->Foes.push_back(std::make_shared<TraceFoe>("edge", fw::Vector2(left, midY)));
    level->Foes.push_back(std::make_shared<TraceFoe>("dying-far", fw::Vector2(left - 500.0f, midY), 0));
    auto deadFar = std::make_shared<TraceFoe>("dead-far", fw::Vector2(left - 500.0f, midY));
    deadFar->Alive = false;
    level->Foes.push_back(deadFar);
    Frame();
    ASSERT_EQ(camera->View, v);
    EXPECT_EQ(trace, (std::vector<std::string>{"inside", "dying-far"}));
    // The dying one finished and went; the one never updated stays whatever its flag.
    ASSERT_EQ(level->Foes.size(), 3u);
    EXPECT_EQ(level->Foes.back(), deadFar);
}

// The foe pass sweeps its dead out once: the survivors keep their order, two dying in a row both
// go, a foe off the view keeps its place dead or not, and of a hundred thousand foes with a tenth
// dying none leaves the list before the walk ends: one cut, not one erase per dead foe (each of
// which moved the tail: some five hundred million moves).
TEST_F(GameplayScreenTest, DeadFoesLeaveInOneSweepInOrder) {
    const fw::Rectangle v = camera->View;
    const fw::Vector2 far(static_cast<float>(v.X) - 500.0f, static_cast<float>(v.Y + v.Height / 2));
    auto named = [&](const std::string& name, int health, fw::Vector2 at) {
        return std::make_shared<TraceFoe>(name, at, health);
    };
    auto deadFar = named("dead-far", 5, far);
    deadFar->Alive = false;
    level->Foes = {named("a", 5, ViewCentre()),      named("dies-1", 0, ViewCentre()),
                   named("dies-2", 0, ViewCentre()), deadFar,
                   named("b", 5, ViewCentre()),      named("dies-3", 0, ViewCentre())};
    Frame();
    // The updates (the player's touches of the survivors follow them).
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 5),
              (std::vector<std::string>{"a", "dies-1", "dies-2", "b", "dies-3"}));
    ASSERT_EQ(level->Foes.size(), 3u);
    EXPECT_EQ(level->Foes[1], deadFar);
    trace.clear();

    constexpr int Many = 100000;
    level->Foes.clear();
    for (int i = 0; i < Many; ++i) level->Foes.push_back(named(std::to_string(i), i % 10 == 0 ? 0 : 5, ViewCentre()));
    foesSeenByLastUpdate = 0;
    Frame();
    // Nothing left the list while the pass walked it: the last foe's update still saw all of them,
    // so the dead went in the one cut after the walk.
    EXPECT_EQ(foesSeenByLastUpdate, static_cast<size_t>(Many));
    ASSERT_EQ(level->Foes.size(), static_cast<size_t>(Many - Many / 10));
    int previous = -1;
    for (const auto& foe : level->Foes) {
        ASSERT_TRUE(foe->Alive);
        const int id = std::stoi(static_cast<TraceFoe&>(*foe).Name());
        ASSERT_GT(id, previous);
        previous = id;
    }
}

TEST_F(GameplayScreenTest, OffViewExceptionsByKind) {
    SpawnerNest nest({0.0f, 0.0f});
    nest.Health = 0;
    EXPECT_FALSE(GameplayScreen::RunsOffView(nest));
    MountedCannon turret({0.0f, 0.0f});
    turret.Health = 5;
    EXPECT_TRUE(GameplayScreen::RunsOffView(turret));
    BigCrawler crawler({0.0f, 0.0f}, 1, {0.0f, 0.0f});
    crawler.Health = 5;
    EXPECT_FALSE(GameplayScreen::RunsOffView(crawler));
    crawler.Dropping = true;
    EXPECT_TRUE(GameplayScreen::RunsOffView(crawler));
    SwarmHopper hopper({0.0f, 0.0f});
    hopper.Health = 5;
    EXPECT_TRUE(GameplayScreen::RunsOffView(hopper));
    hopper.OnGround = true;
    EXPECT_FALSE(GameplayScreen::RunsOffView(hopper));
    ChainedMaw boss({0.0f, 0.0f});
    boss.Health = 5;
    EXPECT_TRUE(GameplayScreen::RunsOffView(boss));
    CollapseSequence collapse({0.0f, 0.0f});
    collapse.Health = 5;
    EXPECT_TRUE(GameplayScreen::RunsOffView(collapse));
    // The hive mother runs out of view only while she falls in from the top edge.
    HiveMother hive({300.0f, 0.0f});
    EXPECT_TRUE(GameplayScreen::RunsOffView(hive));
    hive.CurrentAction = HiveMother::Land;
    hive.Frame = 3;
    hive.OnGround = true;
    hive.Update(fw::GameTime{});
    EXPECT_FALSE(GameplayScreen::RunsOffView(hive)) << "landed, she fights only in view";
    TraceFoe plain("plain", {0.0f, 0.0f}, 5);
    EXPECT_FALSE(GameplayScreen::RunsOffView(plain));
    plain.Health = 0;
    EXPECT_TRUE(GameplayScreen::RunsOffView(plain));
}

TEST_F(GameplayScreenTest, PendingSwitchHoldsThePlayerButZonesStillSteer) {
    auto zone = std::make_shared<TraceZone>(player->Position - fw::Vector2(64.0f, 64.0f));
    level->CameraZones.push_back(zone);
    level->Objects.push_back(zone);
    auto far = std::make_shared<TraceZone>(player->Position + fw::Vector2(1000.0f, 0.0f));
    level->CameraZones.push_back(far);
    MainGame::SwitchPending = true;
    player->Position.Y -= 100.0f;
    Frame();
    EXPECT_FLOAT_EQ(player->Position.Y, 348.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"zone:y"}));
    MainGame::SwitchPending = false;
    MainGame::FadeAlpha = 1;
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"zone:y"}));
}

TEST_F(GameplayScreenTest, PauseKeyOpensThePauseMenuAndPauseAgainCloses) {
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey});
    Frame();
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    AddObject("object");
    InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
    InputState::CurrentKeyboardState = fw::KeyboardState();
    Frame();
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_TRUE(trace.empty());
    InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey});
    Frame();
    EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen);
}

TEST_F(GameplayScreenTest, NoPauseInPauseFreeLevels) {
    for (const char* name : {"finale.tmx", "credits.tmx"}) {
        level->Name = name;
        InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey, InputState::MapKey});
        Frame();
        EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen) << name;
        EXPECT_FALSE(MainGame::MapViewInstance->IsOpen) << name;
    }
}

TEST_F(GameplayScreenTest, EndingCounterClimbsTwiceThenOnceAndCycles) {
    MainGame::EndingCounter = 1;
    Frame();
    EXPECT_EQ(MainGame::EndingCounter, 3);
    for (int i = 1; i < 127; ++i) Frame();
    EXPECT_EQ(MainGame::EndingCounter, 255);
    Frame();
    EXPECT_EQ(MainGame::EndingCounter, 256);
    MainGame::EndingCounter = 310;
    Frame();
    EXPECT_EQ(MainGame::EndingCounter, 260);
}

TEST_F(GameplayScreenTest, EndingTimerRunsOutIntoOneReturnRequest) {
    MainGame::EndingCounter = 260;
    MainGame::HudCounterValue = 17;
    Frame();
    EXPECT_EQ(MainGame::HudCounterValue, 1);
    EXPECT_FALSE(MainGame::BackToTitleRequest);
    MainGame::SwitchPending = true;
    Frame();
    EXPECT_FALSE(MainGame::BackToTitleRequest);  // not while a switch is pending
    MainGame::SwitchPending = false;
    Frame();
    EXPECT_TRUE(MainGame::BackToTitleRequest);
}

// Whatever entry the request before it left (the credits' drop arrival, a respawn after game over),
// the title loads as at start-up: nobody placed at a drop point, no checkpoint restored in it.
TEST_F(GameplayScreenTest, BackToTitleLoadsTheTitleWithTheStartUpEntry) {
    for (const int leftOver : {LevelEntry::EntryDrop, LevelEntry::EntryRespawn, LevelEntry::EntryWarp}) {
        MainGame::NextEntryId = leftOver;
        MainGame::NextLevelName = levelname::LevelNameCredits;
        MainGame::BackToTitleRequest = true;
        Frame();
        EXPECT_FALSE(MainGame::BackToTitleRequest);
        EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameTitle);
        EXPECT_EQ(MainGame::NextEntryId, LevelEntry::EntryStartCell) << "left over: " << leftOver;
    }
}

TEST_F(GameplayScreenTest, EnergyRegeneratesAfterMoreThan3000Milliseconds) {
    player->Energy = 0;
    player->MaxEnergy = 4;
    MainGame::EnergyRegenTimer = 2984;
    Frame();  // 3000: not yet
    EXPECT_EQ(player->Energy, 0);
    Frame();
    EXPECT_EQ(player->Energy, 1);
    EXPECT_EQ(MainGame::EnergyRegenTimer, 0);
}

TEST_F(GameplayScreenTest, TintsFadeByFivePerFrame) {
    MainGame::TintCounter1 = 12;
    MainGame::TintCounter2 = 3;
    MainGame::TintCounter3 = 0;
    Frame();
    Frame();
    EXPECT_EQ(MainGame::TintCounter1, 2);
    EXPECT_EQ(MainGame::TintCounter2, -2);
    EXPECT_EQ(MainGame::TintCounter3, 0);
}

TEST_F(GameplayScreenTest, MapFramesCurrentAndObjectiveRooms) {
    auto map = std::make_shared<AreaMap>();
    MainGame::AreaMapInstance = map;
    auto progress = std::make_shared<ProgressRecord>();
    MainGame::ProgressRecordInstance = progress;
    story::SetStoryProgressForTests(*progress, StoryBeat::SentThroughTheDetour);
    auto room = [](const char* name, float x, float y, float w, float h) {
        MapRoom r;
        r.Name = name;
        r.Position = {x, y};
        r.Size = {w, h};
        return r;
    };
    map->Rooms = {room("room.tmx", 5.0f, 15.0f, 11.0f, 10.0f), room("goal.tmx", 25.0f, 20.0f, 10.0f, 11.0f)};
    const struct {
        const char* Goal;
        int X, Y;
        float Zoom;
    } cases[] = {{"goal.tmx", 20, 22, 3.8f}, {"room.tmx", 10, 20, 3.8f}, {"", 10, 20, 3.8f}};
    for (const auto& c : cases) {
        progress->ObjectiveLevels[3] = c.Goal;
        GameplayScreen::FrameAreaMap();
        EXPECT_EQ(map->View.X, c.X) << c.Goal;
        EXPECT_EQ(map->View.Y, c.Y) << c.Goal;
        EXPECT_FLOAT_EQ(MainGame::MapViewInstance->Zoom, c.Zoom) << c.Goal;
    }
    map->Rooms.push_back(room("far.tmx", 410.0f, 20.0f, 0.0f, 0.0f));
    progress->ObjectiveLevels[3] = "far.tmx";
    GameplayScreen::FrameAreaMap();
    EXPECT_FLOAT_EQ(MainGame::MapViewInstance->Zoom, 1.4f);
}

TEST_F(GameplayScreenTest, DeveloperKeysActOnlyWithTheDevelopmentFlagCleared) {
    MainGame::SceneryEditorMode = std::make_shared<SceneryEditor>();
    MainGame::DecorEditorMode = std::make_shared<DecorEditor>();
    MainGame::LevelObjectEditorMode = std::make_shared<LevelObjectEditor>();
    MainGame::EnemyEditorMode = std::make_shared<EnemyEditor>();
    auto press = [this](std::initializer_list<fw::Keys> keys) {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
        Frame();
    };
    player->Energy = 0;
    MainGame::DevelopmentFlag = true;
    press({fw::Keys::F1, fw::Keys::T});
    EXPECT_FALSE(MainGame::SceneryEditorMode->Enabled);
    EXPECT_LT(player->Energy, player->MaxEnergy);

    MainGame::DevelopmentFlag = false;
    press({fw::Keys::F1});
    EXPECT_TRUE(MainGame::SceneryEditorMode->Enabled);
    EXPECT_FLOAT_EQ(MainGame::SceneryEditorMode->Zoom, 1.0f);
    MainGame::SceneryEditorMode->ViewPosition = {5.0f, 6.0f};
    MainGame::SceneryEditorMode->Zoom = 2.0f;
    press({fw::Keys::F3});  // takes over the scenery mode's view
    EXPECT_FALSE(MainGame::SceneryEditorMode->Enabled);
    EXPECT_TRUE(MainGame::LevelObjectEditorMode->Enabled);
    EXPECT_FLOAT_EQ(MainGame::LevelObjectEditorMode->Zoom, 2.0f);
    EXPECT_FLOAT_EQ(MainGame::LevelObjectEditorMode->ViewPosition.X, 5.0f);
    press({fw::Keys::F3});
    EXPECT_FALSE(MainGame::LevelObjectEditorMode->Enabled);
    press({fw::Keys::T, fw::Keys::Tab});
    EXPECT_EQ(player->Energy, player->MaxEnergy);
    EXPECT_TRUE(screen->TabFlag);
}

// A released touch in the ending continues from the checkpoint level with sixteen lives.
TEST_F(GameplayScreenTest, ATouchInTheEndingContinuesWithSixteenLives) {
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::HudInstance->ShowNotification("game over", fw::Color::White());
    auto progress = std::make_shared<ProgressRecord>();
    progress->CheckpointLevel = "mossy_steps.tmx";
    MainGame::ProgressRecordInstance = progress;
    MainGame::Debris.push_back(std::make_shared<TumblingDebris>());
    MainGame::EndingCounter = 270;
    MainGame::HudCounterValue = 5000;
    player->Lives = 0;
    player->DeathTimer = 40.0f;
    InputState::TouchState = fw::TouchCollection({{1, {300.0f, 300.0f}, fw::TouchLocationState::Released}});
    Frame();
    InputState::TouchState = fw::TouchCollection();
    EXPECT_EQ(player->Lives, 16);
    EXPECT_EQ(player->DeathTimer, 0.0f);
    EXPECT_EQ(MainGame::EndingCounter, 0);
    EXPECT_EQ(MainGame::HudCounterValue, 10999);
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::FadeAlpha, 250);
    EXPECT_EQ(MainGame::NextLevelName, "mossy_steps.tmx");
    EXPECT_EQ(MainGame::NextEntryId.load(), -1);
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::HudInstance->Notifications.empty());
    MainGame::HudInstance.reset();
}

// The continue asks for the level the story lets him start again in, not the stored checkpoint: a
// checkpoint in a room the story opens only later continues in the camp.
TEST_F(GameplayScreenTest, ATouchInTheEndingContinuesInTheCampWhileTheCheckpointIsShut) {
    auto progress = std::make_shared<ProgressRecord>();
    progress->CheckpointLevel = "gatehouse.tmx";
    story::SetStoryProgressForTests(*progress, StoryBeat::SentToTheHermit);
    MainGame::ProgressRecordInstance = progress;
    MainGame::EndingCounter = 270;
    InputState::TouchState = fw::TouchCollection({{1, {300.0f, 300.0f}, fw::TouchLocationState::Released}});
    Frame();
    InputState::TouchState = fw::TouchCollection();
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameStart);
}

// The beam foe off the view in its firing state finishes its volley: it is updated, never removed by
// the pass, and its loop cue, unheard off the view, is paused.
TEST_F(GameplayScreenTest, AnOffViewBeamFoeFinishesItsVolleyWithItsCuePaused) {
    class TraceBeamWalker : public BeamWalker {
    public:
        using BeamWalker::BeamWalker;
        void Update(const fw::GameTime&) override {
            trace.push_back("beam");
            Alive = false;
        }
    };
    const fw::Rectangle v = camera->View;
    auto far = fw::Vector2(static_cast<float>(v.X) - 500.0f, static_cast<float>(v.Y + v.Height / 2));
    auto firing = std::make_shared<TraceBeamWalker>(far);
    firing->Row = 2;
    firing->Health = 5;
    auto idle = std::make_shared<TraceBeamWalker>(far);
    idle->Health = 5;
    level->Foes = {firing, idle};
    MainGame::LevelLoopCue = std::make_shared<fw::Cue>(fw::Cue::Definition{"beam loop", nullptr, nullptr, true, 1.0f});
    MainGame::LevelLoopCue->Play();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"beam"}));
    EXPECT_EQ(level->Foes.size(), 2u);
    EXPECT_TRUE(MainGame::LevelLoopCue->IsPaused());
    MainGame::LevelLoopCue.reset();
}

TEST_F(GameplayScreenTest, PauseAndMapPressedInOneFrameOpenBoth) {
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey, InputState::MapKey});
    Frame();
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_TRUE(MainGame::MapViewInstance->IsOpen);
}

// The map pauses play, not the music: it opens on the map key and closes on the map key, Escape,
// Backspace or the controller's B with the song playing on and its own sounds heard. Opened from
// the pause menu, closing it leaves the pause menu's paused music alone.
TEST_F(GameplayScreenTest, TheMapKeepsTheMusicAndClosesOnEveryBackInput) {
    fw::MediaPlayer::Play(std::make_shared<fw::Song>("music/test", nullptr));
    const auto press = [this](std::vector<fw::Keys> keys, bool padB) {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        for (fw::Keys k : keys) InputState::CurrentKeyboardState.Set(k, true);
        InputState::PreviousSnapshot = ControllerSnapshot();
        InputState::CurrentSnapshot = ControllerSnapshot();
        InputState::CurrentSnapshot->ButtonB = padB;
        MainGame::RecentCueNames.clear();
        Frame();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::CurrentSnapshot.reset();
        InputState::PreviousSnapshot.reset();
    };
    const auto heard = [](const char* name) {
        return std::find(MainGame::RecentCueNames.begin(), MainGame::RecentCueNames.end(), name) !=
               MainGame::RecentCueNames.end();
    };
    const struct {
        const char* What;
        std::vector<fw::Keys> Keys;
        bool PadB;
    } closers[] = {{"the map key", {InputState::MapKey}, false},
                   {"Escape", {fw::Keys::Escape}, false},
                   {"Backspace", {fw::Keys::Back}, false},
                   {"the controller's B", {}, true}};
    for (const auto& c : closers) {
        press({InputState::MapKey}, false);
        ASSERT_TRUE(MainGame::MapViewInstance->IsOpen) << c.What;
        EXPECT_TRUE(heard(cue::CueUiSelect)) << c.What;
        EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing) << c.What;
        press({}, false);
        EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing) << c.What;
        press(c.Keys, c.PadB);
        EXPECT_FALSE(MainGame::MapViewInstance->IsOpen) << c.What;
        EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen) << c.What;
        EXPECT_TRUE(heard(cue::CueUiBack)) << c.What;
        EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Playing) << c.What;
        for (int i = 0; i < 10; ++i) press({}, false);
    }
    // The pause menu's map: Escape goes back to the menu, whose music stays paused.
    MainGame::PauseMenuInstance->Open();
    MainGame::MapViewInstance->IsOpen = true;
    press({fw::Keys::Escape}, false);
    EXPECT_FALSE(MainGame::MapViewInstance->IsOpen);
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_EQ(fw::MediaPlayer::State(), fw::MediaState::Paused);
    fw::MediaPlayer::Stop();
}

// A tap answers the talk prompt only inside its box (495, 10, 290, 64) of the virtual screen.
TEST_F(GameplayScreenTest, TheTalkPromptAnswersATapOnlyInsideItsBox) {
    std::string title;
    std::string text;
    int note = 1;
    while (note < 400 && !TextTable::Build(note, title, text)) ++note;
    const auto resolution = MainGame::VirtualResolutionInstance;
    MainGame::VirtualResolutionInstance.reset();  // touches in virtual units
    const struct {
        float x, y;
        bool answers;
    } cases[] = {{495, 10, true},  {784, 73, true}, {640, 40, true}, {494, 40, false},
                 {785, 40, false}, {640, 9, false}, {640, 74, false}};
    for (const auto& c : cases) {
        MainGame::SpeechBubbleInstance->Lines.clear();
        MainGame::NoteNumber = note;
        MainGame::NoteExtraLines = 0;
        MainGame::NoteTimer = 500;
        InputState::TouchState = fw::TouchCollection({{1, {c.x, c.y}, fw::TouchLocationState::Released}});
        Frame();
        EXPECT_EQ(MainGame::SpeechBubbleInstance->Lines.size(), c.answers ? 1u : 0u) << c.x << "," << c.y;
    }
    InputState::TouchState = fw::TouchCollection();
    MainGame::SpeechBubbleInstance->Lines.clear();
    MainGame::VirtualResolutionInstance = resolution;
}

TEST(GameplayDrawCullTest, ObjectsMeetTheViewGrownBy128) {
    const fw::Rectangle view(1000, 500, 1280, 720);
    const struct {
        float X, Y, W, H;
        bool Drawn;
    } cases[] = {
        {808.0f, 600.0f, 64.0f, 64.0f, false},   // right edge exactly at 1000 - 128
        {808.1f, 600.0f, 64.1f, 64.0f, true},    // truncated X 808, but the width reaches past it
        {2408.0f, 600.0f, 64.0f, 64.0f, false},  // left edge at right + 128
        {2407.0f, 600.0f, 64.0f, 64.0f, true},  {1500.0f, 308.0f, 64.0f, 64.0f, false},  // bottom edge at top - 128
        {1500.0f, 1347.9f, 64.0f, 64.0f, true},  // truncated top 1347 < 500 + 720 + 128
    };
    for (const auto& c : cases) {
        LevelObject object;
        object.Position = {c.X, c.Y};
        object.Size = {c.W, c.H};
        EXPECT_EQ(GameplayScreen::ObjectInView(object, view), c.Drawn) << c.X << "," << c.Y;
    }
}

TEST(GameplayDrawCullTest, FoesByCentreWithin200) {
    const fw::Rectangle view(1000, 500, 1280, 720);
    const struct {
        float X, Y;
        bool Drawn;
    } cases[] = {{801.0f, 600.0f, true},   {800.0f, 600.0f, false},  {2479.9f, 600.0f, true},
                 {2480.0f, 600.0f, false}, {1500.0f, 300.5f, false}, {1500.0f, 301.0f, true}};
    for (const auto& c : cases) {
        TraceFoe foe("f", {c.X, c.Y});
        EXPECT_EQ(GameplayScreen::FoeInView(foe, view), c.Drawn) << c.X << "," << c.Y;
    }
}

TEST(GameplayDrawCullTest, EffectModeChoosesThePass) {
    const int expected[] = {0, 1, 1, 2, 0, 0};
    for (int mode = 0; mode < 6; ++mode) EXPECT_EQ(GameplayScreen::CompositePass(mode), expected[mode]) << mode;
    EXPECT_EQ(GameplayScreen::CompositePass(-1), 0);
}

TEST_F(GameplayScreenTest, DeadFoesStillListedAreNeitherDrawnNorTouched) {
    // A shot, updated after the foes, kills one of two foes on the player: it stays listed until
    // its next update, but the player's pass and the draws pass it by.
    class KillingShot : public Projectile {
    public:
        std::shared_ptr<Enemy> Target;
        void Update(const fw::GameTime&) override {
            Target->Alive = false;
            Alive = false;
        }
    };
    const fw::Vector2 on = player->Position + fw::Vector2(32.0f, 32.0f);
    auto live = std::make_shared<TraceFoe>("live", on);
    auto dead = std::make_shared<TraceFoe>("dead", on);
    live->Size = dead->Size = {64.0f, 64.0f};
    level->Foes = {live, dead};
    auto shot = std::make_shared<KillingShot>();
    shot->Target = dead;
    MainGame::Projectiles.push_back(shot);
    Frame();
    fw::SpriteBatch batch(nullptr);
    screen->Draw(batch);
    ASSERT_EQ(level->Foes.size(), 2u);
    EXPECT_GE(std::count(trace.begin(), trace.end(), "touch live"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "draw live"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "touch dead"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "draw dead"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "glow dead"), 0);
}

TEST_F(GameplayScreenTest, FoesFallingFarBelowThePlayfieldAreRemoved) {
    // A dying foe is updated wherever it is; below the limit it goes without dying.
    const float bottom = static_cast<float>(level->Collision.Rows() * 64);
    const float limit = bottom + static_cast<float>(GameplayScreen::FallLimitBelowPlayfield);
    auto falling = std::make_shared<TraceFoe>("falling", fw::Vector2(1000.0f, limit + 1.0f), 0);
    auto resting = std::make_shared<TraceFoe>("resting", fw::Vector2(1000.0f, limit), 0);
    falling->Health = resting->Health = 0;
    EXPECT_TRUE(GameplayScreen::FellBelowPlayfield(*falling, *level));
    EXPECT_FALSE(GameplayScreen::FellBelowPlayfield(*resting, *level));
    // A playfield reaching below the grid moves the limit down with it.
    level->PlayfieldHeight = 30;
    EXPECT_FALSE(GameplayScreen::FellBelowPlayfield(*falling, *level));
}

TEST(GameplayGlowTest, FoeGlowWindowIsStrictAroundTheCameraCentre) {
    const fw::Vector2 c(1000.0f, 500.0f);
    const struct {
        fw::Vector2 At;
        bool Glows;
    } cases[] = {
        {{1000.0f, 500.0f}, true}, {{1899.0f, 500.0f}, true}, {{1900.0f, 500.0f}, false}, {{100.0f, 500.0f}, false},
        {{101.0f, 500.0f}, true},  {{1000.0f, 0.0f}, false},  {{1000.0f, 999.5f}, true},  {{1000.0f, 1000.0f}, false},
    };
    for (const auto& k : cases) EXPECT_EQ(EntityRenderer::FoeGlowVisible(k.At, c), k.Glows) << k.At.X << "," << k.At.Y;
}

TEST_F(GameplayScreenTest, DrawCullsObjectsAndFoesAroundTheView) {
    const fw::Rectangle v = camera->View;
    const fw::Vector2 c = ViewCentre();
    AddObject("near", c)->Size = {64.0f, 64.0f};
    AddObject("far", c + fw::Vector2(static_cast<float>(v.Width) + 300.0f, 0.0f))->Size = {64.0f, 64.0f};
    level->Foes.push_back(std::make_shared<TraceFoe>("foe-near", c));
    level->Foes.push_back(std::make_shared<TraceFoe>("foe-far", c - fw::Vector2(static_cast<float>(v.Width), 0.0f)));
    fw::SpriteBatch batch(nullptr);
    screen->Draw(batch);
    // The glow layer lights only the foe near the camera's centre.
    EXPECT_EQ(trace, (std::vector<std::string>{"draw near", "draw foe-near", "glow foe-near"}));
    EXPECT_FALSE(batch.InBegin());
}

TEST_F(GameplayScreenTest, KindsSeenFromAfarAnswerForThemselves) {
    const fw::Vector2 far = ViewCentre() + fw::Vector2(5000.0f, 0.0f);
    // Drawn far out of view: the beam emitter as a family (a kind derived from it too), the pop-up
    // shooter, BeamDrone and SegmentedBouncer by exact class (a kind derived from one of them is culled).
    level->Objects.push_back(std::make_shared<Traced<BeamEmitter>>("beam", nullptr, far));
    level->Foes.push_back(std::make_shared<Traced<PopUpShooter>>("shooter-kin", nullptr, far));
    fw::SpriteBatch batch(nullptr);
    screen->Draw(batch);
    EXPECT_EQ(trace, (std::vector<std::string>{"draw beam"}));
    EXPECT_TRUE(PopUpShooter(far).DrawnOffViewExactClass());
    EXPECT_TRUE(BeamDrone(far).DrawnOffViewExactClass());
    EXPECT_TRUE(SegmentedBouncer(far).DrawnOffViewExactClass());
    EXPECT_FALSE(MountedCannon(far).DrawnOffViewExactClass());

    // Out of view, a BeamWalker in its volley (state 2) is still updated, and not removed; at rest it waits.
    trace.clear();
    level->Objects.clear();
    auto volley = std::make_shared<Traced<BeamWalker>>(
        "volley", [](Enemy& e) { e.Alive = false; }, far);
    auto resting = std::make_shared<Traced<BeamWalker>>("resting", nullptr, far);
    volley->Row = 2;
    volley->Health = resting->Health = 5;
    level->Foes = {volley, resting};
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"volley"}));
    EXPECT_EQ(level->Foes.size(), 2u);
}

TEST_F(GameplayScreenTest, EveryLiveListRunsInOrderAndDropsByItsOwnRule) {
    // Each list gets one entry that stays just on the safe side of its rule and one that crosses it.
    using P = Particle;
    MainGame::Particles = {std::make_shared<Traced<P>>("particle-1.0", [](P& p) { p.Fade = 1.0f; }),
                           std::make_shared<Traced<P>>("particle-0.9", [](P& p) { p.Fade = 0.9f; })};
    MainGame::TimedEffects = {
        std::make_shared<Traced<TimedEffect>>("effect-off", [](TimedEffect& e) { e.Active = false; })};
    MainGame::Debris = {std::make_shared<Traced<TumblingDebris>>("debris-90", [](TumblingDebris& d) { d.Life = 90; }),
                        std::make_shared<Traced<TumblingDebris>>("debris-89", [](TumblingDebris& d) { d.Life = 89; })};
    MainGame::Pickups = {std::make_shared<Traced<Pickup>>(
        "pickup-taken", [](Pickup& p) { p.Alive = false; }, fw::Vector2(0.0f, 0.0f), fw::Vector2(0.0f, 0.0f), 0, 0)};
    MainGame::SmokeSources = {std::make_shared<Traced<SmokeSource>>("smoke-1", [](SmokeSource& s) { s.Life = 1.0f; }),
                              std::make_shared<Traced<SmokeSource>>("smoke-0", [](SmokeSource& s) { s.Life = 0; })};
    MainGame::Projectiles = {std::make_shared<Traced<Projectile>>("shot-spent", [](Projectile& p) { p.Alive = false; }),
                             std::make_shared<Traced<Projectile>>("shot", nullptr)};
    // A shot that fires another: the new one runs in the same pass.
    MainGame::Projectiles.back() = std::make_shared<Traced<Projectile>>("shot", [](Projectile&) {
        if (MainGame::Projectiles.size() < 3)
            MainGame::Projectiles.push_back(std::make_shared<Traced<Projectile>>("shot-new", nullptr));
    });
    MainGame::ThrownObjects.push_back(std::make_shared<TraceThrown>());
    MainGame::CutsceneSprites = {std::make_shared<Traced<CutsceneSprite>>(
        "scene-done", [](CutsceneSprite& c) { c.Alive = false; }, 0)};
    AddObject("object");
    Frame();
    const std::vector<std::string> expected = {"object",     "scene-done", "particle-1.0", "particle-0.9", "effect-off",
                                               "debris-90",  "debris-89",  "pickup-taken", "smoke-1",      "smoke-0",
                                               "shot-spent", "shot",       "shot-new",     "thrown"};
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_TRUE(MainGame::CutsceneSprites.empty());
    EXPECT_EQ(MainGame::Particles.size(), 1u);
    EXPECT_TRUE(MainGame::TimedEffects.empty());
    EXPECT_EQ(MainGame::Debris.size(), 1u);
    EXPECT_TRUE(MainGame::Pickups.empty());
    EXPECT_EQ(MainGame::SmokeSources.size(), 1u);
    EXPECT_EQ(MainGame::Projectiles.size(), 2u);
    EXPECT_TRUE(MainGame::ThrownObjects.empty());
}

// A burst of debris is bounded: beyond 1,024 live pieces the oldest go at the end of the pass, the
// newest kept in their order; below the bound nothing is dropped. (Small pieces: 1,024 of them stay
// within what the pieces may cover together.)
TEST_F(GameplayScreenTest, DebrisBeyondItsBoundLosesItsOldest) {
    constexpr size_t Bound = 1024;
    constexpr int SmallBitsKind = 70;  // 8x8 texels
    for (const size_t count : {Bound - 1, Bound, Bound + 300}) {
        MainGame::Debris.clear();
        std::vector<TumblingDebris*> made;
        for (size_t i = 0; i < count; ++i) {
            MainGame::Debris.push_back(std::make_shared<Traced<TumblingDebris>>("debris", nullptr));
            MainGame::Debris.back()->Kind = SmallBitsKind;
            made.push_back(MainGame::Debris.back().get());
        }
        Frame();
        const size_t kept = std::min(count, Bound);
        ASSERT_EQ(MainGame::Debris.size(), kept) << count;
        EXPECT_EQ(MainGame::Debris.front().get(), made[count - kept]) << count;
        EXPECT_EQ(MainGame::Debris.back().get(), made.back()) << count;
    }
    MainGame::Debris.clear();
}

// What a burst of debris covers is bounded too: its pieces together may cover two screens (1280x720
// square units each, a piece its frame at four units a texel); beyond that the oldest go in one cut,
// the newest that fit kept in their order. Pieces that draw nothing cover nothing.
TEST_F(GameplayScreenTest, DebrisCoveringMoreThanItsBoundLosesItsOldest) {
    constexpr int LargeKind = 0;    // 16x16 texels: 64x64 units, 4,096 square units
    constexpr int PlankKind = 199;  // 35x4 texels: 140x16 units, 2,240 square units
    constexpr int DrawsNothingKind = 1000;
    constexpr size_t LargeThatFit = 450;  // 450 x 4,096 = two screens exactly
    struct Case {
        int kind;
        size_t made;
        size_t kept;
    };
    const Case cases[] = {
        {LargeKind, LargeThatFit - 1, LargeThatFit - 1},
        {LargeKind, LargeThatFit, LargeThatFit},
        {LargeKind, LargeThatFit + 1, LargeThatFit},
        {LargeKind, 1500, LargeThatFit},  // past the count bound as well
        {PlankKind, 822, 822},            // 822 x 2,240 = 1,841,280: within
        {PlankKind, 900, 822},
        {DrawsNothingKind, 1000, 1000},
    };
    for (const Case& c : cases) {
        MainGame::Debris.clear();
        std::vector<TumblingDebris*> made;
        for (size_t i = 0; i < c.made; ++i) {
            MainGame::Debris.push_back(std::make_shared<Traced<TumblingDebris>>("debris", nullptr));
            MainGame::Debris.back()->Kind = c.kind;
            made.push_back(MainGame::Debris.back().get());
        }
        Frame();
        ASSERT_EQ(MainGame::Debris.size(), c.kept) << c.kind << " " << c.made;
        EXPECT_EQ(MainGame::Debris.front().get(), made[c.made - c.kept]) << c.kind << " " << c.made;
        EXPECT_EQ(MainGame::Debris.back().get(), made.back()) << c.kind << " " << c.made;
    }
    MainGame::Debris.clear();
}

// A burst of particles is bounded as debris is: beyond 1,024 live ones the oldest go at the end of
// the pass, the newest kept in their order.
TEST_F(GameplayScreenTest, ParticlesBeyondTheirBoundLoseTheirOldest) {
    constexpr size_t Bound = 1024;
    for (const size_t count : {Bound - 1, Bound, Bound + 1, 3 * Bound}) {
        MainGame::Particles.clear();
        std::vector<Particle*> made;
        for (size_t i = 0; i < count; ++i) {
            MainGame::Particles.push_back(std::make_shared<Traced<Particle>>("particle", nullptr));
            MainGame::Particles.back()->Fade = 255.0f;  // alive through the pass
            made.push_back(MainGame::Particles.back().get());
        }
        Frame();
        const size_t kept = std::min(count, Bound);
        ASSERT_EQ(MainGame::Particles.size(), kept) << count;
        EXPECT_EQ(MainGame::Particles.front().get(), made[count - kept]) << count;
        EXPECT_EQ(MainGame::Particles.back().get(), made.back()) << count;
    }
    MainGame::Particles.clear();
}

TEST_F(GameplayScreenTest, KeypadSelectorAndBubbleFramesRunOnlyTheirOwn) {
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::WeaponSelectorInstance = std::make_shared<WeaponSelector>();
    AddObject("object");
    level->Objects.push_back(std::make_shared<TraceTerminal>("keypad-on", true));
    level->Objects.push_back(std::make_shared<TraceTerminal>("keypad-off", false));
    level->Objects.push_back(std::make_shared<TraceTerminal>("keypad-on-2", true));

    MainGame::HudInstance->CodeEntryActive = true;
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"keypad-on", "keypad-on-2"}));
    MainGame::HudInstance->CodeEntryActive = false;

    // The terminal text panel runs the first text terminal of the list only.
    for (const char* name : {"text-1", "text-2"})
        level->Objects.push_back(std::make_shared<Traced<TextTerminal>>(name, nullptr, fw::Vector2(0.0f, 0.0f)));
    MainGame::HudInstance->TerminalOpen = true;
    trace.clear();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"text-1"}));
    MainGame::HudInstance->TerminalOpen = false;

    // With one weapon the open selector does not take the frame.
    player->Weapons.resize(1);
    MainGame::WeaponSelectorInstance->IsOpen = true;
    trace.clear();
    Frame();
    EXPECT_FALSE(trace.empty());
    // With two it does, once: the wheel input is not held, so it closes.
    player->Weapons.resize(2);
    MainGame::WeaponSelectorInstance->IsOpen = true;
    player->WeaponShowFrames = 0;
    trace.clear();
    Frame();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(player->WeaponShowFrames, 250);
    EXPECT_FALSE(MainGame::WeaponSelectorInstance->IsOpen);

    // The bubble's frame: the action press completes its page, nothing of the world runs.
    MainGame::SpeechBubbleInstance->AddLine("Guide", "first", player->Position);
    MainGame::SpeechBubbleInstance->AddLine("Guide", "second", player->Position);
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::DefaultKeys.ActionKey});
    trace.clear();
    Frame();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(MainGame::SpeechBubbleInstance->Lines.size(), 2u);
    EXPECT_EQ(MainGame::SpeechBubbleInstance->Revealed, 5);
}

TEST_F(GameplayScreenTest, PauseFrameRoutesToTheValuePanelWhileItIsOpen) {
    MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
    MainGame::PauseMenuInstance->IsOpen = true;
    MainGame::ValuePanelInstance->IsOpen = true;
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey});
    Frame();  // pause goes to the panel, which ignores it: the menu stays open
    EXPECT_TRUE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_TRUE(MainGame::ValuePanelInstance->IsOpen);
    MainGame::ValuePanelInstance->IsOpen = false;
    InputState::PreviousKeyboardState = fw::KeyboardState();
    Frame();
    EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen);
}

TEST_F(GameplayScreenTest, EndingRunsItsScriptOnceAndHoldsTheNextLine) {
    MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    MainGame::EndingCounter = 300;
    MainGame::HudCounterValue = 8600;
    DialogueScripts::RunCount = 0;
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_EQ(DialogueScripts::LastScriptId, 680);
    EXPECT_FLOAT_EQ(DialogueScripts::LastPosition.Y, camera->Position.Y - 170.0f);
    EXPECT_FLOAT_EQ(player->Position.X, 0.0f);
    EXPECT_EQ(MainGame::DialogueBoxAltInstance->HoldFrames, -120);
    // Once its lines show, it does not run again; the hold waits for the line to be complete.
    MainGame::DialogueBoxAltInstance->AddLine("", "game over", fw::Vector2(0.0f, 0.0f));
    Frame();
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_EQ(MainGame::DialogueBoxAltInstance->HoldFrames, -120);
}

TEST_F(GameplayScreenTest, TalkPromptFillsTheBubbleWithAtMostFiveLines) {
    std::string title;
    std::string text;
    // A message with four entries after it.
    int first = 1;
    auto fiveInARow = [&](int n) {
        for (int k = 0; k < 5; ++k)
            if (!TextTable::Build(n + k, title, text)) return false;
        return true;
    };
    while (first < 400 && !fiveInARow(first)) ++first;
    ASSERT_TRUE(TextTable::Build(first, title, text));
    const struct {
        int Extra;
        int Timer;
        size_t Lines;
    } cases[] = {{0, 500, 1}, {7, 500, 5}, {2, 500, 3}, {2, 16, 0}};
    for (const auto& c : cases) {
        MainGame::SpeechBubbleInstance->Lines.clear();
        MainGame::NoteNumber = first;
        MainGame::NoteExtraLines = c.Extra;
        MainGame::NoteTimer = c.Timer;
        InputState::ActionConsumed = false;
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState({InputState::DefaultKeys.ActionKey});
        Frame();
        EXPECT_EQ(MainGame::SpeechBubbleInstance->Lines.size(), c.Lines) << c.Extra << " " << c.Timer;
        if (c.Lines > 0 && !MainGame::SpeechBubbleInstance->Lines.empty()) {
            EXPECT_EQ(MainGame::NoteTimer, 0);
            EXPECT_EQ(MainGame::SpeechBubbleInstance->Lines.front()->Text, text);
        }
    }
    MainGame::SpeechBubbleInstance->Lines.clear();
}

TEST_F(GameplayScreenTest, CameraRequestLastsOneFrameAndDefaultsOnlyMoveTheTarget) {
    auto& request = MainGame::CameraZoneSettings;
    request.Active = true;
    request.Position = player->Position + fw::Vector2(600.0f, 0.0f);
    request.Zoom = 1.0f;
    request.Smoothing = 0.115f;
    request.ZoomSmoothing = 0.3f;
    const float zoom = camera->CurrentZoom;
    const float before = camera->Position.X;
    Frame();
    EXPECT_FALSE(request.Active);
    EXPECT_GT(camera->Position.X, before);
    EXPECT_FLOAT_EQ(camera->CurrentZoom, zoom);
    // Not made again: the camera goes back to following the player.
    const float moved = camera->Position.X;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_LT(camera->Position.X, moved);
}

// A camera zone's request is made by the player's touch in one frame and used by the next frame's
// camera step; the first frame without a touch leaves the camera to follow the player again.
TEST_F(GameplayScreenTest, CameraZoneSteersOnlyWhileThePlayerTouchesIt) {
    auto zone = std::make_shared<CameraZone>(player->Position - fw::Vector2(200.0f, 200.0f));
    zone->Size = {512.0f, 512.0f};
    zone->Anchor = player->Position + fw::Vector2(1500.0f, 0.0f);
    level->Objects.push_back(zone);
    level->CameraZones.push_back(zone);
    auto& request = MainGame::CameraZoneSettings;
    Frame();
    EXPECT_TRUE(request.Active);
    EXPECT_EQ(request.Position, zone->Anchor);
    const float before = camera->Position.X;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(camera->Position.X, before + 100.0f);
    zone->Position.X += 5000.0f;  // the player is no longer in it
    Frame();
    EXPECT_FALSE(request.Active);
    const float steered = camera->Position.X;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_LT(camera->Position.X, steered);
}

TEST_F(GameplayScreenTest, PlayClocksCarryIntoDaysAndSessionHours) {
    auto progress = std::make_shared<ProgressRecord>();
    MainGame::ProgressRecordInstance = progress;
    progress->PlayHours = 23;
    progress->PlayMinutes = 59;
    progress->PlaySeconds = 59;
    progress->SessionHours = 24;
    progress->SessionMinutes = 59;
    progress->SessionSeconds = 59;
    progress->PlayClockMs = 990;
    Frame();  // 1006 ms: one second carries, 6 stay
    EXPECT_EQ(progress->PlayClockMs, 6);
    EXPECT_EQ(progress->PlayDays, 1);
    EXPECT_EQ(progress->PlayHours, 0);
    EXPECT_EQ(progress->SessionHours, 25);
    EXPECT_EQ(progress->SessionMinutes, 0);
    // The pause menu stops the accumulator but what it holds still carries.
    progress->PlayClockMs = 1001;
    MainGame::PauseMenuInstance->IsOpen = true;
    Frame();
    EXPECT_EQ(progress->PlayClockMs, 1);
    EXPECT_EQ(progress->PlaySeconds, 1);
}

TEST_F(GameplayScreenTest, DrawPassesCullParticlesAndKeepTheGlowLayerUnderThePause) {
    const fw::Vector2 c = camera->Position;
    MainGame::Particles = {std::make_shared<Traced<Particle>>("p-at-640", nullptr),
                           std::make_shared<Traced<Particle>>("p-at-639.9", nullptr),
                           std::make_shared<Traced<Particle>>("p-at-340", nullptr)};
    MainGame::Particles[0]->Position = c + fw::Vector2(640.0f, 0.0f);
    MainGame::Particles[1]->Position = c - fw::Vector2(639.9f, 0.0f);
    MainGame::Particles[2]->Position = c + fw::Vector2(0.0f, 340.0f);
    MainGame::Projectiles = {std::make_shared<Traced<Projectile>>("far-shot", nullptr)};
    MainGame::Projectiles[0]->Position = c + fw::Vector2(5000.0f, 0.0f);
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 1, 1);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    screen->Draw(batch);
    EXPECT_EQ(trace, (std::vector<std::string>{"draw p-at-639.9", "draw far-shot"}));
    // The level pass ends with the four bands around the playfield, the bottom one narrower than the top.
    std::vector<fw::DrawRecord> bands;
    for (const auto& r : batch.Recorded()) {
        if (r.Depth > 100.1f && r.Depth < 100.15f) bands.push_back(r);
    }
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0].Source->Width, level->PlayfieldWidth * 64 + 300);
    EXPECT_EQ(bands[2].Source->Width, level->PlayfieldWidth * 64 + 200);
    EXPECT_EQ(bands[1].Position.X, -150.0f);
    // The glow layer's decorations come in an additive batch, and not while the pause menu is open.
    auto decor = std::make_shared<DecorSprite>();
    decor->Texture = std::make_shared<fw::Texture2D>("decor", 64, 64);
    decor->Position = c;
    decor->FrameWidth = 16;
    decor->FrameHeight = 16;
    level->Decorations.push_back(decor);
    MainGame::SpeechBubbleInstance->Lines.clear();  // a bubble, too, would freeze the layer
    auto glowDraws = [&] {
        fw::SpriteBatch b(nullptr);
        b.SetRecording(true);
        screen->Draw(b);
        int n = 0;
        for (const auto& r : b.Recorded()) n += r.Blend == fw::BlendState::Additive;
        return n;
    };
    EXPECT_GT(glowDraws(), 0);
    MainGame::PauseMenuInstance->IsOpen = true;
    EXPECT_EQ(glowDraws(), 0);
}

// A notice about the player's data (the game not saved) is drawn over the speech bubble and the
// dialogue boxes of play, where another notice stays under them with the rest of the HUD.
TEST_F(GameplayScreenTest, ANoticeAboutThePlayersDataIsDrawnOverTheBoxesOfPlay) {
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 1, 1);
    MainGame::DialogueFont = fw::SpriteFont::FromDescription(
        "fonts/dialogue", (std::filesystem::path(EMBER_SOURCE_DIR) / "content/fonts/dialogue.font").string());
    auto hud = std::make_shared<Hud>();
    MainGame::HudInstance = hud;
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    MainGame::DialogueBoxInstance->AddLine("Kestrel: ", "Kestrel: the gate is shut", player->Position,
                                           player->Position);
    MainGame::SpeechBubbleInstance->AddLine("Kestrel", "The gate is shut.", player->Position);
    MainGame::SpeechBubbleInstance->Width = 1000;
    MainGame::SpeechBubbleInstance->Height = 400;
    hud->ShowNotification("Extra life!", fw::Color::White());
    MainGame::SaveFailureUntold = true;  // a save of the slot failed
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    hud->Update(time);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    screen->Draw(batch);
    const std::vector<fw::DrawRecord>& draws = batch.Recorded();
    const auto at = [&](const std::function<bool(const fw::DrawRecord&)>& which, bool last) {
        std::ptrdiff_t found = -1;
        for (size_t i = 0; i < draws.size(); ++i)
            if (which(draws[i]) && (last || found < 0)) found = static_cast<std::ptrdiff_t>(i);
        return found;
    };
    const std::ptrdiff_t talk = at([](const fw::DrawRecord& r) { return r.Depth > 101.0f && r.Depth < 104.0f; }, true);
    const std::ptrdiff_t notSaved = at([](const fw::DrawRecord& r) { return r.Text == text::TextNotSaved; }, false);
    const std::ptrdiff_t other = at([](const fw::DrawRecord& r) { return r.Text == "Extra life!"; }, false);
    ASSERT_GE(talk, 0);
    ASSERT_GE(notSaved, 0);
    ASSERT_GE(other, 0);
    EXPECT_GT(notSaved, talk);
    EXPECT_LT(other, talk);
    MainGame::DialogueFont.reset();
}

TEST(EntityRendererTest, DirectionFromAngleAndTheSixtyTwoAssets) {
    const fw::Vector2 left = EntityRenderer::DirectionFromAngle(3.0f * 3.14159265f / 2.0f);
    EXPECT_NEAR(left.X, -1.0f, 1e-5f);
    EXPECT_NEAR(left.Y, 0.0f, 1e-5f);
    const fw::Vector2 up = EntityRenderer::DirectionFromAngle(0.0f);
    EXPECT_NEAR(up.Y, -1.0f, 1e-6f);
    // Every texture has its own asset, and each is in the content folder.
    const auto& names = EntityRenderer::AssetNames();
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), 62u);
    const std::filesystem::path content = std::filesystem::path(EMBER_SOURCE_DIR) / "content";
    for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(content / (std::string(name) + ".png"))) << name;
    // Without a content manager nothing is loaded, and the fields line up with the order.
    EntityRenderer renderer;
    const auto textures = renderer.Textures();
    EXPECT_EQ(textures[0], &renderer.JetGlow);
    EXPECT_EQ(textures[61], &renderer.SparkGlowB);
    EXPECT_EQ(textures[3], &renderer.SpareTexture1);
}

TEST(GameplayScreenInstanceTest, TheFirstOwnerStays) {
    auto first = GameplayScreen::Instance(nullptr);
    MainGame* other = reinterpret_cast<MainGame*>(&first);
    EXPECT_EQ(GameplayScreen::Instance(other), first);
    EXPECT_EQ(first->Owner, nullptr);
}

}  // namespace
}  // namespace game
