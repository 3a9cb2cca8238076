#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DialogueTestSupport.h"
#include "dialogue/CastLooks.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScenePieceController.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/ScriptTextsLate.h"
#include "enemies/bosses/FinalFortress.h"
#include "names/StoryBeat.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/TransportCapsule.h"
#include "progress/StorySteps.h"
#include "ui/CreditsSequence.h"
#include "ui/WarpMenu.h"

namespace game::dialoguetest {
namespace {

class LateScriptsTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        MainGame::CreditsInstance = std::make_shared<CreditsSequence>();
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    }
    void TearDown() override {
        MainGame::CreditsInstance.reset();
        MainGame::WarpMenuInstance.reset();
        DialogueTest::TearDown();
    }
    // Closes every queued line of the main box as a player would; the alternate box plays by itself.
    void TalkThrough() {
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        DialogueBoxAlt& alt = *MainGame::DialogueBoxAltInstance;
        for (int i = 0; i < 20000 && !(box.Lines.empty() && alt.Lines.empty()); ++i) {
            if (i % 2) Press();
            box.Update(Ms(16));
            alt.Update(Ms(16));
            Release();
        }
        ASSERT_TRUE(box.Lines.empty() && alt.Lines.empty());
    }
    size_t Queued() const {
        return MainGame::DialogueBoxInstance->Lines.size() + MainGame::DialogueBoxAltInstance->Lines.size();
    }
    int Story() const { return MainGame::ProgressRecordInstance->StoryProgress; }
};

// Scripts by id with the story value they meet: the lines they queue, the story value, cut-scene
// sprites and objects they leave once every line is closed.
TEST_F(LateScriptsTest, ScriptsLeaveTheirState) {
    const struct {
        int id;
        int storyBefore;
        size_t lines;
        int storyAfter;
        size_t sprites;  // cut-scene sprites left
        int lastSpriteKind;
    } cases[] = {
        {442, StoryBeat::CrusherDefeated, 11, StoryBeat::SentToTheForge, 1,
         10},  // the hatch opens (kind 7), then plays back (kind 10) at the end
        {442, StoryBeat::SentToTheForge, 0, StoryBeat::SentToTheForge, 0, -1},  // once past it, nothing
        {666, StoryBeat::SentBackThroughTheTunnels, 4, StoryBeat::SentBackThroughTheTunnels, 0, -1},
        {670, StoryBeat::TurretKeeperWarning, 3, StoryBeat::TurretKeeperWarned, 0, -1},
        {680, StoryBeat::HiveQueenFightStarted, 1, StoryBeat::HiveQueenFightStarted, 0, -1},
        {691, StoryBeat::SentBackToTheWorkshop, 1, StoryBeat::SentBackToTheWorkshop, 0, -1},
        {692, StoryBeat::SentBackToTheWorkshop, 8, StoryBeat::SentBackToTheWorkshop, 0, -1},
        {700, StoryBeat::SentBackToTheWorkshop, 2, StoryBeat::SentBackToTheWorkshop, 0, -1},
        {1002, StoryBeat::MountainShook, 16, StoryBeat::SentToTheFirstWarp, 1,
         9},  // the vista, then its still picture; the story moves on
        // Before the morning after the quake the lookout is dark, after it the road is marked already.
        {1002, StoryBeat::HiveQueenFightStarted, 1, StoryBeat::HiveQueenFightStarted, 0, -1},
        {1002, StoryBeat::NewGame, 1, StoryBeat::NewGame, 0, -1},
        {1002, StoryBeat::AtTheDeepGuardian, 1, StoryBeat::AtTheDeepGuardian, 0, -1},
        {1014, StoryBeat::ReactorPowered, 2, StoryBeat::ReactorPowered, 0, -1},
        {3000, 5, 0, 5, 0, -1},  // (lines depend on the pick: checked below)
    };
    for (const auto& c : cases) {
        SetUp();
        level->Name = RoomOfScript(c.id);
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.storyBefore);
        DialogueScripts::Run(c.id, {700.0f, 448.0f});
        if (c.id != 3000) {
            EXPECT_EQ(Queued(), c.lines) << c.id;
        }
        TalkThrough();
        EXPECT_EQ(Story(), c.storyAfter) << c.id;
        // The backward hatch may already have played out and gone: count what is alive or just made.
        if (c.lastSpriteKind >= 0) {
            ASSERT_FALSE(MainGame::CutsceneSprites.empty()) << c.id;
            EXPECT_EQ(MainGame::CutsceneSprites.back()->Kind, c.lastSpriteKind) << c.id;
        }
        EXPECT_EQ(MainGame::CutsceneSprites.size(), c.sprites) << c.id;
        TearDown();
    }
}

// The dawn's talk holds Tally; her lines hang from her, Sera's from Sera and Old Brann's from the
// script point (he starts it).
TEST_F(LateScriptsTest, TheLookoutHoldsTallyAndOpensTheWarpRoute) {
    auto tally = std::make_shared<TalkingNpc>();
    tally->Look = cast::LookTally;
    tally->Position = {300.0f, 400.0f};
    level->Objects.push_back(tally);
    auto sera = std::make_shared<TalkingNpc>();
    sera->Look = cast::LookLookoutSera;
    sera->Position = {500.0f, 448.0f};
    level->Objects.push_back(sera);
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::MountainShook);
    DialogueScripts::Run(1002, {700.0f, 448.0f});
    EXPECT_TRUE(tally->Talking);
    const auto& lines = MainGame::DialogueBoxInstance->Lines;
    ASSERT_EQ(lines.size(), 16u);
    for (const auto& l : lines) {
        if (l.Speaker == text::SpeakerTally) {
            EXPECT_EQ(l.Anchor, tally->Position);
        }
        if (l.Speaker == text::SpeakerLookoutSera) {
            EXPECT_EQ(l.Anchor, sera->Position);
        }
        if (l.Speaker == text::SpeakerOldBrann) {
            EXPECT_EQ(l.Anchor, fw::Vector2(700.0f, 448.0f));
        }
    }
    TalkThrough();
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[5]);
}

// The ending's chain: the Ember's words stage the scene; the scene's talk starts the credits from
// their opening, even after an earlier roll.
TEST_F(LateScriptsTest, TheEmberStagesTheSceneAndTheElderStartsTheCredits) {
    // Before the story's end the stone is cold: one line, and no scene.
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentBackToTheWorkshop);
    DialogueScripts::Run(701, {880.0f, 258.0f});
    ASSERT_EQ(MainGame::DialogueBoxInstance->Lines.size(), 1u);
    TalkThrough();
    EXPECT_TRUE(level->Objects.empty() || !std::dynamic_pointer_cast<ScenePieceController>(level->Objects.back()));
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::StoryEnded);
    DialogueScripts::Run(701, {880.0f, 258.0f});
    ASSERT_EQ(MainGame::DialogueBoxInstance->Lines.size(), 3u);
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines[0].Listener, player->Position);
    TalkThrough();
    ASSERT_FALSE(level->Objects.empty());
    EXPECT_NE(std::dynamic_pointer_cast<ScenePieceController>(level->Objects.back()), nullptr);

    MainGame::CreditsInstance->openingStep = 9;
    MainGame::CreditsInstance->scroll = {0.0f, -500.0f};
    DialogueScripts::Run(693, {0.0f, 0.0f});
    const auto& lines = MainGame::DialogueBoxInstance->Lines;
    ASSERT_EQ(lines.size(), 4u);
    const std::string name = DialogueScripts::Words().Name;
    EXPECT_NE(lines[0].Text.find(name), std::string::npos);
    EXPECT_NE(lines[1].Text.find(name), std::string::npos);
    for (const auto& l : lines) EXPECT_EQ(l.Anchor, fw::Vector2(612.0f, 380.0f));
    TalkThrough();
    EXPECT_TRUE(MainGame::CreditsInstance->active);
    EXPECT_EQ(MainGame::CreditsInstance->openingStep, 0);
    EXPECT_EQ(MainGame::CreditsInstance->scroll.Y, 0.0f);
}

// Steps that name the first foe act only on that boss; in a level without foes the lines still show.
// The player's words hang from him, addressed to the boss.
TEST_F(LateScriptsTest, FirstFoeScriptsWithAndWithoutTheBoss) {
    DialogueScripts::Run(691, {0.0f, 0.0f});
    ASSERT_EQ(MainGame::DialogueBoxInstance->Lines.size(), 1u);
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines[0].Anchor, MainGame::PlayerInstance->Position);
    TalkThrough();
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible) << "no boss: the fight step is skipped";

    auto boss = std::make_shared<FinalFortress>(fw::Vector2(640.0f, 300.0f));
    level->Foes.push_back(boss);
    DialogueScripts::Run(691, {0.0f, 0.0f});
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines[0].Anchor, MainGame::PlayerInstance->Position);
    EXPECT_EQ(MainGame::DialogueBoxInstance->Lines[0].Listener, boss->Position);
    TalkThrough();
    EXPECT_EQ(boss->ActionIndex, 0);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
}

TEST_F(LateScriptsTest, EveryTableIsSortedAndNoIdIsInTwo) {
    std::set<int> seen;
    for (const auto& table : {scripts::Table(), scripts::StoryTable(), scripts::PlainTable(), scripts::LateTable()}) {
        for (size_t i = 0; i < table.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(table[i - 1].Id, table[i].Id) << "unsorted at " << table[i].Id;
            }
            EXPECT_TRUE(seen.insert(table[i].Id).second) << table[i].Id << " is in two tables";
        }
    }
}

// The story's middle by id: lines queued, then the story value and the flags once every line is
// closed.
TEST_F(LateScriptsTest, StoryScriptsLeaveTheirState) {
    const struct {
        int id;
        int storyBefore;
        size_t lines;
        int storyAfter;
        bool ProgressRecord::*flag;  // set by the run, or null
    } cases[] = {
        {22, StoryBeat::SentToTheLaunchPad, 3, StoryBeat::RepairingTheLaunchPad, nullptr},
        {22, StoryBeat::WickGaveHisGift, 0, StoryBeat::WickGaveHisGift, nullptr},
        {60, StoryBeat::SentToTheWorkshop, 5, StoryBeat::SentToTheLaunchPad, nullptr},
        {132, StoryBeat::SentToTheHermit, 6, StoryBeat::SentThroughTheDetour, nullptr},
        {132, StoryBeat::SmokeBlocksTheTunnel, 1, StoryBeat::SmokeBlocksTheTunnel, nullptr},
        {208, StoryBeat::SentThroughTheDetour, 10, StoryBeat::SentThroughTheDetour, &ProgressRecord::StoryFlag0},
        {220, StoryBeat::LandedAtTheBay, 9, StoryBeat::SentUpTheWatchtower, nullptr},
        {412, StoryBeat::SentUpTheWatchtower, 1, StoryBeat::WickSentYouOn, nullptr},
        {412, StoryBeat::SentToTheSwarmHall, 0, StoryBeat::SentToTheSwarmHall, nullptr},
        {412, StoryBeat::WickSentYouOn, 0, StoryBeat::WickSentYouOn, nullptr},
        {500, StoryBeat::SentThroughTheDetour, 2, StoryBeat::SentThroughTheDetour, &ProgressRecord::StoryFlag15},
        {655, StoryBeat::NewGame, 6, StoryBeat::NewGame, &ProgressRecord::StoryFlag7},
        {678, StoryBeat::GateBossDefeated, 6, StoryBeat::ReactorPowered, nullptr},
        {771, StoryBeat::SentBackThroughTheTunnels, 5, StoryBeat::SentBackThroughTheTunnels,
         &ProgressRecord::StoryFlag9},
        {1000, StoryBeat::ForgeGuardianDefeated, 3, StoryBeat::SentBackThroughTheTunnels, nullptr},
        {1004, StoryBeat::BeamGuardianDefeated, 1, StoryBeat::MountainShook, nullptr},
        {1005, StoryBeat::SentToTheFirstWarp, 5, StoryBeat::RoadCleared, nullptr},
        {830, StoryBeat::SentToTheWorkshop, 0, StoryBeat::SentToTheWorkshop, nullptr},
        {1001, StoryBeat::SentBackThroughTheTunnels, 7, StoryBeat::FirstGateOpened, nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        auto lift = std::make_shared<TransportCapsule>(fw::Vector2(100.0f, 100.0f));
        level->Objects.push_back(lift);
        level->Name = RoomOfScript(c.id);
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.storyBefore);
        DialogueScripts::Run(c.id, {700.0f, 448.0f});
        EXPECT_EQ(Queued(), c.lines) << c.id;
        TalkThrough();
        EXPECT_EQ(Story(), c.storyAfter) << c.id;
        if (c.flag) {
            EXPECT_TRUE(MainGame::ProgressRecordInstance.get()->*c.flag) << c.id;
        }
        if (c.id == 22) {
            EXPECT_EQ(lift->Open, c.storyBefore == StoryBeat::SentToTheLaunchPad);
        }
        TearDown();
    }
}

// The guide stone names the keys the player has bound as the controls page names them, the
// controller's stick and button once a controller is in use, and touch only once it was touched.
TEST_F(LateScriptsTest, TheGuideStoneNamesTheControlsInUse) {
    const struct {
        const char* What;
        std::function<void()> Set;
        const char* Walk;
        const char* Jump;
    } cases[] = {
        {"the default keys", [] {}, "Guide Stone: Walk with LEFT and RIGHT.", "Guide Stone: Press Z to jump."},
        {"rebound keys",
         [] {
             InputState::LeftKey = fw::Keys::J;
             InputState::JumpKey = fw::Keys::Space;
         },
         "Guide Stone: Walk with J and RIGHT.", "Guide Stone: Press SPACE to jump."},
        {"a controller", [] { InputState::ControllerInUse = true; }, text::GuideStoneLessonPad[0],
         "Guide Stone: Press A to jump."},
        {"the touch pad", [] { InputState::PadActive = true; }, text::GuideStoneLessonPad[0],
         text::GuideStoneLessonPad[1]},
    };
    for (const auto& c : cases) {
        SetUp();
        InputState::PadActive = false;
        c.Set();
        DialogueScripts::Run(655, {700.0f, 448.0f});
        std::vector<std::string> texts;
        for (const DialogueLine& line : MainGame::DialogueBoxInstance->Lines) texts.push_back(line.Text);
        for (const DialogueLine& line : MainGame::DialogueBoxAltInstance->Lines) texts.push_back(line.Text);
        const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(has(c.Walk)) << c.What;
        EXPECT_TRUE(has(c.Jump)) << c.What;
        TearDown();
    }
}

// One-shot scripts queue the first time only; their twins repeat the same texts every time.
TEST_F(LateScriptsTest, OneShotScriptsAndTheirRepeats) {
    for (const int id : {500, 246, 248, 526, 610}) {
        DialogueScripts::Run(id, {700.0f, 448.0f});
        EXPECT_GT(Queued(), 0u) << id;
        TalkThrough();
        DialogueScripts::Run(id, {700.0f, 448.0f});
        EXPECT_EQ(Queued(), 0u) << id << " a second time";
    }
    DialogueScripts::Run(901, {700.0f, 448.0f});
    DialogueScripts::Run(901, {700.0f, 448.0f});
    EXPECT_EQ(Queued(), 4u);
}

// The workshop's count: 3, 3, 4, 1 lines, then one line each time; script 1010 shares the count.
TEST_F(LateScriptsTest, CountedVisitsShareTheCounter) {
    std::vector<size_t> seen;
    for (int i = 0; i < 6; ++i) {
        DialogueScripts::Run(890, {700.0f, 448.0f});
        seen.push_back(Queued());
        MainGame::DialogueBoxInstance->Lines.clear();
    }
    EXPECT_EQ(seen, (std::vector<size_t>{3, 3, 4, 1, 1, 1}));
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryCounter, 6);
}

// Script 132, with the player sent to the hermit, sends him on and calls nobody up in the room: Marrow,
// who went ahead, waits in the detour the talk marks.
TEST_F(LateScriptsTest, TheForemanSendsThePlayerOnAndLeavesNobodyBehind) {
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheHermit);
    const size_t before = level->Objects.size();
    DialogueScripts::Run(132, {500.0f, 300.0f});
    EXPECT_EQ(level->Objects.size(), before);
    EXPECT_EQ(player->StandPoint, fw::Vector2(392.0f, 256.0f));
}

// Script 1009, once the warden's hall is cleared, moves every character's first waypoint a step left, again at each run.
TEST_F(LateScriptsTest, TheWorkbenchShiftsEveryoneLeft) {
    auto a = std::make_shared<TalkingNpc>();
    a->Waypoints[0] = {500.0f, 0.0f};
    level->Objects.push_back(a);
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::WardenHallCleared);
    DialogueScripts::Run(1009, {700.0f, 448.0f});
    DialogueScripts::Run(1009, {700.0f, 448.0f});
    EXPECT_EQ(a->Waypoints[0].X, 372.0f);
    EXPECT_EQ(a->WaypointPoses[0], 4);
    EXPECT_EQ(a->Facing, -1);
    EXPECT_EQ(player->StandPoint.X, player->Position.X) << "the player stays";
}

// The plain scripts queue their lines in order, each beginning with its speaker's label; 32 says what
// 39 says, and the built lines hold the player's name.
TEST_F(LateScriptsTest, PlainScriptsQueueTheirLines) {
    const struct {
        int id;
        size_t lines;
    } cases[] = {{15, 1}, {137, 2}, {143, 2}, {187, 1}, {202, 2}, {204, 1}, {905, 2}};
    for (const auto& c : cases) {
        DialogueScripts::Run(c.id, {700.0f, 448.0f});
        const auto& lines = MainGame::DialogueBoxInstance->Lines;
        ASSERT_EQ(lines.size(), c.lines) << c.id;
        for (const auto& l : lines) {
            EXPECT_FALSE(l.Speaker.empty()) << c.id;
            EXPECT_EQ(l.Text.rfind(l.Speaker, 0), 0u) << c.id;
            EXPECT_EQ(l.Anchor, fw::Vector2(700.0f, 448.0f));
            EXPECT_EQ(l.Flag, c.id == 187);
        }
        if (c.id == 143 || c.id == 204) {
            EXPECT_NE(lines[0].Text.find(DialogueScripts::Words().Name), std::string::npos) << c.id;
        }
        MainGame::DialogueBoxInstance->Lines.clear();
    }
    for (const auto& pair : {std::pair{32, 39}, std::pair{626, 226}}) {
        DialogueScripts::Run(pair.first, {0.0f, 0.0f});
        DialogueScripts::Run(pair.second, {0.0f, 0.0f});
        const auto& lines = MainGame::DialogueBoxInstance->Lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Text, lines[1].Text) << pair.first;
        MainGame::DialogueBoxInstance->Lines.clear();
    }
}

TEST_F(LateScriptsTest, IdleThoughtsKeepThePlayerInPlace) {
    int none = 0;
    int two = 0;
    for (int i = 0; i < 200; ++i) {
        DialogueScripts::Run(3000, player->Position);
        EXPECT_EQ(player->StandPoint, player->Position);
        const size_t n = MainGame::DialogueBoxInstance->Lines.size();
        EXPECT_LE(n, 2u);
        none += n == 0;
        two += n == 2;
        MainGame::DialogueBoxInstance->Lines.clear();
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(two, 0);
}

}  // namespace
}  // namespace game::dialoguetest
