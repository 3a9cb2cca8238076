// A block that fades in and out on a timetable of whole seconds, with a sound each way. While it is
// visible enough it is solid; faded, it is a faint flickering ghost the player passes through.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class PhasingBlock : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int SolidAbove = 50;  // opacity above which it is solid
    static constexpr int FadeStep = 5;
    static constexpr int AppearStart = 1;
    static constexpr int VanishStart = 244;
    static constexpr float SecondMs = 1000.0f;
    static constexpr int FrameCount = 6;
    // Its frames from their corners (its light in the glow layer is a frame of the same size), a
    // random one at each step.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 26, .FrameHeight = 26, .Animation = {.FrameMs = 83.0f, .Last = FrameCount - 1}};

    explicit PhasingBlock(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Always drawn: at opacity 0 it shows at 0.15 of full brightness.
    void Draw(fw::SpriteBatch& batch) override;
    // Flicker, fade and timetable.
    void Update(const fw::GameTime& gameTime) override;
    // Solid (no landing dust, the pad stick not consulted) while its opacity is above 50.
    void OnTouch(const std::string& axis) override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    int Opacity = 0;         // 0..255
    bool FadingOut = false;  // the opacity falls, else it rises
    int SecondCount = 0;     // whole seconds into the cycle
    int CycleLength = 4;     // seconds per cycle
    float SecondTimer = 0.0f;
    int AppearAt = 2;  // second of the cycle at which it fades in
    int VanishAt = 4;  // second at which it fades out

private:
    void Fade();
    void Timetable(int ms);
};

}  // namespace game
