// The end credits: a nine-frame opening, a second's pause, then the credit tables rising over a
// night backdrop on which four stars twinkle, and last a switch to the ending level. The game goes
// on under the roll; a first confirm shows the skip hint, a second one skips.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class CreditsSequence {
public:
    static constexpr int OpeningSteps = 9;         // step 9 ends the opening
    static constexpr int OpeningStepMs = 51;       // a step needs this much time
    static constexpr int PauseMs = 999;            // the pause lasts while the timer is at most this
    static constexpr float EndScroll = -11100.0f;  // the roll ends once the scroll is below this
    static constexpr int SkipHintMs = 3001;
    static constexpr int EndingEntryId = 666;

    CreditsSequence();

    // One frame of the roll; callers call it only while it is active.
    void Update(const fw::GameTime& gameTime);
    void Draw(fw::SpriteBatch& batch);
    // Rewinds the roll to its opening, with the stars as they start, and marks it running.
    void Reset();
    // The roll stops and rewinds, so the next start plays it from its opening.
    void Stop();

    bool active = false;
    std::vector<std::string> fixedLines;  // the 17 headings and lines between the tables
    std::vector<std::string> mainLines;   // 45, shown one to a row
    std::vector<std::string> shortList;   // 28, in pairs
    std::vector<std::string> longList;    // 296, in pairs
    std::shared_ptr<fw::Texture2D> openingSheet;
    std::shared_ptr<fw::Texture2D> backdrop;
    std::shared_ptr<fw::Texture2D> starImage1;
    std::shared_ptr<fw::Texture2D> starImage2;
    std::shared_ptr<fw::Texture2D> starImage3;
    std::shared_ptr<fw::Texture2D> starImage4;
    std::array<float, 4> starBrightness{};
    std::array<float, 4> starRate{};
    std::array<int, 4> starHold{};
    int openingStep = 0;  // 0..9
    int openingTimer = 0;
    fw::Vector2 scroll;  // added to every text line; y falls from 0
    bool skipHintShown = false;
    int skipHintTimer = 0;

private:
    void RequestEnding();
    void StepStars(int ms);
    void DrawText(fw::SpriteBatch& batch, const std::string& text, float dx, float dy, bool heading) const;
};

// The roll's lines.
void FillCreditLines(CreditsSequence& credits);

}  // namespace game
