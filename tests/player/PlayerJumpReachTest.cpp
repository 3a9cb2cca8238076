// The player's jump as the demo world is checked against it: tools/check_reach.py walks every room
// with a model of the player whose figures tools/jump_figures.txt holds; these tests measure the
// real player against the same figures, and the first climb of the Mossy Steps with him.
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game {
namespace {

constexpr fw::Keys RightKey = fw::Keys::Right;
constexpr fw::Keys PressedKey = fw::Keys::Z;
constexpr float TileSize = 64.0f;

std::map<std::string, float> MeasuredFigures() {
    std::map<std::string, float> figures;
    std::ifstream in(std::string(EMBER_SOURCE_DIR) + "/tools/jump_figures.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        float value = 0.0f;
        if (words >> key >> value) figures[key] = value;
    }
    return figures;
}

class PlayerJumpReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ResetSharedState();
        MainGame::DevelopmentFlag = true;  // the shipped player: no double jump
        MainGame::HarmlessHazards = false;
        MainGame::LevelTime = 1000.0f;
        InputState::Initialize();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        InputState::PreviousKeyboardState = fw::KeyboardState();
    }
    void TearDown() override {
        MainGame::PlayerInstance.reset();
        MainGame::CurrentLevel.reset();
        MainGame::Content = nullptr;
        MainGame::Particles.clear();
        MainGame::ResetSharedState();
    }
    // An open room of `columns` x 12 cells with its floor on row 11.
    void OpenGround(int columns) {
        auto level = std::make_shared<Level>();
        level->Name = "open.tmx";
        level->Collision = CollisionGrid(12, columns);
        for (int c = 0; c < columns; ++c) level->Collision.Set(11, c, collision::Solid);
        level->PlayfieldWidth = columns;
        level->PlayfieldHeight = 12;
        MainGame::CurrentLevel = level;
    }
    // A new player standing at (x, y), moving at vx.
    Player& Place(float x, float y, float vx) {
        MainGame::PlayerInstance = std::make_shared<Player>();
        Player& p = *MainGame::PlayerInstance;
        p.Position = {x, y};
        for (int i = 0; i < 3; ++i) Frame({});
        p.Position.X = x;
        p.Velocity.X = vx;
        return p;
    }
    static void Frame(std::initializer_list<fw::Keys> keys) {
        InputState::PreviousKeyboardState = InputState::CurrentKeyboardState;
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
        fw::GameTime time;
        time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
        MainGame::PlayerInstance->Update(time);
    }
    // Jumps with `keys` held, the jump key for `hold` frames (or to the landing); how high his feet
    // rose and where he stands afterwards.
    static float JumpHeight(Player& p, int hold) {
        const float floor = p.Position.Y;
        float best = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            if (frame < hold)
                Frame({PressedKey});
            else
                Frame({});
            best = std::max(best, floor - p.Position.Y);
            if (frame > 1 && p.OnGround) break;
        }
        return best;
    }
};

TEST_F(PlayerJumpReachTest, TheJumpMatchesTheFiguresTheWorldIsCheckedWith) {
    const auto figures = MeasuredFigures();
    ASSERT_EQ(figures.count("full_hold_height"), 1u);
    ASSERT_EQ(figures.count("tap_height"), 1u);
    ASSERT_EQ(figures.count("running_reach"), 1u);
    OpenGround(40);
    const float floorY = 10.0f * TileSize;
    EXPECT_FLOAT_EQ(JumpHeight(Place(3 * TileSize, floorY, 0.0f), 200), figures.at("full_hold_height"));
    EXPECT_FLOAT_EQ(JumpHeight(Place(3 * TileSize, floorY, 0.0f), 1), figures.at("tap_height"));

    // From leaving the floor at full run to falling back to its height.
    Player& p = Place(2 * TileSize, floorY, 6.0f);
    const float x0 = p.Position.X;
    for (int frame = 0; frame < 200; ++frame) {
        Frame({RightKey, PressedKey});
        if (frame > 0 && p.Position.Y >= floorY) break;
    }
    EXPECT_FLOAT_EQ(p.Position.X - x0, figures.at("running_reach"));
}

// The Mossy Steps' plank leads onto the high block: from any point of the plank, standing or at a
// run, a held jump toward the block ends on the block (or the checkpoint's ledge on it) or back on the
// plank, never in a pit, and from the plank's end (where a player jumps) on the block.
TEST_F(PlayerJumpReachTest, TheMossyPlankLeadsOntoTheBlockFromAnyTakeoff) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    auto level = LevelReader::LoadFile("mossy_steps.tmx", Level::PathFor("mossy_steps.tmx"));
    ASSERT_NE(level, nullptr);
    MainGame::CurrentLevel = level;
    const CollisionGrid& grid = level->Collision;
    // The block: the first solid cell of the row its top is on; the plank: the one-way run below it.
    constexpr int BlockTop = 12;
    constexpr int PlankRow = 14;
    int block = 1;
    while (block < grid.Columns() && grid(BlockTop, block) != collision::Solid) ++block;
    int last = block - 1;
    while (last > 0 && grid(PlankRow, last) != collision::OneWay) --last;
    int first = last;
    while (first > 0 && grid(PlankRow, first - 1) == collision::OneWay) --first;
    ASSERT_GT(last, first) << "a plank left of the block";

    const float standY = (PlankRow - 1) * TileSize;
    const int lastX = last * 64 + 47;  // the last x where his feet are still on it
    for (float vx : {0.0f, 6.0f}) {
        for (int x = first * 64; x <= lastX; x += 8) {
            Player& p = Place(static_cast<float>(x), standY, vx);
            for (int frame = 0; frame < 200; ++frame) {
                Frame({RightKey, PressedKey});
                if (frame > 1 && p.OnGround) break;
            }
            const float feet = p.Position.Y + TileSize;
            // The checkpoint standing on the block's edge holds a player landing on its ledge.
            constexpr float CheckpointLedge = 24.0f;
            const bool onBlock = (feet == BlockTop * TileSize || feet == BlockTop * TileSize - CheckpointLedge) &&
                                 p.Position.X + 56.0f > block * TileSize;
            EXPECT_TRUE(onBlock || feet == PlankRow * TileSize)
                << "from x " << x << " at speed " << vx << " he ends at " << p.Position.X << ", " << p.Position.Y;
            if (x > lastX - 8) {
                EXPECT_TRUE(onBlock) << "from the plank's end at speed " << vx;
            }
        }
    }
}

}  // namespace
}  // namespace game
