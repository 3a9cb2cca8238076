// The on-screen pad's layout, and the buttons the player's kit enables on it each frame.

#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "fw/VirtualGamepad.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game {

// Works from the player's current kit on each active frame, before MainGame::Update polls the
// input. Without a player it returns at once and the buttons keep their last state.
void MainGame::UpdatePadButtons() {
    const std::shared_ptr<Player> player = PlayerInstance;
    if (!player) return;
    using fw::Buttons;
    if (player->ChargeGun)
        EnablePadButton(Buttons::X);
    else
        DisablePadButton(Buttons::X);
    if (player->HasTeleport) {
        EnablePadButton(Buttons::LeftTrigger);
        EnablePadButton(Buttons::RightTrigger);
    } else {
        DisablePadButton(Buttons::LeftTrigger);
        DisablePadButton(Buttons::RightTrigger);
    }
    const std::shared_ptr<Hud> hud = HudInstance;
    // B also serves an open modal overlay, so it is enabled there even for a player who has no
    // throw.
    if (player->HasThrow || (hud && hud->ModalOverlayShown))
        EnablePadButton(Buttons::B);
    else
        DisablePadButton(Buttons::B);
    // From here on the tests only switch buttons on; a false condition leaves the button as it is.
    // One weapon enables Y, and a second one enables RightShoulder as well.
    if (player->HasDash) EnablePadButton(Buttons::LeftShoulder);
    if (!player->Weapons.empty()) EnablePadButton(Buttons::Y);
    if (player->Weapons.size() >= 2) EnablePadButton(Buttons::RightShoulder);
}

// Builds the whole layout in local values first and posts it in one piece at the end. Without a
// content manager the textures stay null, but positions and sizes are still handed over.
void MainGame::SetUpVirtualPad() {
    struct VirtualButton {
        fw::Buttons Button;
        const char* Asset;
        float X, Y;
        int W, H;
        bool Enabled;
    };
    using fw::Buttons;
    // Positions are in the 1024x768 pad layout that BackBufferResized scales to the back buffer;
    // at 1280x720 the scale is 0.9375. Entries that start disabled wait for UpdatePadButtons,
    // while A, Start, Back and DPadUp start enabled and are not touched there.
    const VirtualButton specs[] = {
        {Buttons::A, asset::AssetPadButtonA, 884, 613, 122, 121, true},
        {Buttons::X, asset::AssetPadButtonX, 796, 590, 90, 89, false},
        {Buttons::Y, asset::AssetPadButtonY, 871, 544, 68, 68, false},
        {Buttons::B, asset::AssetPadButtonB, 946, 538, 59, 59, false},
        {Buttons::LeftShoulder, asset::AssetPadLeftShoulder, 725, 667, 65, 64, false},
        {Buttons::Start, asset::AssetPadStartBack, 416, 665, 58, 49, true},
        {Buttons::Back, asset::AssetPadStartBack, 553, 665, 58, 49, true},
        {Buttons::DPadUp, asset::AssetPadDPadUp, 17, 536, 50, 49, true},
        {Buttons::RightShoulder, asset::AssetPadRightShoulder, 786, 701, 108, 55, false},
        {Buttons::LeftTrigger, asset::AssetPadLeftTrigger, 725, 598, 65, 64, false},
        {Buttons::RightTrigger, asset::AssetPadRightTrigger, 760, 536, 65, 64, false},
    };
    std::vector<fw::ButtonDefinition> buttons;
    for (const VirtualButton& s : specs) {
        fw::ButtonDefinition d;
        d.Texture = Content ? Content->LoadTexture(s.Asset) : nullptr;
        d.Scale = 1.0f;
        d.Position = fw::Vector2(s.X, s.Y);
        d.Button = s.Button;
        // W and H size the part taken from the texture, starting at its top left corner; they do
        // not affect the position.
        d.TextureRect = fw::Rectangle(0, 0, s.W, s.H);
        d.Highlight = false;
        d.Enabled = s.Enabled;
        buttons.push_back(d);
    }
    fw::ThumbStickDefinition stick;
    stick.Texture = Content ? Content->LoadTexture(asset::AssetPadStickKnob) : nullptr;
    stick.TextureRect = fw::Rectangle(0, 0, 64, 64);
    stick.BaseTexture = Content ? Content->LoadTexture(asset::AssetPadStickBase) : nullptr;
    stick.BaseRect = fw::Rectangle(0, 0, 216, 216);
    stick.ActiveBaseTexture = Content ? Content->LoadTexture(asset::AssetPadStickRing) : nullptr;
    stick.ActiveBaseRect = fw::Rectangle(0, 0, 216, 216);
    stick.Position = fw::Vector2(128.0f, 617.0f);
    stick.Scale = 1.0f;
    std::shared_ptr<fw::Texture2D> background = Content ? Content->LoadTexture(asset::AssetPadBackground) : nullptr;
    // The pad belongs to the frame loop: hand the layout over to it.
    fw::VirtualGamepad::Post([buttons = std::move(buttons), stick, background]() mutable {
        // The callback owns all it needs: the button list was moved in, and the stick and
        // background copies hold their textures until it runs. It is mutable because the list is
        // moved out again below, which leaves the callback good for one run.
        fw::VirtualGamepad::Background = background;
        fw::VirtualGamepad::BackgroundRect = fw::Rectangle(0, 0, 1024, 266);
        fw::VirtualGamepad::BackgroundPosition = fw::Vector2(0.0f, 524.0f);
        fw::VirtualGamepad::ButtonDefinitions = std::move(buttons);
        fw::VirtualGamepad::LeftThumbStickDefinition = stick;
    });
}

}  // namespace game
