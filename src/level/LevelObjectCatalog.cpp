/*
 * Makes level objects from their kind names, with one compile-time table as the source for
 * everything else here. Kinds and Names list the table's names, in full or just the editor's
 * share, and MakersByName indexes its make functions for lookup. Create passes on to CreateAt,
 * which calls the function found or falls back to a plain LevelObject without logging. A caller
 * that has to tell an unknown name from a known one therefore asks Knows. Preview stands apart
 * from the table: it hands out one shared object kept in MainGame.
 */
#include "level/LevelObjectCatalog.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "dialogue/SceneActor.h"
#include "dialogue/ScenePieceController.h"
#include "dialogue/ScenePropAnim.h"
#include "dialogue/SceneWalker.h"
#include "dialogue/TimedTableSpawner.h"
#include "level/KindNames.h"
#include "objects/features/AnimatedDecoration.h"
#include "objects/features/CodeEntryTerminal.h"
#include "objects/features/CrateChute.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DeadlyPool.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/Decoration.h"
#include "objects/features/Dropper.h"
#include "objects/features/EnergyBoost.h"
#include "objects/features/FlyingItemPickup.h"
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
#include "objects/features/TimedFoeSpawner.h"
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
#include "shell/MainGame.h"
#include "shell/TextNames.h"

namespace game {

namespace LevelObjectCatalogFile {
namespace {

// One line per kind: its name, how one is made (at (0, 0)), and whether the editor's kind list
// offers it (the list keeps the order of the lines).
struct ObjectKindRow {
    // The lookup key, matched exactly and with case. It must be unique in the table: a second row
    // of the same name would be listed by Kinds but never used to make an object.
    const char* Name;
    // A plain function pointer, which lets the rows be constexpr. A function with bound state,
    // such as a capturing lambda, does not fit here.
    std::shared_ptr<LevelObject> (*Make)(fw::Vector2 at);
    // Changing this flag, or adding a row with it set, changes the editor count, so
    // LevelObjectCatalog::NameCount has to change in the same step or the build stops.
    bool InEditor;
};

// Serves the kinds that can be built from a position alone, so most rows need no function of their
// own. T has to derive from LevelObject for the returned pointer to convert; the shared pointer
// still destroys the object as a T. A kind whose constructor needs more arguments gets a New
// function below instead.
template <class T>
std::shared_ptr<LevelObject> MakeObject(fw::Vector2 at) {
    return std::make_shared<T>(at);
}

// The kinds whose constructor takes more than the position.
std::shared_ptr<LevelObject> NewExtendingBarrier(fw::Vector2 at) {
    return std::make_shared<ExtendingBarrier>(at, 0, ExtendingBarrier::Down);
}
// The position comes last here, while most of the constructors below take it first.
std::shared_ptr<LevelObject> NewItemGiver(fw::Vector2 at) { return std::make_shared<ItemGiver>(0, 0, at); }
std::shared_ptr<LevelObject> NewConveyorBlock(fw::Vector2 at) {
    // Three arguments in a row are fw::Vector2, so the compiler would accept them in the wrong
    // order. The position has to stay directly after the flag.
    return std::make_shared<ConveyorBlock>(false, at, fw::Vector2(3.0f, 0.0f), fw::Vector2(192.0f, 64.0f));
}
std::shared_ptr<LevelObject> NewDeadlyColumn(fw::Vector2 at) {
    // The second vector has the same type as the position, so swapping the two would compile and
    // put the column at (0, 1).
    return std::make_shared<DeadlyColumn>(at, fw::Vector2(0.0f, 1.0f));
}
std::shared_ptr<LevelObject> NewLevelDoor(fw::Vector2 at) {
    return std::make_shared<LevelDoor>(0, std::string(), at, fw::Vector2(64.0f, 64.0f));
}
std::shared_ptr<LevelObject> NewLevelExitZone(fw::Vector2 at) {
    return std::make_shared<LevelExitZone>(0, std::string(), at);
}
std::shared_ptr<LevelObject> NewParticleEmitter(fw::Vector2 at) {
    return std::make_shared<ParticleEmitter>(at, fw::Vector2(64.0f, 64.0f));
}
// The position is dropped, because this constructor takes none. A plain object asked for at (100,
// 50) comes out just like one asked for at (0, 0), so a caller that needs it elsewhere has to
// place it afterwards.
std::shared_ptr<LevelObject> NewPlainLevelObject(fw::Vector2 /*at*/) { return std::make_shared<LevelObject>(); }
std::shared_ptr<LevelObject> NewTalker(fw::Vector2 at) {
    return std::make_shared<Talker>(text::TextTalkerTitle, text::TextTalkerText, at);
}
std::shared_ptr<LevelObject> NewOscillatingPlatform(fw::Vector2 at) {
    // Both point arguments get the same position, so the two coincide until something sets them
    // apart. NewFerryPlatform below does the same.
    return std::make_shared<OscillatingPlatform>(at, at, 3);
}
// Its walk points start where it stands: the file keeps the first one as its place, and a file that
// gives only their X (it walks sideways) must not save it at height 0.
std::shared_ptr<LevelObject> NewTalkingNpc(fw::Vector2 at) {
    auto npc = std::make_shared<TalkingNpc>();
    // The constructor is given no position, so this fill is the one place where the requested one
    // reaches the object. It sets every waypoint, not just the first, so that none is left at the
    // constructor's default.
    npc->Waypoints.fill(at);
    return npc;
}
std::shared_ptr<LevelObject> NewTimedInteractiveObject(fw::Vector2 at) {
    return std::make_shared<TimedInteractiveObject>(1, at);
}
std::shared_ptr<LevelObject> NewSceneWalker(fw::Vector2 at) { return std::make_shared<SceneWalker>(at, fw::Vector2()); }
std::shared_ptr<LevelObject> NewSceneActor(fw::Vector2 at) { return std::make_shared<SceneActor>(at, 0); }
std::shared_ptr<LevelObject> NewScenePropAnim(fw::Vector2 at) { return std::make_shared<ScenePropAnim>(at, 0, 0); }
std::shared_ptr<LevelObject> NewFerryPlatform(fw::Vector2 at) { return std::make_shared<FerryPlatform>(at, at, 3); }

// The order of the rows is the order of both Kinds and Names, so moving a row changes what those
// lists show. The constant on the left need not resemble the class on the right:
// KindMovingPlatform makes a ConveyorBlock, KindNpcShop an ItemPickup and KindCrumblingPlatform a
// FerryPlatform. To find the class behind a kind, look it up here and do not go by the name. A new
// kind needs its include, its name constant and one row; if the editor offers it, NameCount grows
// by one too.
constexpr ObjectKindRow kObjectKinds[] = {
    {kind::KindExtendingBarrier, NewExtendingBarrier, true},
    {kind::KindLeverPanel, MakeObject<LeverPanel>, true},
    {kind::KindChannelSwitch, MakeObject<ChannelSwitch>, true},
    {kind::KindSpringPad, MakeObject<SpringPad>, true},
    {kind::KindHitBreakBlock, MakeObject<HitBreakBlock>, true},
    {kind::KindCameraZone, MakeObject<CameraZone>, true},
    {kind::KindLoopingProp, MakeObject<LoopingProp>, true},
    {kind::KindFoeSpawner, MakeObject<FoeSpawner>, true},
    {kind::KindSwingingCheckpoint, MakeObject<Checkpoint>, true},
    {kind::KindOpenableChest, MakeObject<OpenableChest>, true},
    {kind::KindFoeWaveSpawner, MakeObject<FoeWaveSpawner>, true},
    {kind::KindCrumblingBlock, MakeObject<PickupBlock>, true},
    {kind::KindItemGiver, NewItemGiver, true},
    {kind::KindMovingPlatform, NewConveyorBlock, true},
    {kind::KindCarryPlatform, MakeObject<CarryPlatform>, true},
    {kind::KindDeadlyColumn, NewDeadlyColumn, true},
    {kind::KindLiftPlatform, MakeObject<TransportCapsule>, true},
    {kind::KindEffectPlatform, MakeObject<EffectPlatform>, true},
    {kind::KindTouchSpawner, MakeObject<TouchSpawner>, true},
    {kind::KindLevelDoor, NewLevelDoor, true},
    {kind::KindLevelExitZone, NewLevelExitZone, true},
    {kind::KindElevator, MakeObject<Elevator>, true},
    {kind::KindParticleEmitter, NewParticleEmitter, true},
    {kind::KindItemDispenser, MakeObject<ItemDispenser>, true},
    {kind::KindShootableBreakable, MakeObject<ShootableBreakable>, true},
    {kind::KindUpdraftColumn, MakeObject<UpdraftColumn>, true},
    {kind::KindBreakableObject, MakeObject<PhasingBlock>, true},
    {kind::KindFadingPlatform, MakeObject<FadingPlatform>, true},
    {kind::KindTouchHazard, MakeObject<TouchHazard>, true},
    {kind::KindKeyProximityObject, MakeObject<JetVent>, true},
    {kind::KindKeyProximityObjectLarge, MakeObject<DirectedJetVent>, true},
    {kind::KindShatterBlock, MakeObject<ShatterBlock>, true},
    {kind::KindPlainObject, NewPlainLevelObject, true},
    {kind::KindCrusher, MakeObject<Crusher>, true},
    {kind::KindWarpStation, MakeObject<WarpStation>, true},
    {kind::KindTalker, NewTalker, true},
    {kind::KindNpcShop, MakeObject<ItemPickup>, true},
    {kind::KindFadingCover, MakeObject<FadingCover>, true},
    {kind::KindSlidingDoor, MakeObject<SlidingDoor>, true},
    {kind::KindCodeEntryTerminal, MakeObject<CodeEntryTerminal>, true},
    {kind::KindStripHazard, MakeObject<StripHazard>, true},
    {kind::KindProximityGate, MakeObject<ProximityGate>, true},
    {kind::KindOscillatingPlatform, NewOscillatingPlatform, true},
    {kind::KindTalkingNpc, NewTalkingNpc, true},
    {kind::KindShootableNpc, MakeObject<ShootableNpc>, true},
    {kind::KindSimpleNpc, MakeObject<SimpleNpc>, true},
    {kind::KindWanderingNpc, MakeObject<WanderingNpc>, true},
    {kind::KindTintedPlatform, MakeObject<HiddenLedge>, true},
    {kind::KindShutter, MakeObject<Shutter>, true},
    {kind::KindProjectileDeflector, MakeObject<ProjectileDeflector>, true},
    {kind::KindRotatingPlatform, MakeObject<RotatingPlatform>, true},
    {kind::KindMovingHazard, MakeObject<MovingHazard>, true},
    {kind::KindSimpleSign, MakeObject<SimpleSign>, true},
    {kind::KindLargeInteractiveObject, MakeObject<ArrowBlock>, true},
    {kind::KindDecoration, MakeObject<Decoration>, true},
    {kind::KindSingleFoeSpawner, MakeObject<SingleFoeSpawner>, true},
    {kind::KindTouchRewardObject, MakeObject<DeadlyPool>, true},
    {kind::KindTimedInteractiveObject, NewTimedInteractiveObject, true},
    {kind::KindSwitchLinkedObject, MakeObject<SwitchLinkedObject>, true},
    {kind::KindLinkSwitch, MakeObject<LinkSwitch>, true},
    {kind::KindScriptTrigger, MakeObject<ScriptTrigger>, true},
    {kind::KindDebrisHazard, MakeObject<DebrisHazard>, true},
    {kind::KindObjectGenerator, MakeObject<ObjectGenerator>, true},
    {kind::KindAnimatedDecoration, MakeObject<AnimatedDecoration>, true},
    {kind::KindLargeInteractiveObjectB, MakeObject<BeamEmitter>, true},
    {kind::KindDropper, MakeObject<Dropper>, true},
    {kind::KindMessageSignB, MakeObject<PowerUpItem>, true},
    {kind::KindPlayerWatcher, MakeObject<ShieldStation>, true},
    {kind::KindPlatformGenerator, MakeObject<PlatformGenerator>, true},
    {kind::KindRideableVehicle, MakeObject<RideableVehicle>, true},
    {kind::KindScriptedNpc, MakeObject<ScriptedNpc>, true},
    {kind::KindTimedTableSpawner, MakeObject<TimedTableSpawner>, false},
    {kind::KindScenePieceController, MakeObject<ScenePieceController>, false},
    {kind::KindSceneWalker, NewSceneWalker, false},
    {kind::KindSceneActor, NewSceneActor, false},
    {kind::KindScenePropAnim, NewScenePropAnim, false},
    {kind::KindCrumblingPlatform, NewFerryPlatform, false},
    {kind::KindMessageSign, MakeObject<EnergyBoost>, false},
    {kind::KindNpcShopB, MakeObject<FlyingItemPickup>, false},
    {kind::KindDropEntrance, MakeObject<DropEntrance>, false},
    {kind::KindTimedFoeSpawner, MakeObject<TimedFoeSpawner>, false},  // made by a dialogue action
    {kind::KindCrateChute, MakeObject<CrateChute>, false},
};

// Runs at compile time, which is what lets the assertion below use it. Rows flagged true, true and
// false would count as 2.
constexpr size_t ObjectEditorKindCount() {
    size_t n = 0;
    for (const ObjectKindRow& row : kObjectKinds) n += row.InEditor ? 1 : 0;
    return n;
}
// Names fills an array of exactly NameCount entries without checking the index. With more editor
// rows than that it would write past the end, and with fewer it would leave null names at the
// tail. This check turns both cases into a build error.
static_assert(ObjectEditorKindCount() == LevelObjectCatalog::NameCount,
              "the editor's kind list and NameCount disagree");

}  // namespace
}  // namespace LevelObjectCatalogFile

// Includes the kinds that the editor does not offer, such as KindCrateChute, so the result is
// longer than Names. A new vector with its own strings is built on every call; a caller that needs
// the list often should keep it.
std::vector<std::string> LevelObjectCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const LevelObjectCatalogFile::ObjectKindRow& row : LevelObjectCatalogFile::kObjectKinds)
        kinds.emplace_back(row.Name);
    return kinds;
}

const std::array<const char*, LevelObjectCatalog::NameCount>& LevelObjectCatalog::Names() {
    // Filled once, on the first call, and unchanged after that, so the returned reference stays
    // valid for the rest of the program. The entries point at the kind constants themselves; no
    // text is copied.
    static const std::array<const char*, NameCount> names = [] {
        std::array<const char*, NameCount> list{};
        size_t n = 0;
        // Rows that are not offered are skipped without using up an index, so the names stay
        // packed from 0. The assertion above guarantees that n ends at NameCount.
        for (const LevelObjectCatalogFile::ObjectKindRow& row : LevelObjectCatalogFile::kObjectKinds)
            if (row.InEditor) list[n++] = row.Name;
        return list;
    }();
    return names;
}

// Returns a reference to MainGame's own pointer, not a copy, so a caller that assigns to it
// replaces the preview for everyone who reads it. The result is not null when it is handed out.
std::shared_ptr<LevelObject>& LevelObjectCatalog::Preview() {
    std::shared_ptr<LevelObject>& preview = MainGame::LevelObjectPreview;
    // Made on first use, and again if the pointer has been reset since. An existing preview is
    // returned as it is, whatever its kind.
    if (!preview) preview = std::make_shared<ItemGiver>(2, 4, fw::Vector2());
    return preview;
}

// For callers that have no position yet. Unknown names get the same plain fallback as in CreateAt.
std::shared_ptr<LevelObject> LevelObjectCatalog::Create(const std::string& kindName) {
    return CreateAt(kindName, fw::Vector2());
}

namespace LevelObjectCatalogFile {
namespace {

// Knows and CreateAt share this index so that they cannot disagree about which names exist, and so
// that a lookup does not walk the table for each object. It is built on the first call from
// kObjectKinds, so a new row needs no entry here.
const std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)>& MakersByName() {
    static const std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)> byName = [] {
        std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)> map;
        // emplace does not overwrite, so of two rows with one name the earlier would win.
        for (const ObjectKindRow& row : kObjectKinds) map.emplace(row.Name, row.Make);
        return map;
    }();
    return byName;
}

}  // namespace
}  // namespace LevelObjectCatalogFile

// True means that CreateAt uses a specific maker for this name. KindPlainObject is left out
// although it has a row, so it answers false just as a misspelled name does. A caller that reports
// unknown kinds has to test for the plain name itself, or it would report that one as well.
bool LevelObjectCatalog::Knows(const std::string& kindName) {
    using namespace LevelObjectCatalogFile;
    return kindName != kind::KindPlainObject && MakersByName().count(kindName) != 0;
}

// The result is never null: a name is either made by its row's function or replaced by a plain
// object. Callers can use it without a check, but they are not told which of the two they got.
std::shared_ptr<LevelObject> LevelObjectCatalog::CreateAt(const std::string& kindName, fw::Vector2 at) {
    const auto& byName = LevelObjectCatalogFile::MakersByName();
    auto it = byName.find(kindName);
    // As with NewPlainLevelObject, the requested position is lost on this path. An unknown kind
    // asked for at (100, 50) comes back as a default LevelObject, and placing it is left to the
    // caller.
    if (it == byName.end()) return std::make_shared<LevelObject>();
    return it->second(at);
}

}  // namespace game
