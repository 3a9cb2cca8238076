/*
 * Runs an armoured walker as a three-state machine: Walking may pass to Firing, Firing falls back
 * to Walking, and StartTurn can force Turning from whichever state is current. The states play
 * their poses on one shared clock. The sign of Velocity.X is the facing, even for a gunner that
 * stands still; the sprite's flip, FacesPlayer and the turn rest on it. Subclasses decide through
 * Stands whether it patrols and through MakeShell what it throws, while this code aims, places and
 * queues the shell. Death releases a hopping gunner and throws the fragments listed in the traits.
 */
#include "enemies/shooters/HeavyGunner.h"

#include "combat/JitterEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "enemies/shooters/HoppingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace heavygunner {

constexpr float DrawRise = 36.0f;  // the sprite stands this much above the centre

// The shell's throw: a slow throw is raised to a set speed, a far one flattens out.
constexpr float ThrowDivisor = 50.0f;
constexpr float ThrowRise = -7.0f;
// Negative y is up, so this leaves with more upward speed than ThrowRise.
constexpr float FlatRise = -9.0f;
constexpr float Slowest = 4.0f;  // slower throws than this...
constexpr float Raised = 6.0f;   // ...leave at this speed
constexpr float FlatFrom = 12.0f;
constexpr float MuzzleSide = 40.0f;  // the shell leaves this far out on the side it is thrown to

// Damage smoke: two chances in twenty each update.
constexpr int SmokeRoll = 20;
constexpr int SmokeAbove = 17;
constexpr int SmokeSize = 16;
constexpr int SmokeRate = 8;

constexpr float JitterCorner = 80.0f;     // the blast's sheet is drawn from its top-left corner
constexpr int BigPieceTrail = 30;         // updates a heavy piece trails smoke
constexpr float BigPieceMinSpeed = 6.0f;  // heavy pieces fly off sideways at least this fast
constexpr int Scatter = 64;               // small pieces start anywhere in the body

// Turns a whole-number draw into a speed in steps of 0.1: 75 gives 7.5.
float Tenths(int n) { return static_cast<float>(n) / 10.0f; }

}  // namespace heavygunner
}  // namespace

// The traits are copied, but their Fragments is a span and owns nothing: the array behind it must
// outlive the gunner, as ThrowFragments reads it at death.
HeavyGunner::HeavyGunner(fw::Vector2 position, const char* kindName, const char* sheet, Traits traits)
    : traits_(traits) {
    KindName = kindName;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    // Starts out facing right. Walk adds this to the position only on patrol; for a standing
    // gunner just the sign counts.
    Velocity = {WalkSpeed, 0.0f};
    Size = {128.0f, 128.0f};
    fw::Random& random = GameState::SharedRandom;
    AttackCooldown = random.Next(60, 200);  // its own field's draw comes before the base's depth
    Depth = 66.0f + static_cast<float>(random.Next(1000)) / 1000.0f;
    Health = StartHealth;
    Texture = LoadSheet(sheet);
}

bool HeavyGunner::FacesPlayer() const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const float px = player->Position.X;
    return (px > Position.X && Velocity.X > 0.0f) || (px < Position.X && Velocity.X < 0.0f);
}

void HeavyGunner::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    TrailSmoke();
    if (AttackCooldown > 0) --AttackCooldown;
    switch (State) {
        case Walking:
            Walk(ms);
            break;
        case Turning:
            Turn(ms);
            break;
        case Firing:
            Fire(ms);
            break;
    }
    // Set before the turns below reverse the velocity, so the sprite faces the new way from the
    // next update on.
    Flip = Velocity.X > 0.0f ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    const float band = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + band || Position.X < SpawnPosition.X - band) {
        // Putting it back exactly on the edge makes the strict test above fail next time. Left
        // outside, it would call StartTurn on every update, reversing and restarting the pause
        // without end.
        Position.X = Position.X > SpawnPosition.X + band ? SpawnPosition.X + band : SpawnPosition.X - band;
        StartTurn();
    }
    // A standing gunner turns round on any update the player gets behind it, even mid-throw.
    const Player* player = GameState::PlayerInstance.get();
    if (Stands() && player) {
        const float px = player->Position.X;
        const bool flipped = Flip == fw::SpriteEffects::FlipHorizontally;
        // Breaking off a throw leaves AttackCooldown at zero, since only a finished throw sets it,
        // so a new one may start soon after the turn.
        if ((px > Position.X && flipped) || (px < Position.X && !flipped)) StartTurn();
    }
    Enemy::Update(gameTime);
}

void HeavyGunner::TrailSmoke() {
    if (Health >= SmokeBelowHealth) return;
    fw::Random& random = GameState::SharedRandom;
    // Rolls run from 0 to 19, so just 18 and 19 go on to make smoke.
    if (random.Next(0, heavygunner::SmokeRoll) <= heavygunner::SmokeAbove) return;
    const int half = static_cast<int>(Size.X) / 2;
    const float ox = static_cast<float>(random.Next(-half, half));
    const float vx = static_cast<float>(random.Next(-1, 1));
    const float vy = static_cast<float>(random.Next(-8, -2));
    const int scale = random.Next(3, 8);
    const float depth = Depth + static_cast<float>(random.Next(-200, 0)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(ox, 0.0f), fw::Vector2(vx, vy), heavygunner::SmokeSize, heavygunner::SmokeSize, 255.0f,
        fw::Color::White(), scale, kind::KindParticleExplosion, depth, heavygunner::SmokeRate));
}

void HeavyGunner::Walk(float ms) {
    const bool stands = Stands();
    if (stands) {
        // Held on frame 0 with no time passing, a standing gunner never ends a walk cycle, so it
        // needs its own firing test here and may fire on any update.
        Show(Clock(), 0);
        if (AttackCooldown < 1 && FacesPlayer()) State = Firing;
    } else {
        Position += Velocity;
    }
    // Standing, its clock does not run.
    if (!Advance(Clock(), WalkPose, stands ? 0.0f : ms).Ended) return;
    // A patrolling gunner only fires at the end of a walk cycle.
    if (AttackCooldown < 1 && FacesPlayer()) State = Firing;
}

void HeavyGunner::Turn(float ms) {
    // Until 150 ms have gathered, neither Walk nor Fire runs, so the gunner stays in place and
    // cannot attack.
    if (!StepDue(Clock(), TurnPose, ms)) return;
    Show(Clock(), 0);
    State = Walking;
}

void HeavyGunner::Fire(float ms) {
    const SheetStep step = Advance(Clock(), FirePose, ms);
    if (!step) return;
    // Reached only on a step, so one throw gives one shell although the frame shows for 70 ms.
    if (Frame == ShellFrame) FireShell();
    if (step.Ended) {
        AttackCooldown = GameState::SharedRandom.Next(100, 180);
        State = Walking;
    }
}

void HeavyGunner::StartTurn() {
    Velocity = -Velocity;
    State = Turning;
    // Whatever state was cut short, the turn gets its full pause.
    Restart(Clock(), 0);
}

// The offset to the player divided by 50 gives the sideways speed: 300 units right gives 6 with a
// rise of -7, while 100 right gives 2, which is raised to 6. With a limit of 10, 700 right gives
// 14, cut to 10 with a rise of -9. With a limit of 16 it keeps its 14 but, being over 12, also
// rises at -9.
fw::Vector2 HeavyGunner::ShellVelocity(float playerX) const {
    float vx = (playerX - Position.X) / heavygunner::ThrowDivisor;
    float vy = heavygunner::ThrowRise;
    // Straight above or below still gets a shell (to the left when level).
    if (vx > -heavygunner::Slowest && vx < heavygunner::Slowest)
        vx = vx > 0.0f ? heavygunner::Raised : -heavygunner::Raised;
    const float limit = traits_.ShellSpeedLimit;
    if (vx > limit || vx < -limit) {
        vx = vx > limit ? limit : -limit;
        vy = heavygunner::FlatRise;
    }
    if (vx > heavygunner::FlatFrom || vx < -heavygunner::FlatFrom) vy = heavygunner::FlatRise;
    if ((playerX > Position.X && vx < 0.0f) || (playerX < Position.X && vx > 0.0f)) vx = -vx;
    return {vx, vy};
}

void HeavyGunner::FireShell() {
    const Player* player = GameState::PlayerInstance.get();
    // With no player nothing is thrown, but the animation still plays out and sets a new cooldown.
    if (!player) return;
    const fw::Vector2 velocity = ShellVelocity(player->Position.X);
    GameState::PlaySound(cue::CueHeavyGunnerLaunch, Position);
    GameState::PlaySound(cue::CueHeavyGunnerThump, Position);
    fw::Vector2 at = Position + fw::Vector2(heavygunner::MuzzleSide, 0.0f);
    // Taking off twice the offset mirrors the muzzle from 40 right of the centre to 40 left.
    if (velocity.X < 0.0f) at.X -= 2.0f * heavygunner::MuzzleSide;
    std::shared_ptr<Projectile> shell = MakeShell(at, velocity);
    shell->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
    // Starts the shell two updates along its path: at velocity (6, -7) it appears 12 further out
    // and 14 higher. This reads the shell's own velocity, so it follows whatever MakeShell has
    // set.
    shell->Position += shell->Velocity * 2.0f;
    GameState::Projectiles.push_back(shell);
}

// Neither branch takes health here.
void HeavyGunner::TakeHit(Projectile& shot) {
    if (shot.PassesArmour()) return;  // the beam passes through the armour
    DeflectShot(shot);
}

void HeavyGunner::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    GameState::TimedEffects.push_back(
        std::make_shared<JitterEffect>(Position - fw::Vector2(heavygunner::JitterCorner, heavygunner::JitterCorner)));
    GameState::PlaySound(cue::CueFoeDeathSmall, Position);
    // The list of foes grows here, so a loop over it that can reach Die must allow for the
    // push_back. Without a level no gunner is released, and the wreck is still thrown.
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(std::make_shared<HoppingGunner>(Position));
    ThrowFragments();
}

void HeavyGunner::ThrowFragments() {
    fw::Random& random = GameState::SharedRandom;
    for (const Fragment& f : traits_.Fragments) {
        if (f.Heavy) {
            const float vx = heavygunner::Tenths(random.Next(-100, 100));
            const float vy = heavygunner::Tenths(random.Next(-150, -70));
            TumblingDebris& piece = AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
            piece.TrailFrames = heavygunner::BigPieceTrail;
            // Comparing squares tests the speed both ways at once. A slow piece has 6 added in its
            // own direction: 2.5 becomes 8.5, -1 becomes -7, and 0 goes right at 6.
            if (piece.Velocity.X * piece.Velocity.X < heavygunner::BigPieceMinSpeed * heavygunner::BigPieceMinSpeed) {
                piece.Velocity.X +=
                    piece.Velocity.X < 0.0f ? -heavygunner::BigPieceMinSpeed : heavygunner::BigPieceMinSpeed;
            }
            continue;
        }
        // Offsets of -64 to 63 on both axes cover the 128-unit body. These pieces rise at 3.1 to
        // 4.0, against 7.1 to 15.0 for heavy ones.
        const float ox = static_cast<float>(random.Next(-heavygunner::Scatter, heavygunner::Scatter));
        const float oy = static_cast<float>(random.Next(-heavygunner::Scatter, heavygunner::Scatter));
        const float vx = heavygunner::Tenths(random.Next(-100, 100));
        const float vy = heavygunner::Tenths(random.Next(-40, -30));
        AddFragment(f.Kind, Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

void HeavyGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at + fw::Vector2(0.0f, -heavygunner::DrawRise), 0, {.Depth = Depth});
}

void HeavyGunner::Draw(fw::SpriteBatch& batch) {
    // State picks the row, so the enum's values must follow the sheet's order. A flash adds three
    // rows of 53: a walking gunner is then drawn from 159 + 53 = 212.
    const int flashDrop = HitFlash > 0.0f ? FlashRows : 0;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashDrop}), Position + fw::Vector2(0.0f, -heavygunner::DrawRise),
              {Frame, State}, {.Effects = Flip, .Depth = Depth});
}

}  // namespace game
