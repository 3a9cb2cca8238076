// The game itself, headless and in this process: a new game, then into the tower's stair, where a
// signpost stands beside each door onward. The player climbs the stair (a jump at each step he cannot
// walk up) to each signpost in turn and reads it with the action key: it names the room its door leads
// to, and no two say the same.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "objects/features/SimpleNpc.h"
#include "objects/structures/LevelDoor.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {
namespace {

constexpr const char* Stair = "tower_stair.tmx";
constexpr int AtTheStartCell = 0;  // no door's entry: he stands at the room's start cell
constexpr const char* LineOpening = "Sign: This way to ";
constexpr int WalkFrameLimit = 900;
constexpr int PressLimit = 30;
constexpr float OnTheSpot = 16.0f;  // world units short of a signpost's spot he lets go of the key

class SignpostRunTest : public test::InProcessRun {
protected:
    SignpostRunTest() : InProcessRun("dialogue-signposts") {}

    static bool Talking() { return !MainGame::DialogueBoxInstance->Lines.empty(); }
    static Player& ThePlayer() { return *MainGame::PlayerInstance; }

    // Walks right until he reaches x, jumping when a step stops him.
    bool WalkRightTo(float x) {
        WalkHopping(
            fw::Keys::Right, [&] { return ThePlayer().Position.X >= x; }, WalkFrameLimit);
        Steps(20);
        return ThePlayer().Position.X >= x;
    }

    // The line the signpost he stands at says; its lines are put away after.
    std::string Read() {
        for (int i = 0; i < PressLimit && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking()) return "";
        const std::string line = MainGame::DialogueBoxInstance->Lines.front().Text;
        Steps(10);
        Screenshot("reading");
        for (int i = 0; i < PressLimit && Talking(); ++i) Tap(fw::Keys::Space);
        return line;
    }

    // "tower_roof.tmx" -> {"Tower", "Roof"}: the words a signpost to that room names.
    static std::vector<std::string> Words(const std::string& level) {
        std::string stem = level.substr(0, level.find('.'));
        std::replace(stem.begin(), stem.end(), '_', ' ');
        std::istringstream in(stem);
        std::vector<std::string> words;
        for (std::string w; in >> w;) {
            if (!std::isalpha(static_cast<unsigned char>(w[0]))) continue;
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            words.push_back(w);
        }
        return words;
    }
};

TEST_F(SignpostRunTest, EachDoorOnwardHasASignpostNamingItsRoom) {
    ASSERT_TRUE(StartNewGame(1));
    ASSERT_TRUE(EnterLevel(Stair, AtTheStartCell));
    Level& level = *MainGame::CurrentLevel;
    const float start = ThePlayer().Position.X;
    // The doors onward: every door but the one back, which stands by the start cell.
    std::vector<std::shared_ptr<LevelDoor>> doors;
    for (const auto& object : level.Objects)
        if (auto door = std::dynamic_pointer_cast<LevelDoor>(object)) doors.push_back(door);
    std::sort(doors.begin(), doors.end(), [](const auto& a, const auto& b) { return a->Position.X < b->Position.X; });
    ASSERT_GE(doors.size(), 2u);
    doors.erase(doors.begin());  // the door back, at the room's left end beside the start cell
    std::set<std::string> said;
    for (const auto& door : doors) {
        SCOPED_TRACE(door->TargetLevel);
        std::shared_ptr<SimpleNpc> sign;
        for (const auto& object : level.Objects)
            if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(object))
                if (!sign ||
                    std::abs(spot->Position.X - door->Position.X) < std::abs(sign->Position.X - door->Position.X))
                    sign = spot;
        ASSERT_TRUE(sign) << "no signpost in " << Stair;
        ASSERT_GT(sign->Position.X, start);
        ASSERT_TRUE(WalkRightTo(sign->Position.X - OnTheSpot)) << "he does not reach the signpost";
        const std::string line = Read();
        EXPECT_EQ(line.rfind(LineOpening, 0), 0u) << line;
        for (const std::string& word : Words(door->TargetLevel)) EXPECT_NE(line.find(word), std::string::npos) << line;
        EXPECT_TRUE(said.insert(line).second) << "two signposts say " << line;
    }
}

}  // namespace
}  // namespace game
