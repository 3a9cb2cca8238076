// Where the playthrough's chains join: what the slot a chain leaves at its end holds (it checks SlotIs)
// before the next chain continues that slot. Where a prepared save starts, the chain also checks that
// play saved the prepared file's slot, and the prepared saves' tests compare the file with these.
#pragma once

#include "PlaythroughRun.h"
#include "names/StoryBeat.h"

namespace game::test {

// ---- In the launch bay, after its foreman marks the watchtower ----------------------------------
// A new game's slot at the bay's checkpoint, where the capsule set the player down: the charge gun,
// the scatter gun and the bombs he picked up in the camp's armory, and the mark a new game records
// while the lives option is on (36); no warp yet, a new game's lives, health, energy and bombs.
inline ExpectedSlot JoinInTheLaunchBay() {
    ExpectedSlot p;
    p.Level = "launch_bay.tmx";
    p.X = 512;
    p.Y = 680;
    p.Story = StoryBeat::SentUpTheWatchtower;
    p.Items = {0, 1, 19, 36};
    p.Warps = {};
    return p;
}

// ---- Before the crusher (the first prepared save) -----------------------------------------------
// In the gatehouse, at the checkpoint in front of its door, as the player comes in from the mossy
// steps: the crusher's fight is set up (the talk that drops it in starts as he stands on the floor).
// Nothing on the way from the launch bay adds to what he holds.
inline ExpectedSlot JoinBeforeTheCrusher() {
    ExpectedSlot p;
    p.Level = "gatehouse.tmx";
    p.X = 448;
    p.Y = 512;
    p.Story = StoryBeat::AtTheGatehouse;
    p.Items = {0, 1, 19, 36};
    p.Warps = {};
    return p;
}

// ---- After the sentinel gate's keeper walks off ---------------------------------------------------
inline ExpectedSlot JoinAtTheSentinelGate() {
    // On the checkpoint under the door from the machine room, holding what the prepared save before
    // the crusher holds (this stretch gives no item, nor more health) and the third warp station's
    // destination.
    ExpectedSlot p;
    p.Level = "sentinel_gate.tmx";
    p.X = 128;
    p.Y = 424;
    p.Story = StoryBeat::SentinelWalkedAway;
    p.Items = {0, 1, 19, 36};
    p.Warps = {2};
    return p;
}

// ---- Before the gate boss (the second prepared save) ----------------------------------------------
inline ExpectedSlot JoinBeforeTheGateBoss() {
    // On the checkpoint under the arena's door, the boss's scene begun (48): a continue sets the fight
    // up again from its opening (46), as the arena does for any value up to 48.
    ExpectedSlot p = JoinAtTheSentinelGate();
    p.Level = "gate_boss.tmx";
    p.X = 1280;
    p.Y = 512;
    p.Story = StoryBeat::GateBossTalkStarted;
    p.Items.push_back(4);  // the hive mother's spread gun
    return p;
}

// ---- On the way down, after the gate boss -----------------------------------------------------------
inline ExpectedSlot JoinOnTheWayDown() {
    ExpectedSlot p;
    p.Level = "gate_boss.tmx";
    p.X = 1280;
    p.Y = 512;
    p.Story = StoryBeat::RoadCleared;
    p.Items = {0, 1, 4, 12, 19, 36};
    p.Warps = {2, 4, 5};
    return p;
}

// ---- The last fight (the third prepared save) -----------------------------------------------------
inline ExpectedSlot JoinAtTheLastFight() {
    ExpectedSlot p;
    p.Level = "final_boss.tmx";
    p.X = 576;
    p.Y = 808;
    p.Story = StoryBeat::SentBackToTheWorkshop;
    p.Items = {0, 1, 4, 12, 14, 19, 36};
    p.Warps = {2, 4, 5, 6, 7};  // the citadel's warp room on the way back from the core
    p.Lives = 16;
    p.MaxHealth = 11;  // one health upgrade picked up on the way
    return p;
}

}  // namespace game::test
