// The boss's hovering gunner: the level's gunner with twice the pace, harder shots and contact, its
// own sheets and more health; it flies through the foe walls. Only its boss makes it, so the foe
// editor never saves one, and explosions leave it alone.
#pragma once

#include <memory>

#include "enemies/shooters/HoveringGunner.h"

namespace game {

// Stored kind name: "Foe124".
class BossGunner : public HoveringGunner {
public:
    static constexpr int FirstFragment = 390;  // its pieces' first sheet cell
    static constexpr int ContactDamage = 6;
    static constexpr int ShotDamage = 10;

    explicit BossGunner(fw::Vector2 position);

    Sheets CurrentSheets() override { return {Texture, MuzzleTexture, ThrusterTexture}; }
    void Die() override;

    std::shared_ptr<fw::Texture2D> MuzzleTexture;
    std::shared_ptr<fw::Texture2D> ThrusterTexture;

protected:
    // A kind built on this one: its sheets, health and death with its own name and numbers.
    BossGunner(fw::Vector2 position, const char* kindName, Traits traits);
};

}  // namespace game
