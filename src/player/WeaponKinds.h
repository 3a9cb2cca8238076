// The ten list weapons, one row each: the identifier a slot file stores, the acquired item that
// grants it, its icon on the weapon wheel, the fragment it leaves when the player dies holding it,
// and how to make one. A new list weapon is its own class and one row in WeaponKinds.cpp; the charge
// gun lives apart and has no row.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

namespace game {

class Weapon;

struct WeaponKind {
    const char* SaveId;     // the identifier a slot file stores (names/SaveNames.h)
    int AcquiredItem;       // the progress record's acquired-item id that grants it
    int IconColumn;         // its column on the wheel's icon sheet
    int RedBelow;           // its icon turns red while the player's energy is below this
    int DeathFragment;      // debris kind of the gun that falls when the player dies holding it
    bool InHandWhenLoaded;  // reading it from a slot puts the list's first weapon in hand
    std::shared_ptr<Weapon> (*Make)();
    const std::type_info* Class;

    // Every row, in the order of the developer's loadout.
    static std::span<const WeaponKind> All();
    // Every row, by acquired-item id: the order a slot's acquired items give the weapons back in.
    static std::span<const WeaponKind* const> ByAcquiredItem();
    // The row of the weapon's own class (an exact class test, as the slot file's identifiers are one
    // per class); none for the charge gun, a plain Weapon or no weapon.
    static const WeaponKind* OfExactClass(const Weapon* weapon);
    // The row with this stored identifier; none for an unknown one.
    static const WeaponKind* BySaveId(std::string_view id);
};

}  // namespace game
