// A picture's geometry said once: a sprite sheet's frame size, how its frames lie on the texture,
// the point of a frame that stands at the sprite's position, its scale and the body's box. A kind
// keeps one constexpr SpriteSheet per picture beside its code and draws every frame through
// DrawFrame, so its Draw and DrawPreview name a frame and what changes from draw to draw (colour,
// turn, mirroring, depth), never the rectangle of pixels.
//
//   static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
//   DrawFrame(batch, Texture, BodySheet, Position, {Frame, Row}, {.Effects = flip, .Depth = Depth});
//   static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {10.0f, 10.0f}};
//
// A sheet whose frames play in turn says their timing too (SheetAnimation), and the kind keeps only
// a SheetClock, which Advance steps by the frame's elapsed milliseconds:
//
//   static constexpr SpriteSheet Flame{.FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = 80, .Last = 7}};
//   if (Advance(FlameClock, Flame, ms).Ended) ...;  // the step after frame 7 went back to 0
//
// Every animation runs on a SheetClock (the kinds' base classes are clocks: their Frame and
// FrameTimer), and these verbs play it:
//   Advance     the update's time, then a step when one falls due: a loop, a hold or a bounce, as
//               the animation's End says. Rows that share one clock within an update (a pose ends
//               and the next begins) take the update's time once (RunClock), and each steps with
//               Advance on the time already run (no elapsed time of its own).
//   StepDue     the timing alone, and StepFrame a step alone, for a frame that follows a rule of its
//               own (a random frame, a frame read from the game) or steps on another clock's timing.
//   Restart, Show   a pose's start: its frame from time 0, or with the time running on.
//   RunCycle    a frame read off a clock that runs round (a rotor), by its SheetCycle.
#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>

#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

// World units one pixel of the game's art covers: the art is drawn at four times its size.
inline constexpr float PixelScale = 4.0f;

// One frame of a sheet by its column and row (the first row unless a row is given).
struct SheetCell {
    int Column = 0;
    int Row = 0;
    constexpr SheetCell(int column, int row = 0) : Column(column), Row(row) {}
    // A column or row worked out in floats is refused: a rectangle of pixels truncates after the
    // multiplication by the frame's size, a cell before it, so the caller says which it means.
    template <std::floating_point F>
    SheetCell(F column, int row = 0) = delete;
    template <std::floating_point F>
    SheetCell(int column, F row) = delete;
};

// What an animation does at the step past its end (past Last playing forwards, before First
// playing backwards: a reversed animation, or a clock a bounce has turned).
enum class SheetEnd : unsigned char {
    Loop,    // starts again at the other end
    Hold,    // stays on the end frame
    Bounce,  // turns: the end frame shows for one more step, then the frames play the other way
};

// How a sheet's frames play: one step of the frame every FrameMs, through First..Last. One step at
// most per update; the time a step takes is measured from the step before, which the clock restarts
// at 0 unless the animation keeps the remainder. The default is a single frame that never changes.
struct SheetAnimation {
    float FrameMs = 0.0f;  // a frame's time, ms
    int First = 0;
    int Last = 0;
    SheetEnd End = SheetEnd::Loop;
    // A step falls due once the time reaches FrameMs; otherwise only once it has passed FrameMs.
    bool StepsAtFrameMs = false;
    // The time past FrameMs counts toward the next step; otherwise the next step's time starts at 0.
    bool KeepsRemainder = false;
    // Plays from Last down to First (its end is the step before First).
    bool Reverse = false;

    constexpr bool Animated() const { return Last != First; }
    constexpr int Count() const { return Last - First + 1; }
    // The same timing with another frame time (one the kind works out: a rate from its file), or
    // over other frames (a pose of the sheet).
    constexpr SheetAnimation WithFrameMs(float frameMs) const {
        SheetAnimation a = *this;
        a.FrameMs = frameMs;
        return a;
    }
    constexpr SheetAnimation Between(int first, int last) const {
        SheetAnimation a = *this;
        a.First = first;
        a.Last = last;
        return a;
    }
    // The same frames played the other way (or, told false, as they are).
    constexpr SheetAnimation Reversed(bool reverse = true) const {
        SheetAnimation a = *this;
        a.Reverse = reverse;
        return a;
    }
};

// A frame time that never falls due: the clock's time runs on while its frame stands, so a kind that
// waits steps at once when it goes on.
inline constexpr float NeverMs = std::numeric_limits<float>::infinity();

// A kind's place in an animation: the frame shown and the time toward its next step. The kinds'
// base classes are clocks, so a kind's own Frame and FrameTimer are its first clock (Clock()); a
// picture that plays apart from it keeps a SheetClock of its own.
struct SheetClock {
    float FrameTimer = 0.0f;  // ms toward the next step
    int Frame = 0;
    bool Backwards = false;  // it plays its animation the other way (a kind sets it, a bounce turns it)

    SheetClock& Clock() { return *this; }
    const SheetClock& Clock() const { return *this; }
};

// What one Advance did: a step fell due (the frame moved, or held at the end), and whether that
// step went past the end (looped, held or turned).
struct SheetStep {
    bool Stepped = false;
    bool Ended = false;
    explicit constexpr operator bool() const { return Stepped; }
};

// Adds the elapsed time to the clock and, when a step falls due, steps its frame. Without a time, a
// row steps on a clock that its rows share, where the row can change within an update: RunClock adds
// the update's time once, before any row steps, and the row the kind stands in steps on that time. A
// row that hands on to the next in the same update so takes no second share, and the time runs on
// through an update in which no row steps.
//
//   RunClock(Clock(), ms);
//   if (Advance(Clock(), FirePose).Ended) State = Walking;  // the walk steps from the next update
SheetStep Advance(SheetClock& clock, const SheetAnimation& animation, float elapsedMs = 0.0f);
inline void RunClock(SheetClock& clock, float elapsedMs) { clock.FrameTimer += elapsedMs; }

// The timing alone, for a frame that follows a rule of the kind's own at each step (a random frame, a
// frame read from the game): adds the time (none on a shared clock) and answers whether a step fell
// due. And one step of the frame alone, as Advance takes it, for frames that step on another clock's
// timing (a column's cells on the column's sway); it answers whether the step went past the end.
bool StepDue(SheetClock& clock, const SheetAnimation& animation, float elapsedMs = 0.0f);
bool StepFrame(SheetClock& clock, const SheetAnimation& animation);

// A pose's start. Restart shows the frame with the time toward its step from `atMs` (0: a whole
// step's time); Show shows it with the time running on, as a row on a shared clock starts.
inline void Restart(SheetClock& clock, int frame, float atMs = 0.0f) {
    clock.Frame = frame;
    clock.FrameTimer = atMs;
}
inline void Show(SheetClock& clock, int frame) { clock.Frame = frame; }

// A frame read off a clock that runs round a cycle instead of stepping (a rotor, a stream whose
// layers show one cycle at different points): the time starts again at 0 once it passes LengthMs
// (or reaches it, when told), and the frame is the time over FrameMs. The clock may stand on the
// cycle's end, one frame past the others: a strip of Frames wraps it, and frames further on, to 0.
struct SheetCycle {
    int FrameMs = 1;            // a frame's time, ms
    int LengthMs = 0;           // the cycle's time, ms
    int Frames = 0;             // frames of the strip, where frames past its end wrap; 0: no wrap
    bool EndsAtLength = false;  // starts again on reaching LengthMs; otherwise once past it

    // The frame at the time, or that many frames on (the next segment of a chain).
    constexpr int FrameAt(int ms, int ahead = 0) const {
        const int frame = ms / FrameMs + ahead;
        return Frames > 0 ? frame % Frames : frame;
    }
    int FrameAt(const SheetClock& clock, int ahead) const { return FrameAt(static_cast<int>(clock.FrameTimer), ahead); }
};

// Adds the elapsed time to the cycle's clock, starts it again past the end, and shows the frame the
// time reads.
void RunCycle(SheetClock& clock, const SheetCycle& cycle, int elapsedMs);

struct SpriteSheet {
    // The whole texture is the sheet's one frame (drawn without a source rectangle; no frame size).
    bool WholeTexture = false;
    int FrameWidth = 0;  // a frame's size on the texture, pixels
    int FrameHeight = 0;
    fw::Vector2 Origin{};                       // the frame's point drawn at the position, frame pixels
    fw::Vector2 Scale{PixelScale, PixelScale};  // world units per pixel, across and down
    fw::Point First{};                          // frame (0, 0)'s top-left corner on the texture, pixels
    // Frames to a row where the frames run on from row to row (a column past the last goes on at
    // the start of the next row); 0: each row is as long as the texture.
    int Columns = 0;
    // The step from one frame to the next, across and down, where frames are cut smaller than the
    // cells they stand in; 0: the frame's own size.
    fw::Point Pitch{};
    fw::Vector2 Box{};           // the body's box (the kind's Size), world units, where the picture sets it
    SheetAnimation Animation{};  // how its frames play, where they play in turn
    SheetCycle Cycle{};          // or the cycle its frame is read from, where it is read off a clock

    // The frame's rectangle on the texture.
    constexpr fw::Rectangle Frame(SheetCell cell) const {
        if (Columns > 0 && cell.Column >= Columns) {
            cell.Row += cell.Column / Columns;
            cell.Column %= Columns;
        }
        const int across = Pitch.X > 0 ? Pitch.X : FrameWidth;
        const int down = Pitch.Y > 0 ? Pitch.Y : FrameHeight;
        return {First.X + cell.Column * across, First.Y + cell.Row * down, FrameWidth, FrameHeight};
    }
    // What the batch is given: the frame, or no rectangle for a whole-texture sheet.
    constexpr std::optional<fw::Rectangle> Source(SheetCell cell) const {
        if (WholeTexture) return std::nullopt;
        return Frame(cell);
    }

    // The same sheet drawn at another scale (a pulse, a random size), from another origin, with its
    // frames starting elsewhere on the texture (a row chosen by a stored value) or lower down by some
    // pixels (its white copy), or with its frames cut to another size where they stand (a strip shown
    // only as far as it reaches, a pose cut from a taller row).
    constexpr SpriteSheet WithScale(float scale) const { return WithScale(fw::Vector2(scale, scale)); }
    constexpr SpriteSheet WithScale(fw::Vector2 scale) const {
        SpriteSheet s = *this;
        s.Scale = scale;
        return s;
    }
    constexpr SpriteSheet WithOrigin(fw::Vector2 origin) const {
        SpriteSheet s = *this;
        s.Origin = origin;
        return s;
    }
    constexpr SpriteSheet WithFirst(fw::Point first) const {
        SpriteSheet s = *this;
        s.First = first;
        return s;
    }
    constexpr SpriteSheet MovedDown(int pixels) const {
        SpriteSheet s = *this;
        s.First.Y += pixels;
        return s;
    }
    constexpr SpriteSheet WithAnimation(const SheetAnimation& animation) const {
        SpriteSheet s = *this;
        s.Animation = animation;
        return s;
    }
    constexpr SpriteSheet WithFrameSize(int width, int height) const {
        SpriteSheet s = *this;
        s.Pitch = {Pitch.X > 0 ? Pitch.X : FrameWidth, Pitch.Y > 0 ? Pitch.Y : FrameHeight};
        s.FrameWidth = width;
        s.FrameHeight = height;
        return s;
    }
};

// The sheet's own animation stepped on the clock.
inline SheetStep Advance(SheetClock& clock, const SpriteSheet& sheet, float elapsedMs = 0.0f) {
    return Advance(clock, sheet.Animation, elapsedMs);
}
inline void RunCycle(SheetClock& clock, const SpriteSheet& sheet, int elapsedMs) {
    RunCycle(clock, sheet.Cycle, elapsedMs);
}

// The timing alone on a plain timer, for a rule that keeps no frame (a pickup's two pictures taking
// turns by its kind, a scene's count of steps).
bool StepDue(float& ms, const SheetAnimation& animation, float elapsedMs);

// A plain box of width x height world units: the corner of a plain texture (the blank or the fade
// texture) drawn at the world's own scale, placed by its origin (world units too).
constexpr SpriteSheet PlainBox(int width, int height, fw::Vector2 origin = {}) {
    return {.FrameWidth = width, .FrameHeight = height, .Origin = origin, .Scale = {1.0f, 1.0f}};
}

// What changes from one draw of a frame to the next.
struct FrameLook {
    fw::Color Colour = fw::Color::White();
    float Rotation = 0.0f;  // radians, about the origin
    fw::SpriteEffects Effects = fw::SpriteEffects::None;
    float Depth = 0.0f;
};

// Draws one frame of the sheet with its origin at `at`.
void DrawFrame(fw::SpriteBatch& batch, const fw::Texture2D* texture, const SpriteSheet& sheet, fw::Vector2 at,
               SheetCell cell, const FrameLook& look = {});
// The same for a shared texture, which the batch holds until the frame is sent.
void DrawFrame(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& sheet,
               fw::Vector2 at, SheetCell cell, const FrameLook& look = {});

// A picture drawn whole from its top-left corner at the pixel scale (a backdrop piece, a wall, a
// glow): what a whole-texture sheet is when nothing else about it needs saying.
inline constexpr SpriteSheet WholePicture{.WholeTexture = true};

// The button icons (GameState::PauseButtonTexture): keys, pad buttons and touch marks in 16-pixel
// cells, drawn from their corners.
inline constexpr SpriteSheet ButtonIcons{.FrameWidth = 16, .FrameHeight = 16};

}  // namespace game
