// Rooms as the world builds them (their level files and their set-up), at each story value a player can
// be in them: who stands there, and what each gives a player who talks to him or comes near. Nobody
// speaks from a spot where no one is drawn, nobody stands there with nothing to say, every script a
// character holds is true at that value (its table row's stretch), and his words hang from him.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "ui/WarpMenu.h"
#include "world/LevelReader.h"

namespace game {
namespace {

// One who speaks in a room: how he shows ("look N", "stone" for a script trigger, "spot" for a simple
// character, who is not drawn, "summons" for a spot that calls a visitor, who speaks where she appears),
// where his words come from, and the scripts he runs.
struct Speaker {
    std::string Shown;
    fw::Vector2 At;
    std::set<int> Scripts;
};

std::vector<Speaker> SpeakersOf(const Level& room) {
    std::vector<Speaker> out;
    const auto add = [](std::set<int>& to, int id) {
        if (id > 0) to.insert(id);
    };
    for (const auto& o : room.Objects) {
        Speaker s;
        if (auto n = std::dynamic_pointer_cast<TalkingNpc>(o)) {
            s = {"look " + std::to_string(n->Look), n->Position, {}};
            for (int i = 0; i < std::min(n->ScriptCount, TalkingNpc::MaxScripts); ++i)
                add(s.Scripts, n->ScriptIds[static_cast<size_t>(i)]);
            add(s.Scripts, n->AutoScriptId);
        } else if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) {
            if (spot->IsSignpost()) continue;  // a sign's line is read, and the sign is drawn
            s = {"spot", spot->TalkPosition, {}};
            for (int i = 0; i < std::min(spot->ScriptCount, SimpleNpc::MaxScripts); ++i)
                add(s.Scripts, spot->ScriptIds[static_cast<size_t>(i)]);
            add(s.Scripts, spot->AutoScriptId);
        } else if (std::dynamic_pointer_cast<NpcSummonSpot>(o)) {
            s = {"summons", NpcSummonSpot::VisitorPoint(), {NpcSummonSpot::VisitorScript}};
        } else if (auto stone = std::dynamic_pointer_cast<ScriptTrigger>(o)) {
            s = {"stone", stone->Position, {}};
            add(s.Scripts, stone->ActionScript);
            add(s.Scripts, stone->ProximityScript);
        } else {
            continue;
        }
        out.push_back(s);
    }
    return out;
}

// The labels of words that are read rather than spoken.
const std::set<std::string> ReadLabels = {"Notice: ", "Sign: "};

// {"look 15: 77", "stone: 701"}: the room's speakers and the scripts each runs.
using Cast = std::multiset<std::string>;
Cast ListedCast(const std::vector<Speaker>& speakers) {
    Cast out;
    for (const Speaker& s : speakers) {
        std::string row = s.Shown + ":";
        for (int id : s.Scripts) row += " " + std::to_string(id);
        out.insert(row);
    }
    return out;
}

class StoryCastTest : public ::testing::Test {
protected:
    void SetUp() override {
        roomtest::MakeRoomSetupServices();
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    }
    // The room's level file, read and set up at this story value as a load does (the reader keeps each
    // character to his stretch of the story).
    static std::shared_ptr<Level> RoomAt(const char* name, int story) {
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        std::shared_ptr<Level> room = LevelReader::Load(name);
        if (!room) return nullptr;
        MainGame::CurrentLevel = room;
        LevelSetup::Run(*room);
        return room;
    }
    // The lines a script queues in either box, run from where its speaker stands; the story and the
    // boxes are left as they were.
    static std::vector<DialogueLine> Spoken(int script, fw::Vector2 at) {
        const int story = MainGame::ProgressRecordInstance->StoryProgress;
        DialogueScripts::Run(script, at);
        std::vector<DialogueLine> lines = MainGame::DialogueBoxInstance->Lines;
        const auto& alt = MainGame::DialogueBoxAltInstance->Lines;
        lines.insert(lines.end(), alt.begin(), alt.end());
        MainGame::DialogueBoxInstance->Lines.clear();
        MainGame::DialogueBoxAltInstance->Lines.clear();
        MainGame::CutsceneSprites.clear();
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        return lines;
    }
};

// Who stands in each room at the story values that matter: Tally at the lookout early, and in the detour
// beside Tinker Jo's bench while the story is at the lift (where the map sends the player), nobody there on the morning after the mountain shook (the dawn is watched from the detour,
// where Old Brann, Tally and Sera wait that morning only; the passers-by keep away from the detour while
// the camp's people gather there), the ember stone only at the story's end; Old
// Brann by the launch pad's capsule from the day the lift is found dead to its repair, but for the day
// he waits in the workshop (drawn, only while the story sends the player there); Foreman Hask at the bay
// on the landing only, drawn both times.
TEST_F(StoryCastTest, EachRoomHoldsItsCastAtItsStoryPointOnly) {
    struct Case {
        const char* room;
        int story;
        Cast cast;
    };
    // The workshop's beacons and the twins stand there whatever the story: Wren starts their quarrel.
    const Cast workshopStones = {"stone: 211", "stone: 212", "stone: 213", "look 27:", "look 28: 222"};
    Cast workshopWithBrannAndDorran = workshopStones;
    workshopWithBrannAndDorran.insert("look 2: 22");
    workshopWithBrannAndDorran.insert("look 3: 60");
    const Case cases[] = {
        {levelname::LevelNameLookout, StoryBeat::NewGame, {"look 15: 77"}},
        {levelname::LevelNameLookout, StoryBeat::WardenHallCleared, {}},
        {levelname::LevelNameLookout, StoryBeat::SentToTheLaunchPad, {}},
        {levelname::LevelNameLookout, StoryBeat::RepairingTheLaunchPad, {}},
        {levelname::LevelNameLookout, StoryBeat::HiveQueenFightStarted, {}},
        {levelname::LevelNameLookout, StoryBeat::BeamGuardianDefeated, {}},
        {levelname::LevelNameLookout, StoryBeat::MountainShook, {}},
        {levelname::LevelNameDetourRoom,
         StoryBeat::MountainShook,
         {"look 2: 1002", "look 15: 1018", "look 20:", "look 11: 171"}},
        {levelname::LevelNameDetourRoom,
         StoryBeat::SentBackThroughTheTunnels,
         {"look 2: 1001", "look 14: 57", "look 11: 171", "look 31: 2003"}},
        {levelname::LevelNameLookout, StoryBeat::SentToTheFirstWarp, {}},
        {levelname::LevelNameLookout, StoryBeat::SentBackToTheWorkshop, {}},
        {levelname::LevelNameLookout, StoryBeat::StoryEnded, {"stone: 701"}},
        {levelname::LevelNameDetourRoom,
         StoryBeat::WardenHallCleared,
         {"look 12: 1009", "look 15: 77", "look 11: 171"}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::NewGame, {}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::WickGaveHisGift, {}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::WardenHallCleared, {"look 2: 22"}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheWorkshop, {}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::SentToTheLaunchPad, {"look 2: 22"}},
        {levelname::LevelNameProgressCapRoom, StoryBeat::RepairingTheLaunchPad, {"look 2: 22"}},
        {levelname::LevelNameProgressSevenRoom, StoryBeat::WardenHallCleared, workshopStones},
        {levelname::LevelNameProgressSevenRoom, StoryBeat::SentToTheWorkshop, workshopWithBrannAndDorran},
        {levelname::LevelNameProgressSevenRoom, StoryBeat::SentToTheLaunchPad, workshopStones},
        {levelname::LevelNameProgressSevenRoom, StoryBeat::SentBackToTheWorkshop, workshopStones},
        {levelname::LevelNameFlightRoom,
         StoryBeat::LandedAtTheBay,
         {"look 24: 220", "look 6: 217", "look 19: 218", "look 1: 620 621"}},
        {levelname::LevelNameFlightRoom,
         StoryBeat::SentUpTheWatchtower,
         {"look 6: 217", "look 19: 218", "look 1: 620 621"}},
    };
    for (const Case& c : cases) {
        const auto room = RoomAt(c.room, c.story);
        ASSERT_NE(room, nullptr) << c.room;
        EXPECT_EQ(ListedCast(SpeakersOf(*room)), c.cast) << c.room << " at story " << c.story;
    }
}

// Marrow, whose news moves the story on from the detour's mark, waits in the detour while the map marks
// it for her, and nowhere else: not in the hermit's room, where the foreman who sends the player on speaks.
TEST_F(StoryCastTest, MarrowWaitsInTheDetourOnlyWhileTheMapSendsThePlayerThere) {
    struct Case {
        const char* room;
        int story;
        bool marrow;
    };
    const Case cases[] = {
        {levelname::LevelNameDetourRoom, StoryBeat::SentThroughTheDetour, true},
        {levelname::LevelNameDetourRoom, StoryBeat::SmokeBlocksTheTunnel, false},
        {levelname::LevelNameDetourRoom, StoryBeat::WardenHallCleared, false},
        {levelname::LevelNameHermitRoom, StoryBeat::SentToTheHermit, false},
        {levelname::LevelNameHermitRoom, StoryBeat::SentThroughTheDetour, false},
    };
    for (const Case& c : cases) {
        const auto room = RoomAt(c.room, c.story);
        ASSERT_NE(room, nullptr) << c.room;
        const bool there = std::any_of(room->Objects.begin(), room->Objects.end(), [](const auto& o) {
            const auto n = std::dynamic_pointer_cast<ScriptedNpc>(o);
            return n && n->ScriptId == 770;
        });
        EXPECT_EQ(there, c.marrow) << c.room << " at story " << c.story;
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, c.story) << "arriving moves nothing";
    }
}

// At every story value a player can be in the room (the story opens it then), each who speaks there
// is drawn, holds only scripts true at that value, and each of them gives him words that hang from him.
TEST_F(StoryCastTest, EveryoneInTheRoomSpeaksWordsTrueThereFromWhereHeStands) {
    for (const char* name :
         {levelname::LevelNameLookout, levelname::LevelNameWarpRoom8, levelname::LevelNameProgressCapRoom,
          levelname::LevelNameFlightRoom, levelname::LevelNameProgressSevenRoom}) {
        const story::RoomRange* range = story::RoomOf(name);
        ASSERT_NE(range, nullptr) << name;
        const int first = range->First;
        const int last = range->Last;
        for (int story = first; story <= last; ++story) {
            const auto room = RoomAt(name, story);
            ASSERT_NE(room, nullptr) << name;
            const int at = MainGame::ProgressRecordInstance->StoryProgress;  // as the set-up left it
            const auto speakers = SpeakersOf(*room);
            // Whether someone of the room stands there.
            const auto standsThere = [&speakers](fw::Vector2 p) {
                return std::any_of(speakers.begin(), speakers.end(), [p](const Speaker& o) { return o.At == p; });
            };
            for (const Speaker& s : speakers) {
                for (int id : s.Scripts) {
                    EXPECT_TRUE(scripts::WordsHoldAt(id, at)) << name << ": " << s.Shown << "'s " << id << " at " << at;
                    const auto lines = Spoken(id, s.At);
                    if (lines.empty()) {
                        ADD_FAILURE() << name << ": " << s.Shown << " says nothing (" << id << ") at " << at;
                        continue;
                    }
                    // His words open the talk, or, in a talk between two who stand in the room (the twins'
                    // quarrel) or one the player opens (Dorran's of the bridge), the other's do and his follow.
                    const fw::Vector2 opens = lines.front().Anchor;
                    const bool his = std::any_of(lines.begin(), lines.end(),
                                                 [&s](const DialogueLine& l) { return l.Anchor == s.At; });
                    const bool playerOpens = lines.front().Speaker == text::SpeakerPlayer;
                    EXPECT_TRUE(opens == s.At || (his && (standsThere(opens) || playerOpens)))
                        << name << ": " << s.Shown << "'s " << id << " at " << at << " opens from (" << opens.X << ", "
                        << opens.Y << ")";
                    // An undrawn spot may hold what a player reads (the notice on a drawn board), never a
                    // character's words.
                    if (s.Shown == "spot") {
                        EXPECT_TRUE(ReadLabels.contains(scripts::SpeakerOf(lines.front().Text.c_str())))
                            << name << " at " << at << ": \"" << lines.front().Text << "\" from an undrawn talk spot";
                    }
                }
            }
        }
    }
}

// The camp market's shrine stone calls its visitor only once the core's guardian has fallen, when she
// has news to give: at any other story value it is a stone and no more.
TEST_F(StoryCastTest, TheShrineStoneCallsOnlyWhenItsVisitorHasNews) {
    for (int story = StoryBeat::NewGame; story <= StoryBeat::StoryEnded; ++story) {
        const auto room = RoomAt(levelname::LevelNameWarpRoom8, story);
        ASSERT_NE(room, nullptr);
        const auto speakers = SpeakersOf(*room);
        const auto summons =
            std::count_if(speakers.begin(), speakers.end(), [](const Speaker& s) { return s.Shown == "summons"; });
        EXPECT_EQ(summons, story == StoryBeat::CoreGuardianDefeated ? 1 : 0) << "at story " << story;
    }
}

}  // namespace
}  // namespace game
