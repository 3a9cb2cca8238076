/*
 * Draws the station, opens the warp menu for a player who stands at it, and unlocks the room's own
 * destination when the view comes near. Update moves the animation and tries the unlock on each
 * call, while OnTouch offers the prompt and passes the action on to OpenMenu. The shared WarpMenu
 * holds both the unlocked flags and the selection, so the station keeps no record of its own.
 */
#include "objects/features/WarpStation.h"

#include <cmath>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"
#include "shared/RoomRulesHere.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {
namespace warp_station {

const fw::Vector2 BodyOffset(64.0f, 140.0f);
const fw::Vector2 OverlayOffset(108.0f, 120.0f);
const fw::Vector2 LeftLightOffset(-104.0f, -68.0f);
const fw::Vector2 RightLightOffset(96.0f, -68.0f);
constexpr float Half = 32.0f;  // the self-unlock measures from the box's middle

}  // namespace warp_station
}  // namespace

WarpStation::WarpStation(fw::Vector2 position) {
    Kind = kind::KindWarpStation;
    Position = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(65.0, 1000, 1000.0);
    Texture = LoadSheet(asset::AssetWarpStationBody);
    OverlayTexture1 = LoadSheet(asset::AssetWarpStationOverlay1);
    OverlayTexture2 = LoadSheet(asset::AssetWarpStationOverlay2);
    SideLightTexture = LoadSheet(asset::AssetWarpStationLights);
}

void WarpStation::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at - warp_station::BodyOffset, 0, {.Depth = Depth});
}

void WarpStation::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position - warp_station::BodyOffset, Frame, {.Depth = Depth});
    DrawFrame(batch, OverlayTexture1, WholePicture, Position - warp_station::OverlayOffset, 0, {.Depth = Depth - 0.3f});
    DrawFrame(batch, OverlayTexture2, WholePicture, Position - warp_station::OverlayOffset, 0, {.Depth = Depth - 0.2f});
    DrawFrame(batch, SideLightTexture, LightSheet, Position + warp_station::LeftLightOffset, Frame,
              {.Depth = Depth - 0.1f});
    DrawFrame(batch, SideLightTexture, LightSheet, Position + warp_station::RightLightOffset, Frame,
              {.Depth = Depth - 0.1f});
}

void WarpStation::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), BodySheet, FrameMs(gameTime));
    SelfUnlock();
}

// The menu's flag is tested before the distance and set on success, so the sound and the notice
// come once and later updates find nothing to do.
void WarpStation::SelfUnlock() {
    WarpMenu* menu = GameState::WarpMenuInstance.get();
    const Level* level = GameState::CurrentLevel.get();
    if (!menu || !level) return;
    const fw::Vector2 view = query::CameraPosition();
    const int own = RoomRulesHere<Rules>().UnlocksItself;
    int destination = NoSelfUnlock;
    if (own == NearUnlock && !menu->Unlocked[NearUnlock]) {
        // Only the height counts here: with the view at Y 1000, a station placed between 668 and
        // 1268 unlocks, however far off it is sideways.
        const float y = Position.Y + warp_station::Half;
        if (y > view.Y - NearUnlockReach && y < view.Y + NearUnlockReach) destination = NearUnlock;
    } else if (own == FarUnlock && !menu->Unlocked[FarUnlock]) {
        // The other destination measures across only, whatever the height.
        const float x = Position.X + warp_station::Half;
        if (x > view.X - FarUnlockReach && x < view.X + FarUnlockReach) destination = FarUnlock;
    }
    if (destination == NoSelfUnlock) return;
    menu->Unlocked[static_cast<size_t>(destination)] = true;
    GameState::PlaySound(cue::CueWarpUnlocked, view);
    if (Notices* notices = Notices::Current()) notices->ShowNotification(text::TextWarpUnlocked, fw::Color::White());
}

void WarpStation::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    // A player in the air gets neither prompt nor menu, and a room out of service refuses both.
    if (!p || !p->OnGround || RoomRulesHere<Rules>().OutOfService) return;
    p->TalkPrompt = talk::PromptUse;
    if (InputState::ActionSpacePressed()) OpenMenu();
}

void WarpStation::OpenMenu() {
    // Uses the player unchecked: OnTouch, its one caller, has already made sure there is one.
    Player& p = *GameState::PlayerInstance;
    WarpMenu* menu = GameState::WarpMenuInstance.get();
    if (!menu) return;
    menu->IsOpen = true;
    GameState::PlaySound(cue::CueTerminalOpen, Position);
    if (const Level* level = GameState::CurrentLevel.get())
        for (int i = 0; i < WarpMenu::DestinationCount; ++i)
            if (menu->LevelNames[static_cast<size_t>(i)] == level->Name) {
                // If no menu entry bears the level's name, the earlier selection stays.
                menu->Selected = i;
                break;
            }
    // The X compared below is cut to whole units: a player at 640.7 and a station at 640 count as
    // level, so he is put at 639 and has a step to walk.
    p.WarpTarget = fw::Vector2(Position.X, JourneyTop);
    // The walk to the station takes at least one step: reaching its X sounds the warp.
    if (std::trunc(p.Position.X) == std::trunc(Position.X)) p.Position.X = Position.X - 1.0f;
}

}  // namespace game
