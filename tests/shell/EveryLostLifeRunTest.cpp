// Every way a life is lost (a foe's hit, a fall out of the room, a hazard's hold, the pool's capture,
// the last life's game over and its continue) brings play back in a room as its load makes it: named as
// its file, with no mark of the lost life left on it, its story steps held to the story's table, and a
// save made there naming it. Each way is met by keys from a slot saved in the room it happens in (the
// checkpoint's room) and from one saved in the room next door, whose checkpoint stays there.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "enemies/Enemy.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/LevelDoor.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"

namespace game {
namespace {

using B = StoryBeat;

class EveryLostLifeRunTest : public test::PlaythroughRun {
protected:
    EveryLostLifeRunTest() : PlaythroughRun("shell-every-lost-life") {}

    static constexpr int HarmFrames = 1800;                // half a minute of game time to walk into the harm
    static constexpr int BackInPlayFrames = 900;           // the death, the reload and the arrival
    static constexpr int EndingFrames = 1200;              // the hold, and the game-over sequence until a tap continues
    static constexpr int EndingShownCounter = 260;         // the ending counter once the sequence stands
    static constexpr float BesideTheDoor = 128.0f;         // world units between the slot's place and its door
    static constexpr int HopEvery = 40;                    // frames between his jumps at a foe
    static constexpr int MostLossesToTheEnd = 3;           // lives a run to a game over may lose on its way
    static constexpr fw::Keys AtTheFoes = fw::Keys::None;  // no way of his own: he runs at the nearest foe

    struct Case {
        const char* What;
        const char* SlotRoom;     // the slot's checkpoint: where a lost life starts again
        const char* ByDoorTo;     // the slot puts him beside its door to this room; null: at its checkpoint
        const char* Through;      // the room he walks into first, by its door or exit; null: none
        std::vector<Move> Moves;  // then across it this way
        int Story;
        int Lives;      // the slot's
        int MaxHealth;  // the slot's
        fw::Keys Way;   // the way he walks, hopping, until the harm takes him (or AtTheFoes)
        const char* StartsAgainIn;
    };

    // Slot 1 saved in the case's room at its story value, holding what a played game holds by then.
    static bool WriteSlot(const Case& c) {
        const std::shared_ptr<Level> map = LevelReader::LoadFile(c.SlotRoom, Level::PathFor(c.SlotRoom));
        if (!map) return false;
        fw::Vector2 at;
        if (c.ByDoorTo) {
            const auto door = levelquery::FirstWhere<LevelDoor>(
                *map, [&](const LevelDoor& d) { return d.TargetLevel == c.ByDoorTo; });
            if (!door) return false;
            // On the room's side of the door.
            const bool nearTheRight = door->Position.X > static_cast<float>(map->PlayfieldBounds().Center().X);
            at = door->Position + fw::Vector2(nearTheRight ? -BesideTheDoor : BesideTheDoor, 0.0f);
        } else {
            const auto checkpoint = levelquery::First<Checkpoint>(*map);
            if (!checkpoint) return false;
            at = Checkpoint::RespawnPointFor(checkpoint->Position);
        }
        SlotData d = test::SlotHoldingLoadFigures("checkpoint", "0:30:00", SlotFile::CompletionSummary(c.Story),
                                                  c.Lives, c.MaxHealth);
        PlaceSlot(d, c.SlotRoom, c.Story, at);
        return test::WriteSlotFile(d, 1);
    }

    // Standing in play, alive, with the HUD, no scene moving him.
    bool Standing() const {
        const Player& p = ThePlayer();
        return Playing() && MainGame::CurrentLevel && p.OnGround && p.DeathTimer == 0.0f && p.RespawnTimer <= 0.0f &&
               p.Health > 0 && !Harmed() && !p.Scripted && !p.Suspended && MainGame::HudVisible &&
               MainGame::EndingCounter == 0;
    }
    ::testing::AssertionResult StandingWithin(int frames) {
        for (int n = 0; n < frames && !Standing(); ++n) {
            if (Talking() && !ReadAllLines()) return ::testing::AssertionFailure() << "a talk does not end";
            Step();
        }
        if (Standing()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "not standing in play in " << MainGame::CurrentLevelName();
    }

    // On with the key held, hopping over what stops him and reading what is said on the way, until a
    // harm holds him.
    ::testing::AssertionResult WalkIntoTheHarm(fw::Keys way) {
        for (int tries = 0; tries < TalksOnTheWay && !Harmed(); ++tries) {
            InProcessRun::WalkHopping(
                way, [] { return Harmed() || Talking(); }, HarmFrames);
            fw::input::ResetAll();
            if (Talking() && !ReadAllLines()) return ::testing::AssertionFailure() << "a talk does not end";
        }
        if (Harmed()) return ::testing::AssertionSuccess();
        Screenshot("unharmed");
        return ::testing::AssertionFailure() << "nothing took him in " << MainGame::CurrentLevelName() << " at "
                                             << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
    }

    // Runs at the nearest foe, turning as it moves and jumping at it, until it hits him.
    ::testing::AssertionResult RunAtTheFoes() {
        for (int n = 0; n < HarmFrames && !Harmed(); ++n) {
            const Player& p = ThePlayer();
            const Enemy* nearest = nullptr;
            for (const auto& foe : MainGame::CurrentLevel->Foes)
                if (foe->Alive && (!nearest || std::abs(foe->Position.X - p.Position.X) <
                                                   std::abs(nearest->Position.X - p.Position.X)))
                    nearest = foe.get();
            if (!nearest) break;
            const bool right = nearest->Position.X > p.Position.X;
            Hold(fw::Keys::Right, right);
            Hold(fw::Keys::Left, !right);
            Hold(fw::Keys::Z, n % HopEvery < JumpHoldFrames);
            Step();
        }
        fw::input::ResetAll();
        if (Harmed()) return ::testing::AssertionSuccess();
        Screenshot("unhit");
        return ::testing::AssertionFailure() << "no foe hit him in " << MainGame::CurrentLevelName() << " at "
                                             << ThePlayer().Position.X << "," << ThePlayer().Position.Y;
    }

    // The game-over sequence stands, and a tap on the screen continues.
    ::testing::AssertionResult ContinueAfterTheEnding() {
        if (!StepUntil([] { return MainGame::EndingCounter >= EndingShownCounter; }, EndingFrames))
            return ::testing::AssertionFailure() << "no game over in " << MainGame::CurrentLevelName();
        fw::input::TouchDown(1, 640.0f, 360.0f);
        Step();
        fw::input::TouchUp(1);
        Step();
        if (MainGame::EndingCounter != 0) return ::testing::AssertionFailure() << "the tap does not continue";
        return ::testing::AssertionSuccess();
    }

    // The room keeps its name while the harm holds him, and the story's table rules it: a step no row
    // declares there is refused.
    static ::testing::AssertionResult RuledByTheTable(const std::string& room) {
        const Level& level = *MainGame::CurrentLevel;
        if (level.Name != room || level.FileName() != room)
            return ::testing::AssertionFailure()
                   << "the level is named " << level.Name << " (its file " << level.FileName() << "), not " << room;
        const int story = Record().StoryProgress;
        const int refused = MainGame::RefusedStorySteps;
        const bool taken = story::Take(B::StoryEnded, story::ByLine(story::trigger::HermitMarksHerRoomLine));
        const bool counted = MainGame::RefusedStorySteps == refused + 1;
        MainGame::RefusedStorySteps = refused;  // looked at: the step was asked for on purpose
        if (taken || Record().StoryProgress != story || !counted)
            return ::testing::AssertionFailure() << "a step no row declares was taken in " << room << " from " << story;
        return ::testing::AssertionSuccess();
    }
    // The room he plays in again is as its load made it: named, ruled by the table, and with no lost
    // life's mark left on it (which would hold its rules and frame steps).
    static ::testing::AssertionResult AsItsLoadMadeIt(const std::string& room) {
        if (auto ruled = RuledByTheTable(room); !ruled) return ruled;
        if (MainGame::CurrentLevel->MarkedForReload())
            return ::testing::AssertionFailure()
                   << "a lost life's mark stands on " << room << " with no reload to come";
        return ::testing::AssertionSuccess();
    }

    // Quit to the title by the pause menu, which saves: the slot names the room and the story; then the
    // slot continued by keys comes back there, as its load makes it.
    ::testing::AssertionResult SavedAndContinuedIn(const std::string& room, int story) {
        if (auto quit = QuitToTitleByKeys(); !quit) return quit;
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(1), bytes))
            return ::testing::AssertionFailure() << "no slot saved";
        const SlotData saved = SlotFile::Read(bytes, SavePassphrase::Get()).Data;
        if (saved.CheckpointLevel != room || saved.StoryProgress != story)
            return ::testing::AssertionFailure() << "the slot names " << saved.CheckpointLevel << " at story "
                                                 << saved.StoryProgress << ", not " << room << " at " << story;
        if (auto back = ContinueByKeys(1); !back) return back;
        if (auto standing = StandingWithin(BackInPlayFrames); !standing) return standing;
        return AsItsLoadMadeIt(room);
    }
};

TEST_F(EveryLostLifeRunTest, EachWayBringsPlayBackInARoomAsItsLoadMakesIt) {
    using K = fw::Keys;
    const Case cases[] = {
        // The pool in the market's pit holds him, and he is sent back.
        {"a capture", "camp_market.tmx", nullptr, nullptr, {}, B::SentToTheHermit, 15, 10, K::Right, "camp_market.tmx"},
        {"a capture",
         "market_stall.tmx",
         "camp_market.tmx",
         "camp_market.tmx",
         {},
         B::SentToTheHermit,
         15,
         10,
         K::Right,
         "market_stall.tmx"},
        // The ember pool's lava holds him as it burns.
        {"a hazard", "ember_pool.tmx", nullptr, nullptr, {}, B::WickSentYouOn, 15, 10, K::Right, "ember_pool.tmx"},
        {"a hazard",
         "lower_caverns.tmx",
         "ember_pool.tmx",
         "ember_pool.tmx",
         {},
         B::WickSentYouOn,
         15,
         10,
         K::Left,
         "lower_caverns.tmx"},
        // The ember pool's walker, at a touch with one health point.
        {"a hit",
         "ember_pool.tmx",
         "lower_caverns.tmx",
         nullptr,
         {},
         B::WickSentYouOn,
         15,
         1,
         AtTheFoes,
         "ember_pool.tmx"},
        {"a hit",
         "lower_caverns.tmx",
         "ember_pool.tmx",
         "ember_pool.tmx",
         {},
         B::WickSentYouOn,
         15,
         1,
         AtTheFoes,
         "lower_caverns.tmx"},
        // Down the foundry's open shaft, out of the room.
        {"a fall", "foundry.tmx", nullptr, nullptr, {}, B::WickGaveHisGift, 15, 10, K::Right, "foundry.tmx"},
        {"a fall",
         "pillar_fall.tmx",
         "foundry.tmx",
         "foundry.tmx",
         {},
         B::SentBackToTheWorkshop,
         15,
         10,
         K::Left,
         "pillar_fall.tmx"},
        // The last life lost to the pool: the game over, and a tap on it continues.
        {"a game over",
         "camp_market.tmx",
         nullptr,
         nullptr,
         {},
         B::SentToTheHermit,
         0,
         10,
         K::Right,
         "camp_market.tmx"},
        // With the checkpoint in a room the story keeps shut, the camp takes him in, and the continue
        // starts there again: out onto the mossy steps and into their pit.
        {"a game over", "gatehouse.tmx", nullptr, "mossy_steps.tmx", ToTheCavernsLadder(Walking(CavernsLadderX())),
         B::SentToTheHermit, 0, 10, K::Right, levelname::LevelNameStart},
    };
    ASSERT_TRUE(StartTitle(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.What) + " from a slot in " + c.SlotRoom);
        ASSERT_TRUE(WriteSlot(c));
        ASSERT_TRUE(SlotPickedByKeys(1));
        // The title's lives option keeps his lives from falling under its floor, and every title sets it:
        // a game over needs it off.
        const bool gameOver = c.Lives == 0;
        if (gameOver) MainGame::MenuOptionFlag = false;
        ASSERT_TRUE(PressUntil(fw::Keys::Enter, [&] { return LeavingTitle(); }));
        ASSERT_TRUE(StandingWithin(BackInPlayFrames));
        const int refusedLoads = MainGame::RefusedRoomEntries;
        // A slot with no lives left continues with his last (a life picked up on the way is lost again).
        for (int loss = 0; loss < MostLossesToTheEnd; ++loss) {
            if (c.Through) ASSERT_TRUE(WalkInto(c.Through));
            for (const Move& move : c.Moves) ASSERT_TRUE(MakeMove(move));
            const std::string harmedIn = MainGame::CurrentLevelName();
            ASSERT_TRUE(c.Way == AtTheFoes ? RunAtTheFoes() : WalkIntoTheHarm(c.Way));
            EXPECT_TRUE(RuledByTheTable(harmedIn)) << "while the harm holds him";
            if (!gameOver) break;
            ASSERT_TRUE(StepUntil([&] { return MainGame::EndingCounter > 0 || Standing(); }, BackInPlayFrames));
            if (MainGame::EndingCounter > 0) break;
        }
        if (gameOver) ASSERT_TRUE(ContinueAfterTheEnding());
        ASSERT_TRUE(StandingWithin(BackInPlayFrames));
        EXPECT_EQ(MainGame::RefusedRoomEntries, refusedLoads) << "a load was asked for a room the story keeps shut";
        EXPECT_TRUE(AsItsLoadMadeIt(c.StartsAgainIn));
        EXPECT_TRUE(SavedAndContinuedIn(c.StartsAgainIn, c.Story));
        MainGame::BackToTitleRequest = true;
        ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    }
}

}  // namespace
}  // namespace game
