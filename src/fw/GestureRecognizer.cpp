/*
 * Follows touches from frame to frame by id and appends the gestures they amount to. Update first
 * registers new touches, then runs the pinch logic; only when no pinch is active does UpdateSingle
 * look at the first touch for taps, holds, drags and flicks. EndPinch resets the remaining fingers
 * so that single-finger handling can resume in the same frame. The per-touch records and the last
 * tap carry over between calls, so frames must arrive in order on one millisecond clock.
 */
#include "fw/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
namespace gestures {

// A released touch is still in the collection for its last frame, but it no longer counts towards
// a pinch.
bool Active(const TouchLocation& t) {
    return t.State == TouchLocationState::Pressed || t.State == TouchLocationState::Moved;
}

GestureSample Sample(GestureType type, int64_t now, Vector2 position, Vector2 delta = {}) {
    GestureSample s;
    s.GestureType = type;
    s.Timestamp = now;
    s.Position = position;
    s.Delta = delta;
    return s;
}

}  // namespace gestures
}  // namespace

// Drops the touches, the pinch and the last tap at once; a drag or pinch in progress gets no
// completing sample.
void GestureRecognizer::Reset() { *this = GestureRecognizer(); }

void GestureRecognizer::Update(const TouchCollection& touches, int64_t now, GestureType enabled,
                               std::vector<GestureSample>& out) {
    for (const TouchLocation& t : touches) {
        if (infos_.contains(t.Id)) continue;
        TouchInfo info;
        info.pressTime = now;
        // With lastPosition set to the current position, a new finger shows no movement in its
        // first frame.
        info.pressPosition = info.lastPosition = info.dragReference = t.Position;
        // A touch first seen part-way (gestures were just enabled) is no tap or hold.
        info.tapAllowed = info.holdAllowed = t.State == TouchLocationState::Pressed;
        infos_[t.Id] = info;
    }

    if (pinching_) {
        const TouchLocation* a = touches.FindById(pinchIds_[0]);
        const TouchLocation* b = touches.FindById(pinchIds_[1]);
        // The pinch lasts until one of its two fingers lifts or disappears. Disabling Pinch
        // meanwhile silences the samples but does not end it.
        if (a && b && gestures::Active(*a) && gestures::Active(*b)) {
            Vector2 da = a->Position - infos_[a->Id].lastPosition;
            Vector2 db = b->Position - infos_[b->Id].lastPosition;
            // Two still fingers produce no sample; movement of either one reports both.
            if ((da != Vector2::Zero() || db != Vector2::Zero()) && HasFlag(enabled, GestureType::Pinch)) {
                GestureSample s = gestures::Sample(GestureType::Pinch, now, a->Position, da);
                s.Position2 = b->Position;
                s.Delta2 = db;
                out.push_back(s);
            }
        } else {
            // This clears pinching_, so the single-touch block below also runs this frame. A new
            // pinch can start in the next frame at the earliest.
            EndPinch(touches, now, enabled, out);
        }
    } else if (HasFlag(enabled, GestureType::Pinch)) {
        const TouchLocation* pair[2] = {nullptr, nullptr};
        int found = 0;
        for (const TouchLocation& t : touches) {
            // The first two active touches form the pair; further fingers are ignored for the
            // whole pinch.
            if (gestures::Active(t) && found < 2) pair[found++] = &t;
        }
        if (found == 2) {
            // A drag in progress ends where the pinch begins.
            for (const TouchLocation* t : pair) {
                TouchInfo& info = infos_[t->Id];
                if (info.drag != Drag::None && info.drag != Drag::Unreported &&
                    HasFlag(enabled, GestureType::DragComplete))
                    out.push_back(gestures::Sample(GestureType::DragComplete, now, t->Position));
                // With the drag cleared and taps and holds barred, neither finger can later report
                // a gesture from before the pinch.
                info.drag = Drag::None;
                info.tapAllowed = info.holdAllowed = false;
            }
            pinching_ = true;
            pinchIds_[0] = pair[0]->Id;
            pinchIds_[1] = pair[1]->Id;
            // The positions of the previous frame are still stored here, so the first sample
            // already carries this frame's movement.
            Vector2 da = pair[0]->Position - infos_[pair[0]->Id].lastPosition;
            Vector2 db = pair[1]->Position - infos_[pair[1]->Id].lastPosition;
            if (da != Vector2::Zero() || db != Vector2::Zero()) {
                GestureSample s = gestures::Sample(GestureType::Pinch, now, pair[0]->Position, da);
                s.Position2 = pair[1]->Position;
                s.Delta2 = db;
                out.push_back(s);
            }
        }
    }

    if (!pinching_) {
        // Only the earliest touch makes single-finger gestures; later fingers are carried along
        // so that they start from where they are if they become the earliest.
        bool primaryDone = false;
        for (const TouchLocation& t : touches) {
            TouchInfo& info = infos_[t.Id];
            if (!primaryDone) {
                primaryDone = true;
                // A touch being released also counts as the first one, so the next finger takes
                // over only in the following frame.
                UpdateSingle(t, info, now, enabled, out);
            } else {
                info.tapAllowed = info.holdAllowed = false;
                info.drag = Drag::None;
                info.pressPosition = info.dragReference = t.Position;
            }
        }
    }

    // This must come after the gesture logic, which needs the previous frame's positions for pinch
    // deltas and flick speed.
    for (const TouchLocation& t : touches) infos_[t.Id].lastPosition = t.Position;
    for (auto it = infos_.begin(); it != infos_.end();) {
        const TouchLocation* t = touches.FindById(it->first);
        // Released touches go only now, after UpdateSingle has used their records. A touch that
        // vanished without a release is dropped silently.
        if (!t || t->State == TouchLocationState::Released)
            it = infos_.erase(it);
        else
            ++it;
    }
    lastFrameTime_ = now;
}

// The steps run in order: double tap on press, choice of drag, drag sample, hold, and finally what
// the lift means. A drag starting in this call clears holdAllowed and tapAllowed before the later
// steps read them.
void GestureRecognizer::UpdateSingle(const TouchLocation& touch, TouchInfo& info, int64_t now, GestureType enabled,
                                     std::vector<GestureSample>& out) {
    const Vector2 pos = touch.Position;
    const bool released = touch.State == TouchLocationState::Released;

    // The interval runs from the lift of the first tap to the press of the second: after a lift at
    // 1000, a press at 1300 still counts and one at 1301 does not.
    if (touch.State == TouchLocationState::Pressed && info.pressTime == now &&
        HasFlag(enabled, GestureType::DoubleTap) && lastTapTime_ >= 0 && now - lastTapTime_ <= DoubleTapMilliseconds &&
        Vector2::Distance(pos, lastTapPosition_) <= TapTolerance) {
        out.push_back(gestures::Sample(GestureType::DoubleTap, now, pos));
        info.tapAllowed = false;
        // Forgetting the tap keeps a third quick press from making another double tap with the
        // same first one.
        lastTapTime_ = -1;
    }

    // The kind of drag is chosen once, when the touch leaves the tolerance circle. A movement of
    // (30, 10) is horizontal because 30 > 2 * 10; (30, 20) favours neither axis and can only be a
    // free drag.
    if (info.drag == Drag::None && Vector2::Distance(pos, info.pressPosition) > TapTolerance) {
        Vector2 d = pos - info.pressPosition;
        float ax = std::fabs(d.X), ay = std::fabs(d.Y);
        if (HasFlag(enabled, GestureType::HorizontalDrag) && ax > AxisLockRatio * ay)
            info.drag = Drag::Horizontal;
        else if (HasFlag(enabled, GestureType::VerticalDrag) && ay > AxisLockRatio * ax)
            info.drag = Drag::Vertical;
        else if (HasFlag(enabled, GestureType::FreeDrag))
            info.drag = Drag::Free;
        else
            info.drag = Drag::Unreported;
        info.tapAllowed = info.holdAllowed = false;
        // The first drag sample therefore covers the whole way from the press, not just the part
        // beyond the tolerance.
        info.dragReference = info.pressPosition;
    }

    if (info.drag != Drag::None && info.drag != Drag::Unreported && pos != info.dragReference) {
        Vector2 delta = pos - info.dragReference;
        GestureType type = GestureType::FreeDrag;
        if (info.drag == Drag::Horizontal) {
            delta.Y = 0.0f;
            type = GestureType::HorizontalDrag;
        } else if (info.drag == Drag::Vertical) {
            delta.X = 0.0f;
            type = GestureType::VerticalDrag;
        }
        // Movement purely across a locked axis leaves a zero delta and sends nothing. Position
        // stays the true finger position, off the axis too.
        if (delta != Vector2::Zero()) out.push_back(gestures::Sample(type, now, pos, delta));
        info.dragReference = pos;
    }

    // Clearing holdAllowed makes this fire once per press, and it is cleared even if Hold is
    // disabled.
    if (!released && info.holdAllowed && now - info.pressTime >= HoldMilliseconds) {
        info.holdAllowed = info.tapAllowed = false;
        if (HasFlag(enabled, GestureType::Hold)) out.push_back(gestures::Sample(GestureType::Hold, now, pos));
    }

    if (!released) return;
    if (info.drag != Drag::None) {
        // The speed comes from the last frame's movement alone: 12 units in 16 ms give 750 units
        // per second, enough for a flick. The time check prevents a division by zero. Unreported
        // drags can flick too.
        if (HasFlag(enabled, GestureType::Flick) && lastFrameTime_ >= 0 && now > lastFrameTime_) {
            Vector2 velocity = (pos - info.lastPosition) * (1000.0f / static_cast<float>(now - lastFrameTime_));
            if (velocity.Length() >= FlickSpeed)
                out.push_back(gestures::Sample(GestureType::Flick, now, pos, velocity));
        }
        if (info.drag != Drag::Unreported && HasFlag(enabled, GestureType::DragComplete))
            out.push_back(gestures::Sample(GestureType::DragComplete, now, pos));
    } else if (info.tapAllowed && now - info.pressTime <= TapMilliseconds) {
        if (HasFlag(enabled, GestureType::Tap)) out.push_back(gestures::Sample(GestureType::Tap, now, pos));
        // The tap is remembered even when Tap is disabled, so DoubleTap works on its own.
        lastTapTime_ = now;
        lastTapPosition_ = pos;
    }
}

void GestureRecognizer::EndPinch(const TouchCollection& touches, int64_t now, GestureType enabled,
                                 std::vector<GestureSample>& out) {
    pinching_ = false;
    if (HasFlag(enabled, GestureType::PinchComplete)) {
        GestureSample s = gestures::Sample(GestureType::PinchComplete, now, {});
        // A finger already gone from the collection leaves its position at the default.
        if (const TouchLocation* a = touches.FindById(pinchIds_[0])) s.Position = a->Position;
        if (const TouchLocation* b = touches.FindById(pinchIds_[1])) s.Position2 = b->Position;
        out.push_back(s);
    }
    // A finger left on the glass after a pinch may go on to drag, but is no tap or hold.
    for (const TouchLocation& t : touches) {
        auto it = infos_.find(t.Id);
        if (it == infos_.end()) continue;
        TouchInfo& info = it->second;
        info.pressTime = now;
        // Measuring from here means a remaining finger must move past the tolerance again before
        // it drags.
        info.pressPosition = info.dragReference = t.Position;
        info.drag = Drag::None;
        info.tapAllowed = info.holdAllowed = false;
    }
}

}  // namespace fw
