#include "level/LevelObjectCatalog.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "level/KindNames.h"
#include "objects/features/AnimatedDecoration.h"
#include "objects/features/CodeEntryTerminal.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DeadlyPool.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/Decoration.h"
#include "objects/features/Dropper.h"
#include "objects/features/EnergyBoost.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/LoopingProp.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/ObjectGenerator.h"
#include "objects/features/OpenableChest.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/PowerUpItem.h"
#include "objects/features/RideableVehicle.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShieldStation.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/SimpleSign.h"
#include "objects/features/SingleFoeSpawner.h"
#include "objects/features/StripHazard.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchHazard.h"
#include "objects/features/TouchSpawner.h"
#include "objects/features/WanderingNpc.h"
#include "objects/features/WarpStation.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/Checkpoint.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/Crusher.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/EffectPlatform.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/HiddenLedge.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/JetVent.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/LinkSwitch.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/PhasingBlock.h"
#include "objects/structures/PickupBlock.h"
#include "objects/structures/PlatformGenerator.h"
#include "objects/structures/ProjectileDeflector.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SpringPad.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "objects/structures/TransportCapsule.h"
#include "objects/structures/UpdraftColumn.h"

namespace game {

namespace {

// The two texts a message pickup is made with; its own code does not read them.
const char* const kTalkerFirstText = "note";
const char* const kTalkerSecondText = "a page of a lost log";

using Factory = std::function<std::shared_ptr<LevelObject>()>;

const std::unordered_map<std::string, Factory>& Factories() {
    static const std::unordered_map<std::string, Factory> factories = [] {
        const fw::Vector2 zero;
        std::unordered_map<std::string, Factory> f;
        f[kind::KindExtendingBarrier] = [zero] { return std::make_shared<ExtendingBarrier>(0, 3, zero); };
        f[kind::KindLeverPanel] = [zero] { return std::make_shared<LeverPanel>(zero); };
        f[kind::KindChannelSwitch] = [zero] { return std::make_shared<ChannelSwitch>(zero); };
        f[kind::KindSpringPad] = [zero] { return std::make_shared<SpringPad>(zero); };
        f[kind::KindHitBreakBlock] = [zero] { return std::make_shared<HitBreakBlock>(zero); };
        f[kind::KindCameraZone] = [zero] { return std::make_shared<CameraZone>(zero); };
        f[kind::KindLoopingProp] = [zero] { return std::make_shared<LoopingProp>(zero); };
        f[kind::KindFoeSpawner] = [zero] { return std::make_shared<FoeSpawner>(zero); };
        f[kind::KindSwingingCheckpoint] = [zero] { return std::make_shared<Checkpoint>(zero); };
        f[kind::KindOpenableChest] = [zero] { return std::make_shared<OpenableChest>(zero); };
        f[kind::KindFoeWaveSpawner] = [zero] { return std::make_shared<FoeWaveSpawner>(zero); };
        f[kind::KindCrumblingBlock] = [zero] { return std::make_shared<PickupBlock>(zero); };
        f[kind::KindItemGiver] = [zero] { return std::make_shared<ItemGiver>(0, 0, zero); };
        f[kind::KindMovingPlatform] = [zero] {
            return std::make_shared<ConveyorBlock>(false, zero, fw::Vector2(3.0f, 0.0f), fw::Vector2(192.0f, 64.0f));
        };
        f[kind::KindCarryPlatform] = [zero] { return std::make_shared<CarryPlatform>(zero); };
        f[kind::KindDeadlyColumn] = [zero] { return std::make_shared<DeadlyColumn>(zero, fw::Vector2(0.0f, 1.0f)); };
        f[kind::KindLiftPlatform] = [zero] { return std::make_shared<TransportCapsule>(zero); };
        f[kind::KindEffectPlatform] = [zero] { return std::make_shared<EffectPlatform>(zero); };
        f[kind::KindTouchSpawner] = [zero] { return std::make_shared<TouchSpawner>(zero); };
        f[kind::KindLevelDoor] = [zero] {
            return std::make_shared<LevelDoor>(0, std::string(), zero, fw::Vector2(64.0f, 64.0f));
        };
        f[kind::KindLevelExitZone] = [zero] { return std::make_shared<LevelExitZone>(0, std::string(), zero); };
        f[kind::KindElevator] = [zero] { return std::make_shared<Elevator>(zero); };
        f[kind::KindParticleEmitter] = [zero] {
            return std::make_shared<ParticleEmitter>(zero, fw::Vector2(64.0f, 64.0f));
        };
        f[kind::KindItemDispenser] = [zero] { return std::make_shared<ItemDispenser>(zero); };
        f[kind::KindShootableBreakable] = [zero] { return std::make_shared<ShootableBreakable>(zero); };
        f[kind::KindUpdraftColumn] = [zero] { return std::make_shared<UpdraftColumn>(zero); };
        f[kind::KindBreakableObject] = [zero] { return std::make_shared<PhasingBlock>(zero); };
        f[kind::KindFadingPlatform] = [zero] { return std::make_shared<FadingPlatform>(zero); };
        f[kind::KindTouchHazard] = [zero] { return std::make_shared<TouchHazard>(zero); };
        f[kind::KindKeyProximityObject] = [zero] { return std::make_shared<JetVent>(zero); };
        f[kind::KindKeyProximityObjectLarge] = [zero] { return std::make_shared<DirectedJetVent>(zero); };
        f[kind::KindShatterBlock] = [zero] { return std::make_shared<ShatterBlock>(zero); };
        f[kind::KindCrusher] = [zero] { return std::make_shared<Crusher>(zero); };
        f[kind::KindWarpStation] = [zero] { return std::make_shared<WarpStation>(zero); };
        f[kind::KindTalker] = [zero] { return std::make_shared<Talker>(kTalkerFirstText, kTalkerSecondText, zero); };
        f[kind::KindNpcShop] = [zero] { return std::make_shared<ItemPickup>(zero); };
        f[kind::KindFadingCover] = [zero] { return std::make_shared<FadingCover>(zero); };
        f[kind::KindSlidingDoor] = [zero] { return std::make_shared<SlidingDoor>(zero); };
        f[kind::KindCodeEntryTerminal] = [zero] { return std::make_shared<CodeEntryTerminal>(zero); };
        f[kind::KindStripHazard] = [zero] { return std::make_shared<StripHazard>(zero); };
        f[kind::KindProximityGate] = [zero] { return std::make_shared<ProximityGate>(zero); };
        f[kind::KindOscillatingPlatform] = [zero] { return std::make_shared<OscillatingPlatform>(zero, zero, 3); };
        f[kind::KindTalkingNpc] = [] { return std::make_shared<TalkingNpc>(); };
        f[kind::KindShootableNpc] = [zero] { return std::make_shared<ShootableNpc>(zero); };
        f[kind::KindSimpleNpc] = [zero] { return std::make_shared<SimpleNpc>(zero); };
        f[kind::KindWanderingNpc] = [zero] { return std::make_shared<WanderingNpc>(zero); };
        f[kind::KindTintedPlatform] = [zero] { return std::make_shared<HiddenLedge>(zero); };
        f[kind::KindShutter] = [zero] { return std::make_shared<Shutter>(zero); };
        f[kind::KindProjectileDeflector] = [zero] { return std::make_shared<ProjectileDeflector>(zero); };
        f[kind::KindRotatingPlatform] = [zero] { return std::make_shared<RotatingPlatform>(zero); };
        f[kind::KindMovingHazard] = [zero] { return std::make_shared<MovingHazard>(zero); };
        f[kind::KindSimpleSign] = [zero] { return std::make_shared<SimpleSign>(zero); };
        f[kind::KindLargeInteractiveObject] = [zero] { return std::make_shared<ArrowBlock>(zero); };
        f[kind::KindDecoration] = [zero] { return std::make_shared<Decoration>(zero); };
        f[kind::KindSingleFoeSpawner] = [zero] { return std::make_shared<SingleFoeSpawner>(zero); };
        f[kind::KindTouchRewardObject] = [zero] { return std::make_shared<DeadlyPool>(zero); };
        f[kind::KindTimedInteractiveObject] = [zero] { return std::make_shared<TimedInteractiveObject>(1, zero); };
        f[kind::KindSwitchLinkedObject] = [zero] { return std::make_shared<SwitchLinkedObject>(zero); };
        f[kind::KindLinkSwitch] = [zero] { return std::make_shared<LinkSwitch>(zero); };
        f[kind::KindScriptTrigger] = [zero] { return std::make_shared<ScriptTrigger>(zero); };
        f[kind::KindDebrisHazard] = [zero] { return std::make_shared<DebrisHazard>(zero); };
        f[kind::KindObjectGenerator] = [zero] { return std::make_shared<ObjectGenerator>(zero); };
        f[kind::KindAnimatedDecoration] = [zero] { return std::make_shared<AnimatedDecoration>(zero); };
        f[kind::KindLargeInteractiveObjectB] = [zero] { return std::make_shared<BeamEmitter>(zero); };
        f[kind::KindDropper] = [zero] { return std::make_shared<Dropper>(zero); };
        f[kind::KindMessageSignB] = [zero] { return std::make_shared<PowerUpItem>(zero); };
        f[kind::KindPlayerWatcher] = [zero] { return std::make_shared<ShieldStation>(zero); };
        f[kind::KindPlatformGenerator] = [zero] { return std::make_shared<PlatformGenerator>(zero); };
        f[kind::KindRideableVehicle] = [zero] { return std::make_shared<RideableVehicle>(zero); };
        f[kind::KindScriptedNpc] = [zero] { return std::make_shared<ScriptedNpc>(zero); };
        f[kind::KindCrumblingPlatform] = [zero] { return std::make_shared<FerryPlatform>(zero, zero, 3); };
        f[kind::KindMessageSign] = [zero] { return std::make_shared<EnergyBoost>(zero); };
        f[kind::KindDropEntrance] = [zero] { return std::make_shared<DropEntrance>(zero); };
        return f;
    }();
    return factories;
}

}  // namespace

const std::array<const char*, LevelObjectCatalog::NameCount>& LevelObjectCatalog::Names() {
    static const std::array<const char*, NameCount> names{
        kind::KindExtendingBarrier,
        kind::KindLeverPanel,
        kind::KindChannelSwitch,
        kind::KindSpringPad,
        kind::KindHitBreakBlock,
        kind::KindCameraZone,
        kind::KindLoopingProp,
        kind::KindFoeSpawner,
        kind::KindSwingingCheckpoint,
        kind::KindOpenableChest,
        kind::KindFoeWaveSpawner,
        kind::KindCrumblingBlock,
        kind::KindItemGiver,
        kind::KindMovingPlatform,
        kind::KindCarryPlatform,
        kind::KindDeadlyColumn,
        kind::KindLiftPlatform,
        kind::KindEffectPlatform,
        kind::KindTouchSpawner,
        kind::KindLevelDoor,
        kind::KindLevelExitZone,
        kind::KindElevator,
        kind::KindParticleEmitter,
        kind::KindItemDispenser,
        kind::KindShootableBreakable,
        kind::KindUpdraftColumn,
        kind::KindBreakableObject,
        kind::KindFadingPlatform,
        kind::KindTouchHazard,
        kind::KindKeyProximityObject,
        kind::KindKeyProximityObjectLarge,
        kind::KindShatterBlock,
        kind::KindPlainObject,
        kind::KindCrusher,
        kind::KindWarpStation,
        kind::KindTalker,
        kind::KindNpcShop,
        kind::KindFadingCover,
        kind::KindSlidingDoor,
        kind::KindCodeEntryTerminal,
        kind::KindStripHazard,
        kind::KindProximityGate,
        kind::KindOscillatingPlatform,
        kind::KindTalkingNpc,
        kind::KindShootableNpc,
        kind::KindSimpleNpc,
        kind::KindWanderingNpc,
        kind::KindTintedPlatform,
        kind::KindShutter,
        kind::KindProjectileDeflector,
        kind::KindRotatingPlatform,
        kind::KindMovingHazard,
        kind::KindSimpleSign,
        kind::KindLargeInteractiveObject,
        kind::KindDecoration,
        kind::KindSingleFoeSpawner,
        kind::KindTouchRewardObject,
        kind::KindTimedInteractiveObject,
        kind::KindSwitchLinkedObject,
        kind::KindLinkSwitch,
        kind::KindScriptTrigger,
        kind::KindDebrisHazard,
        kind::KindObjectGenerator,
        kind::KindAnimatedDecoration,
        kind::KindLargeInteractiveObjectB,
        kind::KindDropper,
        kind::KindMessageSignB,
        kind::KindPlayerWatcher,
        kind::KindPlatformGenerator,
        kind::KindRideableVehicle,
        kind::KindScriptedNpc,
    };
    return names;
}

const std::shared_ptr<LevelObject>& LevelObjectCatalog::Preview() {
    static const std::shared_ptr<LevelObject> preview = std::make_shared<ItemGiver>(2, 4, fw::Vector2());
    return preview;
}

std::shared_ptr<LevelObject> LevelObjectCatalog::Create(const std::string& kindName) {
    const auto& factories = Factories();
    auto it = factories.find(kindName);
    if (it == factories.end()) return std::make_shared<LevelObject>();
    return it->second();
}

}  // namespace game
