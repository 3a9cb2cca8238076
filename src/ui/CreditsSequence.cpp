#include "ui/CreditsSequence.h"

namespace game {

void CreditsSequence::Update(const fw::GameTime&) {
    if (active && openingStep < 9) ++openingStep;
}

void CreditsSequence::Draw(fw::SpriteBatch&) {}

}  // namespace game
