// The sprite batch's sending to the GPU: its buffers, the order its queued sprites are sent in (by
// texture, within layers of sprites that touch), how each run blends and which program sends it.
#include <algorithm>
#include <chrono>
#include <numeric>

#include <epoxy/gl.h>

#include "fw/Effect.h"
#include "fw/GlShader.h"
#include "fw/GlThread.h"
#include "fw/GraphicsDevice.h"
#include "fw/QueuedSprite.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace fw {

namespace {
namespace sprite_batch_gl {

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

}  // namespace sprite_batch_gl
}  // namespace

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
    std::vector<uint16_t> indices(static_cast<size_t>(sprite_batch_gl::MaxSpritesPerUpload) * 6);
    for (int i = 0; i < sprite_batch_gl::MaxSpritesPerUpload; ++i) {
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
namespace sprite_batch_gl {

template <class Box>
void GrowBox(Box& a, const Box& b) {
    a.Left = std::min(a.Left, b.Left);
    a.Top = std::min(a.Top, b.Top);
    a.Right = std::max(a.Right, b.Right);
    a.Bottom = std::max(a.Bottom, b.Bottom);
}

}  // namespace sprite_batch_gl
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
            sprite_batch_gl::GrowBox(box, QuadBox{s.Corners[i].X, s.Corners[i].Y, s.Corners[i].X, s.Corners[i].Y});
        boxes[k] = box;
        if (k == 0)
            all = box;
        else
            sprite_batch_gl::GrowBox(all, box);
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
        const uintptr_t group = sprite_batch_gl::SendGroup(queue_[order_[k]]);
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
            const uintptr_t group = sprite_batch_gl::SendGroup(queue_[at]);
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
namespace sprite_batch_gl {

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

}  // namespace sprite_batch_gl
}  // namespace

void SpriteBatch::ApplyBlend() const {
    if (blend_ == BlendState::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        sprite_batch_gl::UseBlendFunctions(blend_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

namespace {
namespace sprite_batch_gl {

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

}  // namespace sprite_batch_gl
}  // namespace

bool SpriteBatch::UseEffect(const Matrix& matrix, unsigned sampler) {
    // The pass applied inside an immediate batch, else the Begin effect's current pass, else plain
    // sprites.
    if (activeEffect_) return activeEffect_->UsePass(activePass_, &matrix.M[0][0], sampler, samplers_);
    if (effect_ != nullptr) return effect_->UsePass(effect_->CurrentPassIndex(), &matrix.M[0][0], sampler, samplers_);
    return false;
}

namespace {
namespace sprite_batch_gl {

std::vector<SpriteBatch::SendState>* notedSends = nullptr;

bool PowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// The state of the draw about to be sent, read back from GL. The colour program reads no texture:
// its draws differ only in blending and target.
void NoteSend(const Texture2D& texture, unsigned colourProgram) {
    SpriteBatch::SendState state;
    GLint value = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    state.Program = static_cast<unsigned>(value);
    state.Blending = glIsEnabled(GL_BLEND) == GL_TRUE;
    if (state.Blending) {
        const GLenum functions[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
        for (int i = 0; i < 4; ++i) glGetIntegerv(functions[i], &state.BlendFunctions[i]);
    }
    if (state.Program != colourProgram) {
        glGetIntegerv(GL_SAMPLER_BINDING, &value);
        glGetSamplerParameteriv(static_cast<GLuint>(value), GL_TEXTURE_MIN_FILTER, &state.MinFilter);
        glGetSamplerParameteriv(static_cast<GLuint>(value), GL_TEXTURE_WRAP_S, &state.Wrap);
        state.PowerOfTwoWidth = PowerOfTwo(texture.GlWidth());
        state.PowerOfTwoHeight = PowerOfTwo(texture.GlHeight());
    }
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &value);
    state.IntoWindow = value == 0;
    notedSends->push_back(state);
}

}  // namespace sprite_batch_gl
}  // namespace

void SpriteBatch::ForTestsNoteSendStates(std::vector<SendState>* states) { sprite_batch_gl::notedSends = states; }

void SpriteBatch::SendRuns() {
    const Matrix matrix = ViewportMatrix();
    const unsigned sampler = samplers_[static_cast<int>(sampler_)];
    const bool linear = sampler_ == SamplerState::LinearClamp || sampler_ == SamplerState::LinearWrap;
    const unsigned wrapSampler =
        samplers_[static_cast<int>(linear ? SamplerState::LinearWrap : SamplerState::PointWrap)];
    const bool usingEffect = UseEffect(matrix, sampler);
    sprite_batch_gl::RunPrograms programs(*device_, blend_ == BlendState::AddColourTwice, matrix, usingEffect);
    programs.UseFor(queue_[order_.front()]);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    sprite_batch_gl::RunBlending blending(blend_);
    const size_t total = order_.size();
    for (size_t start = 0; start < total; start += sprite_batch_gl::MaxSpritesPerUpload) {
        const size_t count = std::min(total - start, static_cast<size_t>(sprite_batch_gl::MaxSpritesPerUpload));
        const GLint base = StreamVertices(start, count);
        for (size_t run = 0; run < count;) {
            const Sprite& first = queue_[order_[start + run]];
            const uintptr_t group = sprite_batch_gl::SendGroup(first);
            size_t end = run + 1;
            while (end < count && sprite_batch_gl::SendGroup(queue_[order_[start + end]]) == group &&
                   (!first.ColourInBlend || queue_[order_[start + end]].Corners[0].Rgba == first.Corners[0].Rgba))
                ++end;  // a run of colours in the blend has one colour
            blending.SendAs(first);
            programs.UseFor(first);
            glBindTexture(GL_TEXTURE_2D, first.Texture->GlTexture());
            glBindSampler(0, first.Texture->IsPlaceholder() ? wrapSampler : sampler);
            if (sprite_batch_gl::notedSends != nullptr)
                sprite_batch_gl::NoteSend(*first.Texture, device_->ColourProgram());
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>((end - run) * 6), GL_UNSIGNED_SHORT, nullptr,
                                     base + static_cast<GLint>(run * 4));
            ++drawCalls_;
            run = end;
        }
    }
    glBindVertexArray(0);
}

namespace {
namespace sprite_batch_gl {

// The warm-up's sprites lie off the viewport's top-left corner, clipped whole: they write no pixel.
constexpr float WarmUpLeft = -4.0f;
constexpr float WarmUpSide = 2.0f;
// A see-through white, as a sprite whose colour goes in the blend has.
constexpr uint32_t SeeThroughWhite = 0x80FFFFFFu;

}  // namespace sprite_batch_gl
}  // namespace

int SpriteBatch::SendEveryWay(DrawStates begin, const Texture2D& texture) {
    const int before = drawCalls_;
    effect_ = nullptr;
    transform_ = Matrix::Identity();
    blend_ = begin.Blend;
    sampler_ = begin.Sampler;
    const auto queue = [&](const Texture2D& sent, unsigned shading, bool unblended, bool colourInBlend) {
        Sprite s{&sent, 0.0f, unblended, shading, colourInBlend, {}};
        const float low = sprite_batch_gl::WarmUpLeft, high = low + sprite_batch_gl::WarmUpSide;
        const uint32_t rgba = colourInBlend ? sprite_batch_gl::SeeThroughWhite : 0xFFFFFFFFu;
        const float corners[4][2] = {{low, low}, {high, low}, {low, high}, {high, high}};
        for (int i = 0; i < 4; ++i) {
            const float u = corners[i][0] > low ? 1.0f : 0.0f, v = corners[i][1] > low ? 1.0f : 0.0f;
            s.Corners[i] = {corners[i][0], corners[i][1], u, v, rgba, 0, 0, NoSourceClamp, NoSourceClamp};
        }
        queue_.push_back(s);
    };
    const bool unblended = OpaqueSendsUnblended();
    const bool colourInBlend = ColourWeighsAlone(Color::White());
    for (unsigned shading = 0; shading < GlShader::Doubled; ++shading) {
        queue(texture, shading, false, false);
        if (unblended) queue(texture, shading, true, false);
        if (colourInBlend && !texture.IsPlainWhite()) queue(texture, shading | GlShader::Uncoloured, false, true);
    }
    order_.resize(queue_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    device_->BindCurrentTarget();
    ApplyBlend();
    SendRuns();
    ForgetQueued();
    return drawCalls_ - before;
}

std::vector<SpriteBatch::DrawStates> SpriteBatch::AllDrawStates() {
    std::vector<DrawStates> all;
    for (BlendState blend : AllBlendStates)
        for (SamplerState sampler : AllSamplerStates) all.push_back({blend, sampler});
    return all;
}

namespace {
namespace sprite_batch_gl {

// The back buffer selected again, in the viewport it had.
SpriteBatch::WarmedUp Restored(GraphicsDevice& device, const Viewport& viewport, SpriteBatch::WarmedUp done) {
    device.SetRenderTarget(nullptr);
    device.SetViewport(viewport);
    return done;
}

}  // namespace sprite_batch_gl
}  // namespace

SpriteBatch::WarmedUp SpriteBatch::WarmUp(GraphicsDevice& device, const std::vector<DrawStates>& begins,
                                          int64_t budgetNanoseconds) {
    // Opaque textures (so that they may be sent unblended) whose sides are powers of two or not, in
    // each pairing (drivers sample the two differently), and a plain white one (the colour program).
    const Color texel(255, 0, 255, 255);
    std::vector<std::shared_ptr<Texture2D>> textures;
    for (int width : {2, 3})
        for (int height : {2, 3})
            textures.push_back(Texture2D::FromPixels("warm-up", width, height,
                                                     std::vector<Color>(static_cast<size_t>(width * height), texel)));
    textures.push_back(Texture2D::FromPixels("warm-up white", 1, 1, {Color::White()}));
    const Viewport viewport = device.GetViewport();
    RenderTarget2D target(device, 1, 1, "warm-up");
    SpriteBatch batch(&device);
    batch.EnsureGl();
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        return std::chrono::steady_clock::now() - start >= std::chrono::nanoseconds(budgetNanoseconds);
    };
    // The budget is looked at between textures: each costs a driver building afresh a few tens of
    // milliseconds.
    WarmedUp done;
    for (const DrawStates& begin : begins) {
        for (RenderTarget2D* into : {static_cast<RenderTarget2D*>(nullptr), &target}) {
            device.SetRenderTarget(into);
            for (const auto& texture : textures) {
                if (spent()) return sprite_batch_gl::Restored(device, viewport, done);
                done.Draws += batch.SendEveryWay(begin, *texture);
            }
        }
        ++done.States;
    }
    return sprite_batch_gl::Restored(device, viewport, done);
}

}  // namespace fw
