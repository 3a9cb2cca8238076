// A purely visual sprite of a level: an animated strip of frame cells, or a sprite that fades
// slowly between two alphas and flickers at random, optionally rotating, flipped, tinted,
// scrolled with a parallax factor and drawn several times over itself for extra brightness. It is
// in animated mode while AlphaHigh equals AlphaLow and in fading mode otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "level/KindProperties.h"
#include "level/PlacedValue.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class DecorSprite;
using DecorProperty = KindProperty<DecorSprite>;
using DecorProperties = KindProperties<DecorSprite>;

class DecorSprite : public SheetClock {
public:
    DecorSprite();

    // The values a level file keeps for a decoration of any kind, and the editor keys that tune them.
    static const DecorProperties& FileProperties();

    // Most copies drawn over each other; the level file cannot ask for more.
    static constexpr int MaxDrawCount = 16;
    // The editor's tops: the copies its key adds and the chance, in percent.
    static constexpr int MaxEditedDrawCount = 8;
    static constexpr int MaxEditedChance = 200;
    // Frames are drawn this many times their size in texture pixels.
    static constexpr int DrawScale = 4;

    std::shared_ptr<fw::Texture2D> Texture;  // two rows of 15 frame cells
    std::vector<int> Frames{1};              // cell per animation frame; used when it has 3 or more entries
    std::string Kind;
    bool FromTiles = false;  // made from a tile id; the editor does not save it
    fw::Vector2 Position;    // top-left of the cell, world units
    unsigned FileId = 0;     // its object id in the level file; 0 until a save numbers it
    int FrameWidth = 0;      // texture pixels (drawn four times larger)
    int FrameHeight = 0;
    int FrameCount = 0;
    float FramesPerSecond = 4.0f;
    // Frame and FrameTimer (ms since the last frame step) are its SheetClock.
    float HoldTimer = 0.0f;  // ms since the last fade event
    int StartFrame = 0;      // kept for the editor
    bool PingPong = false;
    bool PlayingBackwards = false;
    bool RandomStartFrame = false;  // kept for the editor
    int RandomFrameChance = 0;      // animated: percent per frame step; fading: flicker chance in 300
    float FlickerTimer = 0.0f;      // ms it stays hidden by a flicker
    bool FlipHorizontal = false;
    bool FlipVertical = false;
    float Rotation = 0.0f;              // degrees
    PlacedValue<float> PlacedRotation;  // the rotation and alpha it was placed with, which the file
    PlacedValue<float> PlacedAlpha;     // keeps: play spins and fades the fields
    bool Rotating = false;
    float RotationSpeed = 0.0f;             // degrees per update
    int DrawCount = 1;                      // copies drawn over each other
    fw::Color Colour = fw::Color::White();  // tint; its alpha is not used
    float Alpha = 255.0f;
    int AlphaHigh = 255;       // reached by fading in
    int AlphaLow = 255;        // reached by fading out
    float FadeOutStep = 0.5f;  // alpha per update
    float FadeInStep = 0.5f;
    int HiddenTime = 1000;  // ms held faded out
    int ShownTime = 1000;   // ms held fully shown
    bool FadedOut = true;   // the last completed fade went out
    int FadeState = 0;      // -1 fading in, 1 fading out, 0 holding
    fw::Vector2 Parallax;
    fw::Vector2 ParallaxOffset;  // recomputed by every draw
    fw::SpriteEffects Effects = fw::SpriteEffects::None;

    bool Fading() const { return AlphaHigh != AlphaLow; }
    void Update(const fw::GameTime& gameTime);
    // Draws at its own position less the parallax shift of the current level and camera.
    void Draw(fw::SpriteBatch& batch);
    // Draws at the world point (x, y) without parallax (the decoration editor).
    void DrawPreview(fw::SpriteBatch& batch, float x, float y);

private:
    void DrawCopies(fw::SpriteBatch& batch, fw::Vector2 at);
};

}  // namespace game
