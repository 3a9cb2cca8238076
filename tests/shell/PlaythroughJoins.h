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
    StoryPoint p;
    p.Level = "sentinel_gate.tmx";
    p.X = 128;
    p.Y = 448;
    p.Story = 36;
    p.Items = {0, 1, 3, 10, 13};
    p.Warps = {0, 1, 3};
    p.Health = 18;
    p.Energy = 8;
    return p;
}

// ---- Before the gate boss (the second prepared save) ----------------------------------------------

// ---- On the way down, after the gate boss -----------------------------------------------------------
inline StoryPoint JoinOnTheWayDown() {
    StoryPoint p;
    p.Level = "gate_boss.tmx";
    p.X = 1088;
    p.Y = 488;
    p.Story = 59;
    p.Items = {0, 1, 3, 4, 10, 12, 19};
    p.Warps = {0, 1, 3, 4, 5};
    p.Lives = 20;
    p.Health = 44;
    p.Energy = 10;
    p.Throwables = 5;
    return p;
}

// ---- The last fight (the third prepared save) -----------------------------------------------------
inline StoryPoint JoinAtTheLastFight() {
    StoryPoint p;
    p.Level = "final_boss.tmx";
    p.X = 576;
    p.Y = 808;
    p.Story = 70;
    p.Items = {0, 1, 3, 4, 10, 12, 14, 19};
    p.Warps = {0, 1, 3, 4, 5, 7};
    p.Lives = 21;
    p.Health = 45;
    p.Energy = 10;
    p.Throwables = 5;
    return p;
}

}  // namespace game::test
