// A collectable that drops out of broken loot, chests, crumbling blocks and dying foes: it falls,
// skids, bounces off walls, settles and bobs, blinks and fades near the end of its 401 updates, and
// the player takes it by touching it. Its owner is GameState::Pickups.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Pickup {
public:
    static constexpr int StartLife = 400;  // updates; it is removed in the update that finds 0
    static constexpr int BobPeriod = 120;  // updates
    static constexpr float BobStep = 0.05f;
    static constexpr float Friction = 0.05f;
    static constexpr float Gravity = 0.5f;
    static constexpr float MaxFallSpeed = 15.0f;
    static constexpr float SoftLanding = 4.0f;  // a floor met slower than this holds it
    static constexpr float HopSpeed = -2.0f;    // the hop after a harder landing
    // Its sheet: a column per kind, a row per size class; each step the kind alternates within its pair.
    static constexpr SpriteSheet Sheet{
        .FrameWidth = 18, .FrameHeight = 18, .Origin = {9.0f, 9.0f}, .Animation = {.FrameMs = 200.0f}};

    // Size classes 0, 1 and 2 give a 72, 48 and 32 unit box (any other class none). Kinds come in
    // pairs, the two frames of one item: 0 and 1 throwables, 2 and 3 health, 4 and 5 money, 6 and 7
    // energy. Depth 50.00 to 69.99 and the bob's phase come from the shared generator.
    Pickup(fw::Vector2 position, fw::Vector2 velocity, int sizeClass, int kind);
    virtual ~Pickup();

    // Life, animation, then the bob of a resting pickup or the fall against the grid and the
    // shattering blocks of the current level.
    virtual void Update(const fw::GameTime& gameTime);
    // Blinks through its last 75 updates and fades through its last 255.
    virtual void Draw(fw::SpriteBatch& batch);
    // Drawn at this life (1 to 14, 26 to 39, 51 to 64 or 76 to 499)?
    static bool ShownAt(int life);

    fw::Vector2 Position;  // centre, world units
    fw::Vector2 Velocity;  // per update
    int SizeClass = 0;     // 0 large, 1 medium, 2 small
    int Kind = 0;          // item kind 0 to 7
    int BoxSize = 0;       // width and height of its box
    float Depth = 0.0f;
    bool Alive = true;            // false: the owner removes it (the player clears it on collection)
    bool Resting = false;         // landed softly: it no longer moves and bobs instead
    float AnimationTimer = 0.0f;  // ms
    fw::Vector2 BobOffset;        // drawing offset of the bob
    float BobCounter = 0.0f;      // phase of the bob, updates
    int Life = StartLife;

private:
    void Bob();
};

}  // namespace game
