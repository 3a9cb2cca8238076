/*
 * Draws a room-sized backdrop, holds the player on its floor line and, once given a speed, travels
 * up or down at a growing pace. Update moves it and, while its top is above the world's, writes
 * the player's Y outright; OnTouch only raises a player who has sunk past the line. Both work from
 * Position.Y, but the carried line is 4 units higher than the floor line.
 */
#include "objects/structures/BackdropFloor.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {}  // namespace

BackdropFloor::BackdropFloor(fw::Vector2 position) {
    Kind = kind::KindBackdropFloor;
    Texture = LoadSheet(asset::AssetBackdropFloor);
    OverlayTexture = LoadSheet(asset::AssetBackdropOverlay);
    BlinkTexture = LoadSheet(asset::AssetBackdropBlink);
    Position = position;
    Parameter = fw::Vector2(0.0f, 0.0f);
    Size = fw::Vector2(1280.0f, 720.0f);
    Depth = 50.0f;
}

void BackdropFloor::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // The axis does not matter, only the height: with the backdrop at 0, a player at 450 is raised
    // to 446 and one at 446 is left alone.
    if (!p || !(p->Position.Y > Position.Y + FloorLine)) return;
    p->Position.Y = Position.Y + FloorLine;
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = 4.0f;  // not 0: he stays pressed onto the moving floor
    p->FallTerm = 1.0f;
}

void BackdropFloor::Animate(int ms) {
    Advance(Clock(), FloorSheet, ms);
    Advance(Blink, BlinkSheet, ms);
}

void BackdropFloor::Update(const fw::GameTime& gameTime) {
    if (Parameter.X != 0.0f) Animate(FrameMs(gameTime));
    Position.Y += Parameter.Y;
    float& speed = Parameter.Y;
    // A speed of 0 stays 0, so something else must start the travel. The test precedes the gain,
    // so the speed can end slightly over 4.
    if (speed > 0.0f && speed < TopSpeed) speed += Ease;
    if (speed < 0.0f && speed > -TopSpeed) speed -= Ease;
    // Cut to whole units as in Draw, so he keeps step with the picture: at -10.7 both use -10, and
    // he is put at 432.
    if (Position.Y < 0.0f && GameState::PlayerInstance)
        GameState::PlayerInstance->Position.Y =
            static_cast<float>(static_cast<int>(Position.Y) + static_cast<int>(CarriedLine));
}

void BackdropFloor::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    auto draw = [&](const std::shared_ptr<fw::Texture2D>& texture, float x, float y, const SpriteSheet& sheet,
                    int frame, float depth) {
        if (texture) DrawFrame(batch, texture, sheet, at + fw::Vector2(x, y), frame, {.Depth = depth});
    };
    draw(Texture, 160.0f, 506.0f, FloorSheet, Frame, 55.0f);
    draw(OverlayTexture, 192.0f, 148.0f, WholePicture, 0, 54.0f);
    draw(BlinkTexture, 192.0f, 168.0f, BlinkSheet, Blink.Frame, 55.0f);
    draw(BlinkTexture, 352.0f, 168.0f, BlinkSheet, Blink.Frame, 55.0f);
    draw(OverlayTexture, 896.0f, 148.0f, WholePicture, 0, 54.0f);
    draw(BlinkTexture, 896.0f, 168.0f, BlinkSheet, Blink.Frame, 55.0f);
    draw(BlinkTexture, 1056.0f, 168.0f, BlinkSheet, Blink.Frame, 55.0f);
}

void BackdropFloor::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!GameState::BlankTexture) return;
    DrawFrame(batch, GameState::BlankTexture, SizeBox(), at, 0, {.Colour = fw::Color::Yellow(), .Depth = Depth});
}

}  // namespace game
