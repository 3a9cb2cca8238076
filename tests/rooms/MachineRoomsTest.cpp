// The rooms of the machines: the rover course's jukebox, the blast tunnel's charge and the lift's two
// landings.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "names/LevelNames.h"
#include "objects/features/ExplosiveCharge.h"
#include "objects/features/Jukebox.h"
#include "objects/structures/BeamEmitter.h"
#include "progress/ProgressRecord.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

// Runs each room's setup on the fixture's shared level_ and checks the objects there afterwards;
// no frames are stepped in between.
TEST_F(RoomObjectsSetupTest, JukeboxChargeAndLiftRooms) {
    LevelSetup::Run(Room(levelname::LevelNameJukeboxRoom));
    ASSERT_EQ(CountOf<Jukebox>(level_), 1);
    EXPECT_EQ(AllOf<Jukebox>(level_)[0]->Position, fw::Vector2(832.0f, 512.0f));

    for (bool exploded : {false, true}) {
        // Objects from the previous setup would otherwise stay in the list and could break the
        // count of exactly one charge.
        level_.Objects.clear();
        // The flag is set before the setup runs because the charge's expected starting frame
        // depends on it: 8 when exploded, 0 when not.
        Progress().StoryFlag11 = exploded;
        LevelSetup::Run(Room(levelname::LevelNameChargeRoom));
        const auto charges = AllOf<ExplosiveCharge>(level_);
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0]->Position, fw::Vector2(512.0f, 512.0f));
        EXPECT_EQ(charges[0]->Frame, exploded ? 8 : 0);
    }

    for (const char* room :
         {levelname::LevelNameLoweredLiftRoom, levelname::LevelNameRaisedLiftRoom, "mossy_steps.tmx"}) {
        // The beam starts at Y 500, which is neither landing's height, so a room that leaves it
        // alone can be told from one that moves it.
        auto beam = std::make_shared<BeamEmitter>(fw::Vector2(100.0f, 500.0f));
        beam->Start = fw::Vector2(100.0f, 400.0f);
        beam->Range = 150;
        level_.Objects = {beam};
        LevelSetup::Run(Room(room));
        // Lowered is Start.Y plus Range, 400 + 150 = 550; raised is 400 - 150 = 250; the unrelated
        // room keeps 500. Wrapping the names in std::string compares text, not pointers.
        const float expected = room == std::string(levelname::LevelNameLoweredLiftRoom)  ? 550.0f
                               : room == std::string(levelname::LevelNameRaisedLiftRoom) ? 250.0f
                                                                                         : 500.0f;
        EXPECT_EQ(beam->Position.Y, expected) << room;
    }
}

}  // namespace
}  // namespace game::roomtest
