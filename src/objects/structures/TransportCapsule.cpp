/*
 * Slides a capsule's cover, lets the player jump in from below, and holds him while it shuts. Open
 * gives the direction and Update moves CoverOffset toward that end. A vertical touch tries
 * boarding and then standing inside; ControlsLocked, set by the boarding jump, tells the later
 * landing to close the cover. Closing sets the player's Scripted flag, which Update uses to centre
 * him and to release him at the end of a later opening.
 */
#include "objects/structures/TransportCapsule.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace transport_capsule {
const fw::Vector2 Size{128.0f, 144.0f};
constexpr float Depth = 65.275f;
constexpr float HeldCoverDepth = 70.174f;  // over the held player
constexpr float CoverRise = 596.0f;        // the closed cover's top above the capsule's top
constexpr int PromptAction = 1;
}  // namespace transport_capsule
}  // namespace

TransportCapsule::TransportCapsule(fw::Vector2 position) {
    Kind = kind::KindLiftPlatform;
    Position = position;
    Size = transport_capsule::Size;
    Depth = transport_capsule::Depth;
    Texture = LoadSheet(asset::AssetCapsuleBody);
    CoverTexture = LoadSheet(asset::AssetCapsuleCover);
    LeftLightTexture = LoadSheet(asset::AssetCapsuleLightLeft);
    RightLightTexture = LoadSheet(asset::AssetCapsuleLightRight);
}

void TransportCapsule::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), LightSheet, FrameMs(gameTime));
    Player* p = GameState::PlayerInstance.get();
    // The slide is one unit per update, whatever the frame time, so a full run takes 128 updates.
    // The release happens only in the update that reaches -128.
    if (Open && CoverOffset > FullyOpen) {
        CoverOffset -= 1.0f;
        // Fully open: the player inside steps out.
        if (CoverOffset <= FullyOpen && p && p->Scripted) p->Scripted = false;
    }
    if (!Open && CoverOffset < 0.0f) {
        CoverOffset += 1.0f;
        if (p && p->Scripted) {
            // The one-unit gap between the two limits stops him from stepping to and fro. With the
            // capsule at X 100, a player at 140 walks left to 133 and one at 120 walks right to
            // 132.
            if (p->Position.X > Position.X + 33.0f)
                p->Position.X -= 1.0f;
            else if (p->Position.X < Position.X + 32.0f)
                p->Position.X += 1.0f;
        }
    }
}

void TransportCapsule::OnTouch(const std::string& axis) {
    const Player* p = GameState::PlayerInstance.get();
    // The boarding jump's speed of -13 is beyond RiseLimit, so touches are ignored while he shoots
    // upward and count again once he has slowed. The player pointer is tested here for the private
    // steps below.
    if (!p || axis != Player::AxisVertical || !Open || CoverOffset >= BoardableBelow || p->Velocity.Y <= RiseLimit ||
        p->Boosting)
        return;
    Board();
    StandInside();
}

// Under the capsule with his head at its floor: the action button makes him jump in.
void TransportCapsule::Board() {
    Player* p = GameState::PlayerInstance.get();
    const fw::Rectangle head(fw::Trunc(p->Position.X) + 8, fw::Trunc(p->Position.Y), 48, 12);
    const fw::Rectangle strip(fw::Trunc(Position.X) + 56, fw::Trunc(Position.Y) + 84, fw::Trunc(Size.X) - 112, 6);
    // The heights for boarding and standing cannot overlap: his head meets this strip at 73 to 89
    // units below the capsule's top, his feet meet the floor at 18 to 34.
    if (!head.Intersects(strip)) return;
    if (!RoomRulesHere<Rules>().ShowsNoPrompt) p->TalkPrompt = transport_capsule::PromptAction;
    if (!InputState::ActionSpacePressed()) return;
    p->ControlsLocked = true;
    p->Velocity.Y = BoardingJump;
    // The drift is toward the capsule's middle, 64 units in, from whichever side he stands.
    p->Velocity.X = p->Position.X + playertuning::BodyHalf >= Position.X + 64.0f ? -BoardingDrift : BoardingDrift;
}

// On its floor: the boarding jump's landing closes it over him, and so does the action button at
// the journey's departure.
void TransportCapsule::StandInside() {
    Player* p = GameState::PlayerInstance.get();
    const fw::Rectangle feet(fw::Trunc(p->Position.X) + 8, fw::Trunc(p->Position.Y) + 56, 48, 11);
    const fw::Rectangle floor(fw::Trunc(Position.X) + 40, fw::Trunc(Position.Y) + 84, fw::Trunc(Size.X) - 80, 7);
    if (!feet.Intersects(floor)) return;
    const Rules rules = RoomRulesHere<Rules>();
    if (!rules.ShowsNoPrompt) p->TalkPrompt = transport_capsule::PromptAction;
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Velocity.Y = 4.0f;
    p->FallTerm = 1.0f;
    // Only the X part of Parameter lasts, as the next line sets Y outright.
    p->Position = p->Position + Parameter;
    // 20 lies within the 18 to 34 at which his feet meet the floor, so the next touch can find him
    // standing again.
    p->Position.Y = Position.Y + InsideY;
    if (p->ControlsLocked) {
        p->ControlsLocked = false;
        CloseOverPlayer();
    } else if (InputState::ActionSpacePressed() && rules.ClosesOnAction) {
        CloseOverPlayer();
    }
}

void TransportCapsule::CloseOverPlayer() {
    Player* p = GameState::PlayerInstance.get();
    Open = false;
    p->Scripted = true;
    p->Position.Y = Position.Y + InsideY;
    GameState::PlaySound(cue::CueCapsuleClose, Position);
}

void TransportCapsule::Draw(fw::SpriteBatch& batch) { DrawAt(batch, Position, CoverOffset); }

void TransportCapsule::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawAt(batch, at, 0.0f); }

void TransportCapsule::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, float cover) const {
    DrawFrame(batch, Texture, BodySheet, at - fw::Vector2(12.0f, 0.0f), 0, {.Depth = Depth});
    const Player* p = GameState::PlayerInstance.get();
    const float coverDepth = p && p->Scripted ? transport_capsule::HeldCoverDepth : Depth + 0.1f;
    // The cover's top is 596 above the capsule when closed and 596 + 128 = 724 when fully open;
    // the lights below shift by the same offset.
    DrawFrame(batch, CoverTexture, CoverSheet, at - fw::Vector2(0.0f, transport_capsule::CoverRise - cover), 0,
              {.Depth = coverDepth});
    DrawFrame(batch, LeftLightTexture, LightSheet, at + fw::Vector2(-16.0f, 52.0f + cover), Frame,
              {.Depth = Depth + 0.2f});
    DrawFrame(batch, RightLightTexture, LightSheet, at + fw::Vector2(108.0f, 52.0f + cover), Frame,
              {.Depth = Depth + 0.2f});
}

}  // namespace game
