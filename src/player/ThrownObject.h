// Base of the bouncing bombs: the player's bomb, the launcher's grenade and the foes' bombs. A bomb
// flies under gravity while it spins, bounces off the collision grid and the solid level objects,
// comes to rest on a floor and, 61 resting frames later, calls its Detonate, which each kind makes its
// explosion. Held in GameState::ThrownObjects; the gameplay frame updates and removes them.
//
// Cells: solid cells stop a bomb; a one-way cell stops it only at its top (an empty cell above it)
// and only while it is not rising fast; ladders and every other value let it pass. Bombs climb
// nothing.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class LevelObject;

class ThrownObject : public SheetClock {
public:
    // What a room asks of the bombs thrown in it (level/RoomRules.h): its boss, the first foe, may
    // swallow them.
    struct Rules {
        bool BossCatchesBombs = false;     // bombs: caught in flight and at rest; nudged by the arena's objects
        bool BossCatchesGrenades = false;  // the launcher's grenades: caught in flight
    };

    static constexpr int TrailLength = 9;
    static constexpr int FuseFrames = 60;  // it explodes on the resting frame after this many
    static constexpr int FrameMs = 83;
    static constexpr float Drag = 0.05f;
    static constexpr float Gravity = 0.5f;
    static constexpr float FallLimit = 15.0f;  // gravity adds while it falls slower than this
    static constexpr float AngleDrag = 0.1f;
    static constexpr float Settling = 4.0f;  // slower than this a floor holds it
    static constexpr float Hop = -2.0f;      // the bounce off a floor
    static constexpr float WallBounce = -0.5f;
    static constexpr int Ceiling = 64;  // a bomb above this is put back below it
    static constexpr int CeilingReturn = 76;
    static constexpr int CellSize = 7;  // the sheet's cells; the trail dot sits at (28, 0)
    // The bombs' sheet: its cells turned about their centres, the bomb drawn at five times its size;
    // the trail's dot is the fifth cell, each dot of the trail larger than the one before.
    static constexpr SpriteSheet BombSheet{
        .FrameWidth = CellSize, .FrameHeight = CellSize, .Origin = {3.5f, 3.5f}, .Scale = {5.0f, 5.0f}};
    static constexpr int TrailDot = 4;
    static constexpr int ObjectHalf = 8;  // half the side of the square it meets objects (and a boss's mouth) with

    // Spin and depth come from the shared generator, spin first.
    ThrownObject();
    virtual ~ThrownObject();
    ThrownObject(const ThrownObject&) = delete;
    ThrownObject& operator=(const ThrownObject&) = delete;

    // The trail (while flying) and the body, turned by the angle.
    virtual void Draw(fw::SpriteBatch& batch);
    // The solid level objects around the bomb after a move along the axis (Player::AxisHorizontal or
    // any other value for the vertical pass).
    virtual void HitObjects(const std::string& axis);
    // The grid cells around the bomb after a move along the axis; then the level's ceiling.
    virtual void HitTiles(const std::string& axis);
    // Leaving the level, the trail, the animation, the fuse, the flight; the boss arena's rule.
    virtual void Update(const fw::GameTime& gameTime);
    // The explosion; the base has none.
    virtual void Detonate();

    // A block breaking under resting bombs: every resting bomb whose truncated position lies in the
    // band (x - 8, y - 16, 80, 32) of the block's top-left corner stops resting and falls again.
    static void WakeRestingOn(fw::Vector2 blockTopLeft);

    std::shared_ptr<fw::Texture2D> Texture;
    std::array<fw::Vector2, TrailLength> Trail;  // last positions, oldest at TrailIndex
    fw::Vector2 Position;                        // centre, world units
    fw::Vector2 Velocity;
    float Angle = 0.0f;  // degrees
    float Spin = 0.0f;   // degrees per flying frame
    float Depth = 69.0f;
    bool Alive = true;
    bool Resting = false;
    int FuseTicks = 0;
    // Frame and FrameTimer are its SheetClock.
    int TrailIndex = 0;

protected:
    // Steps 1 to 5 of the update: leaving the level, trail, animation, fuse and flight.
    void UpdateFlight(const fw::GameTime& gameTime);
    // Leaving the playfield ends the bomb without a blast.
    void LeaveLevel();
    void RecordTrail();
    // The trail while flying: the last positions' dots, older ones fainter, smaller and further back.
    void DrawTrail(fw::SpriteBatch& batch, fw::Color tint, float rotation) const;
    void Animate(const fw::GameTime& gameTime, int frameMs, int frameCount);
    // The drags and gravity of a flying frame (no spin).
    void DragAndFall();
    // Square the angle to a multiple of 90 degrees: up when the whole part of the remainder is above
    // 45, down otherwise.
    void SquareAngle();
    // A vertical contact with a floor whose top is `top`, whose bottom + 20 is `below` and whose
    // middle is `middle`: settling, it lands and rests (or stops under it); bouncing, it hops.
    void LandOrBounce(float top, float below, float middle);
    // The bomb's truncated 16x16 box and the player's 64x64 square.
    fw::Rectangle Box(int half) const;
    static fw::Rectangle PlayerSquare();
    // The bomb is in a room whose boss catches bombs.
    static bool InBombArena();
    void PlayBounce() const;
    // The base's contact with a solid object, for the axis.
    void TouchSolid(const LevelObject& object, bool horizontal);
};

}  // namespace game
