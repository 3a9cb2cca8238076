// The story from the sentinel gate, just after the gate's boss has walked off through its far wall,
// to the gate boss's arena, where its fight is next: one step per story value the game saves, each
// from a continue of the slot the step before it saved, which lands where that step saved: each room
// a step ends in has a checkpoint the step passes.
//
// On the way: the scene at the border of the shaft gives the bombs; the shaft's door leads down to
// the hive mother, who speaks as she lands and is beaten with the player's gun; her reward sends him
// to the shaft's bottom; the hooded strangers of the ambush hall turn into gunners; and the sentinel
// gate's far door opens onto the gate boss's arena.
#include <cstdio>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "names/AcquiredItem.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"

namespace game {
namespace {

constexpr int ChainThrowItem = AcquiredItem::BombBag;

class PlaythroughToTheGateBossRunTest : public test::PlaythroughRun {
public:
    PlaythroughToTheGateBossRunTest() : PlaythroughRun("shell-playthrough-gate-boss") { continuesWhereSaved = true; }

    // Plays on, reading every line that shows, until the story has this value.
    ::testing::AssertionResult PlayUntilStory(int story, int limit = test::StepFrameLimit) {
        const Unseen unseen(game);
        for (int n = 0; n < limit && Record().StoryProgress != story; ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
            } else {
                Step();
            }
        }
        if (Record().StoryProgress == story) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the story stays at " << Record().StoryProgress << " in " << MainGame::CurrentLevelName() << ", not "
               << story << " (player at " << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
    }

    // The scenes' lines and the fights, drawn without pixels: nobody looks at them here.
    ::testing::AssertionResult ReadLinesUnseen() {
        const Unseen unseen(game);
        return ReadAllLines();
    }
    // A gift thrown to him reaches him, and he has it.
    ::testing::AssertionResult ReceivesTheGift(int item) {
        const Unseen unseen(game);
        if (StepUntil([&] { return Record().HasAcquired(item); }, GiftFrames)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "item " << item << " never reaches him (controls locked " << ThePlayer().ControlsLocked << ")";
    }

    // Holds the direction key until the story has this value (a scene starts where he walks to).
    ::testing::AssertionResult WalkUntilStory(fw::Keys key, int story, int limit = WalkFrames) {
        const Unseen unseen(game);
        fw::input::KeyDown(key);
        const bool moved = StepUntil([&] { return Record().StoryProgress == story; }, limit);
        fw::input::KeyUp(key);
        if (moved) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "walking does not bring story " << story << " in " << MainGame::CurrentLevelName() << " (player at "
               << ThePlayer().Position.X << ")";
    }

    // Holds the direction key until a scene speaks.
    ::testing::AssertionResult WalkUntilTalking(fw::Keys key, int limit = WalkFrames) {
        const Unseen unseen(game);
        fw::input::KeyDown(key);
        const bool talking = StepUntil([] { return Talking(); }, limit);
        fw::input::KeyUp(key);
        if (talking) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "nobody speaks in " << MainGame::CurrentLevelName() << " (player at "
                                             << ThePlayer().Position.X << ")";
    }

    // The way between the sentinel hall and the ambush hall, on foot: through the machine room down
    // the vent shaft's ladder, back through the switch works, the ember pool and the lower caverns,
    // up into the mossy steps and over their ledges to the camp, down into the grotto and through the
    // spawn yard to the ambush hall's door. From the shaft's bottom it starts by the door out to the
    // machine room.
    static std::vector<Leg> FromTheHallToTheAmbush() {
        return Then(Then({{"machine_room.tmx", {}}, {"vent_shaft.tmx", {}}}, FromTheShaftToTheCamp(true)),
                    {{"ember_grotto.tmx", {}}, {"spawn_yard.tmx", {}}, {levelname::LevelNameAmbushRoom, {}}});
    }
    ::testing::AssertionResult GoToTheAmbushHall() {
        const std::string here = MainGame::CurrentLevelName();
        if (here == levelname::LevelNameAmbushRoom) return ::testing::AssertionSuccess();
        if (here != levelname::LevelNameGateBossBRoom && here != levelname::LevelNameDescentRoom)
            return ::testing::AssertionFailure() << "the way starts in " << here;
        return Cross(FromTheHallToTheAmbush());
    }
    // ... and back from the ambush hall to the sentinel hall: out through the spawn yard and the
    // grotto to the camp, down the mossy steps to the vent shaft and up its ladder.
    ::testing::AssertionResult GoBackToTheSentinelHall() {
        return Cross(
            Then(Then({{"spawn_yard.tmx", {}}, {"ember_grotto.tmx", {}}, {"start.tmx", {}}}, FromTheCampToTheShaft()),
                 {UpTheShaftToTheMachineRoom(), {levelname::LevelNameGateBossBRoom, {}}}));
    }

    // Through the sentinel gate's far door: the arena has loaded, before its first frame of play, at
    // the story value of its fight.
    ::testing::AssertionResult DoorLoadsTheArenaAtTheFight() {
        static constexpr int ArenaDoor = 132;
        const Unseen unseen(game);
        const auto door = levelquery::FirstWhere<LevelDoor>(*MainGame::CurrentLevel,
                                                            [](const LevelDoor& d) { return d.EntryId == ArenaDoor; });
        if (!door) return ::testing::AssertionFailure() << "no door to the arena in " << MainGame::CurrentLevelName();
        WalkTo(door->Position.X - DoorStandOffset);
        const auto loaded = [] {
            return MainGame::CurrentLevelName() == levelname::LevelNameGateBossRoom && !MainGame::LevelLoading &&
                   !MainGame::SwitchPending;
        };
        for (int i = 0; i < DoorTries && !loaded(); ++i) {
            Tap(fw::Keys::Space);
            StepUntil(loaded, DoorWaitFrames);
        }
        if (!loaded()) return ::testing::AssertionFailure() << "the far door does not lead to the arena";
        if (Record().StoryProgress != StoryBeat::AtTheGateBoss)
            return ::testing::AssertionFailure() << "the arena loads at story " << Record().StoryProgress;
        return ::testing::AssertionSuccess();
    }

    // Plays on until the room's checkpoint is reached, while the story stays at this value.
    ::testing::AssertionResult ReachesCheckpointIn(const std::string& level, int story) {
        const Unseen unseen(game);
        StepUntil([&] { return Record().CheckpointLevel == level || Record().StoryProgress != story; },
                  test::StepFrameLimit);
        if (Record().CheckpointLevel == level && Record().StoryProgress == story) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no checkpoint in " << level << " at story " << story << " (story " << Record().StoryProgress
               << ", player at " << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
    }

    // Walks to the door with this entry id and goes through it with the action key, as a player does.
    ::testing::AssertionResult GoThroughDoor(int entryId, const std::string& to) {
        const Unseen unseen(game);
        const auto door = levelquery::FirstWhere<LevelDoor>(
            *MainGame::CurrentLevel, [entryId](const LevelDoor& d) { return d.EntryId == entryId; });
        if (!door)
            return ::testing::AssertionFailure() << "no door " << entryId << " in " << MainGame::CurrentLevelName();
        WalkUntilTalk(door->Position.X - DoorStandOffset);
        // On towards it until its prompt shows (the doorway is drawn with the view's parallax, so where
        // it opens follows the view, which catches up with him meanwhile).
        const fw::Keys towards = ThePlayer().Position.X < door->Position.X ? fw::Keys::Right : fw::Keys::Left;
        fw::input::KeyDown(towards);
        StepUntil([] { return ThePlayer().TalkPrompt != 0; }, DoorApproachFrames);
        fw::input::KeyUp(towards);
        for (int i = 0; i < DoorTries && MainGame::CurrentLevelName() != to; ++i) {
            Tap(fw::Keys::Space);
            StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == to; }, DoorWaitFrames);
        }
        if (!Playing() || MainGame::CurrentLevelName() != to)
            return ::testing::AssertionFailure()
                   << "door " << entryId << " at " << door->Position.X << "," << door->Position.Y
                   << " does not lead to " << to << " from " << ThePlayer().Position.X << "," << ThePlayer().Position.Y
                   << " (locked " << ThePlayer().ControlsLocked << ", talking " << Talking() << ", climbing "
                   << ThePlayer().Climbing << ", on ground " << ThePlayer().OnGround << ", facing "
                   << ThePlayer().Facing << ")";
        return ::testing::AssertionSuccess();
    }

    // The hive mother's reward lands in the arena: the player walks to it and takes it, and the shaft
    // takes him on down to its bottom. A life lost as she fell has sent him there already: her arena
    // leads to the shaft's bottom once she is beaten, so her reward is lost for good and he goes on.
    ::testing::AssertionResult TakeTheRewardDown() {
        const Unseen unseen(game);
        if (MainGame::CurrentLevelName() == levelname::LevelNameDescentRoom) {
            std::printf(
                "[ reward   ] the hive mother's reward is lost: a life lost as she fell took him down the shaft\n");
            return OnToTheShaftsCheckpoint();
        }
        // It is thrown once her dying is over.
        StepUntil([] { return levelquery::First<FlyingItemPickup>(*MainGame::CurrentLevel) != nullptr; },
                  RewardFlightFrames);
        const auto reward = levelquery::First<FlyingItemPickup>(*MainGame::CurrentLevel);
        if (!reward) return ::testing::AssertionFailure() << "no reward in " << MainGame::CurrentLevelName();
        StepUntil([&] { return reward->Landed; }, RewardFlightFrames);
        for (int i = 0; i < RewardWalks && reward->Alive; ++i) WalkTo(reward->Position.X, RewardWalkFrames);
        if (reward->Alive)
            return ::testing::AssertionFailure()
                   << "the reward stays at " << reward->Position.X << "," << reward->Position.Y << " (he stands at "
                   << ThePlayer().Position.X << "," << ThePlayer().Position.Y << ")";
        if (!Record().HasAcquired(AcquiredItem::SpreadGun))
            return ::testing::AssertionFailure() << "the reward gives no gun";
        if (!StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameDescentRoom; },
                       ShaftExitFrames))
            return ::testing::AssertionFailure() << "the shaft does not take him down";
        return ::testing::AssertionSuccess();
    }

    // He came back on the floor that sinks down the shaft: at its foot he walks to its checkpoint, where
    // a continue of the shaft's bottom lands.
    ::testing::AssertionResult OnToTheShaftsCheckpoint() {
        const auto checkpoint = levelquery::First<Checkpoint>(*MainGame::CurrentLevel);
        if (!checkpoint) return ::testing::AssertionFailure() << "no checkpoint at the shaft's bottom";
        StepUntil([&] { return Playing() && ThePlayer().OnGround && !ThePlayer().ControlsLocked; }, ShaftExitFrames);
        WalkTo(checkpoint->Position.X, ShaftExitFrames);
        return ReachesCheckpointIn(levelname::LevelNameDescentRoom, StoryBeat::HiveQueenDefeated);
    }

    static constexpr int WalkFrames = 600;
    static constexpr int GiftFrames = 300;
    static constexpr int RewardFlightFrames = 600;
    static constexpr int RewardWalks = 4;
    static constexpr int RewardWalkFrames = 120;
    static constexpr int ShaftExitFrames = 600;      // the reward's 5 s and the load
    static constexpr float DoorStandOffset = 40.0f;  // world units left of a door's box where its prompt shows
    static constexpr int DoorTries = 5;
    static constexpr int DoorApproachFrames = 180;  // frames walking into a doorway before its prompt shows
    static constexpr int DoorWaitFrames = 120;
};

TEST_F(PlaythroughToTheGateBossRunTest, FromTheSentinelGateToTheGateBoss) {
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheSentinel", test::JoinAtTheSentinelGate().Story));
    using Run = PlaythroughToTheGateBossRunTest;
    RunChain<Run>({
        // SentinelTalkStarted lasts only while the scene speaks: a continue then replays it, from the value before.
        {"the sentinel gate: where the boss broke through, Brann's scene gives the bombs",
         StoryBeat::SentinelWalkedAway,
         [](Run& t) -> ::testing::AssertionResult {
             if (auto walk = t.WalkUntilStory(fw::Keys::Right, StoryBeat::SentinelTalkStarted); !walk) return walk;
             if (auto scene = t.PlayUntilStory(StoryBeat::SentDownTheShaft); !scene) return scene;
             if (auto read = t.ReadLinesUnseen(); !read) return read;
             return t.ReceivesTheGift(ChainThrowItem);
         },
         StoryBeat::SentDownTheShaft},
        {"down the shaft's door to the hive mother, who drops in", StoryBeat::SentDownTheShaft,
         [](Run& t) -> ::testing::AssertionResult {
             if (auto in = t.GoThroughDoor(137, "encounter.tmx"); !in) return in;
             if (auto drops = t.PlayUntilStory(StoryBeat::HiveQueenArrived); !drops) return drops;
             return t.ReachesCheckpointIn("encounter.tmx", StoryBeat::HiveQueenArrived);
         },
         StoryBeat::HiveQueenArrived},
        // The sinking floor sets him down on the shaft's checkpoint: a continue lands there, and the
        // shaft's descent plays again.
        {"the hive mother lands (the story moves on as she touches down) and speaks; the fight begins",
         StoryBeat::HiveQueenArrived,
         [](Run& t) -> ::testing::AssertionResult {
             if (auto lands = t.PlayUntilStory(StoryBeat::HiveQueenFightStarted); !lands) return lands;
             return t.ReadLinesUnseen();
         },
         StoryBeat::HiveQueenFightStarted},
        {"the hive mother beaten with the player's gun; her reward sends him down the shaft",
         StoryBeat::HiveQueenFightStarted,
         [](Run& t) -> ::testing::AssertionResult {
             // She drops in again and says her lines before the fight.
             if (auto again = t.PlayUntilStory(StoryBeat::HiveQueenArrived); !again) return again;
             if (auto lands = t.PlayUntilStory(StoryBeat::HiveQueenFightStarted); !lands) return lands;
             if (auto fight = t.ReadLinesUnseen(); !fight) return fight;
             if (auto beaten = t.FightTheBossDown("the hive mother"); !beaten) return beaten;
             if (auto over = t.PlayUntilStory(StoryBeat::HiveQueenDefeated); !over) return over;
             return t.TakeTheRewardDown();
         },
         StoryBeat::HiveQueenDefeated},
        // Her arena is left behind: a continue lands on the checkpoint at the shaft's bottom. The hooded
        // strangers of the ambush hall, off the spawn yard, are the story's next beat on the way; a
        // continue then lands on the hall's checkpoint by its door.
        {"back through the camp to the ambush hall", StoryBeat::HiveQueenDefeated,
         [](Run& t) -> ::testing::AssertionResult { return t.GoToTheAmbushHall(); }, StoryBeat::AtTheAmbushHall},
        // 44 lasts only while the strangers' scene speaks: a save then records 43, and the scene replays.
        {"the hooded strangers turn into gunners", StoryBeat::AtTheAmbushHall,
         [](Run& t) -> ::testing::AssertionResult {
             if (auto there = t.GoToTheAmbushHall(); !there) return there;
             if (auto walk = t.WalkUntilTalking(fw::Keys::Right); !walk) return walk;
             return t.PlayUntilStory(StoryBeat::AmbushFoesStanding);
         },
         StoryBeat::AmbushFoesStanding},
    });
    // The arena's set-up makes 46 (the fight next) as it loads, whatever value up to 48 he brings, so
    // its step is played after the chain, whose last continue must bring back the value its step ended
    // at. He comes in onto the checkpoint under the arena's door, and the gate boss's scene starts as
    // he stands on the floor (48): that slot is the save before the gate boss.
    Restart();
    ASSERT_TRUE(ContinueLands(StoryBeat::AmbushFoesStanding));
    ASSERT_TRUE(GoBackToTheSentinelHall());
    ASSERT_TRUE(DoorLoadsTheArenaAtTheFight());
    ASSERT_TRUE(PlayUntilStory(StoryBeat::GateBossTalkStarted));
    Restart();
    OwnFolder();
    EXPECT_TRUE(SlotIs(test::JoinBeforeTheGateBoss()));
    // Its continue lands in the arena, the fight set up again from its opening; the boss's scene holds
    // the player as he lands (the next chain plays it).
    ASSERT_TRUE(StartChainTitle());
    EXPECT_TRUE(SlotIsThePreparedSave("02_before_the_gate_boss.sav"));  // the started game finds the content
    ASSERT_TRUE(ContinueByKeys(slot));
    ASSERT_TRUE(LandsInPlay(StoryBeat::AtTheGateBoss, false));
    EXPECT_EQ(MainGame::CurrentLevelName(), levelname::LevelNameGateBossRoom);
    ASSERT_TRUE(HandOver());
}

// The prepared save before the gate boss holds exactly the slot this chain ends on.
TEST_F(PlaythroughToTheGateBossRunTest, ThePreparedSaveBeforeTheGateBossIsWhereThisChainEnds) {
    OwnFolder();
    ASSERT_TRUE(StartChainTitle());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::PreparedSavePath("02_before_the_gate_boss.sav"), bytes));
    EXPECT_TRUE(SlotBytesAre(bytes, test::JoinBeforeTheGateBoss()));
}

}  // namespace
}  // namespace game
