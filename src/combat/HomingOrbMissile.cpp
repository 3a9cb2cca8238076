/*
 * Flies an orb that chases the player by heading, using the shared missile steps. Update homes,
 * adjusts speed and turn rate, and moves before it tests the player, gates and tiles, so contact
 * is judged at the new position. Contacts that burst the orb go through OnHitWall. Every fourth
 * update also stores a point in a ring of three, which Draw reads for the faint copies.
 */
#include "combat/HomingOrbMissile.h"

#include "combat/DeathBurstEffect.h"
#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {}  // namespace

HomingOrbMissile::HomingOrbMissile(fw::Vector2 position, fw::Vector2 velocity, bool facingLeft) {
    Position = position;
    Velocity = velocity;
    Heading = facingLeft ? 270.0f : 90.0f;
    TargetAngle = Heading;
    Speed = 3.0f;
    // The first homing step lowers this to 0, which already counts as due, so there is no straight
    // flight beforehand.
    HomingDelay = 1;
    Depth = shot::DepthBelow(69.0);
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetMissileOrb);
}

void HomingOrbMissile::Update(const fw::GameTime& gameTime) {
    Player* player = GameState::PlayerInstance.get();
    if (player) {
        const fw::Point centre = player->Centre();
        HomingStep(centre.X - fw::Trunc(Position.X), centre.Y - fw::Trunc(Position.Y), true);
    }
    RampSpeed(SpeedCap);
    // At 0.01 an update the turn rate takes about 180 updates to fall from 2.6 to 0.8, so the
    // orb's curves widen as it ages.
    DecayTurnRate(TurnStep, TurnFloor);
    Move();
    CullOutsideView();
    AnimateFrames(gameTime, FrameMs, Frames);
    if (player && TouchesPlayer()) {
        // Health is read before the damage is dealt, so this hit cannot change whether the orb
        // bursts.
        if (player->Health > 0) OnHitWall(NoCell, NoCell);
        // The push is away from the orb: one to the player's right knocks him left, and both cases
        // lift him.
        player->TakeDamage(TouchDamage, 0, fw::Vector2(Position.X > player->Position.X ? -10.0f : 10.0f, -12.0f));
    }
    HitBarriers(ShotRole::ClosedGate);
    HitTiles();
    if (++TrailCounter > TrailEvery) {
        TrailCounter = 0;
        Trail[static_cast<size_t>(TrailSlot)] = Position;
        // The slot now names the oldest point, which is the next to be overwritten.
        if (++TrailSlot > 2) TrailSlot = 0;
    }
}

void HomingOrbMissile::Draw(fw::SpriteBatch& batch) {
    const float scale = static_cast<float>(GameState::SharedRandom.Next(3, 6));
    DrawFrame(batch, Texture, OrbSheet.WithScale(scale), shot::Snapped(Position), Frame, {.Depth = Depth});
    for (int i = TrailSlot; i <= TrailSlot + 2; ++i) {
        // With TrailSlot at 1 the order is 1, 2, 0, from oldest to newest. The scale follows the
        // slot, not the age, so slot 0 is always drawn at 1 and slot 2 at 3.
        const int j = i % 3;
        DrawFrame(batch, Texture, OrbSheet.WithScale(static_cast<float>(j + 1)), Trail[static_cast<size_t>(j)], Frame,
                  {.Colour = fw::Color::White() * 0.2f, .Depth = Depth});
    }
}

void HomingOrbMissile::OnHitWall(int, int) {
    SpawnImpactDebris(SideTop, Position);
    GameState::PlaySound(cue::CueMissileBurst, query::CameraPosition(Position));
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position));
    Alive = false;
}

void HomingOrbMissile::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    for (float scale : {4.0f, 3.0f})
        DrawFrame(batch, renderer.MissileGlow, GlowSheet.WithScale(scale), Position, 0,
                  {.Colour = fx::GlowWhite(150), .Rotation = GlowRotation(), .Depth = 1.0f});
}

}  // namespace game
