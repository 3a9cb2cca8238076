/*
 * Picks the hint wording from the flags InputState keeps about the input used last, and turns the
 * bound keys into display text.
 */
#include "shared/InputHints.h"

#include "names/TextNames.h"
#include "shared/InputState.h"
#include "shared/KeyDisplayNames.h"

namespace game::hints {

Wording Current() {
    if (InputState::TouchInUse) return Wording::Touch;
    if (InputState::ControllerInUse) return Wording::Controller;
    return Wording::Keys;
}

std::string KeyText(fw::Keys key) { return KeyDisplayNames::Lookup(fw::KeyName(key)); }

std::string DirectionKeysText() {
    using fw::Keys;
    // One moved direction is enough to spell out the four names, in the order left, right, up,
    // down.
    if (InputState::LeftKey == Keys::Left && InputState::RightKey == Keys::Right && InputState::UpKey == Keys::Up &&
        InputState::DownKey == Keys::Down)
        return text::TextHintArrowKeys;
    return KeyText(InputState::LeftKey) + "/" + KeyText(InputState::RightKey) + "/" + KeyText(InputState::UpKey) + "/" +
           KeyText(InputState::DownKey);
}

}  // namespace game::hints
