// The bloom of the glow layer for the composites that light the level, drawn only on the tiles near a glow.
#include "gameplay/GameplayBloom.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "fw/Effect.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "gameplay/GameplayScreen.h"
#include "gameplay/PictureTargets.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace bloom {

std::vector<fw::Rectangle> LitRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area, bool lit) {
    // The bloom just past the area is read by the area's edge too.
    const fw::Point bloomArea(area.X + BloomTile, area.Y + BloomTile);
    return TileRuns(BloomRuns(glowBoxes, bloomArea), area, BloomTile, BloomScaleDown, lit);
}

std::vector<fw::Rectangle> BloomRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area) {
    return TileRuns(glowBoxes, area, BloomTile, BloomGlowReach);
}

std::vector<fw::Rectangle> TileRuns(const std::vector<fw::Rectangle>& boxes, fw::Point area, int tile, int reach,
                                    bool near) {
    tile = std::max(tile, 1);
    const int columns = (area.X + tile - 1) / tile;
    const int rows = (area.Y + tile - 1) / tile;
    std::vector<char> marked(static_cast<size_t>(std::max(columns * rows, 0)), 0);
    for (const fw::Rectangle& box : boxes) {
        if (box.Width <= 0 || box.Height <= 0) continue;
        const int c0 = std::max((box.X - reach) / tile - (box.X - reach < 0 ? 1 : 0), 0);
        const int r0 = std::max((box.Y - reach) / tile - (box.Y - reach < 0 ? 1 : 0), 0);
        const int c1 = std::min((box.X + box.Width + reach) / tile, columns - 1);
        const int r1 = std::min((box.Y + box.Height + reach) / tile, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) marked[static_cast<size_t>(r * columns + c)] = 1;
    }
    // Each row's neighbouring tiles of the kind asked for in one rectangle, which grows down over
    // the rows below while they hold the same span, cut to the area: a software renderer spends
    // on each drawn rectangle as on many pixels.
    const char wanted = near ? 1 : 0;
    std::vector<fw::Rectangle> runs;
    std::vector<size_t> above, here;  // the runs reaching the row above, and this row
    for (int r = 0; r < rows; ++r) {
        here.clear();
        size_t a = 0;
        for (int c = 0; c < columns;) {
            if (marked[static_cast<size_t>(r * columns + c)] != wanted) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && marked[static_cast<size_t>(r * columns + c)] == wanted) ++c;
            const int x = first * tile;
            const int y = r * tile;
            const int width = std::min(c * tile, area.X) - x;
            const int height = std::min(y + tile, area.Y) - y;
            while (a < above.size() && runs[above[a]].X < x) ++a;
            if (a < above.size() && runs[above[a]].X == x && runs[above[a]].Width == width) {
                runs[above[a]].Height += height;
                here.push_back(above[a]);
            } else {
                here.push_back(runs.size());
                runs.emplace_back(x, y, width, height);
            }
        }
        std::swap(above, here);
    }
    return runs;
}

}  // namespace bloom

int GameplayScreen::BloomPass(int compositePass) {
    return compositePass == 1 || compositePass == 2 ? compositePass + bloom::BloomPassOffset : -1;
}

// The soft halo of the glow layer, the many-tap part of the lit composites: the layer is halved
// into GlowHalfTarget, and the bloom pass draws from that into BloomTarget at a quarter of the
// layer's resolution; the composite reads it filtered. Kept while the entity layer is frozen. False
// when the effect has no bloom pass for this composite pass.
bool GameplayScreen::DrawBloom(fw::SpriteBatch& batch, int compositePass, bool layerDrawn) {
    const int bloomPass = BloomPass(compositePass);
    fw::GraphicsDevice* device = batch.Device();
    const std::shared_ptr<fw::RenderTarget2D> glow = GameState::EntityTarget;
    if (bloomPass < 0 || bloomPass >= GameState::CompositeEffect->PassCount() || !device || !glow) return false;
    const bool halfMade =
        picture::ScaledTarget(*device, GlowHalfTarget, *glow, bloom::GlowHalfScaleDown, "GlowHalfTarget");
    if (picture::ScaledTarget(*device, BloomTarget, *glow, bloom::BloomScaleDown, "BloomTarget") || halfMade)
        bloomPassShown_ = -1;
    if (layerDrawn || bloomPassShown_ != bloomPass) {
        DrawGlowHalf(batch, glow);
        // Only the part of the layer the picture reads, with a margin for the filtered read.
        const fw::Point area =
            picture::ClearScaled(*device, BloomTarget, *glow, bloom::BloomScaleDown, bloom::BloomReach);
        DrawBloomImage(batch, bloomPass, area);
        bloomPassShown_ = bloomPass;
    }
    fw::EffectParameter& bloom = GameState::CompositeEffect->Parameters(asset::AssetCompositeBloomParameter);
    bloom.SetValue(BloomTarget);
    bloom.SetSampling(fw::SamplerState::LinearClamp);
    return true;
}

// The glow layer halved, each texel the mean of its 2x2 block (a filtered read at the block's
// centre), on the tiles a glow touches; the rest, under what the bloom reads, black as cleared.
void GameplayScreen::DrawGlowHalf(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& glow) {
    constexpr int S = bloom::GlowHalfScaleDown;
    const fw::Point area = picture::ClearScaled(*batch.Device(), GlowHalfTarget, *glow, S, bloom::GlowReach);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : bloom::TileRuns(glowBoxes_, area, bloom::BloomTile, 0)) {
        const fw::Rectangle half = picture::Texels(run, S);
        batch.Draw(glow, half, fw::Rectangle(half.X * S, half.Y * S, half.Width * S, half.Height * S),
                   fw::Color::White());
    }
    batch.End();
}

// The bloom pass over the half-resolution layer, into BloomTarget, only on the tiles near a glow:
// far from every glow the halo is black, as cleared.
void GameplayScreen::DrawBloomImage(fw::SpriteBatch& batch, int bloomPass, fw::Point area) {
    constexpr int S = bloom::BloomScaleDown / bloom::GlowHalfScaleDown;  // half-layer texels to a bloom texel
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    GameState::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(bloomPass)].Apply();
    for (const fw::Rectangle& run : bloom::BloomRuns(glowBoxes_, area)) {
        const fw::Rectangle bloom = picture::Texels(run, bloom::BloomScaleDown);
        batch.Draw(GlowHalfTarget, bloom, fw::Rectangle(bloom.X * S, bloom.Y * S, bloom.Width * S, bloom.Height * S),
                   fw::Color::White());
    }
    batch.End();
}

// The bloom enlarged to half resolution, filtered, into GlowHalfTarget (whose glow the bloom pass
// has read) over the lit runs' whole bloom texels: the filtering runs on a quarter of the pixels
// it would at full resolution, and the smooth halo changes too little across a 2x2 block to show.
void GameplayScreen::EnlargeBloom(fw::SpriteBatch& batch) {
    const std::shared_ptr<fw::RenderTarget2D> glow = GameState::EntityTarget;
    batch.Device()->SetRenderTarget(GlowHalfTarget);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    constexpr int S = bloom::BloomScaleDown / bloom::GlowHalfScaleDown;  // bloom texels to half-layer texels
    for (const fw::Rectangle& run : bloom::LitRuns(glowBoxes_, picture::PictureArea(*glow, 0))) {
        const fw::Rectangle texels = picture::Texels(run, bloom::BloomScaleDown);
        batch.Draw(BloomTarget, fw::Rectangle(texels.X * S, texels.Y * S, texels.Width * S, texels.Height * S), texels,
                   fw::Color::White());
    }
    batch.End();
}

// The enlarged bloom onto the picture, each texel on its 2x2 block, over the lit runs; the part past
// the picture's edge is cut by the viewport.
void GameplayScreen::AddBloom(fw::SpriteBatch& batch, fw::Point area) {
    if (!GlowHalfTarget) return;
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AddColour, fw::SamplerState::PointClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    constexpr int S = bloom::GlowHalfScaleDown;
    for (const fw::Rectangle& run : bloom::LitRuns(glowBoxes_, area)) {
        const fw::Rectangle texels = picture::Texels(run, S);
        batch.Draw(GlowHalfTarget, fw::Rectangle(texels.X * S, texels.Y * S, texels.Width * S, texels.Height * S),
                   texels, fw::Color::White());
    }
    batch.End();
}

}  // namespace game
