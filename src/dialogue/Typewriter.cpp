/*
 * Reveals a text step by step from a count and a timer that the caller keeps, with Shown cutting
 * the text to the count Step has reached.
 */
#include "dialogue/Typewriter.h"

#include <algorithm>

#include "dialogue/DialogueTuning.h"
#include "fw/SpriteFont.h"

namespace game::typewriter {

namespace tune = dialoguetuning;

void RemoveMarks(std::string& text) { text.erase(std::remove(text.begin(), text.end(), tune::PauseMark), text.end()); }

bool Step(std::string& text, int& revealed, float& timer, int ms, bool resetPastEnd) {
    timer += static_cast<float>(ms);
    if (timer <= tune::RevealStepMs) return false;
    revealed += 1;
    if (resetPastEnd) timer = 0.0f;
    // Past the end the timer keeps its value unless resetPastEnd is set, so the count then grows
    // by one on every call.
    if (revealed >= static_cast<int>(text.size())) return false;
    const bool tick = revealed % tune::TickEveryChars == 0;
    timer = 0.0f;
    // Index `revealed` is the character after the last one shown.
    if (text[static_cast<size_t>(revealed)] == tune::PauseMark) {
        timer = tune::PauseMarkMs;
        text.erase(static_cast<size_t>(revealed), 1);
    }
    return tick;
}

fw::Vector2 Measure(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
    return font ? font->MeasureString(text) : fw::Vector2(0.0f, 0.0f);
}

std::string Shown(const std::string& text, int count) {
    if (count <= 0) return {};
    return text.substr(0, std::min(static_cast<size_t>(count), text.size()));
}

}  // namespace game::typewriter
