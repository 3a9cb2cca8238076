#include "combat/ChasingBossMissile.h"

#include "combat/BlastEffect.h"
#include "combat/EffectSupport.h"
#include "combat/PuffEffect.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "names/CueNames.h"
#include "shared/GameState.h"

namespace game {

ChasingBossMissile::ChasingBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading, const Kind& kind)
    : kind_(kind) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = kind.StartSpeed;
    HomingDelay = kind.HomingDelay;
    Depth = shot::DepthBelow(kind.DepthBase);
    if (GameState::Content) Texture = GameState::Content->LoadTexture(kind.Sheet);
}

void ChasingBossMissile::Update(const fw::GameTime& gameTime) { ChasePlayer(gameTime, kind_.Chase); }

void ChasingBossMissile::Draw(fw::SpriteBatch& batch) {
    DrawTurned(batch, Texture, kind_.CellWidth, kind_.CellHeight, kind_.Origin, kind_.Scale);
}

void ChasingBossMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    if (kind_.Heard) GameState::PlaySound(cue::CueExplosion, Position);
    BlastPlayer();
    if (kind_.Puffs)
        GameState::TimedEffects.push_back(std::make_shared<PuffEffect>(Position, 1));
    else
        GameState::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
