/*
 * Keeps one constant table of list weapons and answers lookups on it by save identifier, by exact
 * class and by acquired item. Each lookup hands out pointers or spans into the static table, so
 * results stay valid for the whole run and nobody frees them. A row's Make pointer builds the
 * weapon, and its type_info lets a living weapon be traced back to its row.
 */
#include "player/WeaponKinds.h"

#include <algorithm>
#include <array>

#include "names/AcquiredItem.h"
#include "names/SaveNames.h"
#include "player/AutoGun.h"
#include "player/BeamGun.h"
#include "player/BombGun.h"
#include "player/ClusterGun.h"
#include "player/GrenadeLauncher.h"
#include "player/HeavyGun.h"
#include "player/MissileGun.h"
#include "player/ScatterGun.h"
#include "player/SpreadGun.h"
#include "player/TripleShotGun.h"

namespace game {

namespace {
namespace weaponkinds {

// Gives every class the one function signature that Make can store. T must derive from Weapon and
// be default-constructible; each call yields a new weapon.
template <class T>
std::shared_ptr<Weapon> MakeListWeapon() {
    return std::make_shared<T>();
}

// clang-format off
const WeaponKind ListWeaponRows[] = {
    // save id                      item                           icon red-below fragment in-hand make                              class
    {save::WeaponIdScatterGun,       AcquiredItem::ScatterGun,        1,  2,  41, true,  &MakeListWeapon<ScatterGun>,       &typeid(ScatterGun)},
    {save::WeaponIdAutoGun,          AcquiredItem::AutoGun,           3,  2,  43, false, &MakeListWeapon<AutoGun>,          &typeid(AutoGun)},
    {save::WeaponIdSpreadGun,        AcquiredItem::SpreadGun,         6,  2,  46, false, &MakeListWeapon<SpreadGun>,        &typeid(SpreadGun)},
    {save::WeaponIdGrenadeLauncher,  AcquiredItem::GrenadeLauncher,   8,  8,  48, false, &MakeListWeapon<GrenadeLauncher>,  &typeid(GrenadeLauncher)},
    {save::WeaponIdMissileGun,       AcquiredItem::MissileGun,        9,  6,  49, false, &MakeListWeapon<MissileGun>,       &typeid(MissileGun)},
    {save::WeaponIdClusterGun,       AcquiredItem::ClusterGun,       10,  4, 998, false, &MakeListWeapon<ClusterGun>,       &typeid(ClusterGun)},
    {save::WeaponIdBombGun,          AcquiredItem::BombGun,           2,  8,  42, false, &MakeListWeapon<BombGun>,          &typeid(BombGun)},
    {save::WeaponIdTripleShotGun,    AcquiredItem::TripleShotGun,    11,  8, 997, false, &MakeListWeapon<TripleShotGun>,    &typeid(TripleShotGun)},
    {save::WeaponIdHeavyGun,         AcquiredItem::HeavyGun,          5,  4,  45, false, &MakeListWeapon<HeavyGun>,         &typeid(HeavyGun)},
    {save::WeaponIdBeamGun,          AcquiredItem::BeamGun,           4,  6,  44, false, &MakeListWeapon<BeamGun>,          &typeid(BeamGun)},
};
// clang-format on

constexpr size_t ListWeaponCount = std::size(ListWeaponRows);

}  // namespace weaponkinds
}  // namespace

std::span<const WeaponKind> WeaponKind::All() { return weaponkinds::ListWeaponRows; }

std::span<const WeaponKind* const> WeaponKind::ByAcquiredItem() {
    // Built on the first call and reused after that. Pointers are sorted instead of rows, so the
    // table keeps its own order for All.
    static const std::array<const WeaponKind*, weaponkinds::ListWeaponCount> Sorted = [] {
        std::array<const WeaponKind*, weaponkinds::ListWeaponCount> rows{};
        for (size_t i = 0; i < weaponkinds::ListWeaponCount; ++i) rows[i] = &weaponkinds::ListWeaponRows[i];
        std::sort(rows.begin(), rows.end(),
                  [](const WeaponKind* a, const WeaponKind* b) { return a->AcquiredItem < b->AcquiredItem; });
        return rows;
    }();
    return Sorted;
}

const WeaponKind* WeaponKind::OfExactClass(const Weapon* weapon) {
    // typeid on a dereferenced null pointer to a polymorphic class throws std::bad_typeid, so null
    // must leave here first.
    if (weapon == nullptr) return nullptr;
    const std::type_info& type = typeid(*weapon);
    // Compares the object's dynamic type, so a class derived from a listed one matches no row
    // unless it has its own.
    for (const WeaponKind& kind : weaponkinds::ListWeaponRows)
        if (*kind.Class == type) return &kind;
    return nullptr;
}

const WeaponKind* WeaponKind::BySaveId(std::string_view id) {
    // The string_view comparison tests characters, not addresses, so an identifier just read from
    // a file matches; case and length must agree exactly.
    for (const WeaponKind& kind : weaponkinds::ListWeaponRows)
        if (id == kind.SaveId) return &kind;
    return nullptr;
}

}  // namespace game
