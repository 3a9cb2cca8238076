// Property keys and read-outs of the elevator, the large interactive objects, the spawners and the
// breakables.
#include <array>

#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "objects/features/Dropper.h"
#include "objects/features/FoeSpawner.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/TouchSpawner.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/Elevator.h"
#include "objects/structures/PhasingBlock.h"

namespace game::editor::blocks {

namespace {

constexpr float ShaftStep = 64.0f;
// Shared by the beam velocity and the dropper's drop speed, so a change here alters both keys.
constexpr float BeamStep = 0.5f;
constexpr int RangeStep = 32;
constexpr float DropperStep = 32.0f;
constexpr int WaveRangeStep = 10;
constexpr float ArrowBlockStep = 64.0f;

// The seconds cycle the breakable block and the large vent share: N, F and T step its three
// numbers (Down first); a cycle keeps at least one second, or it would never turn over.
bool SecondsKeys(int& on, int& off, int& cycle) {
    // One number is stepped per call, N before F before T; holding one of them without an arrow
    // still counts as a taken key.
    int* field = Held(Keys::N) ? &on : Held(Keys::F) ? &off : Held(Keys::T) ? &cycle : nullptr;
    if (!field) return false;
    if (DownKey()) --*field;
    if (UpKey()) ++*field;
    cycle = AtLeast(cycle, 1);
    return true;
}

// Returns a plain list because its callers have already checked the class: PhasingBlockLines hands
// it on as it is, and LargeVentLines appends it to its own line.
ReadoutLines SecondsLines(int on, int off, int cycle) {
    return {Line(-345, "On at: ", on), Line(-305, "Off at: ", off), Line(-265, "Cycle: ", cycle)};
}

}  // namespace

bool ElevatorKeys(LevelObject& o) {
    auto* e = ByClass<Elevator>(o);
    if (!e) return false;
    const float s = Shift() ? 4.0f : 64.0f;  // Shift gives the fine step here
    // The position of a key in this array is the index into Stops, so the order matters: Q moves
    // Stops[0], W Stops[1] and E Stops[2].
    static constexpr std::array<Keys, 3> stops{Keys::Q, Keys::W, Keys::E};
    // Returns at the first held key, so one call moves at most one stop. Up takes the negative
    // amount, since a smaller Y is higher.
    for (size_t i = 0; i < stops.size(); ++i)
        if (Held(stops[i])) return UpDown(e->Stops[i].Y, -s, s), true;
    if (Held(Keys::T)) {
        // The level builder stands the car at this stop: it stays one of the three.
        UpDown(e->StartStop, -1, 1);
        // Up at 0 gives -1, which is brought back to 0; the other end comes from the elevator's
        // own LastStop.
        e->StartStop = Within(e->StartStop, 0, e->LastStop);
        return true;
    }
    if (!Held(Keys::H)) return false;
    // The arrows and the fields are crossed here: Up and Down change Parameter.X, while Left and
    // Right change Parameter.Y.
    UpDown(e->Parameter.X, ShaftStep, -ShaftStep);
    LeftRight(e->Parameter.Y, -ShaftStep, ShaftStep);
    return true;
}

// The stops and the shaft show the key to hold, not a value; of the edited fields only the start
// stop is printed.
std::optional<ReadoutLines> ElevatorLines(LevelObject& o) {
    auto* e = ByClass<Elevator>(o);
    if (!e) return std::nullopt;
    return ReadoutLines{Line(-305, "Stop 1: Q"), Line(-265, "Stop 2: W"), Line(-225, "Stop 3: E"),
                        Line(-185, "Start stop: ", e->StartStop), Line(-145, "Shaft: H")};
}

// Q, W, E and R flip the four beams independently, going clockwise from up, so several can be on
// at once. Since the first match returns, two of these pressed in the same frame flip only the
// earlier one.
bool BeamEmitterKeys(LevelObject& o) {
    auto* b = ByClass<BeamEmitter>(o);
    if (!b) return false;
    if (Pressed(Keys::Q)) return b->BeamUp = !b->BeamUp, true;
    if (Pressed(Keys::W)) return b->BeamRight = !b->BeamRight, true;
    if (Pressed(Keys::E)) return b->BeamDown = !b->BeamDown, true;
    if (Pressed(Keys::R)) return b->BeamLeft = !b->BeamLeft, true;
    // ModeAnticlockwise has to remain the highest mode: a mode numbered after it would never be
    // reached by this key.
    if (Pressed(Keys::T)) return b->Mode = b->Mode + 1 > BeamEmitter::ModeAnticlockwise ? 0 : b->Mode + 1, true;
    if (Held(Keys::A)) return MovePoint(b->Parameter, BeamStep), true;
    if (!Held(Keys::Y)) return false;
    UpDown(b->Range, RangeStep, -RangeStep);
    // RightLeft takes the amount for Right first, the reverse of LeftRight, so swapping one call
    // for the other needs the signs swapped too.
    RightLeft(b->RangeX, RangeStep, -RangeStep);
    return true;
}

std::optional<ReadoutLines> BeamEmitterLines(LevelObject& o) {
    auto* b = ByClass<BeamEmitter>(o);
    if (!b) return std::nullopt;
    return ReadoutLines{Line(-345, "Beams: Q W E R"), Line(-265, "Path: ", b->Mode),
                        Line(-225, "Velocity: ", b->Parameter), Line(-185, "Range: ", b->Range),
                        Line(-165, "Range X: ", b->RangeX)};
}

bool DropperKeys(LevelObject& o) {
    auto* d = ByClass<Dropper>(o);
    if (!d) return false;
    if (Held(Keys::E)) return UpDown(d->DropAt, 1, -1), true;
    // Down at 1 gives 0, which is lifted back to 1 before the call returns.
    if (Held(Keys::T)) return UpDown(d->Period, 1, -1), d->Period = AtLeast(d->Period, 1), true;
    // Up lengthens here, whereas in ArrowBlockKeys Up shrinks the height.
    if (Held(Keys::W)) return UpDown(d->Size.Y, DropperStep, -DropperStep), true;
    if (Held(Keys::Q)) return UpDown(d->Parameter.Y, BeamStep, -BeamStep), true;
    return false;
}

std::optional<ReadoutLines> DropperLines(LevelObject& o) {
    auto* d = ByClass<Dropper>(o);
    if (!d) return std::nullopt;
    return ReadoutLines{Line(-305, "Drop at: ", d->DropAt), Line(-265, "Cycle: ", d->Period),
                        Line(-225, "Length: ", d->Size.Y), Line(-185, "Drop speed: ", d->Parameter.Y)};
}

bool WaveSpawnerKeys(LevelObject& o) {
    auto* w = ByClass<FoeWaveSpawner>(o);
    if (!w) return false;
    if (Held(Keys::E)) {
        // With both arrows held only Down acts; the two steps do not cancel out.
        if (DownKey())
            w->Parameter.X -= 1.0f;
        else if (UpKey())
            w->Parameter.X += 1.0f;
        return true;
    }
    if (Held(Keys::W)) {
        const float f = LeftShift() ? 0.1f : 0.01f;
        UpDown(w->ParallaxFactor.Y, f, -f);
        RightLeft(w->ParallaxFactor.X, f, -f);
        // Runs after the arrows, so the period wins when held with them. It also gives an exact
        // zero, which repeated steps of 0.01 can miss through float rounding.
        if (PeriodKey()) w->ParallaxFactor = fw::Vector2(0.0f, 0.0f);
        return true;
    }
    if (!Held(Keys::R)) return false;
    UpDown(w->TriggerDepth, WaveRangeStep, -WaveRangeStep);
    LeftRight(w->TriggerHalfWidth, -WaveRangeStep, WaveRangeStep);
    return true;
}

std::optional<ReadoutLines> WaveSpawnerLines(LevelObject& o) {
    auto* w = ByClass<FoeWaveSpawner>(o);
    if (!w) return std::nullopt;
    return ReadoutLines{Line(-345, "Wave trigger"), Line(-325, "Depth: ", w->TriggerDepth),
                        Line(-305, "Half width: ", w->TriggerHalfWidth), Line(-265, "Parallax: ", w->ParallaxFactor)};
}

bool LargeVentKeys(LevelObject& o) {
    auto* v = ByClass<DirectedJetVent>(o);
    if (!v) return false;
    if (Pressed(Keys::R)) {
        // The orientation is a whole number kept in a float and runs 1 to 4: 4 + 1 is 5, over the
        // limit, and gives 1.
        v->Parameter.X = v->Parameter.X + 1.0f > 4.0f ? 1.0f : v->Parameter.X + 1.0f;
        // A quarter turn swaps the sides: 64 by 128 becomes 128 by 64. Both old values are read
        // before the assignment, so no temporary is needed. The old width goes through WholeUnits
        // on its way to becoming the height, while the old height is carried over unchanged.
        v->Size = fw::Vector2(v->Size.Y, static_cast<float>(WholeUnits(v->Size.X)));
        return true;
    }
    return SecondsKeys(v->StartSecond, v->EndSecond, v->CycleSeconds);
}

std::optional<ReadoutLines> LargeVentLines(LevelObject& o) {
    auto* v = ByClass<DirectedJetVent>(o);
    if (!v) return std::nullopt;
    ReadoutLines lines{Line(-225, "Orientation: ", v->Parameter.X)};
    // These lines follow the orientation line in the list although their numbers, -345 to -265,
    // come before its -225; the list order is not the order of the numbers.
    for (const ReadoutLine& l : SecondsLines(v->StartSecond, v->EndSecond, v->CycleSeconds)) lines.push_back(l);
    return lines;
}

bool TouchSpawnerKeys(LevelObject& o) {
    auto* s = ByKind<TouchSpawner>(o, kind::KindTouchSpawner);
    if (!s) return false;
    const float step = Shift() ? 64.0f : 4.0f;
    if (Held(Keys::W)) return MovePoint(s->TriggerPoint, step), true;
    if (Held(Keys::E)) return MovePoint(s->ResetPoint, step), true;
    // The velocity moves by a fixed 1, and Shift has no effect on it, unlike on the two points
    // above.
    if (Held(Keys::R)) return MovePoint(s->Parameter, 1.0f), true;
    return false;
}

std::optional<ReadoutLines> TouchSpawnerLines(LevelObject& o) {
    auto* s = ByClass<TouchSpawner>(o);
    if (!s) return std::nullopt;
    return ReadoutLines{Line(-345, "Trigger: ", s->TriggerPoint), Line(-305, "Clear: ", s->ResetPoint),
                        Line(-265, "Band velocity: ", s->Parameter)};
}

bool ArrowBlockKeys(LevelObject& o) {
    auto* b = ByClass<ArrowBlock>(o);
    if (!b) return false;
    // Directions run 0 to 3 and back to 0, not 1 to 4 as for the large vent.
    if (Pressed(Keys::R)) return b->Parameter.X = b->Parameter.X + 1.0f > 3.0f ? 0.0f : b->Parameter.X + 1.0f, true;
    if (!Held(Keys::W)) return false;
    // Up takes 64 off the height and Down adds it, while Right widens the block.
    UpDown(b->Size.Y, -ArrowBlockStep, ArrowBlockStep);
    LeftRight(b->Size.X, -ArrowBlockStep, ArrowBlockStep);
    return true;
}

std::optional<ReadoutLines> ArrowBlockLines(LevelObject& o) {
    auto* b = ByClass<ArrowBlock>(o);
    if (!b) return std::nullopt;
    return ReadoutLines{Line(-345, "Direction: ", b->Parameter.X), Line(-305, "R turns, W sizes")};
}

bool FoeSpawnerKeys(LevelObject& o) {
    auto* s = ByClass<FoeSpawner>(o);
    if (!s || !Held(Keys::T)) return false;
    // The bound is part of the test, so no clamp is needed afterwards. The return keeps Up from
    // undoing the step when both arrows are held; at kind 0 the test fails and Up is still looked
    // at.
    if (DownKey() && s->FoeKind > 0) {
        --s->FoeKind;
        return true;
    }
    if (UpKey() && s->FoeKind < FoeSpawner::VentFoe) ++s->FoeKind;
    return true;
}

std::optional<ReadoutLines> FoeSpawnerLines(LevelObject& o) {
    // Indexed by FoeKind, so the order must follow the kind values: 0 is Carrier and 3 is VentFoe.
    static constexpr std::array<const char*, 4> names{"Carrier", "Hopper", "Hornet", "VentFoe"};
    auto* s = ByClass<FoeSpawner>(o);
    if (!s) return std::nullopt;
    // Checked at both ends before indexing; a kind outside the table is shown as its number.
    const bool named = s->FoeKind >= 0 && s->FoeKind < static_cast<int>(names.size());
    const std::string name = named ? std::string(names[static_cast<size_t>(s->FoeKind)]) : IntText(s->FoeKind);
    return ReadoutLines{Line(-345, "Foe: " + name)};
}

bool PhasingBlockKeys(LevelObject& o) {
    auto* b = ByClass<PhasingBlock>(o);
    // The pointer is tested first, so the fields are reached only on a real block. A wrong class
    // and an idle key both give false.
    return b && SecondsKeys(b->AppearAt, b->VanishAt, b->CycleLength);
}

std::optional<ReadoutLines> PhasingBlockLines(LevelObject& o) {
    auto* b = ByClass<PhasingBlock>(o);
    if (!b) return std::nullopt;
    return SecondsLines(b->AppearAt, b->VanishAt, b->CycleLength);
}

}  // namespace game::editor::blocks
