// The typewriter that the dialogue boxes and the speech bubble share: a character appears each time
// more than 25 ms have passed, a '*' holds the next one back and is taken out of the text as the
// reveal reaches it, and a typing cue marks every sixth character.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"

namespace fw {
class SpriteFont;
}

namespace game::typewriter {

// Takes every pause mark out of the text.
void RemoveMarks(std::string& text);
// One frame of the reveal: `ms` joins the timer; once it is above the step, one more character
// shows. While that stays inside the text the timer starts again (or waits out a mark, which leaves
// the text). The bubble restarts the timer also past the end (resetPastEnd). True when the typing
// cue is due.
bool Step(std::string& text, int& revealed, float& timer, int ms, bool resetPastEnd);
// The font's measure of the text, or nothing without a font.
fw::Vector2 Measure(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text);
// The first `count` characters (all of them when count is larger, none when it is negative).
std::string Shown(const std::string& text, int count);

}  // namespace game::typewriter
