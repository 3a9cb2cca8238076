// The frame drawn: the level pass into the level image (or straight onto the back buffer), the glow
// layer, then the composite of the two and the overlays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueQuery.h"
#include "dialogue/FlightSequence.h"
#include "fw/Effect.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/VirtualGamepad.h"
#include "gameplay/GameplayBloom.h"
#include "gameplay/GameplayScreen.h"
#include "gameplay/PictureTargets.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "player/WeaponSelector.h"
#include "shared/GameState.h"
#include "shared/VirtualResolution.h"
#include "ui/MapView.h"
#include "world/AreaMap.h"

namespace game {

namespace {
namespace gameplay_draw {

void DrawAreaMapImage(fw::SpriteBatch& batch) {
    picture::TargetCleared(batch, GameState::AreaMapTarget);
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    const int blinkMs = GameState::MapViewInstance ? GameState::MapViewInstance->BlinkTimer : 0;
    if (GameState::AreaMapInstance) GameState::AreaMapInstance->Draw(batch, blinkMs);
    batch.End();
}

// Clearing part of a target costs a software renderer a drawn quad: setting up the call, worth a
// clear of some ClearCallPixels pixels of a whole target, and about PartPixelCost times a whole
// clear's work a pixel. A layer written in many places is cheaper to clear whole.
constexpr uint64_t ClearCallPixels = 32768;
constexpr uint64_t PartPixelCost = 4;

bool ClearsCheaperWhole(const std::vector<fw::Rectangle>& parts, fw::Point size) {
    const uint64_t whole = static_cast<uint64_t>(size.X) * static_cast<uint64_t>(size.Y);
    uint64_t cost = 0;
    for (const fw::Rectangle& part : parts)
        cost +=
            ClearCallPixels + PartPixelCost * static_cast<uint64_t>(part.Width) * static_cast<uint64_t>(part.Height);
    return cost >= whole;
}

// The on-screen pad in back-buffer pixels over the whole screen, letterbox bars included.
void DrawVirtualPad(fw::SpriteBatch& batch, VirtualResolution* resolution) {
    if (resolution) resolution->SetFullViewport();
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    fw::VirtualGamepad::Draw(batch);
    batch.End();
    if (resolution) resolution->ApplySettings();
}

}  // namespace gameplay_draw
}  // namespace

int GameplayScreen::CompositePass(int effectMode) {
    if (effectMode == 3) return 2;
    if (effectMode == 1 || effectMode == 2) return 1;
    return 0;
}

void GameplayScreen::Draw(fw::SpriteBatch& batch) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;

    // Area map: redrawn only while the map view shows it; otherwise the target keeps its last image.
    if (MapOpen()) gameplay_draw::DrawAreaMapImage(batch);

    if (FlightCoversPicture(batch.Device())) {
        DrawUnderFlight(batch, *level);
    } else {
        DrawPicture(batch, *level, false);
    }

    if (fw::VirtualGamepad::Visible) gameplay_draw::DrawVirtualPad(batch, GameState::VirtualResolutionInstance.get());
}

bool GameplayScreen::FlightCoversPicture(const fw::GraphicsDevice* device) {
    const FlightSequence* flight = GameState::FlightSequenceInstance.get();
    const VirtualResolution* resolution = GameState::VirtualResolutionInstance.get();
    return device && resolution && flight && flight->IsActive && GameState::CompositeScale == 1.0f &&
           flight->CoversViewport(fw::Point(resolution->Viewport.Width, resolution->Viewport.Height));
}

// Nothing under the flight's view shows: the picture under it is still drawn, for what drawing does
// to the game (the dice its sprites throw, say), but without pixels; then the bars beside it and the
// flight, which covers the rest.
void GameplayScreen::DrawUnderFlight(fw::SpriteBatch& batch, Level& level) {
    fw::GraphicsDevice& device = *batch.Device();
    const bool rasterizing = device.Rasterizing();
    device.SetRasterizing(false);
    DrawPicture(batch, level, true);
    device.SetRasterizing(rasterizing);
    device.SetRenderTarget(nullptr);
    VirtualResolution& resolution = *GameState::VirtualResolutionInstance;
    resolution.BeginDraw();
    device.CoverBackBuffer(resolution.Viewport.Bounds());
    DrawTopOverlays(batch);
}

// The level pass, the glow layer and its composite, and the overlays; under the flight, without what
// lies over the flight's view (DrawTopOverlays).
void GameplayScreen::DrawPicture(fw::SpriteBatch& batch, Level& level, bool underFlight) {
    const bool plain = level.Name.find(levelname::LevelNamePartPlainA) != std::string::npos ||
                       level.Name.find(levelname::LevelNamePartPlainB) != std::string::npos;
    const int pass = plain || !GameState::CompositeEffect ? -1 : CompositePass(GameState::EffectPassMode);
    fw::GraphicsDevice* device = batch.Device();
    VirtualResolution* resolution = GameState::VirtualResolutionInstance.get();
    // Where the composite lands one to one and only adds to the level image, the level is drawn
    // straight onto the back buffer and what the composite adds is added only where something glows:
    // a full-screen composite pass would write the same pixels.
    const bool straight = DrawsStraight(device, pass);
    if (straight) {
        picture::ClearPicture(*device, resolution);
    } else {
        picture::TargetPicture(batch, GameState::LevelTarget, bloom::LevelReach);
    }
    DrawLevelPass(batch, level);

    // Added once and straight onto the picture, the full-screen washes need not pass through the layer.
    const bool washesApart = straight && pass == 0;
    const bool layerDrawn = DrawEntityLayer(batch, !underFlight && pass >= 0, washesApart);
    if (pass >= 0 && DrawBloom(batch, pass, layerDrawn) && straight && pass == bloom::LitPass) EnlargeBloom(batch);

    if (straight) {
        device->SetRenderTarget(nullptr);
        if (resolution) resolution->ApplySettings();
        if (pass >= 0) AddGlowLayer(batch, pass);
        if (pass == 0 && washesApart_) EntityRenderer::DrawWashes(batch, layerWashes_, true);
        DrawOverlays(batch, underFlight);
    } else {
        DrawCompositePicture(batch, pass, underFlight);
    }
}

// Entity layer: frozen at its last image while paused, while the selector is held, while a bubble
// shows and while the app is in the background (drawing it would throw the shared dice). A frozen
// image drawn without the washes that are now wanted in it gets them added. Drawn without pixels
// where nothing reads it (`shown` false). Answers whether it was drawn this frame.
bool GameplayScreen::DrawEntityLayer(fw::SpriteBatch& batch, bool shown, bool washesApart) {
    const bool active = !Owner || Owner->IsActive();
    const bool selectorOpen = GameState::WeaponSelectorInstance && GameState::WeaponSelectorInstance->IsOpen;
    if (!active || selectorOpen || query::SpeechBubbleOpen() || PauseOpen()) {
        if (washesApart_ && !washesApart) AddWashesToLayer(batch);
        return false;
    }
    fw::GraphicsDevice* device = batch.Device();
    const bool rasterizing = device && device->Rasterizing();
    if (device && !shown) device->SetRasterizing(false);
    ClearEntityLayer(batch);
    glowBoxes_.clear();
    batch.CollectBounds(&glowBoxes_);
    Entities.Draw(batch, !washesApart);
    batch.CollectBounds(nullptr);
    NoteLayerWritten();
    if (device) device->SetRasterizing(rasterizing);
    washesApart_ = washesApart;
    layerWashes_ = EntityRenderer::CurrentWashes();
    return true;
}

// The washes the frozen layer was drawn without, into it, as its drawing would have added them.
void GameplayScreen::AddWashesToLayer(fw::SpriteBatch& batch) {
    washesApart_ = false;
    if (fw::GraphicsDevice* device = batch.Device(); device && GameState::EntityTarget) {
        device->SetRenderTarget(GameState::EntityTarget);
        batch.CollectBounds(&glowBoxes_);
        EntityRenderer::DrawWashes(batch, layerWashes_, false);
        batch.CollectBounds(nullptr);
        NoteLayerWritten();
    }
}

void GameplayScreen::NoteLayerWritten() {
    if (layerWrittenTarget_.expired()) return;
    layerWritten_.insert(layerWritten_.end(), glowBoxes_.begin(), glowBoxes_.end());
    if (layerWritten_.size() <= MostLayerBoxesTracked) return;
    layerWritten_.clear();
    layerWrittenTarget_.reset();
}

// Only where the layer holds something: every sprite drawn into it lands inside a box the batch
// collects, so clearing the boxes drawn since the last clear leaves the layer as black as clearing it
// whole, for a fraction of the pixels. A target whose writes are not known (new, or drawn into by
// more boxes than are worth tracking) is cleared whole, as is one whose parts cost more to clear.
// Without pixels nothing is cleared, and what it held is still to clear.
void GameplayScreen::ClearEntityLayer(fw::SpriteBatch& batch) {
    const std::shared_ptr<fw::RenderTarget2D>& layer = GameState::EntityTarget;
    fw::GraphicsDevice* device = batch.Device();
    if (!device || !layer) return picture::TargetPicture(batch, layer, bloom::GlowReach);
    device->SetRenderTarget(layer);
    const fw::Point size(layer->Width(), layer->Height());
    const bool known = layerWrittenTarget_.lock() == layer;
    const std::vector<fw::Rectangle> runs =
        known ? bloom::TileRuns(layerWritten_, size, bloom::LayerClearTile, 0) : std::vector<fw::Rectangle>();
    if (!known || gameplay_draw::ClearsCheaperWhole(runs, size)) {
        device->Clear(fw::Color::Black());
    } else {
        for (const fw::Rectangle& run : runs) {
            device->SetViewport(fw::Viewport(run.X, run.Y, run.Width, run.Height));
            device->Clear(fw::Color::Black());
        }
        device->SetViewport(fw::Viewport(0, 0, size.X, size.Y));
    }
    if (!device->Rasterizing()) return;
    layerWritten_.clear();
    layerWrittenTarget_ = layer;
}

// One to one, and either no composite, the plain one (level plus glow), or the lit one when the
// effect has the bloom pass it reads.
bool GameplayScreen::DrawsStraight(const fw::GraphicsDevice* device, int pass) const {
    if (!device || GameState::CompositeScale != 1.0f) return false;
    if (pass <= 0) return true;
    const int passes = GameState::CompositeEffect ? GameState::CompositeEffect->PassCount() : 0;
    return pass == bloom::LitPass && BloomPass(pass) < passes;
}

// The level image and the glow layer through the composite effect onto the back buffer, one to one
// or through the composite target when the picture is scaled.
void GameplayScreen::DrawCompositePicture(fw::SpriteBatch& batch, int pass, bool underFlight) {
    fw::GraphicsDevice* device = batch.Device();
    VirtualResolution* resolution = GameState::VirtualResolutionInstance.get();
    if (GameState::CompositeScale == 1.0f) {
        // The composite lands one to one on the picture's viewport, which it covers with opaque
        // pixels: drawn straight onto the back buffer, whose clear then touches only the bars.
        if (device) {
            device->SetRenderTarget(nullptr);
            device->Clear(fw::Color::Black());
        }
        if (resolution) resolution->BeginDraw();
        if (device && resolution && GameState::LevelTarget) device->CoverBackBuffer(resolution->Viewport.Bounds());
        DrawComposite(batch, pass, fw::BlendState::Opaque);
        DrawOverlays(batch, underFlight);
        return;
    }
    picture::TargetCleared(batch, GameState::CompositeTarget);
    DrawComposite(batch, pass, fw::BlendState::AlphaBlend);
    DrawOverlays(batch, underFlight);
    // The composite onto the back buffer's letterboxed virtual screen, scaled about its centre.
    PresentComposite(batch, device);
}

// The level image through the effect pass that samples the entity layer (and its bloom). The level
// image and the layer are read one to one, so nearest sampling gives the picture filtering would,
// for less work; only the smaller bloom image is read filtered.
void GameplayScreen::DrawComposite(fw::SpriteBatch& batch, int pass, fw::BlendState blend) {
    if (pass == bloom::DarkPass && GameState::LevelTarget && BloomPass(pass) < GameState::CompositeEffect->PassCount())
        return DrawDarkComposite(batch, blend);
    batch.Begin(fw::SpriteSortMode::Immediate, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    if (pass >= 0) {
        GameState::CompositeEffect->Parameters(asset::AssetCompositeGlowParameter).SetValue(GameState::EntityTarget);
        auto& passes = GameState::CompositeEffect->CurrentTechnique().Passes();
        if (static_cast<size_t>(pass) < passes.size()) passes[static_cast<size_t>(pass)].Apply();
    }
    if (GameState::LevelTarget) batch.Draw(GameState::LevelTarget, fw::Vector2(0.0f, 0.0f), fw::Color::White());
    batch.End();
}

// The dark composite through the effect only where the glow's light reaches; elsewhere the level
// image is just darkened, which the level drawn in the shade's colour gives.
void GameplayScreen::DrawDarkComposite(fw::SpriteBatch& batch, fw::BlendState blend) {
    const fw::Point area = picture::PictureArea(*GameState::LevelTarget, 0);
    const fw::Color shade = fw::Color::FromInts(bloom::DarkShade, bloom::DarkShade, bloom::DarkShade);
    batch.Begin(fw::SpriteSortMode::Immediate, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    GameState::CompositeEffect->Parameters(asset::AssetCompositeGlowParameter).SetValue(GameState::EntityTarget);
    GameState::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(bloom::DarkPass)].Apply();
    for (const fw::Rectangle& run : bloom::LitRuns(glowBoxes_, area))
        batch.Draw(GameState::LevelTarget, run, run, shade);
    batch.End();
    batch.Begin(fw::SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : bloom::LitRuns(glowBoxes_, area, false))
        batch.Draw(GameState::LevelTarget, run, run, shade);
    batch.End();
}

// What the composite adds to the level image, laid over the level drawn straight onto the back
// buffer, one to one, only where it is not black: the glow layer's colour on the tiles where a glow
// sprite was drawn (doubled for the lit pass, in one draw: the sum clamps as two additions would),
// then for the lit pass its bloom, on the tiles the bloom reaches. Each is a plain sprite draw of
// its image.
void GameplayScreen::AddGlowLayer(fw::SpriteBatch& batch, int pass) {
    const std::shared_ptr<fw::RenderTarget2D> glow = GameState::EntityTarget;
    if (!glow || glowBoxes_.empty()) return;
    const bool lit = pass == bloom::LitPass;
    const fw::Point area = picture::PictureArea(*glow, 0);
    const std::vector<fw::Rectangle> runs = bloom::TileRuns(glowBoxes_, area, bloom::GlowTile, 0);
    batch.Begin(fw::SpriteSortMode::Deferred, lit ? fw::BlendState::AddColourTwice : fw::BlendState::AddColour,
                fw::SamplerState::PointClamp, fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : runs) batch.Draw(glow, run, run, fw::Color::White());
    batch.End();
    if (lit) AddBloom(batch, area);
}

}  // namespace game
