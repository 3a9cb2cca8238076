// The property keys of the camera zone, the hazards, the emitters, the dispensers and the covers in the
// level-object mode; each case on a fixture object made by the catalogue and selected alone.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/TimedInteractiveObject.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Feeds held and pressed keys to the object editor and checks the one field of the selected object
// that those keys should change. A row runs from a kind through an optional setup and an input to
// a check on that same object. The setup puts the field on a bound or just before a wrap, where an
// error of one step would show. A null setup leaves the object as the catalogue made it. Between
// them the rows tell apart values that wrap round, values that stop at a bound, and letters or
// arrows that win over others in the same frame.
TEST_F(PropertyKeysTest, CameraZoneHazardsEmittersDispensersAndCovers) {
    // Held letters choose the value and pressed arrows step it, while rows with a single pressed
    // letter cycle or toggle. The emitter's angle goes 345 + 15 = 360 and only the next press
    // gives 0, so 360 is a value of its own and must not be folded into 0. Its mode runs up to 4
    // and then returns to 0. Count at 1, StartMode at 2 and MaxSpeed at 4 stop at the bound and do
    // not wrap. With Shift the jet loses 32 for one Up, from 196 to 164. The deflector adds a
    // whole 1 and keeps its fraction, 2.5 to 3.5.
    Run({
        {"zone V takes the view's X",
         kind::KindCameraZone,
         nullptr,
         {.held = {K::V}},
         [](LevelObject& o) { EXPECT_EQ(As<CameraZone>(o).MinX, 640); }},
        {"zone W and E: W only",
         kind::KindCameraZone,
         nullptr,
         {.held = {K::W, K::E}, .pressed = {K::Right}},
         [](LevelObject& o) {
             // W and E are both held while Right is pressed once, so the row settles which letter
             // gets the arrow. The anchor's X at 644 shows that W took it.
             EXPECT_EQ(As<CameraZone>(o).Anchor.X, 644.0f);
             // The width must still be the 1280 a zone is made with. If both letters were served
             // in one frame, the anchor check above could pass and this one would catch the second
             // change.
             EXPECT_EQ(o.Size.X, 1280.0f);
         }},
        {"zone X toggles follow",
         kind::KindCameraZone,
         nullptr,
         {.pressed = {K::X}},
         [](LevelObject& o) { EXPECT_TRUE(As<CameraZone>(o).FollowX); }},
        {"emitter I at 1 with Down stays 1",
         kind::KindParticleEmitter,
         nullptr,
         {.held = {K::I}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<ParticleEmitter>(o).Count, 1); }},
        {"emitter R: 345 gives 360",
         kind::KindParticleEmitter,
         [](LevelObject& o) { As<ParticleEmitter>(o).Angle = 345.0f; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(As<ParticleEmitter>(o).Angle, 360.0f); }},
        {"emitter R: 360 gives 0",
         kind::KindParticleEmitter,
         [](LevelObject& o) { As<ParticleEmitter>(o).Angle = 360.0f; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(As<ParticleEmitter>(o).Angle, 0.0f); }},
        {"emitter E: 4 gives 0",
         kind::KindParticleEmitter,
         [](LevelObject& o) { As<ParticleEmitter>(o).Mode = 4; },
         {.pressed = {K::E}},
         [](LevelObject& o) { EXPECT_EQ(As<ParticleEmitter>(o).Mode, 0); }},
        {"trap R: 0 gives 1",
         kind::KindTimedInteractiveObject,
         [](LevelObject& o) { As<TimedInteractiveObject>(o).Orientation = 0; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(As<TimedInteractiveObject>(o).Orientation, 1); }},
        {"hazard arm T: Down only",
         kind::KindMovingHazard,
         nullptr,
         {.held = {K::T}, .pressed = {K::Down, K::Up}},
         [](LevelObject& o) { EXPECT_FLOAT_EQ(o.Parameter.Y, 0.9f); }},
        {"hazard arm R held reverses every frame",
         kind::KindMovingHazard,
         nullptr,
         {.held = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.X, -1.0f); }},
        {"column G at 2 with Up stays 2",
         kind::KindDeadlyColumn,
         [](LevelObject& o) { As<DeadlyColumn>(o).StartMode = 2; },
         {.held = {K::G}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<DeadlyColumn>(o).StartMode, 2); }},
        {"column F at 4 with Down stays 4",
         kind::KindDeadlyColumn,
         [](LevelObject& o) { As<DeadlyColumn>(o).MaxSpeed = 4; },
         {.held = {K::F}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<DeadlyColumn>(o).MaxSpeed, 4); }},
        {"jet 196 with Shift Up gives 164",
         kind::KindDebrisHazard,
         [](LevelObject& o) { o.Size.Y = 196.0f; },
         {.held = {K::H, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 164.0f); }},
        {"dispenser W at 45 gives 0",
         kind::KindItemDispenser,
         [](LevelObject& o) { o.Parameter.X = 45.0f; },
         {.pressed = {K::W}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.X, 0.0f); }},
        {"break block W at 5 gives 0",
         kind::KindHitBreakBlock,
         [](LevelObject& o) { o.Parameter.Y = 5.0f; },
         {.pressed = {K::W}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.Y, 0.0f); }},
        {"touch hazard Q moves its home only",
         kind::KindTouchHazard,
         nullptr,
         {.held = {K::Q}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<TouchHazard>(o).StartPosition.X, o.Position.X - 4.0f); }},
        {"decoration R at 0 stays 0",
         kind::KindAnimatedDecoration,
         [](LevelObject& o) { o.Parameter.Y = 0.0f; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.Y, 0.0f); }},
        {"deflector R: 2.5 gives 3.5",
         kind::KindProjectileDeflector,
         [](LevelObject& o) { o.Parameter.X = 2.5f; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.X, 3.5f); }},
        {"cover W with Shift: Left and Down",
         kind::KindFadingCover,
         nullptr,
         {.held = {K::W, K::LeftShift}, .pressed = {K::Left, K::Down}},
         [](LevelObject& o) { EXPECT_EQ(o.Size, fw::Vector2(96.0f, 160.0f)); }},
    });
}

}  // namespace
}  // namespace game::test
