// A deadly band that spans the whole playfield, a beam between two end caps, sweeping across the
// level at a constant speed (its per-kind vector): it pulls the camera ahead of itself, keeps the
// player in view, wears down every foe it covers and holds the player in the hazard on contact. It
// stops and vanishes at a touch spawner's reset square.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class Level;

class TouchSpawnedObject : public LevelObject {
public:
    static constexpr int BeamFrames = 6;
    static constexpr int BeamStepMs = 60;
    // Its pictures from their corners: the caps at both ends, the beam's one-pixel-high frames
    // stretched along the band between them, and for the editor a band of the screen's height at the
    // world's scale.
    static constexpr SpriteSheet CapSheet{.FrameWidth = 18, .FrameHeight = 10};
    static constexpr SpriteSheet BeamSheet{
        .FrameWidth = 16, .FrameHeight = 1, .Animation = {.FrameMs = BeamStepMs, .Last = BeamFrames - 1}};
    static constexpr SpriteSheet PreviewBand = PlainBox(40, 720);
    static constexpr float Thickness = 32.0f;    // across the band, world units
    static constexpr float CameraLead = 400.0f;  // how far ahead of a sideways band the camera looks
    static constexpr float CameraLeadY = 200.0f;

    explicit TouchSpawnedObject(fw::Vector2 position);

    // The one way a band is made, by a spawner or a dialogue line: placed with its extent and
    // velocity, active, appended to the level's objects; the launch cue sounds at soundAt.
    static std::shared_ptr<TouchSpawnedObject> Launch(Level& level, fw::Vector2 position, fw::Vector2 extent,
                                                      fw::Vector2 velocity, fw::Vector2 soundAt);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    // A horizontal band moves up or down; a vertical one sideways.
    bool Horizontal() const { return Parameter.Y != 0.0f; }
    // The box it covers foes and reset squares with: its own, shifted 6 to the right.
    fw::Rectangle SweepBox() const;

    std::shared_ptr<fw::Texture2D> BeamTexture;
    bool Active = false;

private:
    void WearDownFoes(const Level& level, const fw::Rectangle& box) const;
    void StopAtResetSquares(const Level& level, const fw::Rectangle& box);
    void LeadCamera() const;
    void HoldPlayer(const Level& level) const;
};

}  // namespace game
