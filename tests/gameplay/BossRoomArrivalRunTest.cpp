// The game itself, headless and in this process, in a developer run: arriving through a door in a
// boss's room (the crusher's gatehouse, the gate boss's arena), the player can move: the keys walk
// him, and the room's dialogue, when it starts, ends as its lines are read.
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"

namespace game {
namespace {

class BossRoomArrivalRunTest : public test::InProcessRun {
protected:
    BossRoomArrivalRunTest() : InProcessRun("gameplay-boss-room-arrival") {}
    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() ||
               (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty());
    }
    // Reads every line shown with the action key; false when they do not end.
    bool ReadAllLines() {
        for (int i = 0; i < 200 && Talking(); ++i) {
            Tap(fw::Keys::Space);
            Steps(2);
        }
        return !Talking();
    }
};

TEST_F(BossRoomArrivalRunTest, ThePlayerMovesAfterArrivingInABossRoom) {
    ASSERT_TRUE(StartDeveloperRun());
    const struct {
        const char* Level;
        int Entry;
    } rooms[] = {{"gatehouse.tmx", 177}, {"gate_boss.tmx", 132}};
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.Level);
        ASSERT_TRUE(EnterLevel(room.Level, room.Entry));
        Steps(60);
        Screenshot(std::string("arrival-") + room.Level);
        ASSERT_TRUE(ReadAllLines());
        EXPECT_EQ(MainGame::CurrentLevelName(), room.Level);
        EXPECT_TRUE(PlayerMovesOnKeys());
        EXPECT_EQ(MainGame::CurrentLevelName(), room.Level);
    }
}

}  // namespace
}  // namespace game
