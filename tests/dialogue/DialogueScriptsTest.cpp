#include <memory>
#include <string>
#include <vector>

#include "DialogueTestSupport.h"
#include "dialogue/CastLooks.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueLine.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "progress/StorySteps.h"

namespace game::dialoguetest {
namespace {

class DialogueScriptsTest : public DialogueTest {
protected:
    std::vector<DialogueLine>& Lines() { return MainGame::DialogueBoxInstance->Lines; }
    std::vector<std::string> Speakers() {
        std::vector<std::string> s;
        for (const auto& l : Lines()) s.push_back(l.Speaker);
        return s;
    }
    std::vector<int> Actions() {
        std::vector<int> a;
        for (const auto& l : Lines()) a.push_back(l.Action);
        return a;
    }
    // Closes every queued line as a player would: each press completes, the next closes.
    void TalkThrough() {
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        for (int i = 0; i < 2000 && !box.Lines.empty(); ++i) {
            if (i % 2) Press();
            box.Update(Ms(16));
            Release();
        }
        ASSERT_TRUE(box.Lines.empty());
    }
};

TEST_F(DialogueScriptsTest, PlacesThePlayerBesideTheScriptPointFacingIt) {
    const struct {
        float playerX;
        float standX;
        int facing;
    } cases[] = {{1000.0f, 580.0f, -1}, {500.0f, 420.0f, 1}, {500.01f, 580.0f, -1}};
    for (const auto& c : cases) {
        player->Position.X = c.playerX;
        DialogueScripts::Run(12345, {500.0f, 300.0f});  // no script: only the placement
        EXPECT_EQ(player->StandPoint, fw::Vector2(c.standX, 300.0f)) << c.playerX;
        EXPECT_EQ(player->Facing, c.facing);
        EXPECT_EQ(player->ScriptFacing, c.facing);
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DialogueScriptsTest, DropArrivalWalksRightAndKeepsTheFacing) {
    player->Facing = -1;
    DialogueScripts::Run(DialogueScripts::DropArrival, {0.0f, 0.0f});
    EXPECT_EQ(player->StandPoint, player->Position + fw::Vector2(64.0f, 0.0f));
    EXPECT_EQ(player->Facing, -1);
}

TEST_F(DialogueScriptsTest, RunKeepsTheIdAndPointAndQueuesBehindShownLines) {
    DialogueScripts::Run(13, {700.0f, 400.0f});
    DialogueScripts::Run(14, {1300.0f, 400.0f});
    EXPECT_EQ(DialogueScripts::LastScriptId, 14);
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(1300.0f, 400.0f));
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].Anchor, fw::Vector2(700.0f, 400.0f));
    EXPECT_EQ(Lines()[1].Listener, fw::Vector2(1220.0f, 400.0f)) << "the walk target this call set";
    for (const auto& l : Lines()) EXPECT_EQ(l.Text.rfind(l.Speaker, 0), 0u) << "a text begins with its label";
}

// Scripts by id with the story value they meet: the lines they queue and the state they leave once
// every line is closed.
TEST_F(DialogueScriptsTest, ScriptsLeaveTheirStory) {
    const struct {
        int id;
        int storyBefore;
        size_t lines;
        int storyAfter;
    } cases[] = {
        {2, StoryBeat::NewGame, 5, StoryBeat::SentToTheTerminal},
        {77, StoryBeat::WardenHallCleared, 4, StoryBeat::SentToTheWorkshop},
        {77, StoryBeat::SentToTheWorkshop, 1, StoryBeat::SentToTheWorkshop},
        {77, StoryBeat::RepairingTheLaunchPad, 0, StoryBeat::RepairingTheLaunchPad},
        {197, StoryBeat::SentToTheHermit, 10, StoryBeat::SentToTheHermit},
        {219, StoryBeat::InFlight, 1, StoryBeat::LandedAtTheBay},
        {219, StoryBeat::LandedAtTheBay, 0, StoryBeat::LandedAtTheBay},
        {770, StoryBeat::SentThroughTheDetour, 3, StoryBeat::SmokeBlocksTheTunnel},
        {1010, StoryBeat::SmokeBlocksTheTunnel, 3, StoryBeat::WickGaveHisGift},
        {1010, StoryBeat::SentToTheTerminal, 1, StoryBeat::SentToTheTerminal},
    };
    for (const auto& c : cases) {
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        level->Objects.clear();
        level->Name = RoomOfScript(c.id);
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.storyBefore);
        DialogueScripts::Run(c.id, {900.0f, 448.0f});
        EXPECT_EQ(Lines().size(), c.lines) << "script " << c.id << " at " << c.storyBefore;
        TalkThrough();
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, c.storyAfter) << "script " << c.id;
    }
}

// The hermit's lines hang from her and the player's from him: where he stands for the talk (his walk
// target, beside the script point), addressed to the script point.
TEST_F(DialogueScriptsTest, HermitScriptHangsHerLinesFromHerAndHoldsHer) {
    auto hermit = std::make_shared<TalkingNpc>();
    hermit->Look = cast::LookHermitOda;
    hermit->Position = {1200.0f, 448.0f};
    level->Objects = {hermit};
    DialogueScripts::Run(197, {900.0f, 448.0f});
    EXPECT_TRUE(hermit->Talking);
    const std::string h = text::SpeakerHermitOda;
    const std::string m = text::SpeakerPlayer;
    EXPECT_EQ(Speakers(), (std::vector<std::string>{h, h, m, m, m, m, m, h, h, h}));
    EXPECT_EQ(Actions(), (std::vector<int>{-1, -1, -1, 36, -1, -1, -1, -1, -1, 13}));
    EXPECT_EQ(Lines()[0].Anchor, hermit->Position);
    for (size_t i = 2; i < 7; ++i) {
        EXPECT_EQ(Lines()[i].Anchor, player->StandPoint) << i;
        EXPECT_EQ(Lines()[i].Listener, fw::Vector2(900.0f, 448.0f)) << i;
    }
    EXPECT_NE(player->StandPoint, fw::Vector2(900.0f, 448.0f));
}

TEST_F(DialogueScriptsTest, CharacterSearchWithoutAMatchHangsLinesAtTheOrigin) {
    DialogueScripts::Run(197, {900.0f, 448.0f});
    EXPECT_EQ(Lines()[0].Anchor, fw::Vector2(0.0f, 0.0f));
    EXPECT_EQ(Lines().size(), 10u) << "the lines still show";
}

// A search kept only away from the script point stops at the first character of its look and takes his
// place only when he stands elsewhere: Wick's talk at the terminal hangs Pip's lines from the first Pip,
// from the origin when that one stands on the script point (a second one further on is not looked at),
// and Wick's own from the script point.
TEST_F(DialogueScriptsTest, AwayFromTheScriptPointTheFirstOfTheLookAnswersOrNobody) {
    const fw::Vector2 wick(900.0f, 448.0f);
    struct Case {
        fw::Vector2 firstPip;
        fw::Vector2 pipsLinesFrom;
    };
    for (const Case& c : {Case{{1200.0f, 448.0f}, {1200.0f, 448.0f}}, Case{wick, {0.0f, 0.0f}}}) {
        Lines().clear();
        auto first = std::make_shared<TalkingNpc>();
        first->Look = cast::LookPip;
        first->Position = c.firstPip;
        auto second = std::make_shared<TalkingNpc>();
        second->Look = cast::LookPip;
        second->Position = {1500.0f, 448.0f};
        level->Objects = {first, second};
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheTerminal);
        DialogueScripts::Run(138, wick);
        ASSERT_EQ(Lines().size(), 7u);
        for (const DialogueLine& l : Lines())
            EXPECT_EQ(l.Anchor, l.Speaker == text::SpeakerPip ? c.pipsLinesFrom : wick) << l.Text;
    }
}

TEST_F(DialogueScriptsTest, RepeatTalksCountUpAndFallSilent) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::WardenHallCleared);
    const size_t expected[] = {3, 3, 4, 1, 0, 0};
    for (size_t n : expected) {
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        DialogueScripts::Run(1010, {900.0f, 448.0f});
        EXPECT_EQ(Lines().size(), n);
    }
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryCounter, 6);
}

TEST_F(DialogueScriptsTest, FallbackScriptChoosesByStoryAndDraw) {
    player->Checkpoint = {1000.0f, 400.0f};
    for (int story :
         {StoryBeat::SentToTheHermit, StoryBeat::SentToTheLaunchPad, StoryBeat::SentBackThroughTheTunnels}) {
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::RecentCueNames.clear();
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        DialogueScripts::Run(DialogueScripts::Fallback, {900.0f, 448.0f});
        EXPECT_EQ(Lines().size(), 1u) << story;
        EXPECT_TRUE(CuePlayed(cue::CueScriptBeacon));
    }
    // The draws that give no line: 0 once the craft is boarded, 5 at a story before it.
    int silent = 0;
    for (int i = 0; i < 60; ++i) {
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance,
                                        i % 2 ? StoryBeat::CraftBoarded : StoryBeat::SentThroughTheDetour);
        DialogueScripts::Run(DialogueScripts::Fallback, {900.0f, 448.0f});
        if (Lines().empty()) ++silent;
    }
    EXPECT_GT(silent, 0);
    EXPECT_LT(silent, 60);
}

// Sent to the forge, the fallback script tells the player he has found the place only in the room
// that says so; elsewhere it draws one of its three other lines.
TEST_F(DialogueScriptsTest, SentToTheForgeTheFallbackSaysThisIsThePlaceOnlyWhereTheRoomSaysSo) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheForge);
    for (const bool here : {false, true}) {
        level->GiveRoomRules<DialogueScripts::Rules>().SentToTheForgeHere = here;  // as the start caves give it
        for (int i = 0; i < 12; ++i) {
            MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
            DialogueScripts::Run(DialogueScripts::Fallback, {900.0f, 448.0f});
            ASSERT_EQ(Lines().size(), 1u) << here;
            EXPECT_EQ(Lines()[0].Text == text::PlainBeaconStory25Here, here) << Lines()[0].Text;
        }
    }
}

TEST_F(DialogueScriptsTest, VariantWordsFollowTheSpriteSet) {
    MainGame::CharacterVariant = true;
    EXPECT_STREQ(DialogueScripts::Words().Name, text::VariantNameA);
    MainGame::CharacterVariant = false;
    EXPECT_STREQ(DialogueScripts::Words().Name, text::VariantNameB);
    EXPECT_STREQ(DialogueScripts::Words().Word[3], DialogueScripts::Words().Word[4]);
    DialogueScripts::Run(2, {900.0f, 448.0f});
    EXPECT_NE(Lines()[2].Text.find(text::VariantWord2B), std::string::npos);
}

// Marrow speaks where the shrine stone calls her up; Old Brann and Tally answer from where they stand
// in the market.
TEST_F(DialogueScriptsTest, TheSummonedVisitorsTalkHasFifteenLinesFromThreePlacesAndItsThreeActions) {
    MainGame::CharacterVariant = true;
    player->Frozen = true;  // the summon spot holds him until the talk
    level->Name = RoomOfScript(1008);
    const fw::Vector2 at(1820.0f, 1116.0f);
    const fw::Vector2 brann(1408.0f, 1280.0f), tally(1920.0f, 1280.0f);
    for (const auto& [look, place] : {std::pair{cast::LookOldBrann, brann}, std::pair{cast::LookTally, tally}}) {
        auto n = std::make_shared<TalkingNpc>();
        n->Look = look;
        n->Position = place;
        level->Objects.push_back(n);
    }
    // Called before the core's guardian has fallen, she only answers: the story stays where it is.
    for (int early : {StoryBeat::NewGame, StoryBeat::SentToTheCore, StoryBeat::CoreFightEnding}) {
        Lines().clear();
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, early);
        DialogueScripts::Run(1008, at);
        EXPECT_FALSE(player->Frozen) << early;
        ASSERT_EQ(Lines().size(), 1u) << early;
        EXPECT_EQ(Actions(), std::vector<int>{DialogueLine::NoAction}) << early;
        player->Frozen = true;
    }
    Lines().clear();
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::CoreGuardianDefeated);
    DialogueScripts::Run(1008, at);
    EXPECT_FALSE(player->Frozen);
    ASSERT_EQ(Lines().size(), 15u);
    const std::string m = text::SpeakerMarrow, b = text::SpeakerOldBrann, t = text::SpeakerTally;
    EXPECT_EQ(Speakers(), (std::vector<std::string>{m, m, m, m, m, b, b, b, b, t, b, t, t, b, b}));
    for (size_t i = 0; i < Lines().size(); ++i) {
        const std::string& who = Lines()[i].Speaker;
        EXPECT_EQ(Lines()[i].Anchor, who == b ? brann : who == t ? tally : at) << i;
    }
    std::vector<int> actions(15, DialogueLine::NoAction);
    actions[1] = 33;
    actions[4] = 10;
    actions[14] = 11;
    EXPECT_EQ(Actions(), actions);
    // Line 10 is built around the sprite set's words: N4 once, then N3 twice.
    const std::string& built = Lines()[9].Text;
    const std::string n4 = text::VariantWord4A, n3 = text::VariantWord3A;
    const size_t first = built.find(" " + n4);
    ASSERT_NE(first, std::string::npos) << built;
    const size_t second = built.find(" " + n3 + ".", first);
    ASSERT_NE(second, std::string::npos) << built;
    EXPECT_NE(built.find(" " + n3 + " ", second + 1), std::string::npos) << built;
    // Talked through: the visitor's sprite shows, then the closing picture; the story moves on.
    TalkThrough();
    ASSERT_FALSE(MainGame::CutsceneSprites.empty());
    EXPECT_EQ(MainGame::CutsceneSprites.size(), 1u) << "the last action clears the earlier picture";
    EXPECT_EQ(MainGame::CutsceneSprites.back()->Kind, 11);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentBackToTheWorkshop);
}

// A script's row names the stretch of the story its words are true in; the world's story check reads
// the same rows.
TEST_F(DialogueScriptsTest, ARowNamesTheStretchOfTheStoryItsWordsAreTrueIn) {
    const struct {
        int Id;
        int Story;
        bool Holds;
    } cases[] = {
        {1015, StoryBeat::SentToTheHermit, false},  // the lamps lit again: only at the story's end
        {1015, StoryBeat::SentBackToTheWorkshop, false},
        {1015, StoryBeat::StoryEnded, true},
        {1017, StoryBeat::SentToTheHermit, true},  // the lamps failing: until then
        {1017, StoryBeat::StoryEnded, false},
        {132, StoryBeat::NewGame, true},  // a script that tests the story names no stretch
        {132, StoryBeat::StoryEnded, true},
        {-5, StoryBeat::NewGame, true},  // no such script
    };
    for (const auto& c : cases) EXPECT_EQ(scripts::WordsHoldAt(c.Id, c.Story), c.Holds) << c.Id << " at " << c.Story;
    EXPECT_EQ(scripts::FindScript(-5), nullptr);
    ASSERT_NE(scripts::FindScript(1015), nullptr);
    EXPECT_EQ(scripts::FindScript(1015)->Id, 1015);
}

TEST_F(DialogueScriptsTest, TheWayOnScriptPutsThePlayerInHisPlainPoseOnlyInItsStory) {
    const struct {
        int Story;
        int StoryAfter;
        int Pose;  // frame and arm angle after
        size_t Lines;
    } cases[] = {{StoryBeat::InFlight, StoryBeat::LandedAtTheBay, 0, 1},
                 {StoryBeat::LandedAtTheBay, StoryBeat::LandedAtTheBay, 3, 0},
                 {StoryBeat::CraftBoarded, StoryBeat::CraftBoarded, 3, 0}};
    level->Name = RoomOfScript(219);
    for (const auto& c : cases) {
        Lines().clear();
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.Story);
        player->Run.Frame = 3;
        player->ArmAngle = 3;
        DialogueScripts::Run(219, {1200.0f, 448.0f});
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, c.StoryAfter) << c.Story;
        EXPECT_EQ(player->Run.Frame, c.Pose) << c.Story;
        EXPECT_EQ(player->ArmAngle, c.Pose) << c.Story;
        EXPECT_EQ(Lines().size(), c.Lines) << c.Story;
    }
}

}  // namespace
}  // namespace game::dialoguetest
