// Where the playthrough's chains join: each chain ends on one of these slots (it checks SlotIs) and
// the next one starts from it (a story point written as the game saves, or the prepared save file
// that holds the same slot, which the prepared saves' test compares with it).
#pragma once

#include "PlaythroughRun.h"
#include "shell/StoryBeat.h"

namespace game::test {

// ---- In the launch bay, after its foreman marks the watchtower ----------------------------------
// A new game's slot at the bay's checkpoint, where the capsule set the player down: the charge gun,
// the scatter gun and the bombs he picked up in the camp's armory, and the mark a new game records
// while the lives option is on (36); no warp yet, a new game's lives, health, energy and bombs.
inline StoryPoint JoinInTheLaunchBay() {
    StoryPoint p;
    p.Level = "launch_bay.tmx";
    p.X = 512;
    p.Y = 680;
    p.Story = StoryBeat::SentUpTheWatchtower;
    p.Items = {0, 1, 19, 36};
    p.Warps = {};
    p.Health = 10;
    p.Energy = 4;
    p.Throwables = 3;
    return p;
}

// ---- Before the crusher (the first prepared save) -----------------------------------------------
// In the gatehouse, at the checkpoint in front of its door, as the player comes in from the mossy
// steps: the crusher's fight is set up (the talk that drops it in starts as he stands on the floor).
// Nothing on the way from the launch bay adds to what he holds.
inline StoryPoint JoinBeforeTheCrusher() {
    StoryPoint p;
    p.Level = "gatehouse.tmx";
    p.X = 448;
    p.Y = 512;
    p.Story = StoryBeat::AtTheGatehouse;
    p.Items = {0, 1, 19, 36};
    p.Warps = {};
    p.Health = 10;
    p.Energy = 4;
    p.Throwables = 3;
    return p;
}

// ---- After the sentinel gate's keeper walks off ---------------------------------------------------
inline StoryPoint JoinAtTheSentinelGate() {
    // On the checkpoint under the door from the machine room, holding what the prepared save before
    // the crusher holds (this stretch gives no item) and the third warp station's destination, with
    // the switch works' barrier lifted.
    StoryPoint p;
    p.Level = "sentinel_gate.tmx";
    p.X = 128;
    p.Y = 424;
    p.Story = StoryBeat::SentinelWalkedAway;
    p.Items = {0, 1, 19, 36};
    p.Warps = {2};
    p.Health = 30;
    // The switch works' lever pulled on the way to the forge: its corridor's barrier is up.
    const fw::Vector2 sideSwitch(320.0f, 640.0f), barrier(656.0f, 768.0f), lever(448.0f, 876.0f);
    for (const fw::Vector2 at : {sideSwitch, barrier, lever})
        p.Switches.emplace_back("switch_works.tmx", ItemRecord::StateText(false), at);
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
    p.Story = StoryBeat::GateBossTalkStarted;
    p.Items.push_back(4);  // the hive mother's spread gun
    return p;
}

// ---- On the way down, after the gate boss -----------------------------------------------------------
inline StoryPoint JoinOnTheWayDown() {
    StoryPoint p;
    p.Level = "gate_boss.tmx";
    p.X = 1280;
    p.Y = 512;
    p.Story = StoryBeat::RoadCleared;
    p.Items = {0, 1, 4, 12, 19, 36};
    p.Warps = {2, 4, 5};
    p.Health = 50;
    return p;
}

// ---- The last fight (the third prepared save) -----------------------------------------------------
inline StoryPoint JoinAtTheLastFight() {
    StoryPoint p;
    p.Level = "final_boss.tmx";
    p.X = 576;
    p.Y = 808;
    p.Story = StoryBeat::SentBackToTheWorkshop;
    p.Items = {0, 1, 4, 12, 14, 19, 36};
    p.Warps = {2, 4, 5, 7};
    p.Lives = 16;
    p.Health = 51;
    return p;
}

}  // namespace game::test
