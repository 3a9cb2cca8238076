// What the achievements read of a player, who lives above the shared layer: his health and his three
// maxima. The application reads them off the player and registers the reading in
// GameState::PlayerFiguresReading (at start-up and in the shared-state reset).
#pragma once

namespace game {

struct PlayerFigures {
    int Health = 0;
    int MaxHealth = 0;
    int MaxEnergy = 0;
    int MaxThrowables = 0;
};

}  // namespace game
