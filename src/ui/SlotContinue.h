// Continuing a slot, one way for the title's slot page and the prepared start: the slot is read over
// the shared defaults of a start, then play enters the level of its last checkpoint.
#pragma once

#include "world/ContinueLanding.h"

namespace game {

class ScreenHost;

namespace slotcontinue {

// The shared defaults of a start, then the current slot read over them; false when the slot could
// not be read (GameState::LoadFailed says so too).
bool ReadCurrentSlot();

// Where the read slot continues: its place, the camp, or nowhere (ContinueLanding), by the maps alone.
ContinueLanding Landing();

// Play enters the read slot's checkpoint level on the host's gameplay screen (none without a host):
// the flight comes first once the craft was boarded, the continue's song starts, and a continue
// gives one life.
void EnterCheckpointLevel(ScreenHost* host);

// The song playing stops and the named one starts from its beginning; without its file none plays.
void PlaySong(const char* name);

}  // namespace slotcontinue
}  // namespace game
