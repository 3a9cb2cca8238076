// What a boss's foresight must leave as it found it: it runs the boss's own step on a copy and records
// what the frames ahead make, so it draws nothing from the shared generator and adds nothing to the
// game's lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include <gtest/gtest.h>

#include "fw/Random.h"
#include "level/Level.h"
#include "shell/MainGame.h"

namespace game::test {

class WorldBefore {
public:
    WorldBefore()
        : random(MainGame::SharedRandom.Save()),
          projectiles(MainGame::Projectiles.size()),
          thrown(MainGame::ThrownObjects.size()),
          particles(MainGame::Particles.size()),
          effects(MainGame::TimedEffects.size()),
          objects(MainGame::CurrentLevel ? MainGame::CurrentLevel->Objects.size() : 0),
          foes(MainGame::CurrentLevel ? MainGame::CurrentLevel->Foes.size() : 0),
          tint(MainGame::TintCounter1) {}

    ::testing::AssertionResult Untouched() const {
        const fw::Random::Position now = MainGame::SharedRandom.Save();
        if (!std::equal(std::begin(now.State), std::end(now.State), std::begin(random.State)) ||
            now.Next != random.Next || now.NextP != random.NextP)
            return ::testing::AssertionFailure() << "the shared generator was drawn from";
        const size_t objectsNow = MainGame::CurrentLevel ? MainGame::CurrentLevel->Objects.size() : 0;
        const size_t foesNow = MainGame::CurrentLevel ? MainGame::CurrentLevel->Foes.size() : 0;
        if (MainGame::Projectiles.size() != projectiles || MainGame::ThrownObjects.size() != thrown ||
            MainGame::Particles.size() != particles || MainGame::TimedEffects.size() != effects ||
            objectsNow != objects || foesNow != foes)
            return ::testing::AssertionFailure() << "something was added to the game's lists";
        if (MainGame::TintCounter1 != tint) return ::testing::AssertionFailure() << "the red tint was raised";
        return ::testing::AssertionSuccess();
    }

private:
    fw::Random::Position random;
    size_t projectiles, thrown, particles, effects, objects, foes;
    int tint;
};

}  // namespace game::test
