#include "objects/structures/SlidingDoor.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/DoorPushRule.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game {

namespace {}  // namespace

SlidingDoor::SlidingDoor(fw::Vector2 position) {
    Kind = kind::KindSlidingDoor;
    Texture = LoadSheet(asset::AssetSlidingDoorCaps);
    BarTexture = LoadSheet(asset::AssetSlidingDoorBars);
    Position = position;
    Size = fw::Vector2(72.0f, 192.0f);
    // In front of the player (his body is 69): he walks through the doorway under the door's top.
    Depth = RandomDepth(DepthBase, 100, 100.0);
}

bool SlidingDoor::PlayerNear() const {
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return false;
    const fw::Vector2 at = p->Position;
    return at.Y + playertuning::BodyHalf > Position.Y && at.Y < Position.Y + static_cast<float>(ClosedHeight) &&
           at.X > Position.X - NearReach && at.X < Position.X + NearReach;
}

int SlidingDoor::Colour() const { return std::clamp(Variant, 0, VariantCount - 1); }

void SlidingDoor::Update(const fw::GameTime&) {
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    if (PlayerNear() && progress && progress->HasAcquired(AcquiredItem::FirstNamed + Variant)) {
        if (Closed) GameState::PlaySound(cue::CueSlidingDoorOpen, Position);
        Closed = false;
    } else {
        if (!Closed) GameState::PlaySound(cue::CueSlidingDoorClose, Position);
        Closed = true;
    }
    // The bar may overshoot a closed height that is no multiple of the step; it never goes below 0.
    if (Closed && Size.Y < static_cast<float>(ClosedHeight)) Size.Y += Slide;
    if (!Closed && Size.Y > 0.0f) Size.Y = std::max(0.0f, Size.Y - Slide);
}

void SlidingDoor::OnTouch(const std::string& axis) {
    if (axis != Player::AxisHorizontal) return;
    DoorPushRule::Variant v;
    v.Reach = Size.X;
    DoorPushRule::Apply(Position, v);
}

void SlidingDoor::Draw(fw::SpriteBatch& batch) {
    if (!Texture || !BarTexture) return;
    const int c = Colour();
    DrawFrame(batch, Texture, FrameSheet, Position + fw::Vector2(-28.0f, -24.0f), {c, 0}, {.Depth = Depth});
    DrawFrame(batch, BarTexture, BarSheet.WithScale({PixelScale, Size.Y}), Position + fw::Vector2(-4.0f, 0.0f), {0, c},
              {.Depth = Depth - 0.23f});
    DrawFrame(batch, Texture, FrameSheet, Position + fw::Vector2(-28.0f, static_cast<float>(ClosedHeight) - 24.0f),
              {c, 1}, {.Depth = Depth});
}

void SlidingDoor::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, FrameSheet, at + fw::Vector2(-28.0f, -24.0f), 0, {.Depth = Depth});
}

// The bar's light, only under the composite passes that use it.
void SlidingDoor::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (GameState::EffectPassMode <= 0) return;
    DrawFrame(batch, renderer.BarrierBeamB, WholePicture.WithScale({PixelScale, Size.Y - 64.0f}),
              Position + fw::Vector2(-8.0f, 52.0f), 0, {.Colour = fx::GlowWhite(155), .Depth = 0.0f});
}

namespace {
namespace sliding_door {

constexpr float Shortest = 96.0f;  // Up shortens the door only above this
constexpr float StepShift = 32.0f;
constexpr float StepFine = 4.0f;
constexpr int LastDoorKey = 4;

// W: the closed door grows with Down, shrinks with Up while above the shortest.
void HeightKeys(SlidingDoor& d, const EditArrows& k) {
    const float step = k.Shift ? StepShift : StepFine;
    if (k.Down) {
        d.Size.Y += step;
        d.ClosedHeight += static_cast<int>(step);
    }
    if (k.Up && d.Size.Y > Shortest) {
        d.Size.Y -= step;
        d.ClosedHeight -= static_cast<int>(step);
    }
}

// T: the colour and key, Down while above the first, Up while below the last.
void KeyKeys(int& variant, const EditArrows& k) {
    if (k.Down && variant > 0) --variant;
    if (k.Up && variant < LastDoorKey) ++variant;
}

}  // namespace sliding_door
}  // namespace

const ObjectPropertyList& SlidingDoor::FileProperties() {
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&SlidingDoor::ClosedHeight)
            .File(key::KeyDoorSpan, Stored::Held, 0, objectfile::MaxExtent)
            .Held(fw::Keys::W, sliding_door::HeightKeys),
        ObjectProperty::Of(&SlidingDoor::Variant)
            .File(key::KeyDoorStyle, Stored::Int)
            .Held(fw::Keys::T, sliding_door::KeyKeys)
            .Shows(panel::Line1, "Key: "),
        objectfile::ShownHeight(panel::Line2),
    }};
    return Properties;
}

}  // namespace game
