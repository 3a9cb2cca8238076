/*
 * Runs a bobbing mine that goes off once, by touch or by shot. Both routes check for Armed, switch
 * State to Spent and call Burst, so State is what prevents a second burst. They differ in Alive: a
 * touch clears it, while a shot leaves the object in place with its drawing and glow switched off.
 */
#include "objects/features/TouchHazard.h"

#include <memory>

#include "combat/BurstEffect.h"
#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

TouchHazard::TouchHazard(fw::Vector2 position) {
    Kind = kind::KindTouchHazard;
    Texture = LoadSheet(asset::AssetMine);
    Position = position;
    // The bob is measured from this point, so it must follow whenever the mine is moved by
    // anything but the bob.
    StartPosition = position;
    Parameter = fw::Vector2(0.0f, -0.1f);  // the bob's velocity
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(50.0, 100, 100.0);
}

void TouchHazard::Update(const fw::GameTime& gameTime) {
    Position.Y += Parameter.Y;
    // The velocity turns round once the mine is more than 2 units from its centre. With a centre
    // at 300 it drifts up at 0.1 an update to just past 298, then down to just past 302.
    if (Position.Y > StartPosition.Y + BobReach || Position.Y < StartPosition.Y - BobReach)
        Parameter = Parameter * -1.0f;
    Advance(Clock(), BodySheet, FrameMs(gameTime));
}

// Both contact passes of a frame may touch it: the second finds it spent.
void TouchHazard::OnTouch(const std::string&) {
    if (State != Armed) return;
    Alive = false;
    // State is set before the damage and the burst, so the mine already counts as spent while they
    // run.
    State = Spent;
    if (Player* p = GameState::PlayerInstance.get()) p->TakeDamage(props::ContactDamage, 0, fw::Vector2(0.0f, 0.0f));
    Burst();
}

ShotScan TouchHazard::ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) {
    // The shot's box is tested against the mine's contact box here; a miss leaves both untouched.
    if (State != Armed || !shotBox.Intersects(ContactBox())) return ShotScan::Continue;
    shot.Alive = false;
    State = Spent;
    Burst();
    return ShotScan::Continue;
}

void TouchHazard::Burst() {
    GameState::TimedEffects.push_back(std::make_shared<BurstEffect>(Position + fw::Vector2(44.0f, 44.0f)));
    GameState::PlaySound(cue::CueHazardBurst, Position);
}

void TouchHazard::Draw(fw::SpriteBatch& batch) {
    // Tests State and not Alive, because a mine that was shot or disarmed is still alive but must
    // not be seen.
    if (State != Armed) return;
    DrawPreview(batch, Position);
}

void TouchHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

// Armed, it glows round its body.
void TouchHazard::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (State == Spent) return;
    DrawFrame(batch, renderer.HazardGlow, WholePicture, Position - fw::Vector2(70.0f, 73.0f), 0,
              {.Colour = fx::GlowWhite(255), .Depth = 1.0f});
}

const ObjectPropertyList& TouchHazard::FileProperties() {
    // Built on the first call and shared by all mines. The point edited is the bobbing centre,
    // which is also what FilePosition returns, so the momentary bob offset never reaches the file.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&TouchHazard::StartPosition).Held(fw::Keys::Q, edit::NudgedPoint()),
    }};
    return Properties;
}

}  // namespace game
