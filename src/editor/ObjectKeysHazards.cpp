// Property keys and read-outs of the camera zone, the hazards, the emitters, the dispensers and the
// covers.
#include <array>

#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "objects/features/AnimatedDecoration.h"
#include "objects/features/DeadlyColumn.h"
#include "objects/features/DeadlyPool.h"
#include "objects/features/DebrisHazard.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/ParticleEmitter.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/CameraZone.h"
#include "objects/structures/FadingCover.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/ProjectileDeflector.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game::editor::blocks {

namespace {

constexpr float ZoomStep = 0.1f;
// Top of the mode range that ModeName and the E key of EmitterKeys both rely on; it must stay one
// less than the number of names in ModeName, since it also guards the indexing there.
constexpr int LastMode = 4;
constexpr float AngleStep = 15.0f;
constexpr float FullTurn = 360.0f;
constexpr int SlowestColumn = 4;
constexpr int LastStartMode = 2;
// Up shortens a jet only while its height is above this; the test is made before the step.
constexpr float ShortestJet = 192.0f;
constexpr float JetWidth = 192.0f;
constexpr int LongestHazardArm = 64;  // the arm's links are walked one by one

// Reads the live camera on one axis as a whole number. With no camera instance a default vector is
// read instead, so the call needs no check by its caller.
int CameraAxis(bool x) {
    const fw::Vector2 c = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
    return WholeUnits(x ? c.X : c.Y);
}

// Returns null for a mode outside 0 to 4 and tests that before indexing, so the caller has to
// bring its own text for such a mode.
const char* ModeName(int mode) {
    static constexpr std::array<const char*, 5> names{"Smoke", "SmokeAlt", "Sparks", "Debris", "SmokeAltDark"};
    return mode >= 0 && mode <= LastMode ? names[static_cast<size_t>(mode)] : nullptr;
}

// The tick cycles: N or the first letter steps the first tick, F the second, T the cycle length
// (Down first), which keeps at least one tick.
bool TickKeys(int* first, int* second, int& cycle) {
    // One field is picked per call, N before F before T. A null pointer takes its key out of the
    // choice: DebrisHazardKeys passes null for the second tick, so F is passed over there and T is
    // still looked at.
    int* field = Held(Keys::N) && first ? first : Held(Keys::F) && second ? second : Held(Keys::T) ? &cycle : nullptr;
    if (!field) return false;
    if (DownKey()) --*field;
    if (UpKey()) ++*field;
    // Runs whichever field was stepped, so a cycle of 0 is also lifted to 1 while N or F is held.
    cycle = AtLeast(cycle, 1);
    return true;
}

// W sizes a cover or a reward area: Left, Right, Up, Down, by 4 (32 with Shift).
bool AreaKeys(LevelObject& o) {
    if (!Held(Keys::W)) return false;
    const float s = Shift() ? 32.0f : 4.0f;
    LeftRight(o.Size.X, -s, s);
    UpDown(o.Size.Y, -s, s);
    return true;
}

}  // namespace

// Keys are tried in order and the first match ends the call, so W and E held together move only
// the anchor. The result tells that a key was taken, not that a value changed: W without an arrow
// still gives true.
bool CameraZoneKeys(LevelObject& o) {
    auto* z = ByClass<CameraZone>(o);
    if (!z) return false;
    // Two scales are needed: s is for positions and sizes, t for the smoothing factors, where a
    // step of 4 would be far too coarse. Shift multiplies s by 16 and t by 10.
    const float s = Shift() ? 64.0f : 4.0f, t = Shift() ? 0.01f : 0.001f;
    // The comma operator performs the edit first and then yields true, which lets the one-line
    // branches here edit and return in a single statement.
    if (Held(Keys::W)) return MovePoint(z->Anchor, s), true;
    if (Held(Keys::E)) {
        UpDown(z->Size.Y, -s, s);
        LeftRight(z->Size.X, -s, s);
        return true;
    }
    if (Held(Keys::R)) return UpDown(z->Zoom, ZoomStep, -ZoomStep), true;
    if (Held(Keys::T)) return UpDown(z->ZoomSmoothing, t, -t), true;
    if (Held(Keys::O)) return UpDown(z->FollowSmoothing, t, -t), true;
    // The two follow flags use Pressed, not Held, so that holding the key does not flip the flag
    // back and forth every frame.
    if (Pressed(Keys::X)) return z->FollowX = !z->FollowX, true;
    if (Pressed(Keys::Y)) return z->FollowY = !z->FollowY, true;
    // The four limits are not stepped but taken from where the camera is: with the camera at X
    // 1280, V writes 1280 into MinX. The value keeps being rewritten while the key is held.
    if (Held(Keys::V)) return z->MinX = CameraAxis(true), true;
    if (Held(Keys::B)) return z->MinY = CameraAxis(false), true;
    if (Held(Keys::N)) return z->MaxX = CameraAxis(true), true;
    if (Held(Keys::M)) return z->MaxY = CameraAxis(false), true;
    return false;
}

// The empty optional means the object is of another class, which a caller can tell apart from a
// list without lines.
std::optional<ReadoutLines> CameraZoneLines(LevelObject& o) {
    auto* z = ByClass<CameraZone>(o);
    if (!z) return std::nullopt;
    return ReadoutLines{Line(-345, "Target: ", z->Anchor),
                        Line(-305, "Area: ", z->Size),
                        Line(-265, "Zoom: ", z->Zoom),
                        Line(-225, "Zoom smoothing: ", z->ZoomSmoothing),
                        Line(-205, "Follow smoothing: ", z->FollowSmoothing),
                        Line(-185, "Follow X: ", z->FollowX),
                        Line(-145, "Follow Y: ", z->FollowY),
                        Line(-105, "Min X: ", z->MinX),
                        Line(-85, "Min Y: ", z->MinY),
                        Line(-65, "Max X: ", z->MaxX),
                        Line(-45, "Max Y: ", z->MaxY)};
}

bool EmitterKeys(LevelObject& o) {
    auto* e = ByKind<ParticleEmitter>(o, kind::KindParticleEmitter);
    if (!e) return false;
    int* counted = Held(Keys::I) ? &e->Count : Held(Keys::P) ? &e->Rate : Held(Keys::T) ? &e->ParticleRate : nullptr;
    if (counted) {
        // The step comes before the floor: a count of 1 goes to 0 with Down and is put back to 1
        // by the next statement.
        UpDown(*counted, 1, -1);
        *counted = AtLeast(*counted, 1);
        return true;
    }
    if (Held(Keys::W)) {
        const float s = Shift() ? 32.0f : 4.0f;
        LeftRight(e->Size.X, -s, s);
        UpDown(e->Size.Y, -s, s);
        return true;
    }
    if (Pressed(Keys::E)) {
        // Mode 4 wraps to 0. A mode outside 0 to 4 is left as it is, though the key still counts
        // as taken.
        if (e->Mode >= 0 && e->Mode <= LastMode) e->Mode = e->Mode == LastMode ? 0 : e->Mode + 1;
        return true;
    }
    if (!Pressed(Keys::R)) return false;
    e->Angle += AngleStep;
    // The comparison is strict, so 360 is itself kept: 24 presses from 0 reach 360, and the next
    // makes 375, which becomes 0.
    if (e->Angle > FullTurn) e->Angle = 0.0f;
    return true;
}

std::optional<ReadoutLines> EmitterLines(LevelObject& o) {
    auto* e = ByClass<ParticleEmitter>(o);
    if (!e) return std::nullopt;
    // Null when the mode has no name; the Mode line then prints the number.
    const char* mode = ModeName(e->Mode);
    return ReadoutLines{Line(-345, "Per burst: ", e->Count),
                        Line(-305, "Bursts a second: ", e->Rate),
                        Line(-265, "Particle rate: ", e->ParticleRate),
                        Line(-225, "Area: ", e->Size),
                        Line(-185, std::string("Mode: ") + (mode ? mode : IntText(e->Mode))),
                        Line(-145, "Angle: ", e->Angle)};
}

// The tick keys are tried first, so R turns the trap only when none of N, F and T is held.
bool TimedTrapKeys(LevelObject& o) {
    auto* t = ByKind<TimedInteractiveObject>(o, kind::KindTimedInteractiveObject);
    if (!t) return false;
    if (TickKeys(&t->OnStep, &t->OffStep, t->CycleSteps)) return true;
    if (!Pressed(Keys::R)) return false;
    // Runs 1, 2, 3, 4 and back to 1: from 4 the sum is 5, over the limit, and gives 1.
    t->Orientation = t->Orientation + 1 > 4 ? 1 : t->Orientation + 1;
    return true;
}

std::optional<ReadoutLines> TimedTrapLines(LevelObject& o) {
    auto* t = ByClass<TimedInteractiveObject>(o);
    if (!t) return std::nullopt;
    return ReadoutLines{Line(-345, "On at: ", t->OnStep), Line(-305, "Off at: ", t->OffStep),
                        Line(-265, "Cycle ticks: ", t->CycleSteps), Line(-225, "Facing: ", t->Orientation)};
}

bool MovingHazardKeys(LevelObject& o) {
    auto* h = ByClass<MovingHazard>(o);
    if (!h) return false;
    if (Held(Keys::T)) {
        // With both arrows held Down wins here, while the E branch below tests Up first.
        if (DownKey())
            h->Parameter.Y -= 0.1f;
        else if (UpKey())
            h->Parameter.Y += 0.1f;
        return true;
    }
    // Every frame R is down, as the table has it: the sign after a press depends on its length.
    if (Held(Keys::R)) return h->Parameter.X *= -1.0f, true;
    if (!Held(Keys::E)) return false;
    if (UpKey())
        ++h->Links;
    else if (DownKey())
        --h->Links;
    // The ends hold instead of wrapping: Up at 64 makes 65, which is cut to 64, and Down at 0
    // stays at 0.
    h->Links = Within(h->Links, 0, LongestHazardArm);
    return true;
}

std::optional<ReadoutLines> MovingHazardLines(LevelObject& o) {
    auto* h = ByClass<MovingHazard>(o);
    if (!h) return std::nullopt;
    return ReadoutLines{Line(-345, "Turn: ", h->Parameter.X), Line(-305, "Turn speed: ", h->Parameter.Y),
                        Line(-265, "Arm: ", h->Links)};
}

bool DeadlyColumnKeys(LevelObject& o) {
    auto* c = ByKind<DeadlyColumn>(o, kind::KindDeadlyColumn);
    if (!c) return false;
    // The speed is stepped first and then lifted to the floor: Down at 4 gives 3, which is stored
    // as 4.
    if (Held(Keys::F)) return UpDown(c->MaxSpeed, 1, -1), c->MaxSpeed = AtLeast(c->MaxSpeed, SlowestColumn), true;
    if (!Held(Keys::G)) return false;
    UpDown(c->StartMode, 1, -1);
    // Stops at both ends, so Up at 2 leaves 2 and does not start again from 0.
    c->StartMode = Within(c->StartMode, 0, LastStartMode);
    return true;
}

std::optional<ReadoutLines> DeadlyColumnLines(LevelObject& o) {
    auto* c = ByClass<DeadlyColumn>(o);
    if (!c) return std::nullopt;
    return ReadoutLines{Line(-345, "Start: ", c->StartMode), Line(-305, "Top speed: ", c->MaxSpeed)};
}

bool DebrisHazardKeys(LevelObject& o) {
    auto* d = ByKind<DebrisHazard>(o, kind::KindDebrisHazard);
    if (!d) return false;
    if (Held(Keys::H)) {
        const float s = Shift() ? 32.0f : 4.0f;
        if (DownKey()) d->Size.Y += s;
        if (UpKey() && d->Size.Y > ShortestJet) d->Size.Y -= s;
        // Resets the width alone; the height keeps what the arrows have just made of it.
        if (PeriodKey()) d->Size.X = JetWidth;
        return true;
    }
    // This hazard has one tick within its cycle, so the second pointer is null and F does nothing.
    return TickKeys(&d->FireStep, nullptr, d->CycleLength);
}

std::optional<ReadoutLines> DebrisHazardLines(LevelObject& o) {
    auto* d = ByClass<DebrisHazard>(o);
    if (!d) return std::nullopt;
    return ReadoutLines{Line(-345, "Jet height: ", d->Size.Y), Line(-305, "Erupts at: ", d->FireStep),
                        Line(-265, "Cycle ticks: ", d->CycleLength)};
}

bool DispenserKeys(LevelObject& o) {
    auto* d = ByClass<ItemDispenser>(o);
    if (!d || !Pressed(Keys::W)) return false;
    float& x = d->Parameter.X;
    // Runs 0, 30, 60 and back to 0, and a value outside these three also goes to 0. Comparing
    // floats exactly works because such small whole numbers have exact float forms.
    x = x == 0.0f ? 30.0f : x == 30.0f ? 60.0f : 0.0f;
    return true;
}

std::optional<ReadoutLines> DispenserLines(LevelObject& o) {
    if (!ByClass<ItemDispenser>(o)) return std::nullopt;
    return ReadoutLines{Line(-345, "Upgrade: W (health, energy, throws)")};
}

bool HitBreakBlockKeys(LevelObject& o) {
    auto* b = ByClass<HitBreakBlock>(o);
    if (!b || !Pressed(Keys::W)) return false;
    // Anything other than 0 goes to 0, so only a block at 0 receives 17.
    b->Parameter.Y = b->Parameter.Y == 0.0f ? 17.0f : 0.0f;
    return true;
}

std::optional<ReadoutLines> HitBreakBlockLines(LevelObject& o) {
    if (!ByClass<HitBreakBlock>(o)) return std::nullopt;
    return ReadoutLines{Line(-345, "Look: W")};
}

bool TouchHazardKeys(LevelObject& o) {
    auto* h = ByClass<TouchHazard>(o);
    if (!h || !Held(Keys::Q)) return false;
    // Edits the stored start position only; the object's current position is not written here.
    MovePoint(h->StartPosition, Shift() ? 64.0f : 4.0f);
    return true;
}

std::optional<ReadoutLines> TouchHazardLines(LevelObject& o) {
    if (!ByClass<TouchHazard>(o)) return std::nullopt;
    // An empty list, not an empty optional: the class is recognised but has no line to print.
    return ReadoutLines{};
}

bool AnimatedDecorationKeys(LevelObject& o) {
    auto* d = ByClass<AnimatedDecoration>(o);
    if (!d || !Pressed(Keys::R)) return false;
    // Only the sign carries the change, so a second press restores the old value and 0 remains 0.
    d->Parameter.Y *= -1.0f;
    return true;
}

std::optional<ReadoutLines> AnimatedDecorationLines(LevelObject& o) {
    if (!ByClass<AnimatedDecoration>(o)) return std::nullopt;
    return ReadoutLines{Line(-345, "Look: R")};
}

bool DeflectorKeys(LevelObject& o) {
    auto* d = ByClass<ProjectileDeflector>(o);
    if (!d || !Pressed(Keys::R)) return false;
    // Compared as the whole quarter turns it is drawn by: 2.5 steps to 3.5, 3.5 wraps to 0.
    d->Parameter.X += 1.0f;
    if (WholeUnits(d->Parameter.X) > 3) d->Parameter.X = 0.0f;
    return true;
}

// The lookup serves purely as a test. It must stand left of the && because AreaKeys resizes
// whatever object it is given without checking its class.
bool FadingCoverKeys(LevelObject& o) { return ByKind<FadingCover>(o, kind::KindFadingCover) && AreaKeys(o); }
// The class asked for is DeadlyPool, but the kind name is that of the touch reward object; both
// arguments matter when either is changed.
bool RewardObjectKeys(LevelObject& o) { return ByKind<DeadlyPool>(o, kind::KindTouchRewardObject) && AreaKeys(o); }

}  // namespace game::editor::blocks
