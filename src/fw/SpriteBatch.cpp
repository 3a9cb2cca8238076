#include "fw/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <epoxy/gl.h>

#include "fw/Effect.h"
#include "fw/FillMeter.h"
#include "fw/GlThread.h"
#include "fw/GraphicsDevice.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"

namespace fw {

struct SpriteBatch::Sprite {
    const Texture2D* Texture;
    float Depth;
    // Every texel it shows is opaque, in a blend that keeps an opaque source as it is: it is sent
    // with blending off, which writes the same pixels for less work.
    bool Unblended;
    VertexData Corners[4];  // top-left, top-right, bottom-left, bottom-right
};

namespace {
namespace sprite_batch {

// Sprites per vertex upload: 4 vertices each keeps 16-bit indices in range.
constexpr int MaxSpritesPerUpload = 16384;

// Sprites are sent in runs of one texture sent one way, blended or not: the texture's address with
// the lowest bit (always clear in an object's address) set for unblended sprites.
uintptr_t SendGroup(const SpriteBatch::Sprite& s) {
    return reinterpret_cast<uintptr_t>(s.Texture) | (s.Unblended ? uintptr_t{1} : uintptr_t{0});
}

uint32_t Pack(Color c) {
    return static_cast<uint32_t>(c.R) | (static_cast<uint32_t>(c.G) << 8) | (static_cast<uint32_t>(c.B) << 16) |
           (static_cast<uint32_t>(c.A) << 24);
}

}  // namespace sprite_batch
}  // namespace

SpriteBatch::SpriteBatch(GraphicsDevice* device) : device_(device) {}

SpriteBatch::~SpriteBatch() {
    if (device_ != nullptr && GraphicsDevice::Live() == device_) device_->UnregisterBatch(this);
    uint64_t generation = glGeneration_;
    GlThread::Delete(GlThread::Kind::VertexArray, vao_, generation);
    GlThread::Delete(GlThread::Kind::Buffer, vbo_, generation);
    GlThread::Delete(GlThread::Kind::Buffer, ibo_, generation);
    for (unsigned s : samplers_) GlThread::Delete(GlThread::Kind::Sampler, s, generation);
}

namespace {
namespace sprite_batch {

bool fillMeterOn = false;
uint64_t fillMeterPixels = 0;

// The part of a box (in the viewport's pixels) inside the viewport.
uint64_t FillMeterPixelsInViewport(const Rectangle& box, const GraphicsDevice* device) {
    const Viewport vp = device != nullptr ? device->GetViewport() : Viewport(0, 0, 0, 0);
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
    if (device_ == nullptr) {
        drawCalls_ = 0;
        sprites_ = 0;
    }
}

void SpriteBatch::Begin(SpriteSortMode sortMode, BlendState blend, SamplerState sampler, DepthStencilState,
                        RasterizerState, Effect* effect, const Matrix& transform) {
    if (inBegin_) throw std::logic_error("SpriteBatch.Begin called again before End");
    NewFrameCheck();
    inBegin_ = true;
    ++beginIndex_;
    sortMode_ = sortMode;
    blend_ = blend;
    sampler_ = sampler;
    effect_ = effect;
    transform_ = transform;
    queue_.clear();
    beginGeneration_ = Effect::StateGeneration();
    effectGeneration_ = beginGeneration_;
    activeEffect_.reset();
    activePass_ = -1;
    if (device_ != nullptr) device_->RegisterBatch(this);
}

void SpriteBatch::End() {
    if (!inBegin_) throw std::logic_error("SpriteBatch.End called without Begin");
    Flush();
    inBegin_ = false;
    effect_ = nullptr;
    activeEffect_.reset();
    if (device_ != nullptr) device_->UnregisterBatch(this);
}

// ---- Draw overloads ----

void SpriteBatch::Draw(const Texture2D* texture, Vector2 position, Color color) {
    Submit(texture, position, std::nullopt, color, 0.0f, {}, {1.0f, 1.0f}, SpriteEffects::None, 0.0f, std::nullopt);
}

void SpriteBatch::Draw(const Texture2D* texture, const Rectangle& destination, Color color) {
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

void SpriteBatch::Submit(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source,
                         Color color, float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects,
                         float layerDepth, const std::optional<Rectangle>& destination) {
    if (!inBegin_) throw std::logic_error("SpriteBatch.Draw called without Begin");
    if (texture == nullptr) return;
    if (source && (source->Width <= 0 || source->Height <= 0)) return;
    if (scale.X < 0.0f || scale.Y < 0.0f) return;
    if (destination && (destination->Width < 0 || destination->Height < 0)) return;

    if (destination) position = {static_cast<float>(destination->X), static_cast<float>(destination->Y)};
    Record(texture->Name(), {}, source, position, destination, color, rotation, origin, scale, effects, layerDepth);
    ++sprites_;
    if (device_ == nullptr) return;

    Rectangle src = source.value_or(Rectangle{0, 0, texture->Width(), texture->Height()});
    Vector2 size;
    if (destination) {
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
    r.BeginIndex = beginIndex_;
    r.Blend = blend_;
    r.Transform = transform_;
    r.Rasterized = device_ != nullptr && device_->Rasterizing();
    recorded_.push_back(std::move(r));
}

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

// origin and size are already in destination units.
void SpriteBatch::Queue(const Texture2D* texture, Vector2 position, Rectangle source, Color color, float rotation,
                        Vector2 origin, Vector2 size, SpriteEffects effects, float depth) {
    if (sortMode_ == SpriteSortMode::Immediate) {
        // A pass applied or a value changed since the queued sprites were drawn: send them first,
        // then draw the next ones under the new state, as an immediate batch would.
        uint64_t generation = Effect::StateGeneration();
        if (generation != effectGeneration_) {
            FlushPending();
            effectGeneration_ = generation;
            int pass = 0;
            std::shared_ptr<Effect> applied = Effect::LastApplied(&pass, &appliedGeneration_);
            if (applied && appliedGeneration_ > beginGeneration_) {
                activeEffect_ = applied;
                activePass_ = pass;
            }
        }
    }
    // A veil or a glow faded out to nothing costs as much fill as a shown one: it is not sent.
    // A frame drawn without pixels sends nothing, so its sprites need no corners: the flush only
    // has to know that there were some.
    if (device_ != nullptr && !device_->Rasterizing() && boundsSink_ == nullptr) {
        queuedUnseen_ = true;
        return;
    }
    if (ColourWritesNothing(color) || !TrimToVisible(*texture, source, origin, size, effects)) return;
    Sprite s;
    s.Texture = texture;
    s.Depth = depth;
    // Point-sampled with clamping, a source reaching past the texture's edge reads its edge texels:
    // only the part inside the texture is ever read.
    const Rectangle read = Rectangle::Intersect(source, Rectangle(0, 0, texture->Width(), texture->Height()));
    s.Unblended = rotation == 0.0f && color.A == 255 && OpaqueSendsUnblended() && !texture->IsPlaceholder() &&
                  texture->IsOpaque(read);
    float u0 = static_cast<float>(source.X) / static_cast<float>(texture->GlWidth());
    float v0 = static_cast<float>(source.Y) / static_cast<float>(texture->GlHeight());
    float u1 = static_cast<float>(source.X + source.Width) / static_cast<float>(texture->GlWidth());
    float v1 = static_cast<float>(source.Y + source.Height) / static_cast<float>(texture->GlHeight());
    if (HasFlag(effects, SpriteEffects::FlipHorizontally)) std::swap(u0, u1);
    if (HasFlag(effects, SpriteEffects::FlipVertically)) std::swap(v0, v1);

    float dx = -origin.X, dy = -origin.Y;
    float c = 1.0f, sn = 0.0f;
    if (rotation != 0.0f) {
        c = std::cos(rotation);
        sn = std::sin(rotation);
    }
    uint32_t rgba = sprite_batch::Pack(color);
    // Only nearest reads of a plain texture are kept inside the source: a filtered read blends the
    // texel beyond the edge by design, and a wrapping one reaches past it.
    const bool clampToSource = sampler_ == SamplerState::PointClamp && !texture->IsPlaceholder() &&
                               source.Right() < NoSourceClamp && source.Bottom() < NoSourceClamp && source.X >= 0 &&
                               source.Y >= 0;
    const uint16_t left = clampToSource ? static_cast<uint16_t>(source.X) : 0;
    const uint16_t top = clampToSource ? static_cast<uint16_t>(source.Y) : 0;
    const uint16_t right = clampToSource ? static_cast<uint16_t>(source.Right()) : NoSourceClamp;
    const uint16_t bottom = clampToSource ? static_cast<uint16_t>(source.Bottom()) : NoSourceClamp;
    const float xs[4] = {dx, dx + size.X, dx, dx + size.X};
    const float ys[4] = {dy, dy, dy + size.Y, dy + size.Y};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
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
    const bool metered = fillmeter::On() && device_ != nullptr && device_->Rasterizing();
    if (boundsSink_ != nullptr || metered) {
        // The sprite's box where it lands: its corners through the batch's transform.
        Vector2 low = Transform(Vector2(s.Corners[0].X, s.Corners[0].Y), transform_);
        Vector2 high = low;
        for (int i = 1; i < 4; ++i) {
            const Vector2 p = Transform(Vector2(s.Corners[i].X, s.Corners[i].Y), transform_);
            low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
            high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
        }
        const int x = static_cast<int>(std::floor(low.X));
        const int y = static_cast<int>(std::floor(low.Y));
        const Rectangle box(x, y, static_cast<int>(std::ceil(high.X)) - x, static_cast<int>(std::ceil(high.Y)) - y);
        if (boundsSink_ != nullptr) boundsSink_->push_back(box);
        if (metered) fillmeter::Add(sprite_batch::FillMeterPixelsInViewport(box, device_));
    }
    queue_.push_back(s);
}

// ---- Text ----

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color) {
    DrawString(font, text, position, color, 0.0f, {}, Vector2{1.0f, 1.0f}, SpriteEffects::None, 0.0f);
}

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color,
                             float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth) {
    DrawString(font, text, position, color, rotation, origin, Vector2{scale, scale}, effects, layerDepth);
}

void SpriteBatch::DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color,
                             float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth) {
    if (!inBegin_) throw std::logic_error("SpriteBatch.DrawString called without Begin");
    if (scale.X < 0.0f || scale.Y < 0.0f) return;
    Record(font.Name(), text, std::nullopt, position, std::nullopt, color, rotation, origin, scale, effects,
           layerDepth);
    const Texture2D* atlas = font.Atlas().get();
    if (atlas == nullptr) return;

    // Mirrored text mirrors the whole block of lines, glyph by glyph.
    Vector2 extent = HasFlag(effects, SpriteEffects::FlipBoth) ? font.MeasureString(text) : Vector2{};
    float penX = 0.0f, lineY = 0.0f;
    bool lineStart = true;
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = SpriteFont::NextCodePoint(text, i);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            penX = 0.0f;
            lineY += static_cast<float>(font.LineSpacing());
            lineStart = true;
            continue;
        }
        const SpriteFont::Glyph& g = font.GlyphFor(cp);
        if (!lineStart) penX += font.Spacing();
        lineStart = false;
        if (g.Source.Width > 0 && g.Source.Height > 0) {
            Vector2 local{penX + static_cast<float>(g.OffsetX), lineY + static_cast<float>(g.OffsetY)};
            if (HasFlag(effects, SpriteEffects::FlipHorizontally))
                local.X = extent.X - local.X - static_cast<float>(g.Source.Width);
            if (HasFlag(effects, SpriteEffects::FlipVertically))
                local.Y = extent.Y - local.Y - static_cast<float>(g.Source.Height);
            ++sprites_;
            if (device_ != nullptr) {
                Vector2 glyphOrigin = (origin - local) * scale;
                Vector2 size{static_cast<float>(g.Source.Width) * scale.X,
                             static_cast<float>(g.Source.Height) * scale.Y};
                Queue(atlas, position, g.Source, color, rotation, glyphOrigin, size, effects, layerDepth);
            }
        }
        penX += static_cast<float>(g.Advance);
    }
    Retain(font.Atlas());
}

void SpriteBatch::DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position,
                             Color color) {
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

// ---- Sending to the GPU ----

void SpriteBatch::FlushPending() {
    if (inBegin_ && sortMode_ == SpriteSortMode::Immediate) Flush();
}

void SpriteBatch::EnsureGl() {
    if (vao_ != 0 && glGeneration_ == GlThread::Generation()) return;
    glGeneration_ = GlThread::Generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(StreamCapacity), nullptr, GL_STREAM_DRAW);
    streamOffset_ = 0;
    ++streamStores_;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(VertexData), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(VertexData),
                          reinterpret_cast<void*>(offsetof(VertexData, U)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(VertexData),
                          reinterpret_cast<void*>(offsetof(VertexData, Rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(VertexData),
                          reinterpret_cast<void*>(offsetof(VertexData, SourceLeft)));
    std::vector<uint16_t> indices(static_cast<size_t>(sprite_batch::MaxSpritesPerUpload) * 6);
    for (int i = 0; i < sprite_batch::MaxSpritesPerUpload; ++i) {
        uint16_t b = static_cast<uint16_t>(i * 4);
        uint16_t* q = indices.data() + static_cast<size_t>(i) * 6;
        q[0] = b;
        q[1] = static_cast<uint16_t>(b + 1);
        q[2] = static_cast<uint16_t>(b + 2);
        q[3] = static_cast<uint16_t>(b + 1);
        q[4] = static_cast<uint16_t>(b + 3);
        q[5] = static_cast<uint16_t>(b + 2);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);

    glGenSamplers(4, samplers_);
    for (int i = 0; i < 4; ++i) {
        auto state = static_cast<SamplerState>(i);
        bool linear = state == SamplerState::LinearClamp || state == SamplerState::LinearWrap;
        bool wrap = state == SamplerState::PointWrap || state == SamplerState::LinearWrap;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

int SpriteBatch::StreamVertices(size_t start, size_t count) {
    // The sprites go after those already sent this store, so no draw waiting in the driver reads
    // vertices that change under it; only a full store is traded for a fresh one. Writing just the
    // bytes used keeps the driver from copying or clearing the whole store at every flush.
    const size_t bytes = count * 4 * sizeof(VertexData);
    if (streamOffset_ + bytes > StreamCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(StreamCapacity), nullptr, GL_STREAM_DRAW);
        streamOffset_ = 0;
        ++streamStores_;
    }
    void* mapped =
        glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(streamOffset_), static_cast<GLsizeiptr>(bytes),
                         GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (mapped != nullptr) {
        auto* out = static_cast<VertexData*>(mapped);
        for (size_t i = 0; i < count; ++i) {
            const Sprite& s = queue_[order_[start + i]];
            std::copy(std::begin(s.Corners), std::end(s.Corners), out + i * 4);
        }
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    const GLint base = static_cast<GLint>(streamOffset_ / sizeof(VertexData));
    streamOffset_ += bytes;
    return base;
}

bool SpriteBatch::ReplacesViewport(const Sprite& s, const Viewport& viewport) const {
    const bool plainOpaque =
        blend_ == BlendState::Opaque && effect_ == nullptr && !activeEffect_ && !s.Texture->IsPlaceholder();
    if (!s.Unblended && !plainOpaque) return false;
    // An upright rectangle (no turn in the sprite or the transform) whose box holds the viewport.
    const VertexData* c = s.Corners;
    if (c[0].X != c[2].X || c[1].X != c[3].X || c[0].Y != c[1].Y || c[2].Y != c[3].Y) return false;
    if (transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f) return false;
    const Vector2 a = Transform(Vector2(c[0].X, c[0].Y), transform_);
    const Vector2 b = Transform(Vector2(c[3].X, c[3].Y), transform_);
    return std::min(a.X, b.X) <= 0.0f && std::min(a.Y, b.Y) <= 0.0f &&
           std::max(a.X, b.X) >= static_cast<float>(viewport.Width) &&
           std::max(a.Y, b.Y) >= static_cast<float>(viewport.Height);
}

void SpriteBatch::DropCovered() {
    const Viewport viewport = device_->GetViewport();
    for (size_t k = order_.size(); k-- > 1;)
        if (ReplacesViewport(queue_[order_[k]], viewport)) {
            order_.erase(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
}

// Which cells of the viewport (CellPixels square) opaque sprites already sent over, sprite by
// sprite from the last: a cell counts once every one of its pixels is written. Cells beyond the
// viewport count as covered, since nothing is drawn there.
struct SpriteBatch::CoverGrid {
    static constexpr int CellPixels = 16;
    int Columns = 0, Rows = 0;
    std::vector<char> Covered;
    bool At(int column, int row) const {
        return column < 0 || row < 0 || column >= Columns || row >= Rows ||
               Covered[static_cast<size_t>(row * Columns + column)] != 0;
    }
    // Every cell of columns [c0, c1] and rows [r0, r1] covered.
    bool All(int c0, int c1, int r0, int r1) const {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (!At(c, r)) return false;
        return true;
    }
    void Mark(float left, float top, float right, float bottom) {
        const int c0 = static_cast<int>(std::ceil(left / CellPixels)),
                  r0 = static_cast<int>(std::ceil(top / CellPixels));
        const int c1 = static_cast<int>(std::floor(right / CellPixels)) - 1;
        const int r1 = static_cast<int>(std::floor(bottom / CellPixels)) - 1;
        for (int r = std::max(r0, 0); r <= std::min(r1, Rows - 1); ++r)
            for (int c = std::max(c0, 0); c <= std::min(c1, Columns - 1); ++c)
                Covered[static_cast<size_t>(r * Columns + c)] = 1;
    }
};

namespace {
namespace sprite_batch {

// Sprites smaller than this many pixels are not worth the look.
constexpr float SmallestCutPixels = 64.0f * 64.0f;

}  // namespace sprite_batch
}  // namespace

void SpriteBatch::CutHiddenEdges() {
    if (sampler_ != SamplerState::PointClamp || transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f ||
        order_.size() < 2)
        return;
    const Viewport viewport = device_->GetViewport();
    CoverGrid grid;
    grid.Columns = (viewport.Width + CoverGrid::CellPixels - 1) / CoverGrid::CellPixels;
    grid.Rows = (viewport.Height + CoverGrid::CellPixels - 1) / CoverGrid::CellPixels;
    grid.Covered.assign(static_cast<size_t>(grid.Columns) * static_cast<size_t>(grid.Rows), 0);
    for (size_t k = order_.size(); k-- > 0;) {
        Sprite& s = queue_[order_[k]];
        const Vector2 a = Transform(Vector2(s.Corners[0].X, s.Corners[0].Y), transform_);
        const Vector2 b = Transform(Vector2(s.Corners[3].X, s.Corners[3].Y), transform_);
        const bool upright = s.Corners[0].X == s.Corners[2].X && s.Corners[1].X == s.Corners[3].X &&
                             s.Corners[0].Y == s.Corners[1].Y && s.Corners[2].Y == s.Corners[3].Y;
        if (!upright) continue;
        const bool shows = (b.X - a.X) * (b.Y - a.Y) < sprite_batch::SmallestCutPixels || CutEdges(s, grid);
        if (s.Unblended && b.X > a.X && b.Y > a.Y) grid.Mark(a.X, a.Y, b.X, b.Y);
        if (!shows) order_[k] = UINT32_MAX;
    }
    std::erase(order_, UINT32_MAX);
}

bool SpriteBatch::CutEdges(Sprite& s, const CoverGrid& grid) const {
    VertexData* c = s.Corners;
    // Only an unmirrored sprite kept inside its source, drawn left to right and top to bottom.
    if (c[0].SourceRight == NoSourceClamp || c[1].U <= c[0].U || c[2].V <= c[0].V || c[1].X <= c[0].X ||
        c[2].Y <= c[0].Y || transform_.M[0][0] <= 0.0f || transform_.M[1][1] <= 0.0f)
        return true;
    const int texelsX = c[0].SourceRight - c[0].SourceLeft, texelsY = c[0].SourceBottom - c[0].SourceTop;
    if (texelsX <= 0 || texelsY <= 0) return true;
    const Vector2 a = Transform(Vector2(c[0].X, c[0].Y), transform_);
    const Vector2 b = Transform(Vector2(c[3].X, c[3].Y), transform_);
    const float texelW = (b.X - a.X) / static_cast<float>(texelsX), texelH = (b.Y - a.Y) / static_cast<float>(texelsY);
    constexpr float Cell = CoverGrid::CellPixels;
    const auto cellOf = [](float at) { return static_cast<int>(std::floor(at / Cell)); };
    const int r0 = cellOf(a.Y), r1 = cellOf(std::nextafter(b.Y, a.Y));
    const int c0 = cellOf(a.X), c1 = cellOf(std::nextafter(b.X, a.X));
    // Whole covered columns of cells from each side, then the texels that lie wholly within them.
    int left = c0, right = c1;
    while (left <= c1 && grid.All(left, left, r0, r1)) ++left;
    if (left > c1) return false;
    while (right > left && grid.All(right, right, r0, r1)) --right;
    // Only where every texel edge keeps clear of pixel centres (whole pixels a texel, the corner off
    // a centre) do the kept pixels read the texels they did, whatever the rounding of moved corners.
    const auto clearOfCentres = [](float at) { return std::abs(at - std::floor(at) - 0.5f) > 1.0f / 64.0f; };
    if (texelW != std::floor(texelW) || texelH != std::floor(texelH) || !clearOfCentres(a.X) || !clearOfCentres(a.Y))
        return true;
    const auto texels = [](float pixels, float perTexel, int most) {
        return std::clamp(static_cast<int>(std::floor(pixels / perTexel)), 0, most);
    };
    const int cutLeft = texels(static_cast<float>(left) * Cell - a.X, texelW, texelsX - 1);
    const int cutRight = texels(b.X - static_cast<float>(right + 1) * Cell, texelW, texelsX - 1 - cutLeft);
    // Then whole covered rows over the columns left.
    const int cl = cellOf(a.X + static_cast<float>(cutLeft) * texelW);
    const int cr = cellOf(std::nextafter(b.X - static_cast<float>(cutRight) * texelW, a.X));
    int top = r0, bottom = r1;
    while (top <= r1 && grid.All(cl, cr, top, top)) ++top;
    if (top > r1) return false;
    while (bottom > top && grid.All(cl, cr, bottom, bottom)) --bottom;
    const int cutTop = texels(static_cast<float>(top) * Cell - a.Y, texelH, texelsY - 1);
    const int cutBottom = texels(b.Y - static_cast<float>(bottom + 1) * Cell, texelH, texelsY - 1 - cutTop);
    if (cutLeft + cutRight + cutTop + cutBottom == 0) return true;
    // The kept texels where they were: corners moved by whole texels (in the batch's units), the
    // texture coordinates and the source clamp to the kept source.
    const Texture2D& t = *s.Texture;
    const float unitX = (c[1].X - c[0].X) / static_cast<float>(texelsX);
    const float unitY = (c[2].Y - c[0].Y) / static_cast<float>(texelsY);
    const int sl = c[0].SourceLeft + cutLeft, sr = c[0].SourceRight - cutRight;
    const int st = c[0].SourceTop + cutTop, sb = c[0].SourceBottom - cutBottom;
    const float x0 = c[0].X + static_cast<float>(cutLeft) * unitX, x1 = c[1].X - static_cast<float>(cutRight) * unitX;
    const float y0 = c[0].Y + static_cast<float>(cutTop) * unitY, y1 = c[2].Y - static_cast<float>(cutBottom) * unitY;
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
    return true;
}

namespace {
namespace sprite_batch {

template <class Box>
void GrowBox(Box& a, const Box& b) {
    a.Left = std::min(a.Left, b.Left);
    a.Top = std::min(a.Top, b.Top);
    a.Right = std::max(a.Right, b.Right);
    a.Bottom = std::max(a.Bottom, b.Bottom);
}

}  // namespace sprite_batch
}  // namespace

// Sprites of different textures that take turns (shots of several kinds at random depths, a burst of
// mixed debris) would cost a draw call each. Sprites that cover no common pixel blend the same in
// any order, so each sprite goes to the first layer above every earlier sprite it touches, the same
// layer as those of its own texture (sent the same way, blended or not); layers are sent in turn,
// each grouped by texture. Sprites that touch keep their order, so the picture is the one of the
// sending order. Touching is judged on a coarse grid over the sprites' boxes: sprites sharing a cell
// count as touching.
void SpriteBatch::GroupByTexture() {
    const size_t count = order_.size();
    if (count < 2) return;
    std::vector<QuadBox>& boxes = groupBoxes_;
    boxes.resize(count);
    QuadBox all{};
    for (size_t k = 0; k < count; ++k) {
        const Sprite& s = queue_[order_[k]];
        QuadBox box{s.Corners[0].X, s.Corners[0].Y, s.Corners[0].X, s.Corners[0].Y};
        for (int i = 1; i < 4; ++i)
            sprite_batch::GrowBox(box, QuadBox{s.Corners[i].X, s.Corners[i].Y, s.Corners[i].X, s.Corners[i].Y});
        boxes[k] = box;
        if (k == 0)
            all = box;
        else
            sprite_batch::GrowBox(all, box);
    }
    LayerSprites(all);
    SendLayersByTexture();
}

// The grid has about four cells per sprite, within MinGridSide and MaxGridSide a side; each cell keeps
// the top layer of the sprites over it and their send group (0 when that layer holds several there).
void SpriteBatch::LayerSprites(const QuadBox& all) {
    constexpr int MinGridSide = 32;
    constexpr int MaxGridSide = 128;
    const size_t count = order_.size();
    const int side =
        std::clamp(2 * static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))), MinGridSide, MaxGridSide);
    const float width = std::max(all.Right - all.Left, 1.0f);
    const float height = std::max(all.Bottom - all.Top, 1.0f);
    const auto cell = [&](float at, float low, float extent) {
        return std::clamp(static_cast<int>((at - low) / extent * static_cast<float>(side)), 0, side - 1);
    };
    std::vector<GridCell>& grid = groupGrid_;
    grid.assign(static_cast<size_t>(side) * static_cast<size_t>(side), GridCell{-1, 0});
    groupLayers_.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const QuadBox& box = groupBoxes_[k];
        const uintptr_t group = sprite_batch::SendGroup(queue_[order_[k]]);
        const int x0 = cell(box.Left, all.Left, width), x1 = cell(box.Right, all.Left, width);
        const int y0 = cell(box.Top, all.Top, height), y1 = cell(box.Bottom, all.Top, height);
        int layer = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const GridCell& c = grid[static_cast<size_t>(y * side + x)];
                if (c.Top >= 0) layer = std::max(layer, c.Group == group ? c.Top : c.Top + 1);
            }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                GridCell& c = grid[static_cast<size_t>(y * side + x)];
                if (layer > c.Top)
                    c = GridCell{layer, group};
                else if (c.Group != group)
                    c.Group = 0;
            }
        groupLayers_[k] = layer;
    }
}

// The sending order: layer by layer, and inside a layer texture by texture (in the order each
// texture first comes in that layer), each sprite after the earlier ones of its group.
void SpriteBatch::SendLayersByTexture() {
    const size_t count = order_.size();
    std::vector<GroupRun>& runs = groupRuns_;
    std::vector<uint32_t>& next = groupNext_;
    runs.clear();
    next.assign(queue_.size(), UINT32_MAX);  // by queue index: the sending order may leave some out
    const int layers = *std::max_element(groupLayers_.begin(), groupLayers_.end()) + 1;
    // Each layer's runs are contiguous in `runs`: its first run is at layerStart[layer].
    std::vector<uint32_t>& layerStart = groupLayerStart_;
    layerStart.assign(static_cast<size_t>(layers) + 1, 0);
    for (size_t k = 0; k < count; ++k) ++layerStart[static_cast<size_t>(groupLayers_[k]) + 1];
    // A layer's sprites in their order, then its runs found among them.
    std::vector<uint32_t>& byLayer = groupByLayer_;
    byLayer.resize(count);
    {
        std::vector<uint32_t> at(layerStart.begin(), layerStart.end() - 1);
        std::partial_sum(at.begin(), at.end(), at.begin());
        for (size_t k = 0; k < count; ++k) byLayer[at[static_cast<size_t>(groupLayers_[k])]++] = order_[k];
    }
    size_t out = 0, begin = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const size_t end = begin + layerStart[static_cast<size_t>(layer) + 1];
        const size_t firstRun = runs.size();
        for (size_t k = begin; k < end; ++k) {
            const uint32_t at = byLayer[k];
            const uintptr_t group = sprite_batch::SendGroup(queue_[at]);
            GroupRun* joined = nullptr;
            for (size_t r = firstRun; r < runs.size(); ++r)
                if (runs[r].Group == group) joined = &runs[r];
            if (joined == nullptr) {
                runs.push_back({group, {}, at, at});
                continue;
            }
            next[joined->Last] = at;
            joined->Last = at;
        }
        for (size_t r = firstRun; r < runs.size(); ++r)
            for (uint32_t at = runs[r].First; at != UINT32_MAX; at = next[at]) order_[out++] = at;
        begin = end;
    }
}

void SpriteBatch::Flush() {
    const bool unseen = queuedUnseen_;
    queuedUnseen_ = false;
    if (device_ == nullptr || (queue_.empty() && !unseen)) {
        queue_.clear();
        retained_.clear();
        return;
    }
    EnsureGl();
    // A frame drawn without pixels sends nothing: its sprites need no order.
    if (!device_->Rasterizing()) {
        device_->PrepareDraw();
        queue_.clear();
        retained_.clear();
        return;
    }

    // Order of sending.
    order_.resize(queue_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    switch (sortMode_) {
        case SpriteSortMode::Texture:
            std::stable_sort(order_.begin(), order_.end(),
                             [&](uint32_t a, uint32_t b) { return queue_[a].Texture < queue_[b].Texture; });
            break;
        case SpriteSortMode::BackToFront:
            std::stable_sort(order_.begin(), order_.end(),
                             [&](uint32_t a, uint32_t b) { return queue_[a].Depth > queue_[b].Depth; });
            break;
        case SpriteSortMode::FrontToBack:
            std::stable_sort(order_.begin(), order_.end(),
                             [&](uint32_t a, uint32_t b) { return queue_[a].Depth < queue_[b].Depth; });
            break;
        default:
            break;
    }
    DropCovered();
    CutHiddenEdges();
    if (order_.empty()) {
        // Nothing of it shows (all beyond the viewport, say).
        device_->PrepareDraw();
        queue_.clear();
        retained_.clear();
        return;
    }
    GroupByTexture();

    device_->PrepareDraw();
    Viewport vp = device_->GetViewport();
    // Row 0 of the viewport is the picture's top: the first row of a target, the last of the window.
    const float rows = static_cast<float>(std::max(vp.Height, 1));
    const bool fromBottom = device_->TargetRowsFromBottom();
    Matrix projection =
        Matrix::CreateOrthographicOffCenter(0.0f, static_cast<float>(std::max(vp.Width, 1)), fromBottom ? rows : 0.0f,
                                            fromBottom ? 0.0f : rows, 0.0f, 1.0f);
    Matrix matrix = transform_ * projection;

    switch (blend_) {
        case BlendState::AlphaBlend:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendState::Additive:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendState::NonPremultiplied:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendState::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendState::AddColour:
        case BlendState::AddColourTwice:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendState::AddLight:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);

    unsigned sampler = samplers_[static_cast<int>(sampler_)];
    bool linear = sampler_ == SamplerState::LinearClamp || sampler_ == SamplerState::LinearWrap;
    unsigned wrapSampler = samplers_[static_cast<int>(linear ? SamplerState::LinearWrap : SamplerState::PointWrap)];

    // The effect of this batch: the pass applied inside an immediate batch, else the Begin effect's
    // current pass, else plain sprites.
    bool usingEffect = false;
    if (activeEffect_) {
        usingEffect = activeEffect_->UsePass(activePass_, &matrix.M[0][0], sampler, samplers_);
    } else if (effect_ != nullptr) {
        usingEffect = effect_->UsePass(effect_->CurrentPassIndex(), &matrix.M[0][0], sampler, samplers_);
    }
    // Without an effect, a texture of opaque white texels gives the vertex colour alone: its sprites
    // are sent without reading it. A program is bound (and given the matrix) only once a run needs it.
    const bool doubled = blend_ == BlendState::AddColourTwice;
    const unsigned textured = doubled ? device_->DoubledSpriteProgram() : device_->SpriteProgram();
    const unsigned plainWhite = doubled ? textured : device_->ColourProgram();
    unsigned usedProgram = 0;
    bool plainWhiteReady = plainWhite == textured;
    const auto use = [&](unsigned program) {
        if (usingEffect || program == usedProgram) return;
        glUseProgram(program);
        usedProgram = program;
        if (program == textured || !plainWhiteReady) {
            glUniformMatrix4fv(glGetUniformLocation(program, "uMatrix"), 1, GL_FALSE, &matrix.M[0][0]);
            if (program == plainWhite) plainWhiteReady = true;
        }
    };
    const bool anyPlainWhite = !usingEffect && std::any_of(order_.begin(), order_.end(), [&](uint32_t at) {
        return queue_[at].Texture->IsPlainWhite();
    });
    use(anyPlainWhite && queue_[order_.front()].Texture->IsPlainWhite() ? plainWhite : textured);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    bool sentUnblended = false;
    size_t total = order_.size();
    for (size_t start = 0; start < total; start += sprite_batch::MaxSpritesPerUpload) {
        size_t count = std::min(total - start, static_cast<size_t>(sprite_batch::MaxSpritesPerUpload));
        const GLint base = StreamVertices(start, count);
        size_t run = 0;
        while (run < count) {
            const Sprite& first = queue_[order_[start + run]];
            const Texture2D* texture = first.Texture;
            const uintptr_t group = sprite_batch::SendGroup(first);
            size_t end = run + 1;
            while (end < count && sprite_batch::SendGroup(queue_[order_[start + end]]) == group) ++end;
            if (first.Unblended != sentUnblended) {
                sentUnblended = first.Unblended;
                if (sentUnblended)
                    glDisable(GL_BLEND);
                else
                    glEnable(GL_BLEND);
            }
            if (anyPlainWhite) use(texture->IsPlainWhite() ? plainWhite : textured);
            glBindTexture(GL_TEXTURE_2D, texture->GlTexture());
            glBindSampler(0, texture->IsPlaceholder() ? wrapSampler : sampler);
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>((end - run) * 6), GL_UNSIGNED_SHORT, nullptr,
                                     base + static_cast<GLint>(run * 4));
            ++drawCalls_;
            run = end;
        }
    }
    glBindVertexArray(0);
    queue_.clear();
    retained_.clear();
}

}  // namespace fw
