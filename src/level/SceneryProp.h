// A decorative animated sprite placed in a level: a strip of frame cells drawn at four times its
// texture size, optionally rotating, flipped, darkened, translucent, scrolled with a parallax
// factor and hidden for random pauses. A solid prop also blocks the player (Player::TouchProp).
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

class SceneryProp;
using SceneryProperty = KindProperty<SceneryProp>;
using SceneryProperties = KindProperties<SceneryProp>;

class SceneryProp : public SheetClock {
public:
    SceneryProp();

    // The values a level file keeps for a prop of any kind, the editor keys that tune them (on placed
    // props, copies and the preview alike) and the read-out panel's lines.
    static const SceneryProperties& FileProperties();

    // Cells a texture holds: two rows of 15.
    static constexpr int SheetCells = 30;

    std::shared_ptr<fw::Texture2D> Texture;  // grid of frame cells: 15 per row, at most two rows
    std::vector<int> Frames{1};              // cell per animation frame; used when it has 3 or more entries
    std::string Kind;                        // kind name (the catalogue key)
    fw::Vector2 Position;                    // top-left of the collision box and anchor of the drawing
    unsigned FileId = 0;                     // its object id in the level file; 0 until a save numbers it
    fw::Vector2 DrawOffset;                  // added to the drawing position only
    int FrameWidth = 0;                      // frame cell, texture pixels
    int FrameHeight = 0;
    int CollisionWidth = 0;  // collision box, texture pixels (x 4 in world units)
    int CollisionHeight = 0;
    int FrameCount = 0;
    float FramesPerSecond = 0.0f;
    // Frame and FrameTimer (ms since the last frame step) are its SheetClock.
    int StartFrame = 0;  // as the level file gave it; kept for the editor
    bool PingPong = false;
    bool PlayingBackwards = false;
    int RandomFrameChance = 0;  // percent per frame step
    bool Rotating = false;
    float Rotation = 0.0f;              // degrees
    PlacedValue<float> PlacedRotation;  // as placed, which the file keeps: play spins Rotation
    float RotationSpeed = 0.0f;         // degrees per update
    bool Solid = false;
    bool FlipHorizontal = false;
    bool FlipVertical = false;
    float Depth = 11.0f;
    bool RandomStartFrame = false;  // kept for the editor
    int Shade = 0;                  // darkening: channels drawn as 255 - Shade
    int Alpha = 255;
    fw::Vector2 Parallax;
    int PauseCounter = 0;    // updates left in a pause: neither animates nor draws
    bool FromTiles = false;  // made from a tile id; the editor does not save it
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
    fw::Vector2 ParallaxOffset;  // recomputed by every draw
    fw::Vector2 DrawPosition;    // the position last handed to the batch

    // The last frame the prop can show: its frame list's last entry, or the texture's last cell.
    int LastFrame() const;
    void Update(const fw::GameTime& gameTime);
    // Draws at its own position, shifted by the parallax of the current level and camera.
    void Draw(fw::SpriteBatch& batch);
    // Draws as Draw does with `at` in place of Position, even during a pause (the scenery editor).
    void DrawInEditor(fw::SpriteBatch& batch, fw::Vector2 at);

    // The parallax shift for a camera centre in a playfield of the given size in cells.
    static fw::Vector2 ParallaxShift(fw::Vector2 parallax, fw::Vector2 cameraPosition, int playfieldWidth,
                                     int playfieldHeight);

private:
    fw::Vector2 DrawAt(fw::SpriteBatch& batch, fw::Vector2 at);
};

}  // namespace game
