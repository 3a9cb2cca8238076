// What a player holds when play starts from the title: the lives, and the health, energy and
// throwables each full at its maximum. A new game starts with these; a slot load sets its defaults
// first and then reads the slot's own over them. A fresh player (the constructor's values) holds
// neither until one of the two runs.
#pragma once

#include "player/Player.h"

namespace game {

struct StartingFigures {
    int Lives;
    int Health;      // also the maximum
    int Energy;      // also the maximum
    int Throwables;  // also the maximum

    void GiveTo(Player& player) const {
        player.Lives = Lives;
        player.MaxHealth = player.Health = Health;
        player.MaxEnergy = player.Energy = Energy;
        player.MaxThrowables = player.Throwables = Throwables;
    }
};

// A new game: no energy and no throwables until the story gives them.
inline constexpr StartingFigures NewGameFigures{15, 10, 0, 0};
// Before a slot load, for what the slot file leaves unread.
inline constexpr StartingFigures SlotLoadFigures{15, 10, 4, 3};

}  // namespace game
