/*
 * Queues touch events as they arrive and applies them together in Advance, so the set of touches
 * readers see changes once per frame. Advance ages the touches of the frame before, applies the
 * queued events in order and then hands the result to the gesture recognizer, whose findings wait
 * in a bounded queue until read. All state sits in one static without a lock, so calls that touch
 * it must not overlap.
 */
#include "fw/TouchPanel.h"

#include <deque>
#include <vector>

#include "fw/GestureRecognizer.h"

namespace fw {

namespace {
namespace touch {

// The finger number alone does not identify an entry: after down, up, down within one frame, the
// lifted touch and the new one share it. Only the id tells them apart.
struct Tracked {
    int64_t finger = 0;
    int id = 0;
    Vector2 position;
    TouchLocationState state = TouchLocationState::Pressed;
    bool fromMouse = false;
    // Lifted in the frame it went down: it shows as Pressed now and Released next frame.
    bool releaseNextFrame = false;
};

enum class EventKind { Down, Move, Up };

struct Event {
    EventKind kind;
    int64_t finger;
    Vector2 position;
    bool fromMouse = false;
};

struct Data {
    std::vector<Event> pending;
    std::vector<Tracked> touches;
    std::deque<GestureSample> gestures;
    GestureRecognizer recognizer;
    // Starts at 1 and wraps back to 1, because the on-screen pad takes id 0 to mean that no touch
    // holds its stick.
    int nextId = 1;
    int backBufferWidth = 0;
    int backBufferHeight = 0;
};

Data& ThePanel() {
    static Data data;
    return data;
}

// A finger that is still down (and not already lifted within this frame).
Tracked* FindHeld(int64_t finger) {
    for (Tracked& t : ThePanel().touches) {
        if (t.finger == finger && t.state != TouchLocationState::Released && !t.releaseNextFrame) return &t;
    }
    return nullptr;
}

Vector2 DisplayScale() {
    const Data& d = ThePanel();
    // Any size that is not set gives a scale of 1, which also keeps the division from zero. With a
    // display of 1920 x 1080 over a back buffer of 960 x 540 the scale is (2, 2), so a touch at
    // (100, 50) reads as (200, 100).
    if (TouchPanel::DisplayWidth <= 0 || TouchPanel::DisplayHeight <= 0 || d.backBufferWidth <= 0 ||
        d.backBufferHeight <= 0)
        return Vector2::One();
    return {static_cast<float>(TouchPanel::DisplayWidth) / static_cast<float>(d.backBufferWidth),
            static_cast<float>(TouchPanel::DisplayHeight) / static_cast<float>(d.backBufferHeight)};
}

TouchCollection Collect(Vector2 scale) {
    std::vector<TouchLocation> out;
    out.reserve(ThePanel().touches.size());
    for (const Tracked& t : ThePanel().touches) out.push_back({t.id, t.position * scale, t.state, t.fromMouse});
    return TouchCollection(std::move(out));
}

}  // namespace touch
}  // namespace

TouchCollection TouchPanel::GetState() { return touch::Collect(touch::DisplayScale()); }

TouchCollection TouchPanel::GetBackBufferState() { return touch::Collect(Vector2::One()); }

bool TouchPanel::IsGestureAvailable() { return !touch::ThePanel().gestures.empty(); }

GestureSample TouchPanel::ReadGesture() {
    touch::Data& d = touch::ThePanel();
    if (d.gestures.empty()) return {};
    GestureSample s = d.gestures.front();
    d.gestures.pop_front();
    return s;
}

void TouchPanel::TouchDown(int64_t finger, Vector2 p, bool fromMouse) {
    // A burst of events is bounded by what a frame could meaningfully hold.
    if (touch::ThePanel().pending.size() < 4096)
        touch::ThePanel().pending.push_back({touch::EventKind::Down, finger, p, fromMouse});
}

void TouchPanel::TouchMove(int64_t finger, Vector2 p) {
    std::vector<touch::Event>& pending = touch::ThePanel().pending;
    // Only the last position within a frame matters; collapsing moves keeps the queue short.
    if (!pending.empty() && pending.back().kind == touch::EventKind::Move && pending.back().finger == finger) {
        // Only the newest queued event is checked, so a Down, an Up or another finger's move in
        // between starts a new entry and the order of events is kept.
        pending.back().position = p;
        return;
    }
    if (pending.size() < 4096) pending.push_back({touch::EventKind::Move, finger, p});
}

void TouchPanel::TouchUp(int64_t finger) {
    if (touch::ThePanel().pending.size() < 4096)
        touch::ThePanel().pending.push_back({touch::EventKind::Up, finger, {}});
}

// Only queues the lifts; the touches change at the next Advance. A finger may get a second Up
// here, which Advance ignores because it finds nothing held by then.
void TouchPanel::ReleaseAll() {
    touch::Data& d = touch::ThePanel();
    for (const touch::Tracked& t : d.touches) {
        if (t.state != TouchLocationState::Released && !t.releaseNextFrame) TouchUp(t.finger);
    }
    // Fingers that went down since the last frame lift as well.
    std::vector<int64_t> downs;
    // The fingers are gathered first because TouchUp appends to the very vector this loop walks,
    // which could invalidate its iterators.
    for (const touch::Event& e : d.pending) {
        if (e.kind == touch::EventKind::Down) downs.push_back(e.finger);
    }
    for (int64_t f : downs) TouchUp(f);
}

void TouchPanel::Advance(int64_t totalMilliseconds) {
    touch::Data& d = touch::ThePanel();
    std::vector<touch::Tracked> kept;
    kept.reserve(d.touches.size());
    // Ageing comes before the new events; the other way round a fresh touch would turn from
    // Pressed to Moved before anyone saw it. A tap that goes down and up in frame 1 shows as
    // Pressed in frame 1, Released in frame 2 and is gone in frame 3.
    for (touch::Tracked& t : d.touches) {
        if (t.state == TouchLocationState::Released) continue;
        if (t.releaseNextFrame) {
            t.state = TouchLocationState::Released;
            t.releaseNextFrame = false;
        } else {
            t.state = TouchLocationState::Moved;
        }
        kept.push_back(t);
    }
    d.touches = std::move(kept);

    for (const touch::Event& e : d.pending) {
        // Looked up anew for each event, since an earlier event may have added or lifted the
        // touch. The pointer is not used after the push_back below, which may move the entries.
        touch::Tracked* held = touch::FindHeld(e.finger);
        switch (e.kind) {
            case touch::EventKind::Down:
                // A second Down of a finger already held moves its touch and keeps the id and
                // state.
                if (held) {
                    held->position = e.position;
                } else if (static_cast<int>(d.touches.size()) < MaxTouches) {
                    // The limit also counts touches shown as Released this frame, as they leave
                    // the list only at the next one. Later events of a finger turned away here
                    // find nothing held and do nothing.
                    touch::Tracked t;
                    t.finger = e.finger;
                    t.id = d.nextId;
                    d.nextId = d.nextId == INT32_MAX ? 1 : d.nextId + 1;
                    t.position = e.position;
                    t.state = TouchLocationState::Pressed;
                    t.fromMouse = e.fromMouse;
                    d.touches.push_back(t);
                }
                break;
            case touch::EventKind::Move:
                if (held) held->position = e.position;
                break;
            case touch::EventKind::Up:
                if (!held) break;
                if (held->state == TouchLocationState::Pressed)
                    held->releaseNextFrame = true;
                else
                    held->state = TouchLocationState::Released;
                break;
        }
    }
    d.pending.clear();

    // The queue is in time order, so the loop can stop at the first sample young enough. At time
    // 5000 a sample stamped 3999 goes and one stamped 4000 stays.
    while (!d.gestures.empty() && d.gestures.front().Timestamp < totalMilliseconds - GestureMaxAgeMilliseconds)
        d.gestures.pop_front();
    std::vector<GestureSample> found;
    // Must follow the events above so that the recognizer sees this frame's touches. It gets them
    // from GetState, so gestures work on positions in display units.
    d.recognizer.Update(GetState(), totalMilliseconds, EnabledGestures, found);
    for (const GestureSample& s : found) {
        if (d.gestures.size() >= static_cast<size_t>(MaxQueuedGestures)) d.gestures.pop_front();
        d.gestures.push_back(s);
    }
}

void TouchPanel::SetBackBufferSize(int width, int height) {
    touch::ThePanel().backBufferWidth = width;
    touch::ThePanel().backBufferHeight = height;
}

void TouchPanel::Reset() {
    // Ids start again at 1, so an id remembered from before may come to name a different touch.
    // The back-buffer size is cleared too, and positions go unscaled until it is set again.
    touch::ThePanel() = touch::Data();
    EnabledGestures = GestureType::None;
    DisplayWidth = 0;
    DisplayHeight = 0;
}

}  // namespace fw
