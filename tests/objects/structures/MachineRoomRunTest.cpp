// The game binary, headless, in the machine room: a slot continued there puts the player on the floor
// past the crusher. Shooting the arrow block ahead of him along the beam corridor slides it toward the
// emitter, cutting the beam back, and he follows it to the end unharmed; jumping the block instead lands
// him in the beam. In the vent shaft a platform generator lifts him to its ledge.
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "names/AcquiredItem.h"
#include "names/LogNames.h"
#include "objects/ContinuedSlotRun.h"

namespace {

using testfiles::ReadText;

class MachineRoomRunTest : public game::test::ContinuedSlotRun {
protected:
    MachineRoomRunTest() : ContinuedSlotRun("objects-machine-room") {}

    void Seed(const std::string& room) {
        game::SlotData seed = SeedIn(room);
        seed.AcquiredItems = {game::AcquiredItem::AutoGun};
        WriteSlot(seed);
    }
};

// Right held from the start: up the step onto the arena floor, along it, down into the corridor,
// where the arrow block stops him.
const std::string WalkIn = "360 key down Right\n372 key down Z\n392 key up Z\n";

bool Loaded(const std::string& log, const std::string& room) {
    return log.find(game::log::LogLevelLoaded + room) != std::string::npos;
}

bool Respawned(const std::string& log) {
    return log.find(game::log::LogPlayerRespawnInPlace) != std::string::npos ||
           log.find(game::log::LogPlayerRespawnLoad) != std::string::npos;
}

TEST_F(MachineRoomRunTest, ShootingTheArrowBlockAlongCutsTheBeamBackToTheCorridorsEnd) {
    Seed("machine_room.tmx");
    std::string shooting = WalkIn;
    for (int frame = 640; frame < 940; frame += 45) shooting += std::to_string(frame) + " key tap C\n";
    ASSERT_EQ(Run("shoot", shooting, 1000, ShotAt(420, "shoot_arena") + ShotAt(700, "shoot_corridor")), 0)
        << ReadText(dir_ / "shoot.out");
    EXPECT_TRUE(Loaded(ReadText(dir_ / "docs" / "game.log"), "machine_room.tmx"));
    EXPECT_FALSE(Respawned(ReadText(dir_ / "docs" / "game.log"))) << ReadText(dir_ / "docs" / "game.log");

    // Jumping the block instead lands him in the beam: held, then back at the start.
    Seed("machine_room.tmx");
    ASSERT_EQ(Run("jump", WalkIn + "640 key down Z\n660 key up Z\n", 760), 0) << ReadText(dir_ / "jump.out");
    EXPECT_TRUE(Respawned(ReadText(dir_ / "docs" / "game.log"))) << ReadText(dir_ / "docs" / "game.log");
}

// A few steps onto the lower generator: its hatch opens under him and the platform it sends out
// carries him up to the upper one.
TEST_F(MachineRoomRunTest, TheVentShaftsGeneratorLiftsThePlayer) {
    Seed("vent_shaft.tmx");
    ASSERT_EQ(Run("shaft", "360 key down Right\n384 key up Right\n", 760,
                  ShotAt(450, "shaft_a") + ShotAt(560, "shaft_b") + ShotAt(680, "shaft_c")),
              0)
        << ReadText(dir_ / "shaft.out");
    const std::string log = ReadText(dir_ / "docs" / "game.log");
    EXPECT_TRUE(Loaded(log, "vent_shaft.tmx")) << log;
    EXPECT_FALSE(Respawned(log)) << log;
}

}  // namespace
