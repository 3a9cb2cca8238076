/*
 * Scrolls several rows of picture pieces left at different steps and wraps them, which makes a
 * standing arena seem to travel. Update moves the pieces first, then shifts props, resting bombs
 * and flecks by the near layer's step, and last runs the countdown that arms a row of splitting
 * platforms. The offsets changed there are the shared state: Draw places the layers from them, and
 * DrawGlow hangs its lamps on the same near offsets.
 */
#include "objects/features/ArenaBackdrop.h"

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/SplittingObject.h"
#include "player/ThrownObject.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace arena_backdrop {

// Its pieces are drawn whole from their corners; the editor shows a frame of the far sheet about its
// centre, and the rails are one tile of the splitting platforms' sheet.
constexpr float FrameMs = 300.0f;
constexpr SpriteSheet PreviewSheet{
    .FrameWidth = 14, .FrameHeight = 14, .Origin = {7.0f, 7.0f}, .Animation = {.FrameMs = FrameMs, .Last = 1}};
constexpr SpriteSheet RailTile{.FrameWidth = 16, .FrameHeight = 16, .First = {32, 0}};
constexpr int FarPiece = 192;  // world width of a far or middle piece
constexpr int NearPiece = 512;
constexpr int FarStep = 2;  // world units per frame
constexpr int HazeStep = 3;
constexpr int MidStep = 4;
constexpr int PropWrapAt = -64;
constexpr int PropWrapBy = 1344;
constexpr int RailTiles = 8;
// The first and last rail rows have the heights of UpperRowY and LowerRowY, so the rails run level
// with the splitting platforms; a change to one needs the other.
constexpr int RailRows[3] = {272, 416, 560};
constexpr int BottomPieces = 4;
constexpr int BottomPiece = 128;
const fw::Vector2 LampOffset(64.0f, 76.0f);  // from a near column's left edge at the top
constexpr int LampAlpha = 100;

// Wrapping adds the full span instead of setting a fixed place, so the overshoot is kept and the
// pieces stay evenly spaced. A near piece at -512 moves to -520, which is below -512, and returns
// at -520 + 2560 = 2040, just 512 right of the piece at 1528.
void Shift(int& x, int step, int wrapBelow, int wrapBy) {
    x -= step;
    if (x < wrapBelow) x += wrapBy;
}

}  // namespace arena_backdrop
}  // namespace

ArenaBackdrop::ArenaBackdrop(fw::Vector2 position) {
    Kind = kind::KindArenaBackdrop;
    Texture = LoadSheet(asset::AssetArenaFar);
    NearTexture = LoadSheet(asset::AssetArenaNear);
    NearDetailTexture = LoadSheet(asset::AssetArenaNearDetail);
    BottomTexture = LoadSheet(asset::AssetArenaBottom);
    RailTexture = LoadSheet(asset::AssetSplitter);
    MidTexture = LoadSheet(asset::AssetArenaMid);
    HazeTexture = LoadSheet(asset::AssetArenaHaze);
    GlowTexture = LoadSheet(asset::AssetArenaGlow);
    Position = position;
    // The pieces start side by side from the arena's left edge.
    for (size_t i = 0; i < NearOffsets.size(); ++i) NearOffsets[i] = static_cast<int>(i) * arena_backdrop::NearPiece;
    for (size_t i = 0; i < FarOffsets.size(); ++i) FarOffsets[i] = static_cast<int>(i) * arena_backdrop::FarPiece;
    // The middle layer starts on the far layer's places, but its larger step soon parts them.
    MidOffsets = FarOffsets;
}

void ArenaBackdrop::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), arena_backdrop::PreviewSheet, FrameMs(gameTime));
    // Scrolling and the split cycle count calls of Update, not milliseconds; only the preview
    // animation uses the elapsed time.
    Scroll();
    CarryAlong();
    StepSplitCycle();
}

void ArenaBackdrop::Scroll() {
    // 8 pieces of 192 make 1536. The middle layer shares this span, so both arrays must keep the
    // same length and piece width.
    const int farSpan = arena_backdrop::FarPiece * static_cast<int>(FarOffsets.size());
    for (int& x : FarOffsets) arena_backdrop::Shift(x, arena_backdrop::FarStep, -arena_backdrop::FarPiece, farSpan);
    // The haze comes back after a random gap, so its two pieces never keep one spacing.
    for (int& x : HazeOffsets) {
        x -= arena_backdrop::HazeStep;
        // A piece at -195 that draws 8 returns at -195 + 1536 = 1341; larger draws keep it away
        // longer.
        if (x < -arena_backdrop::FarPiece) x += GameState::SharedRandom.Next(8, 12) * arena_backdrop::FarPiece;
    }
    for (int& x : MidOffsets) arena_backdrop::Shift(x, arena_backdrop::MidStep, -arena_backdrop::FarPiece, farSpan);
    // This step must stay the one CarryAlong uses, or the carried things would slide over the
    // floor.
    for (int& x : NearOffsets)
        arena_backdrop::Shift(x, FloorSpeed, -arena_backdrop::NearPiece,
                              arena_backdrop::NearPiece * static_cast<int>(NearOffsets.size()));
}

// What lies on the floor travels with it.
void ArenaBackdrop::CarryAlong() const {
    const auto step = static_cast<float>(FloorSpeed);
    // Without a level only the props are skipped; bombs and particles are held in GameState and
    // still move.
    if (const Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Scenery.size(); ++i) {
            SceneryProp& prop = *level->Scenery[i];
            // A substring match, so any kind whose name contains this part is carried.
            if (prop.Kind.find(kind::KindPartScrollingProp) == std::string::npos) continue;
            // A prop at -60 goes to -68, passes the limit of -64 and comes back at 1276.
            prop.Position.X -= step;
            if (prop.Position.X < static_cast<float>(arena_backdrop::PropWrapAt))
                prop.Position.X += static_cast<float>(arena_backdrop::PropWrapBy);
        }
    }
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) {
        ThrownObject& bomb = *GameState::ThrownObjects[i];
        // Bombs that are not resting are left out of the floor's movement.
        if (bomb.Resting) bomb.Position.X -= step;
    }
    for (size_t i = 0; i < GameState::Particles.size(); ++i) {
        Particle& particle = *GameState::Particles[i];
        if (particle.Kind == kind::KindParticleFleck) particle.Position.X -= step;
    }
}

// Started (1000), the first row is armed 600 frames later and then one row every 1000 frames.
void ArenaBackdrop::StepSplitCycle() {
    // The stopped value 1001 lies above the start value, so it is never counted down. From 1000
    // the count reaches 400 after 600 frames and 0 after 400 more, where it starts again at 1000.
    if (SplitCountdown <= SplitStart) --SplitCountdown;
    if (SplitCountdown == SplitArmAt) {
        // One draw per cycle picks the row, so the same row can come twice running.
        const float row = GameState::SharedRandom.Next(2) == 1 ? LowerRowY : UpperRowY;
        if (const Level* level = GameState::CurrentLevel.get()) {
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                const auto platform = std::dynamic_pointer_cast<SplittingObject>(level->Objects[i]);
                // The height is compared exactly: a platform must stand at Y 272 or 560 to be
                // armed, and one even slightly off is passed over.
                if (platform && platform->Position.Y == row) platform->SplitTimer = SplitArmAt;
            }
        }
    }
    if (SplitCountdown <= 0) SplitCountdown = SplitStart;
}

// ---- Drawing -----------------------------------------------------------------------------------

void ArenaBackdrop::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    // Frame is used by this preview alone; Draw shows the far sheet whole.
    DrawFrame(batch, Texture, arena_backdrop::PreviewSheet, at, Frame, {.Depth = Depth});
}

void ArenaBackdrop::Draw(fw::SpriteBatch& batch) {
    auto whole = [&batch](const std::shared_ptr<fw::Texture2D>& texture, int x, int y, fw::Color colour, float depth) {
        DrawFrame(batch, texture, WholePicture, fw::Vector2(static_cast<float>(x), static_cast<float>(y)), 0,
                  {.Colour = colour, .Depth = depth});
    };
    // One index serves both arrays, which relies on their equal length.
    for (size_t i = 0; i < FarOffsets.size(); ++i) {
        whole(Texture, FarOffsets[i], 0, fw::Color::White(), 20.0f);
        whole(MidTexture, MidOffsets[i], 96, fw::Color::White(), 25.0f);
    }
    // Depth 23 puts the haze between the far layer at 20 and the middle layer at 25, matching its
    // step of 3 between their 2 and 4.
    for (const int x : HazeOffsets) whole(HazeTexture, x, 56, fw::Color(200, 200, 200), 23.0f);
    for (int j = 0; j < static_cast<int>(NearOffsets.size()); ++j) DrawNearColumn(batch, j);
}

void ArenaBackdrop::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    // A near piece at 512 has its lamp at (576, 76).
    for (const int x : NearOffsets)
        DrawFrame(batch, GlowTexture, WholePicture,
                  fw::Vector2(static_cast<float>(x), 0.0f) + arena_backdrop::LampOffset, 0,
                  {.Colour = fx::GlowWhite(arena_backdrop::LampAlpha), .Depth = 1.0f});
}

// One near column: its top, its detail, three rows of rail, the floor in front and the top again at
// the bottom.
void ArenaBackdrop::DrawNearColumn(fw::SpriteBatch& batch, int j) const {
    const int x = NearOffsets[static_cast<size_t>(j)];
    // Added to the depth of the rails, floor and lower top, the index gives the five columns
    // separate values, such as 30 to 34 for the rails.
    const float jf = static_cast<float>(j);
    auto whole = [&batch](const std::shared_ptr<fw::Texture2D>& texture, int px, int py, float depth) {
        DrawFrame(batch, texture, WholePicture, fw::Vector2(static_cast<float>(px), static_cast<float>(py)), 0,
                  {.Depth = depth});
    };
    whole(NearTexture, x, 0, 40.0f);
    whole(NearDetailTexture, x + 180, 32, 30.0f);
    // 8 tiles set 64 apart span 512, the width of one near piece, so the rails of neighbouring
    // columns join without a gap.
    for (int k = 0; k < arena_backdrop::RailTiles; ++k)
        for (const int y : arena_backdrop::RailRows)
            DrawFrame(batch, RailTexture, arena_backdrop::RailTile,
                      fw::Vector2(static_cast<float>(x + 64 * k), static_cast<float>(y)), 0, {.Depth = 30.0f + jf});
    // 4 pieces of 128 fill the same 512.
    for (int k = 0; k < arena_backdrop::BottomPieces; ++k)
        whole(BottomTexture, x + arena_backdrop::BottomPiece * k, 656, 90.0f + jf);
    whole(NearTexture, x, 848, 40.0f + jf);
}

}  // namespace game
