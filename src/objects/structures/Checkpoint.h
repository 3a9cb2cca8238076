// The checkpoint: a small ledge that holds a falling player and becomes active when he first passes
// over it. Activation makes it the respawn point (on the player and in the slot, with its level and
// the song playing), shows a note and saves the slot; an active checkpoint glows and sparkles.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Checkpoint : public LevelObject {
public:
    static constexpr float PassHeight = 300.0f;  // his top must be less than this above the ledge
    static constexpr float RiseLimit = -5.0f;    // rising faster he passes up through the ledge
    static constexpr float FrameMsLimit = 71.0f;
    static constexpr int LastFrame = 6;
    static constexpr float PlaceOnLine = 999.0f;  // Parameter.X of a checkpoint placed only while saved
    // Where the player stands when he comes back at a checkpoint at `at`.
    static fw::Vector2 RespawnPointFor(fw::Vector2 at) { return at + fw::Vector2(-4.0f, -64.0f); }

    explicit Checkpoint(fw::Vector2 position);
    // Its file keeps its vector's X (a placed-while-saved checkpoint's mark).
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: marked as placed by the editor in its per-kind X.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);

    static constexpr float SwingLimit = 0.5f;
    static constexpr float SwingPerFrame = 0.01f;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // A reached checkpoint's light, stretched up and down a little by the swing.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // The activation test, then the glow and sparkles of an active checkpoint.
    void Update(const fw::GameTime& gameTime) override;
    // Holds a falling player on the ledge.
    void OnTouch(const std::string& axis) override;
    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int Activated = 0;   // 1 once reached
    float Swing = 0.0f;  // -SwingLimit..SwingLimit, the light's sway
    float SwingStep = SwingPerFrame;

private:
    bool PlayerPassesOver() const;
    void Reach();
    void Sparkle();
    void MoveSwing();
};

}  // namespace game
