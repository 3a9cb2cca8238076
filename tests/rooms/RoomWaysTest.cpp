// Every room of the world, read from its map and set up at every story value of its stretch (those no
// step reaches too, which a save may hold), then run for a while by the game's own frame step: each door, exit zone and drop leads where the
// room's map file says. A room may send a way elsewhere only where that is its design, by a row below.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "rooms/RoomScript.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game {
namespace {

// Frames of the room's own step after its set-up: long enough for a step that waits a moment.
constexpr int StepFrames = 30;

// One way out of a room: the kind, where it stands (pixels), and where it leads.
struct Way {
    std::string Kind;
    int X = 0;
    int Y = 0;
    std::string Target;
    int Entry = 0;
    bool operator==(const Way&) const = default;
};

std::string Described(const Way& w) {
    return w.Kind + " at (" + std::to_string(w.X) + ", " + std::to_string(w.Y) + ") to " + w.Target + " entry " +
           std::to_string(w.Entry);
}

// The room's ways, keyed by the object that is each: a way the room's set-up or step made, retargeted or
// moved shows as a difference from the map's.
std::map<const LevelObject*, Way> WayOfEach(const Level& room) {
    std::map<const LevelObject*, Way> out;
    const auto at = [](const LevelObject& o, std::string kind, std::string target, int entry) {
        return Way{std::move(kind), static_cast<int>(o.Position.X), static_cast<int>(o.Position.Y), std::move(target),
                   entry};
    };
    for (const auto& o : room.Objects) {
        if (auto d = std::dynamic_pointer_cast<LevelDoor>(o)) {
            out[o.get()] = at(*o, "door", d->TargetLevel, d->EntryId);
        } else if (auto z = std::dynamic_pointer_cast<LevelExitZone>(o)) {
            out[o.get()] = at(*o, "exit zone", z->TargetLevel, z->EntryId);
        } else if (std::dynamic_pointer_cast<DropEntrance>(o)) {
            // The map marks only the spot; a drop leads to the second drop level unless its room says not.
            out[o.get()] = at(*o, "drop", DropEntrance::TargetHere(), DropEntrance::DropEntryId);
        }
    }
    return out;
}

// A room whose set-up sends a way elsewhere by design: the room, the story values at which it does, and why.
struct Retarget {
    const char* Room;
    int First;
    int Last;
    const char* Why;
};
const Retarget DesignedRetargets[] = {
    {"sinkhole_deep", StoryBeat::NewGame, StoryBeat::StoryEnded,
     "the deep sinkhole is the first drop level, and its own drop leads down into itself again"},
};

const Retarget* DesignedRetarget(std::string_view room, int story) {
    for (const Retarget& r : DesignedRetargets)
        if (room == r.Room && story >= r.First && story <= r.Last) return &r;
    return nullptr;
}

class RoomWaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        roomtest::MakeRoomSetupServices();
        MainGame::CameraInstance = std::make_shared<Camera>(MainGame::VirtualResolutionInstance);
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    }

    // The ways that differ from the map's once the room is set up at the story value and has run a while.
    std::vector<std::string> MovedWays(const std::string& file, int story) {
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
        MainGame::PlayerInstance = std::make_shared<Player>();
        std::shared_ptr<Level> room = LevelReader::Load(file);
        if (!room) return {"the map does not load"};
        MainGame::CurrentLevel = room;
        const std::map<const LevelObject*, Way> mapped = WayOfEach(*room);
        LevelSetup::Run(*room);
        for (int i = 0; i < StepFrames && MainGame::CurrentLevel == room; ++i) script_.Update(test::OneFrame);
        std::vector<std::string> out;
        for (const auto& [object, way] : WayOfEach(*room)) {
            const auto was = mapped.find(object);
            if (was == mapped.end()) {
                out.push_back("a " + Described(way) + " the map does not hold");
            } else if (!(was->second == way)) {
                out.push_back(Described(was->second) + " now leads as " + Described(way));
            }
        }
        return out;
    }

    test::LogCapture log_;
    RoomScript script_;
};

TEST_F(RoomWaysTest, EveryWayOutOfEveryRoomLeadsWhereItsMapSaysAtEveryValueTheRoomIsOpen) {
    int rooms = 0;
    for (const story::RoomRange& range : story::Rooms()) {
        if (range.SecondOf) continue;  // a second name has no map of its own
        ++rooms;
        const std::string file = std::string(range.Room) + ".tmx";
        // Every value of the stretch, those no step reaches too: a save may hold any of them.
        for (int story = range.First; story <= range.Last; ++story) {
            const int refusedBefore = MainGame::RefusedStorySteps;
            const std::vector<std::string> moved = MovedWays(file, story);
            // The room's set-up and step take every step they make at every value of its stretch.
            if (const int refused = MainGame::RefusedStorySteps - refusedBefore; refused > 0) {
                ADD_FAILURE() << range.Room << " at story " << story << ": " << refused << " step(s) refused";
                MainGame::RefusedStorySteps = refusedBefore;
            }
            if (DesignedRetarget(range.Room, story)) continue;
            for (const std::string& m : moved) ADD_FAILURE() << range.Room << " at story " << story << ": " << m;
        }
    }
    EXPECT_GT(rooms, 0);
}

// The designed retargets are real: each one still moves a way, so a row cannot outlive what it names.
TEST_F(RoomWaysTest, EachDesignedRetargetMovesAWayAtItsValues) {
    for (const Retarget& r : DesignedRetargets) {
        const std::string file = std::string(r.Room) + ".tmx";
        const story::RoomRange* range = story::RoomOf(r.Room);
        ASSERT_NE(range, nullptr) << r.Room;
        for (int story : {std::max(r.First, range->First), std::min(r.Last, range->Last)})
            EXPECT_FALSE(MovedWays(file, story).empty()) << r.Room << " at story " << story << ": " << r.Why;
    }
}

}  // namespace
}  // namespace game
