/*
 * Runs a foe that walks back and forth around its spawn point, stops to throw a boomerang and
 * plays a landing after a fall. State picks one handler per update, which drives the animation and
 * may switch State; movement, gates and the patrol band follow in that order, and they may change
 * Velocity. The facing is then settled from Velocity.X, and the next throw flies along it. Death
 * scatters pieces, releases hoppers and drops loot.
 */
#include "enemies/shooters/Sentry.h"

#include "combat/Boomerang.h"
#include "combat/TextureRegistry.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/WalkingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/ProximityGate.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {

namespace sentry {
constexpr float DrawShift = 32.0f;
// StopAtGates builds a gate's wall from these two numbers, with the gate's truncated Position as
// the top left corner; the object's own size is not asked.
constexpr int GateWidth = 64;
constexpr int GateHeight = 192;

// The eight large fragments of its death: width, height, kind.
struct Fragment {
    int Width, Height, Kind;
};
constexpr Fragment Fragments[] = {{40, 40, 80}, {20, 20, 81}, {20, 20, 82}, {20, 20, 83},
                                  {16, 16, 84}, {16, 16, 85}, {20, 36, 86}, {20, 12, 87}};

std::shared_ptr<fw::Texture2D> Sheet() {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    return registry ? registry->Get(asset::AssetSentrySheet) : nullptr;
}
}  // namespace sentry

}  // namespace

Sentry::Sentry(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    AttackCooldown = random.Next(60, 200);
    KindName = kind::KindSentry;
    Standard = {.HitFlashMs = FlashMs, .HitDebris = ImpactDebris::Alternate, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {-WalkSpeed, 0.0f};
    Size = {48.0f, 72.0f};
    Depth = 70.0f + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    Health = StartHealth;
    Facing = random.Next(0, 10) <= 4 ? -1 : 1;
    FlashRowOffset = 3 * BodySheet.FrameHeight;
}

void Sentry::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, sentry::Sheet(), BodySheet, foegrid::Truncated(at) - fw::Vector2(sentry::DrawShift, 0.0f), Frame,
              {.Depth = Depth});
}

void Sentry::Draw(fw::SpriteBatch& batch) {
    // Falling has the value 3 and no row of its own. Used directly it would select row 3, where
    // the white copies begin, so it borrows the landing row.
    const int row = State == Falling ? Landing : State;
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, sentry::Sheet(), BodySheet.WithFirst({0, flashDrop}),
              foegrid::Truncated(Position) - fw::Vector2(sentry::DrawShift, 0.0f), {Frame, row},
              {.Effects = Flip, .Depth = Depth});
}

// Its front is its left side: a player touched from there takes more.
void Sentry::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (Position.X > player->Position.X + playertuning::BodyHalf)
        player->TakeDamage(BackContactDamage, 0, fw::Vector2(-10.0f, -12.0f));
    else
        player->TakeDamage(FrontContactDamage, 0, fw::Vector2(10.0f, -12.0f));
}

float Sentry::TowardPlayer() const {
    const Player* player = GameState::PlayerInstance.get();
    return player && player->Position.X > Position.X ? WalkSpeed : -WalkSpeed;
}

void Sentry::Update(const fw::GameTime& gameTime) {
    if (AttackCooldown > 0) --AttackCooldown;
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (State == Walking)
        Walk();
    else if (State == Shooting)
        Shoot();
    else if (State == Landing)
        Land();
    else if (State == Falling)
        Show(Clock(), FallFrame);
    // These three may move it or turn Velocity.X, so they come before the facing is derived below,
    // and a turn made at a gate shows in the same update. A speed of zero leaves the facing as it
    // was.
    MoveAndCollide();
    StopAtGates();
    ClampToBand();
    if (Velocity.X > 0.0f) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else if (Velocity.X < 0.0f) {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    Enemy::Update(gameTime);
}

void Sentry::Walk() {
    if (walkinggunner::PlayerInAttackWindow(*this) && AttackCooldown < 1) {
        // The speed is turned toward the player although it stands still while throwing: Update
        // derives Facing from it, the boomerang flies along Facing, and the walk resumes with it.
        Velocity.X = TowardPlayer();
        State = Shooting;
        Show(Clock(), 0);
        ShotHold = HoldFrames;
        AttackCooldown = GameState::SharedRandom.Next(160, 300);
    }
    walkinggunner::WalkStep(*this, StepMs);
}

void Sentry::Shoot() {
    const int from = Frame;
    // ThrowPose holds frame 3, so a test of the frame alone would stay true for the whole hold.
    // Comparing with the frame before the step lets one boomerang go, on the update that moves
    // into frame 3.
    if (Advance(Clock(), ThrowPose) && from < ThrowFrame && Frame == ThrowFrame) {
        GameState::PlaySound(cue::CueSentryShot, Position);
        auto shot = std::make_shared<Boomerang>(Position, fw::Vector2(static_cast<float>(Facing) * ShotSpeed, 0.0f));
        shot->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
        GameState::Projectiles.push_back(shot);
    }
    if (Frame < ThrowFrame) return;
    // Counts from the update of the throw itself: 30 falls to 0 on the thirtieth, the first value
    // below 1, and walking resumes.
    ShotHold -= 1.0f;
    if (ShotHold < 1.0f) {
        State = Walking;
        Show(Clock(), 0);
    }
}

void Sentry::Land() {
    if (!Advance(Clock(), LandingPose).Ended) return;
    State = Walking;
    Velocity.X = TowardPlayer();
}

void Sentry::MoveAndCollide() {
    // The cap is tested before gravity is added, so the speed can end above 12, by less than 0.4.
    if (Velocity.Y < MaxFallSpeed) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    const CellWindow window = level ? walkinggunner::Window(Position, level->Collision) : CellWindow{};
    walkinggunner::VerticalRules rules;
    rules.OneWayLandingSpeed = 1.0f;  // it settles onto a one-way cell a unit at a time
    OnGround = walkinggunner::VerticalPass(*this, window, rules).Landed;
    if (OnGround && State == Falling) {
        State = Landing;
        Restart(Clock(), TouchdownFrame);
    }
    // From rest the speed grows by 0.4 an update, so it takes about five updates of free fall
    // before the state changes, and small drops keep the walk. The change is made from any state,
    // so it also breaks off a throw.
    if (Velocity.Y > FallingSpeed) State = Falling;
    if (State == Walking && OnGround) Position.X += Velocity.X;
    walkinggunner::HorizontalPass(*this, window, WalkSpeed, true);
}

// A gate, open or shut, is a wall to it.
void Sentry::StopAtGates() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box = Bounds();
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const LevelObject* gate = dynamic_cast<const ProximityGate*>(level->Objects[i].get());
        if (!gate) continue;
        const fw::Vector2 at = foegrid::Truncated(gate->Position);
        const fw::Rectangle wall(static_cast<int>(at.X), static_cast<int>(at.Y), sentry::GateWidth, sentry::GateHeight);
        if (!wall.Intersects(box)) continue;
        // at.X is the gate's left edge, so a centre inside the gate is pushed out to the right.
        // With the edge at 640 and a half width of 24, it ends at 616 walking left or at 728
        // walking right.
        if (Position.X <= at.X) {
            Position.X = at.X - Size.X / 2.0f;
            Velocity.X = -WalkSpeed;
        } else {
            Position.X = at.X + static_cast<float>(sentry::GateWidth) + Size.X / 2.0f;
            Velocity.X = WalkSpeed;
        }
    }
}

void Sentry::ClampToBand() {
    const float range = static_cast<float>(PatrolRange);
    const bool right = Position.X > SpawnPosition.X + range;
    const bool left = Position.X < SpawnPosition.X - range;
    if (!right && !left) return;
    Position.X = right ? SpawnPosition.X + range : SpawnPosition.X - range;
    Velocity = -Velocity;
    Facing = -Facing;
}

void Sentry::Die() {
    if (!BeginDying()) return;
    GameState::PlaySound(cue::CueSentryDeath, Position);
    walkinggunner::BreakIntoPieces(*this);
    SwarmHopper::Release(Position, HoppersReleased, SwarmHopper::Rising);
    fw::Random& random = GameState::SharedRandom;
    for (const sentry::Fragment& f : sentry::Fragments) {
        // In tenths, vx runs from -10.0 to 9.9 and vy from -4.0 to -3.1, so each fragment starts
        // upward.
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
    // This return stands last because the rule withholds the loot alone; anything added after it
    // would be skipped in such rooms too.
    if (RoomRulesHere<Rules>().DropNoLoot) return;
    GameState::DropLoot(LootRolls, Position);
}

std::shared_ptr<Enemy> Sentry::PlacedFromPreview(const Enemy&, fw::Point at, const Level&) {
    auto sentry = std::make_shared<Sentry>(fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y)));
    // The constructor leaves State at Landing; this call switches it to Walking.
    sentry->PlacedFromFile();
    return sentry;
}

}  // namespace game
