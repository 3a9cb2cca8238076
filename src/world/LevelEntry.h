// Where a level load puts the player: the story variant of the requested level, the start cell and
// the placement by entry id (warp station, paired exit, elevator stop, door or exit, drop entrance).
#pragma once

#include <optional>
#include <string>

#include "fw/Math.h"

namespace game {

class Level;
class Player;

class LevelEntry {
public:
    static constexpr int EntryStartCell = 0;  // no placement past the start cell: the title's entry
    static constexpr int EntryWarp = 42;
    static constexpr int EntryRespawn = -1;
    static constexpr int EntryDrop = 666;
    static constexpr int EntryDescent = 90;

    // The level to build for a requested name at this story progress. The encounter room's swap
    // also sets nextEntryId to the descent entry; the placement keeps the requested id.
    static std::string StoryVariant(const std::string& requested, int storyProgress, int& nextEntryId);
    // The last start cell in row-major order, as a position (its top-left corner); none without one.
    static std::optional<fw::Vector2> StartCell(const Level& level);
    // That start cell, if any, becomes the player's position.
    static void PlaceAtStartCell(const Level& level, Player& player);
    // The placement by entry id; a search that finds nothing leaves the player where it is.
    static void PlaceAtEntry(Level& level, Player& player, int entryId);
    // The drop entrance's fixed arrival point (entry 666) in the level just set up, after the
    // checkpoint restore: its top when its room leads its drops to the first drop level, else below.
    static void PlaceAtDropEntrance(const Level& level, Player& player);
    // A door the player arrives in (the one he came through, or one by the checkpoint he continues
    // at) waits for him to step off it before it opens: the press that reads an arrival's last line
    // never takes him back out.
    static void HoldDoorsUntilLeft(Level& level, const Player& player);
    // So does an exit zone the player arrives inside (a paired zone whose partner's arrival lies in
    // it, a checkpoint in it): it takes him out only once he has left it and come back.
    static void HoldExitsUntilLeft(Level& level, const Player& player);
};

}  // namespace game
