// Developer editor mode for the level's scenery props (runs only while the development flag is
// cleared): selects them with the right button (Alt adds and removes), tunes them with the
// attribute keys, moves, deletes, copies them into ghosts that the same keys tune and the left
// button pastes, places the chosen kind (tuned beforehand as the preview), and saves their group.
// Its overlay shows the cursor, what a click places, and a read-out of one prop's values.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/ObjectProperties.h"
#include "gameplay/EditorMode.h"
#include "level/KindProperties.h"

namespace game {

class Level;
class SceneryProp;

class SceneryEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    // The properties the save writes for a prop: the values props declare, in the file's order.
    static std::vector<std::pair<std::string, std::string>> SavedProperties(const SceneryProp& prop);
    // The attribute keys on one prop this frame: the first declared key that is down acts; with none,
    // on a placed prop the arrows move it or the period key snaps it. True when a key acted.
    static bool AttributeKeys(SceneryProp& prop, EditTarget target);
    // A new prop that takes over the source's look, animation and box (not its place, its running
    // state or its made-from-tiles mark).
    static std::shared_ptr<SceneryProp> CopyOf(const SceneryProp& source);
    // Where the prop is picked: its box, or (with a parallax factor and `drawn`) its frame where it
    // is drawn for a camera centred at `camera`.
    static fw::Rectangle BoxOf(const SceneryProp& prop, fw::Vector2 camera, bool drawn);
    // The read-out panel's lines for the current selection, clipboard and preview.
    editor::ReadoutLines Readout() const;

    // What a left click places: the chosen kind (a copy of the catalogue's preview until a kind is
    // chosen, so tuning it never changes the catalogue's).
    const std::shared_ptr<SceneryProp>& Preview() const;

private:
    void SelectionKeys(Level& level);
    void PlacementKeys();
    void PlaceOrPaste(Level& level) const;
    static void CopySelection(const Level& level);
    void RightButton(Level& level);
    void AltSelection(const Level& level);

    mutable std::shared_ptr<SceneryProp> preview_;  // made from the catalogue's at first use
};

}  // namespace game
