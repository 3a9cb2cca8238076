/*
 * Keeps an on/off state and plays the turn that goes with each flip. Shots and blasts both go
 * through OnShot, which applies the cooldown, toggles the channel and records the result, while
 * Activate is a shorter way without cooldown or record. A flip only sets the starting frame;
 * Update then picks the animation from On and that frame, so the two must change together.
 */
#include "objects/structures/ChannelSwitch.h"

#include <algorithm>
#include <memory>

#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/SwitchChannel.h"
#include "progress/ItemRecord.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace channel_switch {
constexpr int ShotOffTo = 6;  // a switch shot off runs 10, 11, then 6, 7, 8 back into the idle loop
// Turned on, it runs up to the on frame and holds it; shot off, it runs its turn on into the idle loop.
constexpr SheetAnimation OnPlay =
    SheetAnimation{.FrameMs = 100.0f, .End = SheetEnd::Hold}.Between(ChannelSwitch::TurnFrame, ChannelSwitch::OnFrame);
// Frame 11 is the last of this range, so the step after it wraps to 6. Update then no longer sees
// a turn frame and goes over to the idle loop, which runs 7, 8 and on from 0.
constexpr SheetAnimation ShotOffPlay =
    ChannelSwitch::BodySheet.Animation.Between(ShotOffTo, ChannelSwitch::TurnFrame + 1);
const fw::Vector2 SpriteOffset{8.0f, 8.0f};
}  // namespace channel_switch
}  // namespace

ChannelSwitch::ChannelSwitch(fw::Vector2 position) {
    Kind = kind::KindChannelSwitch;
    Texture = LoadSheet(asset::AssetChannelSwitch);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 58.526f;
}

// Without a matching record On keeps the value it had. Only the state is restored here; the
// channel is not toggled again.
bool ChannelSwitch::RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) {
    if (const ItemRecord* r = ItemRecord::LastMatch(progress.SwitchStates, levelName, Position))
        On = ItemRecord::ParseState(r->Tag);
    return true;
}

ShotScan ChannelSwitch::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    if (!shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    OnShot(shot);
    // Returned during the cooldown too: OnShot then leaves the shot alive, but it still tests no
    // further object this frame.
    return ShotScan::Stop;
}

void ChannelSwitch::OnShot(Projectile& shot) {
    if (ShotCooldown >= 1) return;
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);  // the shot ends at the switch, as at a wall
    ShotCooldown = CooldownFrames;
    // Flipped before the clock and the sound, which both go by the new state.
    On = !On;
    // Turned off, its turn starts from time 0; turned on, the time runs on.
    if (On)
        Show(Clock(), TurnFrame);
    else
        Restart(Clock(), TurnFrame);
    GameState::PlaySound(On ? cue::CueSwitchSet : cue::CueSwitchReset, Position);
    // Without a current level the switch still flips, but no channel is toggled and nothing is
    // recorded.
    if (const Level* level = GameState::CurrentLevel.get()) {
        switchchannel::Toggle(*level, Channel);
        switchchannel::Record(*level);
    }
}

void ChannelSwitch::OnAreaHit() {
    // A throwaway shot takes the blast through OnShot, so the same cooldown, sound and record
    // apply.
    Projectile blast;
    OnShot(blast);
}

void ChannelSwitch::Activate() {
    On = !On;
    // Turned off this way it skips frames 10 and 11 and goes straight to the idle loop.
    Show(Clock(), On ? TurnFrame : 0);
    GameState::PlaySound(On ? cue::CueSwitchSet : cue::CueSwitchReset, Position);
    if (const Level* level = GameState::CurrentLevel.get()) switchchannel::Toggle(*level, Channel);
}

void ChannelSwitch::Update(const fw::GameTime& gameTime) {
    if (ShotCooldown > 0) --ShotCooldown;
    // No flag marks a turn off; the frame itself does. Frames 10 and 11 lead to 12 while on, and
    // back to 6 while off.
    const bool turningOff = !On && (Frame == TurnFrame || Frame == TurnFrame + 1);
    Advance(Clock(),
            On           ? channel_switch::OnPlay
            : turningOff ? channel_switch::ShotOffPlay
                         : BodySheet.Animation,
            FrameMs(gameTime));
}

void ChannelSwitch::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    // Only the drawn row is clamped: channel 9 shows row 7 but still toggles channel 9.
    const int row = std::clamp(Channel, 0, ChannelRows - 1);
    DrawFrame(batch, Texture, BodySheet, Position - channel_switch::SpriteOffset, {Frame, row}, {.Depth = Depth});
}

void ChannelSwitch::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at - channel_switch::SpriteOffset, 0, {.Depth = Depth});
}

const ObjectPropertyList& ChannelSwitch::FileProperties() {
    // F changes the stored state alone; toggling the channel belongs to OnShot and Activate.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&ChannelSwitch::Channel)
            .File(key::KeySwitchChannel, Stored::Int)
            .Held(fw::Keys::N, objectfile::ChannelKeys)
            .Shows(panel::Line1, "Channel: "),
        ObjectProperty::Of(&ChannelSwitch::On)
            .File(key::KeySwitchOn, Stored::Bool)
            .Pressed(fw::Keys::F, edit::Toggle())
            .Shows(panel::Line4, "On: "),
    }};
    return Properties;
}

}  // namespace game
