/*
 * Runs a background hatch through waiting, fading open, counting and releasing one foe. Two values
 * hold its progress: Parameter.Y is the opening, -100 while waiting and then 0 to 1, and Frame is
 * the count, 0 to 9. Update tries the stages in that order, and one clock serves both the count
 * and the sand, so it has to run even when nothing is counted. Drawing and release both subtract
 * Offset, which makes the foe come out of the hatch where it is seen.
 */
#include "objects/features/FoeWaveSpawner.h"

#include <algorithm>
#include <memory>
#include <string>

#include "combat/TumblingDebris.h"
#include "enemies/shooters/Sentry.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace foe_wave_spawner {
constexpr int ClosedCells = 5;
constexpr int SandKind = 32;
constexpr int AirborneEntry = 3;  // the vent foe's falling entry
const fw::Vector2 Outlet{63.0f, 63.0f};
const fw::Vector2 Velocity{2.0f, 0.0f};
const double HalfViewWidth = 640.0;
const double HalfViewHeight = 360.0;
// Well within an int, and small enough for a float to hold each whole number up to it exactly.
const double ShiftLimit = 1048576.0;

bool WaitForTheBoss() { return RoomRulesHere<FoeWaveSpawner::Rules>().WaitForTheBoss; }

// White times the factor, each channel kept within 0..255.
fw::Color Shade(float factor) { return fw::Color::White() * factor; }
}  // namespace foe_wave_spawner
}  // namespace

FoeWaveSpawner::FoeWaveSpawner(fw::Vector2 position) {
    Kind = kind::KindFoeWaveSpawner;
    Texture = LoadSheet(asset::AssetWaveHatch);
    OpenTexture = LoadSheet(asset::AssetWaveHatchOpen);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 55.0f;
    Parameter = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(foe_wave_spawner::ClosedCells)), Waiting);
}

fw::Vector2 FoeWaveSpawner::Offset() const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return fw::Vector2(0.0f, 0.0f);
    const fw::Vector2 camera = query::CameraPosition();
    // A factor from the file may be huge: the shift is kept within reach before it is made whole.
    const auto shift = [](double from, double half, float factor) {
        // The shift is zero when the camera stands at half the view size and grows from there:
        // camera X 1640 with a factor of 0.25 gives (1640 - 640) * 0.25 = 250, so the hatch is
        // drawn 250 units further left.
        return static_cast<float>(static_cast<int>(
            std::clamp((from - half) * factor, -foe_wave_spawner::ShiftLimit, foe_wave_spawner::ShiftLimit)));
    };
    fw::Vector2 offset(0.0f, 0.0f);
    if (level->PlayfieldWidth > NarrowPlayfield)
        offset.X = shift(camera.X, foe_wave_spawner::HalfViewWidth, ParallaxFactor.X);
    if (level->PlayfieldHeight > LowPlayfield)
        offset.Y = shift(camera.Y, foe_wave_spawner::HalfViewHeight, ParallaxFactor.Y);
    return offset;
}

// The sand trickles on the hatch's clock, which each count restarts: none falls while it counts.
void FoeWaveSpawner::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    // A reference, so the 0 that WaitForPlayer writes to Parameter.Y is seen by the tests below in
    // the same update.
    float& opening = Parameter.Y;
    // One frame may pass through several stages: woken, it already opens a little.
    if (opening <= Waiting && !foe_wave_spawner::WaitForTheBoss()) WaitForPlayer();
    // The fade goes by updates, not by time: at 0.005 each it takes about 200 of them. Y jumps
    // from -100 straight to 0, which is why Dormant can test for exact equality.
    if (opening > Waiting && opening < 1.0f) opening += OpeningStep;
    // The test on Frame stops the counting once the foe is out. It also holds after ShowOpen,
    // which sets the last count itself, so no foe follows.
    Count(ms, opening >= 1.0f && Frame < LastCount);
    TrickleSand();
}

void FoeWaveSpawner::WaitForPlayer() {
    if (const Player* player = GameState::PlayerInstance.get()) {
        const fw::Vector2 p = player->Position;
        const float depth = static_cast<float>(TriggerDepth);
        const float half = static_cast<float>(TriggerHalfWidth);
        // The reach lies below the hatch and to both sides of its Position, not of its centre.
        // With the default 300s a hatch at (1000, 200) wakes for X between 700 and 1300 and Y
        // between 200 and 500, limits excluded. A reach of 0 or less admits nobody.
        if (p.Y > Position.Y && p.Y < Position.Y + depth && p.X > Position.X - half && p.X < Position.X + half)
            Parameter.Y = 0.0f;
    }
    if (!CuePlayed) {
        GameState::PlaySound(cue::CueWaveWake, Position);
        CuePlayed = true;
    }
}

void FoeWaveSpawner::Count(int ms, bool counting) {
    const SheetAnimation& count = OpenSheet.Animation;
    // Advance has to run even when nothing is counted: with NeverMs no step falls due, but the
    // time still gathers for TrickleSand. It also has to come before the test on Frame, which it
    // moves.
    if (!Advance(Clock(), counting ? count : count.WithFrameMs(NeverMs), ms) || Frame != LastCount) return;
    auto foe = std::make_shared<Sentry>(Position + foe_wave_spawner::Outlet - Offset());
    foe->State = foe_wave_spawner::AirborneEntry;
    foe->Velocity = foe_wave_spawner::Velocity;
    // Set after construction, so it replaces the health the foe was made with.
    if (foe_wave_spawner::WaitForTheBoss()) foe->Health = BossHallFoeHealth;
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(foe);
    GameState::PlaySound(cue::CueWaveRelease, Position);
}

// Sand trickles once its clock's time, which runs on while it waits, is past SandMs.
void FoeWaveSpawner::TrickleSand() {
    if (!StepDue(Clock(), SheetAnimation{.FrameMs = SandMs})) return;
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    const fw::Vector2 at(props::NextF(x + 32, x + w + 32), props::NextF(y + 32, y + h + 32));
    const float spin = props::NextF(-18, 18);
    const float depth = props::NextF(52, 80) + props::NextF(0, 1000) / 1000.0f;
    GameState::Debris.push_back(
        std::make_shared<TumblingDebris>(at, fw::Vector2(0.0f, 2.0f), 4, 4, spin, depth, foe_wave_spawner::SandKind));
}

void FoeWaveSpawner::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = Position - Offset();
    const float opening = Parameter.Y;
    const int variant = static_cast<int>(Parameter.X);
    if (Frame == LastCount)
        DrawFrame(batch, OpenTexture, OpenSheet, at, LastCount,
                  {.Colour = foe_wave_spawner::Shade(0.8f), .Depth = Depth + 1.0f});
    if (opening > 0.0f) {
        DrawFrame(batch, OpenTexture, OpenSheet, at, Frame,
                  {.Colour = foe_wave_spawner::Shade(opening), .Depth = Depth + 1.0f});
        // The closed picture dims as the open one brightens: at 0.5 the open sheet is shaded 0.5
        // and the closed one 0.8. Up to an opening of 0.3 the closed one stays fully white,
        // because Shade caps it, and at 1 it is no longer drawn.
        if (opening < 1.0f)
            DrawFrame(batch, Texture, HatchSheet, at, variant,
                      {.Colour = foe_wave_spawner::Shade(1.3f - opening), .Depth = Depth});
    } else {
        // While the hatch waits the factor is 1 + 100 = 101, which the cap in Shade turns into
        // plain white.
        DrawFrame(batch, Texture, HatchSheet, at, variant,
                  {.Colour = foe_wave_spawner::Shade(1.0f - opening), .Depth = Depth});
    }
}

void FoeWaveSpawner::DrawEditorMarks(fw::SpriteBatch& batch) {
    if (!GameState::BlankTexture) return;
    const float depth = static_cast<float>(TriggerDepth);
    const float half = static_cast<float>(TriggerHalfWidth);
    const fw::Vector2 marks[] = {Position + fw::Vector2(0.0f, depth), Position - fw::Vector2(0.0f, depth),
                                 Position + fw::Vector2(half, 0.0f), Position - fw::Vector2(half, 0.0f)};
    for (const fw::Vector2& m : marks)
        DrawFrame(batch, GameState::BlankTexture, MarkBox, m, 0,
                  {.Colour = fw::Color::FromInts(255, 255, 255, 200), .Depth = Depth - 0.12f});
}

void FoeWaveSpawner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, HatchSheet, at, static_cast<int>(Parameter.X), {.Depth = Depth});
}

namespace {
namespace foe_wave_spawner {

constexpr int RangeStep = 10;

// E: Down lowers the wave's number, else Up raises it.
void NumberKeys(float& number, const EditArrows& k) {
    if (k.Down)
        number -= 1.0f;
    else if (k.Up)
        number += 1.0f;
}

// R: Up and Down tune the trigger's depth, Left and Right its half width.
void RangeKeys(FoeWaveSpawner& w, const EditArrows& k) {
    // The four tests are independent, so opposite keys held together cancel out and both ranges
    // can change at once.
    if (k.Up) w.TriggerDepth += RangeStep;
    if (k.Down) w.TriggerDepth -= RangeStep;
    if (k.Left) w.TriggerHalfWidth -= RangeStep;
    if (k.Right) w.TriggerHalfWidth += RangeStep;
}

}  // namespace foe_wave_spawner
}  // namespace

const ObjectPropertyList& FoeWaveSpawner::FileProperties() {
    // The R keys are tied to the half width alone, but their handler takes the whole spawner and
    // changes the depth too, so the depth entry needs no keys of its own.
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::X)
            .Held(fw::Keys::E, foe_wave_spawner::NumberKeys)
            .ShowsText(panel::Line1, "Wave trigger"),
        // The file keeps its sideways factor alone.
        ObjectProperty::Of(&FoeWaveSpawner::ParallaxFactor)
            .FileDecimal(key::KeyWaveParallaxX, nullptr, -LevelFileContext::MaxFactor, LevelFileContext::MaxFactor)
            .Held(fw::Keys::W, edit::ParallaxKeys)
            .Shows(panel::Line3, "Parallax: "),
        ObjectProperty::Of(&FoeWaveSpawner::TriggerHalfWidth)
            .File(key::KeyWaveRangeX, Stored::Int)
            .Held(fw::Keys::R, foe_wave_spawner::RangeKeys)
            .Shows(panel::Line2, "Half width: "),
        ObjectProperty::Of(&FoeWaveSpawner::TriggerDepth)
            .File(key::KeyWaveRangeY, Stored::Int)
            .Shows(panel::WaveDepthLine, "Depth: "),
    }};
    return Properties;
}

}  // namespace game
