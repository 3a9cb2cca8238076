// Where a continue of a slot, or a life lost at its checkpoint, starts again: one rule for the slot
// page's card (which says where the slot continues), for the title's continue and the prepared start
// (which go ahead only when it lands somewhere) and for the level load that takes the player there.
// It lands at the slot's place when the story lets him in there and its map loads; otherwise in the
// camp at its start cell, with a notice that says why; nowhere when even the camp's map does not load.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fw/Math.h"

namespace game {

class Level;

struct ContinueLanding {
    enum class Where { AtThePlace, InTheCamp, Nowhere };
    enum class Reason { Nothing, ShutOrScreen, MapDoesNotLoad };
    // The map of a level (its story variant's, as a load asks for it), or null when it does not load.
    // The slot page reads the map alone (LevelReader::ReadMap), the load the whole level.
    using MapReader = std::function<std::shared_ptr<Level>(const std::string& levelName)>;

    // The slot's place (its level and position) at its story value, looked at through the reader.
    static ContinueLanding Of(const std::string& place, fw::Vector2 position, int story, const MapReader& read);

    // The level he lands in, as a load asks for it (its story variant is what the reader read); empty
    // when nowhere.
    std::string LevelName;
    // Where he stands in it: the slot's position, or the camp's start cell.
    fw::Vector2 Position;
    Where Landing = Where::Nowhere;
    Reason Why = Reason::Nothing;
    // What the reader gave for that level.
    std::shared_ptr<Level> Map;

    // The notice play shows on the arrival; null when he lands at his place.
    const char* Notice() const;
};

}  // namespace game
