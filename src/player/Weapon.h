// Base of the player's weapons: the ten list weapons and the special charge gun.
#pragma once

#include <string>

#include "fw/GameTime.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Weapon {
public:
    Weapon();
    virtual ~Weapon();

    // One frame of the weapon in hand; it reads the fire inputs itself.
    virtual void Update(const fw::GameTime& gameTime);
    // The weapon body beside the player, inside the level pass.
    virtual void Draw(fw::SpriteBatch& batch);

    // ---- What the player and the frame tell the weapon in hand (kinds that care override) ----
    // The player gained energy (a pickup or the frame's regeneration). Does nothing here.
    virtual void OnEnergyGained();

    // Shots left before the next energy unit is spent, for weapons that spend one unit over several
    // shots (the HUD shows it as a notch in the last unit); 0 for the others.
    virtual int ShotsLeftInUnit() const { return 0; }

    std::string Name;    // shown by the weapon wheel
    int EnergyCost = 1;  // energy per shot
};

}  // namespace game
