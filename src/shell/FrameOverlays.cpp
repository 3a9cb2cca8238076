// What the frame draws over every screen: the fade of a screen switch or level change, and the
// loading overlay while a level loads.

#include <algorithm>
#include <cmath>

#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/VirtualResolution.h"
#include "shell/LoadingText.h"
#include "shell/MainGame.h"

namespace game {

namespace {
namespace frame_overlays {

// Opens the batch for both overlays and leaves it open, so the caller must call End after its
// draws. Immediate mode sends each sprite at its Draw call, by which time BeginDraw has set the
// scaled viewport.
void BeginOverlay(fw::SpriteBatch& batch) {
    const fw::Matrix transform = query::CameraTransform();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
    if (MainGame::VirtualResolutionInstance) MainGame::VirtualResolutionInstance->BeginDraw();
}

// The clamp keeps the cast from wrapping: 260 would become 4, an almost clear cover, and -5 would
// become 251, an almost solid one.
uint8_t FadeByte() { return static_cast<uint8_t>(std::clamp(MainGame::FadeAlpha.load(), 0, 255)); }

}  // namespace frame_overlays
}  // namespace

void MainGame::DrawFadeOverlay() {
    // Read once, so the test and the choice below use the same mode even if the content thread
    // sets FadeMode in between. Modes other than 0 and 1 draw nothing.
    const int mode = FadeMode;
    if ((mode != 0 && mode != 1) || FadeAlpha <= 0 || !Batch) return;
    frame_overlays::BeginOverlay(*Batch);
    const uint8_t alpha = frame_overlays::FadeByte();
    // The batch expects premultiplied colour: white at alpha a is (a, a, a, a).
    if (mode == 0) {
        Batch->Draw(BlankTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720), fw::Color(0, 0, 0, alpha),
                    0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 1.0f);
    } else {
        Batch->Draw(FadeTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720),
                    fw::Color(alpha, alpha, alpha, alpha), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None,
                    1.0f);
    }
    Batch->End();
}

void MainGame::DrawLoadingOverlay() {
    if (!Batch) return;
    // The batch draws under the camera transform, so text and sprite are placed relative to the
    // camera, cut to whole units: a camera at (100.7, 50.2) gives p = (100, 50) and text at (100,
    // 190).
    const fw::Vector2 p =
        CameraInstance ? fw::Vector2(std::trunc(CameraInstance->Position.X), std::trunc(CameraInstance->Position.Y))
                       : fw::Vector2(0.0f, 0.0f);
    frame_overlays::BeginOverlay(*Batch);
    Batch->Draw(BlankTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720),
                fw::Color(0, 0, 0, frame_overlays::FadeByte()), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f,
                fw::SpriteEffects::None, 1.0f);
    if (MainFont) {
        const std::string text = LoadingText::ForCounter(LoadingTextCounter);
        const fw::Vector2 size = MainFont->MeasureString(text);
        // Half the measured width as origin centres the text on p.X: at scale 2 a text 100 wide
        // reaches 100 to either side.
        Batch->DrawString(MainFont, text, p + fw::Vector2(0.0f, 140.0f), fw::Color::White(), 0.0f,
                          fw::Vector2(size.X / 2.0f, 0.0f), 2.0f, fw::SpriteEffects::None, 100.0f);
        LoadingText::Wrap(LoadingTextCounter);
    }
    // The content thread creates the player, so early on there may be none and the sprite is left
    // out.
    if (const std::shared_ptr<Player> player = PlayerInstance) {
        if (IdleFrame < 0) {
            Batch->Draw(player->BodySheet, p + fw::Vector2(0.0f, 40.0f), fw::Rectangle(0, 0, 24, 24),
                        fw::Color::White(), 0.0f, fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
        } else {
            // The frame picks the column and the variant the row of 24x24 cells: frame 3 of
            // variant 1 starts at (72, 24). A negative frame takes the first cell of the body
            // sheet instead.
            Batch->Draw(player->IdleSheet, p + fw::Vector2(0.0f, 40.0f),
                        fw::Rectangle(IdleFrame * 24, IdleVariant * 24, 24, 24), fw::Color::White(), 0.0f,
                        fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
        }
    }
    Batch->End();
}

}  // namespace game
