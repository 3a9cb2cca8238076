/*
 * Animates and draws a collectable that works once. The first touch clears Alive, restarts the
 * player's power-up and afterimage counters, shows a notice and starts the boost music; after that
 * Update and Draw do nothing.
 */
#include "objects/features/PowerUpItem.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/features/EnergyBoost.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

PowerUpItem::PowerUpItem(fw::Vector2 position) {
    Kind = kind::KindMessageSignB;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetPowerUpItem);
    GlowTexture = LoadSheet(asset::AssetPowerUpGlow);
}

void PowerUpItem::Update(const fw::GameTime& gameTime) {
    if (Alive) Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void PowerUpItem::OnTouch(const std::string&) {
    if (!Alive) return;
    // Cleared before the effects, so a second touch cannot trigger them again.
    Alive = false;
    // The timer is set, not added to, so a power-up taken while another runs starts the count
    // over. Without a player the notice and music still follow.
    if (Player* player = GameState::PlayerInstance.get()) {
        // The power-up timer counts up from 1 while it runs.
        player->PowerUpTimer = 1;
        player->AfterimageTimer = 0.0f;
        player->AfterimageIndex = 0;
    }
    if (Notices* hud = Notices::Current()) hud->ShowNotification(text::TextPowerUp, fw::Color::White());
    EnergyBoost::StartBoostMusic();
}

void PowerUpItem::Draw(fw::SpriteBatch& batch) {
    if (Alive) DrawPreview(batch, Position);
}

void PowerUpItem::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

void PowerUpItem::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    // The light is drawn about the body's centre, with GlowSheet's origin of 17, 17 as its pivot.
    DrawFrame(batch, GlowTexture, GlowSheet, TileBodyCentre(), 0, {.Colour = fx::GlowWhite(100), .Depth = 1.0f});
}

}  // namespace game
