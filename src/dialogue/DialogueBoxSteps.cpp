/*
 * Gates a box's frame on its panel's fade and seeds the typewriter's count when a line enters an
 * empty queue.
 */
#include "dialogue/DialogueBoxSteps.h"

#include <utility>

#include "dialogue/DialogueScripts.h"
#include "dialogue/DialogueTuning.h"

namespace game::dialoguebox {

bool StepFade(int& fade, bool hasLines) {
    namespace tune = dialoguetuning;
    if (!hasLines) {
        if (fade >= tune::FadeFallWhileAbove) fade -= tune::FadeStep;
        return true;
    }
    if (fade > tune::FadeOpenBelow) return false;
    // A closed panel at -400 skips to 0, so its first opening frame ends at 0 + 15 = 15.
    if (fade < 0) fade = 0;
    fade += tune::FadeStep;
    return true;
}

void Queue(std::vector<DialogueLine>& lines, int& revealed, DialogueLine line) {
    DialogueScripts::SignPlayerLine(line.Speaker, line.Text);
    lines.push_back(std::move(line));
    if (lines.size() == 1) revealed = static_cast<int>(lines.front().Speaker.size());
}

}  // namespace game::dialoguebox
