// The story's late chain played through: from the way down to the deep guardian, past him and the
// core guardian, to the last arena, one step per story value, each step starting from a continue of
// the slot the step before it saved. A continue starts at the last checkpoint reached: the chain
// ends with the player fallen into the last arena, his slot at the foundry's checkpoint on the way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "PlaythroughRun.h"
#include "objects/structures/LevelDoor.h"

namespace game {
namespace {

using test::PlaythroughStep;

class PlaythroughToTheLastFightRunTest : public test::PlaythroughRun {
public:
    // The lift hall's spikes between its steps and the conveyor still stop a crossing with the hazards
    // live: the way is walked kept alive.
    PlaythroughToTheLastFightRunTest() : PlaythroughRun("shell-playthrough-last-fight") { keptAliveOnTheWay = true; }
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
const std::vector<std::string> kLiftHallToTheCamp = {"machine_room.tmx", "vent_shaft.tmx",    "switch_works.tmx",
                                                     "ember_pool.tmx",   "lower_caverns.tmx", "mossy_steps.tmx",
                                                     "start.tmx"};
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// World units. The deep guardian speaks up once the player is left of 1350 (the fight that follows is
// played from where that walk stops him); the hall's slab gives way right of 800, and the scene holds
// the player there, so the walk ends just past it.
constexpr float kDeepTalkX = 1300.0f;
constexpr float kCollapseSlabX = 801.0f;
constexpr float kShrineStoneX = 1540.0f;  // world units: on the market's summoning stone
constexpr const char* kFoundry = "foundry.tmx";
constexpr float kFoundryPastCheckpointX = 480.0f;  // world units: just past the checkpoint's ledge

}  // namespace lastfight

TEST_F(PlaythroughToTheLastFightRunTest, FromTheWayDownToTheLastArena) {
    using namespace lastfight;
    continuesWhereSaved = true;
    waitForArrival = true;
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheDeep", test::JoinOnTheWayDown().Story));
    using Run = PlaythroughToTheLastFightRunTest;
    RunChain<Run>({
        {"through the door into the deep guardian's hall, onto its checkpoint", 59,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto in = t.ThroughTheDoorTo(levelname::LevelNameDeepWardenRoom); !in) return in;
             return t.OntoTheCheckpoint();
         },
         60},
        {"the deep guardian speaks up and the fight begins; the game is left mid-fight", 60,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             t.WalkTo(kDeepTalkX);
             return t.UntilTheFightStarts();
         },
         61},
        // The fight starts over: the continue into the hall sets the story back to its start (nothing
        // rests at 61 or 62).
        {"the deep guardian heard out again and beaten with the player's gun", 60,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             t.WalkTo(kDeepTalkX);
             if (auto fight = t.UntilTheFightStarts(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the deep guardian"); !beaten) return beaten;
             return t.PlayUntilStory(63);
         },
         63},
        {"into the archive, onto its checkpoint", 63,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(kHallToTheCaverns, kCavernsToTheArchive)); !way) return way;
             return t.OntoTheCheckpoint();
         },
         64},
        {"the archive searched: its keeper's talk", 64,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             return t.TalkToTheFirstCharacter();
         },
         65},
        // The rider's fight runs at 65 from its start to its end: no step rests between it and 69.
        {"the core guardian beaten with the player's gun", 65,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(kArchiveToTheCamp, kCampToTheLiftHall)); !way) return way;
             if (auto in = t.CrossInto(levelname::LevelNameCoreBossRoom); !in) return in;
             if (auto fight = t.UntilTheFightStarts(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the core guardian"); !beaten) return beaten;
             if (auto story = t.PlayUntilStory(69); !story) return story;
             // Once the platforms have gone he has his controls back and leaves the arena by its door.
             if (auto free = t.UntilHeMovesAgain(); !free) return free;
             if (auto out = t.ThroughTheDoorTo(kLiftHall); !out) return out;
             return t.OntoTheCheckpoint();
         },
         69},
        {"the visitor summoned at the market's shrine stone", 69,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             if (auto way = t.CrossThrough(Joined(kLiftHallToTheCamp, {levelname::LevelNameWarpRoom8})); !way)
                 return way;
             t.WalkTo(kShrineStoneX);
             for (int i = 0; i < 20 && !t.Talking(); ++i) {
                 t.Tap(fw::Keys::Space);
                 t.Steps(10);
             }
             return t.PlayUntilStory(70);
         },
         70},
        {"through the foundry into the hall that falls into the last arena", 70,
         [](Run& t) -> ::testing::AssertionResult {
             const auto quiet = t.Quietly();
             // Out of the market by its door, through the camp, the mossy steps and the foe gallery, in by
             // the foundry's near door. Past its checkpoint, then on at its far door.
             if (auto way = t.CrossThrough({"start.tmx", "mossy_steps.tmx", "foe_gallery.tmx", kFoundry}); !way)
                 return way;
             t.WalkTo(kFoundryPastCheckpointX);
             if (auto in = t.CrossInto(levelname::LevelNameCollapse); !in) return in;
             t.WalkTo(kCollapseSlabX);
             if (auto in = t.UntilIn(levelname::LevelNameFinalBossRoom); !in) return in;
             // He is dropped onto the middle pillar's checkpoint; the fortress is still far above.
             return t.CheckpointInTheArena();
         },
         70},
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
