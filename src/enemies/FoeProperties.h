// The foes' side of kind declarations: the values every foe keeps (size, depth, velocity, range,
// speed), the bounds the file holds foe values to, and the release values the nests and vents share.
#pragma once

#include "fw/Keys.h"
#include "level/KindProperties.h"

namespace game {

class Enemy;

using FoeProperty = KindProperty<Enemy>;
using FoeProperties = KindProperties<Enemy>;

namespace foefile {

// Bounds the reader holds values to (a value outside them leaves the kind's own); the editor keeps
// its keys within them, so what it saves loads back. Release counts and intervals outside them would
// flood the level with foes; a shuttle's step beyond them would cross rooms in a frame.
inline constexpr int MaxReleases = 32;
inline constexpr int MinReleaseInterval = 100;  // ms
inline constexpr int MaxReleaseInterval = 3600000;
inline constexpr int MaxShuttleStep = 256;
inline constexpr int MaxWanderPeriod = 1000000;  // updates

inline constexpr int ReleaseIntervalStep = 500;  // ms
inline constexpr int SupplyStep = 20;            // releases left; 1 with Shift

// The values of every foe, read after the kind's own names and written before them. A kind that
// tunes or shows one of them refines its declaration below (Box, Velocity, Speed), which then stands
// for the common one.
const FoeProperties& Common();
// A side of the box, one axis of the velocity or both, and the speed, as the file keeps them.
// (The velocity is the foe's PlacedVelocity, handed on to the Velocity play steers.)
FoeProperty PlacedVelocity(Axis axis);
FoeProperty Box(Axis axis);
FoeProperty Velocity(Axis axis);
FoeProperty Velocity();
FoeProperty Speed();

// Releases per wave under A, the pause between waves under T, the whole budget under E.
template <class T>
FoeProperty ReleaseCount(int T::*field, const char* name) {
    return FoeProperty::Of(field)
        .File(name, Stored::Int, 0, MaxReleases)
        .Held(fw::Keys::A, edit::UpDown(1).Within(0, MaxReleases))
        .Shows(panel::Line3, "Per wave (A): ");
}
template <class T>
FoeProperty ReleaseInterval(int T::*field, const char* name) {
    return FoeProperty::Of(field)
        .File(name, Stored::Int, MinReleaseInterval, MaxReleaseInterval)
        .Held(fw::Keys::T, edit::UpDown(ReleaseIntervalStep).Within(MinReleaseInterval, MaxReleaseInterval))
        .Shows(panel::Line4, "Interval ms (T): ");
}
template <class T>
FoeProperty ReleaseSupply(int T::*field, const char* name) {
    return FoeProperty::Of(field)
        .File(name, Stored::Int)
        .Held(fw::Keys::E, edit::UpDown(SupplyStep, 1))
        .Shows(panel::Line5, "Releases left (E): ");
}
// T on the walkers that face by their velocity: 0 faces the player, then right, then left.
FoeProperty WalkingFacing();
// A vent's width: a tile at a time under W, never narrower than three tiles, shown in tiles.
FoeProperty VentWidth();

}  // namespace foefile
}  // namespace game
