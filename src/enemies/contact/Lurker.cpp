#include "enemies/contact/Lurker.h"

#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
const fw::Vector2 LurkerOrigin{12.0f, 7.0f};
}

Lurker::Lurker(fw::Vector2 position) {
    KindName = kind::KindLurker;
    Standard = {.ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(6)) +
            static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Texture = LoadSheet(asset::AssetLurkerSheet);
    Facing = -1;
    Health = 10;
}

void Lurker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    batch.Draw(Texture, at, fw::Rectangle(0, 0, FrameWidth, FrameHeight), fw::Color::White(), 0.0f, LurkerOrigin, 4.0f,
               fw::SpriteEffects::None, Depth);
}

void Lurker::Draw(fw::SpriteBatch& batch) {
    batch.Draw(Texture, foegrid::Truncated(Position), fw::Rectangle(Frame * FrameWidth, 0, FrameWidth, FrameHeight),
               fw::Color::White(), 0.0f, LurkerOrigin, 4.0f, Flip, Depth);
}

void Lurker::TakeHit(Projectile& shot) { shot.OnHitWall(0, 0); }

void Lurker::Update(const fw::GameTime& gameTime) {
    FrameTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (FrameTimer <= FrameMs) return;
    FrameTimer = 0.0f;
    Frame = Frame >= LastFrame ? 0 : Frame + 1;
}

}  // namespace game
