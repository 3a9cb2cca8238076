/*
 * Animates a pickup while it is Alive and, on the first touch, sets the player's boost timer,
 * shows a notice and switches the music. The music goes through GameState::LoopingCue, a single
 * slot shared with other looping sounds, so whatever played there is stopped first.
 */
#include "objects/features/EnergyBoost.h"

#include "combat/EffectSupport.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

EnergyBoost::EnergyBoost(fw::Vector2 position) {
    Kind = kind::KindMessageSign;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetEnergyBoost);
    GlowTexture = LoadSheet(asset::AssetEnergyBoostGlow);
}

void EnergyBoost::Update(const fw::GameTime& gameTime) {
    if (Alive) Advance(Clock(), BodySheet, FrameMs(gameTime));
}

void EnergyBoost::StartBoostMusic() {
    // Stopped before the bank is checked, so the old cue falls silent even when there is no bank
    // to take a new one from.
    if (GameState::LoopingCue) GameState::LoopingCue->Stop(true);
    const auto bank = GameState::SoundBank;
    if (!bank) return;
    GameState::LoopingCue = bank->GetCue(cue::CueBoostMusic);
    GameState::LoopingCue->Play();
}

void EnergyBoost::OnTouch(const std::string&) {
    // Both contact passes of a frame may touch it: the first takes it out of play.
    if (!Alive) return;
    // Cleared before the effects, so a second contact pass cannot repeat them, and Update and Draw
    // leave the object alone from here on.
    Alive = false;
    // Assigned, not added: a second boost picked up with 4000 ms left gives 10000, not 14000.
    if (Player* player = GameState::PlayerInstance.get()) player->EnergyBoostTimer = BoostMs;
    if (Notices* hud = Notices::Current()) hud->ShowNotification(text::TextEnergyBoost, fw::Color::White());
    StartBoostMusic();
}

void EnergyBoost::Draw(fw::SpriteBatch& batch) {
    if (!Alive || !Texture) return;
    // Half of the 64-unit box, because the sheet's origin is the middle of its frame.
    DrawFrame(batch, Texture, BodySheet, Position + fw::Vector2(32.0f, 32.0f), Frame, {.Depth = Depth});
}

void EnergyBoost::DrawPreview(fw::SpriteBatch&, fw::Vector2) {}

void EnergyBoost::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    DrawFrame(batch, GlowTexture, GlowSheet, TileBodyCentre(), 0, {.Colour = fx::GlowWhite(100), .Depth = 1.0f});
}

}  // namespace game
