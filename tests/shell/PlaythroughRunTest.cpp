// The story played through, in-process and headless, one step per story value: each step starts from
// a continue of the slot the step before it saved, with the game shut down (which saves, as quitting
// does) and the shared state reset in between, as a new process would start. Every continue must land
// in a level of this world with the whole slot play left and a player who walks, jumps and fires.
//
// This file holds the first chain, from a new game to the watchtower's mark (story 13), and the
// prepared saves' check; the later chains have their own Playthrough*RunTest files and run beside it.
// Every room a step of the first chain ends in (but the hollow, where the first save is made before
// any checkpoint) has a checkpoint where the player comes in, or the step walks back to one: each
// continue lands where the step before it saved, and each step walks on from there.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/TransportCapsule.h"

namespace game {
namespace {

using test::PlaythroughStep;

class PlaythroughRunTest : public test::PlaythroughRun {
public:
    PlaythroughRunTest() : PlaythroughRun("shell-playthrough") { continuesWhereSaved = true; }

    static constexpr int ElderScript = 2;                              // the camp's elder, who starts the story
    static constexpr int HermitScript = 197;                           // the hermit, up the hollow's steps
    static constexpr int LiftScript = 22;                              // Old Brann at the capsule
    static constexpr int ForemanScript = 220;                          // Foreman Hask in the launch bay
    static constexpr const char* HollowRoom = "hermit_hollow.tmx";     // where the hermit talks, off the camp
    static constexpr const char* TerminalRoom = "terminal.tmx";        // off the hollow's cellar
    static constexpr const char* ArmoryRoom = "armory.tmx";            // the gunsmith's store, off the grotto
    static constexpr const char* CrossingRoom = "crossing_night.tmx";  // past the detour, on to the launch pad
    static constexpr int ScatterGun = 1;                               // a gun on the armory's workbench
    static constexpr int BombBag = 19;                                 // the bombs at the workbench's end
    static constexpr int FlightFrameLimit = 3 * test::StepFrameLimit;  // the flight and the landing

    // The steps' frames are not looked at: they make no pixels.

    static constexpr float TalkDistance = 24.0f;     // world units short of a character the player stops
    static constexpr float ShootingRange = 400.0f;   // world units: closer than this he stops to shoot
    static constexpr float PlayerHalfWidth = 32.0f;  // world units
    static constexpr int CapsuleJumpFrames = 30;     // the boarding jump up onto the capsule's floor

    // Walks up to a character standing at x (one who speaks up as he comes near, or one he talks to
    // with the action key) and reads the lines to their end.
    ::testing::AssertionResult TalkAt(float x) {
        const float side = ThePlayer().Position.X < x ? -TalkDistance : TalkDistance;
        WalkUntilTalk(x + side);
        for (int i = 0; i < 30 && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking())
            return ::testing::AssertionFailure() << "nobody talks at " << x << " in " << MainGame::CurrentLevelName();
        return ReadAllLines();
    }
    // From wherever he stands in the room (the cellar's door, say) across to the character with the
    // script, up the ladders on the way, and the talk read.
    template <class T>
    ::testing::AssertionResult CrossToAndTalkToThe(int script) {
        const auto npc = levelquery::FirstWhere<T>(*MainGame::CurrentLevel, [&](const T& n) {
            return n.AutoScriptId == script || (n.ScriptCount > 0 && n.ScriptIds[0] == script);
        });
        if (!npc)
            return ::testing::AssertionFailure()
                   << "nobody with script " << script << " in " << MainGame::CurrentLevelName();
        const float x = npc->Position.X - TalkDistance - PlayerHalfWidth;
        if (auto crossed = CrossTo(x, CellOf(npc->Position.Y + npc->Size.Y - 1.0f), [] { return Talking(); }); !crossed)
            return crossed;
        return TalkToThe<T>(script);
    }
    template <class T>
    ::testing::AssertionResult TalkToThe(int script) {
        const auto npc = levelquery::FirstWhere<T>(*MainGame::CurrentLevel, [&](const T& n) {
            return n.AutoScriptId == script || (n.ScriptCount > 0 && n.ScriptIds[0] == script);
        });
        if (!npc)
            return ::testing::AssertionFailure()
                   << "nobody with script " << script << " in " << MainGame::CurrentLevelName();
        return TalkAt(npc->Position.X);
    }
    // In the armory he makes his way to a thing lying there (up onto the workbench for a gun, to the
    // bench's end for the bag of bombs) and picks it up.
    template <class T = ItemPickup>
    ::testing::AssertionResult TakeThe(int item) {
        const auto thing =
            levelquery::FirstWhere<T>(*MainGame::CurrentLevel, [item](const T& p) { return p.ItemId == item; });
        if (!thing)
            return ::testing::AssertionFailure() << "no item " << item << " in " << MainGame::CurrentLevelName();
        const int row = CellOf(thing->Position.Y + thing->Size.Y - 1.0f);
        if (auto crossed = CrossTo(thing->Position.X + thing->Size.X / 2.0f - PlayerHalfWidth, row,
                                   [&] { return Record().HasAcquired(item); });
            !crossed)
            return crossed;
        Steps(30);
        if (!Record().HasAcquired(item))
            return ::testing::AssertionFailure() << "he does not pick item " << item << " up at "
                                                 << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
        return ::testing::AssertionSuccess();
    }
    // Shoots the room's foes with his own gun, turned to each in turn, until none is left. He uses the
    // charge gun's small shot (its own key) while he has it: it reaches across the room.
    ::testing::AssertionResult ClearTheFoes(int limit = test::StepFrameLimit) {
        const std::shared_ptr<Level> level = MainGame::CurrentLevel;
        const fw::Keys fire = ThePlayer().ChargeGun ? fw::Keys::X : fw::Keys::C;
        if (!ThePlayer().CurrentWeapon && !ThePlayer().ChargeGun)
            return ::testing::AssertionFailure() << "the player has no weapon";
        for (int n = 0; n < limit / 8 && !level->Foes.empty(); ++n) {
            const fw::Vector2 foe = level->Foes.front()->Position;
            if (std::abs(foe.X - ThePlayer().Position.X) > ShootingRange) WalkUntilTalk(foe.X, 30);
            Tap(foe.X >= ThePlayer().Position.X ? fw::Keys::Right : fw::Keys::Left);
            Tap(fire);
            Steps(4);
            if (MainGame::CurrentLevel != level)
                return ::testing::AssertionFailure() << "he leaves the fight (health " << ThePlayer().Health << ")";
        }
        if (!level->Foes.empty()) return ::testing::AssertionFailure() << level->Foes.size() << " foes stand";
        Steps(2);
        return ::testing::AssertionSuccess();
    }
    // Under the open capsule he jumps in with the action key; its cover closes over him.
    ::testing::AssertionResult BoardTheCapsule() {
        const auto capsule = levelquery::First<TransportCapsule>(*MainGame::CurrentLevel);
        if (!capsule) return ::testing::AssertionFailure() << "no capsule in " << MainGame::CurrentLevelName();
        if (!StepUntil([&] { return capsule->CoverOffset < TransportCapsule::BoardableBelow; }, test::StepFrameLimit))
            return ::testing::AssertionFailure() << "the capsule does not open";
        WalkUntilTalk(capsule->Position.X + capsule->Size.X / 2.0f - PlayerHalfWidth);
        for (int i = 0; i < 30 && !ThePlayer().Scripted; ++i) {
            Tap(fw::Keys::Space);
            Steps(CapsuleJumpFrames);
        }
        if (!ThePlayer().Scripted)
            return ::testing::AssertionFailure()
                   << "he does not get into the capsule at " << ThePlayer().Position.X << "," << ThePlayer().Position.Y
                   << " (capsule at " << capsule->Position.X << "," << capsule->Position.Y << ")";
        return ::testing::AssertionSuccess();
    }
    // The closed capsule leaves (10: the departure asks for the launch bay) and arrives in the launch
    // bay, whose set-up starts the flight (11) in the same frame. He is still in the capsule.
    ::testing::AssertionResult FlyToTheLaunchBay() {
        if (!StepUntil(
                [] {
                    return MainGame::CurrentLevelName() == levelname::LevelNameFlightRoom && !MainGame::LevelLoading;
                },
                test::StepFrameLimit))
            return ::testing::AssertionFailure() << "the closed capsule does not leave for the launch bay";
        const auto flight = MainGame::FlightSequenceInstance;
        if (!flight || !flight->IsActive) return ::testing::AssertionFailure() << "the flight does not start";
        return StoryIs(StoryBeat::InFlight);
    }
    ::testing::AssertionResult StoryIs(int story) {
        if (Record().StoryProgress == story) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "story " << Record().StoryProgress << ", not " << story << " in " << MainGame::CurrentLevelName();
    }
};

// ---- From a new game ------------------------------------------------------------------------------

TEST_F(PlaythroughRunTest, FromANewGame) {
    using levelname::LevelNameHermitRoom;
    using levelname::LevelNameStart;
    BeginChain();
    ASSERT_TRUE(StartChainTitle());
    ASSERT_TRUE(NewGameByKeys(1));
    RunChain<PlaythroughRunTest>({
        // The terminal reached, the story waits for the hermit: nothing is saved until her talk, by her fire
        // up the hollow's steps, sends him on to her room. Back out in the camp, where the continue finds him.
        {"a new game: the camp's elder starts the story; down the hollow's cellar to the old terminal, up to "
         "the hermit, who tells where the fire went, and back out to the camp",
         -1,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             if (auto talk = t.TalkToThe<TalkingNpc>(ElderScript); !talk) return talk;
             if (auto in = t.ThroughDoor(HollowRoom); !in) return in;
             if (auto in = t.CrossInto(TerminalRoom); !in) return in;
             if (auto one = t.StoryIs(StoryBeat::SentToTheTerminal); !one) return one;
             if (auto back = t.CrossInto(HollowRoom); !back) return back;
             if (auto none = t.NothingSavedYet(); !none) return none;
             if (auto talk = t.CrossToAndTalkToThe<TalkingNpc>(HermitScript); !talk) return talk;
             if (auto two = t.StoryIs(StoryBeat::SentToTheHermit); !two) return two;
             if (auto none = t.NothingSavedYet(); !none) return none;
             return t.CrossInto(LevelNameStart);
         },
         StoryBeat::SentToTheHermit},
        // The lamplighter's talk marks the detour (3); Marrow, waiting there, moves the story on (4). Back
        // in the hermit's room, where the continue finds him.
        {"story 2: he takes a gun and the bombs in the camp's armory; in the hermit's room the lamplighter and "
         "Marrow in the detour send him on",
         StoryBeat::SentToTheHermit,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto in = t.Route({levelname::LevelNameArea1A, ArmoryRoom}); !in) return in;
             if (auto gun = t.TakeThe(ScatterGun); !gun) return gun;
             if (auto bombs = t.TakeThe<FlyingItemPickup>(BombBag); !bombs) return bombs;
             if (auto in = t.Route({levelname::LevelNameArea1A, LevelNameStart, HollowRoom, LevelNameHermitRoom}); !in)
                 return in;
             if (auto talk = t.TalkToThe<TalkingNpc>(132); !talk) return talk;
             if (auto three = t.StoryIs(StoryBeat::SentThroughTheDetour); !three) return three;
             if (auto in = t.Route({levelname::LevelNameDetourRoom}); !in) return in;
             const auto marrow = levelquery::First<ScriptedNpc>(*MainGame::CurrentLevel);
             if (!marrow) return ::testing::AssertionFailure() << "nobody waits in the detour";
             if (auto talk = t.TalkAt(marrow->Position.X); !talk) return talk;
             if (auto back = t.Route({LevelNameHermitRoom}); !back) return back;
             return CheckpointHere();
         },
         StoryBeat::SmokeBlocksTheTunnel},
        {"story 4: in the watchtower Wick gives him the charge gun", StoryBeat::SmokeBlocksTheTunnel,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             // The watchtower's door stands on the gallery up the ladder of the hermit's room.
             if (auto in = t.CrossInto(levelname::LevelNameWatchtower); !in) return in;
             if (auto talk = t.TalkToThe<TalkingNpc>(1010); !talk) return talk;
             return CheckpointHere();
         },
         StoryBeat::WickGaveHisGift},
        {"story 5: the foe of the warden's hall falls to his gun", StoryBeat::WickGaveHisGift,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto in = t.Route(
                     {LevelNameHermitRoom, levelname::LevelNameProgressSevenRoom, levelname::LevelNameBigFoeRoom});
                 !in)
                 return in;
             if (auto cleared = t.ClearTheFoes(); !cleared) return cleared;
             return CheckpointHere();
         },
         StoryBeat::WardenHallCleared},
        // The detour's checkpoint stands past everyone at its far end (the story comes back to it much later,
        // from far rooms): he walks back to the hermit's room's, where the continue finds him.
        {"story 6: Tally in the detour marks the workshop; back in the hermit's room", StoryBeat::WardenHallCleared,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto in = t.Route(
                     {levelname::LevelNameProgressSevenRoom, LevelNameHermitRoom, levelname::LevelNameDetourRoom});
                 !in)
                 return in;
             if (auto talk = t.TalkToThe<TalkingNpc>(77); !talk) return talk;
             if (auto back = t.Route({LevelNameHermitRoom}); !back) return back;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::SentToTheWorkshop},
        {"story 7: in the workshop the talk of the bridge marks the crossing to the launch pad; back in the hermit's "
         "room",
         StoryBeat::SentToTheWorkshop,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto in = t.Route({levelname::LevelNameProgressSevenRoom}); !in) return in;
             // The workshop's beacons on the way speak up as he passes: he reads them and walks on.
             for (int i = 0; i < 6 && t.Record().StoryProgress == StoryBeat::SentToTheWorkshop; ++i)
                 if (auto talk = t.TalkToThe<TalkingNpc>(60); !talk) return talk;
             if (auto back = t.Route({LevelNameHermitRoom}); !back) return back;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::SentToTheLaunchPad},
        {"story 8: on the launch pad Old Brann has the power back and opens the capsule", StoryBeat::SentToTheLaunchPad,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto in = t.Route({levelname::LevelNameDetourRoom, CrossingRoom, levelname::LevelNameProgressCapRoom});
                 !in)
                 return in;
             if (auto talk = t.TalkToThe<TalkingNpc>(LiftScript); !talk) return talk;
             return CheckpointHere();
         },
         StoryBeat::RepairingTheLaunchPad},
        // Boarding sends him off (10), the launch bay's set-up starts the flight (11), and the capsule sets
        // him down on the bay's checkpoint, where he tells what he saw (12). The story rests at neither 10
        // nor 11: both hold only while he rides the capsule.
        {"story 9: he boards the capsule, flies to the launch bay and tells what he saw",
         StoryBeat::RepairingTheLaunchPad,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             if (auto talk = t.TalkToThe<TalkingNpc>(LiftScript); !talk) return talk;
             if (auto board = t.BoardTheCapsule(); !board) return board;
             if (auto flown = t.FlyToTheLaunchBay(); !flown) return flown;
             if (!t.StepUntil([] { return Talking(); }, FlightFrameLimit))
                 return ::testing::AssertionFailure()
                        << "he says nothing on landing (story " << Record().StoryProgress << ", at "
                        << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ", on ground "
                        << ThePlayer().OnGround << ")";
             if (auto read = t.ReadAllLines(); !read) return read;
             return CheckpointHere();
         },
         StoryBeat::LandedAtTheBay},
        {"story 12: Foreman Hask marks the watchtower", StoryBeat::LandedAtTheBay,
         [](PlaythroughRunTest& t) -> ::testing::AssertionResult {
             const auto unseen = t.Quietly();
             return t.TalkToThe<TalkingNpc>(ForemanScript);
         },
         StoryBeat::SentUpTheWatchtower},
    });
    // The slot continues at the launch bay's checkpoint, where the chain after the landing goes on.
    EXPECT_TRUE(SlotIs(test::JoinInTheLaunchBay()));
    ASSERT_TRUE(HandOver());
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
    // Some rooms' scenes start as the player lands: their lines are read before his walk is tried.
    waitForArrival = true;
    for (const auto& save : saves) {
        SCOPED_TRACE(save.File);
        ASSERT_TRUE(StartPrepared(save.File, save.Story));
        EXPECT_EQ(MainGame::CurrentLevelName(), save.Level);
        Restart();
    }
}

// The crusher's prepared save holds exactly the slot the chain to the gatehouse ends on, which the
// chain from it starts from: the two join as one run.
TEST_F(PlaythroughRunTest, TheCrusherSaveIsTheSlotTheGatehouseChainEndsOn) {
    OwnFolder();
    ASSERT_TRUE(StartChainTitle());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::PreparedSavePath("01_before_the_crusher.sav"), bytes));
    EXPECT_TRUE(SlotBytesAre(bytes, test::JoinBeforeTheCrusher()));
}

}  // namespace
}  // namespace game
