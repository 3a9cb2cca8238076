/*
 * Drives a talking character beside the player without a running game: one shared level holds the
 * character, and each test either touches it with the action key pressed or steps its update by 16
 * ms frames. The tests then read what the character left behind: the player's prompt, the scripts
 * run, its cooldown, facing and position. Dialogue lines are cleared by hand to stand for a
 * finished conversation, which a second talk needs.
 */
#include <filesystem>
#include <memory>
#include <vector>

#include "dialogue/DialogueScripts.h"
#include "dialogue/DialogueTestSupport.h"
#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "objects/features/TalkingNpc.h"
#include "shell/MainGame.h"

namespace game::dialoguetest {
namespace {

class TalkingNpcTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        npc = std::make_shared<TalkingNpc>();
        npc->Position = {1040.0f, 448.0f};
        // With each waypoint at its own position the character has nowhere to walk, so only the
        // walking test moves it.
        npc->Waypoints.fill(npc->Position);
        npc->ScriptCount = 3;
        // ScriptCount is 3, so 999 and 998 lie past the end and must never run.
        npc->ScriptIds = {13, 14, 12345, 999, 998};
        level->Objects = {npc};
        player->OnGround = true;
    }
    // One contact pass with the action key pressed.
    void TalkPress(const char* axis = Player::AxisHorizontal) {
        Press();
        npc->OnTouch(axis);
        // Letting go again makes the next call a new press, not a held key.
        Release();
    }
    std::shared_ptr<TalkingNpc> npc;
};

// Every look a level may give a character has its sheet in the content (look 0, the default, too),
// large enough for the cell the look stands in.
TEST_F(TalkingNpcTest, EveryLookHasItsSheetInTheContent) {
    fw::ContentManager content((std::filesystem::path(EMBER_SOURCE_DIR) / "content").string());
    fw::ContentManager* const before = MainGame::Content;
    MainGame::Content = &content;
    for (int look = 0; look < TalkingNpc::LookCount; ++look) {
        npc->Look = look;
        const std::shared_ptr<fw::Texture2D> sheet = npc->Sheet();
        ASSERT_TRUE(sheet) << look;
        // A non-null sheet is not enough, since a placeholder texture would pass that check too.
        EXPECT_FALSE(sheet->IsPlaceholder()) << look;
        EXPECT_GE(sheet->Width(), 16) << look;
        EXPECT_GE(sheet->Height(), 16) << look;
    }
    MainGame::Content = before;
}

TEST_F(TalkingNpcTest, OffersThePromptAndRunsItsScriptsInTurn) {
    npc->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 3);
    std::vector<int> ran;
    for (int talk = 0; talk < 5; ++talk) {
        npc->Talking = false;
        MainGame::DialogueBoxInstance->Lines.clear();
        TalkPress();
        ran.push_back(DialogueScripts::LastScriptId);
    }
    // Five talks over three scripts wrap round: the fourth starts again at 13.
    EXPECT_EQ(ran, (std::vector<int>{13, 14, 12345, 13, 14}));
}

TEST_F(TalkingNpcTest, NoTalkInTheAirFromTheVerticalPassDuringDialogueOrCooldown) {
    const auto noTalk = [&](const char* why) {
        // Comparing with a std::string compares the text, not the two pointers.
        TalkPress(why == std::string("vertical") ? "y" : Player::AxisHorizontal);
        EXPECT_EQ(DialogueScripts::RunCount, 0) << why;
        EXPECT_EQ(player->TalkPrompt, 0) << why;
    };
    player->OnGround = false;
    noTalk("air");
    // Each obstacle is lifted before the next is set, so a single cause blocks each attempt.
    player->OnGround = true;
    noTalk("vertical");
    MainGame::SpeechBubbleInstance->AddLine("t", "x", {0, 0});
    noTalk("bubble");
    MainGame::SpeechBubbleInstance->Lines.clear();
    npc->TalkCooldown = 1.0f;
    noTalk("cooldown");
    npc->TalkCooldown = 0.0f;
    npc->ScriptCount = 0;
    noTalk("no scripts");
}

TEST_F(TalkingNpcTest, StandsFacingThePlayerWhileTalkingThenCoolsDown) {
    TalkPress();
    ASSERT_TRUE(npc->Talking);
    npc->Update(Ms(16));
    EXPECT_EQ(npc->Facing, -1) << "the player stands left of it";
    EXPECT_TRUE(npc->Talking);
    MainGame::DialogueBoxInstance->Lines.clear();
    npc->Update(Ms(16));
    EXPECT_FALSE(npc->Talking);
    EXPECT_EQ(npc->TalkCooldown, 1000.0f);
    TalkPress();
    // The count stays at 1 because the cooldown of 1000 has just begun.
    EXPECT_EQ(DialogueScripts::RunCount, 1);
}

TEST_F(TalkingNpcTest, ProximityScriptNeedsThePlayersWholeBoxInsideAndRunsOnce) {
    npc->AutoScriptId = 13;
    npc->AutoScriptRadius = 100;
    npc->Position = {1000.0f, 448.0f};
    npc->Waypoints.fill(npc->Position);
    player->Position = {1091.0f, 448.0f};  // box reaches 1101: out
    npc->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    // The box now reaches 1100, exactly 1000 + 100, and the edge still counts as inside.
    player->Position = {1090.0f, 448.0f};
    npc->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_TRUE(npc->Talking);
    MainGame::DialogueBoxInstance->Lines.clear();
    for (int i = 0; i < 5; ++i) npc->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 1);
}

TEST_F(TalkingNpcTest, WalksInStepsOfTwoAndNeverReachesAnOddTarget) {
    npc->Waypoints = {fw::Vector2(1030.0f, 0), fw::Vector2(1030.0f, 0), fw::Vector2(1030.0f, 0)};
    // Five steps of two cover the 10 pixels from 1040 to 1030 exactly.
    for (int i = 0; i < 5; ++i) npc->Update(Ms(16));
    EXPECT_EQ(npc->Position.X, 1030.0f);
    EXPECT_GE(npc->WaitTimer, 29.0f) << "arrived and waits";
    // From 1041 the steps pass 1031 and 1029, so X stays odd and never equals 1030.
    npc->Position.X = 1041.0f;
    npc->WaitTimer = 0.0f;
    npc->Waypoints.fill(fw::Vector2(1030.0f, 0));
    for (int i = 0; i < 20; ++i) npc->Update(Ms(16));
    EXPECT_NE(npc->Position.X, 1030.0f);
    EXPECT_EQ(npc->Pose, 1);
}

}  // namespace
}  // namespace game::dialoguetest
