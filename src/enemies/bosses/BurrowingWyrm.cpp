/*
 * Drives a boss that alternates between a raised column and a dive, taking its attacks from a
 * looping table. Each update takes the next entry if the last action has finished, runs it, then
 * applies the steps that belong to every action: body contact, hatch waking, wriggle, facing and
 * camera shake. The defeat is run as one more action rather than through the frame's dying phase,
 * so those steps go on during it until Alive is cleared. Hits only lower Health, which the hatch
 * waking then reads, while Segments is shared by the wriggle and the drawing.
 */
#include "enemies/bosses/BurrowingWyrm.h"

#include <algorithm>
#include <memory>

#include "combat/Projectile.h"
#include "enemies/LevelFoes.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/FoeWaveSpawner.h"
#include "objects/features/TemporarySprite.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace wyrm {

// The wyrm's loop: it comes up, attacks, goes down, moves under the player's half and comes up again.
const std::vector<int> ActionTable = {
    BurrowingWyrm::Pause, BurrowingWyrm::Rise,    BurrowingWyrm::Fan,    BurrowingWyrm::Volley, BurrowingWyrm::Idle,
    BurrowingWyrm::Dive,  BurrowingWyrm::Burrow,  BurrowingWyrm::Rise,   BurrowingWyrm::Brood,  BurrowingWyrm::Shudder,
    BurrowingWyrm::Fan,   BurrowingWyrm::Dive,    BurrowingWyrm::Burrow, BurrowingWyrm::Rise,   BurrowingWyrm::Volley,
    BurrowingWyrm::Idle,  BurrowingWyrm::Fan,     BurrowingWyrm::Dive,   BurrowingWyrm::Pause,  BurrowingWyrm::Burrow,
    BurrowingWyrm::Rise,  BurrowingWyrm::Shudder, BurrowingWyrm::Brood,  BurrowingWyrm::Fan,    BurrowingWyrm::Idle,
    BurrowingWyrm::Dive};

// The segments' starting displacements and directions: a triangle wave along the body.
const BurrowingWyrmSegment SegmentLayout[BurrowingWyrm::SegmentCount] = {
    {0, 1}, {4, 1}, {8, 1}, {12, 1}, {16, 1}, {20, 1}, {24, 1}, {28, -1}, {28, -1}, {24, -1}};

constexpr double DamageFactor = static_cast<double>(1.3f);  // just below 1.3
constexpr float KnockSplitX = 1000.0f;
const fw::Vector2 Knock{10.0f, -12.0f};
constexpr int ContactDamage = 2;
// The test is strict, so a segment reaches 28 before it turns: 27, 28, 27 on one side and -27,
// -28, -27 on the other.
constexpr int SegmentTurn = 27;  // a segment turns back beyond this displacement
constexpr float ShakeLoud = 0.5f;
constexpr float ShakeStep = 0.1f;
constexpr float ShakeStrength = 6.0f;
constexpr float ShakeDecay = 0.95f;
constexpr int SpawnerEighths = 8;
constexpr float HeadOffsetFacingLeft = 32.0f;
constexpr float SegmentSpacing = 32.0f;
constexpr float SegmentDepthStep = 0.1f;

}  // namespace wyrm
}  // namespace

// The depth base of 39 with the default spread leaves the boss within one unit above 39, which
// Draw's depth offsets build on.
BurrowingWyrm::BurrowingWyrm(fw::Vector2 position)
    : BossFrame(position,
                Setup{kind::KindBurrowingWyrm, {64.0f, 64.0f}, DefaultHealth, wyrm::ActionTable, Pause, 39.0}) {
    Texture = LoadSheet(asset::AssetWyrmHead);
    SegmentTexture = LoadSheet(asset::AssetWyrmSegment);
    FlashRowOffset = FlashRowShift * HeadSheet.FrameHeight;
    Facing = 1;
    Flip = fw::SpriteEffects::None;
    // No waiting state: the first update takes the table's first entry.
    ActionDone = true;
    // A copy, so that this wyrm can move and lose segments without touching the shared layout.
    Segments.assign(wyrm::SegmentLayout, wyrm::SegmentLayout + SegmentCount);
}

// The factor is slightly under 1.3 and the result is truncated, so 10 gives 12, not 13, and 3
// gives 3.
int BurrowingWyrm::ScaledDamage(int damage) {
    return static_cast<int>(static_cast<double>(damage) * wyrm::DamageFactor);
}

// Only actions 0 to 4 have their own row; Rise, Dive, Shudder, Burrow and Defeat borrow the Idle
// row. Keeping the result within 0 to 4 lets Draw add the flash shift and stay in rows 5 to 9.
int BurrowingWyrm::HeadRow(int action) { return action >= Pause && action <= Volley ? action : Idle; }

void BurrowingWyrm::Update(const fw::GameTime& gameTime) {
    // The defeat runs to its end: a finished action's flag never takes the wyrm back to its table.
    if (CurrentAction != Defeat) StepSequencer();
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    RunAction(gameTime);
    if (!Alive) return;  // blown apart: nothing of it is left to touch or move
    BodyContact();
    WakeSpawners();
    WriggleBody(Segments, Position);
    FaceThePlayer();
    StepShake();
    Enemy::Update(gameTime);
}

// Runs for actions taken from the table. Die sets Defeat directly, so the clock is not restarted
// here for it.
void BurrowingWyrm::OnActionStart(int action) {
    Restart(Clock(), 0);
    if (action == Dive || action == Rise) {
        GameState::PlaySound(action == Dive ? cue::CueWyrmDive : cue::CueWyrmRise, Position);
        GameState::PlaySound(cue::CueWyrmRumble, Position);
    }
}

// Replaces the common hit rules, so dropped and heavy shots get no special damage. Below 1 health
// the method returns before touching the shot, which is therefore not stopped. Health may end
// below zero, and Die is not called from here.
void BurrowingWyrm::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = HitFlashTime;
    Health -= ScaledDamage(shot.Damage);
    shot.SpawnImpactDebris(0, Position);
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void BurrowingWyrm::TouchPlayer() {
    if (Player* player = GameState::PlayerInstance.get())
        player->TakeDamage(wyrm::ContactDamage, 0, fw::Vector2(0.0f, 0.0f));
}

void BurrowingWyrm::Die() {
    // Makes repeated calls harmless: the achievement, the story value and the killing of other
    // foes happen once.
    if (CurrentAction == Defeat) return;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(AchievementId());
    CurrentAction = Defeat;
    if (GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = true;
    // The story value is taken here at the start of the defeat, as DefeatStory keeps its default
    // of writing none.
    story::Take(DefeatStoryValue, story::ByFoe);
    // Two full passes: every other foe is told to die twice.
    if (Level* level = GameState::CurrentLevel.get()) {
        for (int pass = 0; pass < 2; ++pass) KillFoesOfOtherKinds(*level, *this);
    }
    ClearShots();
}

// While risen its body is a column: a player anywhere beside it, at any height, is hurt.
void BurrowingWyrm::BodyContact() const {
    Player* player = GameState::PlayerInstance.get();
    // Y grows downwards, so a smaller Y means further out of the floor: 350 is risen, 720 is
    // dived.
    if (!player || Position.Y >= RisenBelowY) return;
    const float centre = player->Position.X + playertuning::BodyHalf;
    if (centre <= Position.X - BodyHalfWidth || centre >= Position.X + BodyHalfWidth) return;
    // The side depends on where the wyrm stands, not on the player's side of it: beyond 1000 the
    // throw is to the left, otherwise to the right.
    const fw::Vector2 knock = Position.X > wyrm::KnockSplitX ? fw::Vector2(-wyrm::Knock.X, wyrm::Knock.Y) : wyrm::Knock;
    player->TakeDamage(wyrm::ContactDamage, 0, knock);
}

// Each time the health falls below the next eighth one more wall hatch opens; at the last stages
// every hatch still shut opens.
void BurrowingWyrm::WakeSpawners() {
    Level* level = GameState::CurrentLevel.get();
    // With a MaxHealth of 150 an eighth is 18, so stage 6 gives way when health drops below 108,
    // the next at 90, 72, 54 and 36. The floor of 1 prevents a division by zero when MaxHealth is
    // under 8.
    const int eighth = std::max(1, MaxHealth / wyrm::SpawnerEighths);
    const int healthLevel = Health / eighth;
    if (SpawnerStage >= 2) {
        if (SpawnerStage <= healthLevel) return;
        // One stage at most is spent per frame, so a hit that crosses several thresholds is worked
        // off over the following frames. The stage is spent even if no hatch opens.
        SpawnerStage -= 1;
        const int n = GameState::SharedRandom.Next(1, SpawnerStage);
        if (!level) return;
        int dormant = 0;
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            auto* spawner = dynamic_cast<FoeWaveSpawner*>(level->Objects[i].get());
            // Counts dormant hatches only and stops at the n-th; if fewer than n are left, none
            // wakes this time.
            if (!spawner || !spawner->Dormant() || ++dormant != n) continue;
            const fw::Vector2 offset = spawner->Offset();
            spawner->Wake();
            GameState::PlaySound(cue::CueWyrmWake, Position - offset);
            // Appending may reallocate the object list, so the loop is left straight afterwards.
            level->Objects.push_back(
                std::make_shared<TemporarySprite>(spawner->Position + fw::Vector2(64.0f, 0.0f) - offset));
            break;
        }
        return;
    }
    if (!level) return;
    // Reached from the frame after the stage falls to 1, and repeated each frame, so a hatch found
    // dormant later is woken too.
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        auto* spawner = dynamic_cast<FoeWaveSpawner*>(level->Objects[i].get());
        if (!spawner || !spawner->Dormant()) continue;
        spawner->Wake();
        GameState::PlaySound(cue::CueWyrmWake, Position);
    }
}

void BurrowingWyrm::WriggleBody(std::vector<BurrowingWyrmSegment>& body, fw::Vector2& position) {
    for (BurrowingWyrmSegment& cell : body) {
        cell.Offset += cell.Step;
        // Segments must start within 28 of the centre line: one further out would still be beyond
        // the limit after its first step back and would flip direction every frame.
        if (cell.Offset > wyrm::SegmentTurn || cell.Offset < -wyrm::SegmentTurn) cell.Step = -cell.Step;
    }
    // The head follows the first segment's side, with an offset of zero counting as left.
    if (!body.empty()) position.X += body.front().Offset >= 1 ? SwayStep : -SwayStep;
}

void BurrowingWyrm::FaceThePlayer() {
    const Player* player = GameState::PlayerInstance.get();
    // Without a player the centre equals Position.X, which fails the strict test below and faces
    // the wyrm left.
    const float centre = player ? player->Position.X + playertuning::BodyHalf : Position.X;
    Facing = centre > Position.X ? 1 : -1;
    Flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
}

void BurrowingWyrm::StepShake() {
    if (ShakeTime <= 0.0f) return;
    // The last half unit only runs the timer down. From 5.0, at 0.1 a frame, the camera shakes for
    // about 45 frames; the count is in frames, not milliseconds.
    if (ShakeTime > wyrm::ShakeLoud && GameState::CameraInstance)
        GameState::CameraInstance->Shake(wyrm::ShakeStrength, wyrm::ShakeDecay);
    ShakeTime -= wyrm::ShakeStep;
}

void BurrowingWyrm::Draw(fw::SpriteBatch& batch) {
    // Once the last segment is gone the head vanishes too, since its place is taken from the first
    // segment.
    if (Segments.empty()) return;
    const float x = static_cast<float>(static_cast<int>(Position.X));
    const float y = static_cast<float>(static_cast<int>(Position.Y));
    int row = HeadRow(CurrentAction);
    if (HitFlash > 1.0f) row += FlashRowShift;
    const float shift = Facing == -1 ? wyrm::HeadOffsetFacingLeft : 0.0f;
    // The head sways with the first segment and lies one depth unit from the body's base depth,
    // while each segment down the column steps 0.1 the other way, the tenth reaching Depth - 0.9.
    DrawFrame(batch, Texture, HeadSheet, fw::Vector2(static_cast<float>(Segments.front().Offset) + x + shift, y),
              {Frame, row}, {.Effects = Flip, .Depth = Depth + 1.0f});
    for (size_t i = 0; i < Segments.size(); ++i) {
        const float at = static_cast<float>(i);
        DrawFrame(batch, SegmentTexture, SegmentSheet,
                  fw::Vector2(static_cast<float>(Segments[i].Offset) + x, y + wyrm::SegmentSpacing * at), 0,
                  {.Effects = Flip, .Depth = Depth - at * wyrm::SegmentDepthStep});
    }
}

}  // namespace game
