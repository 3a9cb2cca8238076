/*
 * Answers, for an item id, the name and description to show the player, out of one fixed table
 * built at compile time. Get walks that table from the top and copies both texts of the first row
 * whose id agrees into the caller's strings. It keeps no state between calls, so the result
 * depends on the id alone. Giving another item its texts means adding a row and raising the
 * table's size; the search itself stays as it is.
 */
#include "progress/InfoLookup.h"

#include <array>

#include "names/AcquiredItem.h"

namespace game {

namespace {
namespace info_lookup {

// One row of the table. The texts are plain pointers to string literals, which live as long as the
// program, so the whole table can be constexpr and owns no memory. Both must be set, because Get
// assigns each to a std::string and a null pointer there is undefined behaviour.
struct Item {
    int Id;
    const char* Name;
    const char* Description;
};

// The size is written by hand and must equal the number of rows: 27 single items and 18 songs make
// 45. A row too many does not compile, while a row too few does and leaves a last entry with Id 0
// and null texts. Song ids run on from FirstSong, and the number shown is the offset plus one:
// FirstSong + 4 is Song 5, track 5.
constexpr std::array<Item, 45> Items = {{
    {AcquiredItem::ChargeGun, "Charge gun", "Charge gun. Found or bought on the way."},
    {AcquiredItem::ScatterGun, "Scatter gun", "Scatter gun. Found or bought on the way."},
    {AcquiredItem::BombGun, "Bomb gun", "Bomb gun. Found or bought on the way."},
    {AcquiredItem::AutoGun, "Auto gun", "Auto gun. Found or bought on the way."},
    {AcquiredItem::SpreadGun, "Spread gun", "Spread gun. Found or bought on the way."},
    {AcquiredItem::BeamGun, "Beam gun", "Beam gun. Found or bought on the way."},
    {AcquiredItem::GrenadeLauncher, "Grenade launcher", "Grenade launcher. Found or bought on the way."},
    {AcquiredItem::MissileGun, "Missile gun", "Missile gun. Found or bought on the way."},
    {AcquiredItem::ClusterGun, "Cluster gun", "Cluster gun. Found or bought on the way."},
    {AcquiredItem::TripleShotGun, "Triple shot", "Triple shot. Found or bought on the way."},
    {AcquiredItem::DashBoots, "Dash boots", "Dash boots. Found or bought on the way."},
    {AcquiredItem::Teleporter, "Teleporter", "Teleporter. Found or bought on the way."},
    {AcquiredItem::ChargeShot, "Charge shot", "Charge shot. Found or bought on the way."},
    {AcquiredItem::DoubleJump, "Double jump", "Double jump. Found or bought on the way."},
    {AcquiredItem::OldBadge, "Old badge", "Old badge. Found or bought on the way."},
    {AcquiredItem::HeavyGun, "Heavy gun", "Heavy gun. Found or bought on the way."},
    {AcquiredItem::BombBag, "Bomb bag", "Bomb bag. Found or bought on the way."},
    {AcquiredItem::HealthTank, "Health tank", "Health tank. Found or bought on the way."},
    {AcquiredItem::EnergyTank, "Energy tank", "Energy tank. Found or bought on the way."},
    {AcquiredItem::Shield, "Shield", "Shield. Found or bought on the way."},
    {AcquiredItem::MapChip, "Map chip", "Map chip. Found or bought on the way."},
    {AcquiredItem::LiftKey, "Lift key", "Lift key. Found or bought on the way."},
    {AcquiredItem::RedKey, "Red key", "Red key. Found or bought on the way."},
    {AcquiredItem::BlueKey, "Blue key", "Blue key. Found or bought on the way."},
    {AcquiredItem::GreenKey, "Green key", "Green key. Found or bought on the way."},
    {AcquiredItem::UnlimitedLives, "Extra life", "Extra life. Found or bought on the way."},
    {AcquiredItem::ExtraLife, "Extra life", "Extra life. Found or bought on the way."},
    {AcquiredItem::FirstSong, "Song 1", "A record for the jukebox: track 1."},
    {AcquiredItem::FirstSong + 1, "Song 2", "A record for the jukebox: track 2."},
    {AcquiredItem::FirstSong + 2, "Song 3", "A record for the jukebox: track 3."},
    {AcquiredItem::FirstSong + 3, "Song 4", "A record for the jukebox: track 4."},
    {AcquiredItem::FirstSong + 4, "Song 5", "A record for the jukebox: track 5."},
    {AcquiredItem::FirstSong + 5, "Song 6", "A record for the jukebox: track 6."},
    {AcquiredItem::FirstSong + 6, "Song 7", "A record for the jukebox: track 7."},
    {AcquiredItem::FirstSong + 7, "Song 8", "A record for the jukebox: track 8."},
    {AcquiredItem::FirstSong + 8, "Song 9", "A record for the jukebox: track 9."},
    {AcquiredItem::FirstSong + 9, "Song 10", "A record for the jukebox: track 10."},
    {AcquiredItem::FirstSong + 10, "Song 11", "A record for the jukebox: track 11."},
    {AcquiredItem::FirstSong + 11, "Song 12", "A record for the jukebox: track 12."},
    {AcquiredItem::FirstSong + 12, "Song 13", "A record for the jukebox: track 13."},
    {AcquiredItem::FirstSong + 13, "Song 14", "A record for the jukebox: track 14."},
    {AcquiredItem::FirstSong + 14, "Song 15", "A record for the jukebox: track 15."},
    {AcquiredItem::FirstSong + 15, "Song 16", "A record for the jukebox: track 16."},
    {AcquiredItem::FirstSong + 16, "Song 17", "A record for the jukebox: track 17."},
    {AcquiredItem::FirstSong + 17, "Song 18", "A record for the jukebox: track 18."},
}};

}  // namespace info_lookup
}  // namespace

bool InfoLookup::Get(int itemId, std::string& name, std::string& description) {
    // Cleared first, so an unknown id cannot leave the texts of an earlier call in the caller's
    // strings.
    name.clear();
    description.clear();
    // A linear search: if two rows shared an id, the upper one would win and the lower would never
    // be shown.
    for (const info_lookup::Item& item : info_lookup::Items) {
        if (item.Id == itemId) {
            name = item.Name;
            description = item.Description;
            return true;
        }
    }
    return false;
}

}  // namespace game
