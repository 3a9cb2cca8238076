// Where the level-object save puts an elevator: at its first stop, whichever stop it starts at or
// rides to, so the file's place and its first stop never part.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "fw/ContentManager.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "objects/structures/Elevator.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

class ElevatorSavePlaceTest : public SavedRoomTest<> {
protected:
    // The saved elevator's "x" and "y", in map pixels.
    fw::Vector2 SavedPlace() const {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(FilePath().c_str()));
        for (pugi::xml_node group : doc.child("map").children("objectgroup"))
            for (pugi::xml_node o : group.children("object"))
                if (std::string(o.attribute("name").value()) == kind::KindElevator)
                    return fw::Vector2(o.attribute("x").as_float(), o.attribute("y").as_float());
        ADD_FAILURE() << "no elevator saved";
        return {};
    }
};

TEST_F(ElevatorSavePlaceTest, AnElevatorIsSavedAtItsFirstStopWhereverItStands) {
    using namespace key;
    LevelFile file;
    file.Framed();
    // Three stops apart; it starts at the second, and the file's place is the first.
    file.Objects = Object(kind::KindLevelSettings, 0, 0) + Object(kind::KindElevator, 128, 192,
                                                                  {{KeyElevatorStop1X, "512"},
                                                                   {KeyElevatorStop1Y, "768"},
                                                                   {KeyElevatorStop2X, "640"},
                                                                   {KeyElevatorStop2Y, "1024"},
                                                                   {KeyElevatorStop3X, "768"},
                                                                   {KeyElevatorStop3Y, "1280"},
                                                                   {KeyElevatorStart, "1"}});
    WriteRoom(file);
    level = LevelReader::Load("room");
    ASSERT_NE(level, nullptr);
    MainGame::CurrentLevel = level;
    auto lift = First<Elevator>(level->Objects);
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->Position, fw::Vector2(640.0f, 1024.0f));
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        lift->TargetStop = target;
        lift->Position = lift->Stops[static_cast<size_t>(target)];
        editor->Save();
        EXPECT_EQ(SavedPlace(), fw::Vector2(128.0f, 192.0f));  // the first stop, in map pixels
    }
}

}  // namespace
}  // namespace game::test
