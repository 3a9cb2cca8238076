// The level-object mode's kind choice, preview keys and placement: with nothing selected the wheel
// or the bracket keys step through the catalogue's kinds, a few keys adjust the preview, and a left
// click builds an object of the preview's kind at the mouse and appends it to the level.
#include <array>
#include <cmath>
#include <unordered_map>

#include "editor/EditorInput.h"
#include "editor/EditorSelection.h"
#include "editor/LevelObjectEditor.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/Talker.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/TouchSpawner.h"
#include "objects/structures/ConveyorBlock.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/OscillatingPlatform.h"
#include "objects/structures/RotatingPlatform.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace LevelObjectPlacementFile {
namespace {

constexpr int PlaceLastKind = static_cast<int>(LevelObjectCatalog::NameCount) - 1;
constexpr float PlaceItemGiverInset = 28.0f;     // a giver placed with left Shift sits this far into its tile
constexpr float PlaceCheckpointMarker = 999.0f;  // a placed checkpoint's per-kind X
constexpr float PlaceRotatingPivotShift = 96.0f;
constexpr float PlaceTwinGap = 32.0f;  // the second fading platform of a click

template <class T>
T* PlaceAs(LevelObject& o, const char* kind) {
    return o.Kind == kind ? dynamic_cast<T*>(&o) : nullptr;
}

void PlaceReplacePreview(int kindIndex) {
    LevelObjectCatalog::Preview() =
        LevelObjectCatalog::Create(LevelObjectCatalog::Names()[static_cast<size_t>(kindIndex)]);
}

void PlaceGiverKeys(ItemGiver& g) {
    using editor::Pressed;
    if (Pressed(fw::Keys::Right)) g.PickupKind += 2;
    if (Pressed(fw::Keys::Left)) g.PickupKind -= 2;
    if (Pressed(fw::Keys::Down)) g.PickupSize += 1;
    if (Pressed(fw::Keys::Up)) g.PickupSize -= 1;
    if (g.PickupKind < 0) g.PickupKind = 6;
    if (g.PickupKind > 7) g.PickupKind = 0;
    if (g.PickupSize > 2) g.PickupSize = 0;
    if (g.PickupSize < 0) g.PickupSize = 2;
    g.ApplySizeClass();
}

// The preview keys: the first row whose key and preview test pass acts.
void PlacePreviewKeys(LevelObject& preview) {
    using editor::Held;
    using editor::Pressed;
    const bool r = Pressed(fw::Keys::R);
    if (auto* bar = r ? PlaceAs<ExtendingBarrier>(preview, kind::KindExtendingBarrier) : nullptr) {
        if (bar->Orientation == ExtendingBarrier::Right || bar->Orientation == ExtendingBarrier::Down)
            bar->Orientation =
                bar->Orientation == ExtendingBarrier::Right ? ExtendingBarrier::Down : ExtendingBarrier::Right;
        return;
    }
    if (auto* trap = r ? PlaceAs<TimedInteractiveObject>(preview, kind::KindTimedInteractiveObject) : nullptr) {
        trap->Orientation = trap->Orientation + 1 > 4 ? 1 : trap->Orientation + 1;
        return;
    }
    if (auto* giver = Held(fw::Keys::G) ? dynamic_cast<ItemGiver*>(&preview) : nullptr) {
        PlaceGiverKeys(*giver);
        return;
    }
    auto* mover = PlaceAs<ConveyorBlock>(preview, kind::KindMovingPlatform);
    if (mover && Pressed(fw::Keys::F))
        ConveyorBlock::Flip(*mover);
    else if (mover && r)
        ConveyorBlock::Turn(*mover);
}

// ---- The placement table: how a click builds each kind from the preview and the point ----------

using PlaceBuild = std::shared_ptr<LevelObject> (*)(LevelObject& preview, fw::Vector2 at, Level& level);

std::shared_ptr<LevelObject> PlaceBuildOscillating(LevelObject& preview, fw::Vector2 at, Level&) {
    const int tiles = editor::WholeUnits(preview.Size.X / static_cast<float>(editor::CellGrid));
    return std::make_shared<OscillatingPlatform>(at, at + fw::Vector2(128.0f, 0.0f), tiles);
}
std::shared_ptr<LevelObject> PlaceBuildDoor(LevelObject& preview, fw::Vector2 at, Level& level) {
    auto* p = dynamic_cast<LevelDoor*>(&preview);
    return std::make_shared<LevelDoor>(p ? p->EntryId : 0, level.Name, at, preview.Size);
}
std::shared_ptr<LevelObject> PlaceBuildExit(LevelObject& preview, fw::Vector2 at, Level& level) {
    auto* p = dynamic_cast<LevelExitZone*>(&preview);
    return std::make_shared<LevelExitZone>(p ? p->EntryId : 0, level.Name, at);
}
std::shared_ptr<LevelObject> PlaceBuildTalkingNpc(LevelObject&, fw::Vector2 at, Level&) {
    auto npc = std::make_shared<TalkingNpc>();
    npc->Position = at;
    npc->Waypoints.fill(at);
    npc->WaypointPoses.fill(0);
    return npc;
}
std::shared_ptr<LevelObject> PlaceBuildCheckpoint(LevelObject& preview, fw::Vector2 at, Level&) {
    auto o = LevelObjectCatalog::CreateAt(preview.Kind, at);
    o->Parameter.X = PlaceCheckpointMarker;
    return o;
}
std::shared_ptr<LevelObject> PlaceBuildBarrier(LevelObject& preview, fw::Vector2 at, Level&) {
    auto* p = dynamic_cast<ExtendingBarrier*>(&preview);
    return std::make_shared<ExtendingBarrier>(at, 0, p ? p->Orientation : ExtendingBarrier::Down);
}
std::shared_ptr<LevelObject> PlaceBuildTrap(LevelObject& preview, fw::Vector2 at, Level&) {
    auto* p = dynamic_cast<TimedInteractiveObject*>(&preview);
    return std::make_shared<TimedInteractiveObject>(p ? p->Orientation : 1, at);
}
std::shared_ptr<LevelObject> PlaceBuildMover(LevelObject& preview, fw::Vector2 at, Level&) {
    auto* p = dynamic_cast<ConveyorBlock*>(&preview);
    return std::make_shared<ConveyorBlock>(p && p->Flipped, at, preview.Parameter, preview.Size);
}
std::shared_ptr<LevelObject> PlaceBuildGiver(LevelObject& preview, fw::Vector2 at, Level&) {
    auto* p = dynamic_cast<ItemGiver*>(&preview);
    return std::make_shared<ItemGiver>(p ? p->PickupSize : 0, p ? p->PickupKind : 0, at);
}
std::shared_ptr<LevelObject> PlaceBuildTalker(LevelObject&, fw::Vector2 at, Level&) {
    return std::make_shared<Talker>(std::string(), std::string(), at);
}
std::shared_ptr<LevelObject> PlaceBuildTouchSpawner(LevelObject& preview, fw::Vector2 at, Level&) {
    auto o = LevelObjectCatalog::CreateAt(preview.Kind, at);
    if (auto* s = dynamic_cast<TouchSpawner*>(o.get())) {
        s->TriggerPoint = at + fw::Vector2(196.0f, 0.0f);
        s->ResetPoint = at + fw::Vector2(400.0f, 0.0f);
    }
    return o;
}
std::shared_ptr<LevelObject> PlaceBuildOnCellGrid(LevelObject& preview, fw::Vector2 at, Level&) {
    return LevelObjectCatalog::CreateAt(preview.Kind, fw::Vector2(editor::SnapFloat(at.X, editor::CellGrid),
                                                                  editor::SnapFloat(at.Y, editor::CellGrid)));
}

// The digit held at the click: that many platforms share the pivot, evenly spaced.
int PlaceRingSize() {
    static constexpr std::array<fw::Keys, 5> digits{fw::Keys::D2, fw::Keys::D3, fw::Keys::D4, fw::Keys::D5,
                                                    fw::Keys::D6};
    for (size_t i = 0; i < digits.size(); ++i)
        if (editor::Held(digits[i])) return static_cast<int>(i) + 2;
    return 1;
}

std::shared_ptr<LevelObject> PlaceBuildRotating(LevelObject& preview, fw::Vector2 at, Level& level) {
    const fw::Vector2 pivot = at - fw::Vector2(PlaceRotatingPivotShift, 0.0f);
    const int count = PlaceRingSize();
    for (int k = 1; k < count; ++k) {
        auto extra = std::make_shared<RotatingPlatform>(pivot);
        extra->Angle = extra->StartAngle = 360.0f / static_cast<float>(count) * static_cast<float>(k);
        // Each extra sits a little below the last in depth.
        preview.Depth -= static_cast<float>(MainGame::SharedRandom.Next(10, 100)) / 100.0f;
        extra->Depth = preview.Depth;
        extra->InLevelFile = true;
        level.AddObject(extra);
    }
    return std::make_shared<RotatingPlatform>(pivot);
}

const std::unordered_map<std::string, PlaceBuild>& PlacePlacementTable() {
    static const std::unordered_map<std::string, PlaceBuild> table{
        {kind::KindOscillatingPlatform, PlaceBuildOscillating},
        {kind::KindLevelDoor, PlaceBuildDoor},
        {kind::KindLevelExitZone, PlaceBuildExit},
        {kind::KindTalkingNpc, PlaceBuildTalkingNpc},
        {kind::KindSwingingCheckpoint, PlaceBuildCheckpoint},
        {kind::KindExtendingBarrier, PlaceBuildBarrier},
        {kind::KindTimedInteractiveObject, PlaceBuildTrap},
        {kind::KindMovingPlatform, PlaceBuildMover},
        {kind::KindItemGiver, PlaceBuildGiver},
        {kind::KindTalker, PlaceBuildTalker},
        {kind::KindTouchSpawner, PlaceBuildTouchSpawner},
        {kind::KindLargeInteractiveObject, PlaceBuildOnCellGrid},
        {kind::KindDecoration, PlaceBuildOnCellGrid},
        {kind::KindRotatingPlatform, PlaceBuildRotating},
    };
    return table;
}

// Every other kind is built by its constructor at the point; a preview of no kind (catalogue
// kind 32) gives a plain object at the world origin.
std::shared_ptr<LevelObject> PlaceBuildFromPreview(LevelObject& preview, fw::Vector2 at, Level& level) {
    const auto& table = PlacePlacementTable();
    auto it = table.find(preview.Kind);
    if (it != table.end()) return it->second(preview, at, level);
    return LevelObjectCatalog::CreateAt(preview.Kind, at);
}

// What a click appends after the new object: a fading platform comes with its twin.
void PlaceAfterAppend(const LevelObject& placed, Level& level) {
    if (placed.Kind != kind::KindFadingPlatform) return;
    auto twin = LevelObjectCatalog::CreateAt(placed.Kind, placed.Position + fw::Vector2(PlaceTwinGap, 0.0f));
    twin->InLevelFile = true;
    level.AddObject(twin);
}

}  // namespace
}  // namespace LevelObjectPlacementFile

fw::Vector2 LevelObjectEditor::PlacementPoint(bool itemGiver) {
    const fw::Vector2 camera = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
    const fw::Vector2 mouse = editor::MousePoint();
    int x = editor::WholeUnits(camera.X) - static_cast<int>(editor::HalfViewWidth) + editor::WholeUnits(mouse.X);
    int y = editor::WholeUnits(camera.Y) - static_cast<int>(editor::HalfViewHeight) + editor::WholeUnits(mouse.Y);
    if (editor::Shift()) {
        x = editor::Snap(x, editor::CellGrid);
        y = editor::Snap(y, editor::CellGrid);
        if (editor::LeftShift() && itemGiver) {
            x += static_cast<int>(LevelObjectPlacementFile::PlaceItemGiverInset);
            y += static_cast<int>(LevelObjectPlacementFile::PlaceItemGiverInset);
        }
    }
    return {static_cast<float>(editor::Snap(x, editor::PixelGrid)),
            static_cast<float>(editor::Snap(y, editor::PixelGrid))};
}

void LevelObjectEditor::PlacementStep(Level& level) {
    using namespace LevelObjectPlacementFile;
    // Kind choice: one step a frame, however far the wheel turned.
    if (InputState::WheelDown() || editor::Pressed(fw::Keys::OemOpenBrackets)) {
        KindIndex = KindIndex - 1 < 0 ? PlaceLastKind : KindIndex - 1;
        PlaceReplacePreview(KindIndex);
    } else if (InputState::WheelUp() || editor::Pressed(fw::Keys::OemCloseBrackets)) {
        KindIndex = KindIndex + 1 > PlaceLastKind ? 0 : KindIndex + 1;
        PlaceReplacePreview(KindIndex);
    }
    std::shared_ptr<LevelObject> preview = LevelObjectCatalog::Preview();
    PlacePreviewKeys(*preview);
    if (editor::Held(fw::Keys::OemQuestion)) DepthKeys(preview->Depth);
    if (!InputState::LeftClicked()) return;

    editor::ClearSelection();
    const fw::Vector2 at = PlacementPoint(dynamic_cast<ItemGiver*>(preview.get()) != nullptr);
    std::shared_ptr<LevelObject> placed = PlaceBuildFromPreview(*preview, at, level);
    // A small random rise orders objects placed with the same preview depth.
    preview->Depth += static_cast<float>(MainGame::SharedRandom.Next(0, 100)) / 100.0f;
    placed->Depth = preview->Depth;
    placed->InLevelFile = true;  // the save writes it back
    level.AddObject(placed);
    PlaceAfterAppend(*placed, level);
}

}  // namespace game
