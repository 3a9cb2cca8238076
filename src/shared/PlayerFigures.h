// What the achievements read of a player, who lives above the shared layer: his health and his three
// maxima. The application reads them off the player (a PlayerFiguresReader, shared/ApplicationServices.h).
#pragma once

namespace game {

struct PlayerFigures {
    int Health = 0;
    int MaxHealth = 0;
    int MaxEnergy = 0;
    int MaxThrowables = 0;
};

}  // namespace game
