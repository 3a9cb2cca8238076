// A jet vent that points up, right, down or left (its vector's X, 1..4) and erupts within a cycle of
// whole seconds set by the level file: from its start second to its end second.
#pragma once

#include "objects/ObjectFileProperties.h"
#include "objects/structures/JetVentBase.h"

namespace game {

class DirectedJetVent : public JetVentBase {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr float SecondMs = 1000.0f;

    explicit DirectedJetVent(fw::Vector2 position);

    // Its vector's X when that is a whole 1..4; 0 (neither drawn nor touched) otherwise.
    int Orientation() const override;

    int SecondCount = 0;  // whole seconds into the cycle
    int CycleSeconds = 4;
    float SecondTimer = 0.0f;
    int StartSecond = 2;
    int EndSecond = 4;

protected:
    void StepPhaseClock(float ms) override;
};

}  // namespace game
