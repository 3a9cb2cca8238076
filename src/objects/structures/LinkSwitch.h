// An invisible trigger area: while the player is in it the action prompt shows, and the action button
// triggers every linked animation of its link number (unless the first of them is still playing).
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class LinkSwitch : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    explicit LinkSwitch(fw::Vector2 position);

    // The editor's square; nothing in play.
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    // The vertical passes (also in mid-air).
    void OnTouch(const std::string& axis) override;

    int LinkId = 0;
};

}  // namespace game
