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
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BossFightPlans.h"
#include "InProcessRun.h"
#include "PlaythroughHarmAhead.h"
#include "combat/FastWaveShot.h"
#include "combat/Projectile.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/BossFrame.h"
#include "enemies/contact/SegmentedBouncer.h"
#include "enemies/shooters/BeamHoverer.h"
#include "enemies/shooters/DeflectingShooter.h"
#include "fw/Input.h"
#include "fw/Keyboard.h"
#include "fw/Keys.h"
#include "fw/Storage.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/JetVent.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "player/Weapon.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/InputState.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"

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

// What a chain's slot holds where it ends: compared with the slot play saved, never written.
struct ExpectedSlot {
    std::string Level;
    int X = 0;
    int Y = 0;
    int Story = 0;
    std::vector<int> Items = {0};  // acquired item ids
    std::vector<int> Warps;        // unlocked warp destinations
    int Lives = 15;
    // The health, energy and bomb maximums: a new game's unless a pickup on the way raised them.
    int MaxHealth = 10;
    int MaxEnergy = 4;
    int MaxThrowables = 3;
};

class PlaythroughRun : public test::InProcessRun {
public:
    explicit PlaythroughRun(const std::string& folder) : InProcessRun(folder + RunTag()) {}

    // ---- Other runs of the same story -----------------------------------------------------------
    // The chains play with seed 8 and each fight's plan starts on the fight's first frame. To try the
    // plans on other runs, two test-only settings change that: EMBER_PLAYTHROUGH_SEED (the seed every
    // start of the chain's game takes) and EMBER_PLAYTHROUGH_FIGHT_DELAY (frames each try of a boss
    // fight stands, keys up, before its plan plays). A run with either keeps its folders apart, so that
    // runs of several seeds can go side by side.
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
    static std::string RunTag() {
        if (Seed() == ChainSeed && FightDelayFrames() == 0) return "";
        return "-seed" + std::to_string(Seed()) + "-delay" + std::to_string(FightDelayFrames());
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
        explicit NotCounted(PlaythroughRun& r) : run(r) { ++run.notCounted; }
        ~NotCounted() { --run.notCounted; }
        NotCounted(const NotCounted&) = delete;
        NotCounted& operator=(const NotCounted&) = delete;

    private:
        PlaythroughRun& run;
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
        bool Careful = true;  // fought by a careful plan (held to the lives budget)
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
    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() ||
               (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty());
    }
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
    // Walks towards x with the direction key until he is there or the frames run out, minding what
    // lies ahead (HoldsBack).
    bool WalkTo(float x, int limit = 600) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        const auto there = [&] {
            return key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
        };
        WalkMindingTheWay(key, there, limit, false);
        Step();
        return there();
    }
    // Walks with the direction key until `stop` holds or the frames run out, minding what lies ahead
    // (HoldsBack); where a step or a block stops him, he jumps over it.
    void WalkHopping(fw::Keys key, const std::function<bool()>& stop, int limit) {
        WalkMindingTheWay(key, stop, limit, true);
    }
    // The walk every route move shares: the direction key held until `stop` holds or the frames run
    // out, fighting the foes close by, waiting where what lies ahead holds him back (those frames left
    // out of the limit), jumping where it says to and, with `hopWhenStuck`, over a step that stops him.
    void WalkMindingTheWay(fw::Keys key, const std::function<bool()>& stop, int limit, bool hopWhenStuck) {
        const auto x = [] { return MainGame::PlayerInstance ? MainGame::PlayerInstance->Position.X : 0.0f; };
        float last = x();
        int still = 0;
        int jumpFrames = 0;
        int waited = 0;  // frames spent waiting for a hazard, which the walk's limit leaves out
        for (int n = 0; n < limit && !stop(); ++n) {
            if (FightTheFoesNearBy()) {
                jumpFrames = 0;
                continue;
            }
            if (shotsWatched && shotsWatched(key == fw::Keys::Right ? 1 : -1)) {
                AimAtTheFoeAhead(key == fw::Keys::Right ? 1.0f : -1.0f, n + waited);
                Step();
                jumpFrames = 0;
                continue;
            }
            const bool wait = HoldsBack(key, jumpFrames, n + waited);
            if (wait && waited < MostWaitFrames) {
                ++waited;
                --n;
            }
            Hold(key, !wait || jumpFrames > 0);
            Hold(fw::Keys::Z, jumpFrames > 0);
            if (jumpFrames > 0) --jumpFrames;
            Step();
            still = !wait && std::abs(x() - last) < 0.5f ? still + 1 : 0;
            last = x();
            if (hopWhenStuck && still >= StuckFrames && jumpFrames == 0 && MainGame::PlayerInstance &&
                MainGame::PlayerInstance->OnGround) {
                jumpFrames = JumpHoldFrames;
                still = 0;
            }
        }
        Hold(key, false);
        Hold(fw::Keys::Z, false);
        StopFiring();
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
    // ---- Walking the world ----------------------------------------------------------------------
    // Walks towards x until he is there, a dialogue opens or the frames run out; where a step or a
    // block stops him, he jumps over it.
    void WalkUntilTalk(float x, int limit = 900) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        const auto there = [&] {
            return key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
        };
        WalkHopping(
            key, [&] { return there() || Talking(); }, limit);
        Step();
    }
    // Whether play goes on in `room` within a screen's frames. With run pictures asked for
    // (EMBER_RUN_PICTURES), each room he comes into leaves a picture of its first frame in play.
    bool ArrivesIn(const std::string& room) {
        if (!StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == room; }, ScreenFrameLimit))
            return false;
        if (std::getenv("EMBER_RUN_PICTURES")) Screenshot("room_" + room.substr(0, room.rfind('.')));
        return true;
    }
    // Through the door to the level: he walks to it and opens it with the action key.
    ::testing::AssertionResult ThroughDoor(const std::string& level) {
        const auto door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                            [&](const LevelDoor& d) { return d.TargetLevel == level; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << level << " in " << MainGame::CurrentLevelName();
        // Lines that start on the way are read, and he walks on.
        const float x = door->Position.X - static_cast<float>(door->ParallaxShift());
        for (int i = 0; i < TalksOnTheWay; ++i) {
            WalkUntilTalk(x);
            if (!Talking()) break;
            if (auto read = ReadAllLines(); !read) return read;
        }
        // Coming from the right he slides past the doorway: he steps back into it from the left.
        if (ThePlayer().Position.X < x - 1.0f) WalkUntilTalk(x);
        for (int i = 0; i < 30 && !MainGame::SwitchPending && door->AnimationRow != LevelDoor::RowOpening; ++i)
            Tap(fw::Keys::Space);
        if (!ArrivesIn(level))
            return ::testing::AssertionFailure()
                   << "the door to " << level << " at " << door->Position.X << "," << door->Position.Y
                   << " does not take him there from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
        return ::testing::AssertionSuccess();
    }
    // Door after door, from the room he is in.
    ::testing::AssertionResult Route(std::initializer_list<const char*> levels) {
        const std::vector<const char*> doors(levels);
        return AgainAfterADeath(doors.size(), [&](size_t i) { return ThroughDoor(doors[i]); });
    }
    // On foot into the next room: through its door, or into the exit zone that leads there.
    ::testing::AssertionResult WalkInto(const std::string& next) {
        const Unseen unseen(game);
        if (levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                              [&](const LevelDoor& d) { return d.TargetLevel == next; }))
            return ThroughDoor(next);
        const auto exit = levelquery::FirstWhere<LevelExitZone>(
            *MainGame::CurrentLevel, [&](const LevelExitZone& z) { return z.TargetLevel == next; });
        if (!exit)
            return ::testing::AssertionFailure() << "no way from " << MainGame::CurrentLevelName() << " to " << next;
        WalkUntilTalk(exit->Position.X + exit->Size.X / 2.0f);
        if (ArrivesIn(next)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the exit to " << next << " at " << exit->Position.X << "," << exit->Position.Y
               << " is not reached from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
    }
    ::testing::AssertionResult WalkThrough(const std::vector<std::string>& rooms) {
        return AgainAfterADeath(rooms.size(), [&](size_t i) { return WalkInto(rooms[i]); });
    }

    // ---- Crossing a room with ladders, ledges, levers and traps -----------------------------------
    // What a player does on his way across a room before its door or exit: walk (hopping over what
    // stops him), take a running jump up onto a ledge, climb a ladder up or down, pull a barrier's
    // lever, or pass flame traps and a floor vent in time. x is where his left edge goes (world
    // units), as for the other walks.
    enum class MoveKind { Walk, Jump, ClimbUp, ClimbDown, Use, PastHazards };
    struct Move {
        MoveKind Kind;
        float X;
        float TakeOff = 0.0f;  // a jump's: where he leaves the floor
    };
    static Move Walking(float x) { return {MoveKind::Walk, x}; }
    static Move Jumping(float takeOff, float x) { return {MoveKind::Jump, x, takeOff}; }
    static Move Up(float x) { return {MoveKind::ClimbUp, x}; }
    static Move Down(float x) { return {MoveKind::ClimbDown, x}; }
    static Move Minding(float x) { return {MoveKind::PastHazards, x}; }  // past flame traps and vents in time
    static Move Using(float x) { return {MoveKind::Use, x}; }            // a barrier's lever pulled with the action key
    // One room of a route: the moves that cross it, then the door or exit into `next`.
    struct Leg {
        std::string Next;
        std::vector<Move> Moves;
    };

    // Leg after leg, each room crossed by its moves and left by the way into the next one. A move
    // that takes him out of the room (a ladder into an exit) ends the leg. The rooms' foes and traps
    // act as in play: a death costs a life and he starts again from his checkpoint.
    ::testing::AssertionResult Cross(const std::vector<Leg>& legs) {
        const Unseen unseen(game);
        return AgainAfterADeath(legs.size(), [&](size_t i) { return CrossLeg(legs[i]); });
    }
    ::testing::AssertionResult CrossLeg(const Leg& leg) {
        const std::string here = MainGame::CurrentLevelName();
        for (const Move& move : leg.Moves) {
            if (MainGame::CurrentLevelName() != here) break;
            if (auto made = MakeMove(move); !made)
                return made << " in " << here << " on the way to " << leg.Next << " (at " << ThePlayer().Position.X
                            << "," << ThePlayer().Position.Y << ", on ground " << ThePlayer().OnGround << ", climbing "
                            << ThePlayer().Climbing << ", locked " << ThePlayer().ControlsLocked << ", talking "
                            << Talking() << ")";
        }
        if (MainGame::CurrentLevelName() != here || MainGame::SwitchPending || MainGame::LevelLoading) {
            if (!ArrivesIn(leg.Next))
                return ::testing::AssertionFailure() << "the way out of " << here << " leads to "
                                                     << MainGame::CurrentLevelName() << ", not " << leg.Next;
            return ::testing::AssertionSuccess();
        }
        return IntoDoorwayOrExit(leg.Next);
    }
    // The stretches of a way, one after the other (each from the room it starts in), and again from
    // where a death on the way sends him back, as a player walks on again from his checkpoint: from the
    // stretch that starts in the room he starts again in (a few lives at most). A death that sends him
    // to a room off the way ends it.
    ::testing::AssertionResult AgainAfterADeath(size_t stretches,
                                                const std::function<::testing::AssertionResult(size_t)>& cross) {
        std::vector<std::string> from(stretches);
        int again = 0;
        for (size_t i = 0; i < stretches;) {
            from[i] = MainGame::CurrentLevelName();
            const int lost = livesLost;
            auto crossed = cross(i);
            if (crossed) {
                ++i;
                continue;
            }
            fw::input::ResetAll();
            StepUntil([] { return !Harmed(); }, StartAgainFrames);
            StepUntil([&] { return Playing() && ThePlayer().RespawnTimer <= 0.0f; }, StartAgainFrames);
            const std::string here = MainGame::CurrentLevelName();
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

    // Through the door to `next` (walked up to and stood in, clear of any door beside it), or on
    // into the exit zone that leads there.
    ::testing::AssertionResult IntoDoorwayOrExit(const std::string& next) {
        const auto door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                            [&](const LevelDoor& d) { return d.TargetLevel == next; });
        if (!door) return WalkInto(next);
        Player& p = ThePlayer();
        // Where his left edge stands in the middle of the doorway, which follows the view's parallax.
        const auto middle = [&] { return door->Position.X - static_cast<float>(door->ParallaxShift()) - 2.0f; };
        for (int i = 0; i < TalksOnTheWay; ++i) {
            const float stopShort = p.Position.X < middle() ? -DoorStopShort : DoorStopShort;
            WalkUntilTalk(middle() + stopShort);
            if (!Talking()) break;
            if (auto read = ReadAllLines(); !read) return read;
        }
        // The last steps a tap at a time, so that he stops inside the doorway.
        for (int n = 0; n < DoorSettleFrames && std::abs(middle() - p.Position.X) > DoorwayHalf; ++n) {
            const fw::Keys way = Towards(middle());
            const bool tap = std::abs(middle() - p.Position.X) > DoorStopShort || n % DoorTapEvery == 0;
            Hold(way, tap);
            Step();
            Hold(way, false);
        }
        StepUntil([&] { return std::abs(p.Velocity.X) < Still; }, DoorSettleFrames);
        for (int i = 0; i < DoorPresses && !MainGame::SwitchPending && door->AnimationRow != LevelDoor::RowOpening; ++i)
            Tap(fw::Keys::Space);
        if (!ArrivesIn(next))
            return ::testing::AssertionFailure()
                   << "the door to " << next << " at " << door->Position.X << "," << door->Position.Y
                   << " does not take him there from " << p.Position.X << "," << p.Position.Y << " (in "
                   << MainGame::CurrentLevelName() << ")";
        return ::testing::AssertionSuccess();
    }
    static constexpr float DoorStopShort = 32.0f;  // world units short of a doorway where his run stops
    static constexpr float DoorwayHalf = 8.0f;     // world units either side of a doorway's middle
    static constexpr int DoorSettleFrames = 120;
    static constexpr int DoorTapEvery = 4;  // frames between the taps of his last steps
    static constexpr int DoorPresses = 30;
    static constexpr float Still = 0.1f;  // world units a frame
    ::testing::AssertionResult MakeMove(const Move& move) {
        Player& p = ThePlayer();
        const std::string here = MainGame::CurrentLevelName();
        const auto gone = [&] { return MainGame::CurrentLevelName() != here || MainGame::SwitchPending; };
        switch (move.Kind) {
            case MoveKind::Walk: {
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                if (!Passed(way, move.X - (way == fw::Keys::Right ? MoveSlack : -MoveSlack)) && !gone())
                    return ::testing::AssertionFailure() << "the walk to " << move.X << " stops";
                return ::testing::AssertionSuccess();
            }
            case MoveKind::Jump: {
                // A run-up to the take-off point, then the jump with the direction held until he is over x.
                // A jump a foe knocks short is tried again from a run-up back.
                const fw::Keys way = Towards(move.X);
                const float from = p.Position.Y;
                // A foe about the landing is shot first: a hit in the air knocks him short.
                for (int fight = 0; fight < FightsBeforeALeap && FightTheFoesNearBy(LeapClearance); ++fight) {}
                for (int attempt = 0; attempt < JumpTries; ++attempt) {
                    // Again from a run-up back: after a try, or where a fight has carried him past the take-off.
                    if (attempt > 0 || Passed(way, move.TakeOff)) {
                        const float back = move.TakeOff + (way == fw::Keys::Right ? -RunUp : RunUp);
                        const fw::Keys backWay = Towards(back);
                        WalkHopping(
                            backWay, [&] { return Passed(backWay, back) || gone(); }, MoveFrameLimit);
                    }
                    fw::input::KeyDown(way);
                    StepUntil([&] { return Passed(way, move.TakeOff) || gone(); }, MoveFrameLimit);
                    fw::input::KeyDown(fw::Keys::Z);
                    Steps(JumpHoldFrames);
                    fw::input::KeyUp(fw::Keys::Z);
                    StepUntil([&] { return Passed(way, move.X) || p.OnGround || gone(); }, MoveFrameLimit);
                    fw::input::KeyUp(way);
                    StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                    if (gone() || p.Position.Y < from - Cell / 2.0f) return ::testing::AssertionSuccess();
                }
                return ::testing::AssertionFailure() << "the jump towards " << move.X << " lands no higher";
            }
            case MoveKind::PastHazards:
                if (!WalkPastHazards(move.X, gone))
                    return ::testing::AssertionFailure() << "the hazards on the way to " << move.X << " hold him";
                return ::testing::AssertionSuccess();
            case MoveKind::Use: {
                // A lever is pulled only while a barrier it works stands across the way: a second
                // pull would shut what the first opened.
                if (!levelquery::FirstWhere<ExtendingBarrier>(*MainGame::CurrentLevel,
                                                              [](const ExtendingBarrier& b) { return b.Extended; }))
                    return ::testing::AssertionSuccess();
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                Tap(fw::Keys::Space);
                Steps(UseFrames);
                return ::testing::AssertionSuccess();
            }
            case MoveKind::ClimbUp:
            case MoveKind::ClimbDown: {
                const fw::Keys way = Towards(move.X);
                WalkHopping(
                    way, [&] { return Passed(way, move.X) || gone(); }, MoveFrameLimit);
                const fw::Keys key = move.Kind == MoveKind::ClimbUp ? fw::Keys::Up : fw::Keys::Down;
                const float from = p.Position.Y;
                fw::input::KeyDown(key);
                StepUntil([&] { return p.Climbing || gone(); }, LadderGrabFrames);
                StepUntil([&] { return !p.Climbing || gone(); }, MoveFrameLimit);
                fw::input::KeyUp(key);
                StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
                if (!gone() && std::abs(p.Position.Y - from) < Cell)
                    return ::testing::AssertionFailure() << "the ladder at " << move.X << " takes him nowhere";
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "an unknown move";
    }
    // The ways across the camp's side of the world that several chains take. Between the camp and
    // the vent shaft: the camp opens right onto the mossy steps, whose ledges lead up to the ladder
    // down into the lower caverns; their door opens on the ember pool, whose far door is the switch
    // works', and the switch works' on the vent shaft's floor.
    static std::vector<Leg> FromTheCampToTheShaft() {
        return {
            // Out at the camp's right edge: the walk ends as the mossy steps take him in.
            {"mossy_steps.tmx", {Walking(56 * Cell)}},
            {"lower_caverns.tmx", ToTheCavernsLadder(Down(CavernsLadderX()))},
            {"ember_pool.tmx", {Down(30 * Cell)}},
            {"switch_works.tmx", {}},
            // The switch works' lever lifts the barrier across its corridor.
            {"vent_shaft.tmx", {Using(7 * Cell)}},
        };
    }
    // Over the mossy steps' ledges from the camp's side, and the last move to the ladder down to the caverns.
    static float CavernsLadderX() { return 30 * Cell; }  // world units
    static std::vector<Move> ToTheCavernsLadder(const Move& last) {
        return {Walking(10 * Cell), Jumping(12 * Cell + 16.0f, 17 * Cell), Jumping(18 * Cell + 48.0f, 22 * Cell), last};
    }
    // Back from the vent shaft's floor (or from its upper ledge, the machine room's door, down its
    // ladder first) up the caverns' ladder into the mossy steps; and on up theirs onto the ledges
    // and down off them to the camp's side.
    static std::vector<Leg> FromTheShaftToTheSteps(bool fromTheLedge = false) {
        std::vector<Move> shaft = {Minding(5 * Cell)};
        if (fromTheLedge) shaft.insert(shaft.begin(), Down(27 * Cell));
        return {
            {"switch_works.tmx", shaft},
            {"ember_pool.tmx", {}},
            {"lower_caverns.tmx", {}},
            {"mossy_steps.tmx", {Up(30 * Cell)}},
        };
    }
    static std::vector<Leg> FromTheShaftToTheCamp(bool fromTheLedge = false) {
        return Then(FromTheShaftToTheSteps(fromTheLedge), {{"start.tmx", {Up(30 * Cell)}}});
    }
    // The vent shaft's flame traps are passed one by one and its floor vent is jumped while it idles:
    // from its floor's left end to the doors further right (the forge's, the swarm nest's), up its
    // ladder to the machine room's door.
    static Leg OnAlongTheShaftTo(const char* next) { return {next, {Minding(20 * Cell)}}; }
    static Leg UpTheShaftToTheMachineRoom() { return {"machine_room.tmx", {Minding(20 * Cell), Up(27 * Cell)}}; }
    // Legs one after the other.
    static std::vector<Leg> Then(std::vector<Leg> first, const std::vector<Leg>& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    }

    // Walks towards x minding what lies ahead, as every walk of the fixture does (see HoldsBack). The
    // move's name stays for the routes that pass flame traps and vents.
    bool WalkPastHazards(float x, const std::function<bool()>& gone) {
        Player& p = ThePlayer();
        const fw::Keys way = Towards(x);
        WalkMindingTheWay(
            way, [&] { return Passed(way, x) || gone(); }, MoveFrameLimit, false);
        StepUntil([&] { return p.OnGround || gone(); }, MoveFrameLimit);
        return Passed(way, x) || gone();
    }

    // ---- What lies ahead: traps timed, pits jumped, foes shot, as a player watching them does ------
    // This frame's call for a walk going this way: whether he holds back where he stands (he never
    // holds back inside a hazard), and a jump to start (jumpFrames: the frames the jump key stays down).
    // He fires at a foe ahead meanwhile. n counts the walk's frames.
    bool HoldsBack(fw::Keys way, int& jumpFrames, int n) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance) return false;  // a level is loading
        const Player& p = ThePlayer();
        const float dir = way == fw::Keys::Right ? 1.0f : -1.0f;
        const fw::Keys back = dir > 0 ? fw::Keys::Left : fw::Keys::Right;
        Hold(back, false);  // a back-off's key of the frame before
        // Backing off for a run at a jump: until he stands a run-up short of it.
        if (backOffTo && (dir > 0 ? p.Position.X <= *backOffTo : p.Position.X >= *backOffTo)) backOffTo.reset();
        // Or as far as his floor goes: a wall or an edge behind him ends it where he stands.
        const int behind = dir > 0 ? -1 : 1;
        if (backOffTo && p.OnGround && (CellWallAhead(behind) || !GroundAhead(behind))) backOffTo.reset();
        if (backOffTo) {
            Hold(back, true);
            return true;
        }
        bool wait = false;
        if (jumpFrames == 0) {
            levelquery::ForEvery<TimedInteractiveObject>(*MainGame::CurrentLevel, [&](const TimedInteractiveObject& t) {
                wait = wait || FlameHoldsBack(t, dir);
            });
            levelquery::ForEvery<JetVentBase>(*MainGame::CurrentLevel, [&](const JetVentBase& v) {
                if (v.Orientation() != PointingUp || backOffTo) return;
                // He waits a run-up short of it, so that the jump clears its mouth.
                const float a = Ahead(v, dir);
                if (a > VentRunUp || a < -HazardEdge) return;
                const bool idleLongEnough = VentIdleMsLeft(v) > VentIdleMsLeast;
                const float takeOff = dir > 0 ? v.Position.X - VentTakeOff - 2.0f * PlayerHalfWidth
                                              : v.Position.X + v.Size.X + VentTakeOff;
                if (p.OnGround && a < VentTakeOff && a > 0.0f && !Running()) {
                    // Only a jump at a full run clears it: from closer and slower he backs off for a run.
                    backOffTo = takeOff - dir * (VentRunUp - Cell - VentTakeOff);
                    wait = true;
                } else if (!idleLongEnough || !JumpPathClear(dir, takeOff)) {
                    wait = true;
                } else if (p.OnGround && a < VentTakeOff) {
                    jumpFrames = JumpHoldFrames;
                }
            });
            for (const Zone& zone : Zones()) {
                if (ZoneHoldsBack(zone, dir)) wait = true;
                // In a gunner's sight while it may fire: back out of it the way he came.
                if (zone.Retreat && zone.SafeMs <= 0.0f && Inside(zone) && !backOffTo) {
                    backOffTo =
                        dir > 0 ? zone.Left - 2.0f * PlayerHalfWidth - HazardLookAhead : zone.Right + HazardLookAhead;
                    wait = true;
                }
            }
            // At an edge (off a ledge, a vent's rim) he goes on only while a jump from it is clear.
            if (p.OnGround && !GroundAhead(dir > 0 ? 1 : -1) && !JumpPathClear(dir, p.Position.X)) wait = true;
            // Spikes or a hazard ahead are jumped at a run: from a stand he backs off for one first.
            if (p.OnGround && !wait && jumpFrames == 0 && !backOffTo && HarmAhead(dir > 0 ? 1 : -1)) {
                if (!JumpPathClear(dir, p.Position.X)) {
                    wait = true;
                } else if (Running()) {
                    jumpFrames = JumpHoldFrames;
                } else {
                    backOffTo = p.Position.X - dir * HarmRunUp;
                    wait = true;
                }
            }
        }
        AimAtTheFoeAhead(dir, n);
        return wait;
    }
    static bool Running() {
        const Player& p = ThePlayer();
        return std::abs(p.Velocity.X) >= p.MaxRunSpeed - RunSpeedSlack;
    }
    // How far ahead of his front edge an object's near edge is, going this way (negative once he is at it).
    static float Ahead(const LevelObject& o, float dir) {
        const Player& p = ThePlayer();
        const float front = p.Position.X + PlayerHalfWidth + dir * PlayerHalfWidth;
        return dir > 0 ? o.Position.X - front : front - (o.Position.X + o.Size.X);
    }
    // A flame trap close ahead that burns, or ignites within the step he takes to pass it.
    static bool FlameHoldsBack(const TimedInteractiveObject& t, float dir) {
        const float a = Ahead(t, dir);
        if (a >= HazardLookAhead || a <= -HazardEdge) return false;
        const bool igniting = (t.Step + 1) % std::max(1, t.CycleSteps) == t.OnStep;
        const bool safe = !t.Burning && (t.Frame == 0 || t.Frame > TimedInteractiveObject::LastDeadlyFrame);
        return !safe || igniting;
    }
    // Milliseconds a jet vent stays idle from now (0 while it erupts or dies down).
    static float VentIdleMsLeft(const JetVentBase& v) {
        if (v.Phase != JetVentBase::PhaseIdle) return 0.0f;
        if (const auto* upright = dynamic_cast<const JetVent*>(&v)) return JetVent::PhaseStepMs - upright->PhaseTimer;
        if (const auto* directed = dynamic_cast<const DirectedJetVent*>(&v)) {
            const int cycle = std::max(1, directed->CycleSeconds);
            const int wholeSeconds = ((directed->StartSecond - directed->SecondCount - 1) % cycle + cycle) % cycle;
            return DirectedJetVent::SecondMs - directed->SecondTimer + DirectedJetVent::SecondMs * wholeSeconds;
        }
        return 0.0f;
    }
    // A stretch of the way that harms him at times: a vent's column blowing sideways or down, a crusher's
    // reach. He crosses it only while it stays harmless long enough for him to be through.
    struct Zone {
        float Left;
        float Top;
        float Right;
        float Bottom;
        float SafeMs;          // how long it stays harmless from now
        bool Retreat = false;  // caught in it while it harms, he backs out of it (a gunner's sight)
    };
    // The zones of this frame's level, read once a frame.
    const std::vector<Zone>& Zones() {
        if (zonesFrame != game.FrameNumber() || zonesLevel != MainGame::CurrentLevel.get()) {
            zonesFrame = game.FrameNumber();
            zonesLevel = MainGame::CurrentLevel.get();
            zones = ZonesNow();
        }
        return zones;
    }
    std::vector<Zone> zones;
    int64_t zonesFrame = -1;
    const Level* zonesLevel = nullptr;
    static std::vector<Zone> ZonesNow() {
        std::vector<Zone> zones;
        levelquery::ForEvery<JetVentBase>(*MainGame::CurrentLevel, [&](const JetVentBase& v) {
            if (v.Orientation() == PointingUp || v.Orientation() == 0) return;
            zones.push_back(
                {v.Position.X, v.Position.Y, v.Position.X + v.Size.X, v.Position.Y + v.Size.Y, VentIdleMsLeft(v)});
        });
        // An armoured gunner's sight, level with it either way: in it, and while it does not rest, it
        // turns to him and fires a volley (whose shots are the air's until they are gone).
        bool volleyInTheAir = false;
        for (size_t i = 0; i < MainGame::Projectiles.size(); ++i)
            volleyInTheAir = volleyInTheAir || dynamic_cast<const FastWaveShot*>(MainGame::Projectiles[i].get());
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* gunner = dynamic_cast<const DeflectingShooter*>(level.Foes[i].get());
            if (!gunner || !gunner->Alive) continue;
            const float reach = DeflectingShooter::SightReach;
            const float band = DeflectingShooter::SightBand;
            const bool resting = gunner->Row == DeflectingShooter::Walking && !volleyInTheAir;
            zones.push_back({gunner->Position.X - reach, gunner->Position.Y - band,
                             gunner->Position.X + reach + 2.0f * PlayerHalfWidth,
                             gunner->Position.Y + band + 2.0f * PlayerHalfWidth,
                             resting ? static_cast<float>(gunner->Cooldown) : 0.0f, true});
        }
        // A beam hoverer's column of rays, under it: dropped a warning and an opening after he comes
        // under it, and for a while after.
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* hoverer = dynamic_cast<const BeamHoverer*>(level.Foes[i].get());
            if (!hoverer || !hoverer->Alive) continue;
            zones.push_back({hoverer->Position.X - RayHalfWidth, hoverer->Position.Y,
                             hoverer->Position.X + RayHalfWidth, static_cast<float>(level.Collision.Rows()) * Cell,
                             HovererSafeMs(*hoverer)});
        }
        // A bouncing head that no shot kills: where it is and where it flies next, kept clear of.
        for (size_t i = 0; i < level.Foes.size(); ++i) {
            const auto* head = dynamic_cast<const SegmentedBouncer*>(level.Foes[i].get());
            if (!head || !head->Alive) continue;
            const fw::Vector2 next = head->Position + head->Velocity * HeadLookAheadFrames;
            zones.push_back({std::min(head->Position.X, next.X) - HeadClearance,
                             std::min(head->Position.Y, next.Y) - HeadClearance,
                             std::max(head->Position.X, next.X) + HeadClearance,
                             std::max(head->Position.Y, next.Y) + HeadClearance, 0.0f, true});
        }
        levelquery::ForEvery<Crusher>(*MainGame::CurrentLevel, [&](const Crusher& c) {
            // Its reach: from home as far as it travels, its size less its head.
            const fw::Vector2 reach = {c.Parameter.X > 0.0f   ? c.Size.X - Crusher::HeadDepth
                                       : c.Parameter.X < 0.0f ? Crusher::HeadDepth - c.Size.X
                                                              : 0.0f,
                                       c.Parameter.Y > 0.0f   ? c.Size.Y - Crusher::HeadDepth
                                       : c.Parameter.Y < 0.0f ? Crusher::HeadDepth - c.Size.Y
                                                              : 0.0f};
            const fw::Vector2 far = c.Origin + reach;
            float safe = 0.0f;
            if (c.State == Crusher::StateWaitingHome) safe = static_cast<float>(c.HomeWait - c.Timer);
            zones.push_back({std::min(c.Origin.X, far.X), std::min(c.Origin.Y, far.Y),
                             std::max(c.Origin.X, far.X) + c.Size.X, std::max(c.Origin.Y, far.Y) + c.Size.Y, safe});
        });
        return zones;
    }
    // Milliseconds before a beam hoverer's rays fall: its warning and opening, or what is left of them.
    static float HovererSafeMs(const BeamHoverer& h) {
        const auto stepsMs = [&](int lastFrame) {
            return static_cast<float>(lastFrame + 1 - h.Frame) * BeamHoverer::WarningStepMs - h.FrameTimer;
        };
        const float openingMs = static_cast<float>(BeamHoverer::LastOpeningFrame + 1) * BeamHoverer::WarningStepMs;
        switch (h.State()) {
            case BeamHoverer::Hovering:
                return static_cast<float>(BeamHoverer::LastWarningFrame + 1) * BeamHoverer::WarningStepMs + openingMs;
            case BeamHoverer::Warning:
                return stepsMs(BeamHoverer::LastWarningFrame) + openingMs;
            case BeamHoverer::Opening:
                return stepsMs(BeamHoverer::LastOpeningFrame);
            default:
                return 0.0f;
        }
    }
    static constexpr float RayHalfWidth = 8.0f;  // world units either side of a falling ray

    // Whether his body is in a zone.
    static bool Inside(const Zone& z) {
        const Player& p = ThePlayer();
        return p.Position.X + 2.0f * PlayerHalfWidth > z.Left && p.Position.X < z.Right &&
               p.Position.Y + 2.0f * PlayerHalfWidth > z.Top && p.Position.Y < z.Bottom;
    }
    // Whether a zone across the rows his body walks in, just ahead, is not safe for long enough to cross.
    static bool ZoneHoldsBack(const Zone& z, float dir) {
        const Player& p = ThePlayer();
        const float top = p.Position.Y;
        const float bottom = p.Position.Y + 2.0f * PlayerHalfWidth;
        if (z.Bottom <= top || z.Top >= bottom) return false;
        const float front = p.Position.X + PlayerHalfWidth + dir * PlayerHalfWidth;
        const float ahead = dir > 0 ? z.Left - front : front - z.Right;
        if (ahead >= HazardLookAhead || ahead <= -HazardEdge) return false;
        const float across = ahead + (z.Right - z.Left) + 2.0f * PlayerHalfWidth;
        const float crossMs = across / p.MaxRunSpeed * FrameMs + CrossingMarginMs;
        return z.SafeMs < crossMs;
    }
    // Whether a running jump this way, his left edge leaving the floor at x, stays clear of every zone
    // that harms him within the jump's time: a vent hanging over the floor he jumps along, say. In its
    // first strides he is still low: the path above starts a stride on.
    bool JumpPathClear(float dir, float x) {
        const Player& p = ThePlayer();
        const float nearX = dir > 0 ? x + JumpLowStride : x - JumpLength;
        const float farX =
            dir > 0 ? x + 2.0f * PlayerHalfWidth + JumpLength : x + 2.0f * PlayerHalfWidth - JumpLowStride;
        const float top = p.Position.Y - JumpRise;
        const float bottom = p.Position.Y + 2.0f * PlayerHalfWidth;
        for (const Zone& z : Zones())
            if (z.Right > nearX && z.Left < farX && z.Bottom > top && z.Top < bottom && z.SafeMs < JumpMs) return false;
        return true;
    }
    static constexpr float HeadLookAheadFrames = 30.0f;  // how far ahead he reads a bouncing head's flight
    static constexpr float HeadClearance = 160.0f;       // world units he keeps from it
    static constexpr float JumpLength = 250.0f;          // world units a running jump carries him before it comes down
    static constexpr float JumpLowStride = 48.0f;        // world units a jump carries him before he is a cell up
    static constexpr int MostWaitFrames = 1500;          // frames a walk waits for hazards at most (25 s of game time)
    static constexpr float JumpRise = 300.0f;            // world units a full jump lifts him
    static constexpr float JumpMs = 900.0f;              // a full jump's time in the air, and some to spare
    // Whether the ground a step ahead (this way) harms him: spikes or a hazard at his feet, or a drop
    // that comes down on them.
    static bool HarmAhead(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        for (int row = FeetRow(); grid.Contains(row, column); ++row) {
            const int cell = grid(row, column);
            if (Harmful(cell)) return true;
            if (cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder) return false;
        }
        return false;
    }
    // He fires at the nearest foe ahead of him within range and about his height, with the special
    // weapon's free shot where he has it, so that the gun's energy is kept for the fights.
    static void AimAtTheFoeAhead(float dir, int n) {
        const Player& p = ThePlayer();
        const float gunX = p.Position.X + PlayerHalfWidth;
        const float gunY = p.Position.Y + PlayerHalfHeight;
        bool aimed = false;
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size() && !aimed; ++i) {
            const Enemy* foe = level.Foes[i].get();
            if (!Hittable(foe)) continue;
            const float dx = (foe->Position.X - gunX) * dir;
            aimed = dx >= 0.0f && dx < FoeRange && std::abs(foe->Position.Y - gunY) <= foe->Size.Y / 2.0f + FoeReachY;
        }
        const bool armed = p.CurrentWeapon || p.ChargeGun;
        Hold(p.ChargeGun ? fw::Keys::X : fw::Keys::C, armed && aimed && n % 2 == 0);
    }
    static bool Hittable(const Enemy* foe) {
        return foe && foe->Alive && foe->Health >= 1 && !foe->SkippedByMissiles() &&
               !(MainGame::HudInstance && MainGame::HudInstance->Boss.get() == foe);
    }
    // A foe close by on either side, within a jump above him or a little below: he stops and fights it
    // as he fights a boss (FightFrame), until it falls, leaves his reach, or has stood his fire for a
    // while (then he goes on past it, as a player runs past a foe he cannot beat). True when he fought.
    bool FightTheFoesNearBy(float reach = FoeEngage) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance || Talking()) return false;
        const Player& p = ThePlayer();
        if (p.ControlsLocked || p.DeathTimer >= 1.0f || (!p.CurrentWeapon && !p.ChargeGun)) return false;
        const std::shared_ptr<Level> level = MainGame::CurrentLevel;
        if (level.get() != foesLevel) {
            foesLevel = level.get();
            foesGivenUp.clear();
        }
        const auto near = [&](const Enemy& foe) {
            const float dx = std::abs(foe.Position.X - (p.Position.X + PlayerHalfWidth));
            const float dy = foe.Position.Y - (p.Position.Y + PlayerHalfHeight);
            return dx < reach && dy > -(JumpReach + foe.Size.Y / 2.0f) && dy < FoeBelow;
        };
        std::shared_ptr<Enemy> target;
        for (size_t i = 0; i < level->Foes.size() && !target; ++i) {
            const std::shared_ptr<Enemy>& foe = level->Foes[i];
            if (Hittable(foe.get()) && near(*foe) &&
                std::find(foesGivenUp.begin(), foesGivenUp.end(), foe.get()) == foesGivenUp.end())
                target = foe;
        }
        if (!target) return false;
        fw::input::ResetAll();
        int jumpFrames = 0;
        int n = 0;
        for (; n < FoeFightFrames && Hittable(target.get()) && near(*target) && MainGame::CurrentLevel == level &&
               !Talking() && !ThePlayer().ControlsLocked && ThePlayer().DeathTimer < 1.0f;
             ++n) {
            if (shotsWatched && shotsWatched(0)) {
                FireAtTheFoe(n);
                jumpFrames = 0;
            } else {
                FightFrame(*target, n, jumpFrames, true);
            }
            Step();
        }
        if (n >= FoeFightFrames) foesGivenUp.push_back(target.get());
        fw::input::ResetAll();
        return true;
    }
    // Where the way he means to go (way: -1 left, 1 right, 0 standing) meets a foe's shot within a
    // few frames, as a careful player sees a shell's droplets or a boomerang coming: this frame's keys
    // are those foreseen to keep him clear of the shots and the foes' bodies longest (out of spikes,
    // hazards and the room's bottom), with as much of his way made as they allow. False where no shot
    // threatens him.
    bool DodgesTheHarmAhead(int way) {
        if (!MainGame::CurrentLevel || !MainGame::PlayerInstance || Talking()) return false;
        const Player& p = ThePlayer();
        if (p.ControlsLocked || p.DeathTimer >= 1.0f || p.Climbing || p.RespawnTimer > 0.0f) return false;
        const careful::Harm shots = harmahead::About(p, false);
        if (harmahead::Empty(shots)) return false;
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const careful::Ground ground{&grid, {}, {}};
        const bool jumpHeld = fw::Keyboard::GetState().IsKeyDown(fw::Keys::Z);
        const careful::Body now = careful::BodyOf(p, jumpHeld);
        const careful::Keys meant{way, 0, way, -1, 0, jumpHeld && !now.OnGround};
        careful::Path path;
        std::vector<careful::Ledge> ledges;
        careful::Foresee(now, meant, ground, harmahead::Horizon, path, ledges);
        if (careful::FirstHarm(shots, path, careful::MoverBoxes(shots, harmahead::Horizon)) > DodgeFrames) return false;
        // Out of a shot's way he keeps out of the foes' too.
        const careful::Harm harm = harmahead::About(p, true);
        const float from = p.Position.X;
        const careful::Choice choice = careful::ChooseClearOf(
            harmahead::DeadlyAbout(p, grid), now, ground, harm,
            [&](const careful::Path& foreseen, const careful::Keys& keys) {
                const float moved = foreseen.back().At.X - from;
                double score = way == 0 ? -std::abs(moved) / Cell : static_cast<float>(way) * moved / Cell;
                if (keys.JumpAt >= 0) score -= DodgeJumpCost;
                return score;
            },
            harmahead::Horizon);
        const careful::Press press = choice.Chosen.At(0);
        Hold(fw::Keys::Left, press.Way < 0);
        Hold(fw::Keys::Right, press.Way > 0);
        Hold(fw::Keys::Z, press.Jump);
        return true;
    }
    // The chains' walks watch for shots (DodgesTheHarmAhead, set by RunChain): their binary has the
    // fights' foresight. Other runs that walk with this fixture walk as they always have.
    std::function<bool(int way)> shotsWatched;
    static constexpr int DodgeFrames = 30;        // frames ahead within which harm on his way makes him dodge
    static constexpr double DodgeJumpCost = 0.5;  // cells of way a needless jump is worth
    // The free shot (or the weapon in hand where he has no other), pressed anew every other frame.
    static void FireAtTheFoe(int n) {
        const Player& p = ThePlayer();
        const bool inHand = p.CurrentWeapon && !p.ChargeGun;
        Hold(fw::Keys::C, inHand && n % 2 == 0);
        Hold(fw::Keys::X, p.ChargeGun && n % 2 == 0);
    }
    std::optional<float> backOffTo;  // where he backs off to for a run at a jump
    const Level* foesLevel = nullptr;
    std::vector<const Enemy*> foesGivenUp;  // foes of this level that stood his fire too long
    static void StopFiring() {
        Hold(fw::Keys::C, false);
        Hold(fw::Keys::X, false);
    }
    static constexpr int PointingUp = 1;               // a jet vent's orientation: upright on the floor
    static constexpr float HazardLookAhead = 40.0f;    // world units before a hazard where he stops
    static constexpr float HazardEdge = 16.0f;         // world units into a hazard's box that are still safe
    static constexpr float VentIdleMsLeast = 1400.0f;  // a vent idle for at least this long yet is jumped
    // A vent's base stands higher than a jump rises in its first strides and its mouth is wider than it
    // falls past: only a jump at a full run from this close clears both (a stride nearer meets the base's
    // side, one further comes down in the mouth).
    static constexpr float VentTakeOff = 88.0f;    // world units before a vent where he leaves the floor
    static constexpr float RunSpeedSlack = 0.01f;  // world units a frame short of his run that still count
    static constexpr float HarmRunUp = 96.0f;      // world units he backs off for a run at spikes or a hazard
    static constexpr float VentRunUp = 200.0f;     // world units before a vent where he waits for it
    static constexpr float FrameMs = 16.0f;
    static constexpr float CrossingMarginMs = 300.0f;  // time to spare once he is through a zone
    static constexpr float FoeRange = 520.0f;          // world units ahead within which he shoots a foe
    static constexpr float FoeReachY = 96.0f;          // world units above or below its box that his shot meets
    static constexpr float FoeEngage = 300.0f;         // world units either side within which he fights a foe
    static constexpr float LeapClearance = 640.0f;
    static constexpr int FightsBeforeALeap = 8;  // ... and before a leap
    static constexpr float FoeBelow = 128.0f;    // world units below his gun a foe he fights may be
    static constexpr int FoeFightFrames = 300;   // frames he fights one foe before he goes on past it

    static fw::Keys Towards(float x) { return ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left; }
    // At x or past it, going this way.
    static bool Passed(fw::Keys way, float x) {
        return way == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x;
    }
    static constexpr int MoveFrameLimit = 900;  // frames a move may take (15 s of game time)
    static constexpr int LadderGrabFrames = 30;
    static constexpr int JumpTries = 3;
    static constexpr float RunUp = 160.0f;     // world units back from a take-off for another try
    static constexpr int UseFrames = 60;       // what a lever moves has moved a second later
    static constexpr float MoveSlack = 48.0f;  // world units short of a walk's end that still count

    static constexpr int TalksOnTheWay = 4;  // scenes a walk to a door may meet

    // ---- Crossing a room as a player does: steps hopped, ladders climbed, drops taken -------------
    // Lines in the dialogue box (a speech bubble goes on by itself, and he walks on under it).
    static bool Spoken() { return !MainGame::DialogueBoxInstance->Lines.empty(); }
    // The room's cells are Cell world units square, and so is his box (its position the top-left
    // corner). A floor is told by the row his feet stand in.
    static int CellOf(float units) { return static_cast<int>(std::floor(units / Cell)); }
    static int FeetRow() { return CellOf(ThePlayer().Position.Y + Cell - 1.0f); }
    static int BodyColumn() { return CellOf(ThePlayer().Position.X + PlayerHalfWidth); }
    bool LeftTheRoom(const std::string& here) const {
        return MainGame::SwitchPending || MainGame::CurrentLevelName() != here;
    }
    // The ladder nearest him that leads from the floor he stands on up (one rising from his feet's row)
    // or down (one whose top is the floor under him), preferring one that reaches the target's row;
    // -1 where there is none.
    static int LadderFrom(bool up, int targetRow) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const int feet = FeetRow();
        const int here = BodyColumn();
        int best = -1;
        bool bestReaches = false;
        for (int c = 0; c < grid.Columns(); ++c) {
            const bool ladder = up ? grid(feet, c) == collision::Ladder && grid(feet - 1, c) == collision::Ladder
                                   : grid(feet + 1, c) == collision::Ladder && grid(feet, c) != collision::Solid;
            if (!ladder || !OnOneFloor(grid, feet, here, c)) continue;
            int end = up ? feet : feet + 1;
            while (grid(end + (up ? -1 : 1), c) == collision::Ladder) end += up ? -1 : 1;
            const bool reaches = up ? end <= targetRow + 1 : end >= targetRow - 1;
            const bool nearer = best < 0 || std::abs(c - here) < std::abs(best - here);
            if ((reaches && !bestReaches) || (reaches == bestReaches && nearer)) {
                best = c;
                bestReaches = reaches;
            }
        }
        return best;
    }
    // A run slides on after its key is let go: the last stretch to x is taken in short presses, each
    // as long as a run from standing that slides out within the distance left.
    void NudgeTo(float x, const std::string& here) {
        Player& p = ThePlayer();
        for (int i = 0; i < Nudges && std::abs(p.Position.X - x) > OnTheLadder && !LeftTheRoom(here); ++i) {
            const fw::Keys key = p.Position.X < x ? fw::Keys::Right : fw::Keys::Left;
            const int frames = std::max(1, static_cast<int>(std::sqrt(std::abs(p.Position.X - x))));
            fw::input::KeyDown(key);
            Steps(frames);
            fw::input::KeyUp(key);
            StepUntil([&] { return std::abs(p.Velocity.X) < 0.5f; }, SettleFrames);
        }
    }
    static constexpr int Nudges = 12;
    static constexpr int BlockedFrames = 12;  // frames without a step before he jumps (a turn takes a few)
    // Whether the floor under his feet's row runs unbroken from one column to the other, with nothing
    // in his way on it.
    static bool OnOneFloor(const CollisionGrid& grid, int feet, int from, int to) {
        const auto floor = [](int cell) {
            return cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder;
        };
        for (int c = std::min(from, to); c <= std::max(from, to); ++c)
            if (grid(feet, c) == collision::Solid || !floor(grid(feet + 1, c))) return false;
        return true;
    }
    // Walks to the ladder's column and climbs it with Up or Down until it ends (or a room change).
    void ClimbLadder(int column, bool up, const std::string& here) {
        const float x = static_cast<float>(column) * Cell;
        HopTowards(x, here);
        NudgeTo(x, here);
        if (std::abs(ThePlayer().Position.X - x) > OnTheLadder || LeftTheRoom(here)) return;
        Climb(up, here);
    }
    // On a ladder (or on its top or foot), climbs with Up or Down until it ends.
    void Climb(bool up, const std::string& here) {
        const fw::Keys key = up ? fw::Keys::Up : fw::Keys::Down;
        fw::input::KeyDown(key);
        float last = ThePlayer().Position.Y;
        int still = 0;
        for (int n = 0; n < ClimbFrameLimit && still < ClimbStillFrames && !LeftTheRoom(here); ++n) {
            Step();
            still = std::abs(ThePlayer().Position.Y - last) < 0.5f ? still + 1 : 0;
            last = ThePlayer().Position.Y;
        }
        fw::input::KeyUp(key);
        StepUntil([&] { return ThePlayer().OnGround || ThePlayer().Climbing || LeftTheRoom(here); }, SettleFrames);
    }
    // Towards x on foot until he is there, his floor changes or he leaves: he jumps over spikes,
    // hazards and gaps ahead, and where a step or a block stops him; where a standing jump does not
    // take him over it, he backs off and takes it with a run.
    void HopTowards(float x, const std::string& here) {
        Player& p = ThePlayer();
        const bool right = p.Position.X < x;
        const fw::Keys key = right ? fw::Keys::Right : fw::Keys::Left;
        const fw::Keys back = right ? fw::Keys::Left : fw::Keys::Right;
        const int feet = FeetRow();
        // He lets go where his slide (a run stops at the ground's friction, half a unit a frame) ends at x.
        const auto stop = [&] {
            const float slide = p.OnGround ? p.Velocity.X * p.Velocity.X : 0.0f;
            return (right ? p.Position.X + slide >= x : p.Position.X - slide <= x) || Spoken() || LeftTheRoom(here) ||
                   (p.OnGround && FeetRow() != feet);
        };
        const auto jump = [&] {
            fw::input::KeyDown(fw::Keys::Z);
            for (int f = 0; f < JumpHoldFrames && !stop(); ++f) Step();
            fw::input::KeyUp(fw::Keys::Z);
        };
        fw::input::KeyDown(key);
        float last = p.Position.X;
        int still = 0;
        int blocked = 0;  // jumps in a row that left him where he was
        int ventJump = 0;
        int waited = 0;  // frames spent waiting for a hazard, which the walk's limit leaves out
        for (int n = 0; n < LegFrameLimit && !stop(); ++n) {
            if (FightTheFoesNearBy()) {
                ventJump = 0;
                still = 0;
                continue;
            }
            const bool wait = HoldsBack(key, ventJump, n + waited);
            if (wait && waited < MostWaitFrames) {
                ++waited;
                --n;
            }
            Hold(key, !wait || ventJump > 0);
            Hold(fw::Keys::Z, ventJump > 0);
            if (ventJump > 0) --ventJump;
            FireOnTheWay(n + waited);
            Step();
            still = !wait && std::abs(p.Position.X - last) < NoStep ? still + 1 : 0;
            last = p.Position.X;
            if (!p.OnGround || wait || ventJump > 0) continue;
            // A step of the room's own cells is jumped from where he stands; anything else (a machine,
            // a vent) with a run, so that he clears it whole.
            if (still >= BlockedFrames && (blocked++ % 2 == 1 || !CellWallAhead(right ? 1 : -1))) {
                fw::input::KeyUp(key);
                fw::input::KeyDown(back);
                // Not back onto spikes or a hazard behind him, nor off the floor.
                for (int f = 0; f < BackOffFrames && !HarmAhead(right ? -1 : 1) && GroundAhead(right ? -1 : 1); ++f)
                    Step();
                fw::input::KeyUp(back);
                fw::input::KeyDown(key);
                Steps(RunUpFrames);
                jump();
                still = 0;
            } else if (still >= BlockedFrames || !GroundAhead(right ? 1 : -1)) {
                jump();
                still = 0;
            }
        }
        fw::input::KeyUp(key);
        Hold(fw::Keys::C, false);
        Hold(fw::Keys::X, false);
        StepUntil([&] { return p.OnGround || p.Climbing || LeftTheRoom(here); }, SettleFrames);
    }
    // He fires ahead as he goes, as a player clears foes and breakable blocks from his way: the weapon
    // in hand while its energy lasts, else the special weapon's shot, pressed anew every other frame.
    // Not while a bouncing foe is close: a segment his shot cuts bursts into a ring of shots.
    static void FireOnTheWay(int n) {
        const Player& p = ThePlayer();
        const bool inHand = p.CurrentWeapon && (p.Energy >= p.CurrentWeapon->EnergyCost || !p.ChargeGun);
        const bool armed = (p.CurrentWeapon || p.ChargeGun) && !BouncerClose();
        Hold(fw::Keys::C, armed && inHand && n % 2 == 0);
        Hold(fw::Keys::X, armed && !inHand && n % 2 == 0);
    }
    static bool BouncerClose() {
        if (!MainGame::CurrentLevel) return false;
        const fw::Vector2 me = ThePlayer().Position;
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i)
            if (const auto* b = dynamic_cast<const SegmentedBouncer*>(level.Foes[i].get()); b && b->Alive)
                for (const fw::Vector2& at : b->Trail)
                    if (std::abs(at.X - me.X) < BurstReach && std::abs(at.Y - me.Y) < BurstReach) return true;
        return false;
    }
    static constexpr float BurstReach = 480.0f;  // world units within which a cut segment's burst reaches him
    static constexpr int BackOffFrames = 30;
    static constexpr float NoStep = 1.0f;  // world units a frame: less is no step (a push back undoes it)
    static constexpr int RunUpFrames = 14;
    static bool CellWallAhead(int way) {
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        return MainGame::CurrentLevel->Collision(FeetRow(), column) == collision::Solid;
    }
    // Whether the cell a step ahead (this way) is level ground: no spike or hazard at his height, and
    // a floor right under it. At an edge he jumps, which takes him over a gap or onto a ledge beyond.
    static bool GroundAhead(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const int column = CellOf(p.Position.X + Cell / 2.0f + static_cast<float>(way) * (Cell / 2.0f + StepAhead));
        const int feet = FeetRow();
        const auto harmful = [](int cell) { return cell == collision::Spikes || cell == collision::Hazard; };
        if (harmful(grid(feet, column))) return false;
        const int under = grid(feet + 1, column);
        return under == collision::Solid || under == collision::OneWay || under == collision::Ladder;
    }
    // Crosses the room to the floor of this row at x (or until `done` holds): on his floor he walks
    // there; above or below it he takes the ladder that leads that way, or else walks towards x over
    // steps and off ledges. Lines shown on the way are read.
    ::testing::AssertionResult CrossTo(float x, int row, const std::function<bool()>& done) {
        const std::string here = MainGame::CurrentLevelName();
        bool leverWorked = false;
        int lastLadder = -1;
        bool lastUp = false;
        bool hopFailed = false;
        int held = 0;  // hops in a row that left him where he was
        for (int leg = 0; leg < LegLimit; ++leg) {
            if (done() || LeftTheRoom(here)) return ::testing::AssertionSuccess();
            if (Spoken()) {
                // At a warp station the same key opens its map: that is put away again.
                for (int i = 0; i < LinePresses && Spoken(); ++i) {
                    Tap(MainGame::WarpMenuInstance->IsOpen ? fw::Keys::Escape : fw::Keys::Space);
                    Steps(2);
                }
                if (MainGame::WarpMenuInstance->IsOpen) Tap(fw::Keys::Escape);
                if (Spoken())
                    return ::testing::AssertionFailure()
                           << "the dialogue in " << here
                           << " does not end: " << MainGame::DialogueBoxInstance->Lines.front().Text << " ("
                           << MainGame::DialogueBoxInstance->Lines.size() << " lines)";
                continue;
            }
            const int feet = FeetRow();
            const bool up = row < feet;
            if (feet != row && ThePlayer().Climbing) {  // he came in on a ladder
                lastLadder = BodyColumn();
                lastUp = up;
                Climb(up, here);
                continue;
            }
            // A floor within a jump is hopped up to (or dropped to) first; a ladder where that fails or
            // the floor is further.
            if (feet != row && (std::abs(feet - row) > HopRows || hopFailed)) {
                // Not straight back down (or up) the ladder he has just taken.
                const int ladder = LadderFrom(up, row);
                if (ladder >= 0 && !(ladder == lastLadder && up != lastUp)) {
                    ClimbLadder(ladder, up, here);
                    lastLadder = ladder;
                    lastUp = up;
                    continue;
                }
            }
            // Below a platform he stands on: Down and jump drop him through it.
            if (row > feet && MainGame::CurrentLevel->Collision(feet + 1, BodyColumn()) == collision::OneWay &&
                std::abs(ThePlayer().Position.X - x) < Cell) {
                fw::input::KeyDown(fw::Keys::Down);
                Tap(fw::Keys::Z);
                fw::input::KeyUp(fw::Keys::Down);
                StepUntil([&] { return ThePlayer().OnGround && FeetRow() != feet; }, SettleFrames);
                continue;
            }
            const float before = ThePlayer().Position.X;
            HopTowards(x, here);
            hopFailed = FeetRow() == feet && std::abs(ThePlayer().Position.X - x) > Cell;
            // Held up on his own floor: a lever beside him may lift what is in the way (once a room).
            if (!leverWorked && FeetRow() == feet && std::abs(ThePlayer().Position.X - before) < Cell)
                leverWorked = WorkTheLeverBeside(here);
            // Hop after hop that leaves him where he was: the nearest way does not lead on.
            held = FeetRow() == feet && std::abs(ThePlayer().Position.X - before) < Cell ? held + 1 : 0;
            if (held >= HeldHops) break;
        }
        if (done() || LeftTheRoom(here)) return ::testing::AssertionSuccess();
        // Where the nearest floor or ladder does not lead on, he finds the way as a player who looks
        // over the whole room does.
        if (FollowTheWay(x, row, done, here)) return ::testing::AssertionSuccess();
        Screenshot("stuck_in_" + here);  // where he stands, for a look
        return ::testing::AssertionFailure()
               << "he does not get across " << here << " to " << x << " on row " << row << ": he stands at "
               << ThePlayer().Position.X << "," << ThePlayer().Position.Y << " (row " << FeetRow() << ")";
    }
    // ---- Finding the way across a room: the floors he stands on and the hops, drops and ladders
    // between them, searched for the fewest moves ----------------------------------------------------
    // A floor: a run of cells side by side on one row that he can stand in.
    struct Span {
        int Row;
        int First;
        int Last;
    };
    enum class WayKind { Hop, Drop, ClimbUp, ClimbDown };
    struct Way {
        WayKind Kind;
        size_t To;
        int Column;  // where he leaves the floor (a hop's take-off, a drop's edge, a ladder's column)
        int Land;    // the column he means to come down in (a hop's)
    };
    static bool Harmful(int cell) { return cell == collision::Spikes || cell == collision::Hazard; }
    // A cell he can stand in: free, with a floor, a platform or a ladder's top under it (a ladder's
    // foot counts, on the ground it stands on).
    static bool Standable(const CollisionGrid& grid, int row, int column) {
        const int cell = grid(row, column);
        if (!grid.Contains(row + 1, column) || cell == collision::Solid || Harmful(cell)) return false;
        const int below = grid(row + 1, column);
        return below == collision::Solid || below == collision::OneWay ||
               (below == collision::Ladder && cell != collision::Ladder);
    }
    static std::vector<Span> Spans(const CollisionGrid& grid) {
        std::vector<Span> spans;
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Columns(); ++c) {
                if (!Standable(grid, r, c)) continue;
                const int first = c;
                while (Standable(grid, r, c + 1)) ++c;
                spans.push_back({r, first, c});
            }
        return spans;
    }
    static std::optional<size_t> SpanAt(const std::vector<Span>& spans, int row, int column) {
        for (size_t i = 0; i < spans.size(); ++i)
            if (spans[i].Row == row && spans[i].First <= column && column <= spans[i].Last) return i;
        return std::nullopt;
    }
    // The floor a body let go in this cell comes down on (none where he would fall onto spikes or out).
    static std::optional<size_t> FallFrom(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                          int column) {
        for (int r = row; grid.Contains(r, column) && grid(r, column) != collision::Solid; ++r) {
            if (Harmful(grid(r, column))) return std::nullopt;
            if (Standable(grid, r, column)) return SpanAt(spans, r, column);
        }
        return std::nullopt;
    }
    static constexpr int HopGapCells = 3;      // free cells a running hop clears on the level
    static constexpr int HighHopGapCells = 2;  // ... and onto a floor two rows up
    // A hop from one floor onto another within his jump: up to HopRows rows higher, or level across
    // a gap; it leaves from the floor's cell nearest the other (under a platform, straight up through it).
    static std::optional<Way> HopBetween(const CollisionGrid& grid, const Span& from, const Span& to, size_t index) {
        const int rise = from.Row - to.Row;
        if (rise < 0 || rise > HopRows) return std::nullopt;
        const int first = std::max(from.First, to.First);
        const int last = std::min(from.Last, to.Last);
        if (first <= last) {  // one above the other: through a platform, or up past the upper one's end
            if (rise == 0) return std::nullopt;
            for (int c = first; c <= last; ++c)
                if (grid(to.Row + 1, c) == collision::OneWay) return Way{WayKind::Hop, index, c, c};
            if (from.First < to.First) return Way{WayKind::Hop, index, to.First - 1, to.First};
            if (from.Last > to.Last) return Way{WayKind::Hop, index, to.Last + 1, to.Last};
            return std::nullopt;
        }
        const bool right = to.First > from.Last;
        const int gap = right ? to.First - from.Last - 1 : from.First - to.Last - 1;
        if (gap > (rise == HopRows ? HighHopGapCells : HopGapCells)) return std::nullopt;
        return right ? Way{WayKind::Hop, index, from.Last, to.First} : Way{WayKind::Hop, index, from.First, to.Last};
    }
    // Every way from each floor: hops, walks off its ends, drops through the platform it is, ladders.
    static std::vector<std::vector<Way>> WaysBetween(const CollisionGrid& grid, const std::vector<Span>& spans) {
        std::vector<std::vector<Way>> ways(spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            const Span& s = spans[i];
            for (size_t j = 0; j < spans.size(); ++j)
                if (const auto hop = j == i ? std::nullopt : HopBetween(grid, s, spans[j], j)) ways[i].push_back(*hop);
            for (const int edge : {s.First - 1, s.Last + 1})
                if (grid(s.Row, edge) != collision::Solid)
                    if (const auto to = FallFrom(grid, spans, s.Row, edge); to && *to != i)
                        ways[i].push_back({WayKind::Drop, *to, edge, edge});
            for (int c = s.First; c <= s.Last; ++c) {
                if (grid(s.Row + 1, c) == collision::OneWay)
                    if (const auto to = FallFrom(grid, spans, s.Row + 1, c); to && *to != i)
                        ways[i].push_back({WayKind::Drop, *to, c, c});
                if (grid(s.Row + 1, c) == collision::Ladder && grid(s.Row, c) != collision::Ladder)
                    if (const auto to = LadderFoot(grid, spans, s.Row + 1, c))
                        ways[i].push_back({WayKind::ClimbDown, *to, c, c});
                if (grid(s.Row, c) == collision::Ladder && grid(s.Row - 1, c) == collision::Ladder) {
                    int top = s.Row - 1;
                    while (grid(top - 1, c) == collision::Ladder) --top;
                    if (const auto to = SpanAt(spans, top - 1, c)) ways[i].push_back({WayKind::ClimbUp, *to, c, c});
                }
            }
        }
        return ways;
    }
    // The floor at a ladder's foot, from the top cell down (none where it leads out of the room).
    static std::optional<size_t> LadderFoot(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                            int column) {
        int foot = row;
        while (grid(foot + 1, column) == collision::Ladder) ++foot;
        return grid.Contains(foot + 1, column) ? SpanAt(spans, foot, column) : std::nullopt;
    }
    // The first way on the fewest moves from one floor to another, leaving out the ways that failed him
    // as often as he tries one.
    static std::optional<Way> FirstWay(const std::vector<std::vector<Way>>& ways, size_t from,
                                       const std::vector<size_t>& to,
                                       const std::vector<std::pair<size_t, size_t>>& failed) {
        const auto givenUp = [&](size_t a, size_t b) {
            return std::count(failed.begin(), failed.end(), std::pair{a, b}) >= WayTries;
        };
        std::vector<std::optional<Way>> first(ways.size());
        std::vector<bool> seen(ways.size(), false);
        std::vector<size_t> todo = {from};
        seen[from] = true;
        for (size_t n = 0; n < todo.size(); ++n) {
            const size_t at = todo[n];
            for (const Way& w : ways[at]) {
                if (seen[w.To] || givenUp(at, w.To)) continue;
                seen[w.To] = true;
                first[w.To] = at == from ? w : first[at];
                if (std::find(to.begin(), to.end(), w.To) != to.end()) return first[w.To];
                todo.push_back(w.To);
            }
        }
        return std::nullopt;
    }
    // The floor on the row nearest the column: where the door or exit he makes for stands.
    static std::optional<size_t> NearestOnRow(const std::vector<Span>& spans, int row, int column) {
        std::optional<size_t> best;
        int bestDistance = 0;
        for (size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].Row != row) continue;
            const int d = column < spans[i].First ? spans[i].First - column : std::max(0, column - spans[i].Last);
            if (!best || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }
    // Floor by floor to the row at x, each move the first of the fewest that lead there; a move that
    // keeps leaving him where he was is given up.
    bool FollowTheWay(float x, int row, const std::function<bool()>& done, const std::string& here) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const std::vector<Span> spans = Spans(grid);
        const std::vector<std::vector<Way>> ways = WaysBetween(grid, spans);
        const int column = CellOf(x + PlayerHalfWidth);
        std::vector<size_t> targets;
        if (const auto floor = NearestOnRow(spans, row, column)) targets.push_back(*floor);
        // No floor on that row: a ladder through it leads there, from any floor it touches.
        const std::optional<int> ladder = targets.empty() ? LadderThrough(grid, row, column) : std::nullopt;
        if (ladder) targets = FloorsOnLadder(grid, spans, row, *ladder);
        if (targets.empty()) return false;
        std::vector<std::pair<size_t, size_t>> failed;
        for (int move = 0; move < WayMoveLimit; ++move) {
            if (done() || LeftTheRoom(here)) return true;
            if (Spoken()) ReadAllLines();
            StepUntil([&] { return ThePlayer().OnGround || ThePlayer().Climbing || LeftTheRoom(here); }, SettleFrames);
            const auto at = SpanAt(spans, FeetRow(), BodyColumn());
            const bool arrived = at && std::find(targets.begin(), targets.end(), *at) != targets.end();
            if (ladder && arrived) {
                ClimbLadder(*ladder, FeetRow() > row, here);
                return done() || LeftTheRoom(here) || FeetRow() == row;
            }
            if (arrived || (at && FeetRow() == row)) {
                HopTowards(x, here);
                return done() || LeftTheRoom(here) || (FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell);
            }
            if (!at) {  // on no floor (a ladder's rungs, spikes): a step on, and he looks again
                HopTowards(ThePlayer().Position.X + Cell, here);
                continue;
            }
            const auto way = FirstWay(ways, *at, targets, failed);
            if (!way) return false;
            TakeTheWay(*way, spans[way->To], here);
            if (SpanAt(spans, FeetRow(), BodyColumn()) == at) failed.emplace_back(*at, way->To);
        }
        return done() || LeftTheRoom(here);
    }
    static constexpr int WayMoveLimit = 40;
    static constexpr long WayTries = 4;  // a hop a foe knocks short is worth another try
    // The column of the ladder through the row nearest the given one.
    static std::optional<int> LadderThrough(const CollisionGrid& grid, int row, int column) {
        std::optional<int> best;
        for (int c = 0; c < grid.Columns(); ++c)
            if (grid(row, c) == collision::Ladder && (!best || std::abs(c - column) < std::abs(*best - column)))
                best = c;
        return best;
    }
    // The floors a ladder is taken from: the one on its top, and those at its column or beside it
    // along its length.
    static std::vector<size_t> FloorsOnLadder(const CollisionGrid& grid, const std::vector<Span>& spans, int row,
                                              int column) {
        int top = row;
        while (grid(top - 1, column) == collision::Ladder) --top;
        int foot = row;
        while (grid(foot + 1, column) == collision::Ladder) ++foot;
        std::vector<size_t> floors;
        for (size_t i = 0; i < spans.size(); ++i)
            if (spans[i].Row >= top - 1 && spans[i].Row <= foot && spans[i].First - 1 <= column &&
                column <= spans[i].Last + 1)
                floors.push_back(i);
        return floors;
    }
    static float LeftEdgeIn(int column) { return static_cast<float>(column) * Cell; }
    void TakeTheWay(const Way& way, const Span& to, const std::string& here) {
        switch (way.Kind) {
            case WayKind::ClimbUp:
            case WayKind::ClimbDown:
                ClimbLadder(way.Column, way.Kind == WayKind::ClimbUp, here);
                return;
            case WayKind::Drop:
                DropFrom(way.Column, to, here);
                return;
            case WayKind::Hop:
                Leap(way.Column, way.Land, here);
                return;
        }
    }
    // Off the floor's edge (or down through the platform he stands on) into the column below.
    void DropFrom(int column, const Span& to, const std::string& here) {
        const int feet = FeetRow();
        if (column >= CellOf(ThePlayer().Position.X) && column <= CellOf(ThePlayer().Position.X + Cell - 1.0f) &&
            MainGame::CurrentLevel->Collision(feet + 1, column) == collision::OneWay) {
            fw::input::KeyDown(fw::Keys::Down);
            Tap(fw::Keys::Z);
            fw::input::KeyUp(fw::Keys::Down);
        } else if (MainGame::CurrentLevel->Collision(feet + 1, column) == collision::OneWay) {
            HopTowards(LeftEdgeIn(column), here);
            NudgeTo(LeftEdgeIn(column), here);
            return;  // standing on it now: the drop is the next move
        } else {
            const fw::Keys key = Towards(LeftEdgeIn(column));
            fw::input::KeyDown(key);
            StepUntil([&] { return !ThePlayer().OnGround || LeftTheRoom(here); }, LegFrameLimit);
            // Over the floor below he lets go, so that he comes down on it.
            StepUntil([&] { return ThePlayer().OnGround || LeftTheRoom(here) || BodyColumn() == column; },
                      SettleFrames);
            fw::input::KeyUp(key);
            if (to.First > column || to.Last < column) Hold(Towards(LeftEdgeIn(to.First)), true);
        }
        StepUntil([&] { return (ThePlayer().OnGround && FeetRow() != feet) || LeftTheRoom(here); }, SettleFrames);
        fw::input::ResetAll();
    }
    // A run-up along his floor to the take-off cell, the jump held to its top, and the direction held
    // until he is over the landing cell.
    void Leap(int takeOff, int land, const std::string& here) {
        Player& p = ThePlayer();
        const float from = LeftEdgeIn(takeOff);
        const float onto = LeftEdgeIn(land);
        const bool right = onto > from;
        const bool straightUp = land == takeOff;
        const float runUp = straightUp ? from : from + (right ? -LeapRunUp : LeapRunUp);
        // Back to where the run-up starts (as far as his floor goes), then on to the take-off.
        HopTowards(runUp, here);
        NudgeTo(straightUp ? from : runUp, here);
        if (LeftTheRoom(here)) return;
        const int feet = FeetRow();
        const fw::Keys key = right ? fw::Keys::Right : fw::Keys::Left;
        if (!straightUp) {
            fw::input::KeyDown(key);
            StepUntil([&] { return Passed(key, from + (right ? LeapLate : -LeapLate)) || !p.OnGround; }, LegFrameLimit);
        }
        fw::input::KeyDown(fw::Keys::Z);
        Steps(JumpHoldFrames);
        fw::input::KeyUp(fw::Keys::Z);
        StepUntil([&] { return p.OnGround || LeftTheRoom(here) || (Passed(key, onto) && !straightUp); }, SettleFrames);
        fw::input::KeyUp(key);
        StepUntil([&] { return p.OnGround || p.Climbing || LeftTheRoom(here); }, SettleFrames);
        if (p.OnGround && FeetRow() != feet) NudgeTo(onto, here);
    }
    static constexpr float LeapRunUp = 128.0f;  // world units of run before a take-off (two cells)
    static constexpr float LeapLate = 32.0f;    // world units past the take-off cell's near edge where he jumps

    // Walks to the lever nearest him on his floor, within a few cells, and works it with the action key.
    bool WorkTheLeverBeside(const std::string& here) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const int feet = FeetRow();
        std::shared_ptr<LeverPanel> lever;
        for (const auto& object : MainGame::CurrentLevel->Objects) {
            auto l = std::dynamic_pointer_cast<LeverPanel>(object);
            if (!l) continue;
            const int column = CellOf(l->Position.X + l->Size.X / 2.0f);
            if (CellOf(l->Position.Y + l->Size.Y - 1.0f) != feet || std::abs(column - BodyColumn()) > LeverReachCells ||
                !OnOneFloor(grid, feet, BodyColumn(), column))
                continue;
            if (!lever ||
                std::abs(l->Position.X - ThePlayer().Position.X) < std::abs(lever->Position.X - ThePlayer().Position.X))
                lever = l;
        }
        if (!lever) return false;
        const float x = lever->Position.X + lever->Size.X / 2.0f - Cell / 2.0f;
        HopTowards(x, here);
        NudgeTo(x, here);
        const bool was = lever->On;
        for (int i = 0; i < WarpPresses && lever->On == was; ++i) Tap(fw::Keys::Space);
        return lever->On != was;
    }
    static constexpr int LeverReachCells = 4;
    // Across the room and through the door or into the exit zone that leads to `next`.
    ::testing::AssertionResult CrossInto(const std::string& next) {
        const Unseen unseen(game);
        const Level& level = *MainGame::CurrentLevel;
        const std::string here = level.Name;  // the level object goes with the room
        const auto to = [&](const auto& o) { return o.TargetLevel == next; };
        if (const auto door = levelquery::FirstWhere<LevelDoor>(level, to)) {
            const float x = door->Position.X - static_cast<float>(door->ParallaxShift());
            const int row = CellOf(door->Position.Y + door->Size.Y - 1.0f);
            // A door he has just come in by waits for him to step off it.
            if (door->WaitForLeave) HopTowards(ThePlayer().Position.X < x ? x - Cell : x + Cell, here);
            const auto atTheDoor = [&] { return FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell; };
            if (auto crossed = CrossTo(x, row, atTheDoor); !crossed) return crossed;
            NudgeTo(x, here);
            // Someone beside the door may take the press first: his lines are read and the door tried again.
            const auto opening = [&] { return MainGame::SwitchPending || door->AnimationRow == LevelDoor::RowOpening; };
            for (int round = 0; round < TalksOnTheWay && !opening(); ++round) {
                if (Talking())
                    if (auto read = ReadAllLines(); !read) return read;
                if (round > 0) NudgeTo(x, here);
                for (int i = 0; i < WarpPresses && !opening() && !Talking(); ++i) Tap(fw::Keys::Space);
            }
            if (ArrivesIn(next)) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "the door to " << next << " does not take him there: he stands at " << ThePlayer().Position.X
                   << "," << ThePlayer().Position.Y << " in " << MainGame::CurrentLevelName();
        }
        const auto exit = levelquery::FirstWhere<LevelExitZone>(level, to);
        if (!exit) return ::testing::AssertionFailure() << "no way from " << here << " to " << next;
        // He aims past the zone's far side, so that he walks on into it.
        const float centre = exit->Position.X + exit->Size.X / 2.0f - Cell / 2.0f;
        const float x = centre < ThePlayer().Position.X ? exit->Position.X - Cell : exit->Position.X + exit->Size.X;
        if (auto crossed = CrossTo(x, CellOf(exit->Position.Y + exit->Size.Y - 1.0f), [] { return false; }); !crossed)
            return crossed;
        if (ArrivesIn(next)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the exit to " << next << " is not reached: he stands at " << ThePlayer().Position.X << ","
               << ThePlayer().Position.Y << " in " << MainGame::CurrentLevelName();
    }
    // Room after room, each crossed on foot.
    ::testing::AssertionResult CrossThrough(const std::vector<std::string>& rooms) {
        return AgainAfterADeath(rooms.size(), [&](size_t i) { return CrossInto(rooms[i]); });
    }
    // Walks to the room's warp station, opens its map with the action key, steps the map's selection
    // with the arrow to the destination and travels there with confirm.
    ::testing::AssertionResult UseWarpStation(const std::string& target) {
        const Unseen unseen(game);
        const auto station = levelquery::First<WarpStation>(*MainGame::CurrentLevel);
        if (!station) return ::testing::AssertionFailure() << "no warp station in " << MainGame::CurrentLevelName();
        const float x = station->Position.X + station->Size.X / 2.0f - PlayerHalfWidth;
        const int row = CellOf(station->Position.Y + station->Size.Y - 1.0f);
        const auto atTheStation = [&] { return FeetRow() == row && std::abs(ThePlayer().Position.X - x) < Cell; };
        if (auto crossed = CrossTo(x, row, atTheStation); !crossed) return crossed;
        WarpMenu& menu = *MainGame::WarpMenuInstance;
        for (int i = 0; i < WarpPresses && !menu.IsOpen; ++i) Tap(fw::Keys::Space);
        if (!menu.IsOpen) return ::testing::AssertionFailure() << "the warp station does not open its map";
        const auto selected = [&] { return menu.LevelNames[static_cast<size_t>(menu.Selected)]; };
        for (int i = 0; i < WarpMenu::DestinationCount && selected() != target; ++i) Tap(fw::Keys::Left);
        if (selected() != target) return ::testing::AssertionFailure() << "the warp map does not offer " << target;
        Tap(fw::Keys::Enter);
        if (ArrivesIn(target) && StepUntil([&] { return !ThePlayer().Warping; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the warp does not take him to " << target << " (in " << MainGame::CurrentLevelName() << ")";
    }
    static constexpr int WarpPresses = 10;
    static constexpr int LegLimit = 16;
    static constexpr int HeldHops = 3;
    static constexpr int LinePresses = 200;
    static constexpr int HopRows = 2;  // rows a jump takes him up            // walks and climbs a room may take
    static constexpr int LegFrameLimit = 600;    // frames one walk may take
    static constexpr int ClimbFrameLimit = 900;  // frames one ladder may take
    static constexpr int ClimbStillFrames = 10;  // frames without a climb's step end it
    static constexpr float OnTheLadder = 6.0f;   // world units off its column: his body clear of its sides

    // ---- Boss fights --------------------------------------------------------------------------
    // The current level's boss fought down with the bound keys through the game's own update, as a
    // player would, by the plan chosen for its kind (BossFightPlans.h). A fight has tries: a life lost in
    // it sends him back to his checkpoint as in play, he waits out his arrival, the fight comes back
    // (`again` brings it, or play goes on with every line read until a boss stands on the bar again) and
    // he fights anew. A careful plan's fight fails once it has cost more lives than the budget. Each
    // try's frames are printed, and the fight's tries, lives lost, damage taken and frames, which are
    // kept for the chain's lives check.
    ::testing::AssertionResult FightTheBossDown(const char* who,
                                                const std::function<::testing::AssertionResult()>& again = {}) {
        if (!BossStands()) return ::testing::AssertionFailure() << "no boss fight in " << MainGame::CurrentLevelName();
        const Player& p = ThePlayer();
        if (!p.CurrentWeapon && !p.ChargeGun) return ::testing::AssertionFailure() << "the player has no weapon";
        const Unseen unseen(game);
        fightUnderWay = FightRecord{who};
        auto fought = FightInTries(again);
        const FightRecord f = *fightUnderWay;
        fightUnderWay.reset();
        fights.push_back(f);
        std::printf("[ fight    ] %s: %s in %d tries, %d lives lost, damage taken %d (maximum health %d), %d frames\n",
                    who, f.Beaten ? "beaten" : "standing", f.Tries, f.LivesLost, f.Damage, p.MaxHealth, f.Frames);
        std::fflush(stdout);
        return fought;
    }
    ::testing::AssertionResult FightInTries(const std::function<::testing::AssertionResult()>& again) {
        FightRecord& f = *fightUnderWay;
        for (;;) {
            ++f.Tries;
            const std::shared_ptr<Enemy> boss = MainGame::HudInstance->Boss;
            const BossFightPlan<PlaythroughRun> plan = BossFightPlanFor<PlaythroughRun>(*boss);
            f.Careful = plan.Careful;
            const std::shared_ptr<Level> level = MainGame::CurrentLevel;
            int n = 0;
            const int delay = FightDelayFrames();
            int stood = 0;
            for (; n < BossFightFrameLimit && !Beaten(*boss) && MainGame::CurrentLevel == level && !Harmed(); ++n) {
                if (Talking()) {  // a boss that speaks mid-fight: its line is closed as a player would
                    fw::input::ResetAll();
                    Tap(fw::Keys::Space);
                    continue;
                }
                if (stood < delay) {
                    ++stood;
                    fw::input::ResetAll();
                } else {
                    plan.Frame(*this, *boss, n - stood);
                }
                Step();
            }
            fw::input::ResetAll();
            f.Frames += n;
            std::printf("[ try      ] %s, try %d: %d frames, boss health %d of %d%s\n", f.Who.c_str(), f.Tries, n,
                        std::max(0, boss->Health), MaxHealthOf(*boss), Harmed() ? ", a life lost" : "");
            std::fflush(stdout);
            if (Beaten(*boss)) {
                Step();
                f.Beaten = true;
                return ::testing::AssertionSuccess();
            }
            const Player& p = ThePlayer();
            if (!Harmed() && MainGame::CurrentLevel == level)
                return ::testing::AssertionFailure()
                       << f.Who << " survives " << n << " frames of the player's fire (health " << boss->Health
                       << ", at " << boss->Position.X << "," << boss->Position.Y << " size " << boss->Size.X << "x"
                       << boss->Size.Y << "; player at " << p.Position.X << "," << p.Position.Y << ")";
            if (!Harmed())
                return ::testing::AssertionFailure()
                       << "he leaves the fight with " << f.Who << " for " << MainGame::CurrentLevelName() << " at "
                       << p.Position.X << "," << p.Position.Y;
            if (auto back = BackAfterALostLife(); !back) return back;
            if (f.Careful && f.LivesLost > FightLivesBudget)
                return ::testing::AssertionFailure() << f.Who << " takes " << f.LivesLost << " lives";
            if (f.Tries >= MostTries)
                return ::testing::AssertionFailure() << f.Who << " stands after " << f.Tries << " tries";
            if (auto on = again ? again() : TheFightComesBack(); !on) return on;
        }
    }
    // A boss stands on the bar.
    static bool BossStands() {
        const auto boss = MainGame::HudInstance->Boss;
        return boss && MainGame::HudInstance->BossBarVisible && !Beaten(*boss);
    }
    static int MaxHealthOf(const Enemy& boss) {
        const auto* frame = dynamic_cast<const BossFrame*>(&boss);
        return frame ? frame->MaxHealth : boss.Health;
    }
    // After a lost life: the death or the hold plays out and he comes back at his checkpoint.
    ::testing::AssertionResult BackAfterALostLife() {
        StepUntil([] { return !Harmed(); }, StartAgainFrames);
        if (StepUntil([&] { return Playing() && !Harmed() && ThePlayer().RespawnTimer <= 0.0f; }, StartAgainFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "he does not come back after a lost life (in " << MainGame::CurrentLevelName() << ")";
    }
    // The fight set up again as the room does it after a lost life: play goes on, every line read as
    // it shows (at the pace ReadAllLines reads them), until a boss stands on the bar and he may move.
    ::testing::AssertionResult TheFightComesBack() {
        for (int n = 0; n < FightBackFrames; ++n) {
            if (Talking()) {
                if (auto read = ReadAllLines(); !read) return read;
                continue;
            }
            if (BossStands() && Playing() && !ThePlayer().ControlsLocked) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure()
               << "the fight does not come back after a lost life (in " << MainGame::CurrentLevelName() << ", story "
               << Record().StoryProgress << ")";
    }
    static constexpr int MostTries = 15;          // tries a fight gets, whatever its plan
    static constexpr int FightBackFrames = 3600;  // frames the room may take to set its fight up again
    static bool Beaten(const Enemy& boss) { return boss.Health < 1 || !boss.Alive; }
    // One frame's keys of the fight.
    // onTheWay: a foe met on the way, fought from where he stands (he only turns to face it) with the
    // free shot where he has it, so that the energy is kept for the bosses.
    void FightFrame(const Enemy& boss, int n, int& jumpFrames, bool onTheWay = false) {
        const Player& p = ThePlayer();
        const float dx = boss.Position.X - (p.Position.X + PlayerHalfWidth);
        const float gunY = p.Position.Y + PlayerHalfHeight;
        const float top = boss.Position.Y - boss.Size.Y / 2.0f;
        const float bottom = boss.Position.Y + boss.Size.Y / 2.0f;
        const bool overhead = std::abs(dx) < boss.Size.X / 2.0f && bottom < gunY;
        const bool level = gunY >= top && gunY <= bottom;
        const bool jumpHigh = !level && bottom < gunY && gunY - JumpReach <= bottom;
        // Where he stands: under it while it is overhead or out of a jump's reach above, otherwise
        // within shooting range and out of its body.
        const bool wantsUnder = overhead || (!level && !jumpHigh && bottom < gunY);
        bool right = false;
        bool left = false;
        if (onTheWay) {
            const bool facingIt = (p.Facing == 1) == (dx > 0.0f);
            right = !facingIt && dx > 0.0f && n % TurnEvery == 0;
            left = !facingIt && dx < 0.0f && n % TurnEvery == 0;
        } else if (wantsUnder) {
            right = dx > UnderBossReach;
            left = dx < -UnderBossReach;
        } else if (std::abs(dx) > ShootingRange) {
            right = dx > 0.0f;
            left = dx < 0.0f;
        } else if (std::abs(dx) < boss.Size.X / 2.0f + PlayerHalfWidth) {  // inside its body: step out
            right = dx <= 0.0f;
            left = dx > 0.0f;
        } else if (n % TurnEvery == 0) {  // a short step towards it turns him to face it
            right = dx > 0.0f;
            left = dx < 0.0f;
        }
        // He keeps off spikes, hazards and drops he cannot see the bottom of, as a player does.
        Hold(fw::Keys::Right, right && SafeToStep(1));
        Hold(fw::Keys::Left, left && SafeToStep(-1));
        Hold(fw::Keys::Up, wantsUnder && std::abs(dx) <= UnderBossReach * 2.0f && !onTheWay);
        // A jump when it hangs a jump above the shot's line (or he is stuck under a step).
        if (jumpFrames > 0) {
            --jumpFrames;
        } else if (p.OnGround && (jumpHigh || (n % JumpEvery == 0 && !level))) {
            jumpFrames = JumpHoldFrames;
        }
        Hold(fw::Keys::Z, jumpFrames > 0);
        // The weapon in hand while its energy lasts (only pickups give energy back), else the special
        // weapon's small shot, which costs nothing; either key pressed anew every other frame.
        const bool inHand =
            p.CurrentWeapon && (p.Energy >= p.CurrentWeapon->EnergyCost || !p.ChargeGun) && !(onTheWay && p.ChargeGun);
        Hold(fw::Keys::C, inHand && n % 2 == 0);
        Hold(fw::Keys::X, !inHand && n % 2 == 0);
    }
    // Whether the ground a step ahead (this way) holds him: no spike or hazard where his body goes,
    // and a floor within a few cells below his feet that is not one.
    static bool SafeToStep(int way) {
        const CollisionGrid& grid = MainGame::CurrentLevel->Collision;
        const Player& p = ThePlayer();
        const float x = p.Position.X + PlayerHalfWidth + static_cast<float>(way) * (PlayerHalfWidth + StepAhead);
        const int column = static_cast<int>(std::floor(x / Cell));
        const int top = static_cast<int>(std::floor(p.Position.Y / Cell));
        const int feet = static_cast<int>(std::floor((p.Position.Y + 2.0f * PlayerHalfHeight - 1.0f) / Cell));
        const auto harmful = [](int cell) { return cell == collision::Spikes || cell == collision::Hazard; };
        for (int row = top; row <= feet; ++row)
            if (harmful(grid(row, column))) return false;
        for (int row = feet + 1; row <= feet + DropCells; ++row) {
            const int cell = grid(row, column);
            if (harmful(cell)) return false;
            if (cell == collision::Solid || cell == collision::OneWay || cell == collision::Ladder) return true;
        }
        return false;
    }
    static constexpr float Cell = 64.0f;                      // world units a grid cell
    static constexpr float StepAhead = 16.0f;                 // world units past his front edge a step looks
    static constexpr int DropCells = 4;                       // the deepest drop he steps down
    static constexpr int BossFightFrameLimit = 20 * 60 * 60;  // twenty minutes of play
    static constexpr float ShootingRange = 420.0f;            // world units: closer than this he stops to shoot
    static constexpr float JumpReach = 180.0f;                // world units a full jump lifts his gun
    static constexpr int JumpEvery = 90;                      // frames between jumps when nothing is in line
    static constexpr int TurnEvery = 12;                      // frames between the steps that turn him

    // Nobody reads the pictures of a step's play: its frames are drawn without pixels.
    Unseen Quietly() { return Unseen(game); }
    static void Hold(fw::Keys key, bool down) {
        if (down)
            fw::input::KeyDown(key);
        else
            fw::input::KeyUp(key);
    }
    static constexpr float PlayerHalfWidth = 32.0f;   // world units
    static constexpr float PlayerHalfHeight = 48.0f;  // world units
    static constexpr float UnderBossReach = 24.0f;    // close enough under a boss to shoot straight up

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
                CheckpointReachFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the checkpoint at " << at.X << " in " << MainGame::CurrentLevelName()
               << " is not reached (he stands at " << p.Position.X << "," << p.Position.Y << ")";
    }
    static constexpr int CheckpointReachFrames = 60;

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

    // ---- What a continue brings back -------------------------------------------------------------
    // The slot as the game's quit wrote it: what play had.
    void KeepThePlayedSlot() {
        OwnFolder();
        playedSlot.reset();
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes)) return;
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (read.Complete) playedSlot = read.Data;
    }
    // On the continue's first frame of play the game saves what it has (as a checkpoint would), and
    // that slot must be the one play left, field by field: only the date, the play time (which runs
    // on) and the digest may differ, and the story where the room sets its fight up again from its
    // opening (`story`, the value the continue must bring back).
    // No file of the played slot yet: nothing before the story's first kept step is saved (any save
    // handed to the writer is finished first, so a queued one would show).
    ::testing::AssertionResult NothingSavedYet() const {
        MainGame::FinishSaves();
        std::vector<uint8_t> bytes;
        if (fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " is saved already, at story "
                                                 << MainGame::ProgressRecordInstance->StoryProgress;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ContinueKeepsTheSlot(int story) {
        if (!playedSlot) return ::testing::AssertionSuccess();
        const SlotData played = *playedSlot;
        playedSlot.reset();
        // Handed to the save writer, then written.
        if (MainGame::SaveProgress() != MainGame::SaveOutcome::Queued ||
            MainGame::FinishSaves() != MainGame::SaveOutcome::Written)
            return ::testing::AssertionFailure() << "the continued game does not save";
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "the continued slot is incomplete";
        return SameSlot(played, read.Data, story);
    }
    ::testing::AssertionResult SameSlot(SlotData played, SlotData continued, int story) const {
        // What may differ: the date, the play time, the digest; the story (and the completion shown
        // with it) where the continue sets the room's fight up again.
        for (SlotData* d : {&played, &continued}) {
            d->Summary[0].clear();
            d->Summary[1].clear();
            d->PlayDays = d->PlayHours = d->PlayMinutes = d->PlaySeconds = 0;
            d->Digest.clear();
        }
        // Where the continue set the room's fight up again, its story (and the completion shown with it)
        // is the fight's opening, not play's: those two are left out of the comparison.
        const bool fightSetUpAgain = continued.StoryProgress == story && played.StoryProgress != story;
        if (fightSetUpAgain)
            for (SlotData* d : {&played, &continued}) d->Summary[2].clear();
        // A room that records the health he enters with (for the boss achievement) records it anew as
        // the continue brings him in with a fresh life: his whole health, whatever he came in with in play.
        if (continued.HealthAtLevelStart == continued.MaxHealth)
            played.HealthAtLevelStart = continued.HealthAtLevelStart;
        auto fail = ::testing::AssertionFailure() << "the continue does not bring back the slot play left: ";
        bool same = true;
        const auto field = [&](const char* name, const auto& was, const auto& is) {
            if (was == is) return;
            same = false;
            fail << name << " " << ::testing::PrintToString(is) << " (play had " << ::testing::PrintToString(was)
                 << "); ";
        };
        const auto records = [](const std::vector<ItemRecord>& list) {
            std::vector<std::string> out;
            for (const ItemRecord& r : list)
                out.push_back(r.LevelName + "|" + r.Tag + "|" + std::to_string(r.Position.X) + "," +
                              std::to_string(r.Position.Y));
            return out;
        };
        const SlotData& a = played;
        const SlotData& b = continued;
        field("summary", a.Summary, b.Summary);
        field("lives", a.Lives, b.Lives);
        field("money", a.Money, b.Money);
        field("maximums", std::vector<int>{a.MaxHealth, a.MaxEnergy, a.MaxThrowables},
              std::vector<int>{b.MaxHealth, b.MaxEnergy, b.MaxThrowables});
        field("air ability", a.AirAbility, b.AirAbility);
        field("key item, dash, throw, teleport", std::vector<bool>{a.KeyItem, a.HasDash, a.HasThrow, a.HasTeleport},
              std::vector<bool>{b.KeyItem, b.HasDash, b.HasThrow, b.HasTeleport});
        field("checkpoint", std::vector<int>{a.CheckpointX, a.CheckpointY},
              std::vector<int>{b.CheckpointX, b.CheckpointY});
        field("checkpoint level", a.CheckpointLevel, b.CheckpointLevel);
        field("checkpoint marker", a.CheckpointMarker, b.CheckpointMarker);
        if (!fightSetUpAgain) field("story", a.StoryProgress, b.StoryProgress);
        field("checkpoint song", a.CheckpointSong, b.CheckpointSong);
        field("warps", a.WarpUnlocked, b.WarpUnlocked);
        field("story flag 0 and counter", std::vector<int>{a.StoryFlag0, a.StoryCounter},
              std::vector<int>{b.StoryFlag0, b.StoryCounter});
        field("story flags", a.StoryFlags, b.StoryFlags);
        field("counters",
              std::vector<int>{a.CountAchievement11, a.HealthAtLevelStart, a.CountAchievements7And8,
                               a.CountAchievements9And10, a.CountAchievement18, a.MoneyCollected, a.CountAchievement4,
                               a.CountAchievement5},
              std::vector<int>{b.CountAchievement11, b.HealthAtLevelStart, b.CountAchievements7And8,
                               b.CountAchievements9And10, b.CountAchievement18, b.MoneyCollected, b.CountAchievement4,
                               b.CountAchievement5});
        field("character", a.CharacterVariant, b.CharacterVariant);
        field("panel", a.PanelValues, b.PanelValues);
        field("special weapon", a.HasSpecialWeapon, b.HasSpecialWeapon);
        field("weapons", a.WeaponIds, b.WeaponIds);
        field("notes", a.CollectedNotes, b.CollectedNotes);
        field("items", a.AcquiredItems, b.AcquiredItems);
        field("visited rooms", a.VisitedLevels, b.VisitedLevels);
        field("used objects", records(a.UsedObjects), records(b.UsedObjects));
        field("switches", records(a.SwitchStates), records(b.SwitchStates));
        return same ? ::testing::AssertionSuccess() : fail;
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
    static constexpr int SettleFrames = 120;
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
            savedIn = MainGame::CurrentLevelName();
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

    // ---- One game across the chains ---------------------------------------------------------------
    // A chain's name is its suite's without "RunTest"; CTest runs it as the entry shell.runs.<name>.
    static std::string CurrentChain() {
        std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        const std::string tail = "RunTest";
        if (suite.size() > tail.size() && suite.compare(suite.size() - tail.size(), tail.size(), tail) == 0)
            suite.resize(suite.size() - tail.size());
        return suite;
    }
    // Where a chain leaves its game for the next one, under the build's temporary tree.
    static std::filesystem::path HandOverFolder(const std::string& chain) {
        return std::filesystem::path(EMBER_TEST_TMP) / ("playthrough-hand-over" + RunTag()) / chain;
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
        const std::filesystem::path from = HandOverFolder(previous);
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
    // The slot play saved is the prepared save's: where a continue starts, the story, the kit and its
    // measures and the warps, every value the prepared file is made with but the play time.
    ::testing::AssertionResult SlotIsThePreparedSave(const std::string& file) const {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::PreparedSavePath(file), bytes))
            return ::testing::AssertionFailure() << "the prepared save " << file << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Verified()) return ::testing::AssertionFailure() << "the prepared save " << file << " is damaged";
        const SlotData& d = read.Data;
        ExpectedSlot p;
        p.Level = d.CheckpointLevel;
        p.X = d.CheckpointX;
        p.Y = d.CheckpointY;
        p.Story = d.StoryProgress;
        p.Items = d.AcquiredItems;
        for (size_t w = 0; w < d.WarpUnlocked.size(); ++w)
            if (d.WarpUnlocked[w]) p.Warps.push_back(static_cast<int>(w));
        p.Lives = d.Lives;
        p.MaxHealth = d.MaxHealth;
        p.MaxEnergy = d.MaxEnergy;
        p.MaxThrowables = d.MaxThrowables;
        if (auto same = SlotIs(p); !same) return same << "(the prepared save " << file << ")";
        return ::testing::AssertionSuccess();
    }

    // The chain's slot as saved: at this story value, to continue in this level.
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

    // The slot as saved holds this story point's place, story, kit, warps and measures.
    ::testing::AssertionResult SlotIs(const ExpectedSlot& p) const {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        return SlotBytesAre(bytes, p, livesLost);
    }
    // livesLost: the lives this chain's play has lost, which the slot's count may lack (the lives option
    // tops it up to a new game's count only).
    static ::testing::AssertionResult SlotBytesAre(const std::vector<uint8_t>& bytes, const ExpectedSlot& p,
                                                   int livesLost = 0) {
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
        const int lives = d.Lives < p.Lives && d.Lives >= p.Lives - livesLost ? p.Lives : d.Lives;
        const std::vector<int> measures{lives, d.MaxHealth, d.MaxEnergy, d.MaxThrowables};
        const std::vector<int> wanted{p.Lives, p.MaxHealth, p.MaxEnergy, p.MaxThrowables};
        if (measures != wanted) differs("lives, health, energy, bombs", measures, wanted);
        return same ? ::testing::AssertionSuccess() : fail;
    }

    int slot = 1;                        // the slot the chain continues
    std::optional<SlotData> playedSlot;  // the slot play left, until the continue has been compared with it
    bool waitForArrival = false;
    bool continuesWhereSaved = false;
};

}  // namespace game::test
