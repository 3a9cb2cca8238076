/*
 * Carries an orb from launch to wall hit: the constructor sets its size, animation and damage, Fly
 * moves it before testing the view and the player, and OnHitWall leaves debris and marks it dead.
 */
#include "combat/StraightOrb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ImpactEffect.h"
#include "shared/GameState.h"

namespace game {

StraightOrb::StraightOrb(fw::Vector2 position, fw::Vector2 velocity, const char* sheet, int frameSize, int frames) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(sheet);
    FrameWidth = frameSize;
    FrameHeight = frameSize;
    // Integer halving: a frame 15 wide has its origin at 7, not 7.5.
    Origin = fw::Vector2(static_cast<float>(frameSize / 2), static_cast<float>(frameSize / 2));
    FrameCount = frames;
    FrameRate = OrbFrameMs;
    Depth = foeshot::DepthBelow(89.0, 1000);
    Damage = OrbDamage;
}

void StraightOrb::Fly(const fw::GameTime& gameTime) {
    // Velocity counts per update; elapsed time drives only the animation.
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime),
                     {.FrameMs = static_cast<float>(FrameRate), .Last = FrameCount - 1});
    CullAndHitPlayer();
}

void StraightOrb::OnHitWall(int, int) {
    SpawnImpactDebris(SideTop, Position);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
}

}  // namespace game
