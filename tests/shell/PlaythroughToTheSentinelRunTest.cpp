// The story played from the game left before the crusher's fight (the gatehouse) to the sentinel
// gate's keeper walking off: the crusher, the visitor in the upper ruins, the forge's warden, the third
// warp station, the detour, the turret yard and the sentinel gate. One step per story value, each from
// a continue of the slot the step before it saved (see PlaythroughRun.h).
//
// Where the story passes a value only while a scene plays (23, 28 and 38 are set by a level script and
// replaced by the scene's own action a few lines later; 26 holds from the arrival in the forge until
// the player lands on its floor, 35 while the sentinel's keeper speaks and walks off), the step that
// plays the scene covers it. A continue starts at the last checkpoint reached: each room a step ends in
// has one under the door the player comes in by, so every continue lands where the step before it
// saved. The crusher's arena, continued in the middle of its fight (22), starts the fight again from
// its opening (21), and the forge's, continued at the warden's talk (27), from his arrival (26).
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "PlaythroughJoins.h"
#include "dialogue/CastLooks.h"
#include "names/StoryBeat.h"
#include "objects/structures/Checkpoint.h"

namespace game {
namespace {

using test::PlaythroughStep;

constexpr float CheckpointStep = 16.0f;  // world units onto a checkpoint's ledge from its left edge

class PlaythroughToTheSentinelRunTest : public test::PlaythroughRun {
public:
    // The gatehouse's crusher speaks as the continued player lands: its lines come before his walk.
    PlaythroughToTheSentinelRunTest() : PlaythroughRun("shell-playthrough-sentinel") {
        waitForArrival = true;
        continuesWhereSaved = true;
    }

    // Plays on until the story holds this value, reading what is said meanwhile.
    ::testing::AssertionResult StoryReaches(int story, int limit = test::StepFrameLimit) {
        for (int n = 0; n < limit && Record().StoryProgress != story; ++n) {
            if (Talking()) {
                Tap(fw::Keys::Space);
                Steps(2);
            } else {
                Step();
            }
        }
        if (Record().StoryProgress != story)
            return ::testing::AssertionFailure() << "the story stays at " << Record().StoryProgress << ", not " << story
                                                 << " in " << MainGame::CurrentLevelName();
        return ::testing::AssertionSuccess();
    }
    // Walks towards x until he is there or someone starts talking (a scene stops him).
    bool WalkIntoScene(float x, int limit = 600) {
        const fw::Keys key = ThePlayer().Position.X < x ? fw::Keys::Right : fw::Keys::Left;
        fw::input::KeyDown(key);
        const bool there = StepUntil(
            [&] {
                return Talking() ||
                       (key == fw::Keys::Right ? ThePlayer().Position.X >= x : ThePlayer().Position.X <= x);
            },
            limit);
        fw::input::KeyUp(key);
        Step();
        return there;
    }
    // Walks to the talking character of this look and talks to him until his lines end.
    ::testing::AssertionResult TalkTo(int look) {
        const auto npc = levelquery::FirstWhere<TalkingNpc>(*MainGame::CurrentLevel,
                                                            [look](const TalkingNpc& n) { return n.Look == look; });
        if (!npc) return ::testing::AssertionFailure() << "no character of look " << look;
        WalkTo(npc->Position.X - 24.0f);
        for (int i = 0; i < 30 && !Talking(); ++i) Tap(fw::Keys::Space);
        if (!Talking()) return ::testing::AssertionFailure() << "the character of look " << look << " does not talk";
        return ReadAllLines();
    }

    // The ways between the story's rooms, on foot. From the gatehouse back through the camp and the
    // hermit's rooms up to the workshop's door to the upper ruins.
    static std::vector<Leg> FromTheGatehouseToTheUpperRuins() {
        return {{"mossy_steps.tmx", {}}, {"start.tmx", {}},    {"hermit_hollow.tmx", {}},
                {"hermit_room.tmx", {}}, {"workshop.tmx", {}}, {"upper_ruins.tmx", {}}};
    }
    // From the upper ruins down to the camp, and on to the vent shaft's door to the forge.
    static std::vector<Leg> FromTheRuinsToTheForge() {
        return Then({{"workshop.tmx", {}}, {"hermit_room.tmx", {}}, {"hermit_hollow.tmx", {}}, {"start.tmx", {}}},
                    Then(FromTheCampToTheShaft(), {OnAlongTheShaftTo("forge_boss.tmx")}));
    }
    // From the forge back up to the camp, through the hermit's rooms to the detour, and by the
    // capture's and the old mine's upper doors and the cellar to the third warp station.
    static std::vector<Leg> FromTheForgeToTheThirdWarp() {
        return Then(Then({{"vent_shaft.tmx", {}}}, FromTheShaftToTheCamp()), {{"hermit_hollow.tmx", {}},
                                                                              {"hermit_room.tmx", {}},
                                                                              {"detour.tmx", {}},
                                                                              {"capture.tmx", {}},
                                                                              {"old_mine.tmx", {}},
                                                                              {"cellar.tmx", {}},
                                                                              {"warp_3.tmx", {}}});
    }
    // Back the way he came, down to the detour: in the cellar a running jump from the floor's edge over the
    // sump onto the block beyond its kerb.
    static std::vector<Leg> FromTheWarpToTheDetour() {
        return {{"cellar.tmx", {}},
                {"old_mine.tmx", {Jumping(17 * Cell + 16.0f, 14 * Cell)}},
                {"capture.tmx", {}},
                {"detour.tmx", {}}};
    }
    // From the detour through the hermit's room and the workshop to the warden's hall and its yard.
    static std::vector<Leg> FromTheDetourToTheTurretYard() {
        return {{"hermit_room.tmx", {}}, {"workshop.tmx", {}}, {"warden_hall.tmx", {}}, {"turret_yard.tmx", {}}};
    }
    // From the yard back down to the camp, on to the vent shaft and up its ladder to the machine room
    // and the sentinel gate's door.
    static std::vector<Leg> FromTheTurretYardToTheSentinelGate() {
        return Then(Then({{"warden_hall.tmx", {}},
                          {"workshop.tmx", {}},
                          {"hermit_room.tmx", {}},
                          {"hermit_hollow.tmx", {}},
                          {"start.tmx", {}}},
                         FromTheCampToTheShaft()),
                    {UpTheShaftToTheMachineRoom(), {"sentinel_gate.tmx", {}}});
    }
};

TEST_F(PlaythroughToTheSentinelRunTest, FromTheCrusherToTheSentinelGate) {
    ASSERT_TRUE(ContinueTheChain("PlaythroughToTheGatehouse", StoryBeat::AtTheGatehouse));
    using T = PlaythroughToTheSentinelRunTest;
    using R = ::testing::AssertionResult;
    RunChain<T>({
        {"the gatehouse: stepping onto its floor drops the crusher in, and its talk starts the fight",
         StoryBeat::AtTheGatehouse,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (!MainGame::HudInstance->BossBarVisible) return ::testing::AssertionFailure() << "no fight";
             return t.StoryReaches(StoryBeat::CrusherFightStarted);
         },
         StoryBeat::CrusherFightStarted},
        {"the crusher beaten with the player's gun", StoryBeat::AtTheGatehouse,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto beaten = t.FightTheBossDown("the gatehouse crusher"); !beaten) return beaten;
             return t.StoryReaches(StoryBeat::CrusherDefeated);
         },
         StoryBeat::CrusherDefeated},
        {"the upper ruins: the visitor tells of the forge's warden", StoryBeat::CrusherDefeated,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheGatehouseToTheUpperRuins()); !in) return in;
             t.WalkIntoScene(700.0f);
             return t.StoryReaches(StoryBeat::SentToTheForge);
         },
         StoryBeat::SentToTheForge},
        {"the forge: the warden's talk as the player lands starts its fight", StoryBeat::SentToTheForge,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheRuinsToTheForge()); !in) return in;
             return t.StoryReaches(StoryBeat::ForgeFightStarted);
         },
         StoryBeat::ForgeFightStarted},
        // The forge's checkpoint lies under its door: a continue lands there, before the warden's talk (26).
        {"the warden beaten with the player's gun", StoryBeat::AtTheForge,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto at = t.StoryReaches(StoryBeat::ForgeFightStarted); !at) return at;
             // A lost life brings him back on the checkpoint's ledge, above the floor whose touch starts
             // the warden's talk again.
             if (auto beaten =
                     t.FightTheBossDown("the forge warden", [&t] { return t.OffTheCheckpointIntoTheFight(); });
                 !beaten)
                 return beaten;
             return t.StoryReaches(StoryBeat::ForgeGuardianDefeated);
         },
         StoryBeat::ForgeGuardianDefeated},
        {"the third warp station: its stone tells the way home", StoryBeat::ForgeGuardianDefeated,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheForgeToTheThirdWarp()); !in) return in;
             t.WalkIntoScene(700.0f);
             return t.StoryReaches(StoryBeat::SentBackThroughTheTunnels);
         },
         StoryBeat::SentBackThroughTheTunnels},
        {"the detour: the lookout opens the gate onward", StoryBeat::SentBackThroughTheTunnels,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheWarpToTheDetour()); !in) return in;
             if (auto talked = t.TalkTo(cast::LookOldBrann); !talked) return talked;
             if (auto on = t.StoryReaches(StoryBeat::FirstGateOpened); !on) return on;
             // On past the others to the checkpoint at the far end.
             const auto checkpoint = levelquery::First<Checkpoint>(*MainGame::CurrentLevel);
             if (!checkpoint) return ::testing::AssertionFailure() << "no checkpoint in the detour";
             t.WalkTo(checkpoint->Position.X + CheckpointStep);
             if (t.Record().CheckpointLevel != "detour.tmx")
                 return ::testing::AssertionFailure() << "the detour's checkpoint is not reached";
             return ::testing::AssertionSuccess();
         },
         StoryBeat::FirstGateOpened},
        {"the turret yard: the turret's keeper stops the player", StoryBeat::FirstGateOpened,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheDetourToTheTurretYard()); !in) return in;
             return t.StoryReaches(StoryBeat::TurretKeeperWarning);
         },
         StoryBeat::TurretKeeperWarning},
        {"the turret yard: the keeper's warning read", StoryBeat::TurretKeeperWarning,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             return t.StoryReaches(StoryBeat::TurretKeeperWarned);
         },
         StoryBeat::TurretKeeperWarned},
        {"the turret yard: back past the turret, the keeper lets the player on", StoryBeat::TurretKeeperWarned,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             t.WalkIntoScene(3100.0f, 1200);
             return t.StoryReaches(StoryBeat::TurretYardPassed);
         },
         StoryBeat::TurretYardPassed},
        {"the sentinel gate: its keeper speaks and walks off through the far wall", StoryBeat::TurretYardPassed,
         [](T& t) -> R {
             const auto unseen = t.Quietly();
             if (auto in = t.Cross(FromTheTurretYardToTheSentinelGate()); !in) return in;
             if (auto at = t.StoryReaches(StoryBeat::AtTheSentinelGate); !at) return at;
             return t.StoryReaches(StoryBeat::SentinelWalkedAway);
         },
         StoryBeat::SentinelWalkedAway},
    });
    // The sentinel gate's checkpoint under its door: the next chain goes on from there.
    EXPECT_TRUE(SlotIs(test::JoinAtTheSentinelGate()));
    ASSERT_TRUE(HandOver());
}

}  // namespace
}  // namespace game
