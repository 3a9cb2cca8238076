// What the shot tests add to the combat room: a camera whose view is the whole 20 x 12 room, a player
// standing in it, a stand-in foe that takes hits by the common rule, and a level object that records
// the shots it meets.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatTestSupport.h"
#include "combat/Projectile.h"
#include "enemies/Enemy.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "shared/Camera.h"

namespace game::test {

// A regular foe's hit rule: while it has health it loses the shot's damage and ends the shot through
// the shot's own wall reaction (which may keep it flying).
class StandInFoe : public Enemy {
public:
    StandInFoe(fw::Vector2 centre, fw::Vector2 size, int health = 100) {
        Position = centre;
        SpawnPosition = centre;
        Size = size;
        Health = health;
    }
    void TakeHit(Projectile& shot) override {
        ++Hits;
        if (Health < 1) return;
        Health -= shot.Damage;
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    }
    int Hits = 0;
};

// A level object that reports each shot that reached its reaction and answers as told.
class RecordingObject : public LevelObject {
public:
    RecordingObject(fw::Vector2 topLeft, fw::Vector2 size, ShotScan answer = ShotScan::Continue) : answer_(answer) {
        Position = topLeft;
        Size = size;
    }
    ShotScan ReactToShot(Projectile&, const fw::Rectangle& box) override {
        if (!box.Intersects(ContactBox())) return ShotScan::Continue;
        ++Met;
        return answer_;
    }
    ShotRole RoleForShots() const override { return Role; }
    ThrownRole RoleForThrown() const override { return Thrown; }
    void OnBombBlast() override { ++Blasts; }
    int Met = 0;
    int Blasts = 0;
    ShotRole Role = ShotRole::None;
    ThrownRole Thrown = ThrownRole::None;

private:
    ShotScan answer_;
};

class ShotTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        MainGame::ThrownObjects.clear();
        camera = std::make_shared<Camera>(nullptr);
        camera->Position = {640.0f, 384.0f};
        camera->View = fw::Rectangle(0, 0, 1280, 768);
        MainGame::CameraInstance = camera;
        player = std::make_shared<Player>();
        player->Position = {1000.0f, 600.0f};
        MainGame::PlayerInstance = player;
        MainGame::SwitchPending = false;  // play runs: the player takes hits
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
    }
    void TearDown() override {
        MainGame::ThrownObjects.clear();
        CombatTest::TearDown();
    }
    template <class T>
    T& AddFoe(std::shared_ptr<T> foe) {
        level->Foes.push_back(foe);
        return *foe;
    }
    template <class T>
    T& AddObject(std::shared_ptr<T> object) {
        level->Objects.push_back(object);
        return *object;
    }
    template <class T>
    std::shared_ptr<T> AddShot(std::shared_ptr<T> shot) {
        MainGame::Projectiles.push_back(shot);
        return shot;
    }
    // Cue names requested (and let through) since the test began.
    static bool Played(const std::string& cue) {
        const auto& names = MainGame::RecentCueNames;
        return std::find(names.begin(), names.end(), cue) != names.end();
    }
    // Runs the gameplay frame's walk of the projectile list once: each shot's update, the dead
    // removed after their own update, the size read again at every step.
    static void WalkShots(int ms = 16) {
        auto& list = MainGame::Projectiles;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::shared_ptr<Projectile> shot = list[i];
            shot->Update(Time(ms));
            if (i < list.size() && !list[i]->Alive) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                --i;
            }
        }
    }
    template <class T>
    static int Count(const std::vector<std::shared_ptr<T>>& list) {
        return static_cast<int>(list.size());
    }

    std::shared_ptr<Camera> camera;
    std::shared_ptr<Player> player;
};

}  // namespace game::test
