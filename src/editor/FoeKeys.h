// The foe mode's property keys: a held or pressed letter with the arrow keys tunes a value of the
// selected foes that their kind declares (release interval and count, patrol and glide ends,
// widths, angles, speeds); G tunes any foe's range, the slash key its depth, and the arrows alone
// move it (4 units, a tile with Shift) or the period key snaps it to the tile grid. The keys form a
// chain: only the first key that applies acts on a foe in a frame, even when none of its arrows is
// pressed.
#pragma once

namespace game {

class Enemy;

namespace editor {

// Runs the chain on one foe for this frame.
void RunFoeKeys(Enemy& foe);

}  // namespace editor
}  // namespace game
