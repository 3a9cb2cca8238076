#include "objects/structures/JetVent.h"

#include "level/KindNames.h"

namespace game {

JetVent::JetVent(fw::Vector2 position) : JetVentBase(position, kind::KindKeyProximityObject) {}

// Dying down usually returns it to idle by its frames first; a step that comes sooner does it here.
void JetVent::StepPhaseClock(float ms) {
    PhaseTimer += ms;
    if (!(PhaseTimer > PhaseStepMs)) return;
    PhaseTimer = 0.0f;
    if (++Phase > PhaseDyingDown) Phase = PhaseIdle;
}

}  // namespace game
