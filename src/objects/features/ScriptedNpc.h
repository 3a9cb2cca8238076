// A character that is not there until it is needed: hidden at its place until the player comes
// within its trigger square, it appears (six frames and a cue), runs its script, hovers with a
// pulsing glow while the conversation shows, and plays the appearance backwards when both dialogue
// boxes are empty. Its script runs once; dialogue actions and level scripts may make it appear or
// vanish again by setting Present and the frame.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ScriptedNpc : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int Hidden = -1;
    static constexpr int Shown = 6;  // frames 0..5 are the appearance
    static constexpr int StepMs = 60;
    // Its sheets' cells (the body, the appearance, and both again in the glow layer), each about its
    // centre. It appears from hidden up to shown, and vanishes back down.
    static constexpr SpriteSheet Cells{
        .FrameWidth = 54,
        .FrameHeight = 54,
        .Origin = {27.0f, 27.0f},
        .Animation = {.FrameMs = StepMs, .First = Hidden, .Last = Shown, .End = SheetEnd::Hold}};
    static constexpr int BobRange = 4;
    static constexpr float BobStep = 0.1f;
    static constexpr int GlowMin = 50;
    static constexpr int GlowMax = 255;

    explicit ScriptedNpc(fw::Vector2 position);

    void PlacedFromFile() override { BaseY = static_cast<int>(Position.Y); }
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    void Update(const fw::GameTime& gameTime) override;

    std::shared_ptr<fw::Texture2D> GlowSheet;        // drawn by the entity renderer's glow layer
    std::shared_ptr<fw::Texture2D> AppearSheet;      // six cells in a row
    std::shared_ptr<fw::Texture2D> GlowAppearSheet;  // drawn by the entity renderer's glow layer
    bool ScriptDone = false;
    int ScriptId = 0;  // run on showing up; 0: it never shows up by itself
    int BaseY = 0;     // the Y it bobs around
    float BobSpeed = -BobStep;
    int TriggerRadius = 300;  // trigger square half side
    bool Present = false;     // shown (appearing or hovering)
    int GlowAlpha = 1;        // 50..255 once pulsing
    int GlowStep = -1;

private:
    void WhilePresent(int ms);
    void WhileAbsent(int ms);
    void ShowUp();
};

}  // namespace game
