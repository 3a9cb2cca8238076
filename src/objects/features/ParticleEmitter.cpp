/*
 * Releases particles or debris from random points in a box on a timer. Update gathers elapsed
 * milliseconds and, once a burst is due, calls Release once per item; Release picks the point and
 * depth, then builds smoke, a spark or debris according to Mode. Sparks and debris take their
 * velocity from Heading, while smoke drifts by its own random speed. The results go into the
 * shared lists in GameState, and the property list at the end ties the emitter's fields to
 * level-file keys and editor controls.
 */
#include "objects/features/ParticleEmitter.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "combat/Particle.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace particle_emitter {
constexpr float FlightSpeed = 10.0f;  // sparks and debris, units per frame
constexpr int RareDebrisKind = 31;    // one burst item in ten brings a second piece of this look
constexpr int DebrisKind = 32;

// Release passes 0 to 4, so black, grey and white each come up once in five and yellow, for 0 and
// 4, twice in five.
fw::Color SparkColour(int pick) {
    switch (pick) {
        case 1:
            return fw::Color(0, 0, 0);
        case 2:
            return fw::Color(128, 128, 128);
        case 3:
            return fw::Color::White();
        default:
            return fw::Color(255, 255, 0);
    }
}

void AddDebris(fw::Vector2 at, fw::Vector2 velocity, int kind) {
    // Upper bounds are excluded: spin is -18 to 17, and depth runs from 52 to just under 80 in
    // thousandths.
    const float spin = static_cast<float>(props::Next(-18, 18));
    const float depth = static_cast<float>(props::Next(52, 80)) + static_cast<float>(props::Next(0, 1000)) / 1000.0f;
    GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, velocity, 4, 4, spin, depth, kind));
}
}  // namespace particle_emitter
}  // namespace

ParticleEmitter::ParticleEmitter(fw::Vector2 position, fw::Vector2 size) {
    Kind = kind::KindParticleEmitter;
    Position = position;
    Size = size;
    Depth = 40.0f;
}

void ParticleEmitter::Update(const fw::GameTime& gameTime) {
    BurstTimer += static_cast<float>(FrameMs(gameTime));
    // A level file may give a rate of 0 or less: such an emitter stays quiet rather than divide by it.
    if (Rate <= 0 || BurstTimer <= static_cast<float>(1000 / Rate)) return;
    // Setting the timer to zero drops the overshoot, so one update makes at most one burst. At
    // Rate 10 the limit is 100 ms; with updates of 16 ms the burst comes at 112 ms.
    BurstTimer = 0.0f;
    for (int i = 0; i < Count; ++i) Release();
}

// The emitter's direction turned by up to its spread, at flight speed.
fw::Vector2 ParticleEmitter::Heading() {
    // A negative spread counts as 0, for which Next(0, 0) gives 0 and the direction stays exact.
    const int spread = Spread < 0 ? 0 : Spread;
    // The upper bound is excluded, so a spread of 1 draws -1 or 0 and an Angle of 180 becomes 181
    // or 180.
    const float angle = Angle - static_cast<float>(props::Next(-spread, spread));
    return GameState::DirectionFromAngle(angle * fw::Pi / 180.0f) * particle_emitter::FlightSpeed;
}

void ParticleEmitter::Release() {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    // Next returns the low bound when the range is empty, so a box without width or height
    // releases from its left or top edge.
    const fw::Vector2 p(static_cast<float>(props::Next(x, x + static_cast<int>(Size.X))),
                        static_cast<float>(props::Next(y, y + static_cast<int>(Size.Y))));
    const int t = static_cast<int>(Depth);
    // Draws one of two neighbouring depths for a particle: with Depth 40 that is 40.033 or 41.033.
    // Debris does not use it, since AddDebris picks its own.
    auto depth = [t] { return static_cast<float>(props::Next(t, t + 2)) + 0.033f; };
    // Smoke is handled first and returns, because it ignores Angle and Spread and needs no
    // heading.
    if (Mode == ParticleEmitterMode::Smoke || Mode == ParticleEmitterMode::SmokeAlt ||
        Mode == ParticleEmitterMode::SmokeAltDark) {
        const fw::Color tint = Mode == ParticleEmitterMode::SmokeAltDark ? fw::Color(50, 50, 50) : fw::Color::White();
        const char* kind =
            Mode == ParticleEmitterMode::Smoke ? kind::KindParticleExplosion : kind::KindParticleEmitterPuff;
        const int scale = props::Next(3, 8);
        // The sideways speed is -1 or 0 and the vertical speed -4 to -1, so smoke moves upwards
        // from the start.
        const fw::Vector2 v(static_cast<float>(props::Next(-1, 1)), static_cast<float>(props::Next(-4, 0)));
        GameState::Particles.push_back(
            std::make_shared<Particle>(p, v, 16, 16, 255.0f, tint, scale, kind, depth(), ParticleRate));
        return;
    }
    const fw::Vector2 v = Heading();
    if (Mode == ParticleEmitterMode::Sparks) {
        const fw::Color colour = particle_emitter::SparkColour(props::Next(0, 5));
        GameState::Particles.push_back(
            std::make_shared<Particle>(p, v, 1, 1, 255.0f, colour, 1, kind::KindParticleFleck, depth(), ParticleRate));
        return;
    }
    // Next(0, 10) gives 0 to 9, so a 9 is one chance in ten. The rare piece is an extra: the
    // ordinary piece follows in either case, with the same point and velocity.
    if (props::Next(0, 10) == 9) particle_emitter::AddDebris(p, v, particle_emitter::RareDebrisKind);
    particle_emitter::AddDebris(p, v, particle_emitter::DebrisKind);
}

void ParticleEmitter::DrawEditorMarks(fw::SpriteBatch& batch) {
    DrawFrame(batch, GameState::BlankTexture, SizeBox(), Position, 0,
              {.Colour = fw::Color::White() * 0.8f, .Depth = Depth});
}

void ParticleEmitter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, GameState::BlankTexture, SizeBox(), at, 0, {.Colour = fw::Color(255, 255, 0), .Depth = Depth});
}

namespace {
namespace particle_emitter {

constexpr float AreaStep = 4.0f;
constexpr float AreaStepShift = 32.0f;
constexpr float AngleStep = 15.0f;
constexpr float FullTurnDegrees = 360.0f;
// The mode value is the index here, so the order must match ParticleEmitterMode. The array's
// length also decides where NextMode wraps.
constexpr std::array<const char*, 5> ModeNames{"Smoke", "SmokeAlt", "Sparks", "Debris", "SmokeAltDark"};

// E: the next mode, the last wrapping to the first; a mode the editor does not know stays.
void NextMode(int& mode, const EditArrows&) {
    // With five names last is 4: mode 2 becomes 3, 4 becomes 0, and an unlisted 7 stays 7.
    const int last = static_cast<int>(ModeNames.size()) - 1;
    if (mode >= 0 && mode <= last) mode = mode == last ? 0 : mode + 1;
}

std::string ModeName(ParticleEmitter& e) {
    // The range is tested before indexing, so a mode outside the table is shown as its number.
    const bool named = e.Mode >= 0 && e.Mode < static_cast<int>(ModeNames.size());
    return named ? std::string(ModeNames[static_cast<size_t>(e.Mode)]) : levelvalue::IntText(e.Mode);
}

}  // namespace particle_emitter
}  // namespace

const ObjectPropertyList& ParticleEmitter::FileProperties() {
    using P = ObjectProperty;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The mode kinds inside follow the same order as the numeric modes.
    static const ObjectPropertyList Properties{
        .Values = {
            P::Of(&ParticleEmitter::Count)
                .File(key::KeyCount, Stored::Int, 0, objectfile::MaxPerBurst)
                .Held(fw::Keys::I, edit::UpDown(1).Within(1, edit::LargestCount))
                .Shows(panel::Line1, "Per burst: "),
            P::Of(&ParticleEmitter::Rate)
                .File(key::KeySpeed, Stored::Int, 0, LevelFileContext::MaxFrames)
                .Held(fw::Keys::P, edit::UpDown(1).Within(1, edit::LargestCount))
                .Shows(panel::Line2, "Bursts a second: "),
            P::Of(&ParticleEmitter::ParticleRate)
                .File(key::KeyEmitterParticleValue, Stored::Int)
                .Held(fw::Keys::T, edit::UpDown(1).Within(1, edit::LargestCount))
                .Shows(panel::Line3, "Particle rate: "),
            objectfile::Box(objectfile::BoxPart::Both)
                .Held(fw::Keys::W, edit::Point(particle_emitter::AreaStep, particle_emitter::AreaStepShift))
                .Shows(panel::Line4, "Area: "),
            P::Of(&ParticleEmitter::Mode)
                .FileNamed(key::KeyEmitterMode,
                           {kind::KindEmitterMode0, kind::KindEmitterMode1, kind::KindEmitterMode2,
                            kind::KindEmitterMode3, kind::KindEmitterMode4},
                           "an emitter mode")
                .Pressed(fw::Keys::E, particle_emitter::NextMode)
                .ShowsMade(panel::Line5, "Mode: ", particle_emitter::ModeName),
            P::Of(&ParticleEmitter::Angle)
                .Pressed(fw::Keys::R, edit::Cycle(particle_emitter::AngleStep, 0.0f, particle_emitter::FullTurnDegrees))
                .Shows(panel::Line6, "Angle: "),
        }};
    return Properties;
}

}  // namespace game
