#include "gameplay/GameplayScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/SpawnerNest.h"
#include "fw/GameTime.h"
#include "fw/SpriteBatch.h"
#include "fw/KeyboardState.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/AreaMap.h"
#include "level/MapView.h"
#include "shell/ProgressRecord.h"
#include "objects/LevelObject.h"
#include "objects/structures/CameraZone.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "shell/Camera.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"
#include "shell/VirtualResolution.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "ui/PauseMenu.h"
#include "ui/WarpMenu.h"

namespace game {
namespace {

std::vector<std::string> trace;

// A level object that writes its updates and touches into the trace.
class TraceObject : public LevelObject {
public:
    explicit TraceObject(std::string name, fw::Vector2 at = {0.0f, 0.0f}) : name_(std::move(name)) {
        Position = at;
    }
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
        if (Health < 1) Alive = false;
    }
    void Draw(fw::SpriteBatch&) override { trace.push_back("draw " + name_); }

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

// A 40 x 20 cell room with a floor on row 8, the player standing on it, a settled camera.
class GameplayScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        MainGame::ResetSharedState();
        MainGame::SwitchPending = false;
        MainGame::FadeAlpha = 0;
        MainGame::EndingCounter = 0;
        MainGame::BackToTitleRequest = false;
        MainGame::DebugFreeze = false;
        InputState::Initialize();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::PreviousKeyboardState = fw::KeyboardState();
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
    void TearDown() override {
        MainGame::ResetSharedState();
        MainGame::PauseMenuInstance.reset();
        MainGame::MapViewInstance.reset();
        MainGame::WarpMenuInstance.reset();
        MainGame::SpeechBubbleInstance.reset();
        MainGame::FlightSequenceInstance.reset();
        MainGame::CameraInstance.reset();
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
            if (on) MainGame::SpeechBubbleInstance->Lines = {"hello"};
            else MainGame::SpeechBubbleInstance->Lines.clear();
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

TEST_F(GameplayScreenTest, OffViewExceptionsByKind) {
    SpawnerNest nest({0.0f, 0.0f});
    nest.Health = 0;
    EXPECT_FALSE(GameplayScreen::RunsOffView(nest));
    Foe139 turret({0.0f, 0.0f});
    turret.Health = 5;
    EXPECT_TRUE(GameplayScreen::RunsOffView(turret));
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
    level->Name = "title.tmx";
    InputState::CurrentKeyboardState = fw::KeyboardState({InputState::PauseKey, InputState::MapKey});
    Frame();
    EXPECT_FALSE(MainGame::PauseMenuInstance->IsOpen);
    EXPECT_FALSE(MainGame::MapViewInstance->IsOpen);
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
    progress->StoryProgress = 3;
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
    MainGame::AreaMapInstance.reset();
    MainGame::ProgressRecordInstance.reset();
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
    MainGame::DevelopmentFlag = true;
    MainGame::SceneryEditorMode.reset();
    MainGame::DecorEditorMode.reset();
    MainGame::LevelObjectEditorMode.reset();
    MainGame::EnemyEditorMode.reset();
}

TEST(GameplayDrawCullTest, ObjectsMeetTheViewGrownBy128) {
    const fw::Rectangle view(1000, 500, 1280, 720);
    const struct {
        float X, Y, W, H;
        bool Drawn;
    } cases[] = {
        {808.0f, 600.0f, 64.0f, 64.0f, false},  // right edge exactly at 1000 - 128
        {808.1f, 600.0f, 64.1f, 64.0f, true},   // truncated X 808, but the width reaches past it
        {2408.0f, 600.0f, 64.0f, 64.0f, false},  // left edge at right + 128
        {2407.0f, 600.0f, 64.0f, 64.0f, true},
        {1500.0f, 308.0f, 64.0f, 64.0f, false},  // bottom edge at top - 128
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
    } cases[] = {{801.0f, 600.0f, true}, {800.0f, 600.0f, false}, {2479.9f, 600.0f, true}, {2480.0f, 600.0f, false},
                 {1500.0f, 300.5f, false}, {1500.0f, 301.0f, true}};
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

TEST_F(GameplayScreenTest, DrawCullsObjectsAndFoesAroundTheView) {
    const fw::Rectangle v = camera->View;
    const fw::Vector2 c = ViewCentre();
    AddObject("near", c)->Size = {64.0f, 64.0f};
    AddObject("far", c + fw::Vector2(static_cast<float>(v.Width) + 300.0f, 0.0f))->Size = {64.0f, 64.0f};
    level->Foes.push_back(std::make_shared<TraceFoe>("foe-near", c));
    level->Foes.push_back(std::make_shared<TraceFoe>("foe-far", c - fw::Vector2(static_cast<float>(v.Width), 0.0f)));
    fw::SpriteBatch batch(nullptr);
    screen->Draw(batch);
    EXPECT_EQ(trace, (std::vector<std::string>{"draw near", "draw foe-near"}));
    EXPECT_FALSE(batch.InBegin());
}

}  // namespace
}  // namespace game
