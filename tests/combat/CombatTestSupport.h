// A small room for the effect, particle, pickup and debris tests: an empty grid of 20 x 12 cells as
// the current level, a texture registry without content (each texture a placeholder named by its
// asset), and named blank and fade textures. The live lists start empty, as every test starts from
// the reset shared state.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "LiveLists.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TextureRegistry.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "fw/GameTime.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "shell/MainGame.h"

namespace game::test {

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        level = std::make_shared<Level>();
        level->Collision = CollisionGrid(12, 20);
        level->PlayfieldWidth = 20;
        level->PlayfieldHeight = 12;
        MainGame::CurrentLevel = level;
        MainGame::TextureRegistryInstance = std::make_shared<TextureRegistry>();
        MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 64, 64);
        MainGame::FadeTexture = std::make_shared<fw::Texture2D>("fade", 64, 64);
    }
    static fw::GameTime Time(int ms = 16) {
        fw::GameTime t;
        t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
        return t;
    }
    // Cells of the grid by (row, column).
    void Cell(int row, int column, int value) { level->Collision.Set(row, column, value); }

    std::shared_ptr<Level> level;
};

}  // namespace game::test
