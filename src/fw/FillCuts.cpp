// The sprite batch's fill cuts: sprites and texels that cannot change a pixel are not sent. At the
// draw, what writes nothing (a colour that adds nothing, transparent margins, faint rims); at the
// flush, what a whole-viewport cover hides and what later opaque sprites hide along a sprite's edges.
#include "fw/FillCuts.h"

#include <algorithm>
#include <cmath>

#include "fw/GraphicsDevice.h"
#include "fw/QueuedSprite.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace fw {

// ---- The geometry ----

CoverGrid::CoverGrid(int viewportWidth, int viewportHeight)
    : columns_((viewportWidth + CellPixels - 1) / CellPixels), rows_((viewportHeight + CellPixels - 1) / CellPixels) {
    covered_.assign(static_cast<size_t>(std::max(columns_, 0)) * static_cast<size_t>(std::max(rows_, 0)), 0);
}

bool CoverGrid::At(int column, int row) const {
    return column < 0 || row < 0 || column >= columns_ || row >= rows_ ||
           covered_[static_cast<size_t>(row * columns_ + column)] != 0;
}

bool CoverGrid::All(int c0, int c1, int r0, int r1) const {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!At(c, r)) return false;
    return true;
}

void CoverGrid::Mark(float left, float top, float right, float bottom) {
    const int c0 = static_cast<int>(std::ceil(left / CellPixels));
    const int r0 = static_cast<int>(std::ceil(top / CellPixels));
    const int c1 = static_cast<int>(std::floor(right / CellPixels)) - 1;
    const int r1 = static_cast<int>(std::floor(bottom / CellPixels)) - 1;
    for (int r = std::max(r0, 0); r <= std::min(r1, rows_ - 1); ++r)
        for (int c = std::max(c0, 0); c <= std::min(c1, columns_ - 1); ++c)
            covered_[static_cast<size_t>(r * columns_ + c)] = 1;
}

PixelCover::PixelCover(int viewportWidth, int viewportHeight)
    : width_(std::max(viewportWidth, 0)), height_(std::max(viewportHeight, 0)), words_((width_ + 63) / 64) {
    rows_.assign(static_cast<size_t>(words_) * static_cast<size_t>(height_), 0);
}

void PixelCover::Mark(float left, float top, float right, float bottom) {
    const int x0 = std::max(static_cast<int>(std::ceil(std::max(left, 0.0f))), 0);
    const int y0 = std::max(static_cast<int>(std::ceil(std::max(top, 0.0f))), 0);
    const int x1 = static_cast<int>(std::floor(std::min(right, static_cast<float>(width_))));
    const int y1 = static_cast<int>(std::floor(std::min(bottom, static_cast<float>(height_))));
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y) {
        uint64_t* row = rows_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
        for (int w = x0 / 64; w <= (x1 - 1) / 64; ++w) {
            const int from = std::max(x0 - w * 64, 0), to = std::min(x1 - w * 64, 64);  // bits [from, to)
            const uint64_t high = to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1;
            row[w] |= high & ~((uint64_t{1} << from) - 1);
        }
    }
}

bool PixelCover::Holds(float left, float top, float right, float bottom) const {
    const int x0 = std::max(static_cast<int>(std::floor(std::max(left, 0.0f))), 0);
    const int y0 = std::max(static_cast<int>(std::floor(std::max(top, 0.0f))), 0);
    const int x1 = static_cast<int>(std::ceil(std::min(right, static_cast<float>(width_))));
    const int y1 = static_cast<int>(std::ceil(std::min(bottom, static_cast<float>(height_))));
    if (x1 <= x0 || y1 <= y0) return true;  // wholly beyond the viewport
    for (int y = y0; y < y1; ++y) {
        const uint64_t* row = rows_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
        for (int w = x0 / 64; w <= (x1 - 1) / 64; ++w) {
            const int from = std::max(x0 - w * 64, 0), to = std::min(x1 - w * 64, 64);  // bits [from, to)
            const uint64_t high = to == 64 ? ~uint64_t{0} : (uint64_t{1} << to) - 1;
            const uint64_t wanted = high & ~((uint64_t{1} << from) - 1);
            if ((row[w] & wanted) != wanted) return false;
        }
    }
    return true;
}

bool PixelCover::Full() const {
    const int tail = width_ % 64;
    const uint64_t last = tail == 0 ? ~uint64_t{0} : (uint64_t{1} << tail) - 1;
    for (int y = 0; y < height_; ++y) {
        const uint64_t* row = rows_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
        for (int w = 0; w < words_; ++w)
            if (row[w] != (w == words_ - 1 ? last : ~uint64_t{0})) return false;
    }
    return true;
}

namespace {
namespace fill_cuts {

constexpr float Cell = CoverGrid::CellPixels;

// The cell holding a coordinate (viewport pixels).
int CellOf(float at) { return static_cast<int>(std::floor(at / Cell)); }

// Whole texels of `perTexel` pixels inside `pixels`, at most `most`.
int WholeTexels(float pixels, float perTexel, int most) {
    return std::clamp(static_cast<int>(std::floor(pixels / perTexel)), 0, most);
}

// A texel edge here keeps clear of pixel centres.
bool ClearOfCentres(float at) { return std::abs(at - std::floor(at) - 0.5f) > 1.0f / 64.0f; }

}  // namespace fill_cuts
}  // namespace

HiddenTexels FindHiddenTexels(Vector2 a, Vector2 b, Point texels, const CoverGrid& grid) {
    using fill_cuts::CellOf;
    using fill_cuts::WholeTexels;
    const float texelW = (b.X - a.X) / static_cast<float>(texels.X);
    const float texelH = (b.Y - a.Y) / static_cast<float>(texels.Y);
    const int r0 = CellOf(a.Y), r1 = CellOf(std::nextafter(b.Y, a.Y));
    const int c0 = CellOf(a.X), c1 = CellOf(std::nextafter(b.X, a.X));
    // Whole covered columns of cells from each side.
    int left = c0, right = c1;
    while (left <= c1 && grid.All(left, left, r0, r1)) ++left;
    if (left > c1) return {.Hidden = true};
    while (right > left && grid.All(right, right, r0, r1)) --right;
    if (texelW != std::floor(texelW) || texelH != std::floor(texelH) || !fill_cuts::ClearOfCentres(a.X) ||
        !fill_cuts::ClearOfCentres(a.Y))
        return {};
    HiddenTexels hidden;
    hidden.Left = WholeTexels(static_cast<float>(left) * fill_cuts::Cell - a.X, texelW, texels.X - 1);
    hidden.Right =
        WholeTexels(b.X - static_cast<float>(right + 1) * fill_cuts::Cell, texelW, texels.X - 1 - hidden.Left);
    // Then whole covered rows over the columns left.
    const int cl = CellOf(a.X + static_cast<float>(hidden.Left) * texelW);
    const int cr = CellOf(std::nextafter(b.X - static_cast<float>(hidden.Right) * texelW, a.X));
    int top = r0, bottom = r1;
    while (top <= r1 && grid.All(cl, cr, top, top)) ++top;
    if (top > r1) return {.Hidden = true};
    while (bottom > top && grid.All(cl, cr, bottom, bottom)) --bottom;
    hidden.Top = WholeTexels(static_cast<float>(top) * fill_cuts::Cell - a.Y, texelH, texels.Y - 1);
    hidden.Bottom =
        WholeTexels(b.Y - static_cast<float>(bottom + 1) * fill_cuts::Cell, texelH, texels.Y - 1 - hidden.Top);
    return hidden;
}

bool HoldsViewport(Vector2 a, Vector2 b, int viewportWidth, int viewportHeight) {
    return std::min(a.X, b.X) <= 0.0f && std::min(a.Y, b.Y) <= 0.0f &&
           std::max(a.X, b.X) >= static_cast<float>(viewportWidth) &&
           std::max(a.Y, b.Y) >= static_cast<float>(viewportHeight);
}

// ---- At the draw ----

bool SpriteBatch::KeepsOpaqueTexels() const {
    const bool keepsOpaque = blend_ == BlendState::AlphaBlend || blend_ == BlendState::NonPremultiplied;
    const bool alongAxes = transform_.M[0][1] == 0.0f && transform_.M[1][0] == 0.0f;
    return keepsOpaque && effect_ == nullptr && !activeEffect_ && alongAxes;
}

bool SpriteBatch::OpaqueTexelsReplace() const {
    return inBegin_ && device_ != nullptr && device_->Rasterizing() && !recording_ && KeepsOpaqueTexels();
}

bool SpriteBatch::ColourWritesNothing(Color color) const {
    if (effect_ != nullptr || activeEffect_) return false;
    const bool black = color.R == 0 && color.G == 0 && color.B == 0;
    switch (blend_) {
        case BlendState::AlphaBlend:
            return black && color.A == 0;
        case BlendState::Additive:
        case BlendState::NonPremultiplied:
        case BlendState::AddLight:
            return color.A == 0;
        case BlendState::AddColour:
        case BlendState::AddColourTwice:
            return black;
        case BlendState::Opaque:
            break;
    }
    return false;
}

bool SpriteBatch::OpaqueSendsUnblended() const { return sampler_ == SamplerState::PointClamp && KeepsOpaqueTexels(); }

// Texels that are transparent black leave the target as it was under every blend but Opaque, and
// under the plain sprite shader (an effect may do anything with them), so the quad shrinks to the
// part of the source that shows, keeping each texel where it was. Drawn additively, a texel too
// faint to add half a step leaves it as it was too (the soft rims of glows). A filtered read reaches
// one texel further and mixes texels, so there only transparent black is cut. False when nothing
// shows.
bool SpriteBatch::TrimToVisible(const Texture2D& texture, Rectangle& source, Vector2& origin, Vector2& size,
                                SpriteEffects effects) const {
    if (blend_ == BlendState::Opaque || effect_ != nullptr || activeEffect_) return true;
    if (sampler_ != SamplerState::PointClamp && sampler_ != SamplerState::LinearClamp) return true;
    const int margin = sampler_ == SamplerState::LinearClamp ? 1 : 0;
    const bool faintAddsNothing =
        (blend_ == BlendState::Additive || blend_ == BlendState::AddLight) && sampler_ == SamplerState::PointClamp;
    const Rectangle shown = texture.VisibleBounds(
        source, margin,
        faintAddsNothing ? Texture2D::TexelShows::AddsHalfStep : Texture2D::TexelShows::NotTransparentBlack);
    if (shown.Width <= 0 || shown.Height <= 0) return false;
    if (shown == source) return true;
    const Vector2 perTexel(size.X / static_cast<float>(source.Width), size.Y / static_cast<float>(source.Height));
    // Texels cut from the quad's left and top edges (the source's far edges when mirrored).
    const int cutLeft =
        HasFlag(effects, SpriteEffects::FlipHorizontally) ? source.Right() - shown.Right() : shown.X - source.X;
    const int cutTop =
        HasFlag(effects, SpriteEffects::FlipVertically) ? source.Bottom() - shown.Bottom() : shown.Y - source.Y;
    origin = origin - Vector2(static_cast<float>(cutLeft) * perTexel.X, static_cast<float>(cutTop) * perTexel.Y);
    size = {static_cast<float>(shown.Width) * perTexel.X, static_cast<float>(shown.Height) * perTexel.Y};
    source = shown;
    return true;
}

// ---- At the flush ----

bool SpriteBatch::ReplacesViewport(const Sprite& s, const Viewport& viewport) const {
    const bool plainOpaque =
        blend_ == BlendState::Opaque && effect_ == nullptr && !activeEffect_ && !s.Texture->IsPlaceholder();
    if (!s.Unblended && !plainOpaque) return false;
    // An upright rectangle (no turn in the sprite or the transform) whose box holds the viewport.
    const VertexData* c = s.Corners;
    if (c[0].X != c[2].X || c[1].X != c[3].X || c[0].Y != c[1].Y || c[2].Y != c[3].Y) return false;
    if (transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f) return false;
    return HoldsViewport(Transform(Vector2(c[0].X, c[0].Y), transform_), Transform(Vector2(c[3].X, c[3].Y), transform_),
                         viewport.Width, viewport.Height);
}

Rectangle SpriteBatch::OpaqueCover() const {
    const Viewport viewport = device_->GetViewport();
    if (transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f || viewport.Width <= 0 || viewport.Height <= 0)
        return {};
    const bool plainOpaque = blend_ == BlendState::Opaque && effect_ == nullptr && !activeEffect_;
    PixelCover cover(viewport.Width, viewport.Height);
    bool any = false;
    for (const uint32_t at : order_) {
        const Sprite& s = queue_[at];
        const VertexData* c = s.Corners;
        if (!s.Unblended && !(plainOpaque && !s.Texture->IsPlaceholder())) continue;
        if (c[0].X != c[2].X || c[1].X != c[3].X || c[0].Y != c[1].Y || c[2].Y != c[3].Y) continue;
        const Vector2 a = Transform(Vector2(c[0].X, c[0].Y), transform_);
        const Vector2 b = Transform(Vector2(c[3].X, c[3].Y), transform_);
        cover.Mark(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
        any = true;
    }
    return any && cover.Full() ? viewport.Bounds() : Rectangle();
}

void SpriteBatch::DropCovered() {
    const Viewport viewport = device_->GetViewport();
    for (size_t k = order_.size(); k-- > 1;)
        if (ReplacesViewport(queue_[order_[k]], viewport)) {
            order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

namespace {
namespace fill_cuts {

// Sprites smaller than this many pixels are not worth the look.
constexpr float SmallestCutPixels = 64.0f * 64.0f;

// Every pixel the sprite's box (its four corners through the transform) reaches into is written
// over by later opaque sprites.
bool WrittenOver(const SpriteBatch::Sprite& s, const Matrix& transform, const PixelCover& written) {
    Vector2 low = Transform(Vector2(s.Corners[0].X, s.Corners[0].Y), transform);
    Vector2 high = low;
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = Transform(Vector2(s.Corners[i].X, s.Corners[i].Y), transform);
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
    }
    return written.Holds(low.X, low.Y, high.X, high.Y);
}

}  // namespace fill_cuts
}  // namespace

// Sprite by sprite from the last sent, each against the opaque ones sent after it.
void SpriteBatch::CutHiddenEdges() {
    if (sampler_ != SamplerState::PointClamp || transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f ||
        order_.size() < 2)
        return;
    const Viewport viewport = device_->GetViewport();
    CoverGrid grid(viewport.Width, viewport.Height);
    // The pixels later opaque sprites write, one by one: a sprite of any size or turn under them is
    // left out whole (tiles behind tiles that sit a few pixels off the grid's cells, shots behind walls).
    PixelCover written(viewport.Width, viewport.Height);
    for (size_t k = order_.size(); k-- > 0;) {
        Sprite& s = queue_[order_[k]];
        if (fill_cuts::WrittenOver(s, transform_, written)) {
            order_[k] = UINT32_MAX;
            continue;
        }
        const Vector2 a = Transform(Vector2(s.Corners[0].X, s.Corners[0].Y), transform_);
        const Vector2 b = Transform(Vector2(s.Corners[3].X, s.Corners[3].Y), transform_);
        const bool upright = s.Corners[0].X == s.Corners[2].X && s.Corners[1].X == s.Corners[3].X &&
                             s.Corners[0].Y == s.Corners[1].Y && s.Corners[2].Y == s.Corners[3].Y;
        if (!upright) continue;
        const bool shows = (b.X - a.X) * (b.Y - a.Y) < fill_cuts::SmallestCutPixels || CutEdges(s, grid);
        if (s.Unblended && b.X > a.X && b.Y > a.Y) {
            grid.Mark(a.X, a.Y, b.X, b.Y);
            written.Mark(a.X, a.Y, b.X, b.Y);
        }
        if (!shows) order_[k] = UINT32_MAX;
    }
    std::erase(order_, UINT32_MAX);
}

bool SpriteBatch::CutEdges(Sprite& s, const CoverGrid& grid) const {
    const VertexData* c = s.Corners;
    // Only an unmirrored sprite kept inside its source, drawn left to right and top to bottom.
    if (c[0].SourceRight == NoSourceClamp || c[1].U <= c[0].U || c[2].V <= c[0].V || c[1].X <= c[0].X ||
        c[2].Y <= c[0].Y || transform_.M[0][0] <= 0.0f || transform_.M[1][1] <= 0.0f)
        return true;
    const Point texels(c[0].SourceRight - c[0].SourceLeft, c[0].SourceBottom - c[0].SourceTop);
    if (texels.X <= 0 || texels.Y <= 0) return true;
    const HiddenTexels hidden = FindHiddenTexels(Transform(Vector2(c[0].X, c[0].Y), transform_),
                                                 Transform(Vector2(c[3].X, c[3].Y), transform_), texels, grid);
    if (hidden.Hidden) return false;
    if (hidden.Left + hidden.Right + hidden.Top + hidden.Bottom != 0) KeepTexels(s, hidden);
    return true;
}

// The kept texels where they were: corners moved by whole texels (in the batch's units), the texture
// coordinates and the source clamp to the kept source.
void SpriteBatch::KeepTexels(Sprite& s, const HiddenTexels& hidden) {
    VertexData* c = s.Corners;
    const Texture2D& t = *s.Texture;
    const float unitX = (c[1].X - c[0].X) / static_cast<float>(c[0].SourceRight - c[0].SourceLeft);
    const float unitY = (c[2].Y - c[0].Y) / static_cast<float>(c[0].SourceBottom - c[0].SourceTop);
    const int sl = c[0].SourceLeft + hidden.Left, sr = c[0].SourceRight - hidden.Right;
    const int st = c[0].SourceTop + hidden.Top, sb = c[0].SourceBottom - hidden.Bottom;
    const float x0 = c[0].X + static_cast<float>(hidden.Left) * unitX;
    const float x1 = c[1].X - static_cast<float>(hidden.Right) * unitX;
    const float y0 = c[0].Y + static_cast<float>(hidden.Top) * unitY;
    const float y1 = c[2].Y - static_cast<float>(hidden.Bottom) * unitY;
    const float u0 = static_cast<float>(sl) / static_cast<float>(t.GlWidth());
    const float u1 = static_cast<float>(sr) / static_cast<float>(t.GlWidth());
    const float v0 = static_cast<float>(st) / static_cast<float>(t.GlHeight());
    const float v1 = static_cast<float>(sb) / static_cast<float>(t.GlHeight());
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1}, us[4] = {u0, u1, u0, u1}, vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        c[i].X = xs[i];
        c[i].Y = ys[i];
        c[i].U = us[i];
        c[i].V = vs[i];
        c[i].SourceLeft = static_cast<uint16_t>(sl);
        c[i].SourceRight = static_cast<uint16_t>(sr);
        c[i].SourceTop = static_cast<uint16_t>(st);
        c[i].SourceBottom = static_cast<uint16_t>(sb);
    }
}

}  // namespace fw
