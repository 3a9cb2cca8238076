/*
 * Shows a window of RowsShown rows on the list of achievements and moves it by taps. Scroll
 * changes ViewFirst in the shared Achievements object and Draw reads it from there, so the callers
 * share one position, which outlives a closed menu.
 */
#include "ui/AchievementsView.h"

#include <algorithm>
#include <memory>

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game::achievementsview {

namespace {

// The highest index the top row may have: with 20 achievements and 8 rows it would be 12, leaving
// the last row on number 20.
constexpr int LastFirst = Achievements::Count - RowsShown;
constexpr float TrackX = 1166.0f;  // the scroll thumb's column, inside both views' boxes, right of "Close"
constexpr int TrackWidth = 8;
const fw::Color LockedTitle(150, 150, 150);
const fw::Color LockedText(120, 120, 120);

bool IsUnlocked(int n) {
    const Achievements* a = GameState::AchievementsInstance.get();
    return a != nullptr && a->IsUnlocked(n);
}

void DrawRowText(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const char* text, fw::Vector2 at,
                 fw::Color colour, float depth) {
    if (font)
        batch.DrawString(*font, text, at, colour, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, depth);
}

}  // namespace

void Scroll() {
    Achievements* a = GameState::AchievementsInstance.get();
    if (a == nullptr) return;
    if (InputState::DownTapped()) ++a->ViewFirst;
    if (InputState::UpTapped()) --a->ViewFirst;
    // Clamping after both steps makes a tap past either end harmless, and up and down in the same
    // frame cancel out.
    a->ViewFirst = std::clamp(a->ViewFirst, 0, LastFirst);
}

void Draw(fw::SpriteBatch& batch, float left, float top, const std::function<fw::Vector2(float, float)>& place,
          float depth) {
    const Achievements* a = GameState::AchievementsInstance.get();
    // Draw clamps a local copy and leaves the stored position alone. Without an Achievements
    // object the list starts at the top with every row locked.
    const int first = std::clamp(a != nullptr ? a->ViewFirst : 0, 0, LastFirst);
    for (int row = 0; row < RowsShown; ++row) {
        // Achievement numbers start at 1 but ViewFirst at 0: with first = 3, the top row is number
        // 4.
        const int n = first + row + 1;
        const bool unlocked = IsUnlocked(n);
        const float y = top + RowPitch * static_cast<float>(row);
        DrawRowText(batch, GameState::MainFont, Achievements::TitleOf(n), place(left, y),
                    unlocked ? fw::Color::Yellow() : LockedTitle, depth);
        DrawRowText(batch, GameState::DialogueFont, Achievements::DescriptionOf(n), place(left, y + DescriptionOffset),
                    unlocked ? fw::Color::White() : LockedText, depth);
    }
    // The thumb shows which part of the list is in view.
    const float track = RowPitch * RowsShown;
    const float thumb = track * RowsShown / Achievements::Count;
    // The free track is divided by the scroll range: with 20 achievements the track is 480 and the
    // thumb 192, so first = 6 of 12 puts it 144 below the top.
    const float thumbTop = top + (track - thumb) * static_cast<float>(first) / static_cast<float>(LastFirst);
    batch.Draw(GameState::BlankTexture, place(TrackX, top), fw::Rectangle(0, 0, TrackWidth, static_cast<int>(track)),
               fw::Color(60, 60, 60), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, depth);
    batch.Draw(GameState::BlankTexture, place(TrackX, thumbTop),
               fw::Rectangle(0, 0, TrackWidth, static_cast<int>(thumb)), fw::Color::White(), 0.0f,
               fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, depth + 0.001f);
}

}  // namespace game::achievementsview
