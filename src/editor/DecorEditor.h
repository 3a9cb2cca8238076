// Developer editor mode for the level's decorations (runs only while the development flag is cleared).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editor/EditorMode.h"

namespace game {

class DecorSprite;

class DecorEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;

    // The properties the save writes for a decoration, in the file's order, under the decoration
    // reader's names: everything the reader restores.
    static std::vector<std::pair<std::string, std::string>> SavedProperties(const DecorSprite& decor);
};

}  // namespace game
