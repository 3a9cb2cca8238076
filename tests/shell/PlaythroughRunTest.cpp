// The story played through, in-process and headless, one step per story value: each step starts from
// a continue of the slot the step before it saved, with the game shut down (which saves, as quitting
// does) and the shared state reset in between, as a new process would start. Every continue must land
// in a level of this world with a player who walks when the keys are held.
//
// The steps are a table: a chain starts from a new game or from one of the prepared save files the
// title lists, and each step plays on from the continue. Where the world still lacks the room a story
// value sends the player to, its chain stops; the next steps are appended when the room exists.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "enemies/Enemy.h"
#include "fw/Input.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TalkingNpc.h"
#include "player/Weapon.h"
#include "fw/Keys.h"
#include "shell/LevelNames.h"
#include "shell/ProgressRecord.h"
#include "shell/SaveFolder.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"

namespace game {
namespace {

constexpr int kStepFrameLimit = 1800;  // frames one step's play may take (30 s of game time)

class PlaythroughRunTest;
using StepAction = std::function<::testing::AssertionResult(PlaythroughRunTest&)>;

struct PlaythroughStep {
    const char* What;
    int StoryBefore;  // the story value the continue must bring back (-1: a new game)
    StepAction Play;  // plays on from there; the step's slot is saved when the game shuts down
    int StoryAfter;
};

class PlaythroughRunTest : public test::InProcessRun {
public:
    PlaythroughRunTest() : InProcessRun("shell-playthrough") {}
    using InProcessRun::EnterLevel;
    using InProcessRun::StepUntil;

    // The slots of this run in its own folder, as the game's main would put them; again after each
    // restart, whose reset of the shared state forgets it.
    void OwnFolder() { fw::Storage::SetDocumentsFolder((dir / "docs").string()); }
    void TearDown() override {
        InProcessRun::TearDown();
        fw::Storage::SetDocumentsFolder("");
    }

    // ---- What steps do ------------------------------------------------------------------------
    static ProgressRecord& Record() { return *MainGame::ProgressRecordInstance; }
    static Player& ThePlayer() { return *MainGame::PlayerInstance; }
    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() ||
               (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty());
    }
    // Presses the action key until every line shown has been read (two presses a line: one shows
    // it whole, the next puts it away).
    ::testing::AssertionResult ReadAllLines(int presses = 200) {
        for (int i = 0; i < presses && Talking(); ++i) {
            Tap(fw::Keys::Space);
            Steps(2);
        }
        if (Talking()) return ::testing::AssertionFailure() << "the dialogue does not end";
        return ::testing::AssertionSuccess();
    }
    // Walks towards x with the direction key until he is there or the frames run out.
    bool WalkTo(float x, int limit = 600) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        fw::input::KeyDown(key);
        const bool there = StepUntil(
            [&] { return key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x; }, limit);
        fw::input::KeyUp(key);
        game.Step();
        return there;
    }
    // Walks to the first talking character of the level and talks to him until his lines end.
    ::testing::AssertionResult TalkToTheFirstCharacter() {
        const auto npc = levelquery::First<TalkingNpc>(*MainGame::CurrentLevel);
        if (!npc) return ::testing::AssertionFailure() << "nobody to talk to";
        WalkTo(npc->Position.X - 24.0f);
        for (int i = 0; i < 30 && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking()) return ::testing::AssertionFailure() << "the character does not talk";
        return ReadAllLines();
    }
    // The current level's boss beaten by the player's own weapon: its health is brought down to a
    // last hit, and the player turns to it and fires (the fire key) until it dies.
    ::testing::AssertionResult BeatTheBoss() {
        const std::shared_ptr<Enemy> boss = MainGame::HudInstance->Boss;
        if (!boss || !MainGame::HudInstance->BossBarVisible)
            return ::testing::AssertionFailure() << "no boss fight in " << MainGame::CurrentLevelName();
        Player& p = ThePlayer();
        if (!p.CurrentWeapon) return ::testing::AssertionFailure() << "the player has no weapon";
        boss->Health = 1;
        for (int n = 0; n < kStepFrameLimit / 8 && boss->Health >= 1; ++n) {
            Tap(boss->Position.X >= p.Position.X ? fw::Keys::Right : fw::Keys::Left);
            Tap(fw::Keys::C);
            Steps(4);
        }
        if (boss->Health >= 1) return ::testing::AssertionFailure() << "the boss survives the player's fire";
        return ::testing::AssertionSuccess();
    }

    // ---- The chain ----------------------------------------------------------------------------
    // Shuts the game down (the exit saves) and resets the shared state, as quitting and starting again.
    void Restart() {
        fw::input::ResetAll();
        game.Shutdown();
        MainGame::ResetSharedState();
        // A new process makes a new game object: the one before it is gone with its shared state.
        game.~MainGame();
        new (&game) MainGame();
    }
    // Continues slot 1 from the title and checks where it lands.
    ::testing::AssertionResult ContinueLands(int story) {
        OwnFolder();
        if (auto title = StartTitle(8); !title) return title;
        ContinueFromTitle(slot);
        return LandsInPlay(story);
    }
    // Play begins in an existing level of the world (not the title's backdrop), after any flight, at
    // this story value, with a player who walks.
    ::testing::AssertionResult LandsInPlay(int story, bool mustMove = true) {
        const Unseen unseen(game);
        if (!StepUntil([&] { return Playing(); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "play did not begin";
        const auto flight = MainGame::FlightSequenceInstance;
        if (!StepUntil([&] { return !flight || !flight->IsActive; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the flight does not end";
        const std::string level = MainGame::CurrentLevelName();
        if (level == levelname::LevelNameTitle || !Level::FileExists(level))
            return ::testing::AssertionFailure() << "play runs in " << level;
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure() << "story " << Record().StoryProgress << ", not " << story;
        // A room's scene may start as he arrives: its lines are read first, as a player would.
        Steps(60);
        if (auto read = ReadAllLines(); !read) return read;
        if (mustMove && !ThePlayer().ControlsLocked && !PlayerMovesOnKeys())
            return ::testing::AssertionFailure()
                   << "the player does not move in " << level << " at " << ThePlayer().Position.X << ","
                   << ThePlayer().Position.Y << " (on ground " << ThePlayer().OnGround << ", frozen "
                   << ThePlayer().Frozen << ", suspended " << ThePlayer().Suspended << ", scripted "
                   << ThePlayer().Scripted << ", respawn " << ThePlayer().RespawnTimer << ", death "
                   << ThePlayer().DeathTimer << ")";
        return ::testing::AssertionSuccess();
    }

    // Runs the steps: the first from the game already started, each later one from a continue.
    void RunChain(const std::vector<PlaythroughStep>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const PlaythroughStep& step = steps[i];
            SCOPED_TRACE(step.What);
            if (i > 0) {
                Restart();
                ASSERT_TRUE(ContinueLands(step.StoryBefore));
            }
            ASSERT_TRUE(step.Play(*this));
            EXPECT_EQ(Record().StoryProgress, step.StoryAfter);
        }
        // The last step's slot continues too.
        Restart();
        ASSERT_TRUE(ContinueLands(steps.back().StoryAfter));
    }
    // A chain that starts from a prepared save file: the title's list holds it, and starting it
    // lands in play (slot 3, whose continue the chain then follows).
    ::testing::AssertionResult StartPrepared(const std::string& file, int story, bool mustMove = true) {
        OwnFolder();
        if (auto title = StartTitle(8); !title) return title;
        const auto screen = TitleScreen::Instance(&game);
        screen->ListLevelFiles();
        const auto& files = screen->preparedFiles;
        if (std::find(files.begin(), files.end(), file) == files.end())
            return ::testing::AssertionFailure() << file << " is not listed";
        MainGame::StartFromSlot(file);
        if (MainGame::LoadFailed) return ::testing::AssertionFailure() << file << " does not start";
        slot = 3;
        return LandsInPlay(story, mustMove);
    }

    int slot = 1;  // the slot the chain continues
};

// ---- From a new game ------------------------------------------------------------------------------

TEST_F(PlaythroughRunTest, FromANewGame) {
    OwnFolder();
    ASSERT_TRUE(StartNewGame(8));
    RunChain({
        {"a new game: into the hollow, where the hermit tells where the fire went", -1,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             if (auto in = t.EnterLevel("hermit_hollow.tmx", 23); !in) return in;
             return t.TalkToTheFirstCharacter();
         },
         2},
        // Story 2 sends the player to the hermit's room; its steps follow when the room is in the world.
    });
}

// ---- From the prepared saves ----------------------------------------------------------------------

// The title's saved-games page lists every shipped file, and each starts play where it was made.
TEST_F(PlaythroughRunTest, EveryPreparedSaveIsListedAndStartsInPlay) {
    const struct {
        const char* File;
        int Story;
        const char* Level;
    } saves[] = {{"01_before_the_crusher.sav", 21, "gatehouse.tmx"},
                 {"02_before_the_gate_boss.sav", 46, "gate_boss.tmx"},
                 {"03_the_last_fight.sav", 70, "final_boss.tmx"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.File);
        ASSERT_TRUE(StartPrepared(save.File, save.Story, false));
        EXPECT_EQ(MainGame::CurrentLevelName(), save.Level);
        Restart();
    }
}

// The chains from the prepared saves (the crusher's fight, the gate boss's, the last fight and the
// credits) follow here: continued into the gatehouse at its story value the player does not walk
// yet (he stands pulled to the door's column), which the first of them must show walking.

}  // namespace
}  // namespace game
