// The fixture of the playthrough runs: the story played in-process and headless, one step per story
// value, each step starting from a continue of the slot the step before it saved, with the game shut
// down (which saves, as quitting does) and the shared state reset in between, as a new process would
// start. Every continue must land in a level of this world with a player who walks when keys are held.
//
// The story is played in chains that run side by side (one suite, one file each): the first from a
// new game, the others from a story point's slot or a prepared save file. Each chain ends on the
// slot the next one starts from, which it checks (SlotHolds).
#pragma once

#include <algorithm>
#include <cmath>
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
#include "fw/Keys.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/Checkpoint.h"
#include "player/Weapon.h"
#include "shell/LevelNames.h"
#include "shell/ProgressRecord.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "shell/SongNames.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"

namespace game::test {

inline constexpr int kStepFrameLimit = 1800;  // frames one step's play may take (30 s of game time)

// One step of a chain, played by the fixture type Run (a suite may add its own helpers to it).
template <class Run>
struct PlaythroughStep {
    const char* What;
    int StoryBefore;  // the story value the continue must bring back (-1: a new game)
    std::function<::testing::AssertionResult(Run&)> Play;  // plays on; the slot is saved at shutdown
    int StoryAfter;
};

// Where a chain that does not start from a new game starts: a slot as the game would have saved it
// at that story point, written through the game's own slot writer.
struct StoryPoint {
    std::string Level;
    int X = 0;
    int Y = 0;
    int Story = 0;
    std::vector<int> Items = {0};  // acquired item ids
    std::vector<int> Warps;        // unlocked warp destinations
    int Lives = 15;
    int Health = 10;
    int Energy = 4;
    int Throwables = 3;
};

class PlaythroughRun : public test::InProcessRun {
public:
    explicit PlaythroughRun(const std::string& folder) : InProcessRun(folder) {}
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

    // Nobody reads the pictures of a step's play: its frames are drawn without pixels.
    Unseen Quietly() { return Unseen(game); }
    // The level's boss beaten by the player's own weapon, aimed at it: its health is brought down to
    // a last hit; the player walks under a boss that hangs above him and shoots up, or turns to one
    // beside him and shoots ahead, until it dies.
    ::testing::AssertionResult BeatTheBossAimed() {
        const std::shared_ptr<Enemy> boss = MainGame::HudInstance->Boss;
        if (!boss || !MainGame::HudInstance->BossBarVisible)
            return ::testing::AssertionFailure() << "no boss fight in " << MainGame::CurrentLevelName();
        Player& p = ThePlayer();
        if (!p.CurrentWeapon) return ::testing::AssertionFailure() << "the player has no weapon";
        const Unseen unseen(game);
        boss->Health = 1;
        for (int n = 0; n < kStepFrameLimit && boss->Health >= 1; ++n) {
            const fw::Vector2 at = boss->Position;  // a foe's position is the middle of its box
            const float dx = at.X - (p.Position.X + kPlayerHalfWidth);
            const float dy = at.Y - (p.Position.Y + kPlayerHalfHeight);
            const bool above = -dy > std::abs(dx);
            Hold(fw::Keys::Right, dx > 0.0f && (!above || dx > kUnderBossReach));
            Hold(fw::Keys::Left, dx < 0.0f && (!above || -dx > kUnderBossReach));
            Hold(fw::Keys::Up, above);
            Hold(fw::Keys::C, n % 2 == 0);  // the fire key pressed anew every other frame
            game.Step();
        }
        fw::input::ResetAll();
        if (boss->Health >= 1)
            return ::testing::AssertionFailure()
                   << "the boss survives the player's fire (boss at " << boss->Position.X << "," << boss->Position.Y
                   << " size " << boss->Size.X << "x" << boss->Size.Y << ", player at " << p.Position.X << ","
                   << p.Position.Y << ")";
        return ::testing::AssertionSuccess();
    }
    static void Hold(fw::Keys key, bool down) {
        if (down)
            fw::input::KeyDown(key);
        else
            fw::input::KeyUp(key);
    }
    static constexpr float kPlayerHalfWidth = 32.0f;   // world units
    static constexpr float kPlayerHalfHeight = 48.0f;  // world units
    static constexpr float kUnderBossReach = 24.0f;    // close enough under a boss to shoot straight up

    // Walks onto the current level's checkpoint nearest to him (a ledge on the floor he walks over),
    // which becomes the slot's place to continue from.
    ::testing::AssertionResult OntoTheCheckpoint() {
        const Player& p = ThePlayer();
        bool found = false;
        fw::Vector2 at;
        levelquery::ForEvery<Checkpoint>(*MainGame::CurrentLevel, [&](const Checkpoint& cp) {
            if (!found || std::abs(cp.Position.X - p.Position.X) < std::abs(at.X - p.Position.X)) at = cp.Position;
            found = true;
        });
        if (!found) return ::testing::AssertionFailure() << "no checkpoint in " << MainGame::CurrentLevelName();
        WalkTo(at.X);
        const fw::Vector2 place = Checkpoint::RespawnPointFor(at);
        const ProgressRecord& record = Record();
        if (StepUntil(
                [&] {
                    return record.CheckpointLevel == MainGame::CurrentLevelName() && record.CheckpointPosition == place;
                },
                kCheckpointReachFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the checkpoint at " << at.X << " in " << MainGame::CurrentLevelName()
               << " is not reached (he stands at " << p.Position.X << "," << p.Position.Y << ")";
    }
    static constexpr int kCheckpointReachFrames = 60;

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
        // A continue's arrival (he appears at the checkpoint) holds him first; a room's scene may start
        // as he lands after it: its lines are read first, as a player would.
        // A chain may ask to wait for the continue's arrival (he appears at the checkpoint) to end first,
        // so that a scene that starts as he lands is read before his walk is tried.
        if (waitForArrival && !StepUntil([&] { return ThePlayer().RespawnTimer <= 0.0f; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the arrival does not end";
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
    // With continuesWhereSaved set, every continue must land in the level the step before it ended in.
    template <class Run>
    void RunChain(const std::vector<PlaythroughStep<Run>>& steps) {
        std::string savedIn;
        for (size_t i = 0; i < steps.size(); ++i) {
            const PlaythroughStep<Run>& step = steps[i];
            SCOPED_TRACE(step.What);
            if (i > 0) {
                Restart();
                ASSERT_TRUE(ContinueLands(step.StoryBefore));
                ASSERT_TRUE(LandsWhereSaved(savedIn));
            }
            ASSERT_TRUE(step.Play(static_cast<Run&>(*this)));
            EXPECT_EQ(Record().StoryProgress, step.StoryAfter);
            savedIn = MainGame::CurrentLevelName();
        }
        // The last step's slot continues too.
        Restart();
        ASSERT_TRUE(ContinueLands(steps.back().StoryAfter));
        ASSERT_TRUE(LandsWhereSaved(savedIn));
    }
    ::testing::AssertionResult LandsWhereSaved(const std::string& savedIn) const {
        if (!continuesWhereSaved || MainGame::CurrentLevelName() == savedIn) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the slot saved in " << savedIn << " continues in " << MainGame::CurrentLevelName();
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

    // Writes slot 1 as the game would have saved it at that story point and continues it.
    ::testing::AssertionResult StartFromStoryPoint(const StoryPoint& p) {
        OwnFolder();
        SlotData d;
        d.Summary = {"story point",
                     "0:30:00",
                     SlotFile::CompletionSummary(p.Story),
                     std::to_string(p.Lives),
                     std::to_string(p.Health),
                     std::to_string(p.Energy),
                     std::to_string(p.Throwables)};
        d.Lives = p.Lives;
        d.MaxHealth = p.Health;
        d.MaxEnergy = p.Energy;
        d.MaxThrowables = p.Throwables;
        d.CheckpointLevel = p.Level;
        d.CheckpointX = p.X;
        d.CheckpointY = p.Y;
        d.CheckpointMarker = ProgressCheckpointMark;
        d.CheckpointSong = song::SongOpening;
        d.StoryProgress = p.Story;
        d.AcquiredItems = p.Items;
        for (int w : p.Warps) d.WarpUnlocked.at(static_cast<size_t>(w)) = true;
        d.VisitedLevels = {p.Level};
        if (!fw::Storage::WriteAllBytes(SaveFolder::SlotPath(1), SlotFile::Write(d, SavePassphrase::Get())))
            return ::testing::AssertionFailure() << "slot 1 cannot be written";
        slot = 1;
        return ContinueLands(p.Story);
    }
    // The chain's slot as saved: at this story value, to continue in this level. A chain that ends
    // where the next one's story point starts shows that the two join.
    ::testing::AssertionResult SlotHolds(int story, const std::string& level) {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "slot " << slot << " is incomplete";
        if (read.Data.StoryProgress != story || read.Data.CheckpointLevel != level)
            return ::testing::AssertionFailure()
                   << "slot " << slot << " holds story " << read.Data.StoryProgress << " in "
                   << read.Data.CheckpointLevel << ", not " << story << " in " << level;
        return ::testing::AssertionSuccess();
    }

    // A checkpoint of the current level is the last one reached: the slot continues in this room.
    static ::testing::AssertionResult CheckpointHere() {
        const ProgressRecord& record = Record();
        if (record.CheckpointReached && record.CheckpointLevel == MainGame::CurrentLevelName())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no checkpoint reached in " << MainGame::CurrentLevelName()
                                             << " (the last is " << record.CheckpointLevel << ")";
    }

    // The slot as saved is exactly this story point: the next chain starts from it, so the two join.
    ::testing::AssertionResult SlotIs(const StoryPoint& p) const {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        return SlotBytesAre(bytes, p);
    }
    static ::testing::AssertionResult SlotBytesAre(const std::vector<uint8_t>& bytes, const StoryPoint& p) {
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "the slot is incomplete";
        const SlotData& d = read.Data;
        auto sorted = [](std::vector<int> v) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        };
        std::vector<int> warps;
        for (size_t w = 0; w < d.WarpUnlocked.size(); ++w)
            if (d.WarpUnlocked[w]) warps.push_back(static_cast<int>(w));
        auto fail = ::testing::AssertionFailure();
        bool same = true;
        auto differs = [&](const char* what, const auto& held, const auto& wanted) {
            same = false;
            fail << what << " " << ::testing::PrintToString(held) << " (not " << ::testing::PrintToString(wanted)
                 << "); ";
        };
        if (d.StoryProgress != p.Story) differs("story", d.StoryProgress, p.Story);
        if (d.CheckpointLevel != p.Level) differs("level", d.CheckpointLevel, p.Level);
        if (d.CheckpointX != p.X || d.CheckpointY != p.Y)
            differs("checkpoint", std::vector<int>{d.CheckpointX, d.CheckpointY}, std::vector<int>{p.X, p.Y});
        if (sorted(d.AcquiredItems) != sorted(p.Items)) differs("items", sorted(d.AcquiredItems), sorted(p.Items));
        if (warps != sorted(p.Warps)) differs("warps", warps, sorted(p.Warps));
        // The kit's measures too: lives, and the health, energy and bomb maximums pickups raise.
        const std::vector<int> measures{d.Lives, d.MaxHealth, d.MaxEnergy, d.MaxThrowables};
        const std::vector<int> wanted{p.Lives, p.Health, p.Energy, p.Throwables};
        if (measures != wanted) differs("lives, health, energy, bombs", measures, wanted);
        return same ? ::testing::AssertionSuccess() : fail;
    }

    int slot = 1;  // the slot the chain continues
    bool waitForArrival = false;
    bool continuesWhereSaved = false;
};

}  // namespace game::test
