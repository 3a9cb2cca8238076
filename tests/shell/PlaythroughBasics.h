// What every part of the playthrough fixture (PlaythroughRun.h) stands on: the settings that play the
// story's chains at other seeds and fight delays, the player's lives and damage counted frame by frame
// (to the boss fight under way, if any), the way on again after a death on the way, and the keys,
// lines and cells every walk and fight reads.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "fw/FramePacer.h"
#include "fw/Input.h"
#include "fw/Keys.h"
#include "level/CollisionValues.h"
#include "names/LevelNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shell/MainGame.h"

namespace game::test {

class PlaythroughBasics : public test::InProcessRun {
public:
    // Frames nobody watches are drawn one in as many as the real-time loop updates to a draw at most:
    // a run's steps are mostly such frames, and their draws were most of its time.
    explicit PlaythroughBasics(const std::string& folder) : InProcessRun(folder + RunTag()) {
        drawEvery = fw::FramePacer::MaxUpdatesPerDraw;
    }

    // ---- Other runs of the same story -----------------------------------------------------------
    // The chains play with seed 8 and each fight's plan starts on the fight's first frame. To try the
    // plans on other runs, two test-only settings change that: EMBER_PLAYTHROUGH_SEED (the seed every
    // start of the chain's game takes) and EMBER_PLAYTHROUGH_FIGHT_DELAY (frames each try of a boss
    // fight stands, keys up, before its plan plays). A third, EMBER_PLAYTHROUGH_LOSE_FIRST_TRY=1, has
    // every fight's first try thrown away by the keys (PlaythroughFights.h), so that each fight's way
    // back after a lost life is played. A run with any of them keeps its folders apart, so that runs of
    // several seeds can go side by side; with EMBER_PLAYTHROUGH_CONTINUE_FIRST_RUN=1 each of its chains
    // continues the game the chain before it handed over in the first run (the chains' own), so that
    // a chain of it needs no other chain of it run first.
    static int SettingOr(const char* name, int fallback) {
        const char* text = std::getenv(name);
        if (!text || !*text) return fallback;
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (*end != '\0' || value < 0 || value > MostSettingValue) {
            std::printf("[ setting  ] %s=%s is not a number from 0 to %d: %d is taken\n", name, text, MostSettingValue,
                        fallback);
            return fallback;
        }
        return static_cast<int>(value);
    }
    static constexpr int ChainSeed = 8;
    static constexpr int MostSettingValue = 1000000;
    static int Seed() { return SettingOr("EMBER_PLAYTHROUGH_SEED", ChainSeed); }
    // The chain's game started and its title settled. The in-process start seeds only the generators
    // made without a seed; with a seed asked for, the shared generator takes it too, as the game's own
    // seeded start does (without, it keeps the seed the reset gives it, as the chains always had).
    ::testing::AssertionResult StartChainTitle() {
        if (auto title = StartTitle(Seed()); !title) return title;
        if (std::getenv("EMBER_PLAYTHROUGH_SEED")) MainGame::SharedRandom.Seed(Seed());
        return ::testing::AssertionSuccess();
    }
    static int FightDelayFrames() { return SettingOr("EMBER_PLAYTHROUGH_FIGHT_DELAY", 0); }
    static bool FirstTriesThrownAway() { return SettingOr("EMBER_PLAYTHROUGH_LOSE_FIRST_TRY", 0) != 0; }
    static bool ContinuesTheFirstRun() { return SettingOr("EMBER_PLAYTHROUGH_CONTINUE_FIRST_RUN", 0) != 0; }
    static std::string RunTag() {
        if (Seed() == ChainSeed && FightDelayFrames() == 0 && !FirstTriesThrownAway()) return "";
        return "-seed" + std::to_string(Seed()) + "-delay" + std::to_string(FightDelayFrames()) +
               (FirstTriesThrownAway() ? "-first-lost" : "");
    }
    using InProcessRun::StepUntil;

    // The slots of this run in its own folder, as the game's main would put them; again after each
    // restart, whose reset of the shared state forgets it.
    void OwnFolder() { fw::Storage::SetDocumentsFolder((dir / "docs").string()); }
    void TearDown() override {
        if (chainBegun) {
            PrintTheChainsLives();
            if (auto kept = LivesWithinBudget(); !kept) ADD_FAILURE() << kept.message();
        }
        InProcessRun::TearDown();
        fw::Storage::SetDocumentsFolder("");
    }

    // ---- Lives and damage, read frame by frame from the player's own values -----------------------
    // Every hazard, foe and fall acts as in play, in the boss arenas too. Each life the lives value
    // loses in play is counted (the lives option of a new game tops the value up again, so the count is
    // kept here), to the boss fight under way if there is one; and so is the health hits take from him
    // while a fight is under way.
    void AfterFrame() override {
        Player* p = MainGame::PlayerInstance.get();
        if (!p) {
            watched = nullptr;
            return;
        }
        const bool inPlay = dynamic_cast<GameplayScreen*>(game.CurrentScreen.get()) != nullptr;
        // Where a life is lost: where the death, the hazard's hold or the pool's took him.
        const bool harmed = Harmed();
        // (The room is the one he was last seen unharmed in.)
        if (!harmed && MainGame::CurrentLevel) roomSeen = MainGame::CurrentLevelName();
        if (harmed && !seen.Harmed)
            harmedAt = roomSeen + " at " + std::to_string(static_cast<int>(p->Position.X)) + "," +
                       std::to_string(static_cast<int>(p->Position.Y)) +
                       (p->DeathTimer >= 1.0f   ? " (death)"
                        : p->HazardTimer > 0.0f ? " (hazard)"
                                                : " (held)");
        if (p == watched && inPlay && notCounted == 0) {
            if (p->Lives < seen.Lives) {
                livesLost += seen.Lives - p->Lives;
                if (fightUnderWay)
                    fightUnderWay->LivesLost += seen.Lives - p->Lives;
                else
                    livesLostOnTheWay.push_back(harmedAt);
                std::printf("[ life     ] lost in %s%s\n", harmedAt.c_str(),
                            fightUnderWay ? (" fighting " + fightUnderWay->Who).c_str() : "");
                std::fflush(stdout);
            }
            if (p->Lives < 1) outOfLives = true;
        }
        if (p == watched && fightUnderWay) fightUnderWay->Damage += std::max(0, seen.Health - p->Health);
        watched = p;
        seen = {p->Lives, p->Health, harmed};
    }
    // The chain kept to the lives a careful player loses: it never ran out, it lost none on its way
    // (outside the boss fights), and none of its careful fights took more than the budget. A fight by
    // the fallback plan is not held to the budget: its lives are printed only.
    ::testing::AssertionResult LivesWithinBudget() const {
        auto fail = ::testing::AssertionFailure() << "the chain " << CurrentChain() << ": ";
        bool kept = !outOfLives;
        if (outOfLives) fail << "game over, lost " << livesLost << " of its " << livesAtStart << " lives; ";
        if (!livesLostOnTheWay.empty()) {
            kept = false;
            fail << livesLostOnTheWay.size() << " lives lost outside the boss fights:";
            for (const std::string& where : livesLostOnTheWay) fail << " " << where << ";";
        }
        for (const FightRecord& f : fights) {
            if (!f.Careful || f.LivesLost <= FightLivesBudget) continue;
            kept = false;
            fail << f.LivesLost << " lives lost fighting " << f.Who << " (at most " << FightLivesBudget << "); ";
        }
        return kept ? ::testing::AssertionSuccess() : fail;
    }
    // The chain's lives, where they went, and each fight's tries, lives lost, damage taken and frames.
    void PrintTheChainsLives() const {
        std::printf("[ lives    ] chain %s: lives lost %d (%zu outside the boss fights)\n", CurrentChain().c_str(),
                    livesLost, livesLostOnTheWay.size());
        for (const FightRecord& f : fights)
            std::printf("[ lives    ] chain %s: %s: %d tries, %d lives lost, damage taken %d, %d frames%s%s\n",
                        CurrentChain().c_str(), f.Who.c_str(), f.Tries, f.LivesLost, f.Damage, f.Frames,
                        f.Beaten ? "" : ", standing", f.Careful ? "" : " (the fallback plan)");
        std::fflush(stdout);
    }
    static constexpr int FightLivesBudget = 3;  // the most lives a careful fight may take
    // While one lives, the lives the frames take are not counted: a continue's arrival takes a life
    // from the slot's count (and its load gave one back), which no death cost.
    class NotCounted {
    public:
        explicit NotCounted(PlaythroughBasics& r) : run(r) { ++run.notCounted; }
        ~NotCounted() { --run.notCounted; }
        NotCounted(const NotCounted&) = delete;
        NotCounted& operator=(const NotCounted&) = delete;

    private:
        PlaythroughBasics& run;
    };
    struct Seen {
        int Lives = 0;
        int Health = 0;
        bool Harmed = false;
    };
    // One boss fight of the chain, over all its tries.
    struct FightRecord {
        std::string Who;
        int Tries = 0;
        int LivesLost = 0;
        int Damage = 0;  // health points hits took from him
        int Frames = 0;
        bool Careful = true;      // fought by a careful plan (held to the lives budget)
        bool ThrownAway = false;  // its first try was thrown away (EMBER_PLAYTHROUGH_LOSE_FIRST_TRY)
        bool Beaten = false;
    };
    std::string harmedAt;
    std::string roomSeen;
    const Player* watched = nullptr;
    Seen seen;
    bool chainBegun = false;
    int notCounted = 0;
    int livesAtStart = -1;
    int livesLost = 0;
    bool outOfLives = false;
    std::vector<std::string> livesLostOnTheWay;  // where each life outside the boss fights went
    std::optional<FightRecord> fightUnderWay;    // the fight whose lives and damage the frames count
    std::vector<FightRecord> fights;             // the chain's fights, done

    // ---- What steps do ------------------------------------------------------------------------
    static ProgressRecord& Record() { return *MainGame::ProgressRecordInstance; }
    static Player& ThePlayer() { return *MainGame::PlayerInstance; }
    static constexpr int BubbleWaitFrames = 3;  // as long as a press and its two steps
    static constexpr int SettleFrames = 120;    // frames he may take to come down, stand still or take a ladder
    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() ||
               (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty());
    }
    // Lines in the dialogue box (a speech bubble goes on by itself, and he walks on under it).
    static bool Spoken() { return !MainGame::DialogueBoxInstance->Lines.empty(); }
    // Presses the action key until every line shown has been read (two presses a line: one shows
    // it whole, the next puts it away). A speech bubble goes on by itself: he waits for it, pressing
    // nothing that a door beside him would take.
    ::testing::AssertionResult ReadAllLines(int presses = 200) {
        for (int i = 0; i < presses && Talking(); ++i) {
            if (MainGame::DialogueBoxInstance->Lines.empty()) {
                Steps(BubbleWaitFrames);
                continue;
            }
            Tap(fw::Keys::Space);
            Steps(2);
        }
        if (Talking()) return ::testing::AssertionFailure() << "the dialogue does not end";
        return ::testing::AssertionSuccess();
    }
    // Nobody reads the pictures of a step's play: its frames are drawn without pixels.
    Unseen Quietly() { return Unseen(game); }
    static void Hold(fw::Keys key, bool down) {
        if (down)
            fw::input::KeyDown(key);
        else
            fw::input::KeyUp(key);
    }
    static fw::Keys Towards(float x) { return ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left; }
    // At x or past it, going this way.
    static bool Passed(fw::Keys way, float x) {
        return way == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
    }

    // ---- The room's cells ------------------------------------------------------------------------
    // The room's cells are Cell world units square, and so is his box (its position the top-left
    // corner). A floor is told by the row his feet stand in.
    static constexpr float Cell = 64.0f;              // world units a grid cell
    static constexpr float PlayerHalfWidth = 32.0f;   // world units
    static constexpr float PlayerHalfHeight = 48.0f;  // world units
    static constexpr float StepAhead = 16.0f;         // world units past his front edge a step looks
    static int CellOf(float units) { return static_cast<int>(std::floor(units / Cell)); }
    static int FeetRow() { return CellOf(ThePlayer().Position.Y + Cell - 1.0f); }
    static int BodyColumn() { return CellOf(ThePlayer().Position.X + PlayerHalfWidth); }
    // The room play goes on in: a lost life leaves the room its own name, whether he respawns in place
    // (a hazard's hold) or after a reload.
    static std::string RoomHere() { return MainGame::CurrentLevelName(); }
    bool LeftTheRoom(const std::string& here) const {
        return MainGame::SwitchPending || MainGame::CurrentLevelName() != here;
    }
    static bool Harmful(int cell) { return cell == collision::Spikes || cell == collision::Hazard; }

    // ---- Again after a death on the way -------------------------------------------------------------
    // The stretches of a way, one after the other (each from the room it starts in), and again from
    // where a death on the way sends him back, as a player walks on again from his checkpoint: from the
    // stretch that starts in the room he starts again in (a few lives at most). A death that sends him
    // to a room off the way ends it.
    ::testing::AssertionResult AgainAfterADeath(size_t stretches,
                                                const std::function<::testing::AssertionResult(size_t)>& cross) {
        std::vector<std::string> from(stretches);
        int again = 0;
        for (size_t i = 0; i < stretches;) {
            from[i] = RoomHere();
            const int lost = livesLost;
            auto crossed = cross(i);
            if (crossed) {
                ++i;
                continue;
            }
            fw::input::ResetAll();
            StepUntil([] { return !Harmed(); }, StartAgainFrames);
            StepUntil([&] { return Playing() && ThePlayer().RespawnTimer <= 0.0f; }, StartAgainFrames);
            const std::string here = RoomHere();
            size_t back = i + 1;
            for (size_t j = 0; j <= i; ++j)
                if (from[j] == here) back = j;
            if (livesLost == lost || back > i || ++again > CrossingTries) return crossed;
            std::printf("[ again    ] from %s after a lost life\n", here.c_str());
            i = back;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult AgainAfterADeath(const std::function<::testing::AssertionResult()>& cross) {
        return AgainAfterADeath(1, [&](size_t) { return cross(); });
    }
    // A death, a hazard's hold or the pool's is under way.
    static bool Harmed() {
        const Player& p = ThePlayer();
        return p.DeathTimer >= 1.0f || p.HazardTimer > 0.0f || p.RewardTimer >= 1.0f;
    }
    static constexpr int CrossingTries = 8;
    static constexpr int StartAgainFrames = 600;

    // ---- The chain's name ---------------------------------------------------------------------------
    // A chain's name is its suite's without "RunTest"; CTest runs it as the entry shell.runs.<name>.
    static std::string CurrentChain() {
        std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        const std::string tail = "RunTest";
        if (suite.size() > tail.size() && suite.compare(suite.size() - tail.size(), tail.size(), tail) == 0)
            suite.resize(suite.size() - tail.size());
        return suite;
    }
};

}  // namespace game::test
