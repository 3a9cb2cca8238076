// The story's late chain played through: from the way down to the deep guardian, past him and the
// core guardian, to the last arena, one step per story value, each step starting from a continue of
// the slot the step before it saved. A continue starts at the last checkpoint reached: the chain
// ends with the player fallen into the last arena, his slot at the foundry's checkpoint on the way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "PlaythroughRun.h"
#include "enemies/contact/SweepHazard.h"
#include "names/StoryBeat.h"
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
    bool PlayReadingUntil(const std::function<bool()>& done, int limit = test::kStepFrameLimit) {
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
    ::testing::AssertionResult UntilHeMovesAgain(int limit = test::kStepFrameLimit) {
        const Unseen unseen(game);
        int settled = 0;
        const bool free = StepUntil(
            [&] {
                const Player& p = ThePlayer();
                settled = Playing() && !p.ControlsLocked && !p.Frozen && p.OnGround ? settled + 1 : 0;
                return settled >= kSettledFrames;
            },
            limit);
        if (free) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "his controls stay held in " << MainGame::CurrentLevelName();
    }
    static constexpr int kSettledFrames = 30;

    // The arena's checkpoint holds him as he lands and becomes the slot's place.
    ::testing::AssertionResult CheckpointInTheArena() {
        const Unseen unseen(game);
        if (StepUntil([] { return Record().CheckpointLevel == MainGame::CurrentLevelName(); }, kLandingFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no checkpoint reached in " << MainGame::CurrentLevelName() << " (he stands at "
               << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
    }
    static constexpr int kLandingFrames = 120;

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
            const auto there = [] { return std::abs(ThePlayer().Position.X - kFarCheckpointX) < kCell; };
            if (auto to = CrossTo(kFarCheckpointX, kGalleryRow, there); !to) return to;
            return OntoTheCheckpoint();
        });
    }
    ::testing::AssertionResult UpTheLiftHallThen(const std::function<::testing::AssertionResult()>& then) {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const auto onTheLedge = [] { return ThePlayer().Position.X >= kCheckpointLedgeX; };
            if (ThePlayer().Position.X < kSpikesTakeOffX) {
                if (auto up = CrossTo(kCheckpointLedgeX, kGalleryRow, onTheLedge); !up) return up;
                if (auto over = MakeMove(Jumping(kSpikesTakeOffX, kOnTheBeltX)); !over)
                    return over << " over the lift hall's spikes";
            }
            return then();
        });
    }
    static constexpr float kFarCheckpointX = 44 * kCell;  // world units: the hall's far checkpoint
    // ... and back from its far checkpoint to the machine room's door. From the conveyor's belt, which
    // pushes against him, he jumps at its far end, so that the jump carries him over the spikes below
    // it (one from its near end comes down on them); then over the lift's shaft at a run and down the
    // ladder beside it to the hall's floor.
    ::testing::AssertionResult DownTheLiftHallToTheMachineRoom() {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const int lives = livesLost;
            if (ThePlayer().Position.X > kSpikesTakeOffX) {
                if (auto on = CrossTo(kOnTheBeltX, kGalleryRow, OnTheBelt); !on) return on;
                if (!OnTheBelt()) return ::testing::AssertionFailure() << "he does not get onto the lift hall's belt";
                LeapOff(fw::Keys::Left, kBeltLeapX, kPastTheSpikesX);
            }
            if (ThePlayer().Position.X > kShaftLeapX) LeapOff(fw::Keys::Left, kShaftLeapX, kPastTheShaftX);
            if (livesLost != lives) return ::testing::AssertionFailure() << "a life lost in the lift hall";
            if (auto down = MakeMove(Down(kHallLadderX)); !down) return down << " in the lift hall";
            return CrossInto(kMachineRoom);
        });
    }
    static constexpr float kShaftLeapX = 660.0f;        // world units: the gallery's edge by the lift's shaft
    static constexpr float kPastTheShaftX = 7 * kCell;  // ... the gallery past it
    static constexpr float kHallLadderX = 5 * kCell;    // ... the ladder down to the hall's floor
    static bool OnTheBelt() {
        const Player& p = ThePlayer();
        return p.OnGround && p.Position.Y < kGalleryFloorY - kCell && p.Position.X > kSpikesTakeOffX &&
               p.Position.X < kBeltRightX;
    }
    // A run this way and a full jump where he passes the take-off, the direction held until he is past
    // `over` (or down again).
    void LeapOff(fw::Keys way, float takeOff, float over) {
        const Player& p = ThePlayer();
        fw::input::KeyDown(way);
        StepUntil([&] { return Passed(way, takeOff); }, kMoveFrameLimit);
        fw::input::KeyDown(fw::Keys::Z);
        Steps(kJumpHoldFrames);
        fw::input::KeyUp(fw::Keys::Z);
        StepUntil([&] { return Passed(way, over) || p.OnGround; }, kMoveFrameLimit);
        fw::input::KeyUp(way);
        StepUntil([&] { return p.OnGround; }, kMoveFrameLimit);
    }
    // The foe gallery, from its door to the foundry's: over the bridge, up the ladder to the broken
    // gallery under the vault (the cell column below, whose cells burst into shots he would not live
    // through, is left alone), over its gap and off its far end into the rail hammer's passage, while
    // the hammer slides on long enough for him to be down and past it.
    ::testing::AssertionResult ThroughTheFoeGallery() {
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            const Unseen unseen(game);
            const int lives = livesLost;
            // A move made after a death starts from the checkpoint, not where this walk stands: a lost life fails it.
            const auto lostALife = [&] { return ::testing::AssertionFailure() << "a life lost in the foe gallery"; };
            for (const Move& move : {Walking(kGalleryLadderX), Up(kGalleryLadderX)}) {
                if (auto made = MakeMove(move); !made) return made << " in the foe gallery";
                if (livesLost != lives) return lostALife();
            }
            LeapOff(fw::Keys::Right, kGalleryGapTakeOffX, kGalleryGapFarX);
            if (auto made = MakeMove(Walking(kGalleryEndX)); !made) return made << " in the foe gallery";
            if (livesLost != lives) return lostALife();
            StepUntil(HammerSlidesOn, kHammerWaitFrames);
            fw::input::KeyDown(fw::Keys::Right);
            StepUntil([] { return ThePlayer().OnGround && FeetRow() == kPassageRow; }, kMoveFrameLimit);
            fw::input::KeyUp(fw::Keys::Right);
            if (livesLost != lives) return ::testing::AssertionFailure() << "a life lost in the foe gallery";
            return IntoDoorwayOrExit(kFoundry);
        });
    }
    // The rail hammer slides on, and will for as long as his drop into the passage and his way under it take.
    static bool HammerSlidesOn() {
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i)
            if (const auto* hammer = dynamic_cast<const SweepHazard*>(level.Foes[i].get()))
                return hammer->Phase == SweepHazard::Sliding && hammer->PauseFrames >= kHammerClearFrames;
        return true;
    }
    static constexpr const char* kFoundry = "foundry.tmx";
    static constexpr float kGalleryLadderX = 31 * kCell;  // world units: the ladder up to the broken gallery
    static constexpr float kGalleryGapTakeOffX = 39 * kCell - 24.0f;  // ... the gallery's edge before its gap
    static constexpr float kGalleryGapFarX = 42 * kCell;              // ... the gallery past the gap
    static constexpr float kGalleryEndX = 55 * kCell;                 // ... its far end, over the passage
    static constexpr int kPassageRow = 14;                            // the row he stands in in the passage
    static constexpr int kHammerWaitFrames = 900;
    static constexpr int kHammerClearFrames = 90;  // the drop into the passage and the way on under the rail
    static constexpr const char* kMachineRoom = "machine_room.tmx";
    static constexpr float kGalleryFloorY = 704.0f;         // world units: where he stands on the gallery's floor
    static constexpr float kBeltRightX = 22 * kCell;        // world units: the belt's far end
    static constexpr float kBeltLeapX = 1175.0f;            // ... where he leaves its near end, all but off it
    static constexpr float kPastTheSpikesX = 14 * kCell;    // ... the floor short of the spikes
    static constexpr int kGalleryRow = 11;                  // the row he stands in on the gallery
    static constexpr float kCheckpointLedgeX = 12 * kCell;  // world units: on the first checkpoint's ledge
    // World units: where he leaves the floor, at a run: an earlier jump comes down against the block's
    // side, a later one meets the spikes as he rises.
    static constexpr float kSpikesTakeOffX = 890.0f;
    static constexpr float kOnTheBeltX = 20 * kCell;
};

// The places of this chain (its own names: the test files of a folder share unity batches).
namespace lastfight {

constexpr const char* kLiftHall = "lift_hall.tmx";
// The ways between the rooms of this chain, room by room.
const std::vector<std::string> kHallToTheCaverns = {"gate_boss.tmx",    "sentinel_gate.tmx", "machine_room.tmx",
                                                    "vent_shaft.tmx",   "switch_works.tmx",  "ember_pool.tmx",
                                                    "lower_caverns.tmx"};
const std::vector<std::string> kCavernsToTheArchive = {
    "mossy_steps.tmx", "start.tmx",       "hermit_hollow.tmx", "hermit_room.tmx",
    "workshop.tmx",    "warden_hall.tmx", "reactor.tmx",       levelname::LevelNameProgress64Room};
const std::vector<std::string> kArchiveToTheCamp = {"reactor.tmx",     "warden_hall.tmx",   "workshop.tmx",
                                                    "hermit_room.tmx", "hermit_hollow.tmx", "start.tmx"};
const std::vector<std::string> kCampToTheLiftHall = {"mossy_steps.tmx",  "lower_caverns.tmx", "ember_pool.tmx",
                                                     "switch_works.tmx", "vent_shaft.tmx",    "machine_room.tmx",
                                                     kLiftHall};
const std::vector<std::string> kMachineRoomToTheCamp = {"vent_shaft.tmx",    "switch_works.tmx", "ember_pool.tmx",
                                                        "lower_caverns.tmx", "mossy_steps.tmx",  "start.tmx"};
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// World units. The deep guardian speaks up once the player is left of 1350 (the fight that follows is
// played from where that walk stops him); the hall's slab gives way right of 800, and the scene holds
// the player there, so the walk ends just past it.
constexpr float kDeepTalkX = 1300.0f;
constexpr float kCollapseSlabX = 801.0f;
constexpr float kShrineStoneX = 1540.0f;           // world units: on the market's summoning stone
constexpr float kFoundryPastCheckpointX = 480.0f;  // world units: just past the checkpoint's ledge

}  // namespace lastfight

TEST_F(PlaythroughToTheLastFightRunTest, FromTheWayDownToTheLastArena) {
    using namespace lastfight;
    continuesWhereSaved = true;
    waitForArrival = true;
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheDeep", test::JoinOnTheWayDown().Story));
    using Run = PlaythroughToTheLastFightRunTest;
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
             t.WalkTo(kDeepTalkX);
             return t.UntilTheFightStarts();
         },
         StoryBeat::DeepGuardianTalkStarted},
        // The fight starts over: the continue into the hall sets the story back to its start (nothing
        // rests at 61 or 62).
        {"the deep guardian heard out again and beaten with the player's gun", StoryBeat::AtTheDeepGuardian,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             t.WalkTo(kDeepTalkX);
             if (auto fight = t.UntilTheFightStarts(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the deep guardian"); !beaten) return beaten;
             return t.PlayUntilStory(StoryBeat::DeepGuardianDefeated);
         },
         StoryBeat::DeepGuardianDefeated},
        {"into the archive, onto its checkpoint", StoryBeat::DeepGuardianDefeated,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(kHallToTheCaverns, kCavernsToTheArchive)); !way) return way;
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
             if (auto way = t.CrossThrough(Joined(kArchiveToTheCamp, kCampToTheLiftHall)); !way) return way;
             if (auto in = t.UpTheLiftHallToTheCoreGuardian(); !in) return in;
             if (auto fight = t.UntilTheFightStarts(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the core guardian"); !beaten) return beaten;
             if (auto story = t.PlayUntilStory(StoryBeat::CoreGuardianDefeated); !story) return story;
             // Once the platforms have gone he has his controls back and leaves the arena by its door. (A
             // hit in the fight's last moments may still cost him a life: he starts again at the hall's
             // first checkpoint and goes on to its far one, as he would come out of the arena's door.)
             if (auto free = t.UntilHeMovesAgain(); !free) return free;
             if (MainGame::CurrentLevelName() == kLiftHall) return t.UpTheLiftHallToItsFarCheckpoint();
             if (auto out = t.ThroughTheDoorTo(kLiftHall); !out) return out;
             return t.OntoTheCheckpoint();
         },
         StoryBeat::CoreGuardianDefeated},
        {"the visitor summoned at the market's shrine stone", StoryBeat::CoreGuardianDefeated,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (MainGame::CurrentLevelName() == kLiftHall)
                 if (auto down = t.DownTheLiftHallToTheMachineRoom(); !down) return down;
             if (auto way = t.CrossThrough(Joined(kMachineRoomToTheCamp, {levelname::LevelNameWarpRoom8})); !way)
                 return way;
             t.WalkTo(kShrineStoneX);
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
             // The foe gallery's turret lobs bouncing balls that take ten points off him at a hit, which
             // the walk does not dodge yet: this step is still walked kept alive.
             t.keptAliveOnTheWay = true;
             // Out of the market by its door, through the camp, the mossy steps and the foe gallery, in by
             // the foundry's near door. Past its checkpoint, then on at its far door.
             if (auto way = t.CrossThrough({"start.tmx", "mossy_steps.tmx", "foe_gallery.tmx"}); !way) return way;
             if (auto way = t.ThroughTheFoeGallery(); !way) return way;
             t.WalkTo(kFoundryPastCheckpointX);
             if (auto in = t.CrossInto(levelname::LevelNameCollapse); !in) return in;
             t.WalkTo(kCollapseSlabX);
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
    ASSERT_TRUE(StartTitle(8));
    const std::string file = SaveFolder::PreparedSavePath("03_the_last_fight.sav");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(file, bytes)) << file;
    EXPECT_TRUE(SlotBytesAre(bytes, test::JoinAtTheLastFight()));
}

}  // namespace
}  // namespace game
