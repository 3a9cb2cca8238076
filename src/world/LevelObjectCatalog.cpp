/*
 * Builds level objects by kind name from one compile-time table, which also feeds the editor's
 * list, the file properties and the editor's placement hooks. Kind<T> fills a row by checking
 * which static functions the class T declares, so a class gains a feature by declaring the
 * function, without a change to its row. Creation and property lookups go through maps built from
 * the table on first use, while the placement calls scan the rows. For an editor click,
 * PlaceFromPreview comes first and AfterPlacing follows once the new object has its depth.
 */
#include "world/LevelObjectCatalog.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "dialogue/SceneActor.h"
#include "dialogue/ScenePieceController.h"
#include "dialogue/ScenePropAnim.h"
#include "dialogue/SceneWalker.h"
#include "dialogue/TimedTableSpawner.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/ObjectFileProperties.h"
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
#include "shared/GameState.h"

namespace game {

namespace {
namespace object_catalog {

using PlacedObject = std::shared_ptr<LevelObject> (*)(LevelObject& preview, fw::Vector2 at, Level& level,
                                                      const EditArrows& keys);
using AfterPlaced = void (*)(const LevelObject& placed, Level& level);

// One line per kind: its name, how one is made (at (0, 0)), whether the editor's kind list offers
// it (the list keeps the order of the lines), the values its file keeps, if it declares them, and
// how the editor places one from its preview and what it brings after it, where the kind does more
// than make one at the click.
struct KindRow {
    // Held as a bare pointer, so the text has to live as long as the program; Names() hands these
    // same pointers out.
    const char* Name;
    std::shared_ptr<LevelObject> (*Make)(fw::Vector2 at);
    bool InEditor;
    // A function and not a list, because the table is a compile-time constant while the lists are
    // made at run time. The list it returns has to stay alive for good, as Properties keeps its
    // address.
    const ObjectPropertyList& (*Properties)();
    // Null when the kind has no placement of its own; PlaceFromPreview then makes the object with
    // CreateAt.
    PlacedObject Placed;
    // Null when nothing follows the placed object; AfterPlacing tests for it before the call.
    AfterPlaced After;
};

// The usual maker, for a class that can be built from a position alone. It is instantiated only
// for rows that rely on it, so a class with another constructor compiles as long as its row passes
// its own maker.
template <class T>
std::shared_ptr<LevelObject> MakeObject(fw::Vector2 at) {
    return std::make_shared<T>(at);
}

const ObjectPropertyList& NoObjectProperties() {
    // One shared empty list, made on the first call and kept until the program ends, so references
    // and addresses taken from it stay valid.
    static const ObjectPropertyList None;
    return None;
}

// Chosen at compile time: a class with a static FileProperties supplies its own list, any other
// gets the shared empty one, so a row's Properties pointer is never null. The name is also found
// in a base class, so a derived kind without a list of its own reports its base's.
template <class T>
constexpr auto PropertiesOf() -> const ObjectPropertyList& (*)() {
    if constexpr (requires { T::FileProperties(); })
        return &T::FileProperties;
    else
        return &NoObjectProperties;
}

template <class T>
constexpr PlacedObject PlacedOf() {
    // Only the presence of the name is tested here. A PlacedFromPreview with a different signature
    // passes the test and then fails to convert to PlacedObject, which stops the build instead of
    // dropping the hook silently.
    if constexpr (requires { T::PlacedFromPreview; })
        return &T::PlacedFromPreview;
    else
        return nullptr;
}

// Works like PlacedOf for the second hook, which the class declares under the name AfterPlacing.
// An inherited one counts too, so a derived kind runs its base's hook unless it declares its own.
template <class T>
constexpr AfterPlaced AfterPlacedOf() {
    if constexpr (requires { T::AfterPlacing; })
        return &T::AfterPlacing;
    else
        return nullptr;
}

// T has to be the class that make really builds: the properties and both hooks are taken from T,
// the object from make, and the compiler does not check that the two agree when a row passes its
// own maker.
template <class T>
constexpr KindRow Kind(const char* name, bool inEditor,
                       std::shared_ptr<LevelObject> (*make)(fw::Vector2) = MakeObject<T>) {
    return {name, make, inEditor, PropertiesOf<T>(), PlacedOf<T>(), AfterPlacedOf<T>()};
}

// The kinds whose constructor takes more than the position.
std::shared_ptr<LevelObject> NewExtendingBarrier(fw::Vector2 at) {
    return std::make_shared<ExtendingBarrier>(at, 0, ExtendingBarrier::Down);
}
// The argument order differs between these constructors: the position comes last here, second for
// the conveyor block and first for the barrier.
std::shared_ptr<LevelObject> NewItemGiver(fw::Vector2 at) { return std::make_shared<ItemGiver>(0, 0, at); }
std::shared_ptr<LevelObject> NewConveyorBlock(fw::Vector2 at) {
    return std::make_shared<ConveyorBlock>(false, at, fw::Vector2(3.0f, 0.0f), fw::Vector2(192.0f, 64.0f));
}
std::shared_ptr<LevelObject> NewDeadlyColumn(fw::Vector2 at) {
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
std::shared_ptr<LevelObject> NewPlainLevelObject(fw::Vector2 /*at*/) { return std::make_shared<LevelObject>(); }
std::shared_ptr<LevelObject> NewTalker(fw::Vector2 at) {
    return std::make_shared<Talker>(text::TextTalkerTitle, text::TextTalkerText, at);
}
std::shared_ptr<LevelObject> NewOscillatingPlatform(fw::Vector2 at) {
    // The place is passed for both points, so a new platform starts with no distance between them;
    // NewFerryPlatform does the same.
    return std::make_shared<OscillatingPlatform>(at, at, 3);
}
// Its walk points start where it stands: the file keeps the first one as its place, and a file that
// gives only their X (it walks sideways) must not save it at height 0.
std::shared_ptr<LevelObject> NewTalkingNpc(fw::Vector2 at) {
    auto npc = std::make_shared<TalkingNpc>();
    // The waypoints are the only thing here that receives the place: the constructor is given
    // none, so without this fill the position asked for would be lost.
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

// The row, not the name, ties a kind to its class: JetVent is made for KindKeyProximityObject and
// ItemPickup for KindNpcShop. Names have to be unique, since both the maps and RowOf keep to the
// first row of a name. Moving a row marked true changes the editor's cycling order, and adding or
// removing one means changing NameCount as well.
constexpr KindRow Kinds[] = {
    Kind<ExtendingBarrier>(kind::KindExtendingBarrier, true, NewExtendingBarrier),
    Kind<LeverPanel>(kind::KindLeverPanel, true),
    Kind<ChannelSwitch>(kind::KindChannelSwitch, true),
    Kind<SpringPad>(kind::KindSpringPad, true),
    Kind<HitBreakBlock>(kind::KindHitBreakBlock, true),
    Kind<CameraZone>(kind::KindCameraZone, true),
    Kind<LoopingProp>(kind::KindLoopingProp, true),
    Kind<FoeSpawner>(kind::KindFoeSpawner, true),
    Kind<Checkpoint>(kind::KindSwingingCheckpoint, true),
    Kind<OpenableChest>(kind::KindOpenableChest, true),
    Kind<FoeWaveSpawner>(kind::KindFoeWaveSpawner, true),
    Kind<PickupBlock>(kind::KindCrumblingBlock, true),
    Kind<ItemGiver>(kind::KindItemGiver, true, NewItemGiver),
    Kind<ConveyorBlock>(kind::KindMovingPlatform, true, NewConveyorBlock),
    Kind<CarryPlatform>(kind::KindCarryPlatform, true),
    Kind<DeadlyColumn>(kind::KindDeadlyColumn, true, NewDeadlyColumn),
    Kind<TransportCapsule>(kind::KindLiftPlatform, true),
    Kind<EffectPlatform>(kind::KindEffectPlatform, true),
    Kind<TouchSpawner>(kind::KindTouchSpawner, true),
    Kind<LevelDoor>(kind::KindLevelDoor, true, NewLevelDoor),
    Kind<LevelExitZone>(kind::KindLevelExitZone, true, NewLevelExitZone),
    Kind<Elevator>(kind::KindElevator, true),
    Kind<ParticleEmitter>(kind::KindParticleEmitter, true, NewParticleEmitter),
    Kind<ItemDispenser>(kind::KindItemDispenser, true),
    Kind<ShootableBreakable>(kind::KindShootableBreakable, true),
    Kind<UpdraftColumn>(kind::KindUpdraftColumn, true),
    Kind<PhasingBlock>(kind::KindBreakableObject, true),
    Kind<FadingPlatform>(kind::KindFadingPlatform, true),
    Kind<TouchHazard>(kind::KindTouchHazard, true),
    Kind<JetVent>(kind::KindKeyProximityObject, true),
    Kind<DirectedJetVent>(kind::KindKeyProximityObjectLarge, true),
    Kind<ShatterBlock>(kind::KindShatterBlock, true),
    Kind<LevelObject>(kind::KindPlainObject, true, NewPlainLevelObject),
    Kind<Crusher>(kind::KindCrusher, true),
    Kind<WarpStation>(kind::KindWarpStation, true),
    Kind<Talker>(kind::KindTalker, true, NewTalker),
    Kind<ItemPickup>(kind::KindNpcShop, true),
    Kind<FadingCover>(kind::KindFadingCover, true),
    Kind<SlidingDoor>(kind::KindSlidingDoor, true),
    Kind<CodeEntryTerminal>(kind::KindCodeEntryTerminal, true),
    Kind<StripHazard>(kind::KindStripHazard, true),
    Kind<ProximityGate>(kind::KindProximityGate, true),
    Kind<OscillatingPlatform>(kind::KindOscillatingPlatform, true, NewOscillatingPlatform),
    Kind<TalkingNpc>(kind::KindTalkingNpc, true, NewTalkingNpc),
    Kind<ShootableNpc>(kind::KindShootableNpc, true),
    Kind<SimpleNpc>(kind::KindSimpleNpc, true),
    Kind<WanderingNpc>(kind::KindWanderingNpc, true),
    Kind<HiddenLedge>(kind::KindTintedPlatform, true),
    Kind<Shutter>(kind::KindShutter, true),
    Kind<ProjectileDeflector>(kind::KindProjectileDeflector, true),
    Kind<RotatingPlatform>(kind::KindRotatingPlatform, true),
    Kind<MovingHazard>(kind::KindMovingHazard, true),
    Kind<SimpleSign>(kind::KindSimpleSign, true),
    Kind<ArrowBlock>(kind::KindLargeInteractiveObject, true),
    Kind<Decoration>(kind::KindDecoration, true),
    Kind<SingleFoeSpawner>(kind::KindSingleFoeSpawner, true),
    Kind<DeadlyPool>(kind::KindTouchRewardObject, true),
    Kind<TimedInteractiveObject>(kind::KindTimedInteractiveObject, true, NewTimedInteractiveObject),
    Kind<SwitchLinkedObject>(kind::KindSwitchLinkedObject, true),
    Kind<LinkSwitch>(kind::KindLinkSwitch, true),
    Kind<ScriptTrigger>(kind::KindScriptTrigger, true),
    Kind<DebrisHazard>(kind::KindDebrisHazard, true),
    Kind<ObjectGenerator>(kind::KindObjectGenerator, true),
    Kind<AnimatedDecoration>(kind::KindAnimatedDecoration, true),
    Kind<BeamEmitter>(kind::KindLargeInteractiveObjectB, true),
    Kind<Dropper>(kind::KindDropper, true),
    Kind<PowerUpItem>(kind::KindMessageSignB, true),
    Kind<ShieldStation>(kind::KindPlayerWatcher, true),
    Kind<PlatformGenerator>(kind::KindPlatformGenerator, true),
    Kind<RideableVehicle>(kind::KindRideableVehicle, true),
    Kind<ScriptedNpc>(kind::KindScriptedNpc, true),
    Kind<TimedTableSpawner>(kind::KindTimedTableSpawner, false),
    Kind<ScenePieceController>(kind::KindScenePieceController, false),
    Kind<SceneWalker>(kind::KindSceneWalker, false, NewSceneWalker),
    Kind<SceneActor>(kind::KindSceneActor, false, NewSceneActor),
    Kind<ScenePropAnim>(kind::KindScenePropAnim, false, NewScenePropAnim),
    Kind<FerryPlatform>(kind::KindCrumblingPlatform, false, NewFerryPlatform),
    Kind<EnergyBoost>(kind::KindMessageSign, false),
    Kind<FlyingItemPickup>(kind::KindNpcShopB, false),
    Kind<DropEntrance>(kind::KindDropEntrance, false),
    Kind<TimedFoeSpawner>(kind::KindTimedFoeSpawner, false),  // made by a dialogue action
    Kind<CrateChute>(kind::KindCrateChute, false),
};

// Compares the text of the names, not the pointers. The result points into the constant table, so
// it may be kept, but it is null for a name without a row and has to be tested before use.
const KindRow* RowOf(const std::string& kindName) {
    for (const KindRow& row : Kinds)
        if (kindName == row.Name) return &row;
    return nullptr;
}

// Runs at compile time for the assertion below. With 71 rows marked true and NameCount at 71 the
// build passes; a 72nd such row stops it until NameCount is raised, which keeps Names() from
// writing past its array.
constexpr size_t EditorKindCount() {
    size_t n = 0;
    for (const KindRow& row : Kinds) n += row.InEditor ? 1 : 0;
    return n;
}
static_assert(EditorKindCount() == LevelObjectCatalog::NameCount, "the editor's kind list and NameCount disagree");

}  // namespace object_catalog
}  // namespace

// Returns 82 names, the 71 of the editor and 11 more. KindPlainObject is among them although Knows
// refuses it, so a caller that pairs the two has to expect that one difference. The table is
// written with its namespace because plain Kinds means this method here.
std::vector<std::string> LevelObjectCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const object_catalog::KindRow& row : object_catalog::Kinds) kinds.emplace_back(row.Name);
    return kinds;
}

const std::array<const char*, LevelObjectCatalog::NameCount>& LevelObjectCatalog::Names() {
    // Filled once, on the first call. n counts only the rows taken, so the entries close up
    // without gaps where a row is left out, and the assertion on NameCount means that every slot
    // ends up filled.
    static const std::array<const char*, NameCount> Table = [] {
        std::array<const char*, NameCount> list{};
        size_t n = 0;
        for (const object_catalog::KindRow& row : object_catalog::Kinds)
            if (row.InEditor) list[n++] = row.Name;
        return list;
    }();
    return Table;
}

std::shared_ptr<LevelObject>& LevelObjectCatalog::Preview() {
    // A reference to the slot in GameState, not a copy of the pointer: assigning through the
    // result changes the preview for everyone. A slot set to null is filled again on the next
    // call.
    std::shared_ptr<LevelObject>& preview = GameState::LevelObjectPreview;
    if (!preview) preview = std::make_shared<ItemGiver>(2, 4, fw::Vector2());
    return preview;
}

std::shared_ptr<LevelObject> LevelObjectCatalog::Create(const std::string& kindName) {
    return CreateAt(kindName, fw::Vector2());
}

namespace {
namespace object_catalog {

const std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)>& MakersByName() {
    // Built from the table on first use and not changed afterwards. emplace ignores a name already
    // present, so a repeated one would keep its first maker, in agreement with RowOf.
    static const std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)> ByName = [] {
        std::unordered_map<std::string, std::shared_ptr<LevelObject> (*)(fw::Vector2)> map;
        for (const KindRow& row : Kinds) map.emplace(row.Name, row.Make);
        return map;
    }();
    return ByName;
}

}  // namespace object_catalog
}  // namespace

const ObjectPropertyList& LevelObjectCatalog::Properties(const std::string& kindName) {
    // Stores addresses, so nothing is copied and each kind's Properties function runs once, while
    // the map is built. The ferry alias is added after the loop because it looks up a row's entry:
    // at() throws if the KindCrumblingPlatform row is gone. The alias belongs to this map alone;
    // MakersByName takes its names solely from the rows.
    static const std::unordered_map<std::string, const ObjectPropertyList*> ByName = [] {
        std::unordered_map<std::string, const ObjectPropertyList*> map;
        for (const object_catalog::KindRow& row : object_catalog::Kinds) map.emplace(row.Name, &row.Properties());
        // A made ferry platform keeps a kind name of its own; its values are its catalogue row's.
        map.emplace(kind::KindFerryPlatformStored, map.at(kind::KindCrumblingPlatform));
        return map;
    }();
    auto it = ByName.find(kindName);
    // An unknown name gives the empty list, so callers can read the result without a test. Both
    // branches are references to lasting lists, and no copy is made.
    return it == ByName.end() ? object_catalog::NoObjectProperties() : *it->second;
}

FamilyValues<LevelObject> LevelObjectCatalog::Values(const std::string& kindName) {
    // The common values stand first and the kind's own second. For an unknown name the second part
    // comes from the shared empty list.
    return {objectfile::Common().Values, Properties(kindName).Values};
}

std::shared_ptr<LevelObject> LevelObjectCatalog::PlaceFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                                  const EditArrows& keys) {
    // The kind is read from the preview, so its Kind has to be a catalogue name for a hook to be
    // found. The level and the keys matter only to a hook; without one the object is made as
    // CreateAt makes it, and a Kind that has no row yields a plain object that ignores the place.
    const object_catalog::KindRow* row = object_catalog::RowOf(preview.Kind);
    if (row && row->Placed) return row->Placed(preview, at, level, keys);
    return CreateAt(preview.Kind, at);
}

void LevelObjectCatalog::AfterPlacing(const LevelObject& placed, Level& level) {
    // Looks up the placed object's own Kind, not the preview's. If a placement hook returned an
    // object of another kind, that kind's follow-up runs, or none when the name has no row.
    const object_catalog::KindRow* row = object_catalog::RowOf(placed.Kind);
    if (row && row->After) row->After(placed, level);
}

bool LevelObjectCatalog::Knows(const std::string& kindName) {
    // The plain object has a row, so the map does contain its name and the first test has to rule
    // it out.
    return kindName != kind::KindPlainObject && object_catalog::MakersByName().count(kindName) != 0;
}

std::shared_ptr<LevelObject> LevelObjectCatalog::CreateAt(const std::string& kindName, fw::Vector2 at) {
    const auto& byName = object_catalog::MakersByName();
    auto it = byName.find(kindName);
    // A miss gives the same sort of object as the plain kind and drops the place, with nothing in
    // the result to mark the failure. A caller that must tell the two apart asks Knows first.
    if (it == byName.end()) return std::make_shared<LevelObject>();
    return it->second(at);
}

}  // namespace game
