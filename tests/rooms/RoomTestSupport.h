// The room tests' fixtures: LevelSetupTest runs a room's set-up on a level named for it (its suites for
// the boss rooms and for the rooms' own objects share it), RoomScriptTest runs the rooms' frame step in
// the current level; and the small builders and counters the room families' tests use.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "level/SceneryProp.h"
#include "names/StoryBeat.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/RoomScript.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

namespace game::roomtest {

inline std::shared_ptr<TalkingNpc> Talker(int look, float y = 100.0f, int script = 1) {
    auto n = std::make_shared<TalkingNpc>();
    n->Look = look;
    n->Position = fw::Vector2(100.0f, y);
    n->ScriptCount = 1;
    n->ScriptIds[0] = script;
    return n;
}

// A signpost's spot: a simple character whose script is a sign's line.
inline std::shared_ptr<SimpleNpc> Signpost(int script = 4400) {
    auto n = std::make_shared<SimpleNpc>(fw::Vector2(0.0f, 0.0f));
    n->ScriptCount = 1;
    n->ScriptIds[0] = script;
    return n;
}

inline int SignpostsOf(const Level& level) {
    int n = 0;
    for (const auto& o : level.Objects)
        if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) n += spot->IsSignpost() ? 1 : 0;
    return n;
}

template <class T>
int CountOf(const Level& level) {
    int n = 0;
    for (const auto& o : level.Objects) n += std::dynamic_pointer_cast<T>(o) ? 1 : 0;
    return n;
}

template <class T>
std::vector<std::shared_ptr<T>> AllOf(const Level& level) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& o : level.Objects)
        if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
    return out;
}

template <class T>
std::vector<std::shared_ptr<T>> FoesOf(const Level& level) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& f : level.Foes)
        if (auto t = std::dynamic_pointer_cast<T>(f)) out.push_back(t);
    return out;
}

inline std::shared_ptr<SceneryProp> Prop(const std::string& kind, fw::Vector2 at) {
    auto prop = std::make_shared<SceneryProp>();
    prop->Kind = kind;
    prop->Position = at;
    return prop;
}

// A value the story can stand at: a new game's, or one a step of the table takes it to (the values
// between the named ones are held by no play).
inline bool StoryCanStandAt(int value) {
    if (value == StoryBeat::NewGame) return true;
    const auto steps = story::Steps();
    return std::any_of(steps.begin(), steps.end(), [value](const story::Step& s) { return s.To == value; });
}

// The services a room's set-up reaches for, made fresh.
inline void MakeRoomSetupServices() {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::PlayerInstance = std::make_shared<Player>();
    MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::FlightSequenceInstance = std::make_shared<FlightSequence>();
}

class LevelSetupTest : public ::testing::Test {
protected:
    void SetUp() override { MakeRoomSetupServices(); }
    Level& Room(const std::string& name) {
        level_.Name = name;
        return level_;
    }
    ProgressRecord& Progress() { return *MainGame::ProgressRecordInstance; }

    test::LogCapture log_;
    Level level_;
};

class BossRoomSetupTest : public LevelSetupTest {};

class RoomObjectsSetupTest : public LevelSetupTest {};

class RoomScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::PlayerInstance = std::make_shared<Player>();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        MainGame::Content = &content_;
        MainGame::SwitchPending = false;
    }
    Level& In(const std::string& name, int story) {
        auto level = std::make_shared<Level>();
        level->Name = name;
        level->PlayfieldColumn = 2;
        level->PlayfieldWidth = 30;
        MainGame::CurrentLevel = level;
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        return *level;
    }
    template <class T, class... A>
    T& Add(A&&... args) {
        auto object = std::make_shared<T>(std::forward<A>(args)...);
        MainGame::CurrentLevel->Objects.push_back(object);
        return *object;
    }
    void AddFoe(fw::Vector2 at) {
        auto foe = std::make_shared<Enemy>();
        foe->Position = at;
        MainGame::CurrentLevel->Foes.push_back(foe);
    }
    void Frame() { script_.Update(test::OneFrame); }
    Player& P() { return *MainGame::PlayerInstance; }
    int Story() { return MainGame::ProgressRecordInstance->StoryProgress; }

    fw::ContentManager content_{std::string(EMBER_SOURCE_DIR) + "/content"};
    RoomScript script_;
};

}  // namespace game::roomtest
