// The live lists a test's cases empty between them: what the frames of one case left flying (particles,
// timed effects, debris, pickups, smoke sources, shots and thrown objects) must not reach the next case.
#pragma once

#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "player/ThrownObject.h"
#include "shell/MainGame.h"

namespace game::test {

inline void ClearLiveLists() {
    MainGame::Particles.clear();
    MainGame::TimedEffects.clear();
    MainGame::Debris.clear();
    MainGame::Pickups.clear();
    MainGame::SmokeSources.clear();
    MainGame::Projectiles.clear();
    MainGame::ThrownObjects.clear();
}

}  // namespace game::test
