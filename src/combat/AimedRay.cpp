/*
 * Carries a foe's ray through its whole flight inside one Update call: FlyRay is handed a step
 * that moves the ray, applies the view cull and then tests a living player.
 */
#include "combat/AimedRay.h"

#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

AimedRay::AimedRay(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Damage = RayDamage;
}

void AimedRay::Update(const fw::GameTime&) {
    foeshot::FlyRay(*this, [this] {
        Position = Position + Velocity;
        // From 15, steps 1 to 15 only count down; step 16 is the first that can end the ray.
        if (GraceSteps >= 1)
            --GraceSteps;
        else if (OutsideView())
            Alive = false;
        if (GameState::PlayerInstance && GameState::PlayerInstance->Health > 0) HitPlayer();
    });
}

void AimedRay::Draw(fw::SpriteBatch&) {}

void AimedRay::OnHitWall(int, int) {
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Invulnerable < 1) GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
}

}  // namespace game
