// A picture's geometry said once: a sprite sheet's frame size, how its frames lie on the texture,
// the point of a frame that stands at the sprite's position, its scale and the body's box. A kind
// keeps one constexpr SpriteSheet per picture beside its code and draws every frame through
// DrawFrame, so its Draw and DrawPreview name a frame and what changes from draw to draw (colour,
// turn, mirroring, depth), never the rectangle of pixels.
//
//   static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
//   DrawFrame(batch, Texture, BodySheet, Position, {Frame, Row}, {.Effects = flip, .Depth = Depth});
//   static constexpr SpriteSheet GlowSheet{.WholeTexture = true, .Origin = {10.0f, 10.0f}};
#pragma once

#include <concepts>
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
    fw::Vector2 Box{};  // the body's box (the kind's Size), world units, where the picture sets it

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
    constexpr SpriteSheet WithFrameSize(int width, int height) const {
        SpriteSheet s = *this;
        s.Pitch = {Pitch.X > 0 ? Pitch.X : FrameWidth, Pitch.Y > 0 ? Pitch.Y : FrameHeight};
        s.FrameWidth = width;
        s.FrameHeight = height;
        return s;
    }
};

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
