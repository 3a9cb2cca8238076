// The flight the two flying characters share (ShootableNpc, WanderingNpc): after its wait it glides a
// share of the way to its target each update, each axis held to its cap; once it has all but stopped
// it takes the pose of the waypoint it was heading for, draws the next waypoint and a wait of 30 to
// 119 updates, and rests, its body back on its first frame. The character keeps the fields the flight
// names.
#pragma once

#include <algorithm>

#include "fw/Math.h"
#include "shared/GameState.h"

namespace game::waypointflight {

inline constexpr int FirstWaitUpdates = 30;
inline constexpr int WaitUpdatesEnd = 120;  // the draw's end, excluded

template <class Flyer>
void Step(Flyer& npc, float glideShare, fw::Vector2 cap, float arrivedSquared) {
    if (npc.WaitTimer >= 1.0f) {
        npc.WaitTimer -= 1.0f;
        return;
    }
    const fw::Vector2 glide = (npc.Target - npc.Position) * glideShare;
    npc.Parameter = fw::Vector2(std::clamp(glide.X, -cap.X, cap.X), std::clamp(glide.Y, -cap.Y, cap.Y));
    npc.Position += npc.Parameter;
    if (npc.Parameter.X * npc.Parameter.X >= arrivedSquared || npc.Parameter.Y * npc.Parameter.Y >= arrivedSquared)
        return;
    fw::Random& random = GameState::SharedRandom;
    const int last = static_cast<int>(npc.Waypoints.size()) - 1;
    if (npc.WaypointIndex < 0 || npc.WaypointIndex > last) npc.WaypointIndex = 0;
    npc.Row = npc.WaypointPoses[static_cast<size_t>(npc.WaypointIndex)];
    npc.WaypointIndex = random.Next(0, last + 1);
    npc.Target = npc.Waypoints[static_cast<size_t>(npc.WaypointIndex)];
    npc.WaitTimer = static_cast<float>(random.Next(FirstWaitUpdates, WaitUpdatesEnd));
    Show(npc.Body, 0);
    npc.Parameter = fw::Vector2(0.0f, 0.0f);
}

}  // namespace game::waypointflight
