/*
 * A fixed contact hazard whose only changing state is its animation clock. Update advances that
 * clock and Draw shows the resulting frame, while a hit is passed to the shot's own wall response
 * and leaves Health alone.
 */
#include "enemies/contact/Lurker.h"

#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

Lurker::Lurker(fw::Vector2 position) {
    KindName = kind::KindLurker;
    Standard = {.ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    // Whole steps spread lurkers over several depths and hundredths separate those sharing one: 4
    // and 37 give 64.37.
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(6)) +
            static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Texture = LoadSheet(asset::AssetLurkerSheet);
    Facing = -1;
    Health = 10;
}

void Lurker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void Lurker::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position), Frame, {.Effects = Flip, .Depth = Depth});
}

void Lurker::TakeHit(Projectile& shot) { shot.OnHitWall(0, 0); }

void Lurker::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), BodySheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
}

}  // namespace game
