// The property keys of the elevator, the large objects, the spawners and the breakables in the
// level-object mode; each case on a fixture object made by the catalogue and selected alone.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/PhasingBlock.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Feeds one table of key combinations to the fixture's `Run` and checks the field each one should
// change. Rows sharing a kind are read together, since one fixes the usual step and its neighbour
// the limit or modifier. For the elevator, Q and Up take stop 1 from 320 to 256, a 64-unit tile,
// while Shift makes it 316, a step of 4. The foe spawner's pair settles which key wins when Down
// and Up arrive together: from 2 Down gives 1 and Up doesn't undo it, but at 0 Down has nowhere to
// go and Up gives 1.
TEST_F(PropertyKeysTest, ElevatorLargeObjectsSpawnersAndBreakables) {
    // A row holds its name, the kind, an optional setup, the keys and the check; `nullptr` leaves
    // the object with its starting values. The kind must create the class named in that row's
    // `As<>`. Setups put a value at its edge, such as a mode of 3 that wraps to 0 or a cycle of 1
    // that Down may not shorten. `.held` has to precede `.pressed`, as designated initializers
    // follow declaration order. For the wave spawner only left Shift enlarges the step, from 0.01
    // to 0.1.
    Run({
        {"elevator Q Up moves stop 1 a tile",
         kind::KindElevator,
         nullptr,
         {.held = {K::Q}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<Elevator>(o).Stops[0], fw::Vector2(640.0f, 256.0f)); }},
        {"elevator Q with Shift: 4",
         kind::KindElevator,
         nullptr,
         {.held = {K::Q, K::RightShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<Elevator>(o).Stops[0].Y, 316.0f); }},
        {"elevator start stop stays a stop",
         kind::KindElevator,
         nullptr,
         {.held = {K::T}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<Elevator>(o).StartStop, 0); }},
        {"beam emitter T wraps 3 to 0",
         kind::KindLargeInteractiveObjectB,
         [](LevelObject& o) { As<BeamEmitter>(o).Mode = 3; },
         {.pressed = {K::T}},
         [](LevelObject& o) { EXPECT_EQ(As<BeamEmitter>(o).Mode, 0); }},
        {"beam emitter Y Right widens",
         kind::KindLargeInteractiveObjectB,
         nullptr,
         {.held = {K::Y}, .pressed = {K::Right}},
         [](LevelObject& o) { EXPECT_EQ(As<BeamEmitter>(o).RangeX, 232); }},
        {"large vent R turns it and its box",
         kind::KindKeyProximityObjectLarge,
         nullptr,
         {.pressed = {K::R}},
         [](LevelObject& o) {
             // No setup runs here, so the 2 depends on the direction a new vent starts with as
             // well as on R.
             EXPECT_EQ(o.Parameter.X, 2.0f);
             // The box must follow the direction: here its long side, 492, lies along X. Checking
             // the parameter alone would miss a box left in its former orientation.
             EXPECT_EQ(o.Size, fw::Vector2(492.0f, 128.0f));
         }},
        {"large vent N steps the on second",
         kind::KindKeyProximityObjectLarge,
         nullptr,
         {.held = {K::N}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<DirectedJetVent>(o).StartSecond, 3); }},
        {"arrow block R wraps 3 to 0",
         kind::KindLargeInteractiveObject,
         [](LevelObject& o) { o.Parameter.X = 3.0f; },
         {.pressed = {K::R}},
         [](LevelObject& o) {
             // The setup starts at 3, the last direction, so one press shows the wrap to 0 instead
             // of a step to 4.
             EXPECT_EQ(o.Parameter.X, 0.0f);
             // The setup leaves the size alone, so this holds the block to one 64-unit tile square
             // after the wrap.
             EXPECT_EQ(o.Size, fw::Vector2(64.0f, 64.0f));
         }},
        {"foe spawner Down and Up from 2 give 1",
         kind::KindFoeSpawner,
         [](LevelObject& o) { As<FoeSpawner>(o).FoeKind = 2; },
         {.held = {K::T}, .pressed = {K::Down, K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeSpawner>(o).FoeKind, 1); }},
        {"foe spawner Down and Up from 0 give 1",
         kind::KindFoeSpawner,
         [](LevelObject& o) { As<FoeSpawner>(o).FoeKind = 0; },
         {.held = {K::T}, .pressed = {K::Down, K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeSpawner>(o).FoeKind, 1); }},
        {"wave spawner E: Down only",
         kind::KindFoeWaveSpawner,
         [](LevelObject& o) { o.Parameter.X = 2.0f; },
         {.held = {K::E}, .pressed = {K::Down, K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.X, 1.0f); }},
        {"wave spawner W period zeroes",
         kind::KindFoeWaveSpawner,
         nullptr,
         {.held = {K::W}, .pressed = {K::Up, K::Right, K::OemPeriod}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeWaveSpawner>(o).ParallaxFactor, fw::Vector2(0.0f, 0.0f)); }},
        {"wave spawner W Up raises the vertical factor",
         kind::KindFoeWaveSpawner,
         nullptr,
         {.held = {K::W}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeWaveSpawner>(o).ParallaxFactor, fw::Vector2(0.0f, 0.01f)); }},
        {"wave spawner left Shift W Down and Left",
         kind::KindFoeWaveSpawner,
         nullptr,
         {.held = {K::W, K::LeftShift}, .pressed = {K::Down, K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeWaveSpawner>(o).ParallaxFactor, fw::Vector2(-0.1f, -0.1f)); }},
        {"wave spawner right Shift keeps the small step",
         kind::KindFoeWaveSpawner,
         nullptr,
         {.held = {K::W, K::RightShift}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<FoeWaveSpawner>(o).ParallaxFactor, fw::Vector2(0.0f, -0.01f)); }},
        {"breakable cycle keeps one second",
         kind::KindBreakableObject,
         [](LevelObject& o) { As<PhasingBlock>(o).CycleLength = 1; },
         {.held = {K::T}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<PhasingBlock>(o).CycleLength, 1); }},
        {"dropper H has no block",
         kind::KindDropper,
         nullptr,
         {.held = {K::H}, .pressed = {K::Down}},
         [](LevelObject&) {},
         true},
    });
}

}  // namespace
}  // namespace game::test
