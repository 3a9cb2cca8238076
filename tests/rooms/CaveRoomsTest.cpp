// The caves of the story's first steps: the hermit's hollow and her room, the detour, the workshop and the
// warden's hall.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/CastLooks.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "ui/Hud.h"
#include "world/LevelReader.h"

namespace game::roomtest {
namespace {

// The hermit's room as the world builds it, at every story value: a character speaks only words true at
// that value (the rows of the script tables say where), none but the foreman calls a passing player
// over, and the foreman, there only while the story sends the player to him, is drawn where his
// greeting comes from.
TEST_F(LevelSetupTest, TheHermitsRoomSpeaksOnlyWordsTrueAtEachStoryValue) {
    constexpr int ForemanScript = 132;
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    for (int story = StoryBeat::NewGame; story <= StoryBeat::StoryEnded; ++story) {
        const std::shared_ptr<Level> room = LevelReader::Load(levelname::LevelNameHermitRoom);
        ASSERT_NE(room, nullptr);
        story::SetStoryProgressForTests(Progress(), story);
        LevelSetup::Run(*room);
        std::shared_ptr<TalkingNpc> foreman;
        for (const auto& o : room->Objects) {
            if (auto n = std::dynamic_pointer_cast<TalkingNpc>(o)) {
                for (int i = 0; i < n->ScriptCount; ++i)
                    EXPECT_TRUE(scripts::WordsHoldAt(n->ScriptIds[static_cast<size_t>(i)], story))
                        << "look " << n->Look << " holds script " << n->ScriptIds[static_cast<size_t>(i)] << " at "
                        << story;
                if (n->AutoScriptId == ForemanScript) {
                    foreman = n;
                } else {
                    EXPECT_EQ(n->AutoScriptId, 0) << "look " << n->Look << " calls a passer-by over at " << story;
                }
            }
            if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) {  // the talk spots left are signposts
                EXPECT_NE(spot->ScriptIds[0], ForemanScript) << "an undrawn foreman at " << story;
            }
        }
        EXPECT_EQ(foreman != nullptr, story == StoryBeat::SentToTheHermit) << story;
        if (!foreman) continue;
        DialogueScripts::Run(ForemanScript, foreman->Position);  // as his greeting runs
        const auto& lines = MainGame::DialogueBoxInstance->Lines;
        ASSERT_FALSE(lines.empty());
        for (const auto& line : lines) {
            if (line.Speaker == text::SpeakerForemanHask) {
                EXPECT_EQ(line.Anchor, foreman->Position);
            }
        }
        MainGame::DialogueBoxInstance->Lines.clear();
    }
}

// The hollow's hermit sends the player on to her room: she waits by her fire from the elder's errand until
// the story sends the player through the detour, and not before or after.
TEST_F(LevelSetupTest, TheHollowsHermitStaysOnlyWhileTheStorySendsThePlayerToHer) {
    constexpr int HermitScript = 197;
    for (int progress : {StoryBeat::NewGame, StoryBeat::SentToTheTerminal, StoryBeat::SentToTheHermit,
                         StoryBeat::SentThroughTheDetour, StoryBeat::HiveQueenFightStarted}) {
        level_.Objects = {Talker(21, 100.0f, HermitScript), Talker(7)};
        story::SetStoryProgressForTests(Progress(), progress);
        LevelSetup::Run(Room(levelname::LevelNameHermitHollow));
        const bool waits = progress == StoryBeat::SentToTheTerminal || progress == StoryBeat::SentToTheHermit;
        EXPECT_EQ(CountOf<TalkingNpc>(level_), waits ? 2 : 1) << progress;
    }
}

// The workshop's Old Brann waits only while the story sends the player there; the signposts by its doors,
// which come before him in the room, and the twins, who stand there too, stay.
TEST_F(LevelSetupTest, TheWorkshopsCharacterLeavesButItsSignpostsStay) {
    constexpr int BrannLook = 2;
    constexpr int TwinsLook = 27;
    constexpr int CharacterScript = 22;
    MainGame::DevelopmentFlag = true;
    for (int progress :
         {StoryBeat::SentToTheWorkshop - 1, StoryBeat::SentToTheWorkshop + 0, StoryBeat::SentToTheWorkshop + 1}) {
        auto character = Talker(BrannLook, 100.0f, CharacterScript);
        level_.Objects = {Signpost(4406), Signpost(4424), character, Talker(TwinsLook, 100.0f, 222)};
        story::SetStoryProgressForTests(Progress(), progress);
        LevelSetup::Run(Room(levelname::LevelNameProgressSevenRoom));
        EXPECT_EQ(SignpostsOf(level_), 2) << progress;
        EXPECT_EQ(CountOf<TalkingNpc>(level_), progress == StoryBeat::SentToTheWorkshop ? 2 : 1) << progress;
        const bool stays = std::find(level_.Objects.begin(), level_.Objects.end(), character) != level_.Objects.end();
        EXPECT_EQ(stays, progress == StoryBeat::SentToTheWorkshop) << progress;
    }
}

// Who waits in the detour, and when, is its level file's (each character's stretch of the story): the
// set-up leaves the characters as they are and follows the story with the drone, the far exit and the gates.
TEST_F(LevelSetupTest, DetourRoomByProgress) {
    struct Case {
        int progress;
        bool gatesOpen;
    };
    const Case cases[] = {{StoryBeat::WickGaveHisGift, false},
                          {StoryBeat::CraftBoarded, false},
                          {StoryBeat::SentBackThroughTheTunnels, false},
                          {StoryBeat::MountainShook, true},
                          {StoryBeat::FirstGateOpened, true}};
    for (const Case& c : cases) {
        auto gate = std::make_shared<ProximityGate>(fw::Vector2(0.0f, 0.0f));
        auto far = std::make_shared<LevelExitZone>(1, "x.tmx", fw::Vector2(900.0f, 0.0f));
        level_.Objects = {Talker(cast::LookOldBrann), Talker(cast::LookTally), gate, far,
                          std::make_shared<ShootableNpc>(fw::Vector2(0.0f, 0.0f))};
        story::SetStoryProgressForTests(Progress(), c.progress);
        LevelSetup::Run(Room(levelname::LevelNameDetourRoom));
        EXPECT_EQ(CountOf<TalkingNpc>(level_), 2) << c.progress;
        EXPECT_EQ(!gate->Closed, c.gatesOpen) << c.progress;
        EXPECT_EQ(far->TargetLevel, c.progress > StoryBeat::SentUpTheWatchtower
                                        ? std::string(levelname::LevelNameDetourTarget)
                                        : "x.tmx");
        EXPECT_EQ(CountOf<ShootableNpc>(level_), c.progress > StoryBeat::SentUpTheWatchtower ? 0 : 1);
    }
}

// The room's foes return on every visit: clearing them later in the story leaves the story as it is.
TEST_F(RoomScriptTest, BigFoeRoomClearedAgainLaterKeepsTheStory) {
    for (int later : {StoryBeat::SentToTheWorkshop, StoryBeat::SentBackThroughTheTunnels, StoryBeat::StoryEnded}) {
        SCOPED_TRACE(later);
        Level& level = In(levelname::LevelNameBigFoeRoom, later);
        AddFoe(fw::Vector2(0.0f, 0.0f));
        Frame();
        level.Foes.clear();
        Frame();
        EXPECT_EQ(Story(), later);
    }
}

TEST_F(RoomScriptTest, BigFoeRoomWakesItsCharacterOnceTheLastFoeFalls) {
    Level& level = In(levelname::LevelNameBigFoeRoom, StoryBeat::WickGaveHisGift);
    auto& npc = Add<TalkingNpc>();
    npc.AutoScriptDone = true;
    auto& lever = Add<LeverPanel>(fw::Vector2(0.0f, 0.0f));
    auto& barrier = Add<ExtendingBarrier>(fw::Vector2(0.0f, 0.0f), 1, 3);
    AddFoe(fw::Vector2(0.0f, 0.0f));
    Frame();
    EXPECT_EQ(Story(), StoryBeat::WickGaveHisGift);
    level.Foes.clear();
    Frame();
    EXPECT_EQ(Story(), StoryBeat::WardenHallCleared);
    EXPECT_FALSE(npc.AutoScriptDone);
    EXPECT_TRUE(MainGame::TimedHintActive);
    ASSERT_EQ(MainGame::HudInstance->Notifications.size(), 3u);  // the hint's two lines, then ours
    EXPECT_EQ(MainGame::HudInstance->Notifications.back().Text, text::TextFoesCleared);
    Frame();
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 3u);

    // At 6 the character steps aside only while it shows frame 1 or more in state 4.
    npc.Waypoints[0] = fw::Vector2(100.0f, 0.0f);
    npc.WaypointPoses[0] = 3;
    npc.WaitTimer = 50.0f;
    npc.Pose = 4;
    npc.Frame = 0;
    Frame();
    EXPECT_EQ(npc.Waypoints[0].X, 100.0f);
    EXPECT_TRUE(lever.On);
    npc.Frame = 1;
    Frame();
    EXPECT_EQ(npc.Waypoints[0].X, 164.0f);
    EXPECT_EQ(npc.WaypointPoses[0], 0);
    EXPECT_EQ(npc.WaitTimer, 0.0f);
    EXPECT_FALSE(lever.On);
    EXPECT_FALSE(barrier.Extended);
}

// How far a line may hang from the one who speaks it and still be read as his (world units).
constexpr float BubbleReach = 256.0f;

template <typename Door>
bool LeadsTo(const Level& room, const std::string& target) {
    for (const auto& o : room.Objects)
        if (auto way = std::dynamic_pointer_cast<Door>(o); way && way->TargetLevel == target) return true;
    return false;
}

// By the old terminal Wick scolds Pip: she is a child of the camp, in a look of her own (not the ambush
// hall's hooded strangers'), and stands by him, so that every line of the talk his coming near starts
// hangs within reach of where it starts.
TEST_F(LevelSetupTest, PipIsAChildBesideWickAndTheTerminalsTalkHangsByThem) {
    EXPECT_NE(cast::LookPip, cast::LookHoodedStranger);
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    for (int story : {StoryBeat::SentToTheTerminal, StoryBeat::SentToTheHermit}) {
        const std::shared_ptr<Level> room = LevelReader::Load(levelname::LevelNameTerminalRoom);
        ASSERT_NE(room, nullptr);
        story::SetStoryProgressForTests(Progress(), story);
        LevelSetup::Run(*room);
        MainGame::CurrentLevel = room;  // where the talk finds Pip
        std::shared_ptr<TalkingNpc> wick, pip;
        for (const auto& o : room->Objects)
            if (auto n = std::dynamic_pointer_cast<TalkingNpc>(o)) {
                EXPECT_NE(n->Look, cast::LookHoodedStranger) << "a hooded stranger by the terminal at " << story;
                if (n->Look == cast::LookWick) wick = n;
                if (n->Look == cast::LookPip) pip = n;
            }
        ASSERT_TRUE(wick && pip) << story;
        MainGame::DialogueBoxInstance->Lines.clear();
        DialogueScripts::Run(wick->AutoScriptId, wick->Position);  // as his coming-near talk runs
        const auto& lines = MainGame::DialogueBoxInstance->Lines;
        ASSERT_FALSE(lines.empty()) << story;
        for (const auto& line : lines)
            EXPECT_LE(fw::Vector2::Distance(line.Anchor, wick->Position), BubbleReach)
                << line.Text << " hangs far from the talk at " << story;
        MainGame::DialogueBoxInstance->Lines.clear();
    }
}

// The ambush hall's strangers wear the hooded look, and no child of the camp stands among them.
TEST_F(LevelSetupTest, TheAmbushHallsStrangersAreHoodedAndNoneIsPip) {
    const std::shared_ptr<Level> hall = LevelReader::Load(levelname::LevelNameAmbushRoom);
    ASSERT_NE(hall, nullptr);
    int hooded = 0;
    for (const auto& o : hall->Objects)
        if (auto n = std::dynamic_pointer_cast<TalkingNpc>(o)) {
            EXPECT_NE(n->Look, cast::LookPip);
            hooded += n->Look == cast::LookHoodedStranger ? 1 : 0;
        }
    EXPECT_GT(hooded, 0);
}

// Wick's stone sends the player on to the swarm hall, far down past rooms he has not seen: the map's goal
// is the first room of the way, which opens off the Mossy Steps, a room of the first minutes.
TEST_F(LevelSetupTest, TheWayToTheSwarmHallIsMarkedFromARoomOfTheFirstMinutes) {
    const std::string goal = Progress().ObjectiveLevel(StoryBeat::WickSentYouOn);
    EXPECT_EQ(goal, levelname::LevelNameArea3A);
    EXPECT_TRUE(story::OpenAt(levelname::LevelNameArea1B, StoryBeat::NewGame));
    const std::shared_ptr<Level> steps = LevelReader::Load(levelname::LevelNameArea1B);
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(LeadsTo<LevelExitZone>(*steps, goal) || LeadsTo<LevelDoor>(*steps, goal));
}

}  // namespace
}  // namespace game::roomtest
