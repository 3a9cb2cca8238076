// Developer editor mode for the level's decorations (runs only while the development flag is cleared).
#pragma once

#include "editor/EditorMode.h"

namespace game {

class DecorEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
};

}  // namespace game
