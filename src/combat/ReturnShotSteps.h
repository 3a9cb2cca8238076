// The steps the triple-shot gun's two returning shots share, for a shot whose own axis is x
// (horizontal) or y (vertical): out at double speed while slowing for half a second of play, then
// chasing the player until he catches it; foes and hit-counting blocks are struck on every frame of
// contact, walls never.
#pragma once

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace game {

class Projectile;

namespace returnshot {

inline constexpr int FrameMs = 50;
inline constexpr int LastFrame = 3;
inline constexpr int FrameSize = 16;
// Their sheet, each frame about its centre.
inline constexpr SpriteSheet Sheet{.FrameWidth = FrameSize,
                                   .FrameHeight = FrameSize,
                                   .Origin = {8.0f, 8.0f},
                                   .Animation = {.FrameMs = FrameMs, .Last = LastFrame}};
inline constexpr float ReturnAt = 1000.0f;  // the return timer counts twice the play time
inline constexpr float OutboundDrag = 0.2f;
inline constexpr float Chase = 0.5f;
inline constexpr float ChaseSpeed = 5.0f;

// One update. `returnTimer` is the shot's own; `catchHalf` the half size of its catch box.
void Update(Projectile& shot, float& returnTimer, bool horizontal, int catchHalf, const fw::GameTime& gameTime);
// The uncalled tile test: a 10x10 box against the solid cells around the shot and the first closed
// gate; each contact plays the wall cue and breaks the shot.
void BreakOnTiles(Projectile& shot);
// Ends the shot with one tumbling piece thrown back along its flight.
void Break(Projectile& shot);

}  // namespace returnshot
}  // namespace game
