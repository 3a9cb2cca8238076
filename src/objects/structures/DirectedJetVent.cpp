#include "objects/structures/DirectedJetVent.h"

#include "level/KindNames.h"

namespace game {

DirectedJetVent::DirectedJetVent(fw::Vector2 position) : JetVentBase(position, kind::KindKeyProximityObjectLarge) {
    Parameter = fw::Vector2(1.0f, 0.0f);  // upright
}

int DirectedJetVent::Orientation() const {
    for (int way = 1; way <= 4; ++way)
        if (Parameter.X == static_cast<float>(way)) return way;
    return 0;
}

// The count is compared before it wraps, so a start or end second equal to the cycle is reached.
void DirectedJetVent::StepPhaseClock(float ms) {
    SecondTimer += ms;
    if (!(SecondTimer > SecondMs)) return;
    SecondTimer = 0.0f;
    ++SecondCount;
    if (SecondCount == StartSecond) Phase = PhaseErupting;
    if (SecondCount == EndSecond) Phase = PhaseDyingDown;
    if (SecondCount >= CycleSeconds) SecondCount = 0;
}

}  // namespace game
