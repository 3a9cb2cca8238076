// Base of every foe, boss and scripted sequence in the level's foe list. The base holds what all of
// them share; its operations do nothing except Update, which runs the hit flash and the death test,
// and the hit, contact and blast answers, which give the standard forms a kind's constructor opts into.
// A plain Enemy (what the catalogue makes of an unknown kind name) has no kind, no texture and zero
// health: it draws nothing, cannot be hit and never dies.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "level/PlacedValue.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class GlowTextures;
class Projectile;
class TumblingDebris;

class Enemy : public SheetClock {
public:
    Enemy() = default;
    virtual ~Enemy() = default;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    std::string KindName;                     // kind name: the catalogue key
    std::shared_ptr<fw::Texture2D> Texture;   // the kind's sprite sheet
    fw::Vector2 Position;                     // centre of the foe, world units
    fw::Vector2 SpawnPosition;                // where it was placed
    unsigned FileId = 0;                      // its object id in the level file; 0 until a save numbers it
    fw::Vector2 Velocity;                     // world units per frame
    PlacedValue<fw::Vector2> PlacedVelocity;  // the velocity it was placed with: the file keeps this one
    fw::Vector2 Size;                         // box width and height
    float Depth = 0.0f;                       // layer depth of every draw
    int Health = 0;                           // Update calls Die while it is 0 or below
    int Row = 0;                              // sprite-sheet row; several kinds keep their state in it
    // Frame (the sprite-sheet column) and FrameTimer (ms toward its next step) are its SheetClock.
    bool Alive = true;  // false: the owner removes the foe after its update
    int Facing = 0;     // -1 or +1 once a kind sets it
    fw::SpriteEffects Flip = fw::SpriteEffects::None;
    float HitFlash = 0.0f;   // milliseconds of hit flash left
    int FlashRowOffset = 0;  // y offset of the white copy of the sprite rows, texture pixels
    int PatrolRange = 224;   // patrol half-width or trigger distance, world units
    float Speed = 2.0f;      // movement speed, world units per frame
    bool Persist = true;     // the foe editor saves only foes with this set

    virtual void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at);
    virtual void Draw(fw::SpriteBatch& batch);
    // A shot meets the foe; the base gives the kind's standard hit if it has one (Standard), or lets
    // the shot fly on.
    virtual void TakeHit(Projectile& shot);
    // Hit-flash countdown by the frame's whole milliseconds, then Die while health is 0 or below
    // (and the foe is still alive: a foe already dead is not killed again).
    virtual void Update(const fw::GameTime& gameTime);
    virtual void Die();
    virtual void OnStoodOn();
    // The player's box meets the foe's; the base gives the kind's standard contact if it has one.
    virtual void TouchPlayer();
    // An explosion's area reaches the foe's box. The kinds an explosion hurts answer here (their
    // health falls; their own update then runs the death): the base empties the health of a kind
    // whose standard answers say so; any other, like a boss, is untouched.
    virtual void OnAreaHit();
    // Shots and the launcher's grenade meet this foe on a box trimmed at the sides and the top: the
    // one foe kind whose sprite box is mostly air above its body (GatehouseCrusher) answers true.
    virtual bool TrimmedHitBox() const { return false; }
    // The multi-part foe tests the player's shots against its parts in its own update: the beam's
    // foe test passes it by.
    virtual bool TestsPlayerShotsItself() const { return false; }
    // Spawners and the foes that cannot be hit: the missile gun never locks on to them, and the
    // generator's drone never aims at them.
    virtual bool SkippedByMissiles() const { return false; }
    // In its arena the boss that swallows bombs: a bomb (or the launcher's grenade) whose box lies in
    // its catching zone while it stands ready is swallowed, and the boss is stunned and hurt. True when
    // it swallowed the bomb; the base never does.
    virtual bool CatchesBomb(const fw::Rectangle& bombBox, bool grenade);

    // --- Kind rules asked by the gameplay frame and the level reader ---
    // Each kind overrides what applies to it; a new kind never needs a change in the asking code.
    //
    // Updated even while its centre is out of view. A family rule: a kind derived from one that
    // runs runs too. The base answers false.
    // The boss bar shows the upper half of this boss's health as a second layer over the lower half.
    virtual bool HealthBarInHalves() const { return false; }
    // The boss bar takes its alternate row now (the boss takes half damage in its current action).
    virtual bool HealthBarAlternate() const { return false; }
    virtual bool RunsOffView() const { return false; }
    // A dead foe (health below 1) out of view is still updated, and so finishes dying, unless its
    // kind answers false here.
    virtual bool FinishesDyingOffView() const { return true; }
    // Drawn even far out of view. Asked of the exact class: an override answers true for its own
    // class only, never for a class derived from it.
    virtual bool DrawnOffViewExactClass() const { return false; }
    // Called instead of Update while the foe is out of view and does not run there; the base does
    // nothing.
    virtual void UpdateOffView(const fw::GameTime& gameTime);
    // The level reader has set its position from the file; its properties follow.
    virtual void PlacedFromFile() {}
    // Every property of its file entry is read: a kind whose fields depend on each other settles them.
    virtual void PropertiesRead() {}

    // The kind's glowing parts in the glow layer (the layer's batch: additive, world coordinates). Most
    // kinds have none; the base draws nothing.
    virtual void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer);
    // Draws what only the editor shows of the foe (its spawn point, its resting pose); the foe
    // editor calls it on each live foe while it is on, into the level pass's batch (camera
    // transform, sorted by depth). The base shows nothing more.
    virtual void DrawEditorMarks(fw::SpriteBatch& /*batch*/) {}

    // --- Kind rules asked by the player's contact passes ---
    // The player's vertical contact pass calls OnStoodOn on a foe that answers true (the bounce
    // foe). A family rule: a kind derived from one that answers answers the same.
    virtual bool CanBeStoodOn() const { return false; }

    // --- The forms most kinds share (each kind says which it uses) ---
    //
    // The standard hit: a foe with health left plays the common hit cue, flashes for flashMs, loses
    // the shot's damage, optionally sprays the shot's impact debris and ends the shot. False (the shot
    // flies on) when the foe had no health left.
    enum class ImpactDebris { None, Standard, Alternate };
    bool TakeHitStandard(Projectile& shot, float flashMs, ImpactDebris debris = ImpactDebris::None);
    // What the base's TakeHit, TouchPlayer and OnAreaHit answer for a kind that declares no answer of
    // its own: its constructor fills in the standard forms it uses. Left empty (a plain Enemy, a
    // boss), a shot flies on and a touch or a blast does nothing.
    struct StandardAnswers {
        std::optional<float> HitFlashMs{};  // the standard hit, flashing this long
        ImpactDebris HitDebris = ImpactDebris::None;
        std::optional<int> ContactDamage{};  // the standard contact, with this damage
        bool BlastEmptiesHealth = false;     // an explosion takes all its health
    };
    StandardAnswers Standard;
    // The shot strikes armour: deflection cue, impact debris, and the shot leaves straight up 40
    // units higher. No damage, no flash.
    void DeflectShot(Projectile& shot);
    // The standard contact: the player is hurt and thrown away from the foe's side and upward.
    void TouchPlayerStandard(int damage);
    // Every Die override starts with this: it answers false when the foe is already dead (a second
    // Die in one frame must not drop loot or burst again) and otherwise clears Alive.
    bool BeginDying();
    // The death burst and the kind's death cue at the foe's position.
    void DeathBurst(const char* deathCue);
    // One tumbling fragment with the common spin and depth draws, added to the debris list.
    static TumblingDebris& AddFragment(int kind, fw::Vector2 at, fw::Vector2 velocity, int width, int height);
    // A fragment (32 x 32 unless sized) at the point thrown sideways up to 10 units and up by vyMin
    // to vyMax (in tenths of a unit, vyMax excluded).
    // A foe's pixel art is drawn at the game's pixel scale.
    static constexpr float ArtScale = PixelScale;
    // Half the side of the 64 x 64 box most foes have (their Size).
    static constexpr int HalfBody = 32;
    static constexpr int FragmentSide = 32;
    // A shot a foe's armour turns leaves straight up at this speed.
    static constexpr float GlancingShotSpeed = -20.0f;
    // The pieces most foes break into, one sheet cell each from the kind's first.
    static constexpr int FragmentCount = 10;
    static TumblingDebris& AddThrownFragment(int kind, fw::Vector2 at, int vyMinTenths, int vyMaxTenths,
                                             int width = FragmentSide, int height = FragmentSide);
    // The common run of fragments: one per kind from firstKind on, each offset by up to 16 units,
    // thrown up and sideways, 32 x 32.
    void DebrisRun(int firstKind, int count) const;
    // The kind's sheet through the content manager; a named placeholder without one (tests).
    static std::shared_ptr<fw::Texture2D> LoadSheet(const char* asset);

    // The rolls of the loot table a fallen foe drops.
    static constexpr int LootRolls = 5;

    // A value given in tenths of a unit (the random speeds of pieces and drifts).
    static constexpr float Tenths(int tenths) { return static_cast<float>(tenths) / 10.0f; }

    // The box of Size centred on Position, each value truncated toward zero.
    fw::Rectangle Bounds() const;
    static fw::Rectangle BoundsAt(fw::Vector2 centre, fw::Vector2 size);
    // (sin a, -cos a): angle 0 points up the screen, pi/2 to the right.
    static fw::Vector2 DirectionFromAngle(float angle);
};

}  // namespace game
