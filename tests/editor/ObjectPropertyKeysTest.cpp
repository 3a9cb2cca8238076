// The per-class property keys and read-outs of the level-object mode, one table per family, each
// case on a fixture object made by the catalogue and selected alone.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "EditorTestSupport.h"
#include "editor/ObjectProperties.h"
#include "editor/ReadoutText.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/PhasingBlock.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"

namespace game::test {
namespace {

using K = fw::Keys;

struct KeyCase {
    const char* name;
    const char* kind;
    std::function<void(LevelObject&)> setup;
    EditorInput input;
    std::function<void(LevelObject&)> check;
    bool moves = false;  // the arrows reach the move keys (no block took the frame)
};

template <class T>
T& As(LevelObject& o) {
    return dynamic_cast<T&>(o);
}

class PropertyKeysTest : public EditorTest {
protected:
    void Run(const std::vector<KeyCase>& cases) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.name);
            level->Objects.clear();
            auto o = LevelObjectCatalog::CreateAt(c.kind, fw::Vector2(640.0f, 320.0f));
            objectlist::Add(*level, o);
            if (c.setup) c.setup(*o);
            const fw::Vector2 before = o->Position;
            Select({0});
            Frame(c.input);
            c.check(*o);
            EXPECT_EQ(o->Position != before, c.moves);
        }
    }
};

TEST_F(PropertyKeysTest, TalkingShootableAndScriptedCharacters) {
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
             EXPECT_EQ(As<TalkingNpc>(o).Look, 1);
             EXPECT_EQ(As<TalkingNpc>(o).WaypointPoses[0], 0);
         }},
        {"Q moves walk point 1 along X",
         kind::KindTalkingNpc,
         nullptr,
         {.held = {K::Q, K::LeftShift}, .pressed = {K::Right, K::Down}},
         [](LevelObject& o) {
             EXPECT_EQ(As<TalkingNpc>(o).Waypoints[0].X, 640.0f + 64.0f) << "from where it was made";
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

TEST_F(PropertyKeysTest, WanderingAndSimpleCharactersNotesShopAndGiver) {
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

TEST_F(PropertyKeysTest, DoorsExitsSwitchesBarriersGatesAndTriggers) {
    Run({
        {"bar: H with Shift and Up, then no more",
         kind::KindExtendingBarrier,
         [](LevelObject& o) { o.Size = fw::Vector2(32.0f, 100.0f); },
         {.held = {K::H, K::LeftShift}, .pressed = {K::Up}},
         [](LevelObject& o) {
             EXPECT_EQ(o.Size.Y, 68.0f);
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
             EXPECT_EQ(As<ExtendingBarrier>(o).Orientation, 2);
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
             EXPECT_EQ(o.Size.Y, 224.0f);
             EXPECT_EQ(As<SlidingDoor>(o).ClosedHeight, 224);
         }},
        {"gate W Up and Down: Up only",
         kind::KindProximityGate,
         nullptr,
         {.held = {K::W}, .pressed = {K::Up, K::Down}},
         [](LevelObject& o) {
             EXPECT_EQ(o.Size.Y, 160.0f);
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

TEST_F(PropertyKeysTest, PlatformsAndCrusher) {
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
             EXPECT_EQ(o.Parameter, fw::Vector2(0.0f, -3.0f));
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
             EXPECT_EQ(As<CarryPlatform>(o).MaxWidth, 16);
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
             EXPECT_EQ(o.Size.X, 192.0f);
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

TEST_F(PropertyKeysTest, ElevatorLargeObjectsSpawnersAndBreakables) {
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
             EXPECT_EQ(o.Parameter.X, 2.0f);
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
             EXPECT_EQ(o.Parameter.X, 0.0f);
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

TEST_F(PropertyKeysTest, CameraZoneHazardsEmittersDispensersAndCovers) {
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
             EXPECT_EQ(As<CameraZone>(o).Anchor.X, 644.0f);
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

TEST_F(PropertyKeysTest, BlocksActOnEverySelectedObjectByItsOwnClass) {
    auto npc = LevelObjectCatalog::Create(kind::KindTalkingNpc);
    auto scripted = LevelObjectCatalog::Create(kind::KindScriptedNpc);
    objectlist::Add(*level, npc);
    objectlist::Add(*level, scripted);
    Select({1, 0});
    Frame({.held = {K::X}, .pressed = {K::Up}});
    EXPECT_EQ(As<TalkingNpc>(*npc).AutoScriptId, 1);
    EXPECT_EQ(As<ScriptedNpc>(*scripted).ScriptId, 1);
    Frame({.held = {K::R}, .pressed = {K::Up}});
    EXPECT_EQ(As<ScriptedNpc>(*scripted).TriggerRadius, 310);
    EXPECT_EQ(npc->Position.Y, -4.0f) << "the talking character has no R block: the arrow moves it";
}

struct ReadoutCase {
    const char* kind;
    std::vector<editor::ReadoutLine> lines;  // the class lines expected, in drawing order
};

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
             As<FerryPlatform>(o).PointB = {640.0f, 320.0f};
         },
         {.held = {K::E}, .pressed = {K::Up, K::Right}},
         [](LevelObject& o) {
             EXPECT_EQ(o.Kind, std::string(kind::KindFerryPlatformStored));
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

TEST_F(PropertyKeysTest, ReadoutsOfFixtureObjects) {
    const ReadoutCase cases[] = {
        {kind::KindScriptedNpc, {{55, "Near script: 0"}, {75, "Near radius: 300"}}},
        {kind::KindLevelExitZone,
         {{-345, "Entry: 0"}, {-305, "To: "}, {-265, "Arrive side: 0"}, {-225, "Height: 192"}}},
        {kind::KindLeverPanel, {{-345, "Channel: 0"}, {-225, "On: True"}}},
        {kind::KindTintedPlatform, {{-345, "Width: 128"}}},
        {kind::KindEffectPlatform, {{-345, "Velocity: {X:-1 Y:0}"}}},
        {kind::KindFoeSpawner, {{-345, "Foe: Carrier"}}},
        {kind::KindTouchSpawner,
         {{-345, "Trigger: {X:0 Y:0}"}, {-305, "Clear: {X:0 Y:0}"}, {-265, "Band velocity: {X:1 Y:0}"}}},
        {kind::KindBreakableObject, {{-345, "On at: 2"}, {-305, "Off at: 4"}, {-265, "Cycle: 4"}}},
        {kind::KindTimedInteractiveObject,
         {{-345, "On at: 3"}, {-305, "Off at: 6"}, {-265, "Cycle ticks: 6"}, {-225, "Facing: 1"}}},
        {kind::KindTouchHazard, {}},
        {kind::KindProjectileDeflector, {}},
        {kind::KindFadingCover, {}},
    };
    for (const ReadoutCase& c : cases) {
        auto o = LevelObjectCatalog::Create(c.kind);
        EXPECT_EQ(editor::ClassLines(*o), c.lines) << c.kind;
    }
    auto generator = LevelObjectCatalog::Create(kind::KindPlatformGenerator);
    EXPECT_EQ(editor::ClassLines(*generator),
              (editor::ReadoutLines{{-305, "Rise speed: " + editor::FloatText(generator->Parameter.Y)}}))
        << "one line, at -305";
    auto emitter = LevelObjectCatalog::Create(kind::KindParticleEmitter);
    const editor::ReadoutLines lines = editor::ClassLines(*emitter);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], (editor::ReadoutLine{-185, "Mode: Debris"}));
    auto hatch = LevelObjectCatalog::Create(kind::KindFoeWaveSpawner);
    As<FoeWaveSpawner>(*hatch).ParallaxFactor = {0.25f, -0.5f};
    EXPECT_EQ(editor::ClassLines(*hatch).back(), (editor::ReadoutLine{-265, "Parallax: {X:0.25 Y:-0.5}"}))
        << "both factors shown";
    auto npc = LevelObjectCatalog::Create(kind::KindTalkingNpc);
    const editor::ReadoutLines talk = editor::ClassLines(*npc);
    ASSERT_EQ(talk.size(), 13u);
    EXPECT_EQ(talk.back(), (editor::ReadoutLine{135, "Frame rate: 6"})) << "placed lowest";
}

// Two of a kind's letters down together: the one its table tries first acts, alone. Each letter is
// first run alone to learn what it does to a fresh object; the pair must then do exactly that. The
// orders are the editor's tables, one row for every kind that has two letters or more.
TEST_F(PropertyKeysTest, TwoLettersHeldTogetherActAsTheFirstInTheKindsOrder) {
    constexpr int kFreshObjectSeed = 5;
    struct Order {
        const char* kind;
        std::vector<K> letters;  // the order the kind's table tries them in
    };
    const std::vector<Order> orders{
        {kind::KindTalkingNpc, {K::N, K::Q, K::W, K::E, K::F, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindShootableNpc, {K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindWanderingNpc,
         {K::K, K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B}},
        {kind::KindSimpleNpc, {K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::Q, K::B}},
        {kind::KindScriptedNpc, {K::R, K::X}},
        {kind::KindTalker, {K::N, K::E, K::W}},
        {kind::KindExtendingBarrier, {K::H, K::N, K::F, K::R}},
        {kind::KindLeverPanel, {K::N, K::F}},
        {kind::KindChannelSwitch, {K::N, K::F}},
        {kind::KindLevelDoor, {K::A, K::N, K::K}},
        {kind::KindLevelExitZone, {K::N, K::K, K::B, K::W}},
        {kind::KindSlidingDoor, {K::W, K::T}},
        {kind::KindProximityGate, {K::W, K::E}},
        {kind::KindShutter, {K::W, K::E}},
        {kind::KindLinkSwitch, {K::C, K::E}},
        {kind::KindSwitchLinkedObject, {K::C, K::F, K::T, K::E, K::P, K::B, K::K}},
        {kind::KindScriptTrigger, {K::N, K::M, K::B}},
        {kind::KindOscillatingPlatform, {K::E, K::T, K::M, K::B}},
        {kind::KindCrumblingPlatform, {K::E, K::T, K::M, K::B}},
        {kind::KindMovingPlatform, {K::F, K::R}},
        {kind::KindCarryPlatform, {K::Q, K::R, K::T, K::W, K::E}},
        {kind::KindCrusher, {K::W, K::E, K::R, K::T, K::P}},
        {kind::KindRotatingPlatform, {K::T, K::R, K::E, K::W, K::Q}},
        {kind::KindElevator, {K::Q, K::W, K::E, K::T, K::H}},
        {kind::KindLargeInteractiveObjectB, {K::Q, K::W, K::E, K::R, K::T, K::A, K::Y}},
        {kind::KindDropper, {K::E, K::T, K::W, K::Q}},
        {kind::KindFoeWaveSpawner, {K::E, K::W, K::R}},
        {kind::KindKeyProximityObjectLarge, {K::R, K::N, K::F, K::T}},
        {kind::KindTouchSpawner, {K::W, K::E, K::R}},
        {kind::KindLargeInteractiveObject, {K::R, K::W}},
        {kind::KindBreakableObject, {K::N, K::F, K::T}},
        {kind::KindCameraZone, {K::W, K::E, K::R, K::T, K::O, K::X, K::Y, K::V, K::B, K::N, K::M}},
        {kind::KindParticleEmitter, {K::I, K::P, K::T, K::W, K::E, K::R}},
        {kind::KindTimedInteractiveObject, {K::N, K::F, K::T, K::R}},
        {kind::KindMovingHazard, {K::T, K::R, K::E}},
        {kind::KindDeadlyColumn, {K::F, K::G}},
        {kind::KindDebrisHazard, {K::H, K::N, K::T}},
    };
    // Every kind the catalogue tunes with two letters or more has its row, so a new one is not missed.
    std::set<std::string> listed;
    for (const Order& order : orders) listed.insert(order.kind);
    for (const std::string& k : LevelObjectCatalog::Kinds()) {
        std::set<K> letters;
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(k).Values)
            if (p.Key != K::None) letters.insert(p.Key);
        if (letters.size() >= 2) {
            EXPECT_TRUE(listed.count(k)) << k << " tunes several letters but has no row";
        }
    }
    // Everything the file keeps of the object, and its place, box and vector.
    const auto state = [](const LevelObject& o) {
        std::string text;
        for (const auto& [name, value] : LevelObjectWriter::Properties(o)) text += name + "=" + value + ";";
        return text + editor::VectorText(o.Position) + editor::VectorText(o.Size) + editor::VectorText(o.Parameter);
    };
    // The letters pressed this frame (a held letter is down too), with Up and Right.
    const auto after = [&](const char* kindName, std::vector<K> letters) {
        level->Objects.clear();
        MainGame::SharedRandom.Seed(kFreshObjectSeed);  // some kinds start from a random look
        auto o = LevelObjectCatalog::CreateAt(kindName, fw::Vector2(640.0f, 320.0f));
        o->Depth = 50.0f;  // some kinds take a random depth
        objectlist::Add(*level, o);
        Select({0});
        letters.push_back(K::Up);
        letters.push_back(K::Right);
        Frame({.pressed = letters});
        return state(*o);
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.kind);
        std::set<K> declared;
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(order.kind).Values)
            if (p.Key != K::None) declared.insert(p.Key);
        EXPECT_EQ(declared, std::set<K>(order.letters.begin(), order.letters.end())) << "the kind's letters";
        std::vector<std::string> alone;
        for (K letter : order.letters) alone.push_back(after(order.kind, {letter}));
        for (size_t a = 0; a < order.letters.size(); ++a) {
            for (size_t b = a + 1; b < order.letters.size(); ++b) {
                SCOPED_TRACE(testing::Message() << "letters " << a << " and " << b);
                ASSERT_NE(alone[a], alone[b]) << "the two letters must do something different";
                EXPECT_EQ(after(order.kind, {order.letters[b], order.letters[a]}), alone[a]);
            }
        }
    }
}

}  // namespace
}  // namespace game::test
