// Developer editor mode for the level's scenery props (runs only while the development flag is cleared).
#pragma once

#include "editor/EditorMode.h"

namespace game {

class SceneryEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
};

}  // namespace game
