// What the title screen shows of one save slot: whether it holds a game and the slot file's seven
// summary texts.
#pragma once

#include <string>

namespace game {

struct SlotSummary {
    bool Exists = false;
    std::string Date;
    std::string PlayTime;
    std::string Completion;
    std::string Lives;
    std::string MaxHealth;
    std::string MaxEnergy;
    std::string MaxThrowables;
    // The slot's file (and its backup) could not be read and was kept aside: the slot page tells
    // the player once.
    bool SetAside = false;
};

}  // namespace game
