/*
 * Turns the object entries of a level file into live objects of that level. A table built on first
 * use maps each property name to a small setter, and a setter changes an object only if it is of
 * the class that the property belongs to. Read walks the entries: a settings entry goes to the
 * level itself through ApplySetting, while any other entry is created at its place, given its
 * properties through ApplyProperty, finished, and then added to the level. Three properties that
 * depend on the results of others are held back until those have run. The player's progress record
 * is consulted on the way, so things already taken or used up can be left dead or kept out.
 */
#include "level/LevelObjectReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelObjectCatalog.h"
#include "level/ObjectGroup.h"
#include "level/PropertySetters.h"
#include "objects/LevelObject.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/Dropper.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/StripHazard.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchSpawner.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/LinkSwitch.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/PhasingBlock.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "shell/ItemRecord.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

namespace {

using ObjectSetter = std::function<void(LevelObject&, LevelFileContext&)>;

// Bounds of values that the kinds loop over, divide by or index with.
constexpr int kMaxExtent = 65536;  // box sizes and bar lengths, world units
constexpr int kMaxLinks = 64;      // segments, chain links
constexpr int kMaxPerBurst = 64;   // particles per burst

using ObjectTable = std::unordered_map<std::string, ObjectSetter>;

// The properties every talking character shares: three walk points with their poses (where the
// kind has them), five script ids, the script count, the proximity script and its radius.
template <class T>
void AddCharacter(ObjectTable& table, const std::array<const char*, 6>& waypoints,
                  const std::array<const char*, 3>& poses, const std::array<const char*, 5>& scripts, const char* count,
                  const char* proximityScript, const char* radius) {
    using namespace propertyset;
    // Decided at compile time for each T: a character class without a Waypoints field drops this
    // whole branch. SimpleNpc relies on that, since it passes empty name lists whose entries are
    // null pointers, and making a table key from a null pointer is undefined. Giving that class
    // walk points therefore means giving it names too.
    if constexpr (requires(T t) { t.Waypoints; }) {
        for (size_t i = 0; i < 3; ++i) {
            // The names come in pairs, x then y, so point i uses entries 2i and 2i + 1: the second
            // point (i = 1) takes entries 2 and 3. The last argument picks the axis, true for X
            // and false for Y.
            table[waypoints[2 * i]] = PointAxis<T, 3>(&T::Waypoints, i, true);
            table[waypoints[2 * i + 1]] = PointAxis<T, 3>(&T::Waypoints, i, false);
            table[poses[i]] = Element<T, 3>(&T::WaypointPoses, i);
        }
    }
    // The five script names map to indexes 0 to 4 of ScriptIds. All five are always settable,
    // whatever ScriptCount the file gives, so the order of count and ids in the file does not
    // matter.
    for (size_t i = 0; i < 5; ++i) table[scripts[i]] = Element<T, 5>(&T::ScriptIds, i);
    table[count] = ClampedInt<T>(&T::ScriptCount, 0, 5);  // it bounds the script table's index
    table[proximityScript] = Int<T>(&T::AutoScriptId);
    table[radius] = ClampedInt<T>(&T::AutoScriptRadius, 0, kMaxExtent);  // a square half side
}

// Gives the setters something to ask even when no progress record is loaded: an empty record, in
// which no item or note is found. It is looked up again at each call, so a record loaded later is
// seen; callers should not keep the reference beyond their own work.
const ProgressRecord& Progress() {
    static const ProgressRecord empty;
    return MainGame::ProgressRecordInstance ? *MainGame::ProgressRecordInstance : empty;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Built once, on the first call, and read-only afterwards. Each name has one slot, so assigning
// the same key a second time would silently replace the earlier setter; a new property needs a
// name of its own. In the setters below a null result from As means the object is not of that
// class, and it is then left alone.
const ObjectTable& ObjectProperties() {
    static const ObjectTable table = [] {
        using namespace key;
        using namespace propertyset;
        ObjectTable t;
        // Every kind.
        t[KeyBoxHeight] = [](LevelObject& o, LevelFileContext& c) {
            // Int gives an empty result when there is no usable number, and the object then keeps
            // the size its constructor gave it. The same holds for the setters below that test
            // their value before they store it.
            if (auto v = c.Int(0, kMaxExtent)) o.Size.Y = static_cast<float>(*v);
        };
        t[KeyBoxWidth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Int(0, kMaxExtent)) o.Size.X = static_cast<float>(*v);
        };
        t[KeyDepth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Decimal()) o.Depth = *v;
        };
        // Parameter serves some kinds as a velocity. The crusher's start state reads it and the
        // column's mode overwrites its Y, which is why both of those are applied after this one.
        t[KeyVectorY] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Vector()) o.Parameter.Y = *v;
        };
        t[KeyVectorX] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Vector()) o.Parameter.X = *v;
        };
        // Doors and exits.
        t[KeyDoorEntryId] = Int<LevelDoor>(&LevelDoor::EntryId);
        // The level name is stored as the text stands; it is not looked up here, so the target
        // level need not be loaded or known while this one is read.
        t[KeyDoorLevel] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* d = As<LevelDoor>(o, c)) d->TargetLevel = c.Text();
        };
        t[KeyDoorUsable] = Bool<LevelDoor>(&LevelDoor::Enabled);
        // The range is the same on both sides of zero, so a negative factor is accepted as well as
        // a positive one. Only the X axis can be set from the file.
        t[KeyDoorParallaxX] = DecimalAxis<LevelDoor>(&LevelDoor::Parallax, true, -LevelFileContext::MaxFactor,
                                                     LevelFileContext::MaxFactor);
        t[KeyExitEntryId] = Int<LevelExitZone>(&LevelExitZone::EntryId);
        t[KeyExitLevel] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* z = As<LevelExitZone>(o, c)) z->TargetLevel = c.Text();
        };
        t[KeyExitArrivalSide] = Int<LevelExitZone>(&LevelExitZone::Side);
        // Deadly column.
        t[KeyColumnMaxSpeed] = Int<DeadlyColumn>(&DeadlyColumn::MaxSpeed);
        // Modes 1 and 2 both set the column moving with a Parameter.Y of -1. Mode 1 also puts it
        // back at its start height and gives it a pause of 30 frames first. Any other number is
        // only stored as StartMode. It has to run after the vector property, which would otherwise
        // overwrite the -1.
        t[KeyColumnMode] = [](LevelObject& o, LevelFileContext& c) {
            auto* d = As<DeadlyColumn>(o, c);
            // The number is read only once the class fits, so the single test below covers both an
            // object of another class and a value that cannot be used. Other setters here follow
            // the same pattern.
            auto v = d ? c.Int() : std::nullopt;
            if (!v) return;
            d->StartMode = *v;
            if (*v == 1) {
                d->Position.Y = d->StartPosition.Y;
                d->Parameter.Y = -1.0f;
                d->PauseFrames = 30;
            } else if (*v == 2) {
                d->Parameter.Y = -1.0f;
            }
        };
        // Shuttle and ferry platforms.
        t[KeyOscPointAX] = IntAxis<OscillatingPlatform>(&OscillatingPlatform::PointA, true);
        // Each axis is a property of its own, so a file may give just one of them; the other keeps
        // what the constructor set, which for a point taken from the position is the place the
        // object was built at.
        t[KeyOscPointAY] = IntAxis<OscillatingPlatform>(&OscillatingPlatform::PointA, false);
        t[KeyPointBX] = IntAxis<OscillatingPlatform>(&OscillatingPlatform::PointB, true);
        t[KeyPointBY] = IntAxis<OscillatingPlatform>(&OscillatingPlatform::PointB, false);
        t[KeyMaxSpeed] = Int<OscillatingPlatform>(&OscillatingPlatform::Speed);
        t[KeyCrumblePointAX] = IntAxis<FerryPlatform>(&FerryPlatform::PointA, true);
        t[KeyCrumblePointAY] = IntAxis<FerryPlatform>(&FerryPlatform::PointA, false);
        t[KeyCrumblePointBX] = IntAxis<FerryPlatform>(&FerryPlatform::PointB, true);
        t[KeyCrumblePointBY] = IntAxis<FerryPlatform>(&FerryPlatform::PointB, false);
        t[KeyCrumbleMaxSpeed] = Int<FerryPlatform>(&FerryPlatform::Speed);
        // Particle emitter.
        t[KeyCount] = Int<ParticleEmitter>(&ParticleEmitter::Count, 0, kMaxPerBurst);
        t[KeySpeed] = Int<ParticleEmitter>(&ParticleEmitter::Rate, 0, LevelFileContext::MaxFrames);
        t[KeyEmitterParticleValue] = Int<ParticleEmitter>(&ParticleEmitter::ParticleRate);
        // The mode is written in the file as a word, not a number. Its place in the list below
        // becomes the stored Mode, so the third name gives 2; reordering the list would change
        // what existing levels mean.
        t[KeyEmitterMode] = [](LevelObject& o, LevelFileContext& c) {
            auto* e = As<ParticleEmitter>(o, c);
            if (!e) return;
            const std::array<const char*, 5> modes{kind::KindEmitterMode0, kind::KindEmitterMode1,
                                                   kind::KindEmitterMode2, kind::KindEmitterMode3,
                                                   kind::KindEmitterMode4};
            for (size_t i = 0; i < modes.size(); ++i)
                if (c.Text() == modes[i]) {
                    e->Mode = static_cast<int>(i);
                    return;
                }
            // Reached only when none of the five names matched, because a match returns from
            // inside the loop. The emitter keeps the mode it had.
            c.Warn("\"" + c.Text() + "\" is not an emitter mode; ignored");
        };
        // Characters.
        AddCharacter<TalkingNpc>(t,
                                 {KeyTalkWaypoint1X, KeyTalkWaypoint1Y, KeyTalkWaypoint2X, KeyTalkWaypoint2Y,
                                  KeyTalkWaypoint3X, KeyTalkWaypoint3Y},
                                 {KeyTalkPose1, KeyTalkPose2, KeyTalkPose3},
                                 {KeyTalkScript1, KeyTalkScript2, KeyTalkScript3, KeyTalkScript4, KeyTalkScript5},
                                 KeyTalkScriptCount, KeyTalkProximityScript, KeyTalkProximityRange);
        // The top value is LookCount - 1 because looks are counted from 0; a LookCount of 6, say,
        // would allow 0 to 5.
        t[KeyTalkLook] = ClampedInt<TalkingNpc>(&TalkingNpc::Look, 0, TalkingNpc::LookCount - 1);
        // The file holds a whole number and the object a float. The lower bound of 1 keeps the
        // rate from being zero or negative.
        t[KeyTalkAnimRate] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* n = As<TalkingNpc>(o, c))
                if (auto v = c.Int(1, LevelFileContext::MaxFrames)) n->AnimFps = static_cast<float>(*v);
        };
        AddCharacter<ShootableNpc>(
            t,
            {KeyShootWaypoint1X, KeyShootWaypoint1Y, KeyShootWaypoint2X, KeyShootWaypoint2Y, KeyShootWaypoint3X,
             KeyShootWaypoint3Y},
            {KeyShootPose1, KeyShootPose2, KeyShootPose3},
            {KeyShootScript1, KeyShootScript2, KeyShootScript3, KeyShootScript4, KeyShootScript5}, KeyShootScriptCount,
            KeyShootProximityScript, KeyShootProximityRange);
        AddCharacter<WanderingNpc>(
            t,
            {KeyWanderWaypoint1X, KeyWanderWaypoint1Y, KeyWanderWaypoint2X, KeyWanderWaypoint2Y, KeyWanderWaypoint3X,
             KeyWanderWaypoint3Y},
            {KeyWanderPose1, KeyWanderPose2, KeyWanderPose3},
            {KeyWanderScript1, KeyWanderScript2, KeyWanderScript3, KeyWanderScript4, KeyWanderScript5},
            KeyWanderScriptCount, KeyWanderProximityScript, KeyWanderProximityRange);
        t[KeyWanderLeaveX] = IntAxis<WanderingNpc>(&WanderingNpc::ExitDirection, true);
        t[KeyWanderLeaveY] = IntAxis<WanderingNpc>(&WanderingNpc::ExitDirection, false);
        // The two empty lists stand for the walk points and poses that this class does not have;
        // AddCharacter never reads them for it. Its place to stand comes from the two anchor
        // properties below instead.
        AddCharacter<SimpleNpc>(
            t, {}, {}, {KeySimpleScript1, KeySimpleScript2, KeySimpleScript3, KeySimpleScript4, KeySimpleScript5},
            KeySimpleScriptCount, KeySimpleProximityScript, KeySimpleProximityRange);
        t[KeySimpleAnchorX] = IntAxis<SimpleNpc>(&SimpleNpc::TalkPosition, true);
        t[KeySimpleAnchorY] = IntAxis<SimpleNpc>(&SimpleNpc::TalkPosition, false);
        t[KeyScriptedScript] = Int<ScriptedNpc>(&ScriptedNpc::ScriptId);
        t[KeyScriptedRange] = ClampedInt<ScriptedNpc>(&ScriptedNpc::TriggerRadius, 0, kMaxExtent);
        // Cycles: a cycle of no steps would never turn over.
        t[KeyBreakFirstStep] = Int<PhasingBlock>(&PhasingBlock::AppearAt);
        t[KeyBreakSecondStep] = Int<PhasingBlock>(&PhasingBlock::VanishAt);
        // The lower bound of 1 applies to the length of the cycle alone. The two steps above are
        // taken as given, since the length may come before or after them in the file.
        t[KeyBreakStepCount] = Int<PhasingBlock>(&PhasingBlock::CycleLength, 1);
        t[KeyDebrisLength] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* d = As<DebrisHazard>(o, c))
                if (auto v = c.Int(0, kMaxExtent)) d->JetLength = static_cast<float>(*v);
        };
        t[KeyDebrisEventStep] = Int<DebrisHazard>(&DebrisHazard::FireStep);
        t[KeyDebrisStepCount] = Int<DebrisHazard>(&DebrisHazard::CycleLength, 1);
        t[KeyLargeKeyFirstStep] = Int<DirectedJetVent>(&DirectedJetVent::StartSecond);
        t[KeyLargeKeySecondStep] = Int<DirectedJetVent>(&DirectedJetVent::EndSecond);
        t[KeyLargeKeyStepCount] = Int<DirectedJetVent>(&DirectedJetVent::CycleSeconds, 1);
        t[KeyTimedFirstStep] = Int<TimedInteractiveObject>(&TimedInteractiveObject::OnStep);
        t[KeyTimedSecondStep] = Int<TimedInteractiveObject>(&TimedInteractiveObject::OffStep);
        t[KeyTimedStepCount] = Int<TimedInteractiveObject>(&TimedInteractiveObject::CycleSteps, 1);
        t[KeyTimedOrientation] = Int<TimedInteractiveObject>(&TimedInteractiveObject::Orientation, 1, 4);
        // Camera zone.
        t[KeyCamTargetX] = DecimalAxis<CameraZone>(&CameraZone::Anchor, true);
        t[KeyCamTargetY] = DecimalAxis<CameraZone>(&CameraZone::Anchor, false);
        // The lower bound is one divided by the upper, so the zoom can shrink the view as far as
        // it can enlarge it and can never reach zero.
        t[KeyCamZoom] = ClampedDecimal<CameraZone>(&CameraZone::Zoom, 1.0f / LevelFileContext::MaxFactor,
                                                   LevelFileContext::MaxFactor);
        t[KeyCamSmoothA] = ClampedDecimal<CameraZone>(&CameraZone::ZoomSmoothing, 0.0f, 1.0f);
        t[KeyCamSmoothB] = ClampedDecimal<CameraZone>(&CameraZone::FollowSmoothing, 0.0f, 1.0f);
        t[KeyCamFollowX] = Bool<CameraZone>(&CameraZone::FollowX);
        t[KeyCamFollowY] = Bool<CameraZone>(&CameraZone::FollowY);
        t[KeyCamMinX] = Int<CameraZone>(&CameraZone::MinX);
        t[KeyCamMinY] = Int<CameraZone>(&CameraZone::MinY);
        t[KeyCamMaxX] = Int<CameraZone>(&CameraZone::MaxX);
        t[KeyCamMaxY] = Int<CameraZone>(&CameraZone::MaxY);
        // Switches and what they switch.
        t[KeyBarrierMaxLength] = ClampedInt<ExtendingBarrier>(&ExtendingBarrier::Length, 0, kMaxExtent);
        t[KeyBarrierChannel] = Int<ExtendingBarrier>(&ExtendingBarrier::Channel);
        t[KeyBarrierOrientation] = Int<ExtendingBarrier>(&ExtendingBarrier::Orientation, 1, 4);
        t[KeyBarrierExtended] = Bool<ExtendingBarrier>(&ExtendingBarrier::Extended);
        t[KeyLeverChannel] = Int<LeverPanel>(&LeverPanel::Channel);
        t[KeyLeverOn] = Bool<LeverPanel>(&LeverPanel::On);
        t[KeySwitchChannel] = Int<ChannelSwitch>(&ChannelSwitch::Channel);
        t[KeySwitchOn] = Bool<ChannelSwitch>(&ChannelSwitch::On);
        // A link number picks one of the linked objects' sheets.
        t[KeyLinkSwitchId] = ClampedInt<LinkSwitch>(&LinkSwitch::LinkId, 0, SwitchLinkedObject::SheetCount - 1);
        t[KeyLinkedId] =
            ClampedInt<SwitchLinkedObject>(&SwitchLinkedObject::LinkId, 0, SwitchLinkedObject::SheetCount - 1);
        // At least one frame and, below, at least one frame a second, so that neither value can be
        // zero where it is used as a divisor or a loop length.
        t[KeyFrameCount] = Int<SwitchLinkedObject>(&SwitchLinkedObject::FrameCount, 1, LevelFileContext::MaxFrames);
        t[KeyFps] =
            ClampedInt<SwitchLinkedObject>(&SwitchLinkedObject::FramesPerSecond, 1, LevelFileContext::MaxFrames);
        t[KeyLinkedLoop] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::Looping);
        t[KeyLinkedPingPong] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::PingPong);
        t[KeyLinkedHideWhenIdle] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::HiddenWhenIdle);
        t[KeyMovingVariant] = Bool<ConveyorBlock>(&ConveyorBlock::Flipped);
        // Givers and notes.
        t[KeyGiverSize] = Int<ItemGiver>(&ItemGiver::PickupSize);
        t[KeyGiverItem] = Int<ItemGiver>(&ItemGiver::PickupKind);
        t[KeyTalkerExtraLines] = Int<Talker>(&Talker::ExtraPages, 0, 4);
        // Besides storing the text id, this checks it against the notes already collected. If the
        // file says 7 and the record's CollectedNotes holds 7, the note is marked dead while it is
        // still being read, before it joins the level.
        t[KeyTalkerNote] = [](LevelObject& o, LevelFileContext& c) {
            auto* n = As<Talker>(o, c);
            auto v = n ? c.Int() : std::nullopt;
            if (!v) return;
            n->TextId = *v;
            if (Contains(Progress().CollectedNotes, *v)) n->Alive = false;
        };
        // The placed pickup and the thrown reward (placed where a level hands one out) carry an item.
        t[KeyShopItemId] = [](LevelObject& o, LevelFileContext& c) {
            // The plain cast comes first, so As is asked only about objects that are not flying
            // pickups. An object that is neither kind leaves the pointer below null, and nothing
            // is read or stored.
            auto* flying = dynamic_cast<FlyingItemPickup*>(&o);
            auto* placed = flying ? nullptr : As<ItemPickup>(o, c);
            // Points at the ItemId of whichever class matched, so the rest of the setter is shared
            // by both. The pointer reaches into the object itself and is used only within this
            // call.
            int* item = flying ? &flying->ItemId : placed ? &placed->ItemId : nullptr;
            auto v = item ? c.Int() : std::nullopt;
            if (!v) return;
            *item = *v;
            // An item the record already lists is not offered twice: the pickup keeps its id but
            // is no longer alive.
            if (Contains(Progress().AcquiredItems, *v)) o.Alive = false;
        };
        // Elevator: three stops, and the stop it starts at.
        t[KeyElevatorStop1X] = PointAxis<Elevator, 3>(&Elevator::Stops, 0, true);
        // The property names count the stops from 1 and the array from 0, so stop 3 is Stops[2].
        // Stops that the file leaves out keep what the constructor set from the object's place.
        t[KeyElevatorStop1Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 0, false);
        t[KeyElevatorStop2X] = PointAxis<Elevator, 3>(&Elevator::Stops, 1, true);
        t[KeyElevatorStop2Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 1, false);
        t[KeyElevatorStop3X] = PointAxis<Elevator, 3>(&Elevator::Stops, 2, true);
        t[KeyElevatorStop3Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 2, false);
        // Applied after the stops, wherever the file has it.
        t[KeyElevatorStart] = [](LevelObject& o, LevelFileContext& c) {
            auto* e = As<Elevator>(o, c);
            auto v = e ? c.Int() : std::nullopt;
            if (!v) return;
            // A number outside 0 to LastStop is only reported here. The unchanged number still
            // goes to StandAt, so keeping it within the stops is that method's task and has to
            // stay there.
            if (*v < 0 || *v > e->LastStop) c.Warn("start stop " + std::to_string(*v) + " held to its stops");
            e->StandAt(*v);
        };
        // Platforms, doors and gates.
        t[KeyFadeHomeX] = IntAxis<FadingPlatform>(&FadingPlatform::Home, true);
        t[KeyFadeHomeY] = IntAxis<FadingPlatform>(&FadingPlatform::Home, false);
        t[KeyCarryMarkerX] = IntAxis<CarryPlatform>(&CarryPlatform::TriggerPoint, true);
        t[KeyCarryMarkerY] = IntAxis<CarryPlatform>(&CarryPlatform::TriggerPoint, false);
        t[KeyCarryMarkerOrientation] = Int<CarryPlatform>(&CarryPlatform::TriggerFacing);
        t[KeyCarrySetting] = Int<CarryPlatform>(&CarryPlatform::MaxWidth, 0, kMaxExtent);
        t[KeyDoorSpan] = ClampedInt<SlidingDoor>(&SlidingDoor::ClosedHeight, 0, kMaxExtent);
        t[KeyDoorStyle] = Int<SlidingDoor>(&SlidingDoor::Variant);
        t[KeyShutterDirection] = Int<Shutter>(&Shutter::Side);
        t[KeyGateOffset] = ClampedInt<ProximityGate>(&ProximityGate::BarHeight, 0, kMaxExtent);
        t[KeyGateOpenSide] = Int<ProximityGate>(&ProximityGate::Side);
        t[KeyRotLength] = Int<RotatingPlatform>(&RotatingPlatform::RadiusSteps, 0, kMaxLinks);
        // Sets the current angle together with the start angle. With StartAngle alone, the
        // platform would begin at the angle it was constructed with and not at the one the file
        // gives.
        t[KeyRotAngle] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* r = As<RotatingPlatform>(o, c))
                if (auto v = c.Int()) r->StartAngle = r->Angle = static_cast<float>(*v);
        };
        t[KeyCrusherWaitFar] = Int<Crusher>(&Crusher::ExtendedWait);
        t[KeyCrusherWaitHome] = Int<Crusher>(&Crusher::HomeWait);
        // Needs the final size and velocity, so it is one of the properties applied last. Run
        // earlier, it would measure the travel with the constructor's values and put the crusher
        // in the wrong place.
        t[KeyCrusherStartState] = [](LevelObject& o, LevelFileContext& c) {
            auto* k = As<Crusher>(o, c);
            auto v = k ? c.Int(0, 3) : std::nullopt;
            if (!v) return;
            k->StartState = k->State = *v;
            // States 0 and 3 leave the crusher where it was built; only 1 and 2 begin away from
            // its origin.
            if (*v != 1 && *v != 2) return;
            // It starts at the far end of its travel along its velocity.
            const fw::Vector2 velocity = k->Parameter;
            // The travel is the size along the moving axis less 128. Moving up with a height of
            // 384, it starts 256 above its origin. Only the first direction that matches counts,
            // in the order up, right, down, left, so a diagonal velocity shifts one axis only, and
            // a zero velocity leaves the crusher in place.
            if (velocity.Y < 0.0f)
                k->Position.Y = k->Origin.Y - (k->Size.Y - 128.0f);
            else if (velocity.X > 0.0f)
                k->Position.X = k->Origin.X + (k->Size.X - 128.0f);
            else if (velocity.Y > 0.0f)
                k->Position.Y = k->Origin.Y + (k->Size.Y - 128.0f);
            else if (velocity.X < 0.0f)
                k->Position.X = k->Origin.X - (k->Size.X - 128.0f);
        };
        // Spawners and hazards.
        t[KeySpawnStartX] = DecimalAxis<TouchSpawner>(&TouchSpawner::TriggerPoint, true);
        t[KeySpawnStartY] = DecimalAxis<TouchSpawner>(&TouchSpawner::TriggerPoint, false);
        t[KeySpawnStopX] = DecimalAxis<TouchSpawner>(&TouchSpawner::ResetPoint, true);
        t[KeySpawnStopY] = DecimalAxis<TouchSpawner>(&TouchSpawner::ResetPoint, false);
        t[KeySpawnLineX] = DecimalAxis<TouchSpawner>(&TouchSpawner::SpawnPoint, true);
        t[KeySpawnLineY] = DecimalAxis<TouchSpawner>(&TouchSpawner::SpawnPoint, false);
        t[KeyStripSetting] = Int<StripHazard>(&StripHazard::Group);
        t[KeyTriggerScript] = Int<ScriptTrigger>(&ScriptTrigger::ActionScript);
        t[KeyTriggerProximityScript] = Int<ScriptTrigger>(&ScriptTrigger::ProximityScript);
        t[KeyTriggerStyle] = Int<ScriptTrigger>(&ScriptTrigger::OverlayRow);
        // The same limit as the rotating platform's length above: both are counts of parts, so the
        // bound keeps a mistyped number from producing an endless chain.
        t[KeyHazardSegments] = Int<MovingHazard>(&MovingHazard::Links, 0, kMaxLinks);
        t[KeySpawnerKind] = [](LevelObject& o, LevelFileContext& c) {
            // Kinds 0, 1 and 2 are kept as they are, and every other number becomes 3: both -1 and
            // 9 end up as 3. The stored kind is therefore always 0 to 3.
            if (auto* s = As<FoeSpawner>(o, c))
                if (auto v = c.Int()) s->FoeKind = (*v >= 0 && *v <= 2) ? *v : 3;
        };
        // Limited in the same way as the door's parallax, with negative factors allowed, and again
        // for the X axis only.
        t[KeyWaveParallaxX] = DecimalAxis<FoeWaveSpawner>(&FoeWaveSpawner::ParallaxFactor, true,
                                                          -LevelFileContext::MaxFactor, LevelFileContext::MaxFactor);
        t[KeyWaveRangeX] = Int<FoeWaveSpawner>(&FoeWaveSpawner::TriggerHalfWidth);
        t[KeyWaveRangeY] = Int<FoeWaveSpawner>(&FoeWaveSpawner::TriggerDepth);
        // Beam emitter.
        t[KeyLiftHomeX] = IntAxis<BeamEmitter>(&BeamEmitter::Start, true);
        t[KeyLiftHomeY] = IntAxis<BeamEmitter>(&BeamEmitter::Start, false);
        t[KeyLiftBeamUp] = Bool<BeamEmitter>(&BeamEmitter::BeamUp);
        t[KeyLiftBeamDown] = Bool<BeamEmitter>(&BeamEmitter::BeamDown);
        t[KeyLiftBeamLeft] = Bool<BeamEmitter>(&BeamEmitter::BeamLeft);
        t[KeyLiftBeamRight] = Bool<BeamEmitter>(&BeamEmitter::BeamRight);
        t[KeyLiftRange] = Int<BeamEmitter>(&BeamEmitter::Range);
        t[KeyLiftRangeX] = Int<BeamEmitter>(&BeamEmitter::RangeX);
        t[KeyLiftMode] = Int<BeamEmitter>(&BeamEmitter::Mode);
        // Dropper.
        t[KeyDropperEventStep] = Int<Dropper>(&Dropper::DropAt);
        t[KeyDropperInterval] = Int<Dropper>(&Dropper::Period);
        return t;
    }();
    return table;
}

// The properties that act on what the others set (the stops, the size and velocity, the start
// place), applied after them whatever order the file gives.
const std::vector<std::string>& AppliedLast() {
    // A setter that reads or overwrites what another property sets belongs in this list. The
    // elevator's start needs its stops, the crusher's start state needs Size and Parameter, and
    // the column's mode replaces Parameter.Y.
    static const std::vector<std::string> names = {key::KeyElevatorStart, key::KeyCrusherStartState,
                                                   key::KeyColumnMode};
    return names;
}

// The slot's saved state of the object; false when the slot says it is gone for good.
bool ApplyProgress(const Level& level, LevelObject& object) {
    const ProgressRecord& progress = Progress();
    // The object restores itself first and may declare itself gone, in which case the list of used
    // objects is not searched.
    if (!object.RestoreSavedState(progress, level.Name)) return false;
    // Only objects that can be used up once are looked up. The record knows them by level name and
    // position, with no id, so moving such an object in the level file separates it from its saved
    // entry. The position asked about is the one left after all properties have been applied.
    return !object.UsedUpOnce() || !ItemRecord::LastMatch(progress.UsedObjects, level.Name, object.Position);
}

}  // namespace

// Lists the object properties only; the names that ApplySetting handles are not among them. The
// table has no order of its own, so the names are sorted to give the same list each time.
std::vector<std::string> LevelObjectReader::PropertyNames() {
    std::vector<std::string> names;
    for (const auto& entry : ObjectProperties()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

// The result tells whether the name is known, not whether anything changed. True also comes back
// when the object is of another class or the value could not be used; false means that no setter
// has this name.
bool LevelObjectReader::ApplyProperty(LevelObject& object, const std::string& name, LevelFileContext& context) {
    const ObjectTable& table = ObjectProperties();
    auto it = table.find(name);
    if (it == table.end()) return false;
    it->second(object, context);
    return true;
}

// Follows the same rule as ApplyProperty: true for a name it knows, even if the value was unusable
// and the old setting stays. It compares names one by one, as there are only a few and a level has
// them in its settings entry alone.
bool LevelObjectReader::ApplySetting(Level& level, const std::string& name, LevelFileContext& context) {
    using namespace key;
    // The place in the list is the layer's index, so the name ending in X3 sets LayerParallax[2].
    // Both lists must have a name for every layer: if LayerCount grew without new names, the extra
    // entries would be null pointers, which cannot be compared with a string.
    static const std::array<const char*, Level::LayerCount> xs{
        KeyLayerParallaxX1, KeyLayerParallaxX2, KeyLayerParallaxX3, KeyLayerParallaxX4, KeyLayerParallaxX5,
        KeyLayerParallaxX6, KeyLayerParallaxX7, KeyLayerParallaxX8, KeyLayerParallaxX9};
    static const std::array<const char*, Level::LayerCount> ys{
        KeyLayerParallaxY1, KeyLayerParallaxY2, KeyLayerParallaxY3, KeyLayerParallaxY4, KeyLayerParallaxY5,
        KeyLayerParallaxY6, KeyLayerParallaxY7, KeyLayerParallaxY8, KeyLayerParallaxY9};
    for (size_t i = 0; i < xs.size(); ++i) {
        if (name == xs[i]) {
            if (auto v = context.Factor()) level.LayerParallax[i].X = *v;
            return true;
        }
        if (name == ys[i]) {
            if (auto v = context.Factor()) level.LayerParallax[i].Y = *v;
            return true;
        }
    }
    if (name == KeyLevelTextA) {
        level.SettingsTextA = context.Text();
        return true;
    }
    if (name == KeyLevelTextB) {
        level.SettingsTextB = context.Text();
        return true;
    }
    return false;
}

void LevelObjectReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    // Covers and camera zones start again from nothing at each read. The object list is not
    // emptied here, so new objects join whatever it already holds.
    level.Covers.clear();
    level.CameraZones.clear();
    ObjectGroup::ForEachObject(group, "level-object", context, [&](const ObjectGroup::Entry& entry) {
        // A settings entry changes the level and creates no object. The return below leaves only
        // this entry's callback; the walk goes on with the next one.
        if (entry.Kind == kind::KindLevelSettings) {
            ObjectGroup::ForEachProperty(*entry.Element, context,
                                         [&](const std::string& name) { ApplySetting(level, name, context); });
            return;
        }
        // Built at its place, so the points its constructor sets from the position (stops, walk
        // points, homes) start there unless the file gives them.
        const fw::Vector2 at = entry.Position * static_cast<float>(Level::MapPixel);
        // The plain kind is left out of the check because a plain object is just what it asks for.
        // An unknown name is reported but still creates an object, so one bad name does not stop
        // the level from loading.
        if (entry.Kind != kind::KindPlainObject && !LevelObjectCatalog::Knows(entry.Kind))
            context.UnknownKind(entry.Kind);
        std::shared_ptr<LevelObject> object = LevelObjectCatalog::CreateAt(entry.Kind, at);
        // Sets the position again, so that the object stands at its file place even if its
        // constructor moved it. Properties applied later may still shift it, as the crusher's
        // start state does.
        object->Position = at;
        object->InLevelFile = true;
        // Called before the properties are read, so that a value given in the file wins over
        // anything set here.
        object->PlacedFromFile();
        // The names from AppliedLast go in with the call, so those three run after the rest
        // whatever their order in the file.
        ObjectGroup::ForEachProperty(*entry.Element, context, AppliedLast(),
                                     [&](const std::string& name) { ApplyProperty(*object, name, context); });
        // Comes after the last property, so the object can work out what depends on several of
        // them. Anything derived from properties belongs here and not in a setter, which may run
        // before the others.
        object->FinishReading(level, context);
        if (MainGame::DevelopmentFlag && !ApplyProgress(level, *object)) return;
        // The last step, so the level only ever receives objects that have been read completely.
        // The local pointer ends with this callback, and from then on the level's list is what
        // holds the object.
        level.AddObject(object);
    });
}

}  // namespace game
