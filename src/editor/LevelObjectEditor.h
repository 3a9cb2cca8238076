// Developer editor mode for the level's level objects (runs only while the development flag is cleared).
#pragma once

#include "editor/EditorMode.h"

namespace game {

class LevelObjectEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
};

}  // namespace game
