/*
 * Runs a beam trap from one countdown, ArmedLeftMs, which Arm fills and Update drains. Above
 * FiringMs the emitters only flash as a warning; below it the beam is drawn, gives light and
 * hurts. At zero or less it does nothing until armed again. Draw and DrawGlow test the same time
 * and beam frame, so picture and light keep together.
 */
#include "objects/features/StripHazard.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace strip_hazard {
constexpr int FlashFloor = 9;  // the flicker never cuts a stronger flash short
constexpr int FlashLimit = 80;

// Open windows of the warning flashes: dark for 200 ms, three slow, three quicker, three quick.
constexpr float WarningWindows[][2] = {{1050, 1100}, {1150, 1200}, {1250, 1300}, {1350, 1450}, {1550, 1650},
                                       {1750, 1850}, {1950, 2100}, {2250, 2400}, {2550, 2700}};

bool BeamCueFrame(int frame) {
    return frame == 2 || frame == 6 || frame == 10 || frame == 14 || frame == 18 || frame == 21;
}
}  // namespace strip_hazard
}  // namespace

StripHazard::StripHazard(fw::Vector2 position) {
    Kind = kind::KindStripHazard;
    Texture = LoadSheet(asset::AssetStripEmitter);
    BeamTexture = LoadSheet(asset::AssetStripBeam);
    Position = position;
    Size = fw::Vector2(192.0f, 456.0f);
    Depth = 56.76f;
}

void StripHazard::Arm() {
    // A call while it is not idle is ignored, so a running countdown is not started over.
    if (!Idle()) return;
    ArmedLeftMs = ArmedMs;
    Show(Clock(), 0);
}

// c is the time left, not the time passed, so the windows are met from the last row to the first:
// 2600 is lit, 2500 dark, 2300 lit again. The ends of a window count as dark.
bool StripHazard::EmittersLit(float c) {
    if (c < FiringMs) return true;
    for (const auto& w : strip_hazard::WarningWindows)
        if (c > w[0] && c < w[1]) return true;
    return false;
}

void StripHazard::Update(const fw::GameTime& gameTime) {
    if (ArmedLeftMs <= 0.0f) return;
    const int ms = FrameMs(gameTime);
    // Tested only when Advance reports a step, so a cue sounds once per arrival at its frame. The
    // beam's clock also runs during the warning, and so do its cues.
    if (Advance(Beam, BeamPlay, ms) && strip_hazard::BeamCueFrame(Beam.Frame))
        GameState::PlaySound(cue::CueStripBeam, query::CameraPosition());
    // The last step can take this below zero, hence the tests for zero or less elsewhere.
    ArmedLeftMs -= static_cast<float>(ms);
    // A value above the floor is left alone; one at or below it is drawn anew, so a low draw is
    // replaced on the next update.
    if (GameState::TintCounter2 <= strip_hazard::FlashFloor)
        GameState::TintCounter2 = GameState::SharedRandom.Next(0, strip_hazard::FlashLimit);
}

void StripHazard::OnTouch(const std::string&) {
    // Touching it during the warning does no harm.
    if (ArmedLeftMs <= 0.0f || ArmedLeftMs >= FiringMs) return;
    Player* p = GameState::PlayerInstance.get();
    // Touching the box is not enough: the player's own X must also lie within the beam's reach on
    // both sides.
    if (p && p->Position.X > Position.X - ReachLeft && p->Position.X < Position.X + ReachRight)
        p->TakeDamage(props::ContactDamage, props::DamageShock, fw::Vector2(0.0f, 0.0f));
}

void StripHazard::Draw(fw::SpriteBatch& batch) {
    if (ArmedLeftMs <= 0.0f) return;
    // The beam shows on even frames only, which makes it flicker while it fires.
    DrawParts(batch, Position, EmittersLit(ArmedLeftMs), ArmedLeftMs < FiringMs && Beam.Frame % 2 == 0);
}

// Shows emitters and beam together whatever the countdown says, as an unarmed strip would
// otherwise be invisible in the editor.
void StripHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawParts(batch, at, true, true); }

void StripHazard::DrawParts(fw::SpriteBatch& batch, fw::Vector2 at, bool emitters, bool beam) {
    if (emitters) {
        // The upper emitter is the lower one's picture turned upside down, 112 above the box; the
        // lower one starts at 456, the box's height.
        DrawFrame(batch, Texture, WholePicture, at - fw::Vector2(0.0f, 112.0f), 0,
                  {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
        DrawFrame(batch, Texture, WholePicture, at + fw::Vector2(0.0f, 456.0f), 0, {.Depth = Depth});
    }
    // Two clock frames share a picture: frame 6 shows picture 3, and in play frame 7 shows none.
    if (beam) DrawFrame(batch, BeamTexture, BeamSheet, at - fw::Vector2(32.0f, 0.0f), Beam.Frame / 2, {.Depth = Depth});
}

// The beam's light, on its even frames while it fires.
void StripHazard::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (!(ArmedLeftMs > 0.0f && ArmedLeftMs < FiringMs) || Beam.Frame % 2 != 0) return;
    // Uses the beam's own sheet, offset and picture number, so the light lies exactly over the
    // beam; a change to one must be made to the other.
    DrawFrame(batch, renderer.StripGlow, BeamSheet, Position - fw::Vector2(32.0f, 0.0f), Beam.Frame / 2,
              {.Colour = fx::GlowWhite(255), .Depth = 0.0f});
}

const ObjectPropertyList& StripHazard::FileProperties() {
    // Group is the one value kept in the file; the countdown is not stored.
    static const ObjectPropertyList Properties{
        {ObjectProperty::Of(&StripHazard::Group).File(key::KeyStripSetting, Stored::Int)}};
    return Properties;
}

}  // namespace game
