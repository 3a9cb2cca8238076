/*
 * Runs the scenery mode of the level editor, frame by frame. Update first settles the clipboard
 * and selection, then sends the keys either to the selected props or, with nothing selected, to
 * the clipboard's ghosts or the preview; a left click then places or pastes, and the right button
 * selects. Selection, focus and clipboard live in GameState, where the overlay reads them too.
 * Selection entries are indexes into the level's scenery list, so they must be checked again
 * whenever that list may have changed.
 */
#include "editor/SceneryEditor.h"

#include <algorithm>

#include "editor/EditorFrame.h"
#include "editor/GroupRewrite.h"
#include "editor/KindPropertyEditing.h"
#include "level/Level.h"
#include "level/LevelValues.h"
#include "level/SceneryProp.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "world/KindPropertyFile.h"
#include "world/SceneryPropCatalog.h"

namespace game {

namespace {
namespace scenery_editor {

constexpr float CopyDepthStep = 0.001f;  // a copy and a paste each lie just above their source

fw::Vector2 CameraPosition() { return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(); }

bool AltHeld() { return editor::Held(fw::Keys::LeftAlt) || editor::Held(fw::Keys::RightAlt); }

// Finds the prop by pointer, not by index, so earlier removals that shifted the list do no harm.
// Pass a handle held outside the list, because std::remove moves the list's elements while it
// still compares against p.
void Remove(Level& level, const std::shared_ptr<SceneryProp>& p) {
    auto& list = level.Scenery;
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

// CopyOf leaves the position out, so it is filled in here from whole coordinates, and the given
// depth replaces the copied one. TakePlaced comes last so that it works on the final values.
std::shared_ptr<SceneryProp> CopyAt(const SceneryProp& source, fw::Point at, float depth) {
    std::shared_ptr<SceneryProp> p = SceneryEditor::CopyOf(source);
    p->Position = {static_cast<float>(at.X), static_cast<float>(at.Y)};
    p->Depth = depth;
    kindfile::TakePlaced(SceneryProp::FileProperties().Values, *p);  // put down: placed as it is
    return p;
}

// Adds the index to the selection, or takes it out when it is there.
void ToggleSelected(int index) {
    auto& selection = GameState::EditorSelection;
    auto it = std::find(selection.begin(), selection.end(), index);
    // Erasing keeps the order of the other entries and a new one goes to the end. The order
    // matters: with several selected and no focus, the read-out shows entry 0.
    if (it != selection.end())
        selection.erase(it);
    else
        selection.push_back(index);
}

}  // namespace scenery_editor
}  // namespace

// The save walks the same declared table as AttributeKeys and the read-out panel, so the three
// work from one list of values.
std::vector<std::pair<std::string, std::string>> SceneryEditor::SavedProperties(const SceneryProp& p) {
    kindfile::Written out;
    kindfile::Write(SceneryProp::FileProperties().Values, p, out);
    return out;
}

bool SceneryEditor::AttributeKeys(SceneryProp& p, EditTarget target) {
    if (editor::RunKeys(SceneryProp::FileProperties().Values, p, target)) return true;
    // Ghosts and the preview are left out of moving: a ghost's Position is its offset from the
    // cursor, and the preview is placed at the cursor whatever its own position.
    const bool placed = target == EditTarget::Selection || target == EditTarget::Focused;
    return placed && editor::MoveOrSnap(p.Position);
}

// Every prop the level file keeps (not those the tile layers make), each at its place with its
// declared values.
void SceneryEditor::Save() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Scenery, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->Scenery.size(); ++i) {
            SceneryProp& p = *level->Scenery[i];
            if (p.FromTiles) continue;  // the tile layers make it again at every load
            pugi::xml_node properties =
                editor::AppendObject(group, p.Kind, p.Position, levelvalue::IntText(p.FrameWidth),
                                     levelvalue::IntText(p.FrameHeight), p.FileId);
            for (const auto& [name, value] : SavedProperties(p)) editor::AppendProperty(properties, name, value);
        }
    });
}

// Copies field by field, so a new tunable field must be added here or copies and pastes lose it.
// FromTiles and FileId are left out on purpose of the copy's independence: a copy does not inherit
// its source's exclusion from the save.
std::shared_ptr<SceneryProp> SceneryEditor::CopyOf(const SceneryProp& s) {
    auto p = std::make_shared<SceneryProp>();
    p->Solid = s.Solid;
    p->Rotating = s.Rotating;
    p->RandomFrameChance = s.RandomFrameChance;
    p->FlipHorizontal = s.FlipHorizontal;
    p->FlipVertical = s.FlipVertical;
    p->FramesPerSecond = s.FramesPerSecond;
    p->StartFrame = s.StartFrame;
    p->Frames = s.Frames;
    p->FrameHeight = s.FrameHeight;
    p->Kind = s.Kind;
    p->DrawOffset = s.DrawOffset;
    p->PingPong = s.PingPong;
    p->Rotation = s.PlacedRotation.Peek(s.Rotation);  // as placed, not as it has spun since
    p->RotationSpeed = s.RotationSpeed;
    p->Texture = s.Texture;
    p->FrameCount = s.FrameCount;
    p->FrameWidth = s.FrameWidth;
    p->Depth = s.Depth;
    p->CollisionWidth = s.CollisionWidth;
    p->CollisionHeight = s.CollisionHeight;
    p->RandomStartFrame = s.RandomStartFrame;
    p->Shade = s.Shade;
    p->Alpha = s.Alpha;
    p->Parallax = s.Parallax;
    return p;
}

fw::Rectangle SceneryEditor::BoxOf(const SceneryProp& p, fw::Vector2 camera, bool drawn) {
    const int x = fw::Trunc(p.Position.X);
    const int y = fw::Trunc(p.Position.Y);
    // A parallax factor on either axis is enough to switch to the drawn frame; without one the
    // collision box at the stored position is used.
    if (!drawn || (p.Parallax.X == 0.0f && p.Parallax.Y == 0.0f))
        return {x, y, p.CollisionWidth * Level::MapPixel, p.CollisionHeight * Level::MapPixel};
    // The shift grows with the camera's distance from half a view. With the camera 100 beyond
    // that, a factor of 0.5 and a prop at X 400, the shift is 50 and the box starts at 350.
    const double shiftX = (static_cast<double>(camera.X) - editor::HalfViewWidth) * p.Parallax.X;
    const double shiftY = (static_cast<double>(camera.Y) - editor::HalfViewHeight) * p.Parallax.Y;
    return {x - fw::Trunc(static_cast<float>(shiftX)), y - fw::Trunc(static_cast<float>(shiftY)),
            p.FrameWidth * Level::MapPixel, p.FrameHeight * Level::MapPixel};
}

// The catalogue must have a preview at the first call, since it is dereferenced to make the copy.
// The result refers to the member itself, so it follows when PlacementKeys swaps in another kind.
const std::shared_ptr<SceneryProp>& SceneryEditor::Preview() const {
    if (!preview_) preview_ = std::make_shared<SceneryProp>(*SceneryPropCatalog::Preview());
    return preview_;
}

void SceneryEditor::Update(const fw::GameTime& gameTime) {
    if (!editor::BeginFrame(*this)) return;
    // A reference of its own keeps the level alive until the frame's work is done.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    // Must come before any key handling, which uses the selected indexes on the list directly.
    editor::KeepSelectionValid(level, level->Scenery.size());
    Preview()->Update(gameTime);
    auto& clipboard = GameState::SceneryClipboard;
    // In every state: with a selection, the copy below fills the clipboard again in the same frame.
    if (!clipboard.empty() && editor::CopyPressed()) clipboard.clear();
    if (!GameState::EditorSelection.empty()) SelectionKeys(*level);
    // The selection is tested afresh because SelectionKeys may have emptied it: after a copy, the
    // new ghosts get their keys in the same frame.
    if (GameState::EditorSelection.empty()) PlacementKeys();
    // With props selected a left click only drops the selection; placing takes another click.
    if (GameState::EditorSelection.empty() && InputState::LeftClicked()) {
        editor::ClearSelection();
        PlaceOrPaste(*level);
    }
    if (InputState::LeftClicked()) editor::ClearSelection();
    RightButton(*level);
    // Saving comes last so that the file includes this frame's edits.
    if (editor::SavePressed()) Save();
}

void SceneryEditor::SelectionKeys(Level& level) {
    const auto remove = [&](const std::shared_ptr<SceneryProp>& p) { scenery_editor::Remove(level, p); };
    switch (editor::RunFocusKeys()) {
        case editor::FocusStep::Handled:
            return;
        case editor::FocusStep::Focused: {
            const auto& selection = GameState::EditorSelection;
            // The focus is a position within the selection, not within the scenery list: with
            // selection {7, 2} and focus 1, the prop is number 2.
            const int index = selection[static_cast<size_t>(GameState::EditorSelectionIndex)];
            const std::shared_ptr<SceneryProp> focused = level.Scenery[static_cast<size_t>(index)];
            // The delete key is the chain's last member: it acts only when no row did.
            if (!AttributeKeys(*focused, EditTarget::Focused) && editor::DeletePressed())
                editor::DeleteFocused(level.Scenery, remove);
            return;
        }
        case editor::FocusStep::WholeSelection:
            // The result of the keys is ignored here, so unlike with a focused prop, delete and
            // copy act even when an attribute key did. Delete wins over copy.
            editor::ForEachSelected(level.Scenery, [](SceneryProp& p) { AttributeKeys(p, EditTarget::Selection); });
            if (editor::DeletePressed())
                editor::DeleteSelection(level.Scenery, remove);
            else if (editor::CopyPressed())
                CopySelection(level);
            return;
    }
}

void SceneryEditor::PlacementKeys() {
    auto& clipboard = GameState::SceneryClipboard;
    // While ghosts wait to be pasted they take all the keys; the kind cannot be changed nor the
    // preview tuned until the clipboard is empty.
    if (!clipboard.empty()) {
        for (size_t i = 0; i < clipboard.size(); ++i) AttributeKeys(*clipboard[i], EditTarget::Clipboard);
        return;
    }
    const auto& names = SceneryPropCatalog::Names();
    if (editor::CycleKind(KindIndex, names.size())) {
        // The kind changes; the depth stays.
        const float depth = Preview()->Depth;
        // The new prop replaces the old preview whole, so any tuning other than the depth is lost.
        preview_ = SceneryPropCatalog::Create(names[static_cast<size_t>(KindIndex)]);
        preview_->Depth = depth;
    }
    AttributeKeys(*Preview(), EditTarget::Preview);
}

void SceneryEditor::CopySelection(const Level& level) {
    auto& clipboard = GameState::SceneryClipboard;
    clipboard.clear();
    const fw::Vector2 cursor = editor::Cursor();
    for (const auto& source : editor::SelectedEntries(level.Scenery)) {
        std::shared_ptr<SceneryProp> ghost = CopyOf(*source);
        ghost->Depth = source->Depth + scenery_editor::CopyDepthStep;
        // From here on Position is an offset from the cursor, which the overlay adds to the mark
        // and PlaceOrPaste turns back into a level position.
        ghost->Position = editor::CopyOffset(cursor, source->Position);
        clipboard.push_back(ghost);
    }
    // Ghosts are tuned, drawn and pasted only with nothing selected, so the selection goes, but
    // only after its entries were read.
    editor::ClearSelection();
}

void SceneryEditor::PlaceOrPaste(Level& level) const {
    const fw::Vector2 cursor = editor::Cursor();
    const auto& clipboard = GameState::SceneryClipboard;
    if (clipboard.empty()) {
        level.Scenery.push_back(scenery_editor::CopyAt(*Preview(), editor::PlacePoint(cursor), Preview()->Depth));
        return;
    }
    // The clipboard is kept, so each further click pastes again. Depth rises twice on the way: a
    // source at 5 gives a ghost at 5.001 and a pasted prop at 5.002.
    for (size_t i = 0; i < clipboard.size(); ++i) {
        const SceneryProp& ghost = *clipboard[i];
        level.Scenery.push_back(scenery_editor::CopyAt(ghost, editor::PastePoint(cursor, ghost.Position),
                                                       ghost.Depth + scenery_editor::CopyDepthStep));
    }
}

void SceneryEditor::RightButton(Level& level) {
    if (scenery_editor::AltHeld()) return AltSelection(level);
    const fw::Vector2 camera = scenery_editor::CameraPosition();
    // Props are picked where they appear on screen, parallax included. The last callback empties
    // the clipboard.
    editor::RightButtonSelection(
        *this, level.Scenery, [&](const SceneryProp& p) { return BoxOf(p, camera, true); },
        [](const SceneryProp& p) { return p.Depth; }, [] { GameState::SceneryClipboard.clear(); });
}

// With Alt the right button adds to the selection and takes from it: a drag toggles every prop it
// touches, a click the topmost one; the clipboard stays.
void SceneryEditor::AltSelection(const Level& level) {
    if (InputState::RightButtonClicked()) {
        DragStart = editor::Cursor();
        GameState::EditorSelectionIndex = -1;
    }
    // The press only records where the drag began; the selection changes on release.
    if (!InputState::RightButtonReleased()) return;
    GameState::EditorSelectionIndex = -1;
    const fw::Rectangle drag = editor::DragRectangle(DragStart, editor::Cursor());
    const bool click = drag.Width < editor::ClickSpan && drag.Height < editor::ClickSpan;
    int best = -1;
    float bestDepth = 0.0f;
    for (size_t i = 0; i < level.Scenery.size(); ++i) {
        const SceneryProp& p = *level.Scenery[i];
        // Here the stored position and collision size count, whatever the parallax, so the camera
        // has no effect on the box.
        const fw::Rectangle box = BoxOf(p, scenery_editor::CameraPosition(), false);
        // The last test takes a prop whose box holds the drag's corner, which covers a click
        // without any extent.
        if (!drag.Contains(box) && !drag.Intersects(box) && !box.Contains(drag.X, drag.Y)) continue;
        if (!click) {
            scenery_editor::ToggleSelected(static_cast<int>(i));
        } else if (p.Depth > bestDepth) {
            best = static_cast<int>(i);
            bestDepth = p.Depth;
        }
    }
    if (best != -1) scenery_editor::ToggleSelected(best);
}

}  // namespace game
