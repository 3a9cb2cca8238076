/*
 * Steps a fixed cannon through waiting, firing and cooling, with the sheet row as the state, and
 * registers the two values its level file stores. Update runs the one clock first, then the
 * current row's step, then the base update. The firing step counts animation passes and calls Fire
 * on the shot frame if the camera is near; Fire adds an orb to the shared projectile list. The end
 * of a volley refills the countdown that the waiting row uses up.
 */
#include "enemies/shooters/MountedCannon.h"

#include <memory>

#include "combat/FlickeringOrb.h"
#include "enemies/shooters/FixedTurret.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace mountedcannon {

// The product is worked out in double and narrowed once at the end: 90 degrees becomes about
// 1.5708 radians.
float TurnOf(int degrees) { return static_cast<float>(static_cast<double>(degrees) * fw::PiDouble / 180.0); }

}  // namespace mountedcannon
}  // namespace

MountedCannon::MountedCannon(fw::Vector2 position) {
    KindName = kind::KindMountedCannon;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {48.0f, 48.0f};
    fw::Random& random = GameState::SharedRandom;
    const int whole = random.Next(10);
    // The whole part was drawn in a statement of its own because C++ leaves the order of two calls
    // inside one expression open. Draws of 3 and 27 give a depth of 73.27.
    Depth = 70.0f + static_cast<float>(whole) + static_cast<float>(random.Next(100)) / 100.0f;
    Health = StartHealth;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetMountedCannonSheet);
}

void MountedCannon::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Rotation = mountedcannon::TurnOf(FireDirection), .Depth = Depth});
}

void MountedCannon::Draw(fw::SpriteBatch& batch) {
    // The offset of 120 is three rows of 40, so during a hit flash the same frame and row are read
    // from the block below the normal ones.
    const int flashRows = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashRows}), Position, {Frame, Row},
              {.Rotation = mountedcannon::TurnOf(FireDirection), .Depth = Depth});
}

void MountedCannon::Update(const fw::GameTime& gameTime) {
    // One clock, running in every row; the row's step below adds no more time.
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (Row == WaitingRow) {
        Show(Clock(), 0);  // waiting, it stands on its first frame
        // With a countdown of 180, the next 180 updates bring it to 0 and the one after them
        // changes the row; the first firing step follows an update later.
        if (WaitCountdown < 1) {
            Row = FiringRow;
        } else {
            --WaitCountdown;
        }
    } else if (Row == FiringRow) {
        StepFiring();
    } else if (Row == CoolingRow && Advance(Clock(), Cooling).Ended) {
        Row = WaitingRow;
    }
    Enemy::Update(gameTime);
}

void MountedCannon::StepFiring() {
    const SheetStep step = Advance(Clock(), Shot);
    if (!step) return;
    if (Frame == ShotFrame) {
        if (NearCamera()) Fire();
    } else if (step.Ended) {
        // Passes are counted here and not in Fire, so a volley away from the camera still lasts
        // three passes and then cools.
        if (++ShotsFired >= ShotsPerVolley) {
            Row = CoolingRow;
            ShotsFired = 0;
            // The countdown stands still while cooling, so that time comes on top of the pause. A
            // changed ReloadFrames takes effect here, after the volley in hand.
            WaitCountdown = ReloadFrames;
        }
    }
}

bool MountedCannon::NearCamera() const {
    const std::shared_ptr<Camera> camera = GameState::CameraInstance;
    // Without a camera no shot is fired. With one at (1000, 1000), the cannon must lie between 250
    // and 1750 across and between 500 and 1500 down, bounds excluded.
    if (!camera) return false;
    const fw::Vector2 c = camera->Position;
    return Position.X > c.X - ReachAcross && Position.X < c.X + ReachAcross && Position.Y > c.Y - ReachUpDown &&
           Position.Y < c.Y + ReachUpDown;
}

void MountedCannon::Fire() {
    GameState::PlaySound(cue::CueCannonShot, Position);
    fw::Vector2 velocity;
    switch (FireDirection) {
        case 0:
            velocity = {0.0f, -ShotSpeed};
            break;
        case 90:
            velocity = {ShotSpeed, 0.0f};
            break;
        case 180:
            velocity = {0.0f, ShotSpeed};
            break;
        case 270:
            velocity = {-ShotSpeed, 0.0f};
            break;
        default:
            return;  // pointing between the axes it only makes the noise
    }
    GameState::Projectiles.push_back(std::make_shared<FlickeringOrb>(Position, velocity));
}

void MountedCannon::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeath);
    FixedTurret::ThrowWreck(Position);
}

const FoeProperties& MountedCannon::FileProperties() {
    // Steps of 90 from 0 to 270 land on exactly the four angles that Fire has a case for.
    constexpr float FireAngleStep = 90.0f;  // degrees
    constexpr float LastFireAngle = 270.0f;
    constexpr float VolleyStep = 10.0f;  // updates
    static const FoeProperties Properties{{
        FoeProperty::Of(&MountedCannon::FireDirection)
            .File(key::KeyMountedCannonAngle, Stored::Int)
            .Pressed(fw::Keys::R, edit::Cycle(FireAngleStep, 0.0f, LastFireAngle))
            .AlsoOnThePreview()
            .ShowsText(panel::Line1, "R turns the gun"),
        FoeProperty::Of(&MountedCannon::ReloadFrames)
            .File(key::KeyMountedCannonInterval, Stored::Int)
            .Held(fw::Keys::W, edit::UpDown(VolleyStep))
            .Shows(panel::Line3, "Volley pause (W): "),
    }};
    return Properties;
}

std::shared_ptr<Enemy> MountedCannon::PlacedFromPreview(const Enemy& preview, fw::Point at, const Level&) {
    auto cannon = std::make_shared<MountedCannon>(fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y)));
    // The cast gives null for a preview of another kind, and the new cannon then keeps pointing
    // up. Its reload stays at the default, since the direction is the one value copied.
    if (const auto* turned = dynamic_cast<const MountedCannon*>(&preview))
        cannon->FireDirection = turned->FireDirection;
    return cannon;
}

}  // namespace game
