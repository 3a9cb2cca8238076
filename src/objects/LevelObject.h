// Base of every placeable thing of a level that is neither a foe nor scenery: blocks, switches,
// doors, exits, camera zones, platforms, characters, givers, hazards. The base holds what all kinds
// share; each kind overrides the six operations, which do nothing here, so a plain LevelObject (what
// the catalogue makes of an unknown kind name) sits in the level inert.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class GlowTextures;
class Level;
class LevelFileContext;
class Player;
class ProgressRecord;
class Projectile;

// Where a shot's scan of the level objects goes after an object's reaction.
enum class ShotScan { Continue, Stop };

// What an object is to the shot kinds that single out objects besides the stock scan. A kind is at
// most one of these, and may be one only in some states (a gate only while closed).
enum class ShotRole {
    None,
    ClosedGate,          // a closed proximity gate: stops every shot's tile test
    ClosedShutter,       // a closed shutter: stops the missiles, the lobbed shells and some player shots
    HitCounter,          // a block that counts the shots striking it in its frame
    ArmedHazard,         // a touch hazard not yet spent
    ShootableCharacter,  // a character that reacts to the charge gun's small shots
    SpreadShield,        // stops the spread gun's shots
    BombMarker,          // stops the bomb gun's shot
};

// What an object is to the bouncing bombs.
enum class ThrownRole {
    None,
    Vanish,        // a bomb that touches it is gone without a blast
    ArenaNudge,    // pushes a bomb along in one boss arena
    Solid,         // every bomb bounces off or rests on it
    SolidToBombs,  // solid to the thrown bombs, but the launcher's grenade passes
};

class LevelObject : public SheetClock {
public:
    LevelObject() = default;
    virtual ~LevelObject() = default;
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

    std::string Kind;                        // kind name: the catalogue key, written back by the editor
    std::shared_ptr<fw::Texture2D> Texture;  // the kind's sprite sheet
    fw::Vector2 Position;                    // top-left corner of the box, world units
    fw::Vector2 Parameter;                   // two numbers whose meaning belongs to each kind
    fw::Vector2 Size;                        // box width and height, world units
    float Depth = 0.0f;                      // layer depth of every draw
    bool Alive = true;                       // false: the owner removes it after its update
    bool Persist = true;                     // the level-object editor saves only objects with this set
    bool InLevelFile = false;                // read from the level file or placed by the editor: the
                                             // editor's save writes it back (what a level's set-up or
                                             // play adds is made again by them)
    unsigned FileId = 0;                     // its object id in the level file; 0 until a save numbers it
    // Frame (the animation frame, or a counter of the kind) and FrameTimer (ms toward the next
    // animation step) are its SheetClock.

    // Draws the kind's sprite with its top-left at `at` (the level-object editor).
    virtual void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at);
    // Draws the object at its own position; the batch is already begun with the camera transform.
    virtual void Draw(fw::SpriteBatch& batch);
    // One frame of the object's own logic.
    virtual void Update(const fw::GameTime& gameTime);
    // The object is worked by the player's companion.
    virtual void Activate();
    // A shot's box overlaps the object's box.
    virtual void OnShot(Projectile& shot);
    // The kind's light in the glow layer (the layer's batch: additive, world coordinates), drawn
    // whether the object is in view or not. Most kinds have none; the base draws nothing.
    virtual void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer);
    // The player's box overlaps the object's box after a movement pass; axis is "x" or "y".
    virtual void OnTouch(const std::string& axis);
    // A blast that breaks things reaches the live object's box: breakables break, blocks shatter,
    // switches flip. The base, like most kinds, is passed over.
    virtual void OnAreaHit();
    // The blast of a foe's bomb reaches the live object's box: breakables break and blocks shatter.
    // The base, like most kinds, is passed over.
    virtual void OnBombBlast();

    // A shot's stock update meets the object while the shot is in view; shotBox is the shot's 16x16
    // box. The kinds that react test their own box against it and answer whether the scan goes on.
    // The base is passed over.
    virtual ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox);
    // What the object is to the shots that single it out (None in the base).
    virtual ShotRole RoleForShots() const;
    // What the object is to the bouncing bombs (None in the base: they pass).
    virtual ThrownRole RoleForThrown() const;
    // A shot spends the object's charge (the armed hazards); the base has none.
    virtual void Disarm();

    // --- Kind rules asked by the gameplay frame, the level reader and the loot drops ---
    // Each kind overrides what applies to it; a new kind never needs a change in the asking code.
    // All are family rules: a kind derived from one that answers answers the same.
    //
    // Drawn even when far out of view (the base answers false).
    virtual bool DrawnOffView() const { return false; }
    // Still updated while the HUD's code entry holds the frame (the base answers false).
    virtual bool RunsDuringCodeEntry() const { return false; }
    // While the HUD's terminal text holds the frame, the first object of the level that answers
    // true is updated (the base answers false).
    virtual bool RunsDuringTerminalText() const { return false; }
    // Draws the object's own menu over the HUD (the HUD's batch, virtual-screen coordinates) while
    // the player has a jukebox menu open.
    virtual void DrawHudMenu(fw::SpriteBatch&) {}
    // One of the rare reward objects that loot drops; a level holds one at a time.
    virtual bool IsLootReward() const { return false; }
    // Gone for good once used: a record of it in the slot's used objects keeps it out of the level.
    virtual bool UsedUpOnce() const { return false; }
    // The level reader has set its position from the file; its properties follow.
    virtual void PlacedFromFile() {}
    // The level reader has applied its properties; the kind finishes its set-up (and may add
    // objects of its own to the level, before it is added itself).
    virtual void FinishReading(Level& level, LevelFileContext& context);
    // The slot's remembered state of this object in the named level, applied when the level is
    // read during play. False: the object is left out of the level.
    virtual bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName);
    // The state the slot's switch records keep for it (barriers, levers, switches), or nothing for a
    // kind whose state is not recorded.
    virtual std::optional<bool> ToggleState() const { return std::nullopt; }

    // The integer contact box: position and size truncated toward zero (boxes that only share an
    // edge do not touch: fw::Rectangle::Intersects). A size of 0 or less touches nothing.
    fw::Rectangle ContactBox() const;
    static constexpr int NowhereCoordinate = -1000000000;
    // Position and size truncated toward zero, whatever the size (the editor's selection box).
    fw::Rectangle TruncatedBox() const;
    // The centre of a body one tile square drawn from the position truncated toward zero, in whole
    // units: where the one-tile kinds draw their pictures and glows, whatever their size.
    fw::Vector2 TileBodyCentre() const;
    static constexpr int TileBodyHalf = 32;

    // --- Kind rules asked by the player's frame ---
    // Each kind overrides what applies to it; all are family rules, as those above.
    //
    // The box the player's horizontal contact pass tests: ContactBox, or one the camera shifts (doors).
    virtual fw::Rectangle SideContactBox() const { return ContactBox(); }
    // Touched once more at the end of every player frame, whatever his state, with his narrower
    // zone box (camera zones, fading covers, exit zones).
    virtual bool TouchedByZoneBox() const { return false; }
    // Where the player stands, the action key means this object before anything else he touches (a
    // door whose doorway he stands in, not the signpost beside it): the others are touched first
    // without the key's press, and this one last, so that its prompt shows and the press is its own.
    virtual bool TakesTheActionFirst(const Player& /*player*/) const { return false; }
    // A respawn of the player sets the object back to its ready state (the object generator).
    virtual void ResetForPlayerRespawn() {}
    // A respawn of the player removes the object from the level (the generator's drones).
    virtual bool RemovedOnPlayerRespawn() const { return false; }
    // The vehicle the player rides takes his hits: knocked back by `knock`, wrecked once
    // `vehicleHealth` is below 1. Answers whether this object is that vehicle.
    virtual bool TakeRiderHit(fw::Vector2 knock, int vehicleHealth);
    // The rideable vehicle stands on the object's box and is stopped by it, as by a solid cell (the
    // base, like most kinds, lets it pass).
    virtual bool SolidToVehicle() const { return false; }

    // --- Kind rules asked by the level-object editor ---
    //
    // The editor moved the object by `delta`: the points that travel with it (its home, its walk
    // points, its stops, its centre) follow, so the move survives a save. The base has none.
    virtual void EditorMoved(fw::Vector2 /*delta*/) {}
    // The editor snapped the object's position to the grid with `snap`. A snap puts the position
    // alone on the grid: the base's points (stops, homes, walk points) stay where they were.
    using GridSnap = fw::Vector2 (*)(fw::Vector2);
    virtual void EditorSnapped(GridSnap /*snap*/) {}
    // The position the level file keeps for it: where the reader puts it and its anchors (the base:
    // its position; a kind that moves about its home answers the home).
    virtual fw::Vector2 FilePosition() const { return Position; }
    // The box a mouse drag of the editor picks it by (the base: its position and size truncated,
    // so an object sized to nothing can still be picked).
    virtual fw::Rectangle EditorPickBox() const;
    // Draws what only the editor shows of the object (a marker, a path, a spot that play hides); the
    // level-object editor calls it while it is on, into the level pass's batch (camera transform,
    // sorted by depth). The base shows nothing more.
    virtual void DrawEditorMarks(fw::SpriteBatch& /*batch*/) {}

protected:
    // A kind's sheet through the shared content manager; none while there is no content manager
    // (tests that load no content).
    static std::shared_ptr<fw::Texture2D> LoadSheet(const char* asset);
    // Whole milliseconds of the frame, the step of every object timer.
    static int FrameMs(const fw::GameTime& gameTime) { return gameTime.ElapsedGameTime.Milliseconds(); }
    // This object (its kind and position) is used up in the current level: the slot keeps it out of
    // the level from now on. Reported twice, it is recorded once.
    void RecordUsed() const;
    // base + Next(range) / divisor, worked out in double precision: the kinds' randomised depths.
    static float RandomDepth(double base, int range, double divisor);
    // A plain box of the object's size (whole world units), drawn from its corner: a pool's liquid,
    // a zone or an area as the editor shows it.
    SpriteSheet SizeBox() const { return PlainBox(fw::Trunc(Size.X), fw::Trunc(Size.Y)); }
};

}  // namespace game
