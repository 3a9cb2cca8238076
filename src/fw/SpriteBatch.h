// Sprite drawing in the XNA style: Begin with a set of states, any number of Draw and DrawString
// calls, End. Once a test turns recording on, every draw is also recorded, so game logic can be
// tested without a GPU: a batch made with a null device records only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/Math.h"

namespace fw {

class Effect;
class GraphicsDevice;
class PixelCover;
class SpriteFont;
class Texture2D;
struct HiddenTexels;
struct Viewport;

enum class SpriteSortMode { Deferred, Immediate, Texture, BackToFront, FrontToBack };
// AlphaBlend expects premultiplied colour: (ONE, ONE_MINUS_SRC_ALPHA). Additive: (SRC_ALPHA, ONE).
// NonPremultiplied: (SRC_ALPHA, ONE_MINUS_SRC_ALPHA). Opaque: no blending. AddColour: the source's
// colour added as it is (ONE, ONE), the destination's alpha kept: a light layer laid over a picture.
// AddLight: Additive in colour, the destination's alpha kept: a glow laid straight onto a picture.
// AddColourTwice: AddColour with the source's colour doubled (clamped), the picture of two AddColour
// draws of the sprite in one (each sum clamps as the whole does); under an effect it adds once.
enum class BlendState { AlphaBlend, Additive, NonPremultiplied, Opaque, AddColour, AddLight, AddColourTwice };
enum class SamplerState { PointClamp, PointWrap, LinearClamp, LinearWrap };
// Every one of them, for what must be done in each.
inline constexpr BlendState AllBlendStates[] = {
    BlendState::AlphaBlend, BlendState::Additive, BlendState::NonPremultiplied, BlendState::Opaque,
    BlendState::AddColour,  BlendState::AddLight, BlendState::AddColourTwice};
inline constexpr SamplerState AllSamplerStates[] = {SamplerState::PointClamp, SamplerState::PointWrap,
                                                    SamplerState::LinearClamp, SamplerState::LinearWrap};
// Sprites never depth-test: the layer depth only orders sprites inside a sorted batch, whatever
// its range, so these two states are accepted and have no further effect.
enum class DepthStencilState { None, Default, DepthRead };
enum class RasterizerState { CullNone, CullClockwise, CullCounterClockwise };

// One Draw or DrawString call as the game made it.
struct DrawRecord {
    std::string Texture;  // texture name, or the font's asset name for text
    std::string Text;     // DrawString only
    std::optional<Rectangle> Source;
    Vector2 Position;                      // destination forms: the destination's top-left corner
    std::optional<Rectangle> Destination;  // destination forms only
    fw::Color Color;
    float Rotation = 0.0f;
    Vector2 Origin;
    Vector2 Scale{1.0f, 1.0f};  // destination forms: (1, 1)
    SpriteEffects Effects = SpriteEffects::None;
    float Depth = 0.0f;
    int BeginIndex = 0;  // which Begin of the recording this draw belongs to (0 for the first)
    BlendState Blend = BlendState::AlphaBlend;
    Matrix Transform;
    bool Rasterized = false;  // the batch's device was making pixels when the draw was made
};

class SpriteBatch {
public:
    // device null: record-only (no OpenGL at all).
    explicit SpriteBatch(GraphicsDevice* device);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Throws std::logic_error when a Begin is still open.
    void Begin(SpriteSortMode sortMode = SpriteSortMode::Deferred, BlendState blend = BlendState::AlphaBlend,
               SamplerState sampler = SamplerState::LinearClamp,
               DepthStencilState depthStencil = DepthStencilState::None,
               RasterizerState rasterizer = RasterizerState::CullCounterClockwise, Effect* effect = nullptr,
               const Matrix& transform = Matrix::Identity());
    // Sends the sprites. Throws std::logic_error without a Begin.
    void End();
    bool InBegin() const { return inBegin_; }
    // The states and the transform of the open Begin (of the last one, once it has ended): the
    // transform takes the batch's units to the viewport's pixels.
    SpriteSortMode SortMode() const { return sortMode_; }
    SamplerState Sampler() const { return sampler_; }
    const Matrix& BeginTransform() const { return transform_; }

    // A null texture, a source width or height of 0 or less, a negative scale or a negative
    // destination size draws nothing and is not recorded.
    void Draw(const Texture2D* texture, Vector2 position, Color color);
    void Draw(const Texture2D* texture, const Rectangle& destination, Color color);
    void Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color);
    void Draw(const Texture2D* texture, const Rectangle& destination, const std::optional<Rectangle>& source,
              Color color);
    void Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color,
              float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth);
    void Draw(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color,
              float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth);
    void Draw(const Texture2D* texture, const Rectangle& destination, const std::optional<Rectangle>& source,
              Color color, float rotation, Vector2 origin, SpriteEffects effects, float layerDepth);

    // The same overloads for a shared texture (render targets convert too). The batch holds the
    // texture until its sprites are sent, so a temporary texture is safe to draw.
    using TexturePtr = std::shared_ptr<Texture2D>;
    void Draw(const TexturePtr& t, Vector2 position, Color color) {
        Draw(t.get(), position, color);
        Retain(t);
    }
    void Draw(const TexturePtr& t, const Rectangle& destination, Color color) {
        Draw(t.get(), destination, color);
        Retain(t);
    }
    void Draw(const TexturePtr& t, Vector2 position, const std::optional<Rectangle>& source, Color color) {
        Draw(t.get(), position, source, color);
        Retain(t);
    }
    void Draw(const TexturePtr& t, const Rectangle& destination, const std::optional<Rectangle>& source, Color color) {
        Draw(t.get(), destination, source, color);
        Retain(t);
    }
    void Draw(const TexturePtr& t, Vector2 position, const std::optional<Rectangle>& source, Color color,
              float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth) {
        Draw(t.get(), position, source, color, rotation, origin, scale, effects, layerDepth);
        Retain(t);
    }
    void Draw(const TexturePtr& t, Vector2 position, const std::optional<Rectangle>& source, Color color,
              float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth) {
        Draw(t.get(), position, source, color, rotation, origin, scale, effects, layerDepth);
        Retain(t);
    }
    void Draw(const TexturePtr& t, const Rectangle& destination, const std::optional<Rectangle>& source, Color color,
              float rotation, Vector2 origin, SpriteEffects effects, float layerDepth) {
        Draw(t.get(), destination, source, color, rotation, origin, effects, layerDepth);
        Retain(t);
    }

    // Text, '\n' starts a new line. Characters the font lacks draw as its default character.
    void DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color);
    void DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color, float rotation,
                    Vector2 origin, float scale, SpriteEffects effects, float layerDepth);
    void DrawString(const SpriteFont& font, const std::string& text, Vector2 position, Color color, float rotation,
                    Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth);
    void DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position, Color color);
    void DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position, Color color,
                    float rotation, Vector2 origin, float scale, SpriteEffects effects, float layerDepth);
    void DrawString(const std::shared_ptr<SpriteFont>& font, const std::string& text, Vector2 position, Color color,
                    float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth);

    // The draws recorded since the last clear, while recording is on. With a device the list is
    // cleared at the first Begin of each new device frame; record-only batches clear only through
    // ClearRecorded.
    const std::vector<DrawRecord>& Recorded() const { return recorded_; }
    void ClearRecorded();
    // Off unless asked for: only tests and benchmarks read the draws back, the game never does.
    void SetRecording(bool on) { recording_ = on; }
    bool Recording() const { return recording_; }

    // Counters of the current device frame: GL draw calls and sprites (one per glyph for text).
    int DrawCount() const { return drawCalls_; }
    int SpriteCount() const { return sprites_; }
    // While a list is given, the box of every sprite queued (after the batch's transform, in the
    // viewport's pixels) is added to it, so a later pass can work only where something was drawn.
    // nullptr stops it.
    void CollectBounds(std::vector<Rectangle>* boxes) { boundsSink_ = boxes; }

    // Vertex stores this batch has had the driver allocate (a new one only when the last is full).
    int VertexStoresMade() const { return streamStores_; }

    GraphicsDevice* Device() const { return device_; }
    // True inside a Begin whose sprites reach pixels (a device draws, nothing is recorded) so that a
    // fully opaque texel replaces the pixel under it exactly, along the axes: a blend that keeps an
    // opaque source as it is, no effect, and a transform without rotation or shear, so two quads
    // meeting along an edge in the batch's units meet along it on the target too.
    bool OpaqueTexelsReplace() const;
    // Framework internal: the device sends queued immediate-mode sprites before it changes target,
    // viewport or clears.
    void FlushPending();

    // A Begin's blend and sampler.
    struct DrawStates {
        BlendState Blend;
        SamplerState Sampler;
    };
    // Every blend with every sampler.
    static std::vector<DrawStates> AllDrawStates();
    // Before the first frame: sends, where nothing shows, a sprite of every way a batch begun in
    // these states can send one (each of its programs with each blending it pairs with, from textures
    // of every kind of size), into the back buffer and into a render target, state after state in the
    // order given. A driver that builds its shading code at the first draw in each such state (a
    // software renderer spends milliseconds on each, tens when its cache of built code is empty) has
    // then built it before a frame needs it. Nothing more is sent once the budget is spent: a driver
    // that keeps what it built takes the next start further. Every pixel stays as it was.
    struct WarmedUp {
        int States = 0;  // sent in whole, of those given, from the first
        int Draws = 0;
    };
    static WarmedUp WarmUp(GraphicsDevice& device, const std::vector<DrawStates>& begins, int64_t budgetNanoseconds);
    // The GL state a draw was sent in, as a driver keys its shading code: the program, the blending,
    // the sampling and whether the texture's sides are powers of two, and the target (the window's
    // own framebuffer, or a texture's).
    struct SendState {
        unsigned Program = 0;
        bool Blending = false;
        int BlendFunctions[4] = {};  // source and destination of colour, then of alpha
        int MinFilter = 0;
        int Wrap = 0;
        bool PowerOfTwoWidth = false;
        bool PowerOfTwoHeight = false;
        bool IntoWindow = false;
        bool operator==(const SendState&) const = default;
    };
    // Tests: while a list is given, the state of every draw any batch sends is added to it.
    static void ForTestsNoteSendStates(std::vector<SendState>* states);

    struct Sprite;  // framework internal: one queued quad

private:
    void Submit(const Texture2D* texture, Vector2 position, const std::optional<Rectangle>& source, Color color,
                float rotation, Vector2 origin, Vector2 scale, SpriteEffects effects, float layerDepth,
                const std::optional<Rectangle>& destination);
    void Record(const std::string& texture, const std::string& text, const std::optional<Rectangle>& source,
                Vector2 position, const std::optional<Rectangle>& destination, Color color, float rotation,
                Vector2 origin, Vector2 scale, SpriteEffects effects, float depth);
    void Queue(const Texture2D* texture, Vector2 position, Rectangle source, Color color, float rotation,
               Vector2 origin, Vector2 size, SpriteEffects effects, float depth);
    // Inside an immediate batch: the effect pass applied since the last sprite takes over.
    void FollowAppliedEffect();
    // The sprite's corners, texture coordinates and source clamp; true when its reads are kept
    // inside its source.
    bool PlaceCorners(Sprite& s, Vector2 position, Rectangle source, Color color, float rotation, Vector2 origin,
                      Vector2 size, SpriteEffects effects) const;
    // The sprite's box, to the bounds list and the fill meter while they are on.
    void NoteWhereItLands(const Sprite& s);
    // An unturned sprite, kept inside its source, whose edges (through the batch's transform) keep
    // clear of pixel centres, its texels a few pixels at most: no pixel centre it covers reads
    // outside its source.
    bool CentresReadInside(const Sprite& s) const;
    // This Begin's blend weighs an opaque texel drawn in this colour, white in some alpha, by the
    // alpha alone (AlphaBlend, AddLight), point-sampled so that only the source's texels are read.
    bool ColourWeighsAlone(Color color) const;
    // The fill cuts (FillCuts.cpp): what a sprite cannot change is not sent.
    bool TrimToVisible(const Texture2D& texture, Rectangle& source, Vector2& origin, Vector2& size,
                       SpriteEffects effects) const;
    // A blend that keeps an opaque source as it is, no effect, and a transform along the axes.
    bool KeepsOpaqueTexels() const;
    // Under the plain sprite shader and this Begin's blend, every texel drawn in this colour leaves
    // the target as it was.
    bool ColourWritesNothing(Color color) const;
    // In this Begin, an unturned sprite whose texels are all opaque, drawn in an opaque colour,
    // writes exactly its texels, point-sampled.
    bool OpaqueSendsUnblended() const;
    // A sprite that replaces every pixel of the viewport hides every one sent before it: those are
    // left out of the sending order.
    void DropCovered();
    bool ReplacesViewport(const Sprite& s, const Viewport& viewport) const;
    // The viewport (in the target's pixels) when the opaque sprites about to be sent write every
    // pixel of it, so that a clear waiting there need not be done; empty otherwise.
    Rectangle OpaqueCover() const;
    // A sprite whose every pixel later opaque sprites of the batch write is left out; large ones lose
    // the whole texel rows and columns along their edges that those (or the viewport's edge) write over.
    void CutHiddenEdges();
    // False when nothing of the sprite shows.
    bool CutEdges(Sprite& s, const PixelCover& written) const;
    static void KeepTexels(Sprite& s, const HiddenTexels& hidden);

    // Sending (SpriteBatch.cpp).
    void GroupByTexture();
    struct QuadBox;
    void LayerSprites(const QuadBox& all);
    void SendLayersByTexture();
    void Flush();
    void ForgetQueued();
    // The sprites' order of sending: by the sort mode, less what cannot show, in runs of one texture.
    // False when nothing is left to send.
    bool OrderForSending();
    // The batch's transform onto the viewport's pixels.
    Matrix ViewportMatrix() const;
    void ApplyBlend() const;
    // Binds the effect's pass for the sprites, if any; false for plain sprites.
    bool UseEffect(const Matrix& matrix, unsigned sampler);
    void SendRuns();
    // The warm-up's sends in the current target: each way a sprite of this texture can be sent,
    // begun in this state.
    int SendEveryWay(DrawStates begin, const Texture2D& texture);
    // Writes `count` queued sprites (in sending order from `start`) into the vertex store; answers
    // the base vertex of the first.
    int StreamVertices(size_t start, size_t count);
    void EnsureGl();
    // After the draw: a flush inside the draw must not drop the texture it is about to queue.
    void Retain(const std::shared_ptr<Texture2D>& texture) {
        if (device_ != nullptr && inBegin_ && texture && (retained_.empty() || retained_.back() != texture))
            retained_.push_back(texture);
    }
    void NewFrameCheck();

    GraphicsDevice* device_ = nullptr;
    bool inBegin_ = false;
    SpriteSortMode sortMode_ = SpriteSortMode::Deferred;
    BlendState blend_ = BlendState::AlphaBlend;
    SamplerState sampler_ = SamplerState::LinearClamp;
    Effect* effect_ = nullptr;
    Matrix transform_;
    int beginIndex_ = -1;
    uint64_t seenFrame_ = UINT64_MAX;
    uint64_t effectGeneration_ = 0;
    uint64_t beginGeneration_ = 0;
    uint64_t appliedGeneration_ = 0;
    std::shared_ptr<Effect> activeEffect_;  // pass applied inside an immediate batch
    int activePass_ = -1;
    std::vector<Sprite> queue_;
    std::vector<uint32_t> order_;
    // Texture runs of the sprites being sent, each a chain through groupNext_ (in queue indexes).
    struct QuadBox {
        float Left, Top, Right, Bottom;
    };
    struct GroupRun {
        uintptr_t Group;
        QuadBox Box;
        uint32_t First, Last;
    };
    std::vector<GroupRun> groupRuns_;
    std::vector<uint32_t> groupNext_;
    std::vector<QuadBox> groupBoxes_;  // per sprite in sending order
    std::vector<int> groupLayers_;     // per sprite in sending order
    std::vector<uint32_t> groupLayerStart_;
    std::vector<uint32_t> groupByLayer_;
    struct GridCell {
        int Top;
        uintptr_t Group;  // 0 where the top layer holds several groups
    };
    std::vector<GridCell> groupGrid_;
    std::vector<std::shared_ptr<Texture2D>> retained_;
    std::vector<DrawRecord> recorded_;
    bool recording_ = false;
    std::vector<Rectangle>* boundsSink_ = nullptr;
    bool queuedUnseen_ = false;  // sprites of a frame without pixels were drawn since the last flush
    int drawCalls_ = 0;
    int sprites_ = 0;

    // GL objects, made on first use.
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned samplers_[4] = {0, 0, 0, 0};
    uint64_t glGeneration_ = 0;
    struct VertexData {
        float X, Y, U, V;
        uint32_t Rgba;
        // The source rectangle in texels, which point sampling keeps its reads inside; a right edge
        // of NoSourceClamp reads where the coordinates say (wrapping, filtering, placeholders).
        uint16_t SourceLeft, SourceTop, SourceRight, SourceBottom;
    };
    static constexpr uint16_t NoSourceClamp = 65535;
    static constexpr size_t StreamCapacity = sizeof(VertexData) * 4 * 16384;
    size_t streamOffset_ = 0;
    int streamStores_ = 0;
};

}  // namespace fw
