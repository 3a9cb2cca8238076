// A one-way ledge that nothing shows in play (the level-object editor shows it as a blue box). The
// player can drop through it with Down + Jump; it then lets him fall for a while.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class HiddenLedge : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    explicit HiddenLedge(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // The one-way landing, and the drop through it.
    void OnTouch(const std::string& axis) override;

    static constexpr int IgnoreFrames = 30;  // after a drop through it
    static constexpr float DropStep = 10.0f;

    int IgnoreTimer = 0;  // frames during which it lands nobody
};

}  // namespace game
