/*
 * Slides a gate's bar up and down and decides when the player's approach opens it. Closed is the
 * state the rest follows: Update first moves BarHeight one step towards it, then measures the
 * player and lets Approach change it, so the bar answers an approach from the next frame on. Side
 * says which approach counts, and OpenForGood sets it to OpenNear, the one value Approach does not
 * close again. RestoreSavedState puts a recorded gate straight into that same open state.
 */
#include "objects/structures/ProximityGate.h"

#include <algorithm>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/DoorPushRule.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace proximity_gate {
constexpr float NearReach = 256.0f;   // the player's middle within this of the gate's X
constexpr float LeftReach = 224.0f;   // a left-side approach from closer than this opens it
constexpr float RightReach = 288.0f;  // and a right-side one
constexpr int QuietFade = 10;         // during a fade at least this dark it opens and closes silently
}  // namespace proximity_gate
}  // namespace

ProximityGate::ProximityGate(fw::Vector2 position) {
    Kind = kind::KindProximityGate;
    Texture = LoadSheet(asset::AssetGateCap);
    BarTexture = LoadSheet(asset::AssetGateBar);
    Position = position;
    Size = fw::Vector2(64.0f, 192.0f);
    Depth = RandomDepth(58.0, 500, 100.0);
}

bool ProximityGate::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (ItemRecord::LastMatch(progress.UsedObjects, levelName, Position)) {
        // Side has to change along with Closed, or the first Update without the player near would
        // shut a left or right gate again. The zero height skips the opening slide.
        Side = OpenNear;
        Closed = false;
        BarHeight = 0;
    }
    return true;
}

void ProximityGate::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), CapSheet, FrameMs(gameTime));
    const int height = static_cast<int>(Size.Y);
    // Draw shows the lower cap only when bar and height are equal, so this step has to land
    // exactly on the height: 192 is met after 24 steps of 8 from 0.
    if (Closed && BarHeight < height) BarHeight += Slide;
    if (!Closed && BarHeight >= 1) BarHeight = std::max(0, BarHeight - Slide);
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const float middleX = p->Position.X + playertuning::BodyHalf;
    const float middleY = p->Position.Y + playertuning::BodyHalf;
    const bool near = middleY > Position.Y && middleY < Position.Y + Size.Y &&
                      middleX > Position.X - proximity_gate::NearReach &&
                      middleX < Position.X + proximity_gate::NearReach;
    Approach(near);
}

void ProximityGate::Approach(bool near) {
    // This is the left edge, not the middle that Update measured. Reading it unchecked relies on
    // Update returning early when there is no player.
    const float px = GameState::PlayerInstance->Position.X;
    if (!near) {
        // A gate opened by other code without clearing its side closes again once he is away.
        if (!Closed && Side != OpenNear) {
            Closed = true;
            Sound(cue::CueBarrierClose);
        }
        return;
    }
    // An open gate stops here, so the cue and the record are made once per opening.
    if (!Closed) return;
    // Both bounds are strict: with the gate at X 1000, a left gate needs a player X above 776 and
    // below 1000, a right one above 1000 and below 1288, and exactly 1000 opens neither. Update's
    // near test must have passed as well.
    if ((Side == OpenLeft && px < Position.X && px > Position.X - proximity_gate::LeftReach) ||
        (Side == OpenRight && px > Position.X && px < Position.X + proximity_gate::RightReach)) {
        OpenForGood();
    } else if (Side == OpenNear) {
        Closed = false;
        Sound(cue::CueBarrierOpen);
    }
}

void ProximityGate::OpenForGood() {
    // Read before Side is overwritten below, since the twin is recorded only for an opening from
    // the left.
    const bool fromLeft = Side == OpenLeft;
    Closed = false;
    Side = OpenNear;
    Sound(cue::CueBarrierOpen);
    RecordUsed();
    const Rules rules = RoomRulesHere<Rules>();
    if (fromLeft && !rules.TwinLevel.empty() && GameState::ProgressRecordInstance)
        GameState::ProgressRecordInstance->RecordUsedObject(rules.TwinLevel, Kind, Position);
}

// Heard only when no fade darkens the screen; always at the camera, so always in view.
void ProximityGate::Sound(const char* cue) const {
    if (GameState::FadeAlpha < proximity_gate::QuietFade) GameState::PlaySound(cue, query::CameraPosition(Position));
}

void ProximityGate::OnTouch(const std::string& axis) {
    if (!Closed || axis != Player::AxisHorizontal) return;
    DoorPushRule::Variant v;
    v.Gate = true;
    DoorPushRule::Apply(Position, v);
}

void ProximityGate::Draw(fw::SpriteBatch& batch) {
    if (!Texture || !BarTexture) return;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    const int height = static_cast<int>(Size.Y);
    DrawFrame(batch, Texture, CapSheet, at, Frame, {.Depth = Depth});
    DrawFrame(batch, BarTexture, BarShown(), at, 0,
              {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth - 1.0f});
    // The lower cap goes with the first opening step. Its shortened frame is 3 sheet pixels, 12
    // world units, so at height 192 it starts at 180 and ends flush with the box.
    if (BarHeight == height)
        DrawFrame(batch, Texture, CapSheet.WithFrameSize(CapSheet.FrameWidth, CapSheet.FrameHeight - 1),
                  at + fw::Vector2(0.0f, static_cast<float>(height - 12)), Frame,
                  {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
}

void ProximityGate::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture || !BarTexture) return;
    DrawFrame(batch, Texture, CapSheet, at, Frame, {.Depth = Depth});
    DrawFrame(batch, BarTexture, BarShown(), at, 0,
              {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth - 1.0f});
    // The cap keeps its full 4 pixels here, hence 16 world units, and is drawn whatever the bar's
    // height.
    DrawFrame(batch, Texture, CapSheet, at + fw::Vector2(0.0f, Size.Y - 16.0f), Frame,
              {.Effects = fw::SpriteEffects::FlipVertically, .Depth = Depth});
}

namespace {
namespace proximity_gate {

// A multiple of Slide, so heights stepped from 192 stay on values the sliding bar meets exactly.
constexpr float EditStep = 32.0f;

// W: Up shortens the bar, Down lengthens it; the drawn bar follows the box.
void HeightKeys(ProximityGate& g, const EditArrows& k) {
    if (k.Up)
        g.Size.Y -= EditStep;
    else if (k.Down)
        g.Size.Y += EditStep;
    else
        return;
    // BarShown cuts the bar from BarHeight, not from Size, so the picture would keep its old
    // length without this.
    g.BarHeight = fw::Trunc(g.Size.Y);
}

// E: near, then right, then left, then near again; another value stays.
void SideKeys(int& side, const EditArrows&) {
    if (side == ProximityGate::OpenNear)
        side = ProximityGate::OpenRight;
    else if (side == ProximityGate::OpenRight)
        side = ProximityGate::OpenLeft;
    else if (side == ProximityGate::OpenLeft)
        side = ProximityGate::OpenNear;
}

}  // namespace proximity_gate
}  // namespace

const ObjectPropertyList& ProximityGate::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ProximityGate::BarHeight)
            .File(key::KeyGateOffset, Stored::Held, 0, objectfile::MaxExtent)
            .Held(fw::Keys::W, proximity_gate::HeightKeys),
        objectfile::ShownHeight(panel::Line1),
        ObjectProperty::OfPlaced(&ProximityGate::PlacedSide, &ProximityGate::Side)
            .File(key::KeyGateOpenSide, Stored::Int)
            .Pressed(fw::Keys::E, proximity_gate::SideKeys)
            .Shows(panel::Line2, "Open side: "),
    }};
    return Properties;
}

}  // namespace game
