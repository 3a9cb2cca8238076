// An unseen breach in a ceiling. When the player walks under it, rubble falls for a moment, one foe
// of its kind drops out, a last chunk follows and the breach is gone.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class FoeSpawner : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    enum FoeSpawnerKind { Carrier = 0, Hopper = 1, Hornet = 2, VentFoe = 3 };
    static constexpr int StepMs = 90;
    // Woken, its frame counts its steps, one once more than StepMs has passed, up to the last.
    static constexpr SheetAnimation Steps{.FrameMs = StepMs, .First = 1, .Last = 10, .End = SheetEnd::Hold};
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 16, .FrameHeight = 16};
    static constexpr int FoeStep = 8;            // the step that lets the foe out
    static constexpr int LastStep = Steps.Last;  // gone

    explicit FoeSpawner(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    int FoeKind = Carrier;  // the foe it releases, 0..3

private:
    void ReleaseFoe() const;
    void DropRubble() const;
};

}  // namespace game
