// The achievements by what earns each in play. The number is the achievement's: its game-service id,
// its title and its unlocked flag are kept in this order (from 1), and the achievements file stores
// the flags so; the names convert to int where an achievement is checked.
#pragma once

namespace game {

struct Achievement {
    enum Value : int {
        None = 0,  // a boss whose defeat earns nothing
        Collected5000Coins = 1,
        FoundEverySong = 2,
        HeldTheThreeKeys = 3,
        RodeTheRecoil200Times = 4,  // a full charge fired down in the air
        Talked100Times = 5,
        Crushed = 6,  // by a bouncing foe or a falling column
        Destroyed1000BigCrawlers = 7,
        Destroyed5000BigCrawlers = 8,  // counted with the thousand
        Destroyed1000Gunners = 9,
        Destroyed5000Gunners = 10,  // counted with the thousand
        Respawned30Times = 11,
        FellInTheDeadlyPool = 12,
        DiedOnSpikes = 13,
        Collected40Notes = 14,
        Collected80Notes = 15,
        BossBeatenAtFullHealth = 16,  // checked with each boss's defeat
        SawTheCredits = 17,
        FinishedWithoutLosingALife = 18,
        FinishedWithinTwoHours = 19,
        FinishedWithFewRespawns = 20,
        OwnedEveryShopGun = 21,
        FoundTheGrenadeLauncher = 22,
        FoundTheMissileGun = 23,
        FoundTheTripleShot = 24,
        FoundTheDash = 25,
        FoundTheDoubleJump = 26,
        FoundTheBombBag = 27,
        Health25 = 28,
        Health50 = 29,
        Energy25 = 30,
        Energy50 = 31,
        Throwables10 = 32,
        // The bosses' defeats, first to last.
        BurrowingWyrmDefeated = 33,
        GatehouseCrusherDefeated = 34,
        ForgeWardenDefeated = 35,
        HiveMotherDefeated = 36,
        GateBossDefeated = 37,
        ChainedMawDefeated = 38,
        DeepWardenDefeated = 39,
        CoreBossDefeated = 40,
        FinalFortressDefeated = 41,
    };
};

}  // namespace game
