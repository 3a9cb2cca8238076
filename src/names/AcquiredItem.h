// The acquired items by what each is. The number is the item's id: what the progress record and the
// slot file keep in the acquired list, what a pickup or a reward giver hands over and the cell of the
// item's icon; the names convert to int where an item is given, kept or looked for. Ids that nothing
// in the game names are left out; every stored id stays valid.
#pragma once

namespace game {

struct AcquiredItem {
    enum Value : int {
        ChargeGun = 0,  // a new game's record holds it from the start
        ScatterGun = 1,
        BombGun = 2,
        AutoGun = 3,
        SpreadGun = 4,
        BeamGun = 5,
        GrenadeLauncher = 6,
        MissileGun = 7,
        ClusterGun = 8,
        TripleShotGun = 9,
        DashBoots = 10,
        Teleporter = 11,
        ChargeShot = 12,
        DoubleJump = 13,
        OldBadge = 14,
        HeavyGun = 15,
        BombBag = 19,
        // The named items, each with its own colour in the found-item notice; a sliding door of
        // variant v opens for the named item FirstNamed + v.
        HealthTank = 20,
        EnergyTank = 21,
        Shield = 22,
        MapChip = 23,
        LiftKey = 24,
        FirstNamed = HealthTank,
        LastNamed = LiftKey,
        RedKey = 30,
        BlueKey = 31,
        GreenKey = 32,
        UnlimitedLives = 36,  // the title's unlimited-lives choice, kept with the slot
        ExtraLife = 37,       // listed with its name; nothing in play gives it
        // The jukebox's records: song n (from 0) is unlocked by the id FirstSong + n.
        FirstSong = 40,
        LastSong = 57,
    };
};

}  // namespace game
