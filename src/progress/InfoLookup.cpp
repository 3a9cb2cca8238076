#include "progress/InfoLookup.h"

#include <array>

namespace game {

namespace {

struct Item {
    int Id;
    const char* Name;
    const char* Description;
};

constexpr std::array<Item, 45> Items = {{
    {0, "Charge gun", "Charge gun. Found or bought on the way."},
    {1, "Scatter gun", "Scatter gun. Found or bought on the way."},
    {2, "Bomb gun", "Bomb gun. Found or bought on the way."},
    {3, "Auto gun", "Auto gun. Found or bought on the way."},
    {4, "Spread gun", "Spread gun. Found or bought on the way."},
    {5, "Beam gun", "Beam gun. Found or bought on the way."},
    {6, "Grenade launcher", "Grenade launcher. Found or bought on the way."},
    {7, "Missile gun", "Missile gun. Found or bought on the way."},
    {8, "Cluster gun", "Cluster gun. Found or bought on the way."},
    {9, "Triple shot", "Triple shot. Found or bought on the way."},
    {10, "Dash boots", "Dash boots. Found or bought on the way."},
    {11, "Teleporter", "Teleporter. Found or bought on the way."},
    {12, "Charge shot", "Charge shot. Found or bought on the way."},
    {13, "Double jump", "Double jump. Found or bought on the way."},
    {14, "Old badge", "Old badge. Found or bought on the way."},
    {15, "Heavy gun", "Heavy gun. Found or bought on the way."},
    {19, "Bomb bag", "Bomb bag. Found or bought on the way."},
    {20, "Health tank", "Health tank. Found or bought on the way."},
    {21, "Energy tank", "Energy tank. Found or bought on the way."},
    {22, "Shield", "Shield. Found or bought on the way."},
    {23, "Map chip", "Map chip. Found or bought on the way."},
    {24, "Lift key", "Lift key. Found or bought on the way."},
    {30, "Red key", "Red key. Found or bought on the way."},
    {31, "Blue key", "Blue key. Found or bought on the way."},
    {32, "Green key", "Green key. Found or bought on the way."},
    {36, "Extra life", "Extra life. Found or bought on the way."},
    {37, "Extra life", "Extra life. Found or bought on the way."},
    {40, "Song 1", "A record for the jukebox: track 1."},
    {41, "Song 2", "A record for the jukebox: track 2."},
    {42, "Song 3", "A record for the jukebox: track 3."},
    {43, "Song 4", "A record for the jukebox: track 4."},
    {44, "Song 5", "A record for the jukebox: track 5."},
    {45, "Song 6", "A record for the jukebox: track 6."},
    {46, "Song 7", "A record for the jukebox: track 7."},
    {47, "Song 8", "A record for the jukebox: track 8."},
    {48, "Song 9", "A record for the jukebox: track 9."},
    {49, "Song 10", "A record for the jukebox: track 10."},
    {50, "Song 11", "A record for the jukebox: track 11."},
    {51, "Song 12", "A record for the jukebox: track 12."},
    {52, "Song 13", "A record for the jukebox: track 13."},
    {53, "Song 14", "A record for the jukebox: track 14."},
    {54, "Song 15", "A record for the jukebox: track 15."},
    {55, "Song 16", "A record for the jukebox: track 16."},
    {56, "Song 17", "A record for the jukebox: track 17."},
    {57, "Song 18", "A record for the jukebox: track 18."},
}};

}  // namespace

bool InfoLookup::Get(int itemId, std::string& name, std::string& description) {
    name.clear();
    description.clear();
    for (const Item& item : Items) {
        if (item.Id == itemId) {
            name = item.Name;
            description = item.Description;
            return true;
        }
    }
    return false;
}

}  // namespace game
