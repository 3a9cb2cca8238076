// Where a continue of a slot, or a life lost at its checkpoint, starts again: one rule for the slot
// page's card (which says where the slot continues), for the title's continue and the prepared start
// (which go ahead only when it lands somewhere) and for the level load that takes the player there.
// It lands at the slot's place when the story lets him in there, its map loads and he can stand
// there; at the room's start cell when its map loads but the place lies outside the room or inside a
// wall; otherwise in the camp at its start cell. Each of these but the first comes with a notice that
// says why. Nowhere when not even the camp's map loads. A slot that can be read always lands by this
// rule: what it names is never a reason to call it damaged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fw/Math.h"

namespace game {

class Level;
class ProgressRecord;
struct SlotData;

struct ContinueLanding {
    enum class Where { AtThePlace, AtTheRoomsEntry, InTheCamp, Nowhere };
    enum class Reason { Nothing, ShutOrScreen, MapDoesNotLoad, NotInTheRoom };
    // The map of a level (its story variant's, as a load asks for it), or null when it does not load.
    // The slot page reads the map alone (LevelReader::ReadMap), the load the whole level.
    using MapReader = std::function<std::shared_ptr<Level>(const std::string& levelName)>;

    // The slot's place at its story value, looked at through the reader: its level, and the position he
    // stands at there (none: the level's own start, as a slot without a checkpoint's mark has it).
    static ContinueLanding Of(const SlotData& slot, std::optional<fw::Vector2> position, const MapReader& read);
    // The same for the record's checkpoint, as play keeps it.
    static ContinueLanding OfRecord(const ProgressRecord& record, const MapReader& read);
    // The level a continue or a respawn of the checkpoint asks the load for before any map is read: the
    // checkpoint's own, or the camp when the story keeps it shut, it names a screen's level or no level
    // file can have its name.
    static std::string LevelAskedFor(const ProgressRecord& record);
    static std::string LevelAskedFor(const SlotData& slot);
    // Whether a player can stand at the position in the map: his body's centre within the playfield
    // (or not more than 12 cells above its top, as a drop entrance's or a warp's arrival is) and his
    // body clear of every solid cell.
    static bool StandsInTheRoom(const Level& map, fw::Vector2 position);

    // The level he lands in, as a load asks for it (its story variant is what the reader read); empty
    // when nowhere.
    std::string LevelName;
    // Where he stands in it: the slot's position, the room's start cell or the camp's; none where the
    // slot gave none and he lands at the place (the load places him at its start).
    std::optional<fw::Vector2> Position;
    Where Landing = Where::Nowhere;
    Reason Why = Reason::Nothing;
    // What the reader gave for that level.
    std::shared_ptr<Level> Map;

    // The notice play shows on the arrival; null when he lands at his place.
    const char* Notice() const;
};

}  // namespace game
