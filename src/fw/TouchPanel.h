// The touch panel: this frame's touches and the queue of recognised gestures.
//
// Touch events arrive in back-buffer pixels (fw::input); the panel reports them scaled to its
// display size (DisplayWidth x DisplayHeight) when one is set, so a game that sets its display to
// the back-buffer size sees back-buffer pixels.
#pragma once

#include <cstdint>

#include "fw/GestureSample.h"
#include "fw/TouchCollection.h"

namespace fw {

class TouchPanel {
public:
    // Gestures to recognise; nothing is recognised while this is None.
    static inline GestureType EnabledGestures = GestureType::None;
    // Display size the positions are reported in; 0 reports back-buffer pixels.
    static inline int DisplayWidth = 0;
    static inline int DisplayHeight = 0;

    // This frame's touches (stable within a frame; advanced by input::NewFrame).
    static TouchCollection GetState();
    static bool IsGestureAvailable();
    // The oldest waiting gesture; a sample of type None when none waits.
    static GestureSample ReadGesture();

    // Gestures wait until read; beyond this many the oldest are dropped.
    static constexpr int MaxQueuedGestures = 64;
    // Gestures nobody read for this long are dropped, so a screen that starts reading (the map
    // view, say) does not replay the drags made while nothing read them.
    static constexpr int64_t GestureMaxAgeMilliseconds = 1000;
    // Touches held at once; further fingers are ignored until one lifts.
    static constexpr int MaxTouches = 16;

    // Framework internals (fw::input and the on-screen pad).
    static void TouchDown(int64_t finger, Vector2 backBufferPosition, bool fromMouse = false);
    static void TouchMove(int64_t finger, Vector2 backBufferPosition);
    static void TouchUp(int64_t finger);
    // Lifts every finger that is down (focus lost).
    static void ReleaseAll();
    // Applies the events queued since the last frame and recognises gestures at this time.
    static void Advance(int64_t totalMilliseconds);
    // This frame's touches in back-buffer pixels.
    static TouchCollection GetBackBufferState();
    static void SetBackBufferSize(int width, int height);
    static void Reset();
};

}  // namespace fw
