/*
 * Refills the player's shield after a short charge. OnTouch starts the re-arm timer and the
 * animation together; Update then runs each on its own, and the step into ShieldFrame does the
 * refill. Frame 0 is the resting picture, so a Frame above 0 means charging.
 */
#include "objects/features/ShieldStation.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {}

ShieldStation::ShieldStation(fw::Vector2 position) {
    Kind = kind::KindPlayerWatcher;
    Texture = LoadSheet(asset::AssetShieldStation);
    Position = position;
    Size = fw::Vector2(32.0f, 156.0f);
    Depth = RandomDepth(80.0, 100, 100.0);
    LightTexture = LoadSheet(asset::AssetShieldLight);
}

void ShieldStation::OnTouch(const std::string&) {
    // Exactly 0 still refuses: with 16 ms updates, 4000 reaches 0 after 250 of them, and the next,
    // at -16, re-arms it.
    if (RearmTimer >= 0) return;
    RearmTimer = RearmMs;
    Restart(Clock(), 1);
}

void ShieldStation::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (RearmTimer >= 0) RearmTimer -= ms;  // running on below 0 re-arms it
    if (Frame < 1) return;
    // Happens once per charge, two steps of 120 ms after the touch, whether or not the player is
    // still touching.
    if (Advance(Clock(), BodySheet, ms) && Frame == ShieldFrame)
        if (Player* p = GameState::PlayerInstance.get()) p->Shield = FullShield;  // set, not added
}

void ShieldStation::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position, Frame, {.Depth = Depth});
}

void ShieldStation::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

// While it charges, its light flickers at five random strengths.
void ShieldStation::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (Frame <= 0) return;
    for (int k = 0; k < 5; ++k)
        DrawFrame(batch, LightTexture, LightSheet, Position + fw::Vector2(0.0f, 16.0f), 0,
                  {.Colour = fx::GlowWhite(GameState::SharedRandom.Next(255)), .Depth = 1.0f});
}

}  // namespace game
