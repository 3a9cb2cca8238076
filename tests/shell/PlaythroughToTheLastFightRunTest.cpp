// The story's late chain played through: from the way down to the deep guardian, past him and the
// core guardian, to the last arena, one step per story value, each step starting from a continue of
// the slot the step before it saved. A continue starts at the last checkpoint reached: the chain
// ends with the player fallen into the last arena, his slot at the foundry's checkpoint on the way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "PlaythroughRun.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/contact/FallingCrate.h"
#include "enemies/contact/Flyer.h"
#include "enemies/contact/SweepHazard.h"
#include "enemies/spawners/FlyerNest.h"
#include "enemies/spawners/HatchCarrier.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/features/CrateChute.h"
#include "objects/structures/LevelDoor.h"

namespace game {
namespace {

using test::PlaythroughStep;

class PlaythroughToTheLastFightRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheLastFightRunTest() : PlaythroughRun("shell-playthrough-last-fight") {}
    using InProcessRun::Steps;
    using InProcessRun::Tap;

    // Nobody looks at a step's frames: they are drawn without pixels.

    // Walks to the door of this level that leads to `target` and opens it with the action key, as a
    // player goes through a door.
    ::testing::AssertionResult ThroughTheDoorTo(const std::string& target) {
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *MainGame::CurrentLevel, [&](const LevelDoor& d) { return d.TargetLevel == target; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << target << " in " << MainGame::CurrentLevelName();
        // A door he has just arrived in waits for him to step off it first.
        if (door->WaitForLeave) WalkTo(door->Position.X - static_cast<float>(Level::CellSize));
        WalkTo(door->Position.X);
        const Unseen unseen(game);
        for (int i = 0; i < 20 && !MainGame::SwitchPending && !ThePlayer().Frozen; ++i) Tap(fw::Keys::Space);
        if (StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == target; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the door at " << door->Position.X << " does not take him to " << target
                                             << " (he stands at " << ThePlayer().Position.X << ")";
    }
    // Plays on, reading any lines shown meanwhile, until `done` holds or the frames run out.
    bool PlayReadingUntil(const std::function<bool()>& done, int limit = test::StepFrameLimit) {
        const Unseen unseen(game);
        for (int n = 0; n < limit && !done(); ++n) {
            if (Talking() && !ReadAllLines()) return false;
            Step();
        }
        return done();
    }
    ::testing::AssertionResult PlayUntilStory(int story) {
        if (PlayReadingUntil([&] { return Record().StoryProgress == story; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "story " << Record().StoryProgress << ", not " << story << " in " << MainGame::CurrentLevelName();
    }
    ::testing::AssertionResult UntilIn(const std::string& level) {
        if (PlayReadingUntil([&] { return Playing() && MainGame::CurrentLevelName() == level; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "still in " << MainGame::CurrentLevelName() << ", not " << level << " (he stands at "
               << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
    }
    // The level's boss shows its bar: its speech has started the fight.
    ::testing::AssertionResult UntilTheFightStarts() {
        if (PlayReadingUntil([] { return MainGame::HudInstance->BossBarVisible; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no fight starts in " << MainGame::CurrentLevelName();
    }
    // Plays on until the player stands with his controls back (a scene holds or carries him) for
    // a while.
    ::testing::AssertionResult UntilHeMovesAgain(int limit = test::StepFrameLimit) {
        const Unseen unseen(game);
        int settled = 0;
        const bool free = StepUntil(
            [&] {
                const Player& p = ThePlayer();
                settled = Playing() && !p.ControlsLocked && !p.Frozen && p.OnGround ? settled + 1 : 0;
                return settled >= SettledFrames;
            },
            limit);
        if (free) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "his controls stay held in " << MainGame::CurrentLevelName();
    }
    static constexpr int SettledFrames = 30;

    // The arena's checkpoint holds him as he lands and becomes the slot's place.
    ::testing::AssertionResult CheckpointInTheArena() {
        const Unseen unseen(game);
        if (StepUntil([] { return Record().CheckpointLevel == MainGame::CurrentLevelName(); }, LandingFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no checkpoint reached in " << MainGame::CurrentLevelName() << " (he stands at "
               << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
    }
    static constexpr int LandingFrames = 120;

    // The lift hall's gallery, from its floor to the core guardian's door. The spikes past the first
    // checkpoint lie two cells short of the conveyor block, whose side holds a player who runs into it
    // (a jump from there throws him back over the spikes): he runs off the checkpoint's ledge and
    // jumps from just short of the spikes, which carries him over them and the block's side onto its
    // belt. The climb to the checkpoint and the way on from the belt are walked.
    ::testing::AssertionResult UpTheLiftHallToTheCoreGuardian() {
        return UpTheLiftHallThen([&] { return CrossInto(levelname::LevelNameCoreBossRoom); });
    }
    // The same way on to the hall's far checkpoint, which a continue starts from clear of the spikes.
    ::testing::AssertionResult UpTheLiftHallToItsFarCheckpoint() {
        return UpTheLiftHallThen([&]() -> ::testing::AssertionResult {
            const auto there = [] { return std::abs(ThePlayer().Position.X - FarCheckpointX) < Cell; };
            if (auto to = CrossTo(FarCheckpointX, GalleryRow, there); !to) return to;
            return OntoTheCheckpoint();
        });
    }
    ::testing::AssertionResult UpTheLiftHallThen(const std::function<::testing::AssertionResult()>& then) {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const auto onTheLedge = [] { return ThePlayer().Position.X >= CheckpointLedgeX; };
            if (ThePlayer().Position.X < SpikesTakeOffX) {
                if (auto up = CrossTo(CheckpointLedgeX, GalleryRow, onTheLedge); !up) return up;
                if (auto over = MakeMove(Jumping(SpikesTakeOffX, OnTheBeltX)); !over)
                    return over << " over the lift hall's spikes";
            }
            return then();
        });
    }
    static constexpr float FarCheckpointX = 44 * Cell;  // world units: the hall's far checkpoint
    // ... and back from its far checkpoint to the machine room's door. From the conveyor's belt, which
    // pushes against him, he jumps at its far end, so that the jump carries him over the spikes below
    // it (one from its near end comes down on them); then over the lift's shaft at a run and down the
    // ladder beside it to the hall's floor.
    ::testing::AssertionResult DownTheLiftHallToTheMachineRoom() {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const int lives = livesLost;
            if (ThePlayer().Position.X > SpikesTakeOffX) {
                if (auto on = CrossTo(OnTheBeltX, GalleryRow, OnTheBelt); !on) return on;
                if (!OnTheBelt()) return ::testing::AssertionFailure() << "he does not get onto the lift hall's belt";
                LeapOff(fw::Keys::Left, BeltLeapX, PastTheSpikesX);
            }
            if (ThePlayer().Position.X > ShaftLeapX) LeapOff(fw::Keys::Left, ShaftLeapX, PastTheShaftX);
            if (livesLost != lives) return ::testing::AssertionFailure() << "a life lost in the lift hall";
            if (auto down = MakeMove(Down(HallLadderX)); !down) return down << " in the lift hall";
            return CrossInto(MachineRoom);
        });
    }
    static constexpr float ShaftLeapX = 660.0f;       // world units: the gallery's edge by the lift's shaft
    static constexpr float PastTheShaftX = 7 * Cell;  // ... the gallery past it
    static constexpr float HallLadderX = 5 * Cell;    // ... the ladder down to the hall's floor
    static bool OnTheBelt() {
        const Player& p = ThePlayer();
        return p.OnGround && p.Position.Y < GalleryFloorY - Cell && p.Position.X > SpikesTakeOffX &&
               p.Position.X < BeltRightX;
    }
    // A run this way and a full jump where he passes the take-off, the direction held until he is past
    // `over` (or down again).
    void LeapOff(fw::Keys way, float takeOff, float over) {
        const Player& p = ThePlayer();
        fw::input::KeyDown(way);
        StepUntil([&] { return Passed(way, takeOff); }, MoveFrameLimit);
        fw::input::KeyDown(fw::Keys::Z);
        Steps(JumpHoldFrames);
        fw::input::KeyUp(fw::Keys::Z);
        StepUntil([&] { return Passed(way, over) || p.OnGround; }, MoveFrameLimit);
        fw::input::KeyUp(way);
        StepUntil([&] { return p.OnGround; }, MoveFrameLimit);
    }
    // With the guardian down the arena's frame sends a player at the view's right edge on to the ride's
    // end, where the last platform carries him in and gives him back his controls.
    ::testing::AssertionResult OffTheArenaToTheRidesEnd() {
        fw::input::KeyDown(fw::Keys::Right);
        auto there = UntilIn(levelname::LevelNameSplitterRoomB);
        fw::input::KeyUp(fw::Keys::Right);
        if (!there) return there;
        return UntilHeMovesAgain();
    }
    // The foe gallery, from its door to the foundry's: over the bridge, up the ladder to the broken
    // gallery under the vault (the cell column below, whose cells burst into shots he would not live
    // through, is left alone), over its gap once the nest's flyers are out of the sky above it, at a
    // run to its far end and off it into the rail hammer's passage, while the hammer slides on long
    // enough for him to be down and past it.
    ::testing::AssertionResult ThroughTheFoeGallery() {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const int lives = livesLost;
            // A move made after a death starts from the checkpoint, not where this walk stands: a lost life fails it.
            const auto lostALife = [&] { return ::testing::AssertionFailure() << "a life lost in the foe gallery"; };
            for (const Move& move : {Walking(GalleryLadderX), Up(GalleryLadderX), Walking(GalleryGapRunUpX)}) {
                if (auto made = MakeMove(move); !made) return made << " in the foe gallery";
                if (livesLost != lives) return lostALife();
            }
            // The nest's flyers cruise where his leap over the gap peaks: he waits for a wave to be gone.
            StepUntil(SkyOverTheGapClear, FlyerWaitFrames);
            LeapOff(fw::Keys::Right, GalleryGapTakeOffX, GalleryGapFarX);
            // On along the gallery at a run, under the nest: a player jumps at nothing here.
            RunTo(GalleryEndX);
            if (FeetRow() != GalleryRowUnderTheVault)
                return ::testing::AssertionFailure() << "he is not on the gallery's far end in the foe gallery";
            if (livesLost != lives) return lostALife();
            StepUntil(HammerSlidesOn, HammerWaitFrames);
            fw::input::KeyDown(fw::Keys::Right);
            StepUntil([] { return ThePlayer().OnGround && FeetRow() == PassageRow; }, MoveFrameLimit);
            fw::input::KeyUp(fw::Keys::Right);
            if (livesLost != lives) return ::testing::AssertionFailure() << "a life lost in the foe gallery";
            return IntoDoorwayOrExit(Foundry);
        });
    }
    // The direction key held until he is past x or the frames run out.
    void RunTo(float x) {
        const fw::Keys way = Towards(x);
        fw::input::KeyDown(way);
        StepUntil([&] { return Passed(way, x); }, MoveFrameLimit);
        fw::input::KeyUp(way);
        StepUntil([] { return ThePlayer().OnGround; }, MoveFrameLimit);
    }
    static constexpr int GalleryRowUnderTheVault = 7;  // the row he stands in on the broken gallery
    // No flyer is out, and the nest is not letting its next wave out.
    static bool SkyOverTheGapClear() {
        for (const auto& f : MainGame::CurrentLevel->Foes) {
            if (const auto* nest = dynamic_cast<const FlyerNest*>(f.get()); nest && nest->Releasing) return false;
            if (dynamic_cast<const Flyer*>(f.get()) && f->Alive) return false;
        }
        return true;
    }
    static constexpr int FlyerWaitFrames = 900;
    static constexpr float GalleryGapRunUpX = 38 * Cell - 12.0f;  // world units: where he waits for the flyers
    // The foundry, from its near door to the falling hall's door on the loft: along the checkpoint's
    // floor (over its turret and the block), down to the low floor and along it at a run under the
    // girder, where the beam drone patrols (its beam keeps the line it locked on, which a runner has
    // left), over the pit when the chute above it has let its crate fall, up onto the step, then up the
    // ladder to the loft while the carrier's hatch is shut, and along the loft to the door.
    ::testing::AssertionResult ThroughTheFoundry() {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const int lives = livesLost;
            const auto lostALife = [&] { return ::testing::AssertionFailure() << "a life lost in the foundry"; };
            if (auto made = MakeMove(Walking(FoundryLedgeEndX)); !made) return made << " in the foundry";
            if (livesLost != lives) return lostALife();
            RunTo(FoundryPitEdgeX);
            StepUntil(PitClearOfCrates, CrateWaitFrames);
            LeapOff(fw::Keys::Right, FoundryPitTakeOffX, FoundryPitFarX);
            if (livesLost != lives) return lostALife();
            if (auto made = MakeMove(Jumping(FoundryStepTakeOffX, FoundryStepX)); !made)
                return made << " in the foundry";
            if (auto made = MakeMove(Walking(FoundryLoftLadderX)); !made) return made << " in the foundry";
            if (livesLost != lives) return lostALife();
            WaitForTheCarrier();
            NudgeTo(FoundryLoftLadderX, Foundry);
            if (auto made = MakeMove(Up(FoundryLoftLadderX)); !made) return made << " in the foundry";
            // Along the loft at a run under the carrier: a jump here meets its hull.
            RunTo(FoundryLoftDoorX - Cell);
            if (livesLost != lives) return lostALife();
            return CrossInto(levelname::LevelNameCollapse);
        });
    }
    // A chute over the pit drops a crate every few seconds: he leaps once its last one has fallen past
    // his leap, with time to spare before the next.
    static bool PitClearOfCrates() {
        const Level& level = *MainGame::CurrentLevel;
        const auto overThePit = [](float x) { return x > FoundryPitTakeOffX - Cell && x < FoundryPitFarX + Cell; };
        const auto chute =
            levelquery::FirstWhere<CrateChute>(level, [&](const CrateChute& c) { return overThePit(c.Position.X); });
        if (chute && (chute->TickMs < CrateFallenMs || chute->TickMs > CrateFallenMs + LeapWindowMs)) return false;
        for (const auto& f : level.Foes)
            if (dynamic_cast<const FallingCrate*>(f.get()) && f->Alive && overThePit(f->Position.X) &&
                f->Position.Y < FoundryLowFloorY)
                return false;
        return true;
    }
    // At the loft ladder's foot he shoots the carrier's minions that come down at him, and climbs once
    // its hatch has just shut with none of them left near him: its next brood comes out behind him.
    void WaitForTheCarrier() {
        for (int n = 0; n < CarrierWaitFrames && !CarrierQuiet(); ++n)
            if (!FightTheFoesNearBy(MinionReach)) Step();
        fw::input::ResetAll();
    }
    static bool CarrierQuiet() {
        const Player& p = ThePlayer();
        for (const auto& f : MainGame::CurrentLevel->Foes) {
            if (const auto* carrier = dynamic_cast<const HatchCarrier*>(f.get()))
                if (carrier->Alive && carrier->MinionsLeft > 0 &&
                    (carrier->State != HatchCarrier::Waiting || carrier->WaitFrames < CarrierShutFrames))
                    return false;
            if (dynamic_cast<const CarrierMinion*>(f.get()) && f->Alive &&
                std::abs(f->Position.X - p.Position.X) < MinionReach &&
                std::abs(f->Position.Y - p.Position.Y) < MinionReach)
                return false;
        }
        return true;
    }
    static constexpr float FoundryLedgeEndX = 21 * Cell;         // world units: the checkpoint floor's far end
    static constexpr float FoundryPitEdgeX = 44 * Cell - 16.0f;  // ... the low floor at the pit's edge
    static constexpr float FoundryPitTakeOffX = 44 * Cell + 24.0f;
    static constexpr float FoundryPitFarX = 48 * Cell;              // ... the floor past the pit
    static constexpr float FoundryStepTakeOffX = 51 * Cell - 8.0f;  // ... the jump onto the step
    static constexpr float FoundryStepX = 53 * Cell;
    static constexpr float FoundryLowFloorY = 896.0f;       // ... where he stands on the low floor
    static constexpr float FoundryLoftLadderX = 58 * Cell;  // ... the ladder up to the loft
    static constexpr float FoundryLoftDoorX = 73 * Cell;    // ... the door to the falling hall
    static constexpr int CrateWaitFrames = 300;
    static constexpr int CrateFallenMs = 1300;  // after a drop: its crate is down past his leap
    static constexpr int LeapWindowMs = 500;    // ... and the leap is over before the next one comes down
    static constexpr int CarrierWaitFrames = 1200;
    static constexpr int CarrierShutFrames = 85;  // frames of its wait left: his climb and the run to the door
    static constexpr float MinionReach = 640.0f;  // world units: minions this near are shot first
    // The rail hammer slides on, and will for as long as his drop into the passage and his way under it take.
    static bool HammerSlidesOn() {
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i)
            if (const auto* hammer = dynamic_cast<const SweepHazard*>(level.Foes[i].get()))
                return hammer->Phase == SweepHazard::Sliding && hammer->PauseFrames >= HammerClearFrames;
        return true;
    }
    static constexpr const char* Foundry = "foundry.tmx";
    static constexpr float GalleryLadderX = 31 * Cell;             // world units: the ladder up to the broken gallery
    static constexpr float GalleryGapTakeOffX = 39 * Cell - 8.0f;  // ... the gallery's edge before its gap
    static constexpr float GalleryGapFarX = 42 * Cell;             // ... the gallery past the gap
    static constexpr float GalleryEndX = 55 * Cell;                // ... its far end, over the passage
    static constexpr int PassageRow = 14;                          // the row he stands in in the passage
    static constexpr int HammerWaitFrames = 900;
    static constexpr int HammerClearFrames = 90;  // the drop into the passage and the way on under the rail
    static constexpr const char* MachineRoom = "machine_room.tmx";
    static constexpr float GalleryFloorY = 704.0f;        // world units: where he stands on the gallery's floor
    static constexpr float BeltRightX = 22 * Cell;        // world units: the belt's far end
    static constexpr float BeltLeapX = 1175.0f;           // ... where he leaves its near end, all but off it
    static constexpr float PastTheSpikesX = 14 * Cell;    // ... the floor short of the spikes
    static constexpr int GalleryRow = 11;                 // the row he stands in on the gallery
    static constexpr float CheckpointLedgeX = 12 * Cell;  // world units: on the first checkpoint's ledge
    // World units: where he leaves the floor, at a run: an earlier jump comes down against the block's
    // side, a later one meets the spikes as he rises.
    static constexpr float SpikesTakeOffX = 890.0f;
    static constexpr float OnTheBeltX = 20 * Cell;
};

// The places of this chain (its own names: the test files of a folder share unity batches).
namespace lastfight {

constexpr const char* LiftHall = "lift_hall.tmx";
// The ways between the rooms of this chain, room by room.
const std::vector<std::string> HallToTheCaverns = {"gate_boss.tmx",    "sentinel_gate.tmx", "machine_room.tmx",
                                                   "vent_shaft.tmx",   "switch_works.tmx",  "ember_pool.tmx",
                                                   "lower_caverns.tmx"};
const std::vector<std::string> CavernsToTheArchive = {
    "mossy_steps.tmx", "start.tmx",       "hermit_hollow.tmx", "hermit_room.tmx",
    "workshop.tmx",    "warden_hall.tmx", "reactor.tmx",       levelname::LevelNameProgress64Room};
const std::vector<std::string> ArchiveToTheCamp = {"reactor.tmx",     "warden_hall.tmx",   "workshop.tmx",
                                                   "hermit_room.tmx", "hermit_hollow.tmx", "start.tmx"};
const std::vector<std::string> CampToTheLiftHall = {
    "mossy_steps.tmx", "lower_caverns.tmx", "ember_pool.tmx", "switch_works.tmx",
    "vent_shaft.tmx",  "machine_room.tmx",  LiftHall};
const std::vector<std::string> ThirdWarpToTheMarket = {
    "cellar.tmx",      "old_mine.tmx",      "capture.tmx", "detour.tmx",
    "hermit_room.tmx", "hermit_hollow.tmx", "start.tmx",   levelname::LevelNameWarpRoom8};
const std::vector<std::string> MachineRoomToTheCamp = {"vent_shaft.tmx",    "switch_works.tmx", "ember_pool.tmx",
                                                       "lower_caverns.tmx", "mossy_steps.tmx",  "start.tmx"};
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// World units. The deep guardian speaks up once the player is left of 1350 (the fight that follows is
// played from where that walk stops him); the hall's slab gives way right of 800, and the scene holds
// the player there, so the walk ends just past it.
constexpr float DeepTalkX = 1300.0f;
constexpr float CollapseSlabX = 801.0f;
constexpr float ShrineStoneX = 1540.0f;  // world units: on the market's summoning stone

}  // namespace lastfight

TEST_F(PlaythroughToTheLastFightRunTest, FromTheWayDownToTheLastArena) {
    using namespace lastfight;
    continuesWhereSaved = true;
    waitForArrival = true;
    using Run = PlaythroughToTheLastFightRunTest;
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheDeep", test::JoinOnTheWayDown().Story));
    RunChain<Run>({
        {"through the door into the deep guardian's hall, onto its checkpoint", StoryBeat::RoadCleared,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto in = t.ThroughTheDoorTo(levelname::LevelNameDeepWardenRoom); !in) return in;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::AtTheDeepGuardian},
        {"the deep guardian speaks up and the fight begins; the game is left mid-fight", StoryBeat::AtTheDeepGuardian,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             t.WalkTo(DeepTalkX);
             return t.UntilTheFightStarts();
         },
         StoryBeat::DeepGuardianTalkStarted},
        // The fight starts over: the continue into the hall sets the story back to its start (nothing
        // rests at 61 or 62).
        {"the deep guardian heard out again and beaten with the player's gun", StoryBeat::AtTheDeepGuardian,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             // The hall sets the fight up again after a lost life, and he walks back into its talk.
             const auto intoTheTalk = [&t] {
                 t.WalkTo(DeepTalkX);
                 return t.UntilTheFightStarts();
             };
             if (auto fight = intoTheTalk(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the deep guardian", intoTheTalk); !beaten) return beaten;
             return t.PlayUntilStory(StoryBeat::DeepGuardianDefeated);
         },
         StoryBeat::DeepGuardianDefeated},
        {"into the archive, onto its checkpoint", StoryBeat::DeepGuardianDefeated,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(HallToTheCaverns, CavernsToTheArchive)); !way) return way;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::InTheArchive},
        {"the archive searched: its keeper's talk", StoryBeat::InTheArchive,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             return t.TalkToTheFirstCharacter();
         },
         StoryBeat::SentToTheCore},
        // The rider's fight runs at 65 from its start to its end: no step rests between it and 69.
        {"the core guardian beaten with the player's gun", StoryBeat::SentToTheCore,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(ArchiveToTheCamp, CampToTheLiftHall)); !way) return way;
             if (auto in = t.UpTheLiftHallToTheCoreGuardian(); !in) return in;
             if (auto fight = t.UntilTheFightStarts(); !fight) return fight;
             // A life lost in the fight starts him again in the lift hall: he comes up it into the fight.
             const auto again = [&t]() -> ::testing::AssertionResult {
                 if (auto in = t.UpTheLiftHallToTheCoreGuardian(); !in) return in;
                 return t.UntilTheFightStarts();
             };
             if (auto beaten = t.FightTheBossDown("the core guardian", again); !beaten) return beaten;
             if (auto story = t.PlayUntilStory(StoryBeat::CoreGuardianDefeated); !story) return story;
             // Once the platforms have gone he has his controls back. (A hit in the fight's last moments
             // may still cost him a life: he starts again at the hall's first checkpoint and goes on to its
             // far one.) The arena's way out, with its guardian down, is the view's right edge, to the
             // ride's end; from there the citadel's warp room sends him back towards the camp's market.
             if (auto free = t.UntilHeMovesAgain(); !free) return free;
             if (MainGame::CurrentLevelName() == LiftHall) return t.UpTheLiftHallToItsFarCheckpoint();
             if (auto out = t.OffTheArenaToTheRidesEnd(); !out) return out;
             if (auto way = t.CrossThrough({levelname::LevelNameArea10A, levelname::LevelNameWarpRoom7}); !way)
                 return way;
             if (auto warped = t.UseWarpStation(levelname::LevelNameWarpRoom3); !warped) return warped;
             if (auto way = t.CrossThrough(ThirdWarpToTheMarket); !way) return way;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::CoreGuardianDefeated},
        {"the visitor summoned at the market's shrine stone", StoryBeat::CoreGuardianDefeated,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (MainGame::CurrentLevelName() == LiftHall) {
                 if (auto down = t.DownTheLiftHallToTheMachineRoom(); !down) return down;
                 if (auto way = t.CrossThrough(Joined(MachineRoomToTheCamp, {levelname::LevelNameWarpRoom8})); !way)
                     return way;
             }
             t.WalkTo(ShrineStoneX);
             for (int i = 0; i < 20 && !t.Talking(); ++i) {
                 t.Tap(fw::Keys::Space);
                 t.Steps(10);
             }
             return t.PlayUntilStory(StoryBeat::SentBackToTheWorkshop);
         },
         StoryBeat::SentBackToTheWorkshop},
        {"through the foundry into the hall that falls into the last arena", StoryBeat::SentBackToTheWorkshop,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             // Out of the market by its door, through the camp, the mossy steps and the foe gallery, in by
             // the foundry's near door. Past its checkpoint, then on at its far door.
             if (auto way = t.CrossThrough({"start.tmx", "mossy_steps.tmx", "foe_gallery.tmx"}); !way) return way;
             if (auto way = t.ThroughTheFoeGallery(); !way) return way;
             if (auto way = t.ThroughTheFoundry(); !way) return way;
             t.WalkTo(CollapseSlabX);
             if (auto in = t.UntilIn(levelname::LevelNameFinalBossRoom); !in) return in;
             // He is dropped onto the middle pillar's checkpoint; the fortress is still far above.
             return t.CheckpointInTheArena();
         },
         StoryBeat::SentBackToTheWorkshop},
    });
    // The slot continues in the last arena, as the prepared save of the last fight does.
    EXPECT_TRUE(SlotIs(test::JoinAtTheLastFight()));
    EXPECT_TRUE(SlotIsThePreparedSave("03_the_last_fight.sav"));
    ASSERT_TRUE(HandOver());
}

// The shipped save of the last fight holds what play holds where this chain ends: the chain after it
// starts from that file.
TEST_F(PlaythroughToTheLastFightRunTest, ThePreparedSaveOfTheLastFightIsWhereThisChainEnds) {
    OwnFolder();
    ASSERT_TRUE(StartChainTitle());
    const std::string file = SaveFolder::PreparedSavePath("03_the_last_fight.sav");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(file, bytes)) << file;
    EXPECT_TRUE(SlotBytesAre(bytes, test::JoinAtTheLastFight()));
}

}  // namespace
}  // namespace game
