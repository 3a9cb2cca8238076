#include "dialogue/FlightSequence.h"

#include <algorithm>
#include <cstdint>

#include "fw/ContentManager.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "fw/VirtualGamepad.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/SongTable.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"
#include "shared/SpriteSheet.h"

namespace game {

namespace {
namespace flightsequence {

constexpr fw::Vector2 HalfView{640.0f, 360.0f};
constexpr fw::Vector2 ShipPlace{210.0f, 150.0f};  // from the view's top-left
constexpr int ExhaustFade = 19;                   // per frame
constexpr float BobStepMs = 400.0f;
constexpr int BobCycle = 6;
constexpr int BobRiseSteps = 3;
constexpr int FadeDivisor = 5;  // the covers move by the frame's ms over this
constexpr float OpeningMs = 1000.0f;
constexpr int StripRest = 150;
constexpr int EndFadeAlpha = 254;  // the game's own fade-in from black that follows
// The pictures, from their corners. The craft is drawn at the pixel scale, its glow the cell beside it.
constexpr SpriteSheet Craft{.FrameWidth = 230, .FrameHeight = 91};
constexpr int CraftFrame = 0;
constexpr int CraftGlowFrame = 1;
constexpr SpriteSheet Flame{
    .FrameWidth = 260, .FrameHeight = 140, .Scale = {1.0f, 1.0f}, .Animation = {.FrameMs = 10.0f, .Last = 7}};
constexpr SpriteSheet StripSheet{.FrameWidth = 176, .FrameHeight = 1, .Scale = {1280.0f, 4.0f}};
constexpr SpriteSheet ExhaustPuff = PlainBox(4, 4);
constexpr SpriteSheet ViewBox = PlainBox(1280, 720);

struct Nozzle {
    float X;
    int YMin, YMax;
    int LifeMin, LifeMax;
};
constexpr Nozzle Nozzles[] = {{-85.0f, 100, 180, 200, 255},
                              {-33.0f, 235, 265, 180, 225},
                              {38.0f, 290, 310, 170, 215},
                              {38.0f, 330, 350, 170, 215}};

struct FlamePlace {
    fw::Vector2 Offset;
    float Scale;
};
constexpr FlamePlace FlamePlaces[] = {
    {{-85.0f, 63.0f}, 1.0f}, {{-33.0f, 215.0f}, 0.45f}, {{38.0f, 282.0f}, 0.25f}, {{38.0f, 320.0f}, 0.25f}};

std::shared_ptr<fw::Texture2D> LoadFlightSheet(const char* asset) {
    return GameState::Content ? GameState::Content->LoadTexture(asset) : nullptr;
}

// A picture cut whole as the one frame of its sheet.
SpriteSheet WholeCut(const fw::Texture2D& texture) {
    return {.FrameWidth = texture.Width(), .FrameHeight = texture.Height()};
}

uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

void PlaySongNamed(const std::string& asset) {
    fw::MediaPlayer::Stop();
    GameState::CurrentSong = GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), asset) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

}  // namespace flightsequence
}  // namespace

FlightSequence::FlightSequence() {
    ShipSheet = flightsequence::LoadFlightSheet(asset::AssetFlightShip);
    StreakTexture = flightsequence::LoadFlightSheet(asset::AssetFlightStreak);
    FlameSheet = flightsequence::LoadFlightSheet(asset::AssetFlightFlame);
    GlowStrip = flightsequence::LoadFlightSheet(asset::AssetFlightStrip);
    OverlayTexture = flightsequence::LoadFlightSheet(asset::AssetFlightOverlay);
    // Made on the content thread while the frame thread moves the camera: the view is taken
    // when the sequence is reset to play, not here.
    ViewTopLeft = fw::Vector2(0.0f, 0.0f) - flightsequence::HalfView;
    ResetState();
}

void FlightSequence::TakeView() {
    const fw::Vector2 camera = query::CameraPosition();
    ViewCentre =
        fw::Vector2(static_cast<float>(static_cast<int>(camera.X)), static_cast<float>(static_cast<int>(camera.Y)));
    ViewTopLeft = ViewCentre - flightsequence::HalfView;
}

void FlightSequence::Reset() {
    TakeView();
    ResetState();
}

void FlightSequence::ResetState() {
    IsActive = false;
    ShipPosition = fw::Vector2(-1.0f, -1.0f);
    Flame = {};
    BobStep = GlowAlpha = GlowTarget = StripTarget = 0;
    BobTimer = OpeningClock = Elapsed = 0.0f;
    GlowTimer = 2000.0f;
    StripAlpha = 200;
    StripStep = 2;
    IsEnding = false;
    FadeLevel = 280;
    for (FlightParticleA& s : BackgroundParticles) {
        const float x = static_cast<float>(GameState::SharedRandom.Next(-1280, 2400));
        const float y = static_cast<float>(GameState::SharedRandom.Next(-100, 740));
        s.Position = ViewTopLeft + fw::Vector2(x, y);
        s.Velocity = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(-800, -300)) / 10.0f, 0.0f);
        s.Scale = static_cast<float>(GameState::SharedRandom.Next(10, 20)) / 10.0f;
        s.Alpha = GameState::SharedRandom.Next(200, 255);
    }
    for (FlightParticleB& e : ExhaustParticles) e = FlightParticleB{};
}

void FlightSequence::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // No on-screen buttons show and no pad input carries over while the flight plays.
    fw::VirtualGamepad::Visible = false;
    fw::VirtualGamepad::Reset();
    TakeView();
    if (ShipPosition.X == -1.0f && ShipPosition.Y == -1.0f) ShipPosition = ViewTopLeft + flightsequence::ShipPlace;
    Elapsed += static_cast<float>(ms);
    if (Elapsed > EndingAfterMs && !IsEnding) {
        fw::Log::Line(log::LogFlightEnding);
        IsEnding = true;
        FadeLevel = 1;
    }
    Advance(Flame, flightsequence::Flame, static_cast<float>(ms));
    for (FlightParticleB& e : ExhaustParticles)
        if (e.Life > 0) {
            e.Offset += e.Velocity;
            e.Life -= flightsequence::ExhaustFade;
        }
    BobTimer += static_cast<float>(ms);
    if (BobTimer > flightsequence::BobStepMs) {
        BobTimer = 0.0f;
        ++BobStep;
        ShipPosition.Y += BobStep <= flightsequence::BobRiseSteps ? 1.0f : -1.0f;
        if (BobStep == flightsequence::BobCycle) BobStep = 0;
    }
    EmitExhaust();
    MoveStreaks();
    StepGlow(ms);
    StepStrip();
    if (OpeningClock < flightsequence::OpeningMs)
        OpeningClock = std::min(flightsequence::OpeningMs, OpeningClock + static_cast<float>(ms));
    StepFade(ms);
}

// Half the frames emit: each dead spark in turn goes to the next nozzle; the later nozzles may each
// end the frame's emission.
void FlightSequence::EmitExhaust() {
    if (GameState::SharedRandom.Next(10) < 5) return;
    size_t nozzle = 0;
    for (FlightParticleB& e : ExhaustParticles) {
        if (e.Life >= 1) continue;
        if (nozzle > 0 && GameState::SharedRandom.Next(10) < 3) return;
        const flightsequence::Nozzle& n = flightsequence::Nozzles[nozzle];
        e.Offset = fw::Vector2(n.X, static_cast<float>(GameState::SharedRandom.Next(n.YMin, n.YMax)));
        e.Velocity = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(-17, -13)), 0.0f);
        e.Life = GameState::SharedRandom.Next(n.LifeMin, n.LifeMax);
        if (++nozzle == std::size(flightsequence::Nozzles)) return;
    }
}

// A streak that has left the view far to the left comes back beyond its right edge, faster.
void FlightSequence::MoveStreaks() {
    for (FlightParticleA& s : BackgroundParticles) {
        s.Position += s.Velocity;
        if (!(s.Position.X < ViewTopLeft.X - 1280.0f)) continue;
        const float x = static_cast<float>(GameState::SharedRandom.Next(1280, 2400));
        const float y = static_cast<float>(GameState::SharedRandom.Next(-100, 740));
        s.Position = ViewTopLeft + fw::Vector2(x, y);
        s.Velocity = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(-1500, -800)) / 10.0f, 0.0f);
        s.Scale = static_cast<float>(GameState::SharedRandom.Next(10, 25)) / 10.0f;
        s.Alpha = GameState::SharedRandom.Next(200, 255);
    }
}

// The glow flashes up to its peak in thirds, straight back down, and waits 1 to 4 s.
void FlightSequence::StepGlow(int ms) {
    if (GlowTimer <= 0.0f) {
        if (GlowAlpha < GlowTarget)
            GlowAlpha += GlowTarget / 3;
        else
            GlowTimer = static_cast<float>(GameState::SharedRandom.Next(1000, 4000));
        return;
    }
    if (GlowAlpha >= 1) GlowAlpha -= GlowTarget / 3;
    GlowTimer -= static_cast<float>(ms);
    if (GlowTimer <= 0.0f) GlowTarget = GameState::SharedRandom.Next(100, 200);
}

void FlightSequence::StepStrip() {
    if (StripAlpha < StripTarget) {
        StripAlpha += StripStep;
        if (StripAlpha >= StripTarget) StripTarget = flightsequence::StripRest;
    } else if (StripAlpha < flightsequence::StripRest + 1) {
        StripTarget = GameState::SharedRandom.Next(180, 300);
        StripStep = GameState::SharedRandom.Next(1, 5);
    } else {
        StripAlpha -= StripStep;
    }
}

// The covers move by a fifth of the frame's ms, and at least one a frame, so a run of short frames
// still ends the flight.
void FlightSequence::StepFade(int ms) {
    const int step = std::max(1, ms / flightsequence::FadeDivisor);
    if (!IsEnding) {
        if (FadeLevel >= 1) FadeLevel -= step;
        return;
    }
    FadeLevel += step;
    if (FadeLevel >= FadeEnd) Finish();
}

void FlightSequence::Finish() {
    IsActive = false;
    GameState::SwitchPending = false;
    GameState::FadeAlpha = flightsequence::EndFadeAlpha;
    const Level* level = GameState::CurrentLevel.get();
    const std::string current = GameState::CurrentSong ? GameState::CurrentSong->Name() : std::string();
    if (const char* landing = RoomRulesHere<Rules>().LandingSong; landing && current != landing) {
        flightsequence::PlaySongNamed(landing);
        return;
    }
    // The slot keeps its song as a whole asset name; one that is no song of ours (an empty name
    // when the checkpoint was reached to a scene's song) gives way to the level's own.
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    flightsequence::PlaySongNamed(progress ? songtable::SongAfterFlight(progress->CheckpointSong,
                                                                        level ? level->Name : std::string(),
                                                                        progress->StoryProgress)
                                           : std::string(song::SongOpening));
}

int FlightSequence::OpeningCoverAlpha() const {
    return flightsequence::Clamp255(500 - static_cast<int>(OpeningClock) / 2);
}

int FlightSequence::ClosingCoverAlpha() const { return flightsequence::Clamp255(FadeLevel); }

bool FlightSequence::CoversViewport(fw::Point viewport) const {
    if (!GameState::BlankTexture) return false;
    const fw::Matrix m = query::CameraTransform();
    if (m.M[0][1] != 0.0f || m.M[1][0] != 0.0f) return false;
    const fw::Vector2 a = fw::Transform(ViewTopLeft, m);
    const fw::Vector2 b = fw::Transform(ViewTopLeft + flightsequence::HalfView * 2.0f, m);
    // Every pixel's centre strictly inside, so that no rasterising rule leaves an edge row uncovered.
    constexpr float Centre = 0.5f;
    return std::min(a.X, b.X) < Centre && std::min(a.Y, b.Y) < Centre &&
           std::max(a.X, b.X) > static_cast<float>(viewport.X) - Centre &&
           std::max(a.Y, b.Y) > static_cast<float>(viewport.Y) - Centre;
}

// Where the black backdrop covers the viewport, clearing it to black writes the same pixels for a
// fraction of the work; a cover that is wholly black leaves nothing else to draw.
void FlightSequence::Draw(fw::SpriteBatch& batch) {
    fw::GraphicsDevice* device = batch.Device();
    const fw::Viewport viewport = device ? device->GetViewport() : fw::Viewport(0, 0, 0, 0);
    const bool covers = device && CoversViewport(fw::Point(viewport.Width, viewport.Height));
    if (covers) {
        device->Clear(fw::Color::Black());
        if (OpeningCoverAlpha() == 255 || ClosingCoverAlpha() == 255) return;
    }
    DrawFlight(batch, !covers);
}

void FlightSequence::DrawFlight(fw::SpriteBatch& batch, bool backdrop) {
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::NonPremultiplied, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                query::CameraTransform());
    namespace flight = flightsequence;
    const auto draw = [&](const std::shared_ptr<fw::Texture2D>& t, const SpriteSheet& sheet, fw::Vector2 at,
                          SheetCell cell, fw::Color c) {
        if (t) DrawFrame(batch, t, sheet, at, cell, {.Colour = c});
    };
    if (backdrop) draw(GameState::BlankTexture, flight::ViewBox, ViewTopLeft, 0, fw::Color(0, 0, 0, 255));
    draw(GlowStrip, flight::StripSheet, ViewTopLeft, 0, fw::Color(255, 255, 255, flight::Clamp255(StripAlpha)));
    for (const FlightParticleA& s : BackgroundParticles)
        if (StreakTexture)
            draw(StreakTexture, flight::WholeCut(*StreakTexture).WithScale(s.Scale), s.Position, 0,
                 fw::Color(255, 255, 255, flight::Clamp255(s.Alpha)));
    for (const flight::FlamePlace& f : flight::FlamePlaces)
        draw(FlameSheet, flight::Flame.WithScale(f.Scale), ShipPosition + f.Offset, Flame.Frame, fw::Color::White());
    for (const FlightParticleB& e : ExhaustParticles)
        if (e.Life > 0)
            draw(GameState::FadeTexture, flight::ExhaustPuff, ShipPosition + e.Offset, 0,
                 fw::Color(255, 255, 255, flight::Clamp255(e.Life)));
    draw(ShipSheet, flight::Craft, ShipPosition, flight::CraftFrame, fw::Color::White());
    // The glow, the covers and the landing's overlay each cost a large part of the view: drawn only
    // while they show.
    if (GlowAlpha > 0)
        draw(ShipSheet, flight::Craft, ShipPosition, flight::CraftGlowFrame,
             fw::Color(255, 255, 255, flight::Clamp255(GlowAlpha)));
    const int story = GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->StoryProgress : 0;
    if (story > StoryBeat::RepairingTheLaunchPad && OverlayTexture)
        draw(OverlayTexture, flight::WholeCut(*OverlayTexture).WithScale(1.0f), ViewTopLeft, 0, fw::Color::White());
    const fw::Vector2 veilAt = ViewCentre - flightsequence::HalfView;
    for (const int alpha : {OpeningCoverAlpha(), ClosingCoverAlpha()})
        if (alpha > 0)
            draw(GameState::BlankTexture, flight::ViewBox, veilAt, 0, fw::Color(0, 0, 0, static_cast<uint8_t>(alpha)));
    batch.End();
}

}  // namespace game
