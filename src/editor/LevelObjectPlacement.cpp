// The level-object mode's kind choice, preview keys and placement: with nothing selected the wheel
// or the bracket keys step through the catalogue's kinds, the keys the kind declares for its preview
// tune it, and a left click places an object of the preview's kind at the mouse (as the kind's
// catalogue line has it placed) and appends it to the level.
#include "editor/EditorInput.h"
#include "editor/EditorSelection.h"
#include "editor/KindPropertyEditing.h"
#include "editor/LevelObjectEditor.h"
#include "level/Level.h"
#include "objects/LevelObjectList.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace {
namespace level_object_placement {

constexpr int LastKind = static_cast<int>(LevelObjectCatalog::NameCount) - 1;

void ReplacePreview(int kindIndex) {
    LevelObjectCatalog::Preview() =
        LevelObjectCatalog::Create(LevelObjectCatalog::Names()[static_cast<size_t>(kindIndex)]);
}

}  // namespace level_object_placement
}  // namespace

fw::Vector2 LevelObjectEditor::PlacementPoint() {
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    const fw::Vector2 mouse = editor::MousePoint();
    int x = fw::Trunc(camera.X) - static_cast<int>(editor::HalfViewWidth) + fw::Trunc(mouse.X);
    int y = fw::Trunc(camera.Y) - static_cast<int>(editor::HalfViewHeight) + fw::Trunc(mouse.Y);
    if (editor::Shift()) {
        x = editor::Snap(x, editor::CellGrid);
        y = editor::Snap(y, editor::CellGrid);
    }
    return {static_cast<float>(editor::Snap(x, editor::PixelGrid)),
            static_cast<float>(editor::Snap(y, editor::PixelGrid))};
}

void LevelObjectEditor::PlacementStep(Level& level) {
    // Kind choice: one step a frame, however far the wheel turned.
    if (InputState::WheelDown() || editor::Pressed(fw::Keys::OemOpenBrackets)) {
        KindIndex = KindIndex - 1 < 0 ? level_object_placement::LastKind : KindIndex - 1;
        level_object_placement::ReplacePreview(KindIndex);
    } else if (InputState::WheelUp() || editor::Pressed(fw::Keys::OemCloseBrackets)) {
        KindIndex = KindIndex + 1 > level_object_placement::LastKind ? 0 : KindIndex + 1;
        level_object_placement::ReplacePreview(KindIndex);
    }
    std::shared_ptr<LevelObject> preview = LevelObjectCatalog::Preview();
    editor::RunKeys(LevelObjectCatalog::Values(preview->Kind), *preview, EditTarget::Preview);
    if (editor::Held(fw::Keys::OemQuestion)) DepthKeys(preview->Depth);
    if (!InputState::LeftClicked()) return;

    editor::ClearSelection();
    const size_t before = level.Objects.size();
    std::shared_ptr<LevelObject> placed =
        LevelObjectCatalog::PlaceFromPreview(*preview, PlacementPoint(), level, editor::kindkeys::Arrows());
    // A small random rise orders objects placed with the same preview depth.
    preview->Depth += static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    placed->Depth = preview->Depth;
    placed->InLevelFile = true;  // the save writes it back
    objectlist::Add(level, placed);
    LevelObjectCatalog::AfterPlacing(*placed, level);
    // The click put these down (a kind may add a twin or a ring): their values are placed as they are.
    for (size_t i = before; i < level.Objects.size(); ++i)
        kindfile::TakePlaced(LevelObjectCatalog::Values(level.Objects[i]->Kind), *level.Objects[i]);
}

}  // namespace game
