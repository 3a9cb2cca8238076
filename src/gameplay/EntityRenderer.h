// The glow layer: what shines in the world, added sprite by sprite onto black; the composite effect
// lights the level image with it. The kinds add their own glows with the textures of GlowTextures; the
// frame (batch state, order), the loading of the textures, the player's and the decorations' glows are
// here.
#pragma once

#include <array>
#include <memory>

#include "fw/Math.h"
#include "level/GlowTextures.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class DecorSprite;

class EntityRenderer : public GlowTextures {
public:
    static constexpr int TextureCount = 62;

    // Loads the layer's 62 textures through the shared content manager, in their fixed order (none
    // without a content manager).
    EntityRenderer();

    // The full-screen washes of the tint counters as they stand (an alpha each, 0 for none), with
    // the camera they are drawn under.
    struct Washes {
        int Red = 0;
        int White = 0;
        int Green = 0;
        fw::Vector2 Centre;
        fw::Matrix Transform;
    };
    static Washes CurrentWashes();

    // Draws the layer into the current target with its own batch (begun and ended here); without
    // its washes where the caller adds them to the picture itself.
    void Draw(fw::SpriteBatch& batch, bool withWashes = true);
    // The washes with their own batch, added onto the current target: into a layer as its drawing
    // adds them, or onto a picture as the layer's composite would lay them there (its alpha kept).
    static void DrawWashes(fw::SpriteBatch& batch, const Washes& washes, bool ontoPicture);
    // The textures in load order (0 for the first).
    std::array<const std::shared_ptr<fw::Texture2D>*, TextureCount> Textures() const;
    // The asset name of each texture, in load order.
    static const std::array<const char*, TextureCount>& AssetNames();

    // Foes glow only inside this window around the camera's centre (strict on every side).
    static constexpr float FoeGlowHalfWidth = 900.0f;
    static constexpr float FoeGlowHalfHeight = 500.0f;
    static bool FoeGlowVisible(fw::Vector2 foe, fw::Vector2 camera);

    // A decoration is drawn while its parallax-shifted box comes within this margin of the view.
    static constexpr int DecorationMargin = 128;
    static bool DecorationNearView(const DecorSprite& decoration, const fw::Rectangle& view);

private:
    // Every level object adds its own glow, in list order, on screen or not.
    void DrawObjectGlows(fw::SpriteBatch& batch) const;
    // Every live foe near the view adds its own glows.
    void DrawFoeGlows(fw::SpriteBatch& batch) const;
    void DrawRespawnEffectAndShotGlows(fw::SpriteBatch& batch) const;
    // The light along the player's turning arm, in the lit rooms.
    void DrawArmLight(fw::SpriteBatch& batch) const;
    // The level's decorations near the view (all of them while an editor is open).
    static void DrawDecorations(fw::SpriteBatch& batch);
    // The player's shop, jet, shock, beacon and teleport glows.
    void DrawPlayerGlows(fw::SpriteBatch& batch) const;
    // The charge gun's glows while it is the gun shown, then the glow of the weapon in hand.
    void DrawWeaponGlows(fw::SpriteBatch& batch) const;
    // Sparkle particles twinkle while they are bright.
    void DrawSparkleGlows(fw::SpriteBatch& batch) const;
    // Smoke sources glow brighter as they age, in the lit rooms.
    void DrawSmokeGlows(fw::SpriteBatch& batch) const;
    // The red, white and green full-screen washes, inside a begun additive batch.
    static void AddWashes(fw::SpriteBatch& batch, const Washes& washes);
};

}  // namespace game
