// The level's hovering gunner: placed in levels, by a marker tile and by its nest. Its sheets come
// from the texture registry at each draw; its muzzle flash and jet also shine in the glow layer.
// Every kill counts toward the two gunner achievements, and an explosion finishes it at once.
#pragma once

#include "enemies/FoeProperties.h"
#include "enemies/shooters/HoveringGunner.h"

namespace game {

// Stored kind name: "Foe123".
class LevelGunner : public HoveringGunner {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr int ContactDamage = 4;

    explicit LevelGunner(fw::Vector2 position);

    Sheets CurrentSheets() override;
    void Die() override;
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
};

}  // namespace game
