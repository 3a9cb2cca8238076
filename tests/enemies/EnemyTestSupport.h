// A small room for the foe tests: a 30 x 20 grid as the current level (empty unless a test sets
// cells), a player standing far off at the top left, a camera at the room's centre and a texture
// registry without content. The live lists start empty, as every test starts from the reset state.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LiveLists.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/TextureRegistry.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "enemies/Enemy.h"
#include "fw/GameTime.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"

namespace game::test {

// The floor the fixture foes stand on: the solid row 12, whose top is at y 768, and the centre of a
// 64-tall foe standing on it.
inline constexpr int FixtureFloorRow = 12;
inline constexpr float FixtureStandingY = 736.0f;

// Whether the cue was among those played lately.
inline bool CuePlayed(const std::string& cue) {
    for (const std::string& name : MainGame::RecentCueNames)
        if (name == cue) return true;
    return false;
}

// A foe that counts its deaths.
struct CountingFoe : Enemy {
    void Die() override { ++Deaths; }
    int Deaths = 0;
};

class FoeTest : public ::testing::Test {
protected:
    static constexpr int Rows = 20;
    static constexpr int Columns = 30;

    void SetUp() override {
        level = std::make_shared<Level>();
        level->Collision = CollisionGrid(Rows, Columns);
        level->PlayfieldWidth = Columns;
        level->PlayfieldHeight = Rows;
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        player->Position = {64.0f, 64.0f};
        MainGame::PlayerInstance = player;
        MainGame::CameraInstance = std::make_shared<Camera>(nullptr);
        MainGame::CameraInstance->Position = {960.0f, 640.0f};
        MainGame::CameraInstance->View = fw::Rectangle(0, 0, 1920, 1280);
        MainGame::SwitchPending = false;  // play runs: the player takes hits
        MainGame::TextureRegistryInstance = std::make_shared<TextureRegistry>();
    }
    static fw::GameTime Time(int ms = 16) {
        fw::GameTime t;
        t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
        return t;
    }
    // Runs one table entry of the given action from its start until the boss raises ActionDone (or
    // the cap); the frames it took.
    template <class Boss>
    static int RunBossEntry(Boss& boss, int action, int cap) {
        boss.Actions = {action};
        boss.ActionIndex = 0;
        boss.ActionDone = true;
        int frames = 0;
        do {
            boss.Update(Time());
            ++frames;
        } while (!boss.ActionDone && frames < cap);
        return frames;
    }
    void Cell(int row, int column, int value) { level->Collision.Set(row, column, value); }
    // The level becomes the room of the first step of the story that a boss's fight, walk-off or defeat,
    // or the line that starts its fight, takes to `to`, and the story stands at that step's first value:
    // the boss takes its step there, as in play (the step table says where and from what).
    void AtTheStepTo(int to) {
        for (const story::Step& s : story::Steps()) {
            if (s.To != to || (s.Kind != story::By::Foe && s.Kind != story::By::Line && s.Kind != story::By::Object))
                continue;
            level->Name = std::string(s.Room) + levelname::LevelFileSuffix;
            if (MainGame::ProgressRecordInstance)
                story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, s.From);
            return;
        }
        ADD_FAILURE() << "no boss's step of the story to " << to;
    }
    // A plain shot of the given damage at the point, already in the projectile list.
    static std::shared_ptr<Projectile> AddShot(fw::Vector2 at, int damage) {
        auto shot = std::make_shared<Projectile>();
        shot->Position = at;
        shot->Damage = damage;
        MainGame::Projectiles.push_back(shot);
        return shot;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
};

}  // namespace game::test
