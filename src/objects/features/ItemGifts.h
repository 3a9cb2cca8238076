// What touching an item pickup gives, shared by the placed pickup and the thrown boss reward: the id
// kept in the slot, the item cue, the item pose, the id's weapon or ability with its notifications,
// the gates it opens and the achievements it checks. One item-id space serves both (AcquiredItem
// names it: weapons and abilities, the bombs, the named items, the three keys, the jukebox's songs).
#pragma once

#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace game {

class LevelObject;

namespace itemgifts {

// Which pickup gives the item: a few ids give more, less or otherwise from one than from the other.
enum class Source { Placed, Thrown };

// The item icons' sheet: 22-pixel icons about their centres, ten a row, icon n at column n mod 10
// and row n div 10.
inline constexpr SpriteSheet IconSheet{.FrameWidth = 22, .FrameHeight = 22, .Origin = {11.0f, 11.0f}, .Columns = 10};
// The item's icon on it (the first for a negative id).
constexpr SheetCell IconOf(int itemId) { return {itemId < 0 ? 0 : itemId}; }

// Everything the item handler does after the pickup has taken itself out of play.
void Receive(int itemId, Source source);

// One twinkle rising from somewhere along the pickup's box.
void Sparkle(const LevelObject& pickup);

}  // namespace itemgifts
}  // namespace game
