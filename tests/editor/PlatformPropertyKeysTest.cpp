// The platforms' property keys in the level-object mode (and the crusher's): their own keys, then the
// rotating platform's arm and centre, the carry bridge's mount, the ferry's end, the generator's rise
// and the wandering character's leaving side; each case on a fixture object made by the catalogue and
// selected alone.
#include <string>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/RotatingPlatform.h"

namespace game::test {
namespace {

using K = fw::Keys;

// The expected numbers fix step sizes, limits and wraps together. The shuttle's floor is tested on
// the width before the step: at 128 Left is refused, but 150 still loses a full 64 and lands on
// 86, below the floor. The tinted platform has no such floor and passes 0 to -32. Start angles
// stay from 0 to below 360 and land on multiples of 5, so 355 goes up to 0, 72 goes up to 75 and
// not 77, and 0 goes down to 355.
TEST_F(PropertyKeysTest, PlatformsAndCrusher) {
    // A row gives its name, the kind to make, an optional setup, the keys of the frame and the
    // check. A nullptr setup leaves the object as the fixture made it, so those expected values
    // also depend on the fixture's defaults. Rows with two arrows pressed at once pin which one
    // counts when a property takes a single direction. Most checks compare floats exactly because
    // whole numbers and halves have an exact binary form; 0.9 has none, hence its EXPECT_FLOAT_EQ.
    Run({
        {"shuttle B narrows to 128 and no further",
         kind::KindOscillatingPlatform,
         nullptr,
         {.held = {K::B}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.X, 128.0f); }},
        {"shuttle of 150 narrows to 86",
         kind::KindOscillatingPlatform,
         [](LevelObject& o) { o.Size.X = 150.0f; },
         {.held = {K::B}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.X, 86.0f); }},
        {"M at 1 with Down stays 1",
         kind::KindOscillatingPlatform,
         [](LevelObject& o) { As<OscillatingPlatform>(o).Speed = 1; },
         {.held = {K::M}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<OscillatingPlatform>(o).Speed, 1); }},
        {"E moves the far end only",
         kind::KindOscillatingPlatform,
         nullptr,
         {.held = {K::E}, .pressed = {K::Right, K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<OscillatingPlatform>(o).PointB, fw::Vector2(704.0f, 384.0f)); }},
        {"mover R turns it upright",
         kind::KindMovingPlatform,
         nullptr,
         {.pressed = {K::R}},
         [](LevelObject& o) {
             // Upright means that the motion lies wholly on Y. Comparing the whole vector also
             // catches an X part left over from before the turn.
             EXPECT_EQ(o.Parameter, fw::Vector2(0.0f, -3.0f));
             // The shape has to turn with the motion: 64 wide and 192 tall. A turn that changed
             // only the speed would pass the check above and fail here.
             EXPECT_EQ(o.Size, fw::Vector2(64.0f, 192.0f));
         }},
        {"tinted W with Shift past 0",
         kind::KindTintedPlatform,
         [](LevelObject& o) { o.Size.X = 0.0f; },
         {.held = {K::W, K::LeftShift}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.X, -32.0f); }},
        {"carry R wraps 3 to 0",
         kind::KindCarryPlatform,
         [](LevelObject& o) { As<CarryPlatform>(o).TriggerFacing = 3; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(As<CarryPlatform>(o).TriggerFacing, 0); }},
        {"carry E lifts a 0 length to 16",
         kind::KindCarryPlatform,
         [](LevelObject& o) { As<CarryPlatform>(o).MaxWidth = 0; },
         {.held = {K::E}},
         [](LevelObject& o) {
             // No arrow is pressed in this row, so holding E is enough to raise a length of 0 to
             // 16.
             EXPECT_EQ(As<CarryPlatform>(o).MaxWidth, 16);
             // The setup writes only MaxWidth, so this pins the direction part after the same
             // frame: X has to read 1 along with the new length.
             EXPECT_EQ(o.Parameter.X, 1.0f);
         }},
        {"crusher at rest: W changes nothing and holds the arrows",
         kind::KindCrusher,
         [](LevelObject& o) { o.Parameter = fw::Vector2(0.0f, 0.0f); },
         {.held = {K::W}, .pressed = {K::Right}},
         [](LevelObject& o) { EXPECT_EQ(o.Size, fw::Vector2(128.0f, 128.0f)); }},
        {"right-mover: Right moves its home side",
         kind::KindCrusher,
         [](LevelObject& o) { o.Size.X = 256.0f; },
         {.held = {K::W}, .pressed = {K::Right}},
         [](LevelObject& o) {
             // Right makes this crusher narrower, not wider, because the side being moved is the
             // home side: 256 less one step of 64 is 192.
             EXPECT_EQ(o.Size.X, 192.0f);
             // The width alone can't tell which side moved, since pulling in the opposite side
             // would also give 192. The origin shows that it was the home side.
             EXPECT_EQ(As<Crusher>(o).Origin.X, 704.0f);
         },
         true},
        {"crusher E Up then Left",
         kind::KindCrusher,
         nullptr,
         {.held = {K::E}, .pressed = {K::Up, K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter, fw::Vector2(-0.5f, 0.0f)); }},
        {"crusher T wraps the start phase",
         kind::KindCrusher,
         [](LevelObject& o) { As<Crusher>(o).StartState = 3; },
         {.pressed = {K::T}},
         [](LevelObject& o) { EXPECT_EQ(As<Crusher>(o).StartState, 0); }},
        {"rotating W from 355 Up gives 0",
         kind::KindRotatingPlatform,
         [](LevelObject& o) { As<RotatingPlatform>(o).StartAngle = 355.0f; },
         {.held = {K::W}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).StartAngle, 0.0f); }},
        {"rotating W from 72 Up gives 75",
         kind::KindRotatingPlatform,
         [](LevelObject& o) { As<RotatingPlatform>(o).StartAngle = 72.0f; },
         {.held = {K::W}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).StartAngle, 75.0f); }},
        {"rotating W with Shift from 0 Down gives 355",
         kind::KindRotatingPlatform,
         nullptr,
         {.held = {K::W, K::LeftShift}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).StartAngle, 355.0f); }},
        {"rotating T: Down wins",
         kind::KindRotatingPlatform,
         nullptr,
         {.held = {K::T}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) { EXPECT_FLOAT_EQ(o.Parameter.Y, 0.9f); }},
        {"effect T: Up wins over Left",
         kind::KindEffectPlatform,
         nullptr,
         {.held = {K::T}, .pressed = {K::Left, K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter, fw::Vector2(0.0f, 0.5f)); }},
    });
}

// Covers properties that are points, directions or counts. The arm stays at 64 steps when Up is
// pressed there, and goes from 3 to 4 when Up and Down come together. Turning round negates the
// value and keeps its size, on both axes for the carry platform: (3, -1) becomes (-3, 1). Unlike
// the rows where one arrow wins, the points and the leaving side take one arrow per axis, so Down
// with Right gives (1, 1).
TEST_F(PropertyKeysTest, ArmCentreMountAndLeavingSide) {
    Run({
        {"rotating E stops at the longest arm",
         kind::KindRotatingPlatform,
         [](LevelObject& o) { As<RotatingPlatform>(o).RadiusSteps = 64; },
         {.held = {K::E}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).RadiusSteps, 64); }},
        {"rotating E: Up wins over Down",
         kind::KindRotatingPlatform,
         [](LevelObject& o) { As<RotatingPlatform>(o).RadiusSteps = 3; },
         {.held = {K::E}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).RadiusSteps, 4); }},
        {"rotating Q with Shift moves the centre, not the platform",
         kind::KindRotatingPlatform,
         nullptr,
         {.held = {K::Q, K::LeftShift}, .pressed = {K::Up, K::Right}},
         [](LevelObject& o) { EXPECT_EQ(As<RotatingPlatform>(o).Centre, fw::Vector2(704.0f, 256.0f)); }},
        {"rotating R turns the spin round",
         kind::KindRotatingPlatform,
         [](LevelObject& o) { o.Parameter.X = 2.0f; },
         {.pressed = {K::R}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.X, -2.0f); }},
        {"carry Q turns the shrink round",
         kind::KindCarryPlatform,
         [](LevelObject& o) { o.Parameter = fw::Vector2(3.0f, -1.0f); },
         {.pressed = {K::Q}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter, fw::Vector2(-3.0f, 1.0f)); }},
        {"carry T moves the mount on screen axes",
         kind::KindCarryPlatform,
         [](LevelObject& o) {
             // Equal coordinates make the two axes easy to compare: Up lowers Y and Left lowers X,
             // both from 100 to 96. Y grows downwards, as on the screen.
             As<CarryPlatform>(o).TriggerPoint = {100.0f, 100.0f};
         },
         {.held = {K::T}, .pressed = {K::Up, K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<CarryPlatform>(o).TriggerPoint, fw::Vector2(96.0f, 96.0f)); }},
        {"wandering K: Down and Right point it down-right",
         kind::KindWanderingNpc,
         nullptr,
         {.held = {K::K}, .pressed = {K::Down, K::Right}},
         [](LevelObject& o) { EXPECT_EQ(As<WanderingNpc>(o).ExitDirection, fw::Vector2(1.0f, 1.0f)); }},
        {"ferry, under the kind name it keeps: E moves its end by a tile",
         kind::KindCrumblingPlatform,
         [](LevelObject& o) {
             // The end is set here so that the expected point follows from the row itself: Right
             // adds a tile of 64 to 640, and Up takes 64 from 320.
             As<FerryPlatform>(o).PointB = {640.0f, 320.0f};
         },
         {.held = {K::E}, .pressed = {K::Up, K::Right}},
         [](LevelObject& o) {
             // The row asks for the object by one constant and compares its Kind with another, so
             // the two have to keep naming the same stored kind.
             EXPECT_EQ(o.Kind, std::string(kind::KindFerryPlatformStored));
             // The cast in As has to find a FerryPlatform behind that kind name; the end then
             // stands at 640 + 64 = 704 and 320 - 64 = 256.
             EXPECT_EQ(As<FerryPlatform>(o).PointB, fw::Vector2(704.0f, 256.0f));
         }},
        {"ferry B with Left stops at two tiles",
         kind::KindCrumblingPlatform,
         [](LevelObject& o) { o.Size.X = 128.0f; },
         {.held = {K::B}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.X, 128.0f); }},
        {"generator W raises the rise speed",
         kind::KindPlatformGenerator,
         [](LevelObject& o) { o.Parameter.Y = 2.0f; },
         {.held = {K::W}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Parameter.Y, 3.0f); }},
    });
}

}  // namespace
}  // namespace game::test
