// Developer editor mode for the level's decorations (runs only while the development flag is
// cleared): selects them with the right button, tunes them with the value keys, moves, deletes,
// copies and pastes them, places the chosen kind with the left button, and saves their group. Two
// keys change level-wide drawing instead: 0 steps the effect pass, 9 flips the entity layer.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/EditorMode.h"

namespace game {

class DecorSprite;
class Level;

class DecorEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    // The overlay, drawn by the entity renderer at the end of its pass (additive, in call order).
    void Draw(fw::SpriteBatch& batch) override;

    // The properties the save writes for a decoration: the values decorations declare, in the file's
    // order.
    static std::vector<std::pair<std::string, std::string>> SavedProperties(const DecorSprite& decor);
    // The value keys on one decoration this frame: the first declared key that is down acts; with
    // none, the arrows move it or the period key snaps it.
    static void ValueKeys(DecorSprite& decor);
    // A new decoration that takes over the source's look and animation settings (not its place, its
    // running state or its made-from-tiles mark).
    static std::shared_ptr<DecorSprite> CopyOf(const DecorSprite& source);
    // Where the decoration is picked: its cell at four times its size, where it is drawn for a
    // camera centred at `camera` when it has a parallax factor.
    static fw::Rectangle BoxOf(const DecorSprite& decor, fw::Vector2 camera);

    // What a left click places: the chosen kind (a copy of the catalogue's preview until a kind is
    // chosen, so tuning it never changes the catalogue's).
    const std::shared_ptr<DecorSprite>& Preview() const;

private:
    static void LevelWideKeys();
    void SelectionKeys(Level& level);
    void PlaceOrPaste(Level& level) const;
    static void CopySelection(const Level& level);

    mutable std::shared_ptr<DecorSprite> preview_;  // made from the catalogue's at first use
};

}  // namespace game
