// The explosions of the bouncing bombs, shared by their kinds.
#pragma once

namespace game {

class ThrownObject;

namespace blast {

// The player's bombs: the blast cue, a drop effect (its shots hurt foes), a shake of 8 and a white
// flash; the bomb is gone.
void PlayerBlast(ThrownObject& bomb);
// The foes' bombs: a 192 x 192 square that hurts the player (2, away from the bomb) unless told
// not to, a burst of foe shots of the given damage, the cue, and every breakable and shatter block
// it reaches broken; the bomb is gone.
void FoeBlast(ThrownObject& bomb, bool hurtsPlayer, int shotDamage, const char* cue);

}  // namespace blast
}  // namespace game
