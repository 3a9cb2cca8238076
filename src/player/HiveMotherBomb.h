// One boss's bomb: it explodes as soon as it falls below a line of the arena (or by its fuse); its blast
// breaks blocks and releases shots but never hurts the player directly.
#pragma once

#include "player/ThrownObject.h"

namespace game {

class HiveMotherBomb : public ThrownObject {
public:
    HiveMotherBomb();

    static constexpr int BurstShotDamage = 2;
    static constexpr float TriggerLine = 460.0f;

    // The trigger line first, then the base update.
    void Update(const fw::GameTime& gameTime) override;

    void Detonate() override;
};

}  // namespace game
