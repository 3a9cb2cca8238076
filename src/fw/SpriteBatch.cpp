/*
 * Collects sprites and glyphs between Begin and End and turns each into four corner vertices with
 * hints for cheaper shading. The Draw overloads meet in Submit, while DrawString lays out its own
 * glyphs; both record and count the call before handing sprites to Queue. Queue drops what would
 * not show, places the corners and decides how the sprite may be blended and sampled. Without a
 * device the batch only records and counts. Begin, drawing and End must come in that order, or a
 * logic_error is thrown.
 */
#include "fw/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <epoxy/gl.h>

#include "fw/Effect.h"
#include "fw/FillMeter.h"
#include "fw/GlShader.h"
#include "fw/GlThread.h"
#include "fw/GraphicsDevice.h"
#include "fw/QueuedSprite.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"

namespace fw {

namespace {
namespace sprite_batch {

// Texels up to this many pixels across keep the pixel centres that lie clear of a sprite's edges
// far enough inside its source for the rounding of a texture coordinate.
constexpr float MostUnclampedTexelPixels = 8.0f;
// A sprite edge this far (in pixels) from every pixel centre stays clear of them wherever the
// rasteriser snaps its corners.
constexpr float EdgeClearance = 1.0f / 64.0f;

// A run of sprites whose colour is in the blend has one colour, so such a sprite often costs a draw
// call of its own: its colour goes to the blend only where the pixels it spares outweigh that call,
// on sprites of this many pixels or more.
constexpr float LeastColourInBlendPixels = 128.0f * 128.0f;

// The pixels a sprite of this size covers through the batch's transform.
float PixelArea(Vector2 size, const Matrix& transform) {
    // The determinant of the transform's 2x2 part is the factor by which it scales areas. Scales
    // of 2 and 3 give 6, so a 10 by 10 sprite covers 600 pixels. A mirroring transform makes it
    // negative, hence the abs.
    const float scale = transform.M[0][0] * transform.M[1][1] - transform.M[0][1] * transform.M[1][0];
    return std::abs(size.X * size.Y * scale);
}

// Pixel centres lie at .5. For 3.0 the distance is 0.5 and the edge is clear; for 3.51 it is 0.01,
// less than 1/64, and it is not.
bool ClearOfCentres(float at) { return std::abs(at - std::floor(at) - 0.5f) > EdgeClearance; }

// Red goes in the lowest byte and alpha in the highest: red 255 with alpha 128 packs to
// 0x800000FF.
uint32_t Pack(Color c) {
    return static_cast<uint32_t>(c.R) | (static_cast<uint32_t>(c.G) << 8) | (static_cast<uint32_t>(c.B) << 16) |
           (static_cast<uint32_t>(c.A) << 24);
}

}  // namespace sprite_batch
}  // namespace

SpriteBatch::SpriteBatch(GraphicsDevice* device) : device_(device) {}

SpriteBatch::~SpriteBatch() {
    // device_ is a plain pointer the batch does not own, so it is compared with the live device
    // before a call goes through it.
    if (device_ != nullptr && GraphicsDevice::Live() == device_) device_->UnregisterBatch(this);
    uint64_t generation = glGeneration_;
    GlThread::Delete(GlThread::Kind::VertexArray, vao_, generation);
    GlThread::Delete(GlThread::Kind::Buffer, vbo_, generation);
    GlThread::Delete(GlThread::Kind::Buffer, ibo_, generation);
    for (unsigned s : samplers_) GlThread::Delete(GlThread::Kind::Sampler, s, generation);
}

namespace {
namespace sprite_batch {

// One switch and one total serve all batches. Nothing here sets the total back, so a cost is
// measured as the difference between two readings.
bool fillMeterOn = false;
uint64_t fillMeterPixels = 0;

// The part of a box (in the viewport's pixels) inside the viewport.
uint64_t FillMeterPixelsInViewport(const Rectangle& box, const GraphicsDevice* device) {
    // Without a device the viewport is empty and the answer is 0.
    const Viewport vp = device != nullptr ? device->GetViewport() : Viewport(0, 0, 0, 0);
    // The overlap along one axis: a box at X -10 with width 30 in a viewport 100 wide gives
    // min(20, 100) - max(-10, 0) = 20. A box outside gives zero or less, and both axes are tested
    // because two negatives would multiply to a positive area.
    const int w = std::min(box.X + box.Width, vp.Width) - std::max(box.X, 0);
    const int h = std::min(box.Y + box.Height, vp.Height) - std::max(box.Y, 0);
    return w > 0 && h > 0 ? static_cast<uint64_t>(w) * static_cast<uint64_t>(h) : 0;
}

}  // namespace sprite_batch
}  // namespace

namespace fillmeter {

void SetOn(bool on) { sprite_batch::fillMeterOn = on; }
bool On() { return sprite_batch::fillMeterOn; }
void Add(uint64_t pixels) { sprite_batch::fillMeterPixels += pixels; }
uint64_t Pixels() { return sprite_batch::fillMeterPixels; }

}  // namespace fillmeter

// Drops the records and counts of the last frame once the device's frame index has moved on.
// Without a device there are no frames, so records pile up until ClearRecorded.
void SpriteBatch::NewFrameCheck() {
    if (device_ == nullptr || device_->FrameIndex() == seenFrame_) return;
    seenFrame_ = device_->FrameIndex();
    recorded_.clear();
    beginIndex_ = -1;
    drawCalls_ = 0;
    sprites_ = 0;
}

void SpriteBatch::ClearRecorded() {
    recorded_.clear();
    beginIndex_ = -1;
    // With a device the counts belong to the frame and NewFrameCheck resets them; without one they
    // start over here.
    if (device_ == nullptr) {
        drawCalls_ = 0;
        sprites_ = 0;
    }
}

void SpriteBatch::Begin(SpriteSortMode sortMode, BlendState blend, SamplerState sampler, DepthStencilState,
                        RasterizerState, Effect* effect, const Matrix& transform) {
    if (inBegin_) throw std::logic_error("SpriteBatch.Begin called again before End");
    // Must come before beginIndex_ is raised: a new frame sets it to -1, so the frame's first
    // Begin gets index 0.
    NewFrameCheck();
    inBegin_ = true;
    ++beginIndex_;
    sortMode_ = sortMode;
    blend_ = blend;
    sampler_ = sampler;
    effect_ = effect;
    transform_ = transform;
    queue_.clear();
    // The baseline for FollowAppliedEffect: a pass applied before this Begin does not take over
    // the batch.
    beginGeneration_ = Effect::StateGeneration();
    effectGeneration_ = beginGeneration_;
    activeEffect_.reset();
    activePass_ = -1;
    if (device_ != nullptr) device_->RegisterBatch(this);
}

void SpriteBatch::End() {
    if (!inBegin_) throw std::logic_error("SpriteBatch.End called without Begin");
    // Sent before the effects are cleared, as the queued sprites are to be drawn with them.
    Flush();
    inBegin_ = false;
    effect_ = nullptr;
    activeEffect_.reset();
    if (device_ != nullptr) device_->UnregisterBatch(this);
}

// ---- Draw overloads ----

void SpriteBatch::Draw(const Texture2D* texture, Vector2 position, Color color) {
    // No source means the whole texture. No destination means that position and scale decide where
    // the sprite lands and how large it is.
    Submit(texture, position, std::nullopt, color, 0.0f, {}, {1.0f, 1.0f}, SpriteEffects::None, 0.0f, std::nullopt);
}

void SpriteBatch::Draw(const Texture2D* texture, const Rectangle& destination, Color color) {
    // The empty position is only a filler; Submit replaces it with the destination's corner.
    Submit(texture, {}, std::nullopt, color, 0.0f, {}, {1.0f, 1.0f}, SpriteEffects::None, 0.0f, destination);
}

void SpriteBatch::Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source,
                       Color color) {
    Submit(texture, position, source, color, 0.0f, {}, {1.0f, 1.0f}, SpriteEffects::None, 0.0f, std::nullopt);
}

void SpriteBatch::Draw(const Texture2D* texture, const Rectangle& destination, const std::optional<Rectangle>& source,
                       Color color) {
    Submit(texture, {}, source, color, 0.0f, {}, {1.0f, 1.0f}, SpriteEffects::None, 0.0f, destination);
}

void SpriteBatch::Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color,
                       float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth) {
    Submit(texture, position, source, color, rotation, origin, {scale, scale}, effects, layerDepth, std::nullopt);
}

void SpriteBatch::Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color,
                       float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth) {
    Submit(texture, position, source, color, rotation, origin, scale, effects, layerDepth, std::nullopt);
}

void SpriteBatch::Draw(const Texture2D* texture, const Rectangle& destination, const std::optional<Rectangle>& source,
                       Color color, float rotation, Vector2 origin, SpriteEffects effects, float layerDepth) {
    Submit(texture, {}, source, color, rotation, origin, {1.0f, 1.0f}, effects, layerDepth, destination);
}

// The common path of the Draw overloads. A null texture, an empty source, or a negative scale or
// destination size is dropped without a record or a count. A zero scale or a zero-sized
// destination does pass, and is recorded and counted. The test for a device comes after both, so a
// batch without one still reports what was drawn.
void SpriteBatch::Submit(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source,
                         Color color, float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects,
                         float layerDepth, const std::optional<Rectangle>& destination) {
    if (!inBegin_) throw std::logic_error("SpriteBatch.Draw called without Begin");
    if (texture == nullptr) return;
    if (source && (source->Width <= 0 || source->Height <= 0)) return;
    if (scale.X < 0.0f || scale.Y < 0.0f) return;
    if (destination && (destination->Width < 0 || destination->Height < 0)) return;

    // Done before Record, so the record's position agrees with its destination.
    if (destination) position = {static_cast<float>(destination->X), static_cast<float>(destination->Y)};
    Record(texture->Name(), {}, source, position, destination, color, rotation, origin, scale, effects, layerDepth);
    ++sprites_;
    if (device_ == nullptr) return;

    Rectangle src = source.value_or(Rectangle{0, 0, texture->Width(), texture->Height()});
    Vector2 size;
    if (destination) {
        // With a source 32 wide drawn 64 wide, an origin X of 16 becomes 32, still the middle of
        // the sprite.
        size = {static_cast<float>(destination->Width), static_cast<float>(destination->Height)};
        // The origin is given in source pixels; it stretches with the sprite.
        origin = {origin.X * size.X / static_cast<float>(src.Width),
                  origin.Y * size.Y / static_cast<float>(src.Height)};
    } else {
        size = {static_cast<float>(src.Width) * scale.X, static_cast<float>(src.Height) * scale.Y};
        origin = origin * scale;
    }
    Queue(texture, position, src, color, rotation, origin, size, effects, layerDepth);
}

void SpriteBatch::Record(const std::string& texture, const std::string& text, const std::optional<Rectangle>& source,
                         Vector2 position, const std::optional<Rectangle>& destination, Color color, float rotation,
                         Vector2 origin, Vector2 scale, SpriteEffects effects, float depth) {
    if (!recording_) return;
    DrawRecord r;
    r.Texture = texture;
    r.Text = text;
    r.Source = source;
    r.Position = position;
    r.Destination = destination;
    r.Color = color;
    r.Rotation = rotation;
    r.Origin = origin;
    r.Scale = scale;
    r.Effects = effects;
    r.Depth = depth;
    // Tells which Begin of the frame the call belongs to, counted from 0.
    r.BeginIndex = beginIndex_;
    r.Blend = blend_;
    r.Transform = transform_;
    // False without a device or while the device draws no pixels; the call is recorded all the
    // same.
    r.Rasterized = device_ != nullptr && device_->Rasterizing();
    recorded_.push_back(std::move(r));
}

// Queue calls this before each sprite of an Immediate batch. While the state generation stands
// still it costs one comparison, and the pending sprites stay together.
void SpriteBatch::FollowAppliedEffect() {
    // A pass applied or a value changed since the queued sprites were drawn: send them first, then
    // draw the next ones under the new state, as an immediate batch would.
    const uint64_t generation = Effect::StateGeneration();
    if (generation == effectGeneration_) return;
    FlushPending();
    effectGeneration_ = generation;
    int pass = 0;
    std::shared_ptr<Effect> applied = Effect::LastApplied(&pass, &appliedGeneration_);
    // The generation also moves on when only a value changes, so the last applied pass may be
    // older than this Begin. Only a newer one replaces the batch's effect.
    if (applied && appliedGeneration_ > beginGeneration_) {
        activeEffect_ = applied;
        activePass_ = pass;
    }
}

// origin and size are already in destination units.
void SpriteBatch::Queue(const Texture2D* texture, Vector2 position, Rectangle source, Color color, float rotation,
                        Vector2 origin, Vector2 size, SpriteEffects effects, float depth) {
    if (sortMode_ == SpriteSortMode::Immediate) FollowAppliedEffect();
    // A veil or a glow faded out to nothing costs as much fill as a shown one: it is not sent.
    // A frame drawn without pixels sends nothing, so its sprites need no corners: the flush only
    // has to know that there were some.
    if (device_ != nullptr && !device_->Rasterizing() && boundsSink_ == nullptr) {
        // When a bounds sink is set this shortcut is not taken, because the sink needs the
        // sprite's box and so its corners.
        queuedUnseen_ = true;
        return;
    }
    // A sprite dropped here has already been counted, so sprites_ can be higher than the number of
    // sprites queued.
    if (ColourWritesNothing(color) || !TrimToVisible(*texture, source, origin, size, effects)) return;
    Sprite s;
    s.Texture = texture;
    s.Depth = depth;
    // Point-sampled with clamping, a source reaching past the texture's edge reads its edge texels:
    // only the part inside the texture is ever read.
    const Rectangle read = Rectangle::Intersect(source, Rectangle(0, 0, texture->Width(), texture->Height()));
    // Blending may be left out only if each pixel written fully replaces what is below: full alpha
    // and no see-through texel in the part that is read. Turned sprites stay blended.
    s.Unblended = rotation == 0.0f && color.A == 255 && OpaqueSendsUnblended() && !texture->IsPlaceholder() &&
                  texture->IsOpaque(read);
    // Must run before CentresReadInside, which works from the corners and source limits stored
    // here.
    const bool keptInSource = PlaceCorners(s, position, source, color, rotation, origin, size, effects);
    // Worth it only from 16384 pixels up: a 100 by 100 sprite covers 10000 and stays out, but
    // under a transform that doubles both axes it covers 40000 and qualifies.
    s.ColourInBlend =
        !s.Unblended && !texture->IsPlaceholder() && !texture->IsPlainWhite() && ColourWeighsAlone(color) &&
        sprite_batch::PixelArea(size, transform_) >= sprite_batch::LeastColourInBlendPixels && texture->IsOpaque(read);
    // The order of the tests matters: CentresReadInside divides by the width and height of the
    // stored source limits, which are the real ones only when keptInSource is true. White, or a
    // colour moved to the blend, leaves the shader nothing to multiply.
    s.Shading = (keptInSource && rotation == 0.0f && CentresReadInside(s) ? GlShader::Unclamped : 0u) |
                (color == Color::White() || s.ColourInBlend ? GlShader::Uncoloured : 0u);
    NoteWhereItLands(s);
    queue_.push_back(s);
}

// Fills the corners in the order top left, top right, bottom left, bottom right, as seen before
// any turning. CentresReadInside relies on corners 0 and 3 being opposite. Answers whether the
// real source limits were stored.
bool SpriteBatch::PlaceCorners(Sprite& s, Vector2 position, Rectangle source, Color color, float rotation,
                               Vector2 origin, Vector2 size, SpriteEffects effects) const {
    const Texture2D& texture = *s.Texture;
    // Divided by the GL size, not by the Width and Height that Queue clips the source to: X 64 on
    // a GL width of 256 gives 0.25.
    float u0 = static_cast<float>(source.X) / static_cast<float>(texture.GlWidth());
    float v0 = static_cast<float>(source.Y) / static_cast<float>(texture.GlHeight());
    float u1 = static_cast<float>(source.X + source.Width) / static_cast<float>(texture.GlWidth());
    float v1 = static_cast<float>(source.Y + source.Height) / static_cast<float>(texture.GlHeight());
    // Mirroring swaps only the texture coordinates. The corners stay put, so origin and position
    // mean the same for a flipped sprite.
    if (HasFlag(effects, SpriteEffects::FlipHorizontally)) std::swap(u0, u1);
    if (HasFlag(effects, SpriteEffects::FlipVertically)) std::swap(v0, v1);

    // The origin is the point that lands on position and the centre of the turn, so the corners
    // are measured from it.
    const float dx = -origin.X, dy = -origin.Y;
    float c = 1.0f, sn = 0.0f;
    if (rotation != 0.0f) {
        c = std::cos(rotation);
        sn = std::sin(rotation);
    }
    const uint32_t rgba = sprite_batch::Pack(color);
    // Only nearest reads of a plain texture are kept inside the source: a filtered read blends the
    // texel beyond the edge by design, and a wrapping one reaches past it. An unturned sprite whose
    // pixel centres all lie inside it reads inside its source anyway.
    const bool clampToSource = sampler_ == SamplerState::PointClamp && !texture.IsPlaceholder() &&
                               source.Right() < NoSourceClamp && source.Bottom() < NoSourceClamp && source.X >= 0 &&
                               source.Y >= 0;
    // The limits go into each vertex as 16-bit numbers, with NoSourceClamp on the right and bottom
    // meaning no limit. That is why a source that starts below 0 or reaches NoSourceClamp is left
    // unclamped: its limits could not be stored or would be taken for the marker.
    const uint16_t left = clampToSource ? static_cast<uint16_t>(source.X) : 0;
    const uint16_t top = clampToSource ? static_cast<uint16_t>(source.Y) : 0;
    const uint16_t right = clampToSource ? static_cast<uint16_t>(source.Right()) : NoSourceClamp;
    const uint16_t bottom = clampToSource ? static_cast<uint16_t>(source.Bottom()) : NoSourceClamp;
    const float xs[4] = {dx, dx + size.X, dx, dx + size.X};
    const float ys[4] = {dy, dy, dy + size.Y, dy + size.Y};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        // Turns the offset about the origin, then moves it to position. At a quarter turn (c 0, sn
        // 1) the offset (10, 0) becomes (0, 10), which is clockwise where Y runs down.
        s.Corners[i] = {position.X + xs[i] * c - ys[i] * sn,
                        position.Y + xs[i] * sn + ys[i] * c,
                        us[i],
                        vs[i],
                        rgba,
                        left,
                        top,
                        right,
                        bottom};
    }
    return clampToSource;
}

void SpriteBatch::NoteWhereItLands(const Sprite& s) {
    // Meters only sprites that reach the screen's pixels; a bounds sink gets its boxes even in a
    // frame drawn without them.
    const bool metered = fillmeter::On() && device_ != nullptr && device_->Rasterizing();
    if (boundsSink_ == nullptr && !metered) return;
    // The sprite's box where it lands: its corners through the batch's transform.
    const auto [low, high] = s.Landing(transform_);
    const int x = static_cast<int>(std::floor(low.X));
    const int y = static_cast<int>(std::floor(low.Y));
    // Rounded outwards so that partly covered pixels count: 1.2 to 4.1 gives X 1 and width 5 - 1 =
    // 4.
    const Rectangle box(x, y, static_cast<int>(std::ceil(high.X)) - x, static_cast<int>(std::ceil(high.Y)) - y);
    if (boundsSink_ != nullptr) boundsSink_->push_back(box);
    if (metered) fillmeter::Add(sprite_batch::FillMeterPixelsInViewport(box, device_));
}

// True for a plain fade: white at whatever alpha, point-sampled, in one of two blend modes and
// with no effect from Begin or applied since. A tint such as (255, 200, 255) fails.
bool SpriteBatch::ColourWeighsAlone(Color color) const {
    if (sampler_ != SamplerState::PointClamp || effect_ != nullptr || activeEffect_) return false;
    const bool white = color.R == 255 && color.G == 255 && color.B == 255;
    return white && (blend_ == BlendState::AlphaBlend || blend_ == BlendState::AddLight);
}

// Decides whether the shader can do without the clamp to the source. The caller must have made
// sure that the sprite is unturned and that its corners hold real source limits.
bool SpriteBatch::CentresReadInside(const Sprite& s) const {
    const VertexData* c = s.Corners;
    // Under a turning transform, corners 0 and 3 no longer span the sprite's box along the axes.
    if (Turns(transform_)) return false;
    const Vector2 a = Transform(Vector2(c[0].X, c[0].Y), transform_);
    const Vector2 b = Transform(Vector2(c[3].X, c[3].Y), transform_);
    // Pixels per texel: a source 16 wide drawn over 160 pixels gives 10, above the limit of 8, so
    // the clamp stays; over 64 pixels it gives 4. The abs allows for a mirroring transform.
    const float texelW = std::abs(b.X - a.X) / static_cast<float>(c[0].SourceRight - c[0].SourceLeft);
    const float texelH = std::abs(b.Y - a.Y) / static_cast<float>(c[0].SourceBottom - c[0].SourceTop);
    return texelW <= sprite_batch::MostUnclampedTexelPixels && texelH <= sprite_batch::MostUnclampedTexelPixels &&
           sprite_batch::ClearOfCentres(a.X) && sprite_batch::ClearOfCentres(b.X) &&
           sprite_batch::ClearOfCentres(a.Y) && sprite_batch::ClearOfCentres(b.Y);
}

// ---- Text ----

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color) {
    DrawString(font, text, position, color, 0.0f, {}, Vector2{1.0f, 1.0f}, SpriteEffects::None, 0.0f);
}

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color,
                             float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth) {
    DrawString(font, text, position, color, rotation, origin, Vector2{scale, scale}, effects, layerDepth);
}

// The other DrawString overloads end here. The pen moves in the font's own unscaled, unturned
// pixels, and scale and rotation come in through each glyph's origin and size. The string makes
// one record, while sprites_ goes up by one for each glyph that has a picture.
void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color,
                             float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth) {
    if (!inBegin_) throw std::logic_error("SpriteBatch.DrawString called without Begin");
    if (scale.X < 0.0f || scale.Y < 0.0f) return;
    Record(font.Name(), text, std::nullopt, position, std::nullopt, color, rotation, origin, scale, effects,
           layerDepth);
    const Texture2D* atlas = font.Atlas().get();
    // The text is already recorded, but without an atlas no glyph is counted or queued.
    if (atlas == nullptr) return;

    // Mirrored text mirrors the whole block of lines, glyph by glyph.
    Vector2 extent = HasFlag(effects, SpriteEffects::FlipBoth) ? font.MeasureString(text) : Vector2{};
    float penX = 0.0f, lineY = 0.0f;
    bool lineStart = true;
    size_t i = 0;
    while (i < text.size()) {
        // This call moves i past the code point. The loop has no other step, so the branches that
        // continue still get on.
        char32_t cp = SpriteFont::NextCodePoint(text, i);
        // Skipped without touching the pen, so "\r\n" breaks the line once.
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            penX = 0.0f;
            lineY += static_cast<float>(font.LineSpacing());
            lineStart = true;
            continue;
        }
        const SpriteFont::Glyph& g = font.GlyphFor(cp);
        // Spacing goes between glyphs, not before the first of a line: three glyphs get it twice.
        if (!lineStart) penX += font.Spacing();
        lineStart = false;
        // A glyph without a picture draws nothing, but its advance below still moves the pen.
        if (g.Source.Width > 0 && g.Source.Height > 0) {
            Vector2 local{penX + static_cast<float>(g.OffsetX), lineY + static_cast<float>(g.OffsetY)};
            // Mirrors the glyph's place within the block: in a text 100 wide, a glyph at 10 with
            // width 8 moves to 100 - 10 - 8 = 82, leaving 10 on its other side.
            if (HasFlag(effects, SpriteEffects::FlipHorizontally))
                local.X = extent.X - local.X - static_cast<float>(g.Source.Width);
            if (HasFlag(effects, SpriteEffects::FlipVertically))
                local.Y = extent.Y - local.Y - static_cast<float>(g.Source.Height);
            ++sprites_;
            if (device_ != nullptr) {
                // All glyphs share one position and differ only in origin, so a rotation turns the
                // text as a whole about one point. With origin 0, a glyph at X 12 and scale 2 gets
                // origin X -24 and so starts 24 to the right of position.
                Vector2 glyphOrigin = (origin - local) * scale;
                Vector2 size{static_cast<float>(g.Source.Width) * scale.X,
                             static_cast<float>(g.Source.Height) * scale.Y};
                Queue(atlas, position, g.Source, color, rotation, glyphOrigin, size, effects, layerDepth);
            }
        }
        penX += static_cast<float>(g.Advance);
    }
    // The queued sprites hold only a plain pointer to the atlas, so the shared pointer is handed
    // to Retain as well.
    Retain(font.Atlas());
}

void SpriteBatch::DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position,
                             Color color) {
    // A null font draws nothing, and since the call ends here it does not throw outside Begin
    // either. The two overloads below do the same.
    if (font) DrawString(*font, text, position, color);
}

void SpriteBatch::DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position,
                             Color color, float rotation, Vector2 origin, float scale, SpriteEffects effects,
                             float layerDepth) {
    if (font) DrawString(*font, text, position, color, rotation, origin, scale, effects, layerDepth);
}

void SpriteBatch::DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position,
                             Color color, float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects,
                             float layerDepth) {
    if (font) DrawString(*font, text, position, color, rotation, origin, scale, effects, layerDepth);
}

}  // namespace fw
