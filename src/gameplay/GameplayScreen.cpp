#include "gameplay/GameplayScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueQuery.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/OverlayText.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/Effect.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/VirtualGamepad.h"
#include "gameplay/EditorMode.h"
#include "gameplay/PictureTargets.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "objects/LevelObject.h"
#include "objects/ScreenEffectLayer.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/WeaponSelector.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/PauseMenu.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/AreaMap.h"
#include "world/MapView.h"

namespace game {

std::shared_ptr<GameplayScreen> GameplayScreen::Instance(ScreenHost* game) {
    if (!GameState::GameplayScreenInstance) GameState::GameplayScreenInstance = std::make_shared<GameplayScreen>(game);
    return GameState::GameplayScreenInstance;
}

// The renderer (a member) loads its textures first, then the screen its own two.
GameplayScreen::GameplayScreen(ScreenHost* owner) : Screen(owner) { GameplayScreen::LoadContent(); }

void GameplayScreen::LoadContent() {
    if (!GameState::Content) return;
    TextureA = GameState::Content->LoadTexture(asset::AssetBlankTexture);
    TextureB = GameState::Content->LoadTexture(asset::AssetFadeTexture);
}

void GameplayScreen::DrawCentredText(fw::SpriteBatch& batch, const fw::SpriteFont& font, const std::string& text,
                                     fw::Vector2 position, fw::Color colour) {
    const fw::Vector2 size = font.MeasureString(text);
    batch.DrawString(font, text,
                     fw::Vector2(std::trunc(position.X - size.X / 2.0f), std::trunc(position.Y - size.Y / 2.0f)),
                     colour);
}

bool GameplayScreen::EditorModeOn() {
    for (const EditorMode* mode : EditorModes())
        if (mode && mode->Enabled) return true;
    return false;
}

bool GameplayScreen::PauseOpen() { return GameState::PauseMenuInstance && GameState::PauseMenuInstance->IsOpen; }
bool GameplayScreen::MapOpen() { return GameState::MapViewInstance && GameState::MapViewInstance->IsOpen; }
bool GameplayScreen::WarpOpen() { return GameState::WarpMenuInstance && GameState::WarpMenuInstance->IsOpen; }

bool GameplayScreen::ObjectInView(const LevelObject& object, const fw::Rectangle& view) {
    const int x = static_cast<int>(object.Position.X);
    const int y = static_cast<int>(object.Position.Y);
    return static_cast<float>(x) + object.Size.X > static_cast<float>(view.X - 128) && x < view.X + view.Width + 128 &&
           static_cast<float>(y) + object.Size.Y > static_cast<float>(view.Y - 128) && y < view.Y + view.Height + 128;
}

bool GameplayScreen::FoeInView(const Enemy& foe, const fw::Rectangle& view) {
    const int x = static_cast<int>(foe.Position.X);
    const int y = static_cast<int>(foe.Position.Y);
    return view.X - 200 < x && x < view.X + view.Width + 200 && view.Y - 200 < y && y < view.Y + view.Height + 200;
}

int GameplayScreen::CompositePass(int effectMode) {
    if (effectMode == 3) return 2;
    if (effectMode == 1 || effectMode == 2) return 1;
    return 0;
}

namespace {

void BeginWorld(fw::SpriteBatch& batch) {
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                query::CameraTransform());
}

}  // namespace

void GameplayScreen::Draw(fw::SpriteBatch& batch) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;

    // Area map: redrawn only while the map view shows it; otherwise the target keeps its last image.
    if (MapOpen()) {
        picture::TargetCleared(batch, GameState::AreaMapTarget);
        batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                    fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
        if (GameState::AreaMapInstance) GameState::AreaMapInstance->Draw(batch);
        batch.End();
    }

    const bool plain = level->Name.find(levelname::LevelNamePartPlainA) != std::string::npos ||
                       level->Name.find(levelname::LevelNamePartPlainB) != std::string::npos;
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
        picture::TargetPicture(batch, GameState::LevelTarget, LevelReach);
    }
    DrawLevelPass(batch, *level);

    // Entity layer: frozen at its last image while paused, while the selector is held, while a bubble
    // shows and while the app is in the background.
    const bool active = !Owner || Owner->IsActive();
    const bool selectorOpen = GameState::WeaponSelectorInstance && GameState::WeaponSelectorInstance->IsOpen;
    const bool layerDrawn = active && !selectorOpen && !query::SpeechBubbleOpen() && !PauseOpen();
    if (layerDrawn) {
        picture::TargetPicture(batch, GameState::EntityTarget, GlowReach);
        glowBoxes_.clear();
        batch.CollectBounds(&glowBoxes_);
        Entities.Draw(batch);
        batch.CollectBounds(nullptr);
    }

    if (pass >= 0 && DrawBloom(batch, pass, layerDrawn) && straight && pass == LitPass) EnlargeBloom(batch);

    if (straight) {
        device->SetRenderTarget(nullptr);
        if (resolution) resolution->ApplySettings();
        if (pass >= 0) AddGlowLayer(batch, pass);
        DrawOverlays(batch);
    } else {
        DrawCompositePicture(batch, pass);
    }

    // The on-screen pad in back-buffer pixels over the whole screen, letterbox bars included.
    if (!fw::VirtualGamepad::Visible) return;
    if (resolution) resolution->SetFullViewport();
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    fw::VirtualGamepad::Draw(batch);
    batch.End();
    if (resolution) resolution->ApplySettings();
}

// One to one, and either no composite, the plain one (level plus glow), or the lit one when the
// effect has the bloom pass it reads.
bool GameplayScreen::DrawsStraight(const fw::GraphicsDevice* device, int pass) const {
    if (!device || GameState::CompositeScale != 1.0f) return false;
    if (pass <= 0) return true;
    const int passes = GameState::CompositeEffect ? GameState::CompositeEffect->PassCount() : 0;
    return pass == LitPass && BloomPass(pass) < passes;
}

// The level image and the glow layer through the composite effect onto the back buffer, one to one
// or through the composite target when the picture is scaled.
void GameplayScreen::DrawCompositePicture(fw::SpriteBatch& batch, int pass) {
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
        DrawOverlays(batch);
        return;
    }
    picture::TargetCleared(batch, GameState::CompositeTarget);
    DrawComposite(batch, pass, fw::BlendState::AlphaBlend);
    DrawOverlays(batch);
    // The composite onto the back buffer's letterboxed virtual screen, scaled about its centre.
    PresentComposite(batch, device);
}

// The level image through the effect pass that samples the entity layer (and its bloom). The level
// image and the layer are read one to one, so nearest sampling gives the picture filtering would,
// for less work; only the smaller bloom image is read filtered.
void GameplayScreen::DrawComposite(fw::SpriteBatch& batch, int pass, fw::BlendState blend) {
    if (pass == DarkPass && GameState::LevelTarget && BloomPass(pass) < GameState::CompositeEffect->PassCount())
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
    const fw::Color shade = fw::Color::FromInts(DarkShade, DarkShade, DarkShade);
    batch.Begin(fw::SpriteSortMode::Immediate, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    GameState::CompositeEffect->Parameters(asset::AssetCompositeGlowParameter).SetValue(GameState::EntityTarget);
    GameState::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(DarkPass)].Apply();
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area)) batch.Draw(GameState::LevelTarget, run, run, shade);
    batch.End();
    batch.Begin(fw::SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area, false))
        batch.Draw(GameState::LevelTarget, run, run, shade);
    batch.End();
}

// What the composite adds to the level image, laid over the level drawn straight onto the back
// buffer, one to one, only where it is not black: the glow layer's colour on the tiles where a glow
// sprite was drawn (twice for the lit pass, which doubles it: each addition is clamped as the sum
// would be), then for the lit pass its bloom, on the tiles the bloom reaches. Each is a plain
// sprite draw of its image.
void GameplayScreen::AddGlowLayer(fw::SpriteBatch& batch, int pass) {
    const std::shared_ptr<fw::RenderTarget2D> glow = GameState::EntityTarget;
    if (!glow || glowBoxes_.empty()) return;
    const bool lit = pass == LitPass;
    const fw::Point area = picture::PictureArea(*glow, 0);
    const std::vector<fw::Rectangle> runs = TileRuns(glowBoxes_, area, GlowTile, 0);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AddColour, fw::SamplerState::PointClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (int times = lit ? 2 : 1; times > 0; --times)
        for (const fw::Rectangle& run : runs) batch.Draw(glow, run, run, fw::Color::White());
    batch.End();
    if (lit) AddBloom(batch, area);
}

// The bloom enlarged to half resolution, filtered, into GlowHalfTarget (whose glow the bloom pass
// has read) over the lit runs' whole bloom texels: the filtering runs on a quarter of the pixels
// it would at full resolution, and the smooth halo changes too little across a 2x2 block to show.
void GameplayScreen::EnlargeBloom(fw::SpriteBatch& batch) {
    const std::shared_ptr<fw::RenderTarget2D> glow = GameState::EntityTarget;
    batch.Device()->SetRenderTarget(GlowHalfTarget);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    constexpr int s = BloomScaleDown / GlowHalfScaleDown;  // bloom texels to half-layer texels
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, picture::PictureArea(*glow, 0))) {
        const fw::Rectangle texels = picture::Texels(run, BloomScaleDown);
        batch.Draw(BloomTarget, fw::Rectangle(texels.X * s, texels.Y * s, texels.Width * s, texels.Height * s), texels,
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
    constexpr int s = GlowHalfScaleDown;
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area)) {
        const fw::Rectangle texels = picture::Texels(run, s);
        batch.Draw(GlowHalfTarget, fw::Rectangle(texels.X * s, texels.Y * s, texels.Width * s, texels.Height * s),
                   texels, fw::Color::White());
    }
    batch.End();
}

std::vector<fw::Rectangle> GameplayScreen::LitRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area,
                                                   bool lit) {
    // The bloom just past the area is read by the area's edge too.
    const fw::Point bloomArea(area.X + BloomTile, area.Y + BloomTile);
    return TileRuns(BloomRuns(glowBoxes, bloomArea), area, BloomTile, BloomScaleDown, lit);
}

std::vector<fw::Rectangle> GameplayScreen::BloomRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area) {
    return TileRuns(glowBoxes, area, BloomTile, BloomGlowReach);
}

std::vector<fw::Rectangle> GameplayScreen::TileRuns(const std::vector<fw::Rectangle>& boxes, fw::Point area, int tile,
                                                    int reach, bool near) {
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
    // Each row's neighbouring tiles of the kind asked for in one rectangle, cut to the area.
    const char wanted = near ? 1 : 0;
    std::vector<fw::Rectangle> runs;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            if (marked[static_cast<size_t>(r * columns + c)] != wanted) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && marked[static_cast<size_t>(r * columns + c)] == wanted) ++c;
            const int x = first * tile;
            const int y = r * tile;
            runs.emplace_back(x, y, std::min(c * tile, area.X) - x, std::min(y + tile, area.Y) - y);
        }
    }
    return runs;
}

int GameplayScreen::BloomPass(int compositePass) {
    return compositePass == 1 || compositePass == 2 ? compositePass + BloomPassOffset : -1;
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
    const bool halfMade = picture::ScaledTarget(*device, GlowHalfTarget, *glow, GlowHalfScaleDown, "GlowHalfTarget");
    if (picture::ScaledTarget(*device, BloomTarget, *glow, BloomScaleDown, "BloomTarget") || halfMade)
        bloomPassShown_ = -1;
    if (layerDrawn || bloomPassShown_ != bloomPass) {
        DrawGlowHalf(batch, glow);
        // Only the part of the layer the picture reads, with a margin for the filtered read.
        const fw::Point area = picture::ClearScaled(*device, BloomTarget, *glow, BloomScaleDown, BloomReach);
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
    constexpr int s = GlowHalfScaleDown;
    const fw::Point area = picture::ClearScaled(*batch.Device(), GlowHalfTarget, *glow, s, GlowReach);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : TileRuns(glowBoxes_, area, BloomTile, 0)) {
        const fw::Rectangle half = picture::Texels(run, s);
        batch.Draw(glow, half, fw::Rectangle(half.X * s, half.Y * s, half.Width * s, half.Height * s),
                   fw::Color::White());
    }
    batch.End();
}

// The bloom pass over the half-resolution layer, into BloomTarget, only on the tiles near a glow:
// far from every glow the halo is black, as cleared.
void GameplayScreen::DrawBloomImage(fw::SpriteBatch& batch, int bloomPass, fw::Point area) {
    constexpr int s = BloomScaleDown / GlowHalfScaleDown;  // half-layer texels to a bloom texel
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    GameState::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(bloomPass)].Apply();
    for (const fw::Rectangle& run : BloomRuns(glowBoxes_, area)) {
        const fw::Rectangle bloom = picture::Texels(run, BloomScaleDown);
        batch.Draw(GlowHalfTarget, bloom, fw::Rectangle(bloom.X * s, bloom.Y * s, bloom.Width * s, bloom.Height * s),
                   fw::Color::White());
    }
    batch.End();
}

void GameplayScreen::DrawLevelPass(fw::SpriteBatch& batch, Level& level) {
    Player* player = GameState::PlayerInstance.get();
    const fw::Rectangle view = GameState::CameraInstance ? GameState::CameraInstance->View : fw::Rectangle();
    const fw::Vector2 centre = query::CameraPosition();
    const bool editing = EditorModeOn();

    BeginWorld(batch);
    level.DrawTiles(batch);
    // Particles only near the view's centre; the other live lists whole.
    for (size_t i = 0; i < GameState::Particles.size(); ++i) {
        Particle& p = *GameState::Particles[i];
        if (p.Position.X > centre.X - 640.0f && p.Position.X < centre.X + 640.0f && p.Position.Y > centre.Y - 340.0f &&
            p.Position.Y < centre.Y + 340.0f)
            p.Draw(batch);
    }
    for (size_t i = 0; i < GameState::TimedEffects.size(); ++i) GameState::TimedEffects[i]->Draw(batch);
    for (size_t i = 0; i < GameState::Debris.size(); ++i) GameState::Debris[i]->Draw(batch);
    for (size_t i = 0; i < GameState::Pickups.size(); ++i) GameState::Pickups[i]->Draw(batch);
    for (size_t i = 0; i < GameState::SmokeSources.size(); ++i) GameState::SmokeSources[i]->Draw(batch);
    for (size_t i = 0; i < GameState::Projectiles.size(); ++i) GameState::Projectiles[i]->Draw(batch);
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) GameState::ThrownObjects[i]->Draw(batch);
    if (player && GameState::EndingCounter <= 0 && !player->Riding) {
        if (editing) {
            // A still frame marks the player while an editor moves the view.
            if (player->BodySheet)
                batch.Draw(player->BodySheet, player->Position + fw::Vector2(0.0f, -16.0f),
                           fw::Rectangle(24, 24, 24, 24), fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f,
                           fw::SpriteEffects::None, 69.0f);
        } else {
            player->Draw(batch);
        }
        player->DrawTrail(batch);
    }
    for (size_t i = 0; i < level.Scenery.size(); ++i) level.Scenery[i]->Draw(batch);
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        LevelObject& object = *level.Objects[i];
        if (editing || ObjectInView(object, view) || object.DrawnOffView()) object.Draw(batch);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        Enemy& foe = *level.Foes[i];
        if (!foe.Alive) continue;  // dead but not yet removed: gone from sight
        if (editing || FoeInView(foe, view) || foe.DrawnOffViewExactClass()) foe.Draw(batch);
    }
    if (editing)
        for (EditorMode* mode : EditorModes())
            if (mode) mode->DrawKindMarks(batch);
    for (size_t i = 0; i < GameState::CutsceneSprites.size(); ++i) GameState::CutsceneSprites[i]->Draw(batch);
    if (GameState::ScreenEffect) GameState::ScreenEffect->Draw(batch);
    if (GameState::BlankTexture) {
        const float x0 = static_cast<float>(level.PlayfieldColumn * 64);
        const float y0 = static_cast<float>(level.PlayfieldRow * 64);
        const int w = level.PlayfieldWidth * 64;
        const int h = level.PlayfieldHeight * 64;
        const struct {
            fw::Vector2 At;
            fw::Rectangle Source;
            float Depth;
        } bands[] = {
            {{x0 - 150.0f, y0 - 150.0f}, {0, 0, w + 300, 150}, 100.11f},
            {{x0 - 150.0f, y0}, {0, 0, 150, h}, 100.12f},
            {{x0 - 150.0f, y0 + static_cast<float>(h)}, {0, 0, w + 200, 150}, 100.13f},
            {{x0 + static_cast<float>(w), y0}, {0, 0, 150, h}, 100.14f},
        };
        for (const auto& band : bands)
            batch.Draw(GameState::BlankTexture, band.At, band.Source, fw::Color(0, 0, 0, 255), 0.0f,
                       fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, band.Depth);
    }
    batch.End();
}

void GameplayScreen::DrawOverlays(fw::SpriteBatch& batch) {
    Player* player = GameState::PlayerInstance.get();
    BeginWorld(batch);
    if (GameState::HudVisible) {
        const std::array<EditorMode*, EditorModeCount> modes = EditorModes();
        for (const int slot : {SceneryModeSlot, LevelObjectModeSlot, EnemyModeSlot})
            if (modes[slot]) modes[slot]->Draw(batch);
        if ((EditorModeOn() || TabFlag) && GameState::EditorFont && GameState::CurrentLevel) {
            // The developer panel: which level, and where the player stands.
            const fw::Vector2 at = overlay::ScreenToWorld(fw::Vector2(8.0f, 8.0f));
            if (GameState::BlankTexture)
                batch.Draw(GameState::BlankTexture, at, fw::Rectangle(0, 0, 420, 60), fw::Color(0, 0, 0, 200), 0.0f,
                           fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 100.4f);
            std::string text = GameState::CurrentLevel->Name;
            if (player)
                text += "  " + std::to_string(static_cast<int>(player->Position.X)) + "," +
                        std::to_string(static_cast<int>(player->Position.Y));
            batch.DrawString(GameState::EditorFont, text, at + fw::Vector2(6.0f, 6.0f), fw::Color::White(), 0.0f,
                             fw::Vector2(0.0f, 0.0f), 0.5f, fw::SpriteEffects::None, 100.5f);
        }
    }
    batch.End();
    if (GameState::HudVisible && GameState::HudInstance) GameState::HudInstance->Draw(batch);

    BeginWorld(batch);
    // The action prompt over the player, fading with the prompt; the icon follows the input style.
    const bool dialogue = query::DialogueOpen();
    const bool selectorShown = GameState::WeaponSelectorInstance && GameState::WeaponSelectorInstance->Scale >= 1.0f;
    const bool keypad = GameState::HudInstance && GameState::HudInstance->CodeEntryActive;
    if (player && GameState::PauseButtonTexture && player->PromptAlpha > 0 && !dialogue && !player->Frozen &&
        !query::SpeechBubbleOpen() && !selectorShown && !keypad && !player->Scripted) {
        fw::Rectangle source(16, 0, 16, 16);
        fw::Vector2 offset(32.0f, -48.0f);
        float scale = 3.0f;
        if (InputState::PadActive) {
            scale = 4.0f;
            if (InputState::ThumbstickMode) {
                source = fw::Rectangle(0, 16, 16, 16);
            } else {
                source = fw::Rectangle(48, 32, 15, 18);
                offset = fw::Vector2(32.0f, -64.0f);
            }
        }
        const fw::Vector2 at(static_cast<float>(static_cast<int>(player->Position.X)) + offset.X,
                             static_cast<float>(static_cast<int>(player->Position.Y)) + offset.Y);
        batch.Draw(GameState::PauseButtonTexture, at, source,
                   fw::Color(255, 255, 255, static_cast<uint8_t>(std::clamp(player->PromptAlpha, 0, 255))), 0.0f,
                   fw::Vector2(8.0f, 8.0f), scale, fw::SpriteEffects::None, 105.05f);
    }
    if (GameState::DialogueBoxAltInstance) GameState::DialogueBoxAltInstance->Draw(batch);
    if (GameState::DialogueBoxInstance) GameState::DialogueBoxInstance->Draw(batch);
    if (GameState::WeaponSelectorInstance) GameState::WeaponSelectorInstance->Draw(batch);
    if (GameState::SpeechBubbleInstance) GameState::SpeechBubbleInstance->Draw(batch);
    if (MapOpen()) {
        GameState::MapViewInstance->Draw(batch);
    } else if (PauseOpen()) {
        // The value panel takes the pause menu's place while it is open.
        if (GameState::ValuePanelInstance && GameState::ValuePanelInstance->IsOpen) {
            GameState::ValuePanelInstance->Draw(batch);
        } else {
            GameState::PauseMenuInstance->Draw(batch);
        }
    }
    if (WarpOpen()) GameState::WarpMenuInstance->Draw(batch);
    if (GameState::CreditsInstance && GameState::CreditsInstance->active) GameState::CreditsInstance->Draw(batch);
    batch.End();
    if (GameState::FlightSequenceInstance && GameState::FlightSequenceInstance->IsActive)
        GameState::FlightSequenceInstance->Draw(batch);
}

}  // namespace game
