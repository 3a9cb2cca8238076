// Base of every shot, the player's and the foes', held by GameState::Projectiles. The stock update moves
// a shot, culls it far outside the view and runs its tests against the level's objects, foes and
// tiles; a kind sets its values in its constructor and overrides what it does differently (most
// often Draw, Update and OnHitWall). The gameplay frame removes a shot once its alive flag falls.
#pragma once

#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class GlowTextures;

class Projectile : public SheetClock {
public:
    Projectile() = default;
    virtual ~Projectile() = default;
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // Faces of a struck tile, named by the side of the tile the shot met.
    static constexpr int SideNone = 0;
    static constexpr int SideBottom = 1;  // the shot was moving up
    static constexpr int SideLeft = 2;    // moving right
    static constexpr int SideTop = 3;     // moving down
    static constexpr int SideRight = 4;   // moving left
    // OnHitWall's markers for an impact that names no cell.
    static constexpr int NoCell = 0;         // a reaction ends the shot
    static constexpr int ClearedCell = -1;   // code that clears every shot
    static constexpr int PlayerCell = -100;  // the shot met the player
    static constexpr int ImpactFlecks = 10;
    // The stock update's far cull and the inner band that the object and foe tests need.
    static constexpr int FarCullMargin = 200;
    static constexpr int InnerBandX = 100;
    static constexpr int ShotBoxHalf = 8;      // the 16x16 box of the tile, object and player tests
    static constexpr int FoeBoxHalf = 16;      // the 32x32 box of the foe test
    static constexpr int CountBoxHalf = 5;     // the 10x10 box of the hit-counting test
    static constexpr int BlockSize = 64;       // hit-counting blocks and gates are one tile wide
    static constexpr int BlockBreakFrame = 4;  // a heavy shot's count: the block breaks at once

    // ---- The operations, in the order the kinds know them --------------------------------------
    // Ten green and white flecks flying away from a struck face.
    virtual void SpawnImpactDebrisAlt(int side, fw::Vector2 point);
    // Ten flecks of five colours flying away from a struck face (all around for side 0).
    virtual void SpawnImpactDebris(int side, fw::Vector2 point);
    // The shot's 16x16 box against the player: the wall reaction (PlayerCell), then the damage.
    virtual void HitPlayer();
    // The view cull without margin, then HitPlayer while the player has health.
    virtual void CullAndHitPlayer();
    // Draws into the level pass's batch (camera transform, sorted by depth); the base draws nothing.
    virtual void Draw(fw::SpriteBatch& batch);
    // The foe test: a 32x32 box against every foe; each one met takes the hit. Goes on after a hit.
    virtual void HitNamedObjects();
    // The stock update: move, far cull, then (in the inner band) the level-object scan and the foe
    // test, then always the tile test and the hit-counting test, whatever the alive flag is by then.
    virtual void Update(const fw::GameTime& gameTime);
    // A 10x10 box against every live hit-counting block, which counts the hit in its frame.
    virtual void HitObjectsB();
    // A 16x16 box against the solid cells of the shot's cell and those left, above and above-left of
    // it (the cells right and below are not looked at), then against the first closed gate.
    virtual void HitTiles();
    // The wall reaction: flecks and an impact flash on the struck face (only for a cell past the
    // grid's first row and column), the wall cue, alive flag false.
    virtual void OnHitWall(int column, int row);
    // Adds the shot's light to the glow layer; the base and most kinds add none.
    virtual void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer);

    // ---- What some objects and blocks ask of a shot ---------------------------------------------
    // A hit-counting block takes this shot as all its hits at once (the heavy shot and the bomb shot).
    virtual bool BreaksBlocksAtOnce() const { return false; }
    // A shatter block that stops this shot also shatters (the bomb blasts' dropped shots).
    virtual bool ShattersBlocks() const { return false; }
    // The segmented foe's parts are cut only by the player's weapon shots, which answer true (the
    // beam, which passes armour, is passed whatever it answers).
    virtual bool HurtsFoeSegments() const { return false; }

    // ---- What foes and bosses ask of a shot -----------------------------------------------------
    // No armour, shell or shield turns or stops it and no foe ends it (the beam); each foe that
    // asks decides whether it hurts.
    virtual bool PassesArmour() const { return false; }
    // Strikes with weight (the heavy shot): it cracks a shell that turns other shots, flies on
    // through a swarm and turns an arrow block.
    virtual bool StrikesHeavy() const { return false; }
    // A boss it strikes stops it and loses its bonus health on top (the triple-shot gun's shots).
    virtual bool BossesStopItForBonus() const { return false; }
    // A boss takes its own fixed damage from it rather than the shot's (the shower shots).
    virtual bool BossesTakeFixedDamage() const { return false; }

    // (sin a, -cos a): angle 0 points up, pi/2 right, growing clockwise on the screen.
    static fw::Vector2 AngleToVector(float angle);
    // atan2(x, -y): the inverse of AngleToVector for angles in (-pi, pi].
    static float VectorToAngle(fw::Vector2 vector);

    // The glow layer turns a shot a quarter turn (the literal 1.57) when it moves more up or down
    // than sideways, and mirrors it when it moves left, or else up.
    static constexpr float GlowQuarterTurn = 1.57f;
    float GlowRotation() const;
    fw::SpriteEffects GlowFlip() const;
    // The usual light of a foe's shot: its alpha, and its scale where the kind draws its own.
    static constexpr int ShotGlowAlpha = 50;
    static constexpr float ShotGlowScale = PixelScale;
    // The small round light of the pellet kinds: centred on (8, 8), scale 4, turned by the motion.
    void DrawPelletGlow(fw::SpriteBatch& batch, const GlowTextures& renderer, int alpha) const;
    // A light centred on the shot, turned and mirrored by its motion, drawn once and then again on a
    // 40% chance each frame, so it flickers.
    void DrawFlickerGlow(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, int alpha,
                         float scale) const;

    std::shared_ptr<fw::Texture2D> Texture;  // many kinds leave it empty and fetch their sheet by name
    fw::Vector2 Position;                    // centre, world units
    fw::Vector2 Velocity;                    // world units per frame
    bool Alive = true;                       // false: the owner removes the shot after its update
    float Depth = 0.0f;
    int FrameWidth = 10;  // one animation frame, sheet pixels
    int FrameHeight = 10;
    fw::Vector2 Origin;
    // The row of frames these fields describe, drawn about Origin.
    SpriteSheet FrameSheet() const { return {.FrameWidth = FrameWidth, .FrameHeight = FrameHeight, .Origin = Origin}; }
    int FrameCount = 0;
    int FrameRate = 0;  // frames per second or milliseconds per frame, as the kind reads it
    // Frame and FrameTimer (ms toward the next frame) are its SheetClock.
    int Alpha = 0;  // the kinds' life counter; the fading kinds' alpha and glow strength
    int Damage = 2;

protected:
    // The centre is outside the camera's view rectangle (a point on its edge is inside); never
    // without a camera.
    bool OutsideView() const;
    // The box of the given half size around the truncated centre.
    fw::Rectangle BoxAround(int half) const;
};

}  // namespace game
