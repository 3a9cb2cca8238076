/*
 * Drives a charge whose sheet frame is also its state. OnTouch lights it by moving the clock off
 * Unlit; from then on Update advances the clock and fires the blast and a second smoke burst as
 * their frames come up. The fuse sound sits in the shared GameState::LoopingCue, which both
 * lighting and blast stop first. The blast also sets a story flag, throws the player and scatters
 * particles and debris into the global lists.
 */
#include "objects/features/ExplosiveCharge.h"

#include <memory>

#include "combat/Particle.h"
#include "combat/TumblingDebris.h"
#include "fw/Cue.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace explosive_charge {
// Lit, its fuse burns down to the spent frame and holds it: spent, it is never unlit again.
constexpr SpriteSheet Sheet{
    .FrameWidth = 94,
    .FrameHeight = 79,
    .Animation = {.FrameMs = ExplosiveCharge::StepMs, .Last = ExplosiveCharge::SpentFrame, .End = SheetEnd::Hold}};
constexpr int SmokePerBurst = 40;
constexpr int DebrisPerBurst = 10;
// Each piece of a burst gets its own kind, from 580 to 589.
constexpr int FirstDebrisKind = 580;
const fw::Vector2 Throw{20.0f, -10.0f};  // the player's velocity after the blast, wherever he is

void StopLoopingCue() {
    if (GameState::LoopingCue) GameState::LoopingCue->Stop(true);
}
}  // namespace explosive_charge
}  // namespace

ExplosiveCharge::ExplosiveCharge(fw::Vector2 position) {
    Kind = kind::KindExplosiveCharge;
    Texture = LoadSheet(asset::AssetExplosiveCharge);
    Position = position;
    Size = fw::Vector2(24.0f, 64.0f);
    Depth = 60.8f;
    Persist = false;
}

void ExplosiveCharge::OnTouch(const std::string&) {
    // Covers the spent frame too, so a burnt-out charge shows no prompt.
    if (Frame != Unlit) return;  // once lit, a second press must not start the fuse again
    if (Player* p = GameState::PlayerInstance.get()) p->TalkPrompt = 1;
    if (!InputState::ActionSpacePressed()) return;
    // Leaving Unlit is what starts the fuse, since Update does nothing before that. At 80 ms a
    // frame the blast comes about 320 ms later, four frames on.
    Restart(Clock(), FuseFrame);
    explosive_charge::StopLoopingCue();
    // Without a sound bank the slot becomes null, so the cue just stopped is not played again by
    // the next line.
    GameState::LoopingCue = GameState::SoundBank ? GameState::SoundBank->GetCue(cue::CueChargeFuse) : nullptr;
    if (GameState::LoopingCue) GameState::LoopingCue->Play();
}

void ExplosiveCharge::Update(const fw::GameTime& gameTime) {
    if (Frame == Unlit) return;
    const SheetStep step = Advance(Clock(), explosive_charge::Sheet, FrameMs(gameTime));
    // Goes on only when the frame has just changed. A frame lasts several updates, and without
    // this test the blast would repeat in each of them.
    if (!step || step.Ended) return;
    if (Frame == BlastFrame) Blast();
    if (Frame == SecondBurstFrame) Smoke(false);
}

void ExplosiveCharge::Blast() {
    // Set at the blast and not at the lighting, so a fuse that never burns down leaves no mark on
    // the progress record.
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->StoryFlag11 = true;
    // Ends the fuse sound before the blast is heard.
    explosive_charge::StopLoopingCue();
    GameState::PlaySound(cue::CueChargeBlast, Position);
    // Replaces the player's velocity, so the throw is the same whether he was running, falling or
    // standing still.
    if (Player* p = GameState::PlayerInstance.get()) p->Velocity = explosive_charge::Throw;
    Smoke(true);
}

// Forty puffs of smoke around the charge, the first ten with a piece of debris.
void ExplosiveCharge::Smoke(bool withDebris) {
    const int depthBase = static_cast<int>(Depth);
    for (int i = 0; i < explosive_charge::SmokePerBurst; ++i) {
        const float rx = static_cast<float>(props::Next(-96, 96));
        const float ry = static_cast<float>(props::Next(-96, 96));
        // The burst is centred up and to the left of Position: for a charge at (1000, 500) the
        // centre is (840, 404) and the puffs spread up to 96 units each way.
        const fw::Vector2 p = Position - fw::Vector2(160.0f, 96.0f) + fw::Vector2(rx, ry);
        const int scale = props::Next(3, 8);
        const fw::Vector2 v(static_cast<float>(props::Next(-1, 1)), static_cast<float>(props::Next(-4, 0)));
        // The upper bound grows with i, so later puffs spread over more depths: with Depth 60.8
        // the first draws from 62 to 68, the last from 62 to 107. A Depth of 67 or more would put
        // the first puff's lower bound above its upper one.
        const float depth = static_cast<float>(props::Next(depthBase + 2, i + 68)) + 0.33f;
        GameState::Particles.push_back(std::make_shared<Particle>(p, v, 16, 16, 255.0f, fw::Color::White(), scale,
                                                                  kind::KindParticleExplosion, depth, 15));
        // Debris starts from the same point as its puff and flies right and upward, as the player
        // is thrown.
        if (!withDebris || i >= explosive_charge::DebrisPerBurst) continue;
        const fw::Vector2 dv(static_cast<float>(props::Next(40, 130)) / 10.0f,
                             static_cast<float>(props::Next(-60, -40)) / 10.0f);
        const float spin = static_cast<float>(props::Next(-18, 18));
        const float debrisDepth =
            static_cast<float>(props::Next(52, 70)) + static_cast<float>(props::Next(0, 1000)) / 1000.0f;
        GameState::Debris.push_back(
            std::make_shared<TumblingDebris>(p, dv, 32, 32, spin, debrisDepth, explosive_charge::FirstDebrisKind + i));
    }
}

void ExplosiveCharge::Draw(fw::SpriteBatch& batch) {
    // Drawn at a fixed depth; the Depth member serves as the base for the smoke.
    DrawFrame(batch, Texture, explosive_charge::Sheet, Position - fw::Vector2(384.0f, 256.0f), Frame,
              {.Depth = 56.92f});
}

}  // namespace game
