// What touching an item pickup gives, shared by the placed pickup and the thrown boss reward: the id
// kept in the slot, the item cue, the item pose, the id's weapon or ability with its notifications,
// the gates it opens and the achievements it checks. One item-id space serves both (0..15 weapons
// and abilities, 19 the bombs, 20..24 named items, 30..32 the three keys, 40..57 jukebox songs).
#pragma once

#include "fw/Math.h"

namespace game {

class LevelObject;

namespace itemgifts {

// Which pickup gives the item: a few ids give more, less or otherwise from one than from the other.
enum class Source { Placed, Thrown };

inline constexpr int FirstSong = 40;
inline constexpr int LastSong = 57;
inline constexpr int FirstNamedItem = 20;
inline constexpr int LastNamedItem = 24;
inline constexpr int DeviceItem = 11;  // the teleporter: the placed pickup draws its own animated strip

// The item icons' sheet: 22-pixel icons, ten a row, icon n at column n mod 10 and row n div 10.
inline constexpr int IconSize = 22;
inline constexpr int IconsPerRow = 10;
fw::Rectangle IconCell(int itemId);

// Everything the item handler does after the pickup has taken itself out of play.
void Receive(int itemId, Source source);

// One twinkle rising from somewhere along the pickup's box.
void Sparkle(const LevelObject& pickup);

}  // namespace itemgifts
}  // namespace game
