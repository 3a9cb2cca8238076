/*
 * Opens and closes a shutter by where the player stands, and pushes him back while it is closed.
 * Update steps the frames first and then sets Closed, so the picture trails the decision and
 * catches up over later updates. OnTouch reads the flag and not the frame: the way is free as soon
 * as opening starts and blocked as soon as closing starts. The height in Size.Y picks both the
 * sheet and the closed frame.
 */
#include "objects/structures/Shutter.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/DoorPushRule.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace shutter {
constexpr float LeftReach = 268.0f;
constexpr float RightReach = 332.0f;
// A short frame of 80 pixels at 4 units each is 320 tall: the 192 box and 64 more at either end.
const fw::Vector2 SpriteOffset{0.0f, 64.0f};  // the sprite reaches 64 above and below the box
}  // namespace shutter
}  // namespace

Shutter::Shutter(fw::Vector2 position) {
    Kind = kind::KindShutter;
    Texture = LoadSheet(asset::AssetShutterShort);
    MediumTexture = LoadSheet(asset::AssetShutterMedium);
    TallTexture = LoadSheet(asset::AssetShutterTall);
    Position = position;
    Size = fw::Vector2(64.0f, 192.0f);
    Depth = RandomDepth(58.0, 100, 100.0);
}

int Shutter::ClosedFrame(float height) { return height == 192.0f ? 9 : (height == 256.0f ? 11 : 13); }

// The closed frame depends on the height, so it is set after reading; the constructor's 192 would
// give frame 9 to a shutter read as 320 tall.
void Shutter::FinishReading(Level&, LevelFileContext&) { Show(Clock(), ClosedFrame(Size.Y)); }

// Closed, the frames step toward the closed frame of the three known heights (a shutter of another
// height, once opened, never steps closed again); open, toward 0.
void Shutter::StepFrames(int ms) {
    const float h = Size.Y;
    // Each limit is one below that height's closed frame: at 256 the last step is taken from frame
    // 10 and lands on 11, where stepping stops.
    const bool closing =
        Closed && ((h == 192.0f && Frame <= 8) || (h == 256.0f && Frame <= 10) || (h == 320.0f && Frame <= 12));
    const bool opening = !Closed && Frame >= 1;
    if (!closing && !opening) return;
    Advance(Clock(), SlidePlay.Between(0, ClosedFrame(h)).Reversed(opening), ms);
}

void Shutter::Update(const fw::GameTime& gameTime) {
    // Runs before the player is looked up, so a slide already begun goes on without him.
    StepFrames(FrameMs(gameTime));
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    const float px = p->Position.X;
    const float middleY = p->Position.Y + playertuning::BodyHalf;
    const bool near = middleY > Position.Y && middleY < Position.Y + Size.Y &&
                      px + playertuning::BodyHalf > Position.X - NearReach &&
                      px + playertuning::BodyHalf < Position.X + NearReach;
    if (!near) {
        if (!Closed) {
            Closed = true;
            Sound(cue::CueBarrierClose);
        }
        return;
    }
    // The side counts only for opening. Once open, the shutter stays so while he is near, which
    // lets him walk through and out on the other side.
    const bool fromItsSide = (Side == OpenLeft && px > Position.X - shutter::LeftReach && px < Position.X) ||
                             (Side == OpenRight && px > Position.X && px < Position.X + shutter::RightReach);
    if (fromItsSide && Closed) {
        Closed = false;
        Sound(cue::CueBarrierOpen);
    }
}

// Played at the camera whatever the fade.
void Shutter::Sound(const char* cue) const { GameState::PlaySound(cue, query::CameraPosition(Position)); }

void Shutter::OnTouch(const std::string& axis) {
    if (!Closed || axis != Player::AxisHorizontal) return;
    DoorPushRule::Apply(Position, DoorPushRule::Variant{});
}

void Shutter::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void Shutter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const float h = Size.Y;
    const auto& texture = h == 192.0f ? Texture : (h == 320.0f ? TallTexture : MediumTexture);
    const SpriteSheet& sheet = h == 192.0f ? ShortSheet : (h == 320.0f ? TallSheet : MediumSheet);
    if (!texture) return;
    DrawFrame(batch, texture, sheet, at - shutter::SpriteOffset, Frame, {.Depth = Depth});
}

namespace {

// W: the shutter's three heights, one step per press.
namespace shutter {
void HeightKeys(float& h, const EditArrows& k) {
    constexpr float Low = 192.0f, Mid = 256.0f, High = 320.0f;
    // The return keeps Up and Down together to a single step. Up goes from 192 to 256 to 320, and
    // a height outside these three is left alone.
    if (k.Up && (h == Low || h == Mid)) {
        h = h == Low ? Mid : High;
        return;
    }
    if (k.Down && (h == High || h == Mid)) h = h == High ? Mid : Low;
}
}  // namespace shutter

}  // namespace

// Negating Side swaps OpenRight (1) and OpenLeft (-1); a 0 read from the file stays 0.
const ObjectPropertyList& Shutter::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::ShownHeight(panel::Line1).Held(fw::Keys::W, shutter::HeightKeys),
        ObjectProperty::Of(&Shutter::Side)
            .File(key::KeyShutterDirection, Stored::Int)
            .Pressed(fw::Keys::E, edit::Negate())
            .Shows(panel::Line2, "Open side: "),
    }};
    return Properties;
}

}  // namespace game
