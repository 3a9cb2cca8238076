// Property keys and read-outs of the doors, exits, switches, barriers, gates and triggers.
#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "objects/structures/ChannelSwitch.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/LinkSwitch.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/ScriptTrigger.h"
#include "objects/structures/Shutter.h"
#include "objects/structures/SlidingDoor.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "shell/MainGame.h"

namespace game::editor::blocks {

namespace {

// Channels run from 0 to this, so there are five; barriers, lever panels and channel switches
// share the limit through ChannelKeys.
constexpr int LastChannel = 4;
// Upper limit of the sliding door's Variant, which its read-out shows as the key.
constexpr int LastKeyId = 4;
constexpr float BarStub = 32.0f;      // a bar's thickness: the other side is its extent
constexpr float ShortestBar = 96.0f;  // Up shortens a bar or door only above this
constexpr float FullBar = 192.0f;
constexpr float GateStep = 32.0f;
constexpr float ExitStep = 64.0f;
constexpr float LinkBoxStep = 4.0f;
constexpr int LastLinkId = SwitchLinkedObject::SheetCount - 1;  // a link id picks one of the sheets

// Gives an empty name when no level is loaded, so pressing K on a door or exit zone then empties
// its target.
std::string CurrentLevelName() { return MainGame::CurrentLevel ? MainGame::CurrentLevel->Name : std::string(); }

// N on a channel: Down lowers it while above 0, Up raises it while below 4, the period zeroes it.
void ChannelKeys(int& channel) {
    // Each arrow is tested on its own, so both held at 2 go to 1 and back to 2. The period is
    // tested last and overrides them.
    if (DownKey() && channel > 0) --channel;
    if (UpKey() && channel < LastChannel) ++channel;
    if (PeriodKey()) channel = 0;
}

// A bar's extent side and its length grow with Down, shrink with Up while above 96, and the
// period sets the side to 192.
void BarSide(float& side, int& length, float step) {
    // Side and length move by the same amount, so any difference between them is kept: 128 and 128
    // with a step of 32 become 160 and 160.
    if (DownKey()) {
        side += step;
        length += static_cast<int>(step);
    }
    if (UpKey() && side > ShortestBar) {
        side -= step;
        length -= static_cast<int>(step);
    }
    if (PeriodKey()) side = FullBar;
}

// An entry id: Up and Down by 1 (5 with the left Shift key), never below 0.
void EntryIdKeys(int& id) {
    const int step = LeftShift() ? 5 : 1;
    UpDown(id, step, -step);
    // Needed because a step can pass zero: id 3 with the left Shift key and Down becomes -2 and is
    // stored as 0.
    id = std::max(id, 0);
}

// A script number: Up and Down by 1 (10 with Shift), the period zeroes it, never below 0.
void ScriptNumberKeys(int& v) {
    const int step = Shift() ? 10 : 1;
    UpDown(v, step, -step);
    if (PeriodKey()) v = 0;
    // The coarse step can overshoot: 4 with Shift and Down becomes -6 and ends as 0.
    v = std::max(v, 0);
}

}  // namespace

bool BarrierKeys(LevelObject& o) {
    auto* b = ByKind<ExtendingBarrier>(o, kind::KindExtendingBarrier);
    if (!b) return false;
    if (Held(Keys::H)) {
        const float step = Shift() ? 32.0f : 4.0f;
        // The side that is exactly 32 is the thickness, so the other one is stepped. A bar with
        // neither side at 32 is not resized. On a 32 by 32 bar Down first makes Y 36 or 64, so the
        // next test fails and only one side grows.
        if (b->Size.X == BarStub) BarSide(b->Size.Y, b->Length, step);
        if (b->Size.Y == BarStub) BarSide(b->Size.X, b->Length, step);
        return true;
    }
    if (Held(Keys::N)) return ChannelKeys(b->Channel), true;
    if (Pressed(Keys::F)) return b->Extended = !b->Extended, true;
    if (!Pressed(Keys::R)) return false;
    // The key switches between Down and Right only. With another orientation nothing changes, size
    // included, but the press still counts as taken.
    if (b->Orientation == ExtendingBarrier::Down || b->Orientation == ExtendingBarrier::Right) {
        b->Orientation = b->Orientation == ExtendingBarrier::Down ? ExtendingBarrier::Right : ExtendingBarrier::Down;
        // The sides must swap with the turn: 32 by 192 becomes 192 by 32, so the thickness test
        // under H then picks X as the extent. The extent itself is the same, which is why Length
        // is not touched.
        b->Size = fw::Vector2(b->Size.Y, b->Size.X);
    }
    return true;
}

std::optional<ReadoutLines> BarrierLines(LevelObject& o) {
    auto* b = ByClass<ExtendingBarrier>(o);
    if (!b) return std::nullopt;
    return ReadoutLines{Line(-345, "Channel: ", b->Channel), Line(-305, "Height: ", b->Size.Y),
                        Line(-265, "Orientation: ", b->Orientation), Line(-225, "On: ", b->Extended)};
}

// One body serves both switch types, so T must have a Channel and an On member. The kind name is
// passed in by the two wrappers below, because it is not taken from the type.
template <class T>
bool SwitchKeys(LevelObject& o, const char* kindName) {
    auto* s = ByKind<T>(o, kindName);
    if (!s) return false;
    if (Held(Keys::N)) return ChannelKeys(s->Channel), true;
    if (Pressed(Keys::F)) return s->On = !s->On, true;
    return false;
}
bool LeverPanelKeys(LevelObject& o) { return SwitchKeys<LeverPanel>(o, kind::KindLeverPanel); }
bool ChannelSwitchKeys(LevelObject& o) { return SwitchKeys<ChannelSwitch>(o, kind::KindChannelSwitch); }

// Needs the same two members of T as SwitchKeys but no kind name, since the lookup is by class
// alone.
template <class T>
std::optional<ReadoutLines> SwitchLines(LevelObject& o) {
    auto* s = ByClass<T>(o);
    if (!s) return std::nullopt;
    return ReadoutLines{Line(-345, "Channel: ", s->Channel), Line(-225, "On: ", s->On)};
}
std::optional<ReadoutLines> LeverPanelLines(LevelObject& o) { return SwitchLines<LeverPanel>(o); }
std::optional<ReadoutLines> ChannelSwitchLines(LevelObject& o) { return SwitchLines<ChannelSwitch>(o); }

bool LevelDoorKeys(LevelObject& o) {
    auto* d = ByKind<LevelDoor>(o, kind::KindLevelDoor);
    if (!d) return false;
    if (Held(Keys::A)) {
        // Parallax factors are small, so the step is 0.01, or 0.1 with the left Shift key.
        const float step = LeftShift() ? 0.1f : 0.01f;
        UpDown(d->Parallax.Y, step, -step);
        RightLeft(d->Parallax.X, step, -step);
        if (PeriodKey()) d->Parallax = fw::Vector2(0.0f, 0.0f);
        return true;
    }
    if (Held(Keys::N)) return EntryIdKeys(d->EntryId), true;
    // The target can only be the level being edited; no key here enters another name.
    if (Pressed(Keys::K)) return d->TargetLevel = CurrentLevelName(), true;
    return false;
}

std::optional<ReadoutLines> LevelDoorLines(LevelObject& o) {
    auto* d = ByClass<LevelDoor>(o);
    if (!d) return std::nullopt;
    return ReadoutLines{Line(-345, "Entry: ", d->EntryId), Line(-305, "To: " + d->TargetLevel),
                        Line(-265, "Parallax: ", d->Parallax)};
}

bool ExitZoneKeys(LevelObject& o) {
    auto* z = ByClass<LevelExitZone>(o);
    if (!z) return false;
    if (Held(Keys::N)) return EntryIdKeys(z->EntryId), true;
    if (Pressed(Keys::K)) return z->TargetLevel = CurrentLevelName(), true;
    // Only 1 turns into -1; any other value, 0 included, becomes 1, so the side is one of the two
    // after a press.
    if (Pressed(Keys::B)) return z->Side = z->Side == 1 ? -1 : 1, true;
    // The height grows with Down and shrinks with Up, 64 at a time.
    if (Held(Keys::W)) return UpDown(z->Size.Y, -ExitStep, ExitStep), true;
    return false;
}

std::optional<ReadoutLines> ExitZoneLines(LevelObject& o) {
    auto* z = ByClass<LevelExitZone>(o);
    if (!z) return std::nullopt;
    return ReadoutLines{Line(-345, "Entry: ", z->EntryId), Line(-305, "To: " + z->TargetLevel),
                        Line(-265, "Arrive side: ", z->Side), Line(-225, "Height: ", z->Size.Y)};
}

bool SlidingDoorKeys(LevelObject& o) {
    auto* d = ByKind<SlidingDoor>(o, kind::KindSlidingDoor);
    if (!d) return false;
    if (Held(Keys::W)) {
        const float step = Shift() ? 32.0f : 4.0f;
        if (DownKey()) {
            // Size.Y and ClosedHeight have to move together, or the edited size and the stored
            // closed height would drift apart. The step is 4 or 32, so the cast to int loses
            // nothing.
            d->Size.Y += step;
            d->ClosedHeight += static_cast<int>(step);
        }
        // The height is tested before the step: at 100 a step of 4 gives 96, and at 96 Up does
        // nothing.
        if (UpKey() && d->Size.Y > ShortestBar) {
            d->Size.Y -= step;
            d->ClosedHeight -= static_cast<int>(step);
        }
        return true;
    }
    if (!Held(Keys::T)) return false;
    // The tests keep the variant between 0 and 4 without a clamp; at either end the outward arrow
    // has no effect.
    if (DownKey() && d->Variant > 0) --d->Variant;
    if (UpKey() && d->Variant < LastKeyId) ++d->Variant;
    return true;
}

std::optional<ReadoutLines> SlidingDoorLines(LevelObject& o) {
    auto* d = ByClass<SlidingDoor>(o);
    if (!d) return std::nullopt;
    return ReadoutLines{Line(-345, "Key: ", d->Variant), Line(-305, "Height: ", d->Size.Y)};
}

bool ProximityGateKeys(LevelObject& o) {
    auto* g = ByClass<ProximityGate>(o);
    if (!g) return false;
    if (Held(Keys::W)) {
        // Up wins when both arrows are held. With neither, the branch returns early and leaves
        // BarHeight as it was.
        if (UpKey())
            g->Size.Y -= GateStep;
        else if (DownKey())
            g->Size.Y += GateStep;
        else
            return true;
        // Derived from the new height, so it must come after the step; a height of 224 gives a bar
        // height of 224.
        g->BarHeight = WholeUnits(g->Size.Y);
        return true;
    }
    if (!Pressed(Keys::E)) return false;
    // Runs 0, 1, -1 and back to 0. The else chain matters: separate tests would carry a gate at 0
    // through all three steps in one press.
    if (g->Side == 0)
        g->Side = 1;
    else if (g->Side == 1)
        g->Side = -1;
    else if (g->Side == -1)
        g->Side = 0;
    return true;
}

// Shared by the gate and the shutter, so T must have a Size and a Side.
template <class T>
std::optional<ReadoutLines> SideLines(LevelObject& o) {
    auto* g = ByClass<T>(o);
    if (!g) return std::nullopt;
    return ReadoutLines{Line(-345, "Height: ", g->Size.Y), Line(-305, "Open side: ", g->Side)};
}
std::optional<ReadoutLines> ProximityGateLines(LevelObject& o) { return SideLines<ProximityGate>(o); }
std::optional<ReadoutLines> ShutterLines(LevelObject& o) { return SideLines<Shutter>(o); }

bool ShutterKeys(LevelObject& o) {
    auto* s = ByKind<Shutter>(o, kind::KindShutter);
    if (!s) return false;
    if (Held(Keys::W)) {
        float& h = s->Size.Y;
        // Keeps Down from undoing Up in the same call: with both held at 192 the height becomes
        // 256, and without the flag the Down test would bring it straight back to 192.
        bool stepped = false;
        // The height moves only along 192, 256 and 320. Any other height matches none of the tests
        // and stays as it is; the exact comparison works because these values have exact float
        // forms.
        if (UpKey() && (h == 192.0f || h == 256.0f)) {
            h = h == 192.0f ? 256.0f : 320.0f;
            stepped = true;
        }
        if (!stepped && DownKey() && (h == 320.0f || h == 256.0f)) h = h == 320.0f ? 256.0f : 192.0f;
        return true;
    }
    // Negation swaps 1 and -1, so a side of 0 would stay 0, unlike the three-way cycle of the
    // proximity gate.
    if (Pressed(Keys::E)) return s->Side = -s->Side, true;
    return false;
}

bool LinkSwitchKeys(LevelObject& o) {
    auto* s = ByKind<LinkSwitch>(o, kind::KindLinkSwitch);
    if (!s) return false;
    if (Held(Keys::C)) {
        UpDown(s->LinkId, 1, -1);
        // The same limits apply in LinkedObjectKeys, so a switch and its linked object can be
        // given any id the other can have.
        s->LinkId = Within(s->LinkId, 0, LastLinkId);
        return true;
    }
    if (!Held(Keys::E)) return false;
    // Down makes this box taller, whereas in LinkedObjectKeys Up does; the signs differ between
    // the two calls.
    UpDown(s->Size.Y, -LinkBoxStep, LinkBoxStep);
    LeftRight(s->Size.X, -LinkBoxStep, LinkBoxStep);
    return true;
}

std::optional<ReadoutLines> LinkSwitchLines(LevelObject& o) {
    auto* s = ByClass<LinkSwitch>(o);
    if (!s) return std::nullopt;
    return ReadoutLines{Line(-345, "Link: ", s->LinkId)};
}

bool LinkedObjectKeys(LevelObject& o) {
    auto* l = ByKind<SwitchLinkedObject>(o, kind::KindSwitchLinkedObject);
    if (!l) return false;
    // Three steps in one expression, run left to right: step the id, bring it back into range,
    // then yield true.
    if (Held(Keys::C)) return UpDown(l->LinkId, 1, -1), l->LinkId = Within(l->LinkId, 0, LastLinkId), true;
    // The floor of 1 keeps the frame rate from reaching zero or going negative; the frame count
    // under T has the same floor.
    if (Held(Keys::F))
        return UpDown(l->FramesPerSecond, 1, -1), l->FramesPerSecond = AtLeast(l->FramesPerSecond, 1), true;
    if (Held(Keys::T)) return UpDown(l->FrameCount, 1, -1), l->FrameCount = AtLeast(l->FrameCount, 1), true;
    if (Held(Keys::E)) {
        UpDown(l->Size.Y, LinkBoxStep, -LinkBoxStep);
        LeftRight(l->Size.X, -LinkBoxStep, LinkBoxStep);
        return true;
    }
    // The three flags act on Pressed and are tested after the held keys, so none of them flips
    // while C, F, T or E is held.
    if (Pressed(Keys::P)) return l->Looping = !l->Looping, true;
    if (Pressed(Keys::B)) return l->PingPong = !l->PingPong, true;
    if (Pressed(Keys::K)) return l->HiddenWhenIdle = !l->HiddenWhenIdle, true;
    return false;
}

std::optional<ReadoutLines> LinkedObjectLines(LevelObject& o) {
    auto* l = ByClass<SwitchLinkedObject>(o);
    if (!l) return std::nullopt;
    // Four units of size count as one here: an object of 256 by 128 prints W 64 and H 32.
    const std::string pixels =
        "Sheet W: " + IntText(WholeUnits(l->Size.X / 4.0f)) + " H: " + IntText(WholeUnits(l->Size.Y / 4.0f));
    return ReadoutLines{Line(-345, "Link: ", l->LinkId),
                        Line(-305, "Frames: ", l->FrameCount),
                        Line(-265, "Frame rate: ", l->FramesPerSecond),
                        Line(-225, "Ping-pong: ", l->PingPong),
                        Line(-185, "Loop: ", l->Looping),
                        Line(-135, pixels),
                        Line(-95, "Hidden idle: ", l->HiddenWhenIdle)};
}

// The three numbers are edited by the same helper and so share its steps, its reset and its floor
// of 0. With several keys held only the first in the order N, M, B is stepped.
bool ScriptTriggerKeys(LevelObject& o) {
    auto* t = ByKind<ScriptTrigger>(o, kind::KindScriptTrigger);
    if (!t) return false;
    if (Held(Keys::N)) return ScriptNumberKeys(t->ActionScript), true;
    if (Held(Keys::M)) return ScriptNumberKeys(t->ProximityScript), true;
    if (Held(Keys::B)) return ScriptNumberKeys(t->OverlayRow), true;
    return false;
}

std::optional<ReadoutLines> ScriptTriggerLines(LevelObject& o) {
    auto* t = ByClass<ScriptTrigger>(o);
    if (!t) return std::nullopt;
    return ReadoutLines{Line(-345, "Action script: ", t->ActionScript), Line(-305, "Near script: ", t->ProximityScript),
                        Line(-265, "Icon: ", t->OverlayRow)};
}

}  // namespace game::editor::blocks
