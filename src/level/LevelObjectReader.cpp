#include "level/LevelObjectReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <unordered_map>

#include <pugixml.hpp>

#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelObjectCatalog.h"
#include "level/ObjectGroup.h"
#include "objects/LevelObject.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/DroppedObject.h"
#include "objects/features/Dropper.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/OpenableChest.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/StripHazard.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/TouchSpawner.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/EffectPlatform.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/LinkSwitch.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/PhasingBlock.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "shell/ItemRecord.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

namespace {

using Apply = std::function<void(LevelObject&, LevelFileContext&)>;

// Bounds of values that the kinds loop over, divide by or index with.
constexpr int kMaxExtent = 65536;  // box sizes and bar lengths, world units
constexpr int kMaxLinks = 64;      // segments, chain links
constexpr int kMaxPerBurst = 64;   // particles per burst
constexpr int kMaxFrames = 1000;   // frame counts and frame rates

// The object as the class the property belongs to, or null after a log line.
template <class T>
T* As(LevelObject& object, LevelFileContext& context) {
    T* t = dynamic_cast<T*>(&object);
    if (t == nullptr) context.Warn("this kind of object has no such property; ignored");
    return t;
}

template <class T>
Apply Int(int T::*field, int min = INT_MIN, int max = INT_MAX) {
    return [field, min, max](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Int(min, max)) t->*field = *v;
    };
}

template <class T>
Apply Bool(bool T::*field) {
    return [field](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Bool()) t->*field = *v;
    };
}

template <class T>
Apply Decimal(float T::*field) {
    return [field](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Decimal()) t->*field = *v;
    };
}

// An integer stored in one coordinate of a vector field.
template <class T>
Apply IntAxis(fw::Vector2 T::*field, bool x) {
    return [field, x](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Int()) (x ? (t->*field).X : (t->*field).Y) = static_cast<float>(*v);
    };
}

// A decimal stored in one coordinate of a vector field.
template <class T>
Apply DecimalAxis(fw::Vector2 T::*field, bool x) {
    return [field, x](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Decimal()) (x ? (t->*field).X : (t->*field).Y) = *v;
    };
}

template <class T, size_t N>
Apply PointAxis(std::array<fw::Vector2, N> T::*field, size_t index, bool x) {
    return [field, index, x](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Int()) {
                fw::Vector2& p = (t->*field)[index];
                (x ? p.X : p.Y) = static_cast<float>(*v);
            }
    };
}

template <class T, size_t N>
Apply Element(std::array<int, N> T::*field, size_t index) {
    return [field, index](LevelObject& o, LevelFileContext& c) {
        if (T* t = As<T>(o, c))
            if (auto v = c.Int()) (t->*field)[index] = *v;
    };
}

using Table = std::unordered_map<std::string, Apply>;

// The properties every talking character shares: three walk points with their poses (where the
// kind has them), five script ids, the script count, the proximity script and its radius.
template <class T>
void AddCharacter(Table& table, const std::array<const char*, 6>& waypoints, const std::array<const char*, 3>& poses,
                  const std::array<const char*, 5>& scripts, const char* count, const char* proximityScript,
                  const char* radius) {
    if constexpr (requires(T t) { t.Waypoints; }) {
        for (size_t i = 0; i < 3; ++i) {
            table[waypoints[2 * i]] = PointAxis<T, 3>(&T::Waypoints, i, true);
            table[waypoints[2 * i + 1]] = PointAxis<T, 3>(&T::Waypoints, i, false);
            table[poses[i]] = Element<T, 3>(&T::WaypointPoses, i);
        }
    }
    for (size_t i = 0; i < 5; ++i) table[scripts[i]] = Element<T, 5>(&T::ScriptIds, i);
    table[count] = Int<T>(&T::ScriptCount, 0, 5);
    table[proximityScript] = Int<T>(&T::AutoScriptId);
    table[radius] = Int<T>(&T::AutoScriptRadius);
}

const ProgressRecord& Progress() {
    static const ProgressRecord empty;
    return MainGame::ProgressRecordInstance ? *MainGame::ProgressRecordInstance : empty;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

const Table& Properties() {
    static const Table table = [] {
        using namespace key;
        Table t;
        // Every kind.
        t[KeyBoxHeight] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Int(0, kMaxExtent)) o.Size.Y = static_cast<float>(*v);
        };
        t[KeyBoxWidth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Int(0, kMaxExtent)) o.Size.X = static_cast<float>(*v);
        };
        t[KeyDepth] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Decimal()) o.Depth = *v;
        };
        t[KeyVectorY] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Decimal()) o.Parameter.Y = *v;
        };
        t[KeyVectorX] = [](LevelObject& o, LevelFileContext& c) {
            if (auto v = c.Decimal()) o.Parameter.X = *v;
        };
        // Doors and exits.
        t[KeyDoorEntryId] = Int<LevelDoor>(&LevelDoor::EntryId);
        t[KeyDoorLevel] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* d = As<LevelDoor>(o, c)) d->TargetLevel = c.Text();
        };
        t[KeyDoorUsable] = Bool<LevelDoor>(&LevelDoor::Enabled);
        t[KeyDoorParallaxX] = DecimalAxis<LevelDoor>(&LevelDoor::Parallax, true);
        t[KeyExitEntryId] = Int<LevelExitZone>(&LevelExitZone::EntryId);
        t[KeyExitLevel] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* z = As<LevelExitZone>(o, c)) z->TargetLevel = c.Text();
        };
        t[KeyExitArrivalSide] = Int<LevelExitZone>(&LevelExitZone::Side);
        // Deadly column.
        t[KeyColumnMaxSpeed] = Int<DeadlyColumn>(&DeadlyColumn::MaxSpeed);
        t[KeyColumnMode] = [](LevelObject& o, LevelFileContext& c) {
            auto* d = As<DeadlyColumn>(o, c);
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
        t[KeySpeed] = Int<ParticleEmitter>(&ParticleEmitter::Rate, 0, kMaxFrames);
        t[KeyEmitterParticleValue] = Int<ParticleEmitter>(&ParticleEmitter::ParticleRate);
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
            c.Warn("\"" + c.Text() + "\" is not an emitter mode; ignored");
        };
        // Characters.
        AddCharacter<TalkingNpc>(t,
                                 {KeyTalkWaypoint1X, KeyTalkWaypoint1Y, KeyTalkWaypoint2X, KeyTalkWaypoint2Y,
                                  KeyTalkWaypoint3X, KeyTalkWaypoint3Y},
                                 {KeyTalkPose1, KeyTalkPose2, KeyTalkPose3},
                                 {KeyTalkScript1, KeyTalkScript2, KeyTalkScript3, KeyTalkScript4, KeyTalkScript5},
                                 KeyTalkScriptCount, KeyTalkProximityScript, KeyTalkProximityRange);
        t[KeyTalkLook] = Int<TalkingNpc>(&TalkingNpc::Look, 0, 42);
        t[KeyTalkAnimRate] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* n = As<TalkingNpc>(o, c))
                if (auto v = c.Int(1, kMaxFrames)) n->AnimFps = static_cast<float>(*v);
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
        AddCharacter<SimpleNpc>(
            t, {}, {}, {KeySimpleScript1, KeySimpleScript2, KeySimpleScript3, KeySimpleScript4, KeySimpleScript5},
            KeySimpleScriptCount, KeySimpleProximityScript, KeySimpleProximityRange);
        t[KeySimpleAnchorX] = IntAxis<SimpleNpc>(&SimpleNpc::TalkPosition, true);
        t[KeySimpleAnchorY] = IntAxis<SimpleNpc>(&SimpleNpc::TalkPosition, false);
        t[KeyScriptedScript] = Int<ScriptedNpc>(&ScriptedNpc::ScriptId);
        t[KeyScriptedRange] = Int<ScriptedNpc>(&ScriptedNpc::TriggerRadius);
        // Cycles: a cycle of no steps would never turn over.
        t[KeyBreakFirstStep] = Int<PhasingBlock>(&PhasingBlock::AppearAt);
        t[KeyBreakSecondStep] = Int<PhasingBlock>(&PhasingBlock::VanishAt);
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
        t[KeyCamZoom] = Decimal<CameraZone>(&CameraZone::Zoom);
        t[KeyCamSmoothA] = Decimal<CameraZone>(&CameraZone::ZoomSmoothing);
        t[KeyCamSmoothB] = Decimal<CameraZone>(&CameraZone::FollowSmoothing);
        t[KeyCamFollowX] = Bool<CameraZone>(&CameraZone::FollowX);
        t[KeyCamFollowY] = Bool<CameraZone>(&CameraZone::FollowY);
        t[KeyCamMinX] = Int<CameraZone>(&CameraZone::MinX);
        t[KeyCamMinY] = Int<CameraZone>(&CameraZone::MinY);
        t[KeyCamMaxX] = Int<CameraZone>(&CameraZone::MaxX);
        t[KeyCamMaxY] = Int<CameraZone>(&CameraZone::MaxY);
        // Switches and what they switch.
        t[KeyBarrierMaxLength] = Int<ExtendingBarrier>(&ExtendingBarrier::Length, 0, kMaxExtent);
        t[KeyBarrierChannel] = Int<ExtendingBarrier>(&ExtendingBarrier::Channel);
        t[KeyBarrierOrientation] = Int<ExtendingBarrier>(&ExtendingBarrier::Orientation, 1, 4);
        t[KeyBarrierExtended] = Bool<ExtendingBarrier>(&ExtendingBarrier::Extended);
        t[KeyLeverChannel] = Int<LeverPanel>(&LeverPanel::Channel);
        t[KeyLeverOn] = Bool<LeverPanel>(&LeverPanel::On);
        t[KeySwitchChannel] = Int<ChannelSwitch>(&ChannelSwitch::Channel);
        t[KeySwitchOn] = Bool<ChannelSwitch>(&ChannelSwitch::On);
        t[KeyLinkSwitchId] = Int<LinkSwitch>(&LinkSwitch::LinkId);
        t[KeyLinkedId] = Int<SwitchLinkedObject>(&SwitchLinkedObject::LinkId);
        t[KeyFrameCount] = Int<SwitchLinkedObject>(&SwitchLinkedObject::FrameCount, 1, kMaxFrames);
        t[KeyFps] = Int<SwitchLinkedObject>(&SwitchLinkedObject::FramesPerSecond, 1, kMaxFrames);
        t[KeyLinkedLoop] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::Looping);
        t[KeyLinkedPingPong] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::PingPong);
        t[KeyLinkedHideWhenIdle] = Bool<SwitchLinkedObject>(&SwitchLinkedObject::HiddenWhenIdle);
        t[KeyMovingVariant] = Bool<ConveyorBlock>(&ConveyorBlock::Flipped);
        // Givers and notes.
        t[KeyGiverSize] = Int<ItemGiver>(&ItemGiver::PickupSize);
        t[KeyGiverItem] = Int<ItemGiver>(&ItemGiver::PickupKind);
        t[KeyTalkerExtraLines] = Int<Talker>(&Talker::ExtraPages, 0, 4);
        t[KeyTalkerNote] = [](LevelObject& o, LevelFileContext& c) {
            auto* n = As<Talker>(o, c);
            auto v = n ? c.Int() : std::nullopt;
            if (!v) return;
            n->TextId = *v;
            if (Contains(Progress().CollectedNotes, *v)) n->Alive = false;
        };
        t[KeyShopItemId] = [](LevelObject& o, LevelFileContext& c) {
            auto* p = As<ItemPickup>(o, c);
            auto v = p ? c.Int() : std::nullopt;
            if (!v) return;
            p->ItemId = *v;
            if (Contains(Progress().AcquiredItems, *v)) p->Alive = false;
        };
        // Elevator: three stops, and the stop it starts at.
        t[KeyElevatorStop1X] = PointAxis<Elevator, 3>(&Elevator::Stops, 0, true);
        t[KeyElevatorStop1Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 0, false);
        t[KeyElevatorStop2X] = PointAxis<Elevator, 3>(&Elevator::Stops, 1, true);
        t[KeyElevatorStop2Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 1, false);
        t[KeyElevatorStop3X] = PointAxis<Elevator, 3>(&Elevator::Stops, 2, true);
        t[KeyElevatorStop3Y] = PointAxis<Elevator, 3>(&Elevator::Stops, 2, false);
        t[KeyElevatorStart] = [](LevelObject& o, LevelFileContext& c) {
            auto* e = As<Elevator>(o, c);
            auto v = e ? c.Int(0, 2) : std::nullopt;
            if (!v) return;
            e->StartStop = *v;
            e->Position = e->Stops[static_cast<size_t>(*v)];
            e->TargetStop = *v;
        };
        // Platforms, doors and gates.
        t[KeyFadeHomeX] = IntAxis<FadingPlatform>(&FadingPlatform::Home, true);
        t[KeyFadeHomeY] = IntAxis<FadingPlatform>(&FadingPlatform::Home, false);
        t[KeyCarryMarkerX] = IntAxis<CarryPlatform>(&CarryPlatform::TriggerPoint, true);
        t[KeyCarryMarkerY] = IntAxis<CarryPlatform>(&CarryPlatform::TriggerPoint, false);
        t[KeyCarryMarkerOrientation] = Int<CarryPlatform>(&CarryPlatform::TriggerFacing);
        t[KeyCarrySetting] = Int<CarryPlatform>(&CarryPlatform::MaxWidth, 0, kMaxExtent);
        t[KeyDoorSpan] = Int<SlidingDoor>(&SlidingDoor::ClosedHeight, 0, kMaxExtent);
        t[KeyDoorStyle] = Int<SlidingDoor>(&SlidingDoor::Variant);
        t[KeyShutterDirection] = Int<Shutter>(&Shutter::Side);
        t[KeyGateOffset] = Int<ProximityGate>(&ProximityGate::BarHeight, 0, kMaxExtent);
        t[KeyGateOpenSide] = Int<ProximityGate>(&ProximityGate::Side);
        t[KeyRotLength] = Int<RotatingPlatform>(&RotatingPlatform::RadiusSteps, 0, kMaxLinks);
        t[KeyRotAngle] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* r = As<RotatingPlatform>(o, c))
                if (auto v = c.Int()) r->StartAngle = r->Angle = static_cast<float>(*v);
        };
        t[KeyCrusherWaitFar] = Int<Crusher>(&Crusher::ExtendedWait);
        t[KeyCrusherWaitHome] = Int<Crusher>(&Crusher::HomeWait);
        t[KeyCrusherStartState] = [](LevelObject& o, LevelFileContext& c) {
            auto* k = As<Crusher>(o, c);
            auto v = k ? c.Int(0, 3) : std::nullopt;
            if (!v) return;
            k->StartState = k->State = *v;
            if (*v != 1 && *v != 2) return;
            // It starts at the far end of its travel along its velocity.
            const fw::Vector2 velocity = k->Parameter;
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
        t[KeyHazardSegments] = Int<MovingHazard>(&MovingHazard::Links, 0, kMaxLinks);
        t[KeySpawnerKind] = [](LevelObject& o, LevelFileContext& c) {
            if (auto* s = As<FoeSpawner>(o, c))
                if (auto v = c.Int()) s->FoeKind = (*v >= 0 && *v <= 2) ? *v : 3;
        };
        t[KeyWaveParallaxX] = Decimal<FoeWaveSpawner>(&FoeWaveSpawner::ParallaxX);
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

// The position fix-ups that the kind name asks for, before the properties.
void PlaceByKind(LevelObject& object, const std::string& kindName) {
    const fw::Vector2 p = object.Position;
    if (kindName == kind::KindTouchHazard) {
        if (auto* o = dynamic_cast<TouchHazard*>(&object)) o->StartPosition = p;
    } else if (kindName == kind::KindDeadlyColumn) {
        if (auto* o = dynamic_cast<DeadlyColumn*>(&object)) o->StartPosition = p;
    } else if (kindName == kind::KindEffectPlatform) {
        if (auto* o = dynamic_cast<EffectPlatform*>(&object)) o->Home = p;
    } else if (kindName == kind::KindCrusher) {
        if (auto* o = dynamic_cast<Crusher*>(&object)) o->Origin = p;
    } else if (kindName == kind::KindRotatingPlatform) {
        if (auto* o = dynamic_cast<RotatingPlatform*>(&object)) o->Centre = p;
    } else if (kindName == kind::KindLargeInteractiveObject) {
        if (auto* o = dynamic_cast<ArrowBlock*>(&object)) o->Home = p;
    } else if (kindName == kind::KindLargeInteractiveObjectB) {
        if (auto* o = dynamic_cast<BeamEmitter*>(&object)) o->Start = p;
    } else if (kindName == kind::KindScriptedNpc) {
        if (auto* o = dynamic_cast<ScriptedNpc*>(&object)) o->BaseY = static_cast<int>(p.Y);
    }
}

// A dropper's column of falling objects along its height, each appended to the level's objects.
void PlaceDropperColumn(Level& level, Dropper& dropper, LevelFileContext& context) {
    const float fallSpeed = dropper.Parameter.Y;
    float spacing = static_cast<float>(dropper.Period);
    if (fallSpeed == 2.5f) spacing *= 0.9f;
    if (fallSpeed == 2.0f) spacing *= 0.8f;
    if (fallSpeed == 1.5f) spacing *= 0.7f;
    if (fallSpeed == 1.0f) spacing *= 0.6f;
    if (fallSpeed == 3.5f) spacing *= 1.1f;
    const long long step = static_cast<long long>(spacing) * 64;
    const float height = dropper.Size.Y;
    if (step <= 0) {
        if (height > 0.0f) {
            context.BeginProperty(key::KeyDropperInterval, std::to_string(dropper.Period));
            context.Warn("the drop spacing rounds to 0; no column of falling objects is placed");
            context.EndProperty();
        }
        return;
    }
    int placed = 0;
    for (long long offset = step; height > static_cast<float>(offset); offset += step) {
        if (placed == LevelObjectReader::MaxDroppedObjects) {
            context.Warn("the column would hold more than " + std::to_string(placed) +
                         " falling objects; the rest are left out");
            return;
        }
        fw::Vector2 start = fallSpeed > 0.0f ? dropper.Position - fw::Vector2(40.0f, 0.0f)
                                             : dropper.Position + fw::Vector2(-40.0f, height);
        auto dropped = std::make_shared<DroppedObject>(start, static_cast<int>(height), fallSpeed, dropper.Depth);
        dropped->Position.Y += fallSpeed > 0.0f ? static_cast<float>(offset) : -static_cast<float>(offset);
        level.Objects.push_back(dropped);
        ++placed;
    }
}

// The fix-ups of the object's class, after the properties.
void FixUpClass(Level& level, LevelObject& object, LevelFileContext& context) {
    if (auto* o = dynamic_cast<ShootableNpc*>(&object)) o->Target = o->Position;
    if (auto* o = dynamic_cast<WanderingNpc*>(&object)) o->Target = o->Position;
    if (auto* o = dynamic_cast<ItemGiver*>(&object)) {
        o->ApplySizeClass();
        if (o->PickupKind == 0 || o->PickupKind == 1 || o->PickupKind == 6 || o->PickupKind == 7) o->Alive = false;
    }
    if (auto* o = dynamic_cast<Shutter*>(&object)) o->Frame = o->Size.Y == 192.0f ? 9 : (o->Size.Y == 256.0f ? 11 : 13);
    if (auto* o = dynamic_cast<Dropper*>(&object)) PlaceDropperColumn(level, *o, context);
    if (auto* o = dynamic_cast<BeamEmitter*>(&object))
        if (o->Mode == 2 || o->Mode == 3)
            o->Position =
                fw::Vector2(o->Start.X - static_cast<float>(o->RangeX), o->Start.Y - static_cast<float>(o->Range));
}

// The slot's saved state of the object; false when the slot says it is gone for good.
bool ApplyProgress(const Level& level, LevelObject& object) {
    const ProgressRecord& progress = Progress();
    auto matching = [&](const std::vector<ItemRecord>& records, const std::function<void(const ItemRecord&)>& use) {
        for (const ItemRecord& r : records)
            if (r.Matches(level.Name, object.Position)) use(r);
    };
    if (auto* gate = dynamic_cast<ProximityGate*>(&object)) {
        matching(progress.UsedObjects, [gate](const ItemRecord&) {
            gate->Side = 0;
            gate->Closed = false;
            gate->BarHeight = 0;
        });
    } else if (auto* barrier = dynamic_cast<ExtendingBarrier*>(&object)) {
        matching(progress.SwitchStates,
                 [barrier](const ItemRecord& r) { barrier->Extended = ItemRecord::ParseState(r.Tag); });
    } else if (auto* lever = dynamic_cast<LeverPanel*>(&object)) {
        matching(progress.SwitchStates, [lever](const ItemRecord& r) { lever->On = ItemRecord::ParseState(r.Tag); });
    } else if (auto* sw = dynamic_cast<ChannelSwitch*>(&object)) {
        matching(progress.SwitchStates, [sw](const ItemRecord& r) { sw->On = ItemRecord::ParseState(r.Tag); });
    } else if (auto* chest = dynamic_cast<OpenableChest*>(&object)) {
        matching(progress.UsedObjects, [chest](const ItemRecord&) { chest->Frame = 10; });
    } else if (auto* note = dynamic_cast<Talker*>(&object)) {
        if (progress.CollectedNotes.size() > 89) note->Alive = false;
    }

    const bool usedUp = dynamic_cast<ShatterBlock*>(&object) || dynamic_cast<ItemGiver*>(&object) ||
                        dynamic_cast<FoeWaveSpawner*>(&object) || dynamic_cast<ShootableBreakable*>(&object) ||
                        dynamic_cast<HitBreakBlock*>(&object) || dynamic_cast<ItemDispenser*>(&object);
    if (usedUp)
        for (const ItemRecord& r : progress.UsedObjects)
            if (r.Matches(level.Name, object.Position)) return false;

    if (dynamic_cast<Checkpoint*>(&object) && !MainGame::MenuOptionFlag && object.Parameter.X == 999.0f)
        return progress.CheckpointPosition == object.Position + fw::Vector2(-4.0f, -64.0f);
    return true;
}

}  // namespace

bool LevelObjectReader::ApplyProperty(LevelObject& object, const std::string& name, LevelFileContext& context) {
    const Table& table = Properties();
    auto it = table.find(name);
    if (it == table.end()) return false;
    it->second(object, context);
    return true;
}

bool LevelObjectReader::ApplySetting(Level& level, const std::string& name, LevelFileContext& context) {
    using namespace key;
    static const std::array<const char*, Level::LayerCount> xs{
        KeyLayerParallaxX1, KeyLayerParallaxX2, KeyLayerParallaxX3, KeyLayerParallaxX4, KeyLayerParallaxX5,
        KeyLayerParallaxX6, KeyLayerParallaxX7, KeyLayerParallaxX8, KeyLayerParallaxX9};
    static const std::array<const char*, Level::LayerCount> ys{
        KeyLayerParallaxY1, KeyLayerParallaxY2, KeyLayerParallaxY3, KeyLayerParallaxY4, KeyLayerParallaxY5,
        KeyLayerParallaxY6, KeyLayerParallaxY7, KeyLayerParallaxY8, KeyLayerParallaxY9};
    for (size_t i = 0; i < xs.size(); ++i) {
        if (name == xs[i]) {
            if (auto v = context.Decimal()) level.LayerParallax[i].X = *v;
            return true;
        }
        if (name == ys[i]) {
            if (auto v = context.Decimal()) level.LayerParallax[i].Y = *v;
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
    level.Covers.clear();
    level.CameraZones.clear();
    ObjectGroup::ForEachObject(group, "level-object", context, [&](const ObjectGroup::Entry& entry) {
        if (entry.Kind == kind::KindLevelSettings) {
            ObjectGroup::ForEachProperty(*entry.Element, context,
                                         [&](const std::string& name) { ApplySetting(level, name, context); });
            return;
        }
        std::shared_ptr<LevelObject> object = LevelObjectCatalog::Create(entry.Kind);
        object->Position = entry.Position * static_cast<float>(Level::MapPixel);
        PlaceByKind(*object, entry.Kind);
        ObjectGroup::ForEachProperty(*entry.Element, context,
                                     [&](const std::string& name) { ApplyProperty(*object, name, context); });
        FixUpClass(level, *object, context);
        if (MainGame::DevelopmentFlag && !ApplyProgress(level, *object)) return;
        level.Objects.push_back(object);
        if (auto cover = std::dynamic_pointer_cast<FadingCover>(object)) level.Covers.push_back(cover);
        if (auto zone = std::dynamic_pointer_cast<CameraZone>(object)) level.CameraZones.push_back(zone);
    });
}

}  // namespace game
