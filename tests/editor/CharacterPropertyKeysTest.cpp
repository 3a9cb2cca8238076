// The characters' property keys in the level-object mode: the talking, shootable and scripted characters,
// the wandering and simple ones, the notes, the shop and the giver; each case on a fixture object made by
// the catalogue and selected alone.
#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ObjectPropertyKeysTestSupport.h"
#include "names/KindNames.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"

namespace game::test {
namespace {

using K = fw::Keys;

// A case names a kind, an optional change to the fresh object, one frame of input and a check of
// the result. Passing nullptr as the change leaves the object as the fixture made it. A held
// letter picks the field and the arrows step it, so a case with two letters down shows which block
// goes first: N beats Q on the talking character, and Q beats A on the shootable one. The R case
// ends with true and an empty check, so that flag carries its whole claim, that the arrows moved
// the object.
TEST_F(PropertyKeysTest, TalkingShootableAndScriptedCharacters) {
    // Steps and limits belong to the kind and the field, so they can't be merged into one rule.
    // With Shift, Y on the talking character adds 10 for Up and 50 for Right, which makes 60 from
    // 0, while Y on the shootable one adds 5 for Up. The scripted X gives 10 - 50 = -40. Holding T
    // without an arrow brings a script count of 9 down to 5, and a frame rate of 1 stays 1 on
    // Down, but a radius of 5 may go down to -5.
    Run({
        {"N brings a loaded look into range without an arrow",
         kind::KindTalkingNpc,
         [](LevelObject& o) { As<TalkingNpc>(o).Look = 50; },
         {.held = {K::N}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).Look, 42); }},
        {"N and Q held: N only",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::N, K::Q}, .pressed = {K::Up}},
         [](LevelObject& o) {
             // Up reached the look through N's block, one step of 1.
             EXPECT_EQ(As<TalkingNpc>(o).Look, 1);
             // The next case shows that a vertical arrow under Q steps this pose, so any value but
             // 0 would mean Q's block ran too.
             EXPECT_EQ(As<TalkingNpc>(o).WaypointPoses[0], 0);
         }},
        {"Q moves walk point 1 along X",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::Q, K::LeftShift}, .pressed = {K::Right, K::Down}},
         [](LevelObject& o) {
             // With Shift the point moves by 64. Without it the shootable character's point moves
             // by 4 on each axis, from (640, 320) to (636, 316).
             EXPECT_EQ(As<TalkingNpc>(o).Waypoints[0].X, 640.0f + 64.0f) << "from where it was made";
             // Down goes to the pose and not to the point's Y. The shootable character differs
             // here: its Q uses both pairs of arrows for the point.
             EXPECT_EQ(As<TalkingNpc>(o).WaypointPoses[0], -1);
         }},
        {"T holds the script count to 5",
         kind::KindTalkingNpc,
         [](LevelObject& o) { As<TalkingNpc>(o).ScriptCount = 9; },
         {.held = {K::T}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).ScriptCount, 5); }},
        {"Y with Shift steps 10, Right 50",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::Y, K::RightShift}, .pressed = {K::Up, K::Right}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).ScriptIds[0], 60); }},
        {"Up and Down together cancel",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::P}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).ScriptIds[4], 0); }},
        {"frame rate never reaches 0",
         kind::KindTalkingNpc,
         [](LevelObject& o) { As<TalkingNpc>(o).AnimFps = 1.0f; },
         {.held = {K::F}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).AnimFps, 1.0f); }},
        {"B lowers the radius below 0",
         kind::KindTalkingNpc,
         [](LevelObject& o) { As<TalkingNpc>(o).AutoScriptRadius = 5; },
         {.held = {K::B}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<TalkingNpc>(o).AutoScriptRadius, -5); }},
        {"R has no block: the arrows move it",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::R}, .pressed = {K::Right}},
         [](LevelObject&) {},
         true},
        {"shootable Q moves the point on both axes",
         kind::KindShootableNpc,
         nullptr,
         {.held = {K::Q}, .pressed = {K::Up, K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<ShootableNpc>(o).Waypoints[0], fw::Vector2(636.0f, 316.0f)); }},
        {"shootable Y with Shift steps 5",
         kind::KindShootableNpc,
         nullptr,
         {.held = {K::Y, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<ShootableNpc>(o).ScriptIds[0], 5); }},
        {"shootable Q and A held: Q only",
         kind::KindShootableNpc,
         nullptr,
         {.held = {K::Q, K::A}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<ShootableNpc>(o).WaypointPoses[0], 0); }},
        {"scripted R steps the radius by 10",
         kind::KindScriptedNpc,
         nullptr,
         {.held = {K::R, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<ScriptedNpc>(o).TriggerRadius, 310); }},
        {"scripted X with Shift and Left",
         kind::KindScriptedNpc,
         nullptr,
         {.held = {K::X, K::LeftShift}, .pressed = {K::Up, K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<ScriptedNpc>(o).ScriptId, -40); }},
    });
}

// Tables as above, for kinds that share letters but not their meaning: T holds a script count on
// the wandering and simple characters, yet has no block on the talker, where the arrows are left
// to move the object.
TEST_F(PropertyKeysTest, WanderingAndSimpleCharactersNotesShopAndGiver) {
    // Y grows downward, so Right with Up steers the exit to (1, -1). A size of 16 narrows to 0 and
    // not below, while a text id may go to -10. The giver's kind does not wrap evenly: Right on 7
    // gives 0, but Left on 1 gives 6. Its G also acts without an arrow, setting the object's box
    // to 32 by 32 for a pickup size of 1.
    Run({
        {"K steers the exit",
         kind::KindWanderingNpc,
         nullptr,
         {.held = {K::K}, .pressed = {K::Right, K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<WanderingNpc>(o).ExitDirection, fw::Vector2(1.0f, -1.0f)); }},
        {"wandering script count from 9",
         kind::KindWanderingNpc,
         [](LevelObject& o) { As<WanderingNpc>(o).ScriptCount = 9; },
         {.held = {K::T}},
         [](LevelObject& o) { EXPECT_EQ(As<WanderingNpc>(o).ScriptCount, 5); }},
        {"simple T at 0 with Down stays 0",
         kind::KindSimpleNpc,
         nullptr,
         {.held = {K::T}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<SimpleNpc>(o).ScriptCount, 0); }},
        {"simple script step 10 with Shift",
         kind::KindSimpleNpc,
         nullptr,
         {.held = {K::H, K::RightShift}, .pressed = {K::Up}},
         [](LevelObject& o) { EXPECT_EQ(As<SimpleNpc>(o).ScriptIds[1], 10); }},
        {"simple Q moves the talk point only",
         kind::KindSimpleNpc,
         nullptr,
         {.held = {K::Q}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<SimpleNpc>(o).TalkPosition, fw::Vector2(640.0f, 324.0f)); }},
        {"talker E narrows past 0",
         kind::KindTalker,
         [](LevelObject& o) { o.Size.X = 16.0f; },
         {.held = {K::E}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(o.Size.X, 0.0f); }},
        {"talker N with Shift",
         kind::KindTalker,
         nullptr,
         {.held = {K::N, K::LeftShift}, .pressed = {K::Down}},
         [](LevelObject& o) { EXPECT_EQ(As<Talker>(o).TextId, -10); }},
        {"talker T has no block",
         kind::KindTalker,
         nullptr,
         {.held = {K::T}, .pressed = {K::Down}},
         [](LevelObject&) {},
         true},
        {"shop period wins over Up",
         kind::KindNpcShop,
         nullptr,
         {.held = {K::N}, .pressed = {K::Up, K::OemPeriod}},
         [](LevelObject& o) { EXPECT_EQ(As<ItemPickup>(o).ItemId, 100); }},
        {"giver Right at 7 gives 0",
         kind::KindItemGiver,
         [](LevelObject& o) { As<ItemGiver>(o).PickupKind = 7; },
         {.held = {K::G}, .pressed = {K::Right}},
         [](LevelObject& o) { EXPECT_EQ(As<ItemGiver>(o).PickupKind, 0); }},
        {"giver Left at 1 gives 6",
         kind::KindItemGiver,
         [](LevelObject& o) { As<ItemGiver>(o).PickupKind = 1; },
         {.held = {K::G}, .pressed = {K::Left}},
         [](LevelObject& o) { EXPECT_EQ(As<ItemGiver>(o).PickupKind, 6); }},
        {"giver G alone sets the box",
         kind::KindItemGiver,
         [](LevelObject& o) { As<ItemGiver>(o).PickupSize = 1; },
         {.held = {K::G}},
         [](LevelObject& o) { EXPECT_EQ(o.Size, fw::Vector2(32.0f, 32.0f)); }},
    });
}

}  // namespace
}  // namespace game::test
