// The story from the landing's errand to the gatehouse, played in-process and headless, one step per
// story value the story rests at: Wick's word in the watchtower, the swarm hall's fight with the
// burrowing wyrm, and the gatehouse's door that sets the crusher's fight up. Each step starts from a
// continue of the slot the step before it saved.
//
// The values the story passes through without resting are played inside a step: 17 (the wyrm's
// scene; a continue of the hall sets the fight up again at 16). Nothing in the game sets 14, 18 or 20.
// A slot goes on from the last checkpoint reached: the watchtower's, then the hall's inside its left door,
// so every continue lands where the step before it saved. The gatehouse comes last, after the chain's
// steps: its set-up makes 21, its checkpoint at the door saves the slot the crusher's prepared save
// holds, and its talk (23) starts as he stands on the floor; a continue of the gatehouse before the
// crusher falls sets the fight up again from 21, so no step can end there and be continued at 23.
#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "names/StoryBeat.h"
#include "objects/structures/ScriptTrigger.h"

namespace game {
namespace {

using test::ExpectedSlot;
using test::PlaythroughStep;

class PlaythroughToTheGatehouseRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheGatehouseRunTest() : PlaythroughRun("shell-playthrough-gatehouse") { continuesWhereSaved = true; }

    static constexpr float WyrmWakesX = 900.0f;  // past the swarm hall's middle the wyrm breaks out
    static constexpr int ArrivalFrames = 60;     // frames a room's arrival scene may take to start
    static constexpr int SceneFrameLimit = 2 * test::StepFrameLimit;  // the wyrm's scene, at its own pace

    // Plays a step's part with frames drawn without pixels: nobody looks at them.
    ::testing::AssertionResult OutOfSight(const std::function<::testing::AssertionResult()>& play) {
        const InProcessRun::Unseen unseen(game);
        return play();
    }

    // Frames go by, with every line that shows read as it comes, until done or the frames run out.
    bool WatchUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit && !done(); ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                ++n;
            } else {
                Step();
            }
        }
        return done();
    }

    // Walks to the level's first stone that speaks by itself and reads what it says.
    ::testing::AssertionResult WalkToTheSpeakingStone() {
        const auto stone = levelquery::FirstWhere<ScriptTrigger>(
            *MainGame::CurrentLevel, [](const ScriptTrigger& t) { return t.ProximityScript >= 1; });
        if (!stone) return ::testing::AssertionFailure() << "no speaking stone in " << MainGame::CurrentLevelName();
        WalkTo(stone->Position.X - 48.0f);
        if (!StepUntil([] { return Talking(); }, 60)) return ::testing::AssertionFailure() << "the stone says nothing";
        return ReadAllLines();
    }

    // Past the hall's middle: the wyrm's scene plays out until the wyrm itself is on the boss bar. A
    // continue of the hall's slot starts at the hall's checkpoint inside its left door.
    ::testing::AssertionResult WakeTheWyrm() {
        if (MainGame::CurrentLevelName() != "swarm_hall.tmx")
            return ::testing::AssertionFailure() << "the continue lands in " << MainGame::CurrentLevelName();
        if (!WalkTo(WyrmWakesX)) return ::testing::AssertionFailure() << "the player does not reach the hall's middle";
        if (Record().StoryProgress != StoryBeat::SwarmFightStarted)
            return ::testing::AssertionFailure() << "the wyrm's scene does not start";
        if (auto read = ReadAllLines(); !read) return read;
        const bool wyrm = WatchUntil(
            [] {
                const auto boss = MainGame::HudInstance->Boss;
                return boss && MainGame::HudInstance->BossBarVisible && dynamic_cast<BurrowingWyrm*>(boss.get());
            },
            SceneFrameLimit);
        if (!wyrm)
            return ::testing::AssertionFailure() << "the wyrm does not come after its scene (story "
                                                 << Record().StoryProgress << ", health " << ThePlayer().Health << ")";
        return ::testing::AssertionSuccess();
    }

    // From the launch bay back to Wick's watchtower: through the crossing and the detour to the hermit's
    // room, then across it and up its ladder to the watchtower's door.
    ::testing::AssertionResult FromTheBayToTheWatchtower() {
        if (auto in = Cross({{"crossing_night.tmx", {}}, {"detour.tmx", {}}, {"hermit_room.tmx", {}}}); !in) return in;
        return CrossInto("watchtower.tmx");
    }
    // From the watchtower down through the camp to the swarm hall: down the hermit's room's ladder and
    // through the hollow to the camp, up the mossy steps' ledges and down their ladder to the lower
    // caverns, on through the ember pool, the switch works and the vent shaft to the swarm nest, and
    // through its far door.
    ::testing::AssertionResult FromTheWatchtowerToTheHall() {
        if (auto in = CrossThrough({"hermit_room.tmx", "hermit_hollow.tmx", "start.tmx"}); !in) return in;
        return Cross(Then(FromTheCampToTheShaft(), {OnAlongTheShaftTo("swarm_nest.tmx"), {"swarm_hall.tmx", {}}}));
    }
    // From the hall back through the nest down to the lower caverns, up their ladder into the mossy
    // steps and up the steps' ladder onto the block, along it to the gatehouse's door.
    static std::vector<Leg> FromTheHallToTheGatehouse() {
        return Then({{"swarm_nest.tmx", {}}, {"vent_shaft.tmx", {}}},
                    Then(FromTheShaftToTheSteps(), {{"gatehouse.tmx", {Up(30 * Cell)}}}));
    }

    // After its defeat the wyrm climbs out and blows apart; play goes on when the player may move again.
    ::testing::AssertionResult WaitForTheWyrmsEnd() {
        if (!WatchUntil([] { return !ThePlayer().ControlsLocked; }, test::StepFrameLimit))
            return ::testing::AssertionFailure() << "the player stays held after the wyrm's defeat";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PlaythroughToTheGatehouseRunTest, FromTheLandingToTheGatehouse) {
    ASSERT_TRUE(ContinueTheChain("Playthrough", test::JoinInTheLaunchBay().Story));
    using Run = PlaythroughToTheGatehouseRunTest;
    RunChain<Run>({
        {"13: back up to the watchtower, where Wick's stone speaks up and sends the player on to the swarm hall",
         StoryBeat::SentUpTheWatchtower,
         [](Run& t) -> ::testing::AssertionResult {
             return t.OutOfSight([&]() -> ::testing::AssertionResult {
                 if (auto in = t.FromTheBayToTheWatchtower(); !in) return in;
                 if (auto word = t.WalkToTheSpeakingStone(); !word) return word;
                 return t.OntoTheCheckpoint();
             });
         },
         StoryBeat::WickSentYouOn},
        {"15: down through the camp and the caverns to the swarm nest and through its far door into the swarm hall, "
         "whose gates shut for the fight",
         StoryBeat::WickSentYouOn,
         [](Run& t) -> ::testing::AssertionResult {
             return t.OutOfSight([&]() -> ::testing::AssertionResult {
                 if (auto in = t.FromTheWatchtowerToTheHall(); !in) return in;
                 return t.OntoTheCheckpoint();
             });
         },
         StoryBeat::AtTheSwarmHall},
        {"16: the wyrm breaks out of the hall's floor and is beaten with the player's gun", StoryBeat::AtTheSwarmHall,
         [](Run& t) -> ::testing::AssertionResult {
             return t.OutOfSight([&]() -> ::testing::AssertionResult {
                 if (auto woken = t.WakeTheWyrm(); !woken) return woken;
                 if (auto beaten = t.FightTheBossDown("the burrowing wyrm", [&] { return t.WakeTheWyrm(); }); !beaten)
                     return beaten;
                 if (auto done = t.WaitForTheWyrmsEnd(); !done) return done;
                 return CheckpointHere();
             });
         },
         StoryBeat::SwarmQueenDefeated},
    });
    // Out of the hall by its door into the nest, and on foot through the vent shaft, the lower caverns
    // and the mossy steps to the gatehouse. By the mossy steps' door into the gatehouse: the crusher's fight is set up (21), the door's
    // checkpoint takes the slot as he comes in, and the talk that drops the crusher in starts as he
    // stands on the floor (CrusherTalkStarted). The slot the checkpoint saved is where the crusher's prepared save
    // starts; a continue of the gatehouse sets the fight up again from its opening, at the door.
    {
        const InProcessRun::Unseen unseen(game);
        ASSERT_TRUE(Cross(FromTheHallToTheGatehouse()));
        EXPECT_EQ(ThePlayer().Position, fw::Vector2(448.0f, 512.0f));
        EXPECT_TRUE(StepUntil([] { return Talking(); }, ArrivalFrames)) << "the crusher's talk does not start";
        EXPECT_EQ(Record().StoryProgress, StoryBeat::CrusherTalkStarted);
        EXPECT_TRUE(CheckpointHere());
        EXPECT_TRUE(SlotIs(test::JoinBeforeTheCrusher()));
        EXPECT_TRUE(SlotIsThePreparedSave("01_before_the_crusher.sav"));
    }
    // The continue lands at the door with the talk under way: its lines come before his walk.
    Restart();
    waitForArrival = true;
    ASSERT_TRUE(ContinueLands(StoryBeat::AtTheGatehouse));
    EXPECT_EQ(MainGame::CurrentLevelName(), "gatehouse.tmx");
    ASSERT_TRUE(HandOver());
}

}  // namespace
}  // namespace game
