// The property keys of the doors, exits, switches, barriers, gates and triggers in the level-object mode;
// each case on a fixture object made by the catalogue and selected alone.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "editor/ObjectProperties.h"
#include "names/KindNames.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SwitchLinkedObject.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Each row gives a case name, the kind, a setup or nullptr, the keys, and a check on the object
// afterwards. With nullptr the expected numbers rest on the values the catalogue gives the kind,
// so changing a kind's defaults can break a row though its keys still work. Held keys choose the
// property and pressed keys step it, while some properties answer a single press. The designated
// fields must stay in the order held, pressed, as the language requires declaration order.
TEST_F(PropertyKeysTest, DoorsExitsSwitchesBarriersGatesAndTriggers) {
    // Many rows pin a limit or a value off the usual steps, and kinds differ in how they treat
    // one. A lever's Channel stays at 4 on Up, yet a loaded 7 steps down to 6 and isn't pulled
    // straight into range. A door's EntryId of -3 becomes 0 as soon as N is held, with no arrow
    // pressed. A gate's Side of 5 and a shutter's height of 200 are left alone. Up has no common
    // direction either: it takes an exit zone from 64 to 0 but grows a linked object.
    Run({
        {"bar: H with Shift and Up, then no more",
         kind::KindExtendingBarrier,
         [](LevelObject& o) { o.Size = fw::Vector2(32.0f, 100.0f); },
         {.held = {K::H, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) {
             // One Up press with Shift held takes 32 off the height the setup gave: 100 - 32 = 68.
             EXPECT_EQ(o.Size.Y, 68.0f);
             // Length is checked apart from the box because the setup writes only Size: it ends at
             // 160 while the box is 68 high, so it isn't copied from the height.
             EXPECT_EQ(As<ExtendingBarrier>(o).Length, 160);
         }},
        {"bar 40 by 192 is not changed by H",
         kind::KindExtendingBarrier,
         [](LevelObject& o) { o.Size = fw::Vector2(40.0f, 192.0f); },
         {.held = {K::H}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(o.Size, fw::Vector2(40.0f, 192.0f)); }},
        {"bar R turns it and its box",
         kind::KindExtendingBarrier,
         [](LevelObject& o) { o.Size = fw::Vector2(32.0f, 150.0f); },
         {.pressed = {K::R}},
         [](LevelObject& o) {
             // The setup leaves Orientation alone, so 2 is what one press of R makes of the
             // catalogue's value.
             EXPECT_EQ(As<ExtendingBarrier>(o).Orientation, 2);
             // Turning swaps the sides, 32 by 150 becoming 150 by 32. The unequal sides matter,
             // since a square box would pass even if nothing were swapped.
             EXPECT_EQ(o.Size, fw::Vector2(150.0f, 32.0f));
         }},
        {"lever N Up at 4 stays",
         kind::KindLeverPanel,
         [](LevelObject& o) { As<LeverPanel>(o).Channel = 4; },
         {.held = {K::N}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<LeverPanel>(o).Channel, 4); }},
        {"lever N Down at 7 gives 6",
         kind::KindLeverPanel,
         [](LevelObject& o) { As<LeverPanel>(o).Channel = 7; },
         {.held = {K::N}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<LeverPanel>(o).Channel, 6); }},
        {"door N clamps a loaded -3",
         kind::KindLevelDoor,
         [](LevelObject& o) { As<LevelDoor>(o).EntryId = -3; },
         {.held = {K::N}},
         [](LevelObject& o) { EXPECT_EQ(As<LevelDoor>(o).EntryId, 0); }},
        {"door K leads into its own level",
         kind::KindLevelDoor,
         nullptr,
         {.pressed = {K::K}},
         [](LevelObject& o) { EXPECT_EQ(As<LevelDoor>(o).TargetLevel, "edit-room.tmx"); }},
        {"door A period wins",
         kind::KindLevelDoor,
         nullptr,
         {.held = {K::A}, .pressed = {K::Right, K::OemPeriod}},
         [](LevelObject& o) { EXPECT_EQ(As<LevelDoor>(o).Parallax, fw::Vector2(0.0f, 0.0f)); }},
        {"exit B from 0 gives 1",
         kind::KindLevelExitZone,
         nullptr,
         {.pressed = {K::B}},
         [](LevelObject& o) { EXPECT_EQ(As<LevelExitZone>(o).Side, 1); }},
        {"exit W Up lowers the height",
         kind::KindLevelExitZone,
         [](LevelObject& o) { o.Size.Y = 64.0f; },
         {.held = {K::W}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 0.0f); }},
        {"sliding door W Down with Shift",
         kind::KindSlidingDoor,
         nullptr,
         {.held = {K::W, K::RightShift}, .pressed = {K::Down}},
         [](LevelObject& o) {
             // No setup runs here, so 224 is the catalogue's height after a single Down step with
             // W and the right Shift held.
             EXPECT_EQ(o.Size.Y, 224.0f);
             // The door keeps its height twice, as the box's float and as this whole number, and
             // the key has to move both together.
             EXPECT_EQ(As<SlidingDoor>(o).ClosedHeight, 224);
         }},
        {"gate W Up and Down: Up only",
         kind::KindProximityGate,
         nullptr,
         {.held = {K::W}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) {
             // Both arrows arrive in one case and only Up may count. The shutter row below presses
             // the same pair and expects its height to go from 256 to 320, so the two kinds can't
             // share one rule for this.
             EXPECT_EQ(o.Size.Y, 160.0f);
             // BarHeight has to follow the box to the same 160, or the gate's own height and its
             // box would disagree after an edit.
             EXPECT_EQ(As<ProximityGate>(o).BarHeight, 160);
         }},
        {"gate E from 5 leaves 5",
         kind::KindProximityGate,
         [](LevelObject& o) { As<ProximityGate>(o).Side = 5; },
         {.pressed = {K::E}},
         [](LevelObject& o) { EXPECT_EQ(As<ProximityGate>(o).Side, 5); }},
        {"shutter Up and Down at 256 give 320",
         kind::KindShutter,
         [](LevelObject& o) { o.Size.Y = 256.0f; },
         {.held = {K::W}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 320.0f); }},
        {"shutter 200 never changes",
         kind::KindShutter,
         [](LevelObject& o) { o.Size.Y = 200.0f; },
         {.held = {K::W}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 200.0f); }},
        {"linked object E Up grows it",
         kind::KindSwitchLinkedObject,
         nullptr,
         {.held = {K::E}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 220.0f); }},
        {"linked object link id stays on a sheet",
         kind::KindSwitchLinkedObject,
         nullptr,
         {.held = {K::C}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<SwitchLinkedObject>(o).LinkId, 0); }},
        {"linked object frame rate never 0",
         kind::KindSwitchLinkedObject,
         [](LevelObject& o) { As<SwitchLinkedObject>(o).FramesPerSecond = 1; },
         {.held = {K::F}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<SwitchLinkedObject>(o).FramesPerSecond, 1); }},
        {"link switch E Up shrinks it",
         kind::KindLinkSwitch,
         nullptr,
         {.held = {K::E}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.Y, 60.0f); }},
        {"trigger N Up and period give 0",
         kind::KindScriptTrigger,
         nullptr,
         {.held = {K::N}, .pressed = {K::Up, K::OemPeriod}},
         [](LevelObject& o) { EXPECT_EQ(As<ScriptTrigger>(o).ActionScript, 0); }},
        {"trigger M steps the near script",
         kind::KindScriptTrigger,
         nullptr,
         {.held = {K::M, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<ScriptTrigger>(o).ProximityScript, 10); }},
    });
}

}  // namespace
}  // namespace game::test
