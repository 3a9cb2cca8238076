// The fixture of the playthrough runs: the story played in-process and headless, one step per story
// value, each step starting from a continue of the slot the step before it saved, with the game shut
// down (which saves, as quitting does) and the shared state reset in between, as a new process would
// start. Every continue must land in a level of this world, bring back the whole slot play left, and
// give a player who walks, jumps and fires. The title's menus are taken by keys, bosses are fought
// down by the bound keys, and scenes and the credits run at their own pace.
//
// The story is played in chains (one suite, one file each), one game from a new game to the credits:
// the first starts a new game, and each later one continues, by keys from the title, the slot the chain
// before it left at its end, copied from that chain's documents folder (HandOver, ContinueTheChain).
// CTest runs them in order as fixtures of one another.
//
// The fixture is built in layers, one header each, every one on the one before it:
// PlaythroughBasics.h (settings, lives, keys and cells), PlaythroughFoes.h, PlaythroughHazards.h,
// PlaythroughWalks.h, PlaythroughWayFinding.h, PlaythroughRoutes.h, PlaythroughFights.h,
// PlaythroughSlots.h, and here the chain itself: restarts, continues, the steps and the hand-over.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughSlots.h"
#include "dialogue/FlightSequence.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "player/Weapon.h"

namespace game::test {

inline constexpr int StepFrameLimit = 1800;  // frames one step's play may take (30 s of game time)

// One step of a chain, played by the fixture type Run (a suite may add its own helpers to it).
template <class Run>
struct PlaythroughStep {
    const char* What;
    int StoryBefore;  // the story value the continue must bring back (-1: a new game)
    std::function<::testing::AssertionResult(Run&)> Play;  // plays on; the slot is saved at shutdown
    int StoryAfter;
};

class PlaythroughRun : public PlaythroughSlots {
public:
    using PlaythroughSlots::PlaythroughSlots;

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
    // Continues the chain's slot from the title and checks where it lands.
    ::testing::AssertionResult ContinueLands(int story, bool mustMove = true) {
        const NotCounted arrival(*this);
        OwnFolder();
        if (auto title = StartChainTitle(); !title) return title;
        if (auto keyed = ContinueByKeys(slot); !keyed) return keyed;
        return LandsInPlay(story, mustMove);
    }
    // Play begins in an existing level of the world (not the title's backdrop), after any flight, at
    // this story value, with the slot play left and a player who walks, jumps and fires.
    ::testing::AssertionResult LandsInPlay(int story, bool mustMove = true) {
        const NotCounted arrival(*this);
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
        if (auto same = ContinueKeepsTheSlot(story); !same) return same;
        // A continue's arrival (he appears at the checkpoint) holds him first; a room's scene may start
        // as he lands after it: its lines are read first, as a player would.
        // A chain may ask to wait for the continue's arrival (he appears at the checkpoint) to end first,
        // so that a scene that starts as he lands is read before his walk is tried.
        if (waitForArrival && !StepUntil([&] { return ThePlayer().RespawnTimer <= 0.0f; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the arrival does not end";
        Steps(60);
        if (auto read = ReadAllLines(); !read) return read;
        if (mustMove && !ThePlayer().ControlsLocked)
            if (auto playable = WalksJumpsAndFires(); !playable) return playable;
        if (mustMove && !ThePlayer().ControlsLocked && !PlayerMovesOnKeys())
            return ::testing::AssertionFailure()
                   << "the player does not move in " << level << " at " << ThePlayer().Position.X << ","
                   << ThePlayer().Position.Y << " (on ground " << ThePlayer().OnGround << ", frozen "
                   << ThePlayer().Frozen << ", suspended " << ThePlayer().Suspended << ", scripted "
                   << ThePlayer().Scripted << ", respawn " << ThePlayer().RespawnTimer << ", death "
                   << ThePlayer().DeathTimer << ")";
        return ::testing::AssertionSuccess();
    }

    // Playable after a continue: he walks, jumps (the jump key lifts him off the floor) and fires
    // (the fire key, or the special weapon's while it is all he holds, puts a new shot in the air).
    ::testing::AssertionResult WalksJumpsAndFires() {
        Player& p = ThePlayer();
        StepUntil([&] { return p.OnGround; }, SettleFrames);
        if (!p.OnGround) return ::testing::AssertionFailure() << "he does not stand on a floor";
        const float floorY = p.Position.Y;
        float highest = floorY;
        fw::input::KeyDown(fw::Keys::Z);
        for (int n = 0; n < JumpHoldFrames; ++n) {
            Step();
            highest = std::min(highest, p.Position.Y);
        }
        fw::input::KeyUp(fw::Keys::Z);
        if (floorY - highest < LeastJumpRise)
            return ::testing::AssertionFailure() << "the jump key lifts him " << floorY - highest << " units";
        StepUntil([&] { return p.OnGround; }, SettleFrames);
        if (!p.CurrentWeapon && !p.ChargeGun) return ::testing::AssertionSuccess();  // nothing to fire yet
        std::vector<const void*> before;
        for (const auto& shot : MainGame::Projectiles) before.push_back(shot.get());
        const auto newShot = [&] {
            for (const auto& shot : MainGame::Projectiles)
                if (std::find(before.begin(), before.end(), shot.get()) == before.end()) return true;
            return false;
        };
        for (int tries = 0; tries < FireTries; ++tries) {
            // The weapon in hand while its energy lasts, else the special weapon, which costs nothing.
            const bool inHand = p.CurrentWeapon && (p.Energy >= p.CurrentWeapon->EnergyCost || !p.ChargeGun);
            const fw::Keys fire = inHand ? fw::Keys::C : fw::Keys::X;
            fw::input::KeyDown(fire);
            Step();
            bool fired = newShot();  // a shot at a wall close by is gone a frame later
            fw::input::KeyUp(fire);
            Step();
            if (fired || newShot() || StepUntil(newShot, FireWaitFrames)) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the fire key puts no shot in the air (weapon " << (p.CurrentWeapon != nullptr) << ", charge gun "
               << (p.ChargeGun != nullptr) << ", energy " << p.Energy << ", cost "
               << (p.CurrentWeapon ? p.CurrentWeapon->EnergyCost : 0) << ", shots " << MainGame::Projectiles.size()
               << ", locked " << p.ControlsLocked << ", talking " << Talking() << ")";
    }
    static constexpr float LeastJumpRise = 24.0f;  // world units
    static constexpr int FireTries = 3;
    static constexpr int FireWaitFrames = 20;  // frames a shot may take to leave the gun

    // Runs the steps: the first from the game already started, each later one from a continue.
    // With continuesWhereSaved set, every continue must land in the level the step before it ended in.
    template <class Run>
    void RunChain(const std::vector<PlaythroughStep<Run>>& steps) {
        if (livesAtStart < 0) livesAtStart = ThePlayer().Lives;
        shotsWatched = [this](int way) { return DodgesTheHarmAhead(way); };
        std::string savedIn;
        for (size_t i = 0; i < steps.size(); ++i) {
            const PlaythroughStep<Run>& step = steps[i];
            SCOPED_TRACE(step.What);
            if (i > 0) {
                Restart();
                KeepThePlayedSlot();
                ASSERT_TRUE(ContinueLands(step.StoryBefore));
                ASSERT_TRUE(LandsWhereSaved(savedIn));
            }
            ASSERT_TRUE(step.Play(static_cast<Run&>(*this)));
            EXPECT_EQ(Record().StoryProgress, step.StoryAfter);
            savedIn = RoomHere();
        }
        // The last step's slot continues too.
        Restart();
        KeepThePlayedSlot();
        ASSERT_TRUE(ContinueLands(steps.back().StoryAfter));
        ASSERT_TRUE(LandsWhereSaved(savedIn));
    }
    ::testing::AssertionResult LandsWhereSaved(const std::string& savedIn) const {
        if (!continuesWhereSaved || MainGame::CurrentLevelName() == savedIn) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the slot saved in " << savedIn << " continues in " << MainGame::CurrentLevelName();
    }
    // A chain that starts from a prepared save file: picked by keys on the title's saved-games page,
    // it lands in play (slot 3, whose continue the chain then follows).
    ::testing::AssertionResult StartPrepared(const std::string& file, int story, bool mustMove = true) {
        const NotCounted arrival(*this);
        OwnFolder();
        if (auto title = StartChainTitle(); !title) return title;
        if (auto keyed = PreparedByKeys(file); !keyed) return keyed;
        slot = 3;
        return LandsInPlay(story, mustMove);
    }

    // Where a chain of a run (its tag) leaves its game for the next one, under the build's temporary tree.
    static std::filesystem::path HandOverFolder(const std::string& chain, const std::string& run = RunTag()) {
        return std::filesystem::path(EMBER_TEST_TMP) / ("playthrough-hand-over" + run) / chain;
    }
    // As a chain starts, the game an earlier run of it handed over goes: the next chain never continues
    // a slot that this run did not leave.
    void BeginChain() {
        std::filesystem::remove_all(HandOverFolder(CurrentChain()));
        OwnFolder();
        chainBegun = true;
    }
    // At the chain's end, once its checks hold: the game is quit (which saves) and its documents folder
    // (the slot, the settings, the achievements) and the slot's number are left for the next chain.
    ::testing::AssertionResult HandOver() {
        const std::filesystem::path to = HandOverFolder(CurrentChain());
        std::filesystem::remove_all(to);
        if (::testing::Test::HasFailure())
            return ::testing::AssertionFailure() << "the chain failed: it hands no game over";
        if (auto kept = LivesWithinBudget(); !kept) return kept << ": it hands no game over";
        Restart();
        std::error_code error;
        std::filesystem::create_directories(to, error);
        std::filesystem::copy(dir / "docs", to / "docs", std::filesystem::copy_options::recursive, error);
        std::ofstream(to / "slot") << slot;
        if (error || !std::filesystem::exists(to / "slot"))
            return ::testing::AssertionFailure()
                   << "the game cannot be handed over in " << to << ": " << error.message();
        return ::testing::AssertionSuccess();
    }
    // A chain after the first: continues by keys, from the title, the slot the chain before it left at
    // its end, and compares the whole slot with what that chain's play saved.
    ::testing::AssertionResult ContinueTheChain(const std::string& previous, int story, bool mustMove = true) {
        BeginChain();
        const std::filesystem::path from = HandOverFolder(previous, ContinuesTheFirstRun() ? "" : RunTag());
        int handed = 0;
        std::ifstream slotFile(from / "slot");
        if (!(slotFile >> handed) || handed < 1 || handed > 3 || !std::filesystem::exists(from / "docs"))
            return ::testing::AssertionFailure()
                   << "no game handed over by the chain " << previous << ": run shell.runs." << previous
                   << " first (ctest -R " << CurrentChain() << " runs it along)";
        std::error_code error;
        std::filesystem::remove_all(dir / "docs", error);
        std::filesystem::copy(from / "docs", dir / "docs", std::filesystem::copy_options::recursive, error);
        if (error) return ::testing::AssertionFailure() << "the handed-over game cannot be copied: " << error.message();
        slot = handed;
        KeepThePlayedSlot();
        if (!playedSlot) return ::testing::AssertionFailure() << "the handed-over slot " << slot << " cannot be read";
        return ContinueLands(story, mustMove);
    }

    bool waitForArrival = false;
    bool continuesWhereSaved = false;
};

}  // namespace game::test
