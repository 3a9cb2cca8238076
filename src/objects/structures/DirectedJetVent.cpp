/*
 * Gives the base vent an orientation read from its vector and a phase clock that counts whole
 * seconds, and describes the vector and the cycle's seconds to the level file and the editor.
 */
#include "objects/structures/DirectedJetVent.h"

#include "level/LevelKeys.h"
#include "names/KindNames.h"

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
    // What runs past 1000 ms is dropped, so at 16 ms a frame a second takes 63 frames, 1008 ms.
    // With the default values the eruption starts at count 2 and dies down at count 4, which then
    // wraps to 0.
    SecondTimer += ms;
    if (!(SecondTimer > SecondMs)) return;
    SecondTimer = 0.0f;
    ++SecondCount;
    // When the start and end seconds are equal the later test wins, and the vent dies down.
    if (SecondCount == StartSecond) Phase = PhaseErupting;
    if (SecondCount == EndSecond) Phase = PhaseDyingDown;
    if (SecondCount >= CycleSeconds) SecondCount = 0;
}

namespace {
namespace directed_jet_vent {

constexpr float LastOrientation = 4.0f;

// R: the next of the four orientations; the box turns with it.
void Turn(DirectedJetVent& v, const EditArrows&) {
    // 4 wraps to 1. The quarter turn swaps the box's sides, so 128 by 64 becomes 64 by 128.
    v.Parameter.X = v.Parameter.X + 1.0f > LastOrientation ? 1.0f : v.Parameter.X + 1.0f;
    v.Size = fw::Vector2(v.Size.Y, static_cast<float>(fw::Trunc(v.Size.X)));
}

ObjectPropertyList Properties() {
    ObjectPropertyList list;
    list.Values.push_back(objectfile::KeptVector(objectfile::VectorKept::X)
                              .Pressed(fw::Keys::R, Turn)
                              .TriedFirst()
                              .Shows(panel::Line4, "Orientation: "));
    for (ObjectProperty& p : objectfile::SecondsCycle(
             &DirectedJetVent::StartSecond, &DirectedJetVent::EndSecond, &DirectedJetVent::CycleSeconds,
             {key::KeyLargeKeyFirstStep, key::KeyLargeKeySecondStep, key::KeyLargeKeyStepCount}))
        list.Values.push_back(p);
    return list;
}

}  // namespace directed_jet_vent
}  // namespace

const ObjectPropertyList& DirectedJetVent::FileProperties() {
    static const ObjectPropertyList Made = directed_jet_vent::Properties();
    return Made;
}

}  // namespace game
