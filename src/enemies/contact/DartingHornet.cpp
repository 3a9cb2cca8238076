/*
 * Steers a foe whose Row is both its state and its sheet row. Update renews the random drift, then
 * hands the step to Doze or Fly; Doze switches Row once the player has been noticed below, and
 * nothing here switches it back. Fly depends on the DriftFrames count and on the Velocity that
 * Flap sets, so both are brought up to date before the two moves. The vertical move is settled
 * against the grid before the horizontal one starts.
 */
#include "enemies/contact/DartingHornet.h"

#include "combat/Particle.h"
#include "combat/TextureRegistry.h"
#include "enemies/FoeGrid.h"
#include "enemies/contact/SwarmHopper.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hornet {

// At 120 ms a step, 30 in 1000 comes to a blink about every four seconds.
constexpr int BlinkChance = 30;    // in a thousand per dormant step
constexpr float PastCell = 80.0f;  // centre past a cell's top or left edge when put below or right of it
constexpr float HalfBox = 16.0f;
constexpr float SparkDepthBelow = 1.6456f;
constexpr float SparkRise = -4.0f;

// Looked up afresh for each draw; without a registry the result is null.
std::shared_ptr<fw::Texture2D> Sheet() {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    return registry ? registry->Get(asset::AssetDartingHornetSheet) : nullptr;
}

// The centre is truncated to whole units before half the side is taken off: x = 100.7 gives a box
// from 84 to 116. This box, not the larger Size, is what the grid passes test.
fw::Rectangle BodyBox(fw::Vector2 at) {
    return {static_cast<int>(at.X) - 16, static_cast<int>(at.Y) - 16, DartingHornet::BoxSide, DartingHornet::BoxSide};
}

// A dash speed between 1.5 and 3.4, toward the player along one axis.
float DashSpeed(bool positive) {
    const float speed = static_cast<float>(GameState::SharedRandom.Next(15, 35)) / 10.0f;
    return positive ? speed : -speed;
}

}  // namespace hornet
}  // namespace

DartingHornet::DartingHornet(fw::Vector2 position) {
    KindName = kind::KindDartingHornet;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {48.0f, 48.0f};
    fw::Random& random = GameState::SharedRandom;
    const int whole = random.Next(0, 10);
    // Whole part 0 to 9 plus hundredths gives a depth from 65.00 to 74.99, so overlapping hornets
    // rarely share one.
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
    Health = StartHealth;
    PatrolRange = 400;
}

void DartingHornet::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, hornet::Sheet(), BodySheet, at, 0, {.Depth = Depth});
}

void DartingHornet::Draw(fw::SpriteBatch& batch) {
    // While the flash lasts, the sheet's starting point moves down by FlashRowOffset, so the same
    // Frame and Row pick the flash picture.
    const int flashDrop = HitFlash > 0.0f ? FlashRowOffset : 0;
    DrawFrame(batch, hornet::Sheet(), BodySheet.WithFirst({0, flashDrop}), Position, {Frame, Row},
              {.Effects = Flip, .Depth = Depth});
}

void DartingHornet::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (GameState::EffectPassMode <= 0) return;
    DrawFrame(batch, hornet::Sheet(), BodySheet, Position, {Frame, Row},
              {.Colour = fw::Color::White() * 0.5f, .Effects = Flip, .Depth = 1.0f});
}

void DartingHornet::TakeHit(Projectile& shot) { SwarmHopper::SwarmHit(*this, shot); }

// Drift is counted even while dormant, although only Fly uses it. When Doze wakes the hornet, the
// first Fly comes on the next update, because Row is tested once.
void DartingHornet::Update(const fw::GameTime& gameTime) {
    Drift();
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (Row == Dormant)
        Doze(ms);
    else
        Fly(ms);
    Flip = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    Enemy::Update(gameTime);
}

// Counts the drift down and draws a new one at zero: -4.0 to 3.9 on each axis, for 60 to 89
// updates. A count of 75 moves the hornet on 45 updates (75 down to 31) and leaves the last 30
// without wobble.
void DartingHornet::Drift() {
    if (DriftFrames > 0) --DriftFrames;
    if (DriftFrames >= 1) return;
    fw::Random& random = GameState::SharedRandom;
    const float dx = static_cast<float>(random.Next(-40, 40)) / 10.0f;
    const float dy = static_cast<float>(random.Next(-40, 40)) / 10.0f;
    DriftVelocity = {dx, dy};
    DriftFrames = random.Next(60, 90);
}

// Y grows downward, so below means a larger Y. All four bounds are strict: with both ranges at
// 400, a hornet at (1000, 500) notices a player with x between 600 and 1400 and y between 500 and
// 900.
bool DartingHornet::PlayerInWakeZone() const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const fw::Vector2 p = player->Position;
    const float range = static_cast<float>(PatrolRange);
    return p.Y > Position.Y && p.Y < Position.Y + static_cast<float>(WakeDepth) && p.X > Position.X - range &&
           p.X < Position.X + range;
}

// Dormant it never moves: it blinks, opens its eyes when the player comes below, and one step later
// wakes. Its frame at each step is a rule of its own: a random blink, or its eyes read off the player.
void DartingHornet::Doze(float ms) {
    if (!StepDue(Clock(), Dozing, ms)) return;
    // Once Frame is 2 the player is no longer tested, so leaving the zone does not stop the
    // waking. It takes two more steps: 2 to 3, then the change of Row.
    if (Frame == 2) {
        Frame = 3;
    } else if (Frame == 3) {
        Row = Active;
        Velocity.Y = 0.0f;
    } else {
        Frame = GameState::SharedRandom.Next(0, 1000) < hornet::BlinkChance ? 1 : 0;
        // Tested after the blink draw so that noticing the player overrides whichever frame was
        // drawn.
        if (PlayerInWakeZone()) Frame = 2;
    }
}

// Flap comes before the drag, so a fresh sideways dash of 3.4 already moves at 3.39 in the same
// update. Only the sideways speed is dragged; the vertical speed holds until the next dash.
void DartingHornet::Fly(float ms) {
    Sparkle();
    Flap(ms);
    if (Velocity.X > 0.0f)
        Velocity.X -= Drag;
    else if (Velocity.X < 0.0f)
        Velocity.X += Drag;
    MoveVertically();
    MoveHorizontally();
    const Player* player = GameState::PlayerInstance.get();
    Facing = player && Position.X > player->Position.X ? -1 : 1;
}

void DartingHornet::Sparkle() {
    // Each draw goes into its own variable because C++ leaves the order of evaluating call
    // arguments open; this keeps the sequence taken from the shared generator fixed.
    fw::Random& random = GameState::SharedRandom;
    const float ox = static_cast<float>(random.Next(-30, 30));
    const float vy = -0.1f - static_cast<float>(random.NextDouble());
    const int fade = random.Next(222, 300);
    const int rate = random.Next(4, 10);
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(ox, hornet::SparkRise), fw::Vector2(0.0f, vy), 1, 1, static_cast<float>(fade),
        fw::Color(0, 255, 0), 1, kind::KindParticleFleck, Depth - hornet::SparkDepthBelow, rate));
}

void DartingHornet::Flap(float ms) {
    const SheetStep step = Advance(Clock(), Flapping, ms);
    // Leaving when no frame step fell due makes the dash happen once on reaching DashFrame, not on
    // every update spent in it.
    if (!step) return;
    if (step.Ended) GameState::PlaySound(cue::CueHornetBuzz, Position);
    if (Frame != DashFrame) return;
    const Player* player = GameState::PlayerInstance.get();
    // With no player the hornet's own position stands in. Neither comparison then holds, so both
    // speeds come out negative and it dashes up and left.
    const fw::Vector2 p = player ? player->Position : Position;
    Velocity.Y = hornet::DashSpeed(p.Y > Position.Y);
    Velocity.X = hornet::DashSpeed(p.X > Position.X);
}

// While the drift is active it is added in full and the dash counts for half; afterwards the dash
// counts in full. Without a level the move stands unchecked.
void DartingHornet::MoveVertically() {
    if (DriftFrames > DriftFramesLeft) {
        Position.Y += DriftVelocity.Y;
        Position.Y += Velocity.Y / 2.0f;
    } else {
        Position.Y += Velocity.Y;
    }
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    foegrid::ForEachCellMet(grid, window, hornet::BodyBox(Position), foegrid::BlocksRegularFoe, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // The body's top edge against the cell's top picks the side. For a cell top at 640, a
        // centre at 660 (edge 644) goes below to 720, and a centre at 650 (edge 634) goes above to
        // 624.
        Position.Y = Position.Y - hornet::HalfBox > top ? top + hornet::PastCell : top - hornet::HalfBox;
    });
}

// Runs after the vertical pass, so the box it tests has already been lifted off floors and
// ceilings and does not take them for side walls. Here a hit also reverses the speed, which the
// vertical pass leaves alone.
void DartingHornet::MoveHorizontally() {
    const Level* level = GameState::CurrentLevel.get();
    // The window of the vertical pass, taken before this move.
    const CellWindow window = level ? CellWindow::Around(Position, 1, 2, level->Collision) : CellWindow{};
    if (DriftFrames <= DriftFramesLeft) {
        Position.X += Velocity.X;
    } else {
        Position.X += DriftVelocity.X;
        Position.X += Velocity.X / 2.0f;
    }
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    foegrid::ForEachCellMet(grid, window, hornet::BodyBox(Position), foegrid::BlocksRegularFoe, [&](int, int c) {
        Velocity.X = -Velocity.X;
        const float left = static_cast<float>(c * foegrid::Tile);
        Position.X = Position.X - hornet::HalfBox > left ? left + hornet::PastCell : left - hornet::HalfBox;
    });
}

void DartingHornet::Die() {
    // BeginDying refusing ends the call, which keeps the sound and the six fragments from being
    // repeated.
    if (!BeginDying()) return;
    GameState::PlaySound(cue::CueHornetDeath, Position);
    const struct { int Side, Kind; } pieces[] = {{8, 31}, {8, 31}, {4, 32}, {8, 31}, {8, 31}, {4, 32}};
    for (const auto& piece : pieces) SwarmHopper::SwarmFragment(Position, Facing, piece.Side, piece.Kind);
}

const FoeProperties& DartingHornet::FileProperties() {
    constexpr float ReachStep = 10.0f;  // world units
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const FoeProperties Properties{{
        FoeProperty::Of(&DartingHornet::WakeDepth)
            .File(key::KeyDartingHornetRange, Stored::Int)
            .Held(fw::Keys::W, edit::UpDown(ReachStep))
            .Shows(panel::Line1, "Reach below (W): "),
    }};
    return Properties;
}

}  // namespace game
