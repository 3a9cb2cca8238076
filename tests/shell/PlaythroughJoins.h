// Where the playthrough's chains join: each chain ends on one of these slots (it checks SlotIs) and
// the next one starts from it (a story point written as the game saves, or the prepared save file
// that holds the same slot, which the prepared saves' test compares with it).
#pragma once

#include "PlaythroughRun.h"

namespace game::test {

// ---- After the landing's foreman marks the watchtower --------------------------------------------
inline StoryPoint JoinAtTheHollow() {
    StoryPoint p;
    p.Level = "hermit_hollow.tmx";
    p.X = 192;
    p.Y = 448;
    p.Story = 13;
    p.Items = {0, 1, 10, 19};
    p.Warps = {1};
    p.Health = 14;
    p.Energy = 6;
    p.Throwables = 3;
    return p;
}

// ---- Before the crusher (the first prepared save) -----------------------------------------------

// ---- After the sentinel gate's keeper walks off ---------------------------------------------------
inline StoryPoint JoinAtTheSentinelGate() {
    // On the checkpoint under the door from the machine room, holding what the prepared save before
    // the crusher holds (this stretch gives no item) and the third warp station's destination.
    StoryPoint p;
    p.Level = "sentinel_gate.tmx";
    p.X = 128;
    p.Y = 424;
    p.Story = 36;
    p.Items = {0, 1, 10, 19};
    p.Warps = {1, 2};
    p.Health = 14;
    p.Energy = 6;
    return p;
}

// ---- Before the gate boss (the second prepared save) ----------------------------------------------
inline StoryPoint JoinBeforeTheGateBoss() {
    // On the checkpoint under the arena's door, the boss's scene begun (48): a continue sets the fight
    // up again from its opening (46), as the arena does for any value up to 48.
    StoryPoint p = JoinAtTheSentinelGate();
    p.Level = "gate_boss.tmx";
    p.X = 1280;
    p.Y = 512;
    p.Story = 48;
    p.Items.push_back(4);  // the hive mother's spread gun
    return p;
}


// ---- On the way down, after the gate boss -----------------------------------------------------------
inline StoryPoint JoinOnTheWayDown() {
    StoryPoint p;
    p.Level = "gate_boss.tmx";
    p.X = 928;
    p.Y = 512;
    p.Story = 59;
    p.Items = {0, 1, 3, 4, 5, 6, 10, 13, 19};
    p.Warps = {0, 1, 2, 3, 4};
    p.Lives = 25;
    p.Health = 32;
    p.Energy = 12;
    p.Throwables = 6;
    return p;
}

// ---- The last fight (the third prepared save) -----------------------------------------------------

}  // namespace game::test
