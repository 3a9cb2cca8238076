/*
 * Flies a foe's bomb one axis at a time and sets it off once it rests. Update runs the whole
 * flight itself instead of calling the base update.
 */
#include "player/HangingBomberBomb.h"

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "player/BombBlasts.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

HangingBomberBomb::HangingBomberBomb() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetHangingBomberBomb);
}

void HangingBomberBomb::Update(const fw::GameTime& gameTime) {
    LeaveLevel();
    RecordTrail();
    Animate(gameTime, FrameMs, Frames);
    if (Alive && !Resting) {
        DragAndFall();
        Position.X += Velocity.X;
        // X is moved and corrected before Y moves, so each contact is settled on the axis that
        // caused it.
        HitTiles(Player::AxisHorizontal);
        HitObjects(Player::AxisHorizontal);
        Position.Y += Velocity.Y;
        HitTiles(Player::AxisVertical);
        HitObjects(Player::AxisVertical);
    }
    // Tested after the move, so a bomb that comes to rest this frame also explodes this frame.
    if (Resting) Detonate();
}

void HangingBomberBomb::Draw(fw::SpriteBatch& batch) {
    DrawTrail(batch, fw::Color::Red(), 0.0f);
    DrawFrame(batch, Texture, BodySheet, Position, Frame, {.Depth = Depth});
}

void HangingBomberBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
