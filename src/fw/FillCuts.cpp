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

// A texel edge here keeps clear of pixel centres.
bool ClearOfCentres(float at) { return std::abs(at - std::floor(at) - 0.5f) > 1.0f / 64.0f; }

// How many whole texels from an edge, at most `most`, the cover writes over: the i-th (from 0) spans
// what `span(i)` gives.
template <class Span>
int WrittenTexels(const PixelCover& written, int most, Span span) {
    int n = 0;
    while (n < most) {
        const auto [left, top, right, bottom] = span(n);
        if (!written.Holds(left, top, right, bottom)) break;
        ++n;
    }
    return n;
}

struct Box {
    float Left, Top, Right, Bottom;
};

}  // namespace fill_cuts
}  // namespace

HiddenTexels FindHiddenTexels(Vector2 a, Vector2 b, Point texels, const PixelCover& written) {
    using fill_cuts::Box;
    if (written.Holds(a.X, a.Y, b.X, b.Y)) return {.Hidden = true};
    const float texelW = (b.X - a.X) / static_cast<float>(texels.X);
    const float texelH = (b.Y - a.Y) / static_cast<float>(texels.Y);
    if (texelW != std::floor(texelW) || texelH != std::floor(texelH) || !fill_cuts::ClearOfCentres(a.X) ||
        !fill_cuts::ClearOfCentres(a.Y))
        return {};
    const auto at = [](float from, int n, float step) { return from + static_cast<float>(n) * step; };
    HiddenTexels hidden;
    hidden.Left = fill_cuts::WrittenTexels(written, texels.X - 1, [&](int n) {
        return Box{at(a.X, n, texelW), a.Y, at(a.X, n + 1, texelW), b.Y};
    });
    hidden.Right = fill_cuts::WrittenTexels(written, texels.X - 1 - hidden.Left, [&](int n) {
        return Box{at(b.X, -n - 1, texelW), a.Y, at(b.X, -n, texelW), b.Y};
    });
    // Then rows over the columns left.
    const float left = at(a.X, hidden.Left, texelW), right = at(b.X, -hidden.Right, texelW);
    hidden.Top = fill_cuts::WrittenTexels(written, texels.Y - 1, [&](int n) {
        return Box{left, at(a.Y, n, texelH), right, at(a.Y, n + 1, texelH)};
    });
    hidden.Bottom = fill_cuts::WrittenTexels(written, texels.Y - 1 - hidden.Top, [&](int n) {
        return Box{left, at(b.Y, -n - 1, texelH), right, at(b.Y, -n, texelH)};
    });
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
    if (!s.Upright()) return false;
    if (Turns(transform_)) return false;
    return HoldsViewport(Transform(Vector2(c[0].X, c[0].Y), transform_), Transform(Vector2(c[3].X, c[3].Y), transform_),
                         viewport.Width, viewport.Height);
}

Rectangle SpriteBatch::OpaqueCover() const {
    const Viewport viewport = device_->GetViewport();
    if (Turns(transform_) || viewport.Width <= 0 || viewport.Height <= 0) return {};
    const bool plainOpaque = blend_ == BlendState::Opaque && effect_ == nullptr && !activeEffect_;
    PixelCover cover(viewport.Width, viewport.Height);
    bool any = false;
    for (const uint32_t at : order_) {
        const Sprite& s = queue_[at];
        const VertexData* c = s.Corners;
        if (!s.Unblended && !(plainOpaque && !s.Texture->IsPlaceholder())) continue;
        if (!s.Upright()) continue;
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
    const SpriteBatch::Sprite::Box box = s.Landing(transform);
    return written.Holds(box.Low.X, box.Low.Y, box.High.X, box.High.Y);
}

}  // namespace fill_cuts
}  // namespace

// Sprite by sprite from the last sent, each against the opaque ones sent after it.
void SpriteBatch::CutHiddenEdges() {
    if (sampler_ != SamplerState::PointClamp || Turns(transform_) || order_.size() < 2) return;
    const Viewport viewport = device_->GetViewport();
    // The pixels later opaque sprites write, one by one: a sprite of any size or turn under them is
    // left out whole (tiles behind tiles, shots behind walls), a large upright one loses its edges there.
    PixelCover written(viewport.Width, viewport.Height);
    for (size_t k = order_.size(); k-- > 0;) {
        Sprite& s = queue_[order_[k]];
        if (fill_cuts::WrittenOver(s, transform_, written)) {
            order_[k] = UINT32_MAX;
            continue;
        }
        const Vector2 a = Transform(Vector2(s.Corners[0].X, s.Corners[0].Y), transform_);
        const Vector2 b = Transform(Vector2(s.Corners[3].X, s.Corners[3].Y), transform_);
        if (!s.Upright()) continue;
        const bool shows = (b.X - a.X) * (b.Y - a.Y) < fill_cuts::SmallestCutPixels || CutEdges(s, written);
        if (s.Unblended && b.X > a.X && b.Y > a.Y) written.Mark(a.X, a.Y, b.X, b.Y);
        if (!shows) order_[k] = UINT32_MAX;
    }
    std::erase(order_, UINT32_MAX);
}

bool SpriteBatch::CutEdges(Sprite& s, const PixelCover& written) const {
    const VertexData* c = s.Corners;
    // Only an unmirrored sprite kept inside its source, drawn left to right and top to bottom.
    if (c[0].SourceRight == NoSourceClamp || c[1].U <= c[0].U || c[2].V <= c[0].V || c[1].X <= c[0].X ||
        c[2].Y <= c[0].Y || transform_.M[0][0] <= 0.0f || transform_.M[1][1] <= 0.0f)
        return true;
    const Point texels(c[0].SourceRight - c[0].SourceLeft, c[0].SourceBottom - c[0].SourceTop);
    if (texels.X <= 0 || texels.Y <= 0) return true;
    const HiddenTexels hidden = FindHiddenTexels(Transform(Vector2(c[0].X, c[0].Y), transform_),
                                                 Transform(Vector2(c[3].X, c[3].Y), transform_), texels, written);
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
