/*
 * Runs a whole collapse from one counter, CollapseTimer. OnTouch lands the player and sets the
 * counter to 1, Update advances it and switches State and Position at fixed counts, and Draw
 * derives flashing, fading and ghosts from the same number. Home stays put while Position falls,
 * which is how the ledge finds its way back.
 */
#include "objects/structures/FadingPlatform.h"

#include <algorithm>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fading_platform {
constexpr OneWayRule Rule{-10.0f, 56, 11, 10};
constexpr float LandingSpeed = 0.0f;
constexpr float LandingFallTerm = 1.0f;
constexpr SpriteSheet Sheet{.FrameWidth = 8, .FrameHeight = 5};
constexpr int NormalFrame = 0;
constexpr int FlashFrame = 1;
constexpr int FlashPeriod = 5;  // the flash shows and hides in runs of this many counts
constexpr int AlphaPerCount = 10;
// The fading copies above the falling ledge: shown past a count, this far up, this much fainter.
constexpr struct {
    int After;
    float Up;
    int AlphaLess;
    float DepthLess;
} Copies[] = {{30, 8.0f, 10, 0.01f}, {34, 16.0f, 20, 0.02f}, {38, 24.0f, 30, 0.03f}, {42, 32.0f, 40, 0.04f}};
// The counts (exclusive) between which a ghost of the ledge blinks at home before it comes back.
constexpr struct {
    int After;
    int Before;
} GhostRuns[] = {{140, 150}, {160, 170}};
}  // namespace fading_platform
}  // namespace

FadingPlatform::FadingPlatform(fw::Vector2 position) {
    Kind = kind::KindFadingPlatform;
    Texture = LoadSheet(asset::AssetFadingLedge);
    Position = position;
    Size = fw::Vector2(32.0f, 20.0f);
    Depth = RandomDepth(63.0, 100, 100.0);
    Home = position;
}

void FadingPlatform::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // State is part of the test, so he can still land during the flashing but falls through from
    // count 30 on.
    if (!p || !oneway::Meets(*p, Position, Size.X, fading_platform::Rule) || State != Solid) return;
    // Later landings leave a running count alone; otherwise standing on the ledge would keep
    // restarting it.
    if (CollapseTimer < 1) CollapseTimer = 1;
    oneway::Land(*p, Position.Y, fading_platform::LandingSpeed, fading_platform::LandingFallTerm);
    p->Boosting = false;
}

void FadingPlatform::Update(const fw::GameTime&) {
    // Zero means untouched and is not advanced, so an idle ledge skips all the steps below.
    if (CollapseTimer > 0) ++CollapseTimer;
    if (CollapseTimer == CollapseCueCount) GameState::PlaySound(cue::CueLedgeCollapse, Position);
    if (CollapseTimer == GiveWayCount) State = Collapsed;
    // This reset must come before the fall step: with the count back at 0 the ledge stays exactly
    // at Home. Counts 31 to 180 move it 10 each, 1500 in all.
    if (CollapseTimer >= ReturnCount) {
        State = Solid;
        CollapseTimer = 0;
        Position = Home;
    }
    if (CollapseTimer >= GiveWayCount + 1) Position.Y += FallStep;
}

void FadingPlatform::DrawFrame(fw::SpriteBatch& batch, fw::Vector2 at, int frame, int alpha, float depth) const {
    // The callers pass values outside a byte, such as 555 for an untouched ledge. Clamping first
    // makes that 255; the cast alone would wrap it to 43.
    const auto a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    // The qualifier is needed because this method hides the free function of the same name.
    game::DrawFrame(batch, Texture, fading_platform::Sheet, at, frame,
                    {.Colour = fw::Color(255, 255, 255, a), .Depth = depth});
}

void FadingPlatform::Draw(fw::SpriteBatch& batch) {
    // Counts 2 to 4 show the flash, 5 to 9 hide it, 10 to 14 show it again, and so on up to 29.
    if (State == Solid && 1 < CollapseTimer && CollapseTimer < GiveWayCount) {
        // Flashing before it gives way: shown in runs of five counts, hidden in the runs between.
        if ((CollapseTimer / fading_platform::FlashPeriod) % 2 == 0)
            DrawFrame(batch, Position, fading_platform::FlashFrame, 255, Depth);
        return;
    }
    // Positive before count 30, so the ledge is fully opaque; then it loses 10 a count, leaving
    // 245 at 31 and nothing from 56.
    const int fade = fading_platform::AlphaPerCount * (GiveWayCount - CollapseTimer);
    DrawFrame(batch, Position, fading_platform::NormalFrame, 255 + fade, Depth);
    for (const auto& copy : fading_platform::Copies) {
        // Copies hang above the falling position and join one by one. The first appears at count
        // 31 with 255 - 10 - 10 = 235.
        if (CollapseTimer > copy.After)
            DrawFrame(batch, Position - fw::Vector2(0.0f, copy.Up), fading_platform::NormalFrame,
                      255 - copy.AlphaLess + fade, Depth - copy.DepthLess);
    }
    // A ghost blinks at home before it comes back.
    for (const auto& run : fading_platform::GhostRuns) {
        // Drawn at Home at full opacity during counts 141 to 149 and 161 to 169, when the falling
        // ledge has long faded out.
        if (run.After < CollapseTimer && CollapseTimer < run.Before)
            DrawFrame(batch, Home, fading_platform::NormalFrame, 255, Depth);
    }
}

void FadingPlatform::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, at, fading_platform::NormalFrame, 255, Depth);
}

const ObjectPropertyList& FadingPlatform::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&FadingPlatform::Home).File(key::KeyFadeHomeX, key::KeyFadeHomeY, Stored::Whole),
    }};
    return Properties;
}

void FadingPlatform::AfterPlacing(const LevelObject& placed, Level& level) {
    constexpr float TwinGap = 32.0f;
    // The gap equals the ledge's width, so the two meet edge to edge. The twin is built here
    // directly, so its InLevelFile mark has to be set by hand.
    auto twin = std::make_shared<FadingPlatform>(placed.Position + fw::Vector2(TwinGap, 0.0f));
    twin->InLevelFile = true;
    objectlist::Add(level, twin);
}

}  // namespace game
