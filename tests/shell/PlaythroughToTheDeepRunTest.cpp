// The story played on from the game left before the gate boss to the way down to the deep warden:
// the gate boss's fight, the reactor, the smith at the sentinel gate, the maw's fight, the fifth warp
// station, the lookout's talk at the detour and the warp to the old tower. One step per story value
// the story rests at, each from a continue of the slot the step before it saved.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "PlaythroughRun.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/structures/LevelDoor.h"
#include "shared/GameQuery.h"

namespace game {
namespace {

// The places of this chain (its own names: the test files of a folder share unity batches).
namespace deep {
constexpr const char* kArena = "gate_boss.tmx";
constexpr const char* kSentinelGate = "sentinel_gate.tmx";
// The ways between the rooms of this chain, room by room.
const std::vector<std::string> kArenaToTheCaverns = {"sentinel_gate.tmx", "machine_room.tmx", "vent_shaft.tmx",
                                                     "switch_works.tmx",  "ember_pool.tmx",   "lower_caverns.tmx"};
const std::vector<std::string> kCavernsToTheReactor = {"mossy_steps.tmx", "start.tmx",    "hermit_hollow.tmx",
                                                       "hermit_room.tmx", "workshop.tmx", "warden_hall.tmx",
                                                       "reactor.tmx"};
const std::vector<std::string> kReactorToTheCaverns = {"warden_hall.tmx",   "workshop.tmx", "hermit_room.tmx",
                                                       "hermit_hollow.tmx", "start.tmx",    "mossy_steps.tmx",
                                                       "lower_caverns.tmx"};
const std::vector<std::string> kCavernsToTheGate = {"ember_pool.tmx", "switch_works.tmx", "vent_shaft.tmx",
                                                    "machine_room.tmx", kSentinelGate};
const std::vector<std::string> kCavernsToTheFifthWarp = {"beam_hall.tmx", "fog_hall.tmx", "fog_deep.tmx", "warp_5.tmx"};
const std::vector<std::string> kThirdWarpToTheDetour = {"cellar.tmx", "old_mine.tmx", "capture.tmx", "detour.tmx"};
const std::vector<std::string> kTowerToTheArena = {"ember_pool.tmx",   "switch_works.tmx", "vent_shaft.tmx",
                                                   "machine_room.tmx", kSentinelGate,      kArena};
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace deep

class PlaythroughToTheDeepRunTest : public test::PlaythroughRun {
public:
    // The beam hall's foes (a head no shot kills, a burst and a volley that each take his whole health)
    // still stop a crossing with the hazards live at the fog hall's door: the way is walked kept alive.
    PlaythroughToTheDeepRunTest() : PlaythroughRun("shell-playthrough-deep") { keptAliveOnTheWay = true; }
    using InProcessRun::PlayerMovesOnKeys;

    // A step's play, drawn without pixels: nobody looks at its pictures.
    using Play = std::function<::testing::AssertionResult(PlaythroughToTheDeepRunTest&)>;
    static Play Unseeing(Play play) {
        return [play](PlaythroughToTheDeepRunTest& t) {
            const Unseen unseen(t.game);
            return play(t);
        };
    }

    // Plays on, reading every line that shows, until the story holds this value.
    ::testing::AssertionResult StoryBecomes(int story, int limit = test::kStepFrameLimit) {
        for (int n = 0; n < limit && Record().StoryProgress != story; ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                ++n;
            }
            Step();
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure() << "the story stays at " << Record().StoryProgress << ", not " << story
                                                 << " in " << MainGame::CurrentLevelName();
        return ::testing::AssertionSuccess();
    }

    // Plays on, reading every line that shows, until he has had his controls back for a while.
    ::testing::AssertionResult UntilTheSceneEnds(int limit = test::kStepFrameLimit) {
        static constexpr int FreeFrames = 30;
        int free = 0;
        for (int n = 0; n < limit && free < FreeFrames; ++n) {
            if (Talking()) Tap(fw::Keys::Space);
            free = !Talking() && !ThePlayer().ControlsLocked && !ThePlayer().Frozen ? free + 1 : 0;
            Step();
        }
        if (free >= FreeFrames) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the scene in " << MainGame::CurrentLevelName() << " does not end (talking " << Talking() << ", held "
               << ThePlayer().ControlsLocked << ", frozen " << ThePlayer().Frozen << ", at " << ThePlayer().Position.X
               << "," << ThePlayer().Position.Y << ")";
    }

    // A checkpoint of this room is the slot's place: a continue starts in it.
    static ::testing::AssertionResult CheckpointIsHere() {
        if (Record().CheckpointLevel == MainGame::CurrentLevelName()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no checkpoint reached in " << MainGame::CurrentLevelName()
                                             << " (the slot continues in " << Record().CheckpointLevel << ")";
    }

    // Walks right (or left), reading every line that shows, until the story holds this value.
    ::testing::AssertionResult WalkUntilStory(int story, fw::Keys way = fw::Keys::Right,
                                              int limit = test::kStepFrameLimit) {
        for (int n = 0; n < limit && Record().StoryProgress != story; n += 2) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                continue;
            }
            fw::input::KeyDown(way);
            Steps(2);
            fw::input::KeyUp(way);
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure()
                   << "the story stays at " << Record().StoryProgress << ", not " << story << " in "
                   << MainGame::CurrentLevelName() << " at " << ThePlayer().Position.X;
        return ReadAllLines();
    }

    static constexpr float kFrontEdgeFromTheLeft = -32.0f;  // world units from the door's X
    static constexpr float kFrontEdgeFromTheRight = 16.0f;

    // Walks to the door that leads to this level, opens it with the action key and waits until play
    // goes on behind it.
    ::testing::AssertionResult ThroughDoorTo(const std::string& target) {
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *MainGame::CurrentLevel, [&](const LevelDoor& d) { return d.TargetLevel == target; });
        if (!door)
            return ::testing::AssertionFailure() << "no door to " << target << " in " << MainGame::CurrentLevelName();
        // The door opens to a player whose front edge stands in its frame, from either side.
        const bool fromTheLeft = ThePlayer().Position.X < door->Position.X;
        WalkTo(door->Position.X + (fromTheLeft ? kFrontEdgeFromTheLeft : kFrontEdgeFromTheRight));
        for (int i = 0; i < 30 && !MainGame::SwitchPending && MainGame::CurrentLevelName() != target; ++i) {
            Tap(fw::Keys::Space);
            Steps(10);
        }
        if (StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == target; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the door to " << target << " does not take him there (in "
                                             << MainGame::CurrentLevelName() << " at " << ThePlayer().Position.X << ")";
    }
};

TEST_F(PlaythroughToTheDeepRunTest, FromBeforeTheGateBoss) {
    continuesWhereSaved = true;
    // The arrival ends on the arena's floor, where the gatekeeper's talk starts; its last line starts
    // the fight, and the player walks in it.
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheGateBoss", 46, false));
    ASSERT_TRUE(Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
        if (auto spoke = t.StoryBecomes(47); !spoke) return spoke;
        if (auto read = t.ReadAllLines(); !read) return read;
        if (!t.PlayerMovesOnKeys()) return ::testing::AssertionFailure() << "the player does not move in the fight";
        return ::testing::AssertionSuccess();
    })(*this));
    RunChain<PlaythroughToTheDeepRunTest>({
        {"the gate boss's fight, beaten with the player's gun", 46,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (t.Record().StoryProgress != 47)
                 return ::testing::AssertionFailure() << "the fight has not begun: story " << t.Record().StoryProgress;
             if (auto beaten = t.FightTheBossDown("the gate boss"); !beaten) return beaten;
             return t.StoryBecomes(49);
         }),
         49},
        {"Kestrel shows up in the reactor", 49,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The long way round to the reactor, room by room.
             if (auto way = t.CrossThrough(deep::Joined(deep::kArenaToTheCaverns, deep::kCavernsToTheReactor)); !way)
                 return way;
             if (!levelquery::First<ScriptedNpc>(*MainGame::CurrentLevel))
                 return ::testing::AssertionFailure() << "nobody waits in the reactor";
             // His walk in passes the checkpoint by the door.
             if (auto met = t.WalkUntilStory(50); !met) return met;
             return t.CheckpointIsHere();
         }),
         50},
        {"Brann and the smith's blade at the sentinel gate", 50,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The long way back from the reactor, room by room, in by the machine room's door.
             if (auto way = t.CrossThrough(deep::Joined(deep::kReactorToTheCaverns, deep::kCavernsToTheGate)); !way)
                 return way;
             if (auto talk = t.TalkToTheFirstCharacter(); !talk) return talk;
             if (auto story = t.StoryBecomes(52); !story) return story;
             // Back into the arena, to the checkpoint by the way down.
             if (auto in = t.ThroughDoorTo(deep::kArena); !in) return in;
             return t.OntoTheCheckpoint();
         }),
         52},
        {"the maw's fight, beaten with the player's gun", 52,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (auto in = t.ThroughDoorTo("beam_boss.tmx"); !in) return in;
             // He arrives on the floor before the belts: the fight is set (53), the maw speaks (54) and
             // its last line starts the fight.
             if (auto spoke = t.StoryBecomes(54, 120); !spoke) return spoke;
             if (auto read = t.ReadAllLines(); !read) return read;
             // Within its reach, short of where it slams.
             t.WalkTo(1150.0f);
             if (auto beaten = t.FightTheBossDown("the chained maw"); !beaten) return beaten;
             if (auto story = t.StoryBecomes(56); !story) return story;
             // Out of its hall by the door he came in, to the arena's checkpoint.
             if (auto out = t.ThroughDoorTo(deep::kArena); !out) return out;
             return t.OntoTheCheckpoint();
         }),
         56},
        {"the mountain shakes at the fifth warp station", 56,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (auto way = t.CrossThrough(deep::Joined(deep::kArenaToTheCaverns, deep::kCavernsToTheFifthWarp)); !way)
                 return way;
             if (auto shook = t.WalkUntilStory(57); !shook) return shook;
             return t.CheckpointIsHere();
         }),
         57},
        {"the lookout's talk at the detour marks the road", 57,
         Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             // The station's map to the third warp station, and from its cellar on foot to the detour's
             // far door, down to its checkpoint and on to the lookout.
             if (auto warped = t.UseWarpStation("warp_3.tmx"); !warped) return warped;
             if (auto way = t.CrossThrough(deep::kThirdWarpToTheDetour); !way) return way;
             if (auto onto = t.OntoTheCheckpoint(); !onto) return onto;
             if (auto marked = t.WalkUntilStory(58, fw::Keys::Left); !marked) return marked;
             return t.CheckpointIsHere();
         }),
         58},
        {"from the detour to the first warp station and on to the old tower, where Kestrel clears the road, and on to "
         "the way down",
         58, Unseeing([](PlaythroughToTheDeepRunTest& t) -> ::testing::AssertionResult {
             if (auto way = t.CrossThrough({"crossing_night.tmx", "warp_1.tmx"}); !way) return way;
             if (auto warped = t.UseWarpStation("old_tower.tmx"); !warped) return warped;
             if (auto cleared = t.StoryBecomes(59); !cleared) return cleared;
             // Down the tower and on to the arena, room by room; in by the sentinel gate's door, Kestrel's
             // last words read, he walks to the checkpoint by the door down.
             if (auto way = t.CrossThrough(deep::kTowerToTheArena); !way) return way;
             if (auto over = t.UntilTheSceneEnds(); !over) return over;
             return t.OntoTheCheckpoint();
         }),
         59},
    });
    EXPECT_TRUE(SlotIs(test::JoinOnTheWayDown()));
    ASSERT_TRUE(HandOver());
}

}  // namespace
}  // namespace game
