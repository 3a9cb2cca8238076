// The flight between two parts of the world: a craft with four engine flames fills the view, bobbing,
// its exhaust streaming back while streaks rush past; it fades in from black, holds, fades out after
// four seconds and hands over to the level and its music. It reads no input and cannot be skipped.
// One for the whole game, reused by every flight.
#pragma once

#include <array>
#include <memory>

#include "fw/GameTime.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

// One background streak.
struct FlightParticleA {
    fw::Vector2 Position;  // world units
    fw::Vector2 Velocity;  // units per frame, y always 0
    float Scale = 1.0f;
    int Alpha = 0;
};

// One exhaust spark, relative to the craft; alive while Life is above 0, which is also its alpha.
struct FlightParticleB {
    fw::Vector2 Offset;
    fw::Vector2 Velocity;
    int Life = 0;
};

class FlightSequence {
public:
    // What the room a flight lands in asks of its end (level/RoomRules.h).
    struct Rules {
        const char* LandingSong = nullptr;  // the song the end starts unless it plays already; none: the slot's
    };

    static constexpr int BackgroundCount = 20;
    static constexpr int ExhaustCount = 100;
    static constexpr float EndingAfterMs = 4000.0f;
    static constexpr int FadeEnd = 400;  // the closing cover ends the flight here

    // Loads the sheets and fills the particles as a reset does.
    FlightSequence();

    // Back to the start of a flight; the caller sets IsActive.
    void Reset();
    // One frame (the gameplay screen runs it in place of play).
    void Update(const fw::GameTime& gameTime);
    // Draws the whole view with its own batch, over everything else.
    void Draw(fw::SpriteBatch& batch);
    // The view's black backdrop, through the camera's transform, covers every pixel of a viewport of
    // this size: nothing drawn before the flight shows.
    bool CoversViewport(fw::Point viewport) const;

    std::shared_ptr<fw::Texture2D> ShipSheet;  // craft and glow, two 230x91 cells
    std::shared_ptr<fw::Texture2D> StreakTexture;
    std::shared_ptr<fw::Texture2D> FlameSheet;  // eight 260x140 frames
    std::shared_ptr<fw::Texture2D> GlowStrip;   // a 176x1 strip
    std::shared_ptr<fw::Texture2D> OverlayTexture;
    std::array<FlightParticleA, BackgroundCount> BackgroundParticles{};
    std::array<FlightParticleB, ExhaustCount> ExhaustParticles{};

    bool IsActive = false;
    fw::Vector2 ShipPosition{-1.0f, -1.0f};  // (-1, -1): not placed yet
    SheetClock Flame;                        // the ship's flame
    float BobTimer = 0.0f;                   // ms
    int BobStep = 0;                         // 0..6
    int GlowAlpha = 0;
    int GlowTarget = 0;
    float GlowTimer = 2000.0f;  // ms
    int StripAlpha = 200;       // above 255 draws as 255
    int StripTarget = 0;
    int StripStep = 2;
    float OpeningClock = 0.0f;  // ms, up to 1000
    bool IsEnding = false;
    int FadeLevel = 280;   // alpha of the last black cover; above 255 draws as 255
    float Elapsed = 0.0f;  // ms since the reset
    fw::Vector2 ViewCentre;
    fw::Vector2 ViewTopLeft;

private:
    // The alphas of the two black covers over the view: the opening's, and the one that ends the flight.
    int OpeningCoverAlpha() const;
    int ClosingCoverAlpha() const;
    void DrawFlight(fw::SpriteBatch& batch, bool backdrop);
    void TakeView();
    void ResetState();
    void EmitExhaust();
    void MoveStreaks();
    void StepGlow(int ms);
    void StepStrip();
    void StepFade(int ms);
    void Finish();
};

}  // namespace game
