/*
 * Fires a damaging jet from a floor emitter to a ceiling emitter on a repeating cycle. StepCycle
 * counts timed steps and, on the firing step, puts Head at the floor mouth. RaiseJet then moves
 * Head up each frame and derives from it JetTop and JetLength, the visible span, which OnTouch
 * uses as the damaging area. Because RaiseJet works from Head, StepCycle has to run before it in
 * Update. The glow reads the same cycle state, so the light follows the jet.
 */
#include "objects/features/DebrisHazard.h"

#include <algorithm>
#include <memory>

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace debris_hazard {
constexpr float EmitterGap = 24.0f;  // the jet runs between the emitters' mouths

}  // namespace debris_hazard
}  // namespace

DebrisHazard::DebrisHazard(fw::Vector2 position) {
    Kind = kind::KindDebrisHazard;
    Texture = LoadSheet(asset::AssetJetEmitter);
    JetTexture = LoadSheet(asset::AssetJet);
    Position = position;
    Size = fw::Vector2(16.0f, Height);
    Depth = 60.0f;
}

void DebrisHazard::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    Advance(Emitter, EmitterSheet, ms);
    StepCycle(ms);
    if (JetRising()) RaiseJet();
    Sparks();
}

void DebrisHazard::StepCycle(int ms) {
    StepTimer += static_cast<float>(ms);
    if (StepTimer <= static_cast<float>(CycleStepMs)) return;
    // The timer restarts from zero and drops the excess, so one update advances at most one step
    // however long the frame was. It also makes StepTimer the time since firing, which DrawGlow
    // uses for the flash.
    StepTimer = 0.0f;
    ++Step;
    // Step is compared after it is raised and before it wraps. With a CycleLength of 4 it is
    // tested as 1, 2, 3 and 4, so FireStep has to lie between 1 and 4 for the jet to fire.
    if (Step == FireStep) {
        Head = static_cast<float>(static_cast<int>(Position.Y + Height - debris_hazard::EmitterGap));
        GameState::PlaySound(cue::CueJetFire, Position);
    }
    if (Step >= CycleLength) Step = 0;
}

// The jet grows out of the floor emitter, travels up and shrinks into the ceiling one.
void DebrisHazard::RaiseJet() {
    const float y = Position.Y;
    // The length is worked out afresh from the full reach each frame and then cut at whichever
    // mouth the jet overlaps. Take a box at Y 0, a height of 400 and a reach of 100, so the mouths
    // are at 24 and 376. With Head at 350 only 26 is out of the floor; at 200 the full 100 shows;
    // at 4 the top stays at 24 and 80 is left.
    JetLength = JetReach;
    Head -= JetSpeed;
    JetTop = Head < y + debris_hazard::EmitterGap ? y + debris_hazard::EmitterGap : Head;
    if (Head < y + debris_hazard::EmitterGap) JetLength -= y + debris_hazard::EmitterGap - Head;
    if (Head > y + Height - debris_hazard::EmitterGap - JetLength)
        JetLength = y + Height - debris_hazard::EmitterGap - Head;
}

void DebrisHazard::Sparks() {
    // Only random draws above 7 make sparks, so most frames have none.
    if (props::Next(0, 10) <= 7) return;
    // The offsets and drifts are paired: the fleck 40 below the top drifts down, and the one 40
    // above the bottom drifts up, both toward the middle.
    const float offsets[] = {40.0f, Height - 40.0f};
    const float drifts[] = {1.0f, -1.0f};
    for (int i = 0; i < 2; ++i) {
        const fw::Color tint(static_cast<uint8_t>(props::Next(100, 255)), 100, 100);
        const float alpha = static_cast<float>(props::Next(222, 255));
        const fw::Vector2 at = Position + fw::Vector2(-4.0f + static_cast<float>(props::Next(0, 20)), offsets[i]);
        GameState::Particles.push_back(std::make_shared<Particle>(at, fw::Vector2(0.0f, drifts[i]), 1, 1, alpha, tint,
                                                                  1, kind::KindParticleFleck, Depth + 0.0456f, 1));
    }
}

void DebrisHazard::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const fw::Rectangle jet(static_cast<int>(Position.X), static_cast<int>(JetTop), 64, static_cast<int>(JetLength));
    const fw::Rectangle body(static_cast<int>(p->Position.X) + 6, static_cast<int>(p->Position.Y), 52, 64);
    // A jet that has barely left the floor does no harm. With a height of 400 it starts at 376,
    // and its top must be above 368 before it hurts.
    if (jet.Intersects(body) && JetTop < Position.Y + Height - 32.0f)
        p->TakeDamage(props::ContactDamage, props::DamageShock, fw::Vector2(0.0f, 0.0f));
}

void DebrisHazard::Draw(fw::SpriteBatch& batch) {
    // One sheet serves both emitters, flipped for the ceiling, and they share a frame so that they
    // animate in step.
    DrawFrame(batch, Texture, EmitterSheet, Position - fw::Vector2(44.0f, 0.0f), Emitter.Frame,
              {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
    DrawFrame(batch, Texture, EmitterSheet, Position + fw::Vector2(-44.0f, Height - 36.0f), Emitter.Frame,
              {.Depth = Depth});
    if (JetRising())
        DrawFrame(batch, JetTexture, JetShown(), fw::Vector2(Position.X - 12.0f, JetTop), 0, {.Depth = Depth - 0.56f});
}

void DebrisHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const fw::Vector2 top = at - fw::Vector2(44.0f, 0.0f);
    DrawFrame(batch, Texture, EmitterSheet, top, 0, {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
    DrawFrame(batch, Texture, EmitterSheet, top + fw::Vector2(0.0f, Height), 0, {.Depth = Depth});
}

// The emitters' beams and caps always; the jet while it rises; the floor's flash as it fires.
void DebrisHazard::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Color faint = fx::GlowWhite(100);
    const float h = Size.Y;
    // The beam starts 36 below the top, and its vertical scale is the height less twice that, so
    // it stretches when the box's height is edited.
    const SpriteSheet beam = WholePicture.WithScale({PixelScale, h - 72.0f});
    const FrameLook faintUpsideDown{.Colour = faint, .Effects = fw::SpriteEffects::FlipVertically, .Depth = 1.0f};
    DrawFrame(batch, renderer.DebrisBeamA, beam, Position + fw::Vector2(-8.0f, 36.0f), 0, faintUpsideDown);
    DrawFrame(batch, renderer.DebrisBeamB, beam, Position + fw::Vector2(-16.0f, 36.0f), 0, faintUpsideDown);
    // The caps use a faint colour, and drawing them four times over the same spot makes them
    // stronger than the single beams.
    for (int k = 0; k < 4; ++k) {
        DrawFrame(batch, renderer.DebrisCap, WholePicture, Position + fw::Vector2(-4.0f, 36.0f), 0, faintUpsideDown);
        DrawFrame(batch, renderer.DebrisCap, WholePicture, Position + fw::Vector2(-4.0f, h - 212.0f), 0,
                  {.Colour = faint, .Depth = 1.0f});
    }
    // Head goes on rising after JetTop has stopped at the ceiling mouth. The jet's glow ends once
    // Head is a full reach above the box.
    if (Head > Position.Y - JetReach) {
        for (int k = 0; k < 2; ++k)
            DrawFrame(batch, renderer.DebrisSpout, JetShown(), fw::Vector2(Position.X - 12.0f, JetTop), 0,
                      {.Colour = fx::GlowWhite(255), .Depth = 1.0f});
    }
    if (Step != FireStep || StepTimer >= 300.0f) return;
    // The flash fades with the time since firing: 255 at 0 ms, 205 at 100 ms and 106 at 299 ms,
    // after which the test above cuts it off.
    const FrameLook flash{.Colour = fx::GlowWhite(255 - static_cast<int>(StepTimer) / 2), .Depth = 1.0f};
    DrawFrame(batch, renderer.DebrisBaseA, WholePicture, Position + fw::Vector2(-72.0f, h - 132.0f), 0, flash);
    DrawFrame(batch, renderer.DebrisBaseB, WholePicture, Position + fw::Vector2(-52.0f, h - 88.0f), 0, flash);
}

namespace {
namespace debris_hazard {

constexpr float ShortestJet = 192.0f;
constexpr float JetWidth = 192.0f;
constexpr float JetStep = 4.0f;
constexpr float JetStepShift = 32.0f;

// H: Down lengthens the jet, Up shortens it while above the shortest, the period sets its width.
void JetKeys(DebrisHazard& d, const EditArrows& k) {
    // Holding Shift makes each step eight times as long, 32 instead of 4.
    const float step = k.Shift ? JetStepShift : JetStep;
    if (k.Down) d.Size.Y += step;
    if (k.Up && d.Size.Y > ShortestJet) d.Size.Y -= step;
    if (k.Period) d.Size.X = JetWidth;
}

// A cycle of no steps would never turn over.
void KeepsACycle(DebrisHazard& d) { d.CycleLength = std::max(d.CycleLength, 1); }

}  // namespace debris_hazard
}  // namespace

const ObjectPropertyList& DebrisHazard::FileProperties() {
    // The stored jet length lasts only until the jet first rises, since RaiseJet then computes it
    // anew. The height is the box's own, so editing it also changes the glow, which is measured
    // from Size.Y.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&DebrisHazard::JetLength)
            .File(key::KeyDebrisLength, Stored::Whole, 0, objectfile::MaxExtent),
        objectfile::Box(objectfile::BoxPart::Height)
            .Held(fw::Keys::H, debris_hazard::JetKeys)
            .Shows(panel::Line1, "Jet height: "),
        ObjectProperty::Of(&DebrisHazard::FireStep)
            .File(key::KeyDebrisEventStep, Stored::Int)
            .Held(fw::Keys::N, edit::UpDown(1))
            .ThenOnKey(debris_hazard::KeepsACycle)
            .Shows(panel::Line2, "Erupts at: "),
        ObjectProperty::Of(&DebrisHazard::CycleLength)
            .File(key::KeyDebrisStepCount, Stored::Int, 1)
            .Held(fw::Keys::T, edit::UpDown(1))
            .ThenOnKey(debris_hazard::KeepsACycle)
            .Shows(panel::Line3, "Cycle ticks: "),
    }};
    return Properties;
}

}  // namespace game
