// Turns the touches of successive frames into gestures: tap, double tap, hold, drags, flick and
// pinch. Framework internal; the touch panel owns one and feeds it each frame.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "fw/GestureSample.h"
#include "fw/TouchCollection.h"

namespace fw {

class GestureRecognizer {
public:
    // A tap is a press and release this quick...
    static constexpr int64_t TapMilliseconds = 300;
    // ...that strays no farther than this (display units); moving farther starts a drag.
    static constexpr float TapTolerance = 24.0f;
    // Holding still this long is a hold, reported once.
    static constexpr int64_t HoldMilliseconds = 1000;
    // A second tap this soon after the first, this close, is a double tap.
    static constexpr int64_t DoubleTapMilliseconds = 300;
    // A drag is locked to an axis when its first movement is this many times longer along it.
    static constexpr float AxisLockRatio = 2.0f;
    // A drag that lifts moving faster than this (units per second) is a flick.
    static constexpr float FlickSpeed = 600.0f;

    // One frame: the touches (display units) and the frame clock. Appends the gestures
    // recognised, among the enabled ones, to out.
    void Update(const TouchCollection& touches, int64_t now, GestureType enabled, std::vector<GestureSample>& out);
    void Reset();

private:
    // Unreported: the touch moved too far for a tap or hold, but no drag gesture of its kind is enabled.
    enum class Drag { None, Unreported, Horizontal, Vertical, Free };

    struct TouchInfo {
        int64_t pressTime = 0;
        Vector2 pressPosition;
        Vector2 lastPosition;   // position in the previous frame
        Vector2 dragReference;  // where the last drag sample ended
        Drag drag = Drag::None;
        bool tapAllowed = true;  // false once held, dragged, pinched or double-tapped
        bool holdAllowed = true;
    };

    void UpdateSingle(const TouchLocation& touch, TouchInfo& info, int64_t now, GestureType enabled,
                      std::vector<GestureSample>& out);
    void EndPinch(const TouchCollection& touches, int64_t now, GestureType enabled, std::vector<GestureSample>& out);

    std::map<int, TouchInfo> infos_;
    bool pinching_ = false;
    int pinchIds_[2] = {0, 0};
    int64_t lastFrameTime_ = -1;
    int64_t lastTapTime_ = -1;
    Vector2 lastTapPosition_;
};

}  // namespace fw
