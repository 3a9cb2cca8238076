// The in-game screen: one frame of play (the modal overlays first, then the world in a fixed order)
// and the drawing of the world through the composite. The frame is GameplayFrame.cpp with the keys'
// requests in GameplayRequests.cpp; the drawing is GameplayDraw.cpp (the passes and composites),
// GameplayBloom.cpp and GameplayScene.cpp (what the level and overlay passes draw); the composite's
// reaches, resolutions and tiles are in GameplayBloom.h.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fw/Math.h"
#include "gameplay/EntityRenderer.h"
#include "ui/Screen.h"

namespace fw {
class GraphicsDevice;
class RenderTarget2D;
class SpriteFont;
class Texture2D;
enum class BlendState;
}  // namespace fw

namespace game {

class Enemy;
class Level;
class LevelObject;

class GameplayScreen : public Screen {
public:
    // The screen, made for the game on the first call.
    static std::shared_ptr<GameplayScreen> Instance(ScreenHost* game);

    explicit GameplayScreen(ScreenHost* owner);

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Loads the screen's two textures.
    void LoadContent() override;

    // Draws the text centred on the position, snapped to whole units.
    static void DrawCentredText(fw::SpriteBatch& batch, const fw::SpriteFont& font, const std::string& text,
                                fw::Vector2 position, fw::Color colour);

    // A foe off the view still runs while it finishes dying or is one of the kinds that act from afar.
    static bool RunsOffView(const Enemy& foe);
    // Drawing culls: a level object whose box meets the view grown by 128; a foe whose centre lies within
    // 200 of it.
    static bool ObjectInView(const LevelObject& object, const fw::Rectangle& view);
    static bool FoeInView(const Enemy& foe, const fw::Rectangle& view);
    // A foe this far below the playfield's bottom (and the grid's) is removed after its update.
    static constexpr int FallLimitBelowPlayfield = 640;
    static bool FellBelowPlayfield(const Enemy& foe, const Level& level);
    // The composite effect's pass for an effect mode of the level.
    static int CompositePass(int effectMode);
    // The effect's pass that draws the bloom a composite pass reads (-1: none).
    static int BloomPass(int compositePass);
    // Centres the area map between the current room and the objective's room, zoomed by their distance.
    static void FrameAreaMap();
    // Any of the four editor modes is on.
    static bool EditorModeOn();
    // What over play the pointer works: the pause menu, the map, the warp menu or an editor mode.
    static bool PointerOverlayOpen();

    EntityRenderer Entities;  // the glow layer handed to the composite
    // The glow layer at half resolution (which the lit composite then fills with its bloom enlarged)
    // and its bloom at a quarter, for the composite passes that light the level.
    std::shared_ptr<fw::RenderTarget2D> GlowHalfTarget;
    std::shared_ptr<fw::RenderTarget2D> BloomTarget;
    // The blank and the fade textures the screen loads with its content.
    std::shared_ptr<fw::Texture2D> BlankTexture;
    std::shared_ptr<fw::Texture2D> FadeTexture;
    bool TabFlag = false;    // developer display toggle read by the drawing
    int LastTalkPrompt = 0;  // the last non-zero talk prompt of the player, for the drawing

private:
    // The overlays that take the frame while they are open.
    static bool PauseOpen();
    static bool MapOpen();
    static bool WarpOpen();

    // The modal overlay that owns this frame, if any, has run; answers whether one did.
    bool ModalFrame(const fw::GameTime& gameTime, int ms);
    void EndingFrame(const fw::GameTime& gameTime, int ms);
    void NormalFrame(const fw::GameTime& gameTime, int ms);
    void FrameServices(int ms);
    void CameraStep();
    void PauseAndMapRequests();
    void EditorKeys();
    void DeveloperChords();
    void EntityPass(const fw::GameTime& gameTime);
    void PlayerStep(const fw::GameTime& gameTime);
    void LateUpdates(const fw::GameTime& gameTime);
    // The flight is on and its view covers the whole picture, one to one.
    static bool FlightCoversPicture(const fw::GraphicsDevice* device);
    void DrawUnderFlight(fw::SpriteBatch& batch, Level& level);
    void DrawPicture(fw::SpriteBatch& batch, Level& level, bool underFlight);
    void DrawLevelPass(fw::SpriteBatch& batch, Level& level);
    bool DrawEntityLayer(fw::SpriteBatch& batch, bool shown, bool washesApart);
    void ClearEntityLayer(fw::SpriteBatch& batch);
    void AddWashesToLayer(fw::SpriteBatch& batch);
    // The boxes of glowBoxes_ are now in the layer, to be cleared before its next drawing.
    void NoteLayerWritten();
    void DrawOverlays(fw::SpriteBatch& batch, bool underFlight);
    // What lies over every overlay of play: the flight's view, and the HUD's notices of the player's data.
    static void DrawTopOverlays(fw::SpriteBatch& batch);
    void DrawComposite(fw::SpriteBatch& batch, int pass, fw::BlendState blend);
    void DrawCompositePicture(fw::SpriteBatch& batch, int pass, bool underFlight);
    void DrawDarkComposite(fw::SpriteBatch& batch, fw::BlendState blend);
    bool DrawBloom(fw::SpriteBatch& batch, int compositePass, bool layerDrawn);
    void DrawGlowHalf(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& glow);
    void DrawBloomImage(fw::SpriteBatch& batch, int bloomPass, fw::Point area);
    void AddGlowLayer(fw::SpriteBatch& batch, int pass);
    void EnlargeBloom(fw::SpriteBatch& batch);
    void AddBloom(fw::SpriteBatch& batch, fw::Point area);
    bool DrawsStraight(const fw::GraphicsDevice* device, int pass) const;

    int bloomPassShown_ = -1;               // the bloom pass BloomTarget holds
    std::vector<fw::Rectangle> glowBoxes_;  // where the glow layer was last drawn
    // The boxes drawn into the layer since it was last cleared, while it is this target.
    std::vector<fw::Rectangle> layerWritten_;
    std::weak_ptr<fw::RenderTarget2D> layerWrittenTarget_;
    static constexpr size_t MostLayerBoxesTracked = 4096;
    bool washesApart_ = false;            // the layer's last image was drawn without its washes,
    EntityRenderer::Washes layerWashes_;  // which were these
};

}  // namespace game
