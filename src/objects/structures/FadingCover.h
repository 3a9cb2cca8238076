// An invisible area over a hidden place: the front tile layers inside it fade out while the player
// touches it and come back when he leaves. The cover keeps only the opacity; the level's tile drawing
// applies it (only for the covers the level file placed).
#pragma once

#include "level/TileCover.h"
#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class FadingCover : public LevelObject, public TileCover {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int TouchStep = 10;  // each touching pass (up to three a frame)
    static constexpr int ReturnStep = 5;  // each update

    explicit FadingCover(fw::Vector2 position);

    bool TouchedByZoneBox() const override { return true; }

    // The editor's green box; nothing in play.
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    int CoverAlpha() const override { return Alpha; }
    bool CoversPoint(float x, float y) const override;

    int Alpha = 255;  // opacity of the covered front tiles; may drop to -5
};

}  // namespace game
