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

// Sprites per vertex upload: 4 vertices each keeps 16-bit indices in range.
constexpr int MaxSpritesPerUpload = 16384;

// Sprites are sent in runs of one texture sent one way (blending on, off or by the sprite's colour,
// through one program): the texture's address shifted past four bits, which say the way. An address
// on a 64-bit system holds at most 57 bits.
static_assert(sizeof(uintptr_t) == 8, "a texture's address and the way it is sent share one word");
uintptr_t SendGroup(const SpriteBatch::Sprite& s) {
    return (reinterpret_cast<uintptr_t>(s.Texture) << 4) | (s.Unblended ? uintptr_t{1} : uintptr_t{0}) |
           (s.ColourInBlend ? uintptr_t{2} : uintptr_t{0}) | (static_cast<uintptr_t>(s.Shading) << 2);
}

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
    const float scale = transform.M[0][0] * transform.M[1][1] - transform.M[0][1] * transform.M[1][0];
    return std::abs(size.X * size.Y * scale);
}

bool ClearOfCentres(float at) { return std::abs(at - std::floor(at) - 0.5f) > EdgeClearance; }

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

void SpriteBatch::FollowAppliedEffect() {
    // A pass applied or a value changed since the queued sprites were drawn: send them first, then
    // draw the next ones under the new state, as an immediate batch would.
    const uint64_t generation = Effect::StateGeneration();
    if (generation == effectGeneration_) return;
    FlushPending();
    effectGeneration_ = generation;
    int pass = 0;
    std::shared_ptr<Effect> applied = Effect::LastApplied(&pass, &appliedGeneration_);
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
    const bool keptInSource = PlaceCorners(s, position, source, color, rotation, origin, size, effects);
    s.ColourInBlend =
        !s.Unblended && !texture->IsPlaceholder() && !texture->IsPlainWhite() && ColourWeighsAlone(color) &&
        sprite_batch::PixelArea(size, transform_) >= sprite_batch::LeastColourInBlendPixels && texture->IsOpaque(read);
    s.Shading = (keptInSource && rotation == 0.0f && CentresReadInside(s) ? GlShader::Unclamped : 0u) |
                (color == Color::White() || s.ColourInBlend ? GlShader::Uncoloured : 0u);
    NoteWhereItLands(s);
    queue_.push_back(s);
}

bool SpriteBatch::PlaceCorners(Sprite& s, Vector2 position, Rectangle source, Color color, float rotation,
                               Vector2 origin, Vector2 size, SpriteEffects effects) const {
    const Texture2D& texture = *s.Texture;
    float u0 = static_cast<float>(source.X) / static_cast<float>(texture.GlWidth());
    float v0 = static_cast<float>(source.Y) / static_cast<float>(texture.GlHeight());
    float u1 = static_cast<float>(source.X + source.Width) / static_cast<float>(texture.GlWidth());
    float v1 = static_cast<float>(source.Y + source.Height) / static_cast<float>(texture.GlHeight());
    if (HasFlag(effects, SpriteEffects::FlipHorizontally)) std::swap(u0, u1);
    if (HasFlag(effects, SpriteEffects::FlipVertically)) std::swap(v0, v1);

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
    return clampToSource;
}

void SpriteBatch::NoteWhereItLands(const Sprite& s) {
    const bool metered = fillmeter::On() && device_ != nullptr && device_->Rasterizing();
    if (boundsSink_ == nullptr && !metered) return;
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

bool SpriteBatch::ColourWeighsAlone(Color color) const {
    if (sampler_ != SamplerState::PointClamp || effect_ != nullptr || activeEffect_) return false;
    const bool white = color.R == 255 && color.G == 255 && color.B == 255;
    return white && (blend_ == BlendState::AlphaBlend || blend_ == BlendState::AddLight);
}

bool SpriteBatch::CentresReadInside(const Sprite& s) const {
    const VertexData* c = s.Corners;
    if (transform_.M[0][1] != 0.0f || transform_.M[1][0] != 0.0f) return false;
    const Vector2 a = Transform(Vector2(c[0].X, c[0].Y), transform_);
    const Vector2 b = Transform(Vector2(c[3].X, c[3].Y), transform_);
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

void SpriteBatch::ForgetQueued() {
    queue_.clear();
    retained_.clear();
}

void SpriteBatch::Flush() {
    const bool unseen = queuedUnseen_;
    queuedUnseen_ = false;
    if (device_ == nullptr || (queue_.empty() && !unseen)) return ForgetQueued();
    EnsureGl();
    // A frame drawn without pixels sends nothing: its sprites need no order. Nothing of them may
    // show either (all beyond the viewport, say).
    const bool sends = device_->Rasterizing() && OrderForSending();
    device_->PrepareDraw(sends && device_->ClearWaits() ? OpaqueCover() : Rectangle());
    if (sends) {
        ApplyBlend();
        SendRuns();
    }
    ForgetQueued();
}

bool SpriteBatch::OrderForSending() {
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
    if (order_.empty()) return false;
    GroupByTexture();
    return true;
}

Matrix SpriteBatch::ViewportMatrix() const {
    const Viewport vp = device_->GetViewport();
    // Row 0 of the viewport is the picture's top: the first row of a target, the last of the window.
    const float rows = static_cast<float>(std::max(vp.Height, 1));
    const bool fromBottom = device_->TargetRowsFromBottom();
    const Matrix projection =
        Matrix::CreateOrthographicOffCenter(0.0f, static_cast<float>(std::max(vp.Width, 1)), fromBottom ? rows : 0.0f,
                                            fromBottom ? 0.0f : rows, 0.0f, 1.0f);
    return transform_ * projection;
}

namespace {
namespace sprite_batch {

// The blend functions of a state (blending itself on).
void UseBlendFunctions(BlendState blend) {
    glBlendEquation(GL_FUNC_ADD);
    switch (blend) {
        case BlendState::AlphaBlend:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendState::Additive:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendState::NonPremultiplied:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendState::AddColour:
        case BlendState::AddColourTwice:
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendState::AddLight:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendState::Opaque:
            break;
    }
}

// How each run blends: by the batch's state, with blending off (opaque texels in an opaque colour),
// or by the run's alpha as the blend's constant, its texels sent uncoloured: white in a see-through
// alpha, an opaque texel reaches the blend as it is, and AlphaBlend and AddLight weigh it by the
// alpha alone, the very numbers they weigh the sprite's own alpha with.
class RunBlending {
public:
    explicit RunBlending(BlendState blend) : blend_(blend) {}
    void SendAs(const SpriteBatch::Sprite& s) {
        if (s.Unblended != off_) {
            off_ = s.Unblended;
            if (off_)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
        }
        if (off_) return;
        if (!s.ColourInBlend) {
            if (constant_) UseBlendFunctions(blend_);
            constant_ = false;
            return;
        }
        if (!constant_) {
            if (blend_ == BlendState::AddLight)
                glBlendFuncSeparate(GL_CONSTANT_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_CONSTANT_ALPHA, GL_CONSTANT_ALPHA,
                                    GL_ONE_MINUS_CONSTANT_ALPHA);
            constant_ = true;
        }
        const uint32_t alpha = s.Corners[0].Rgba >> 24;
        if (alpha == alpha_) return;
        alpha_ = alpha;
        glBlendColor(1.0f, 1.0f, 1.0f, static_cast<float>(alpha) / 255.0f);
    }

private:
    BlendState blend_;
    bool off_ = false;       // blending turned off for opaque sprites
    bool constant_ = false;  // the constant colour's functions in use
    uint32_t alpha_ = UINT32_MAX;
};

}  // namespace sprite_batch
}  // namespace

void SpriteBatch::ApplyBlend() const {
    if (blend_ == BlendState::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        sprite_batch::UseBlendFunctions(blend_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

namespace {
namespace sprite_batch {

// The program each run is sent with: the sprite program of the run's shading, or without an effect,
// for a texture of opaque white texels, the vertex colour alone (its sprites are sent without
// reading it; doubled, they need the sprite program). A program is bound (and given the matrix) only
// once a run needs it; with an effect bound, none is.
class RunPrograms {
public:
    RunPrograms(const GraphicsDevice& device, bool doubled, const Matrix& matrix, bool effectBound)
        : device_(device), doubled_(doubled), matrix_(matrix), effectBound_(effectBound) {}
    void UseFor(const SpriteBatch::Sprite& s) {
        if (effectBound_) return;
        const unsigned program = s.Texture->IsPlainWhite() && !doubled_
                                     ? device_.ColourProgram()
                                     : device_.SpriteProgram(s.Shading | (doubled_ ? GlShader::Doubled : 0u));
        if (program == used_) return;
        glUseProgram(program);
        used_ = program;
        if (std::find(given_.begin(), given_.end(), program) != given_.end()) return;
        glUniformMatrix4fv(glGetUniformLocation(program, "uMatrix"), 1, GL_FALSE, &matrix_.M[0][0]);
        given_.push_back(program);
    }

private:
    const GraphicsDevice& device_;
    bool doubled_;
    Matrix matrix_;
    bool effectBound_;
    unsigned used_ = 0;
    std::vector<unsigned> given_;  // the programs given this batch's matrix
};

}  // namespace sprite_batch
}  // namespace

bool SpriteBatch::UseEffect(const Matrix& matrix, unsigned sampler) {
    // The pass applied inside an immediate batch, else the Begin effect's current pass, else plain
    // sprites.
    if (activeEffect_) return activeEffect_->UsePass(activePass_, &matrix.M[0][0], sampler, samplers_);
    if (effect_ != nullptr) return effect_->UsePass(effect_->CurrentPassIndex(), &matrix.M[0][0], sampler, samplers_);
    return false;
}

void SpriteBatch::SendRuns() {
    const Matrix matrix = ViewportMatrix();
    const unsigned sampler = samplers_[static_cast<int>(sampler_)];
    const bool linear = sampler_ == SamplerState::LinearClamp || sampler_ == SamplerState::LinearWrap;
    const unsigned wrapSampler =
        samplers_[static_cast<int>(linear ? SamplerState::LinearWrap : SamplerState::PointWrap)];
    const bool usingEffect = UseEffect(matrix, sampler);
    sprite_batch::RunPrograms programs(*device_, blend_ == BlendState::AddColourTwice, matrix, usingEffect);
    programs.UseFor(queue_[order_.front()]);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    sprite_batch::RunBlending blending(blend_);
    const size_t total = order_.size();
    for (size_t start = 0; start < total; start += sprite_batch::MaxSpritesPerUpload) {
        const size_t count = std::min(total - start, static_cast<size_t>(sprite_batch::MaxSpritesPerUpload));
        const GLint base = StreamVertices(start, count);
        for (size_t run = 0; run < count;) {
            const Sprite& first = queue_[order_[start + run]];
            const uintptr_t group = sprite_batch::SendGroup(first);
            size_t end = run + 1;
            while (end < count && sprite_batch::SendGroup(queue_[order_[start + end]]) == group &&
                   (!first.ColourInBlend || queue_[order_[start + end]].Corners[0].Rgba == first.Corners[0].Rgba))
                ++end;  // a run of colours in the blend has one colour
            blending.SendAs(first);
            programs.UseFor(first);
            glBindTexture(GL_TEXTURE_2D, first.Texture->GlTexture());
            glBindSampler(0, first.Texture->IsPlaceholder() ? wrapSampler : sampler);
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>((end - run) * 6), GL_UNSIGNED_SHORT, nullptr,
                                     base + static_cast<GLint>(run * 4));
            ++drawCalls_;
            run = end;
        }
    }
    glBindVertexArray(0);
}

}  // namespace fw
