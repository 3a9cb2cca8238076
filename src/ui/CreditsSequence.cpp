/*
 * Plays the credits in three phases: the frames of an opening picture, a pause, then text that
 * scrolls over a backdrop with twinkling stars. Update moves the phases on through openingStep,
 * openingTimer and scroll, and Draw turns the same fields into pictures and text placed around the
 * camera. A second confirm press or the end of the scroll leads to RequestEnding, which only
 * records a level switch in GameState. Reset starts the sequence from the beginning, and Stop
 * leaves it rewound and inactive.
 */
#include "ui/CreditsSequence.h"

#include <cmath>

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/TextNames.h"
#include "progress/Achievements.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace credits_sequence {

// The stars' first brightness, rate and hold, within the ranges the update draws from later.
constexpr std::array<float, 4> StarBrightnessStart{0.2f, 0.9f, 0.5f, 0.0f};
// Rates are added once per update, whatever the elapsed time: 0.01 takes about 100 updates from
// dark to full, and a negative rate fades. The holds below are in milliseconds.
constexpr std::array<float, 4> StarRateStart{0.01f, -0.008f, 0.015f, 0.006f};
constexpr std::array<int, 4> StarHoldStart{300, 650, 200, 900};
constexpr int EndingAchievements[4] = {Achievement::SawTheCredits, Achievement::FinishedWithoutLosingALife,
                                       Achievement::FinishedWithinTwoHours, Achievement::FinishedWithFewRespawns};
constexpr float ScrollStep = 4.0f;
constexpr float ScrollFloor = -100000.0f;  // held down slows to one unit a frame past this
const fw::Color PictureTint(210, 210, 210);
constexpr float DepthCreditsPicture = 210.13f;
constexpr float DepthCreditsStars = 210.14f;
constexpr float DepthCreditsText = 210.2f;
constexpr float DepthCreditsHint = 210.15f;

}  // namespace credits_sequence
}  // namespace

CreditsSequence::CreditsSequence() {
    FillCreditLines(*this);
    starBrightness = credits_sequence::StarBrightnessStart;
    starRate = credits_sequence::StarRateStart;
    starHold = credits_sequence::StarHoldStart;
    if (fw::ContentManager* content = GameState::Content) {
        openingSheet = content->LoadTexture(asset::AssetCreditsOpening);
        backdrop = content->LoadTexture(asset::AssetCreditsBackdrop);
        starImage1 = content->LoadTexture(asset::AssetCreditsStar1);
        starImage2 = content->LoadTexture(asset::AssetCreditsStar2);
        starImage3 = content->LoadTexture(asset::AssetCreditsStar3);
        starImage4 = content->LoadTexture(asset::AssetCreditsStar4);
    }
}

// Only the playback state is rewound; the text lists and textures from the constructor stay, so a
// replay loads nothing again.
void CreditsSequence::Reset() {
    active = true;
    skipHintShown = false;
    openingStep = 0;
    openingTimer = 0;
    skipHintTimer = 0;
    scroll = fw::Vector2(0.0f, 0.0f);
    starBrightness = credits_sequence::StarBrightnessStart;
    starRate = credits_sequence::StarRateStart;
    starHold = credits_sequence::StarHoldStart;
}

void CreditsSequence::Stop() {
    Reset();
    // This must follow Reset, which sets active to true.
    active = false;
}

void CreditsSequence::RequestEnding() {
    GameState::NextLevelName = levelname::LevelNameCredits;
    GameState::NextEntryId = EndingEntryId;
    GameState::SwitchPending = true;
}

void CreditsSequence::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (skipHintShown) {
        skipHintTimer += ms;
        // Once the hint has timed out, the next confirm press only brings it back, and skipping
        // takes another press.
        if (skipHintTimer >= SkipHintMs) {
            skipHintTimer = 0;
            skipHintShown = false;
        }
    }
    // The first press shows the hint and a second one, while it is visible, skips. A pending
    // switch blocks both, so the ending is not requested twice.
    if (InputState::ConfirmPressed() && !GameState::SwitchPending) {
        if (!skipHintShown) {
            skipHintShown = true;
        } else {
            GameState::PlaySound(cue::CueUiSelect, query::CameraPosition());
            RequestEnding();
        }
    }
    // Scrolling up makes scroll.Y negative, so the end lies below EndScroll. The return also stops
    // the text and the stars while the switch is pending.
    if (scroll.Y < EndScroll) {
        if (!GameState::SwitchPending) RequestEnding();
        return;
    }
    if (openingStep < OpeningSteps) {
        // Clearing the hint on every opening update undoes a press made just above, so the opening
        // cannot be skipped.
        skipHintShown = false;
        openingTimer += ms;
        if (openingTimer >= OpeningStepMs) {
            openingTimer = 0;
            // The test runs before the increment, so the sound starts when step 1 ends, after two
            // full step times.
            if (openingStep == 1) GameState::PlaySound(cue::CueCreditsOpening, query::CameraPosition());
            ++openingStep;
            // This is true once per playback, as the last opening step ends, so skipping the
            // scrolling text afterwards does not cost the player these checks.
            if (openingStep == OpeningSteps && GameState::AchievementsInstance)
                for (int id : credits_sequence::EndingAchievements) GameState::AchievementsInstance->Check(id);
        }
    } else if (openingTimer <= PauseMs) {
        // The last opening step left the timer at 0, so the same field now measures the pause.
        openingTimer += ms;
    } else {
        if (InputState::UpHeld()) {
            scroll.Y += credits_sequence::ScrollStep;
        } else if (InputState::DownHeld()) {
            // Down moves the text on by 4 units per update instead of 1, and up, which is tested
            // first, moves it back by 4.
            scroll.Y -= scroll.Y <= credits_sequence::ScrollFloor ? 1.0f : credits_sequence::ScrollStep;
        } else {
            scroll.Y -= 1.0f;
        }
        // Zero is the starting position, so holding up cannot pull the text below where it began.
        if (scroll.Y > 0.0f) scroll.Y = 0.0f;
    }
    StepStars(ms);
}

void CreditsSequence::StepStars(int ms) {
    for (size_t i = 0; i < starBrightness.size(); ++i) {
        if (starHold[i] > 0) {
            // The hold may end below zero, which counts as finished: 10 left minus 16 gives -6,
            // and the star changes from the next update on.
            starHold[i] -= ms;
            continue;
        }
        starBrightness[i] += starRate[i];
        if (starBrightness[i] >= 0.0f && starBrightness[i] <= 1.0f) continue;
        // A star that leaves the range is set to the limit it crossed, then gets a new rate and
        // hold. The new sign is not tied to that limit, so a star at full brightness may draw a
        // positive rate and simply stay there for another hold.
        starBrightness[i] = starBrightness[i] < 0.0f ? 0.0f : 1.0f;
        const int draw = GameState::SharedRandom.Next(-99, 100);
        // A rate of 0 would freeze the star for good, so a draw of 0 becomes 0.01. Otherwise 50
        // gives 0.01 and -99 gives -0.0198.
        starRate[i] = draw == 0 ? 0.01f : static_cast<float>(draw) / 5000.0f;
        starHold[i] = GameState::SharedRandom.Next(200, 1000);
    }
}

void CreditsSequence::DrawText(fw::SpriteBatch& batch, const std::string& text, float dx, float dy,
                               bool heading) const {
    if (!GameState::MainFont || text.empty()) return;
    const fw::Vector2 c = query::CameraPosition();
    const float w = GameState::MainFont->MeasureString(text).X;
    // dx is the middle of the text, not its left edge: with a width of 100 and dx = -200 it starts
    // 250 left of the camera.
    batch.DrawString(*GameState::MainFont, text, fw::Vector2(c.X + dx - w / 2.0f + scroll.X, c.Y + dy + scroll.Y),
                     heading ? fw::Color::Yellow() : fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
                     fw::SpriteEffects::None, credits_sequence::DepthCreditsText);
}

void CreditsSequence::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 c = query::CameraPosition();
    const fw::Vector2 at(std::trunc(c.X), std::trunc(c.Y));
    // Half of a 320 by 180 picture, so that each is centred on the camera; at scale 4 it covers
    // 1280 by 720.
    const fw::Vector2 centre(160.0f, 90.0f);
    auto picture = [&](const std::shared_ptr<fw::Texture2D>& texture, const std::optional<fw::Rectangle>& source,
                       fw::Color colour, float depth) {
        batch.Draw(texture, at, source, colour, 0.0f, centre, 4.0f, fw::SpriteEffects::None, depth);
    };
    if (openingStep < OpeningSteps) {
        const int f = std::max(openingStep, 0);
        // The sheet has five frames to a row: frame 4 starts at (1280, 0) and frame 7 at (640,
        // 180).
        const fw::Rectangle frame =
            f <= 4 ? fw::Rectangle(320 * f, 0, 320, 180) : fw::Rectangle(320 * (f - 5), 180, 320, 180);
        picture(openingSheet, frame, credits_sequence::PictureTint, credits_sequence::DepthCreditsPicture);
        return;
    }
    if (skipHintShown) {
        const fw::Rectangle glyph =
            InputState::PadActive ? fw::Rectangle(16, 32, 16, 16) : fw::Rectangle(128, 0, 16, 16);
        batch.Draw(GameState::PauseButtonTexture, c + fw::Vector2(458.0f, 290.0f), glyph, fw::Color::White(), 0.0f,
                   fw::Vector2(8.0f, 8.0f), 4.0f, fw::SpriteEffects::None, credits_sequence::DepthCreditsHint);
        if (GameState::CounterFont)
            batch.DrawString(*GameState::CounterFont, text::TextCreditsSkip, c + fw::Vector2(500.0f, 276.0f),
                             fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None,
                             credits_sequence::DepthCreditsHint);
    }
    picture(backdrop, std::nullopt, credits_sequence::PictureTint, credits_sequence::DepthCreditsPicture);
    const std::shared_ptr<fw::Texture2D> stars[4] = {starImage1, starImage2, starImage3, starImage4};
    for (size_t k = 0; k < 4; ++k)
        picture(stars[k], std::nullopt, fw::Color::White() * starBrightness[k], credits_sequence::DepthCreditsStars);
    // The fixed lines: (dx, dy, heading), then the tables below them.
    static constexpr struct {
        float Dx, Dy;
        bool Heading;
    } fixed[15] = {{0, -180, true},  {0, -130, false}, {-200, 0, true}, {200, 0, true},   {-200, 50, false},
                   {200, 50, false}, {0, 410, true},   {0, 460, false}, {0, 760, true},   {0, 810, false},
                   {0, 1110, true},  {0, 1160, false}, {0, 1460, true}, {0, 1510, false}, {0, 1810, true}};
    // A missing line becomes an empty string, which DrawText skips, so a short list leaves gaps
    // instead of reading past its end.
    auto line = [&](size_t i) { return i < fixedLines.size() ? fixedLines[i] : std::string(); };
    for (size_t i = 0; i < 15; ++i) DrawText(batch, line(i), fixed[i].Dx, fixed[i].Dy, fixed[i].Heading);
    int y = 1860;
    // Entries are drawn in pairs, left and right, and an odd last one is left out. With four
    // entries the rows are at 1860 and 1900, so the next heading stands at 2240 and its lines
    // start at 2290.
    for (size_t i = 0; i + 1 < shortList.size(); i += 2, y += 40) {
        DrawText(batch, shortList[i], -200.0f, static_cast<float>(y), false);
        DrawText(batch, shortList[i + 1], 200.0f, static_cast<float>(y), false);
    }
    y += 300;
    DrawText(batch, line(15), 0.0f, static_cast<float>(y), true);
    y += 50;
    for (const std::string& text : mainLines) {
        DrawText(batch, text, 0.0f, static_cast<float>(y), false);
        y += 40;
    }
    // The loop has already moved 40 past the last line, so the next heading stands 300 below it.
    y += 260;
    DrawText(batch, line(16), 0.0f, static_cast<float>(y), true);
    y += 50;
    // Pairs work as in the short list, but stand 240 instead of 200 from the middle.
    for (size_t i = 0; i + 1 < longList.size(); i += 2, y += 40) {
        DrawText(batch, longList[i], -240.0f, static_cast<float>(y), false);
        DrawText(batch, longList[i + 1], 240.0f, static_cast<float>(y), false);
    }
}

}  // namespace game
