// What the level pass and the overlay passes draw, in their order.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/DebrisCloud.h"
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
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "gameplay/EditorMode.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "objects/LevelObject.h"
#include "objects/ScreenEffectLayer.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/WeaponSelector.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {
namespace gameplay_scene {

// Opens a batch in world units, with the camera's transform applied to what is drawn and point
// sampling keeping enlarged pixels sharp. Sprites are sorted by depth within the batch, so the
// depth given to a draw, not the order of the calls, decides what covers what. Callers must End
// the batch before they open another.
void BeginWorld(fw::SpriteBatch& batch) {
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                query::CameraTransform());
}

// Particles only near the view's centre; the other live lists whole.
void DrawLiveLists(fw::SpriteBatch& batch, fw::Vector2 centre) {
    for (size_t i = 0; i < GameState::Particles.size(); ++i) {
        Particle& p = *GameState::Particles[i];
        // Only the particle's position counts, not its size, and the edges themselves are outside.
        // With the centre at (1000, 500) a particle is drawn for X between 360 and 1640 and Y
        // between 160 and 840.
        if (p.Position.X > centre.X - 640.0f && p.Position.X < centre.X + 640.0f && p.Position.Y > centre.Y - 340.0f &&
            p.Position.Y < centre.Y + 340.0f)
            p.Draw(batch);
    }
    for (size_t i = 0; i < GameState::TimedEffects.size(); ++i) GameState::TimedEffects[i]->Draw(batch);
    // Debris goes over as a whole list in one static call, while the other lists draw entry by
    // entry.
    DebrisCloud::Draw(batch, GameState::Debris);
    for (size_t i = 0; i < GameState::Pickups.size(); ++i) GameState::Pickups[i]->Draw(batch);
    for (size_t i = 0; i < GameState::SmokeSources.size(); ++i) GameState::SmokeSources[i]->Draw(batch);
    for (size_t i = 0; i < GameState::Projectiles.size(); ++i) GameState::Projectiles[i]->Draw(batch);
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) GameState::ThrownObjects[i]->Draw(batch);
}

void DrawPlayer(fw::SpriteBatch& batch, Player& player, bool editing) {
    // The 24 by 24 frame at scale 4 covers 96 by 96 units, its top left corner 16 units above the
    // player's position. Its depth of 69 keeps it under the playfield bands, which start at 100.11
    // in the same batch.
    if (editing) {
        // A still frame marks the player while an editor moves the view.
        if (player.BodySheet)
            batch.Draw(player.BodySheet, player.Position + fw::Vector2(0.0f, -16.0f), fw::Rectangle(24, 24, 24, 24),
                       fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f, fw::SpriteEffects::None, 69.0f);
    } else {
        player.Draw(batch);
    }
    // Outside the branch, so the trail is drawn while editing too.
    player.DrawTrail(batch);
}

// Black bands around the playfield, over whatever the level draws beyond its edges.
void DrawPlayfieldBands(fw::SpriteBatch& batch, const Level& level) {
    // The playfield is kept in cells of 64 units: column 2 and a width of 20 give a left edge at
    // 128 and a right edge at 128 + 1280 = 1408.
    const float x0 = static_cast<float>(level.PlayfieldColumn * 64);
    const float y0 = static_cast<float>(level.PlayfieldRow * 64);
    const int w = level.PlayfieldWidth * 64;
    const int h = level.PlayfieldHeight * 64;
    // At scale 1 the source rectangle's size is also the band's size in the world. The side bands
    // are only as high as the playfield, so the corners are left to the top and bottom bands,
    // which start 150 units further left.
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

// The developer panel: which level, and where the player stands.
void DrawDeveloperPanel(fw::SpriteBatch& batch, const Player* player) {
    // The batch applies the camera's transform, so the screen corner is first turned into a world
    // position; a plain (8, 8) would stay at that spot in the level when the camera moves.
    const fw::Vector2 at = overlay::ScreenToWorld(fw::Vector2(8.0f, 8.0f));
    if (GameState::BlankTexture)
        batch.Draw(GameState::BlankTexture, at, fw::Rectangle(0, 0, 420, 60), fw::Color(0, 0, 0, 200), 0.0f,
                   fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 100.4f);
    // The level is read without a check, so the caller must make sure that there is one. The
    // player may be null, and then the name stands alone.
    std::string text = GameState::CurrentLevel->Name;
    if (player)
        text += "  " + std::to_string(static_cast<int>(player->Position.X)) + "," +
                std::to_string(static_cast<int>(player->Position.Y));
    // Drawn at 100.5, just above the panel's 100.4, or the sort could put the dark panel over the
    // text.
    batch.DrawString(GameState::EditorFont, text, at + fw::Vector2(6.0f, 6.0f), fw::Color::White(), 0.0f,
                     fw::Vector2(0.0f, 0.0f), 0.5f, fw::SpriteEffects::None, 100.5f);
}

// The action prompt over the player, fading with the prompt; the icon follows the input style.
void DrawActionPrompt(fw::SpriteBatch& batch, const Player* player) {
    const bool dialogue = query::DialogueOpen();
    // A selector still below full scale does not hide the prompt yet.
    const bool selectorShown = GameState::WeaponSelectorInstance && GameState::WeaponSelectorInstance->Scale >= 1.0f;
    const bool keypad = GameState::HudInstance && GameState::HudInstance->CodeEntryActive;
    if (player && GameState::PauseButtonTexture && player->PromptAlpha > 0 && !dialogue && !player->Frozen &&
        !query::SpeechBubbleOpen() && !selectorShown && !keypad && !player->Scripted) {
        fw::Rectangle source(16, 0, 16, 16);
        fw::Vector2 offset(32.0f, -48.0f);
        float scale = 3.0f;
        // The keyboard icon is 16 pixels at scale 3, so 48 units wide. With a pad the scale is 4:
        // the thumbstick icon covers 64 by 64 units, and the other, 15 by 18 pixels, covers 60 by
        // 72 and is raised 16 units more.
        if (InputState::PadActive) {
            scale = 4.0f;
            if (InputState::ThumbstickMode) {
                source = fw::Rectangle(0, 16, 16, 16);
            } else {
                source = fw::Rectangle(48, 32, 15, 18);
                offset = fw::Vector2(32.0f, -64.0f);
            }
        }
        // The player's position is cut to whole units before the whole-numbered offset is added,
        // so the icon never sits on a fraction of a unit.
        const fw::Vector2 at(static_cast<float>(static_cast<int>(player->Position.X)) + offset.X,
                             static_cast<float>(static_cast<int>(player->Position.Y)) + offset.Y);
        // The clamp must come before the narrowing to eight bits: an alpha of 300 would otherwise
        // wrap round to 44 and dim the icon instead of showing it in full.
        batch.Draw(GameState::PauseButtonTexture, at, source,
                   fw::Color(255, 255, 255, static_cast<uint8_t>(std::clamp(player->PromptAlpha, 0, 255))), 0.0f,
                   fw::Vector2(8.0f, 8.0f), scale, fw::SpriteEffects::None, 105.05f);
    }
}

}  // namespace gameplay_scene
}  // namespace

// Half the measured size is taken off the position and the result truncated: a text 101 units wide
// centred on X 200 would start at 99 + 50.5 = 149.5 and is drawn from 149. The batch must already
// be open.
void GameplayScreen::DrawCentredText(fw::SpriteBatch& batch, const fw::SpriteFont& font, const std::string& text,
                                     fw::Vector2 position, fw::Color colour) {
    const fw::Vector2 size = font.MeasureString(text);
    batch.DrawString(font, text,
                     fw::Vector2(std::trunc(position.X - size.X / 2.0f), std::trunc(position.Y - size.Y / 2.0f)),
                     colour);
}

// The position is the box's top left corner, so the object's size is added only for the left and
// top tests. With a view from X 1000 and 1280 wide, an object 64 wide is drawn for X above 808 and
// below 2408.
bool GameplayScreen::ObjectInView(const LevelObject& object, const fw::Rectangle& view) {
    const int x = static_cast<int>(object.Position.X);
    const int y = static_cast<int>(object.Position.Y);
    return static_cast<float>(x) + object.Size.X > static_cast<float>(view.X - 128) && x < view.X + view.Width + 128 &&
           static_cast<float>(y) + object.Size.Y > static_cast<float>(view.Y - 128) && y < view.Y + view.Height + 128;
}

// Only the position is tested, whatever the foe's size, and the limits are excluded: a view from X
// 1000 and 1280 wide takes foes with X from 801 to 2479.
bool GameplayScreen::FoeInView(const Enemy& foe, const fw::Rectangle& view) {
    const int x = static_cast<int>(foe.Position.X);
    const int y = static_cast<int>(foe.Position.Y);
    return view.X - 200 < x && x < view.X + view.Width + 200 && view.Y - 200 < y && y < view.Y + view.Height + 200;
}

// Draws the level in a single batch, so tiles, live lists, player, objects and foes are all sorted
// against each other by depth. The culling here affects drawing only and changes no list.
void GameplayScreen::DrawLevelPass(fw::SpriteBatch& batch, Level& level) {
    Player* player = GameState::PlayerInstance.get();
    const fw::Rectangle view = GameState::CameraInstance ? GameState::CameraInstance->View : fw::Rectangle();
    const fw::Vector2 centre = query::CameraPosition();
    const bool editing = EditorModeOn();

    gameplay_scene::BeginWorld(batch);
    level.DrawTiles(batch);
    gameplay_scene::DrawLiveLists(batch, centre);
    // No player is drawn once the ending counter is above zero or while the player is riding.
    if (player && GameState::EndingCounter <= 0 && !player->Riding) gameplay_scene::DrawPlayer(batch, *player, editing);
    for (size_t i = 0; i < level.Scenery.size(); ++i) level.Scenery[i]->Draw(batch);
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        LevelObject& object = *level.Objects[i];
        // An editor sees every object wherever it is; in play an object outside the grown view is
        // drawn only if it asks for it itself.
        if (editing || ObjectInView(object, view) || object.DrawnOffView()) object.Draw(batch);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        Enemy& foe = *level.Foes[i];
        if (!foe.Alive) continue;  // dead but not yet removed: gone from sight
        if (editing || FoeInView(foe, view) || foe.DrawnOffViewExactClass()) foe.Draw(batch);
    }
    // The marks go into the level's own batch and are sorted with it; a mode's slot may be empty.
    if (editing)
        for (EditorMode* mode : EditorModes())
            if (mode) mode->DrawKindMarks(batch);
    for (size_t i = 0; i < GameState::CutsceneSprites.size(); ++i) GameState::CutsceneSprites[i]->Draw(batch);
    if (GameState::ScreenEffect) GameState::ScreenEffect->Draw(batch);
    if (GameState::BlankTexture) gameplay_scene::DrawPlayfieldBands(batch, level);
    batch.End();
}

// Draws in layers: editor modes and developer panel in one batch, then the HUD, then prompt, boxes
// and menus in a second batch. Depth sorts only within a batch, so moving a draw from one to the
// other changes its place in the stack.
void GameplayScreen::DrawOverlays(fw::SpriteBatch& batch, bool underFlight) {
    Player* player = GameState::PlayerInstance.get();
    gameplay_scene::BeginWorld(batch);
    if (GameState::HudVisible) {
        const std::array<EditorMode*, EditorModeCount> modes = EditorModes();
        for (const int slot : {SceneryModeSlot, LevelObjectModeSlot, EnemyModeSlot})
            if (modes[slot]) modes[slot]->Draw(batch);
        // These checks cover the font and the level that the panel uses without testing them.
        if ((EditorModeOn() || TabFlag) && GameState::EditorFont && GameState::CurrentLevel)
            gameplay_scene::DrawDeveloperPanel(batch, player);
    }
    batch.End();
    // The HUD is handed the batch closed, between the two world batches, so the End above must
    // come first.
    if (GameState::HudVisible && GameState::HudInstance) GameState::HudInstance->Draw(batch);

    gameplay_scene::BeginWorld(batch);
    gameplay_scene::DrawActionPrompt(batch, player);
    if (GameState::DialogueBoxAltInstance) GameState::DialogueBoxAltInstance->Draw(batch);
    if (GameState::DialogueBoxInstance) GameState::DialogueBoxInstance->Draw(batch);
    if (GameState::WeaponSelectorInstance) GameState::WeaponSelectorInstance->Draw(batch);
    if (GameState::SpeechBubbleInstance) GameState::SpeechBubbleInstance->Draw(batch);
    // MapOpen, PauseOpen and WarpOpen each test their instance as well as its open flag, which is
    // why the pointers are used here without another check. An open map hides the pause menu and
    // the value panel.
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
    // Not part of the choice above, so an open warp menu is drawn along with the map or the pause
    // menu.
    if (WarpOpen()) GameState::WarpMenuInstance->Draw(batch);
    if (GameState::CreditsInstance && GameState::CreditsInstance->active) GameState::CreditsInstance->Draw(batch);
    batch.End();
    // With underFlight set, neither the flight nor the HUD's notices are drawn by this call.
    if (!underFlight) DrawTopOverlays(batch);
}

// Expects the batch closed, as DrawOverlays leaves it. The notices are a second part of the HUD,
// drawn after the flight so that it does not cover them.
void GameplayScreen::DrawTopOverlays(fw::SpriteBatch& batch) {
    if (GameState::FlightSequenceInstance && GameState::FlightSequenceInstance->IsActive)
        GameState::FlightSequenceInstance->Draw(batch);
    // What the HUD tells of the player's data lies over every box and bubble of play.
    if (GameState::HudVisible && GameState::HudInstance) GameState::HudInstance->DrawDataNotices(batch);
}

}  // namespace game
