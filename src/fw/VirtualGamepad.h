// The on-screen gamepad drawn over the lower part of the back buffer. It reads the touch panel's
// touches (back-buffer pixels) and reports them as player one's gamepad.
//
// Its fields belong to the loop thread. A worker that builds the pad (the content loader) hands
// its changes over with Post, which runs them at the start of the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fw/ButtonDefinition.h"
#include "fw/GamePadState.h"
#include "fw/ThumbStickDefinition.h"

namespace fw {

class SpriteBatch;
class Texture2D;

class VirtualGamepad {
public:
    // Hidden: nothing is drawn, no touch registers and the state reports not connected.
    static inline bool Visible = false;
    // Drawn from BackgroundRect at BackgroundPosition, under the buttons.
    static inline std::shared_ptr<Texture2D> Background;
    static inline Rectangle BackgroundRect;
    static inline Vector2 BackgroundPosition;
    // Buttons in drawing order; lookups by button take the first definition of that button.
    static inline std::vector<ButtonDefinition> ButtonDefinitions;
    static inline std::optional<ThumbStickDefinition> LeftThumbStickDefinition;
    // Where the layout above lands on the back buffer: its positions and sizes are scaled by
    // LayoutScale, then moved by LayoutOffset (1 and (0,0): the layout is in back-buffer pixels).
    static inline float LayoutScale = 1.0f;
    static inline Vector2 LayoutOffset;

    // Colours (premultiplied) of the drawing.
    static constexpr Color NormalColor{153, 153, 153, 153};
    static constexpr Color PressedColor{255, 255, 255, 255};
    static constexpr Color DimmedColor{51, 51, 51, 51};
    static constexpr Color HighlightColor{255, 230, 128, 255};
    // A highlighted button swings between NormalColor and HighlightColor over this period.
    static constexpr int64_t HighlightPeriodMilliseconds = 1000;

    // Player one's gamepad: buttons held by touches on enabled buttons, the left stick from the
    // finger that holds the thumbstick. Stable within a frame unless the definitions change.
    static GamePadState GetState();
    // Lets go of everything: the stick is released and fingers now down are ignored until they
    // lift.
    static void Reset();
    // The background, the buttons and the thumbstick, in back-buffer pixels, inside the caller's
    // Begin/End.
    static void Draw(SpriteBatch& batch);
    // Runs f on the loop thread at the start of the next frame; safe from any thread.
    static void Post(std::function<void()> f);

    // The first definition of a button, or nullptr.
    static ButtonDefinition* FindButton(::fw::Buttons button);

    // Framework internals (fw::input): frame start after the touches advanced; full reset.
    static void NewFrame(int64_t totalMilliseconds);
    static void Clear();
};

}  // namespace fw
