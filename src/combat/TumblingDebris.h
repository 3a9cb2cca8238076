// A fragment of something broken: it flies with gravity and spin, bounces off or comes to rest on the
// solid cells and the breakable floor strips of the level, may trail smoke puffs, and fades out. Its
// owner is GameState::Debris, which drops it once its life is below 90.
#pragma once

#include <memory>

#include "combat/DebrisSprites.h"
#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class Level;
struct CellWindow;

// What a fragment's Draw sends to the batch: its kind's sprite on the loaded sheet, the frame's texels
// there, the colour (faded by life) and the turn.
struct DebrisLook {
    DebrisSprite Sprite;
    std::shared_ptr<fw::Texture2D> Sheet;
    fw::Rectangle Frame;  // on the sheet, texels (the whole sheet for a whole-texture kind)
    fw::Color Colour;
    float Rotation = 0.0f;  // radians
};

class TumblingDebris {
public:
    static constexpr int StartLife = 340;
    static constexpr int RestingLifeStep = 4;  // per update once settled
    static constexpr float Drag = 0.05f;
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFallSpeed = 14.0f;
    static constexpr float AngleCreep = 0.1f;       // degrees per update toward 0
    static constexpr float SlowContact = 2.0f;      // slower than this it lands instead of bouncing
    static constexpr float DrawScale = PixelScale;  // world units a texel of its frame covers, across

    TumblingDebris() = default;
    // Spin in degrees per frame; the kind picks the sprite and the landing rules. Creators may set
    // NoCollisionFrames and TrailFrames before adding it.
    TumblingDebris(fw::Vector2 position, fw::Vector2 velocity, int width, int height, float spin, float depth,
                   int kind);
    virtual ~TumblingDebris() = default;

    virtual void Update(const fw::GameTime& gameTime);
    // The kind's frame, turned by the angle; most kinds fade as life falls below 255. A kind with no
    // sprite, or whose frame lies outside its sheet, draws nothing.
    virtual void Draw(fw::SpriteBatch& batch);
    // What Draw sends; false when it draws nothing.
    bool Look(DebrisLook& look) const;
    // Draw, with its look already found.
    void Draw(fw::SpriteBatch& batch, const DebrisLook& look) const;
    // The world area its frame covers when drawn, in square units (what it can cost to fill); 0 for
    // a kind that draws nothing.
    float DrawnArea() const;

    // Flat kinds lie down at once on a wall or a hard landing; endwise kinds land on their ends.
    static bool IsFlatKind(int kind);
    static bool IsEndwiseKind(int kind);
    // The landing angle: a multiple of 90 degrees (of 180 for an endwise kind), rounding a remainder
    // above 45 up.
    static float SnapAngle(float angle, bool endwise);

    fw::Vector2 Position;  // centre, world units
    fw::Vector2 Velocity;
    int Width = 0;
    int Height = 0;
    float Angle = 0.0f;  // degrees
    float Spin = 0.0f;   // degrees per frame
    float Depth = 0.0f;
    int Kind = 0;
    bool Settled = false;
    int Life = StartLife;
    int NoCollisionFrames = 0;  // frames left passing through the grid
    int TrailFrames = 0;        // frames left of smoke trail

private:
    void Trail();
    void Drift();
    void HitWalls(const Level& level, const CellWindow& cells);
    void HitFloors(const Level& level, const CellWindow& cells);
    void HitStrips(const Level& level);
};

}  // namespace game
