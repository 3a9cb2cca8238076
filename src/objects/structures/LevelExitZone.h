// An invisible zone at a room's edge: a player who walks, falls or is carried into it asks at once for
// the level change. Into a room the story keeps shut it holds him instead, and tells him the way is
// shut (objects/ShutWay.h).
#pragma once

#include <string>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Player;

class LevelExitZone : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: the preview's entry, leading back into the level it is placed in.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    LevelExitZone(int entryId, std::string targetLevel, fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Only the level-object editor shows the zone.
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    // Notices the player leaving the zone after a refused load.
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // Whether the player stands where the zone takes him: his probe inside its box (a shut shaft's
    // reaches a cell higher).
    bool Holds(const Player& p) const;
    // A shaft's foot whose room the story keeps shut holds a climber a cell above it, standing on the
    // floor the shaft goes down through rather than down inside it, out of sight: the side contact
    // reaches that cell too.
    bool ShutShaft() const;
    fw::Rectangle SideContactBox() const override;
    // The player arrives inside the zone (the paired zone's arrival, a checkpoint in it): it waits,
    // as after a refused load, until he has left it.
    void WaitUntilLeft(const Player& p);
    bool TouchedByZoneBox() const override { return true; }

    std::string TargetLevel;   // level to load
    int EntryId = 0;           // entry id handed to the load; also how an arriving player finds this zone
    int Side = 0;              // 1 arrive right of it, -1 left, other values by the zone's position
    bool SoundPlayed = false;  // the exit sound plays once per zone
    // A load that succeeds replaces this level and the zone with it: a zone that has asked and is
    // touched again is still here because the load failed. It then waits until the player has left.
    bool Requested = false;     // this zone asked for the level change
    bool WaitForLeave = false;  // its load failed, or its room is shut: no request while the player stays in it
    bool Touched = false;       // the player was in the zone during the last contact pass
    fw::Vector2 HeldAt;         // while it waits: where he met it, as far out as he may go in it

    // The way the zone leads out of the room: toward the playfield's edge nearest it.
    enum class Way { Left, Right, Down, Up };
    Way WayOut() const;

private:
    // Starts the wait where the player stands.
    void HoldFrom(const Player& p);
    // While it waits the zone is shut like a door: the player cannot go on through it (sideways, or
    // down a ladder) and off the playfield, which would reload the room, build the zone anew and ask
    // again, or leave him half out of the picture at its bottom; he can only turn back.
    void HoldShut(Player& p) const;
};

}  // namespace game
