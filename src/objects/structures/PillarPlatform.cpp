/*
 * Holds a platform still during a warning and then slides it up or down to Home.Y, landing the
 * player on it. Outside code steers it through Home and Countdown; Update turns them into a step
 * kept in Parameter.Y, and OnTouch puts the player on whatever height results.
 */
#include "objects/structures/PillarPlatform.h"

#include <algorithm>

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace pillar_platform {
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 2.0f;
}  // namespace pillar_platform
}  // namespace

PillarPlatform::PillarPlatform(fw::Vector2 position, int column) {
    Kind = kind::KindTouchMarker;
    Texture = LoadSheet(asset::AssetPillarTop);
    PillarTexture = LoadSheet(asset::AssetPillar);
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Depth = RandomDepth(55.0, 100, 100.0);
    // Home starts at the platform's own place, so it rests there until Home is changed.
    Home = position;
    Column = column;
}

void PillarPlatform::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    // With 16 ms updates a countdown of 40 goes 24, 8, -1: two updates hold still and the third
    // already slides.
    Countdown = std::max(Countdown - ms, CountdownFloor);
    if (Countdown >= 1) {
        Advance(Clock(), WarningPlay, ms);
        Parameter.Y = 0.0f;
        return;
    }
    // The step is a whole unit, so Home.Y has to lie a whole number of units away; otherwise the
    // platform would pass it and turn back again and again.
    Parameter.Y = Home.Y > Position.Y ? 1.0f : (Home.Y < Position.Y ? -1.0f : 0.0f);
    Position.Y += Parameter.Y;
    Advance(Clock(), PlatformSheet, ms);
}

void PillarPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || !oneway::Meets(*p, Position, Size.X, Landing)) return;
    // Landing him at the current Position.Y on each touch is what carries him, since the platform
    // moves only vertically.
    oneway::Land(*p, Position.Y, pillar_platform::LandingSpeed, pillar_platform::LandingFallTerm);
}

void PillarPlatform::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    if (Texture) DrawFrame(batch, Texture, PlatformSheet, at, Frame, {.Depth = Depth});
    // The sheets are drawn at four times their size: the pillar is 40 wide under a 128 wide top,
    // and 44 on either side centres it.
    if (PillarTexture)
        DrawFrame(batch, PillarTexture, PillarSheet, at + fw::Vector2(44.0f, 0.0f), 0, {.Depth = Depth - 1.0f});
}

void PillarPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, PlatformSheet, at, 0, {.Depth = Depth});
}

}  // namespace game
