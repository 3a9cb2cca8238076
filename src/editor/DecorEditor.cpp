/*
 * Turns each frame's keys and mouse clicks into edits of the current level's decorations. The
 * selection, held as indexes into the level's list, and the clipboard are shared through
 * GameState. Update works on the selection first, then on placing, then on selecting with the
 * right button, and saves last, because each stage reads what the one before it left. Copying
 * stores places relative to the cursor and drops the selection, which is what lets the next left
 * click paste. Draw shows from the same state what a click would place and what is selected.
 */
#include "editor/DecorEditor.h"

#include <algorithm>

#include "editor/EditorFrame.h"
#include "editor/EditorFrameOverlay.h"
#include "editor/GroupRewrite.h"
#include "editor/KindPropertyEditing.h"
#include "fw/SpriteBatch.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "world/DecorCatalog.h"
#include "world/KindPropertyFile.h"

namespace game {

namespace {
namespace decor_editor {

constexpr int LastEffectPass = 3;  // the effect pass steps 0, 1, 2, 3, 0, ...
const fw::Color SelectedOutline(255, 0, 0, 150);
const fw::Color FocusedOutline(255, 255, 255, 200);
constexpr int OutlineThickness = 4;  // thickness of a selected decoration's outline, outside its box

fw::Vector2 CameraPosition() { return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(); }

// Finds the entry by its pointer, not by index, so it still hits the right one after earlier
// removals have shifted the list. A decoration that is no longer there changes nothing.
void Remove(Level& level, const std::shared_ptr<DecorSprite>& d) {
    auto& list = level.Decorations;
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
}

std::shared_ptr<DecorSprite> CopyAt(const DecorSprite& source, fw::Point at) {
    std::shared_ptr<DecorSprite> d = DecorEditor::CopyOf(source);
    // CopyOf leaves the place at its default, so it is set here, before TakePlaced receives the
    // copy.
    d->Position = {static_cast<float>(at.X), static_cast<float>(at.Y)};
    kindfile::TakePlaced(DecorSprite::FileProperties().Values, *d);  // put down: placed as it is
    return d;
}

// A frame of four thin bars around the box.
void OutlineBox(fw::SpriteBatch& batch, const fw::Rectangle& box, fw::Color colour) {
    if (!GameState::BlankTexture || box.Width <= 0 || box.Height <= 0) return;
    // The frame lies outside the box, so the decoration itself stays uncovered.
    const int t = OutlineThickness;
    // The top and bottom bars take the corners and the side bars fit between them, so the
    // see-through colours don't overlap. A 64 by 64 box at (100, 100) gets a top bar at (96, 96)
    // of 72 by 4 and a left bar at (96, 100) of 4 by 64.
    const fw::Rectangle bars[] = {{box.X - t, box.Y - t, box.Width + 2 * t, t},
                                  {box.X - t, box.Y + box.Height, box.Width + 2 * t, t},
                                  {box.X - t, box.Y, t, box.Height},
                                  {box.X + box.Width, box.Y, t, box.Height}};
    for (const fw::Rectangle& bar : bars)
        batch.Draw(GameState::BlankTexture, fw::Vector2(static_cast<float>(bar.X), static_cast<float>(bar.Y)),
                   fw::Rectangle(0, 0, bar.Width, bar.Height), colour, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
                   fw::SpriteEffects::None, 1.0f);
}

}  // namespace decor_editor
}  // namespace

std::vector<std::pair<std::string, std::string>> DecorEditor::SavedProperties(const DecorSprite& d) {
    kindfile::Written out;
    kindfile::Write(DecorSprite::FileProperties().Values, d, out);
    return out;
}

void DecorEditor::ValueKeys(DecorSprite& d) {
    if (!editor::RunKeys(DecorSprite::FileProperties().Values, d)) editor::MoveOrSnap(d.Position);
}

// Every decoration the level file keeps (not those the tile layers make), each at its place with its
// declared values, then the settings object with the effect pass.
void DecorEditor::Save() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    editor::RewriteGroup(*level, editor::LevelGroup::Decorations, [&](editor::GroupFill& group) {
        for (size_t i = 0; i < level->Decorations.size(); ++i) {
            DecorSprite& d = *level->Decorations[i];
            if (d.FromTiles) continue;  // the tile layers make it again at every load
            pugi::xml_node properties =
                editor::AppendObject(group, d.Kind, d.Position, levelvalue::IntText(d.FrameWidth),
                                     levelvalue::IntText(d.FrameHeight), d.FileId);
            for (const auto& [name, value] : SavedProperties(d)) editor::AppendProperty(properties, name, value);
        }
        // Written outside the loop, so the effect pass is kept even when there is no decoration to
        // save.
        pugi::xml_node settings = editor::AppendSettings(group, kind::KindDecorSettings);
        editor::AppendProperty(settings, key::KeyDecorEffectMode, levelvalue::IntText(GameState::EffectPassMode));
    });
}

// The fields are taken over one by one. A new look or animation field must be added here too, or
// pasted and newly placed decorations fall back to its default.
std::shared_ptr<DecorSprite> DecorEditor::CopyOf(const DecorSprite& s) {
    auto d = std::make_shared<DecorSprite>();
    d->Texture = s.Texture;
    d->Frames = s.Frames;
    d->Kind = s.Kind;
    d->FrameWidth = s.FrameWidth;
    d->FrameHeight = s.FrameHeight;
    d->FrameCount = s.FrameCount;
    d->FramesPerSecond = s.FramesPerSecond;
    d->StartFrame = s.StartFrame;
    d->PingPong = s.PingPong;
    d->RandomStartFrame = s.RandomStartFrame;
    d->RandomFrameChance = s.RandomFrameChance;
    d->FlipHorizontal = s.FlipHorizontal;
    d->FlipVertical = s.FlipVertical;
    d->Rotation = s.PlacedRotation.Peek(s.Rotation);  // as placed, not as it has spun or faded since
    d->Rotating = s.Rotating;
    d->RotationSpeed = s.RotationSpeed;
    d->DrawCount = s.DrawCount;
    d->Colour = s.Colour;
    d->Alpha = s.PlacedAlpha.Peek(s.Alpha);
    d->AlphaHigh = s.AlphaHigh;
    d->AlphaLow = s.AlphaLow;
    d->FadeOutStep = s.FadeOutStep;
    d->FadeInStep = s.FadeInStep;
    d->HiddenTime = s.HiddenTime;
    d->ShownTime = s.ShownTime;
    d->Parallax = s.Parallax;
    return d;
}

fw::Rectangle DecorEditor::BoxOf(const DecorSprite& d, fw::Vector2 camera) {
    int x = fw::Trunc(d.Position.X);
    int y = fw::Trunc(d.Position.Y);
    if (d.Parallax.X != 0.0f || d.Parallax.Y != 0.0f) {
        // The further the camera is from half a view, the further the box moves the other way: 100
        // units beyond it with a factor of 0.5 puts the box 50 to the left. Place and shift are
        // cut to whole numbers separately.
        x -= fw::Trunc(static_cast<float>((static_cast<double>(camera.X) - editor::HalfViewWidth) * d.Parallax.X));
        y -= fw::Trunc(static_cast<float>((static_cast<double>(camera.Y) - editor::HalfViewHeight) * d.Parallax.Y));
    }
    return {x, y, d.FrameWidth * DecorSprite::DrawScale, d.FrameHeight * DecorSprite::DrawScale};
}

const std::shared_ptr<DecorSprite>& DecorEditor::Preview() const {
    // Copies the object, not just the pointer. preview_ is mutable because the const PlaceOrPaste
    // may be the first to ask for it.
    if (!preview_) preview_ = std::make_shared<DecorSprite>(*DecorCatalog::Preview());
    return preview_;
}

void DecorEditor::LevelWideKeys() {
    if (editor::Pressed(fw::Keys::D0))
        GameState::EffectPassMode =
            GameState::EffectPassMode >= decor_editor::LastEffectPass ? 0 : GameState::EffectPassMode + 1;
    if (editor::Pressed(fw::Keys::D9)) GameState::RendererToggle = !GameState::RendererToggle;
}

void DecorEditor::Update(const fw::GameTime& gameTime) {
    if (!Enabled) return;
    LevelWideKeys();  // also while the view keys run
    if (!editor::BeginFrame(*this)) return;
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    // The selection's indexes may be out of date if the list has changed, so this comes before
    // anything below uses them.
    editor::KeepSelectionValid(level, level->Decorations.size());
    Preview()->Update(gameTime);
    auto& clipboard = GameState::DecorClipboard;
    // With a selection, the copy below fills the clipboard again in the same frame.
    if (!clipboard.empty() && editor::CopyPressed()) clipboard.clear();
    // This can empty the selection, so the next test is made afresh and not as an else: after a
    // copy, a left click in the same frame already pastes.
    if (!GameState::EditorSelection.empty()) SelectionKeys(*level);
    if (GameState::EditorSelection.empty()) {
        const auto& names = DecorCatalog::Names();
        // Kinds are cycled only while the clipboard is empty, since otherwise a left click pastes
        // and the chosen kind would not be used.
        if (clipboard.empty() && editor::CycleKind(KindIndex, names.size()))
            preview_ = DecorCatalog::Create(names[static_cast<size_t>(KindIndex)]);
        if (InputState::LeftClicked()) {
            editor::ClearSelection();
            PlaceOrPaste(*level);
        }
    }
    // If a selection was still standing above, the click only drops it and places nothing; it
    // takes another click to place.
    if (InputState::LeftClicked()) editor::ClearSelection();
    const fw::Vector2 camera = decor_editor::CameraPosition();
    editor::RightButtonSelection(
        *this, level->Decorations, [&](const DecorSprite& d) { return BoxOf(d, camera); },
        [](const DecorSprite& d) { return static_cast<float>(d.DrawCount); },  // a click keeps the brightest
        [] { GameState::DecorClipboard.clear(); });
    // Last, so the file holds the edits made earlier in this frame.
    if (editor::SavePressed()) Save();
}

void DecorEditor::SelectionKeys(Level& level) {
    const auto remove = [&](const std::shared_ptr<DecorSprite>& d) { decor_editor::Remove(level, d); };
    switch (editor::RunFocusKeys()) {
        case editor::FocusStep::Handled:
            return;
        case editor::FocusStep::Focused:
            // With one entry focused, only that one can be deleted; copying and the value keys for
            // the whole selection are not reached.
            if (editor::DeletePressed()) editor::DeleteFocused(level.Decorations, remove);
            return;
        case editor::FocusStep::WholeSelection:
            // Runs before the copy below, so a value changed in this frame is already in the
            // copies.
            editor::ForEachSelected(level.Decorations, ValueKeys);
            if (editor::DeletePressed()) {
                editor::DeleteSelection(level.Decorations, remove);
                // With the clipboard emptied, the next left click places the chosen kind instead
                // of pasting. Delete also wins over copy when both are pressed.
                GameState::DecorClipboard.clear();
            } else if (editor::CopyPressed()) {
                CopySelection(level);
            }
            return;
    }
}

void DecorEditor::CopySelection(const Level& level) {
    auto& clipboard = GameState::DecorClipboard;
    clipboard.clear();
    const fw::Vector2 cursor = editor::Cursor();
    for (const auto& source : editor::SelectedEntries(level.Decorations)) {
        std::shared_ptr<DecorSprite> copy = CopyOf(*source);
        // In the clipboard, Position is an offset from the cursor and not a place in the level.
        // Pasting and the preview in Draw both rely on this.
        copy->Position = editor::CopyOffset(cursor, source->Position);
        clipboard.push_back(copy);
    }
    // Placing, pasting and the preview all need an empty selection.
    editor::ClearSelection();
}

void DecorEditor::PlaceOrPaste(Level& level) const {
    const fw::Vector2 cursor = editor::Cursor();
    const auto& clipboard = GameState::DecorClipboard;
    if (clipboard.empty()) {
        // Each click adds a fresh copy, so later edits to the placed decoration leave the preview
        // as it was. Pasting below does the same for the clipboard, which can therefore be pasted
        // repeatedly.
        level.Decorations.push_back(decor_editor::CopyAt(*Preview(), editor::PlacePoint(cursor)));
        return;
    }
    for (size_t i = 0; i < clipboard.size(); ++i)
        level.Decorations.push_back(
            decor_editor::CopyAt(*clipboard[i], editor::PastePoint(cursor, clipboard[i]->Position)));
}

void DecorEditor::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    const bool dragging = InputState::RightDown();
    if (dragging) editor::DrawDragBox(batch, DragStart);
    const fw::Vector2 mark = editor::MarkPoint();
    editor::DrawCursorMark(batch, mark);
    const auto& selection = GameState::EditorSelection;
    // The preview is hidden while a left click would not place anything because of a selection,
    // and also during a drag.
    if (!dragging && selection.empty()) {
        const auto& clipboard = GameState::DecorClipboard;
        // Adds the stored offset to the mark: an offset of 64 with the mark at 320 draws at 384.
        for (size_t i = 0; i < clipboard.size(); ++i)
            clipboard[i]->DrawPreview(batch, mark.X + clipboard[i]->Position.X, mark.Y + clipboard[i]->Position.Y);
        if (clipboard.empty()) Preview()->DrawPreview(batch, mark.X, mark.Y);
    }
    // The selected decorations in red, the focused one in white.
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Vector2 camera = decor_editor::CameraPosition();
    for (size_t s = 0; s < selection.size(); ++s) {
        const int index = selection[s];
        // An index that no longer fits the list is skipped, not read.
        if (index < 0 || static_cast<size_t>(index) >= level->Decorations.size()) continue;
        // The focus counts places in the selection, not in the level. With the selection 7, 2 and
        // a focus of 1, decoration 2 gets the white outline.
        const bool focused = static_cast<int>(s) == GameState::EditorSelectionIndex;
        decor_editor::OutlineBox(batch, BoxOf(*level->Decorations[static_cast<size_t>(index)], camera),
                                 focused ? decor_editor::FocusedOutline : decor_editor::SelectedOutline);
    }
}

}  // namespace game
