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
        HitTiles(Player::AxisHorizontal);
        HitObjects(Player::AxisHorizontal);
        Position.Y += Velocity.Y;
        HitTiles(Player::AxisVertical);
        HitObjects(Player::AxisVertical);
    }
    if (Resting) Detonate();
}

void HangingBomberBomb::Draw(fw::SpriteBatch& batch) {
    if (!Resting) {
        float alpha = 0.0f;
        for (int k = 0; k < TrailLength; ++k) {
            const int slot = (TrailIndex + k) % TrailLength;
            alpha += 0.1f;
            batch.Draw(Texture, Trail[static_cast<size_t>(slot)], fw::Rectangle(4 * CellSize, 0, CellSize, CellSize),
                       fw::Color::Red() * alpha, 0.0f, fw::Vector2(3.5f, 3.5f), 3.0f + static_cast<float>(k) / 10.0f,
                       fw::SpriteEffects::None, Depth - 2.0f + alpha);
        }
    }
    batch.Draw(Texture, Position, fw::Rectangle(Frame * Cell, 0, Cell, Cell), fw::Color::White(), 0.0f,
               fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void HangingBomberBomb::Detonate() { blast::FoeBlast(*this, true, BurstShotDamage, cue::CueExplosion); }

}  // namespace game
