// The story's progress values by what has happened at each. The number is what the progress record
// and the slot file store (an int), so the names convert to int where they are compared or set.
// Values that nothing in the game names yet are left out; every stored value stays valid.
#pragma once

namespace game {

struct StoryBeat {
    enum Value : int {
        NewGame = 0,  // waking in the caves
        SentToTheTerminal = 1,
        SentToTheHermit = 2,
        SentThroughTheDetour = 3,
        SmokeBlocksTheTunnel = 4,  // the tunnel is smoked out; the mine is the way round
        WickGaveHisGift = 5,
        WardenHallCleared = 6,
        SentToTheWorkshop = 7,
        SentToTheLaunchPad = 8,
        RepairingTheLaunchPad = 9,
        CraftBoarded = 10,
        InFlight = 11,
        LandedAtTheBay = 12,
        SentUpTheWatchtower = 13,
        SentToTheSwarmHall = 14,
        WickSentYouOn = 15,  // the soot wiped off at the swarm hall's door
        AtTheSwarmHall = 16,
        SwarmFightStarted = 17,
        SwarmFightEnding = 18,  // the last value at which the hall's fight still stands
        SwarmQueenDefeated = 19,
        SentForTheGatehouseSwitch = 20,
        AtTheGatehouse = 21,
        CrusherFightStarted = 22,
        CrusherTalkStarted = 23,  // comes before the fight's value: the talk ends by starting it
        CrusherDefeated = 24,
        SentToTheForge = 25,
        AtTheForge = 26,
        ForgeFightStarted = 27,
        ForgeTalkStarted = 28,  // comes before the fight's value, as at the gatehouse
        ForgeGuardianDefeated = 29,
        SentBackThroughTheTunnels = 30,
        FirstGateOpened = 31,
        TurretKeeperWarning = 32,
        TurretKeeperWarned = 33,
        TurretYardPassed = 34,
        AtTheSentinelGate = 35,
        SentinelWalkedAway = 36,
        SentinelTalkStarted = 37,
        SentDownTheShaft = 38,
        HiveQueenArrived = 39,
        HiveQueenFightStarted = 40,
        HiveQueenDefeated = 41,
        BeforeTheAmbushHall = 42,  // nothing in play sets it; a save may hold it
        AtTheAmbushHall = 43,
        AmbushSprung = 44,
        AmbushFoesStanding = 45,
        AtTheGateBoss = 46,
        GateBossFightStarted = 47,
        GateBossTalkStarted = 48,  // comes before the fight's value, as at the gatehouse
        GateBossDefeated = 49,
        ReactorPowered = 50,
        AfterTheReactorTalk = 51,  // nothing in play sets it; a save may hold it
        SentToTheBeamGuardian = 52,
        AtTheBeamGuardian = 53,
        BeamGuardianTalkStarted = 54,
        BeamFightEnding = 55,  // the last value at which the beam guardian's fight still stands
        BeamGuardianDefeated = 56,
        MountainShook = 57,
        SentToTheFirstWarp = 58,
        RoadCleared = 59,
        AtTheDeepGuardian = 60,
        DeepGuardianTalkStarted = 61,
        DeepFightEnding = 62,  // the last value at which the deep guardian's fight still stands
        DeepGuardianDefeated = 63,
        InTheArchive = 64,
        SentToTheCore = 65,
        AtTheCore = 66,  // nothing in play sets it; a save may hold it
        CoreFightStarted = 67,
        CoreFightEnding = 68,  // the last value at which the core's fight still stands
        CoreGuardianDefeated = 69,
        SentBackToTheWorkshop = 70,
        StoryEnded = 71,
    };
};

}  // namespace game
