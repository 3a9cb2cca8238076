/*
 * Picks the text by the first limit above the caller's counter, so 39 gives step 2 and 40 step 3;
 * Wrap restarts the cycle at 181.
 */
#include "shell/LoadingText.h"

#include "names/TextNames.h"

namespace game {

std::string LoadingText::ForCounter(int counter) {
    using namespace text;
    if (counter < 20) return TextLoadingStep1;
    if (counter < 40) return TextLoadingStep2;
    if (counter < 60) return TextLoadingStep3;
    if (counter < 80) return TextLoadingStep4;
    if (counter < 100) return TextLoadingStep5;
    if (counter < 120) return TextLoadingStep6;
    return TextLoadingStep7;
}

void LoadingText::Wrap(int& counter) {
    if (counter >= 120 && counter > 180) counter = 0;
}

}  // namespace game
