/*
 * Plays a fixed scene on the boss machinery, then hands over to the boss that is fought. An update
 * holds the player, lets the sequencer take the next entry of SceneTable, feeds the elapsed time
 * to the clock and runs the current action, which moves Position and calls EndAction when it is
 * through. Frame, RepeatCount and the clock are shared by the actions, so OnActionStart sets the
 * frame an action begins on. Some actions refill ShakeTime, and ShakeCamera drains it. The fall is
 * the way out: at the ground it calls Die, which creates a BurrowingWyrm, releases the player and
 * changes the song.
 */
#include "enemies/bosses/ScriptedBoss.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/HeavyArcingShot.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "objects/features/TalkingNpc.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace scriptedboss {

// The scene: the floor shakes, it rises and speaks, sprays, rattles, strikes the character, rises
// again, sprays and falls back, which ends the scene. The entries after the first fall are never
// reached; they keep the table whole.
const std::vector<int> SceneTable = {
    ScriptedBoss::Pause,  ScriptedBoss::Shake, ScriptedBoss::Rise,  ScriptedBoss::Spray,  ScriptedBoss::Rattle,
    ScriptedBoss::Strike, ScriptedBoss::Rise,  ScriptedBoss::Spray, ScriptedBoss::Rattle, ScriptedBoss::Fall,
    ScriptedBoss::Pause,  ScriptedBoss::Shake, ScriptedBoss::Rise,  ScriptedBoss::Spray,  ScriptedBoss::Rattle,
    ScriptedBoss::Strike, ScriptedBoss::Rise,  ScriptedBoss::Fall};

// The body's starting wave: offsets climb from 0 to 28 in steps of 4 and come back down, with 1
// beside the climbing half and -1 beside the returning half. The constructor copies it, so this
// table stays as it is.
const BurrowingWyrmSegment SceneBody[ScriptedBoss::SegmentCount] = {
    {0, 1},   {4, 1},   {8, 1},   {12, 1},  {16, 1},  {20, 1}, {24, 1}, {28, -1},
    {28, -1}, {24, -1}, {20, -1}, {16, -1}, {12, -1}, {8, -1}, {4, -1}, {0, -1}};

constexpr int ScenePlayerIdleHold = 250;
constexpr float ScenePauseMs = 100.0f;
constexpr int ScenePauseFrames = 2;
constexpr float SceneShakeMs = 80.0f;
constexpr int SceneShakeLastFrame = 4;
constexpr SheetAnimation SceneShakePose{.FrameMs = SceneShakeMs, .Last = SceneShakeLastFrame};
// RepeatCount is tested before it is raised, so counting from 0 the shake ends on its third round.
constexpr int SceneShakeRounds = 2;  // rounds after the first
constexpr int SceneShakePieces = 20;
constexpr float SceneSprayMs = 80.0f;
constexpr int SceneSprayShotEvery = 3;  // frames
constexpr int SceneSprayEndFrame = 16;
constexpr int SceneSprayLoopFrame = 5;
// Exceeded, not reached: counting from 0, six passes raise RepeatCount to 6 and the seventh ends
// the spray.
constexpr int SceneSprayRepeats = 5;
constexpr int SceneSprayPieces = 20;
constexpr float SceneSprayShotY = -3.0f;
constexpr float SceneShakeStart = 5.0f;
constexpr int SceneDustPoints = 20;
constexpr float SceneRiseSpeed = 6.0f;
constexpr float SceneRiseDrift = 4.0f;
constexpr float SceneFallSpeed = 6.0f;
constexpr float SceneFallShake = 10.0f;
constexpr float SceneFallShakeDecay = 0.96f;
constexpr float SceneClimbMs = 100.0f;
constexpr int SceneClimbLastFrame = 4;
constexpr float SceneRattleMs = 25.0f;
// Counting from 0, ticks 1 to 31 each move it and the 32nd ends the rattle.
constexpr int SceneRattleJolts = 31;
constexpr float SceneRattleTopY = 290.0f;
constexpr float SceneStrikeStepY = 8.0f;
constexpr float SceneStrikeStepX = 12.0f;
constexpr float SceneLungeStep = 4.0f;
constexpr float SceneLungeMs = 40.0f;
constexpr int SceneLungeFirstFrame = 6;
constexpr int SceneLungeHitFrame = 3;
constexpr int SceneStrikePieces = 3;
// Its actions' poses on the fighting frame's clock: the spray loops its last frames (each pass past
// the end a repeat), the climb loops (each turn a screech), the lunge counts down to frame 0.
constexpr SheetAnimation SceneSprayPose{
    .FrameMs = SceneSprayMs, .First = SceneSprayLoopFrame, .Last = SceneSprayEndFrame - 1};
constexpr SheetAnimation SceneClimbPose{.FrameMs = SceneClimbMs, .Last = SceneClimbLastFrame};
constexpr SheetAnimation SceneLungePose{
    .FrameMs = SceneLungeMs, .Last = SceneLungeFirstFrame, .End = SheetEnd::Hold, .Reverse = true};
constexpr float SceneShakeLoud = 0.5f;
constexpr float SceneShakeStep = 0.1f;
constexpr float SceneCameraShake = 5.0f;
constexpr float SceneCameraShakeDecay = 0.95f;
constexpr int SceneBodyPieceSide = 4;
constexpr int SceneBodyFirstKind = 30;
constexpr int SceneBodyKinds = 7;
constexpr int SceneFallRow = 4;
constexpr int SceneStrikeRow = 4;
constexpr int SceneClimbRow = 1;
constexpr float SceneHeadShift = 32.0f;  // it always faces left
constexpr float SceneSegmentSpacing = 32.0f;
constexpr float SceneSegmentDepthStep = 0.1f;

// Draws whole numbers only, so a caller that wants finer steps has to divide the result or add
// SceneFraction.
float SceneR(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }
float SceneFraction() { return static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f; }

// The character's burst: pieces of a size and kind, their velocities drawn per piece.
struct SceneBurstPiece {
    int Count;
    int Width;
    int Height;
    int Kind;
    int VxMin, VxMax, VyMin, VyMax;  // Random ranges; tenths of a unit when Tenths
    bool Tenths;
};
// One character makes 45 pieces: five single large ones, then 30 and 10 small ones whose speeds
// are given in tenths, so -120 to 120 means -12 to 12.
const SceneBurstPiece SceneCharacterBurst[] = {
    {1, 16, 16, 0, -10, -5, -4, -3, false},   {1, 16, 16, 1, 5, 10, -4, -3, false},
    {1, 36, 16, 3, -6, 6, -4, -3, false},     {1, 16, 8, 4, 4, 6, -4, -3, false},
    {1, 16, 8, 5, 4, 6, -4, -3, false},       {30, 4, 4, 8, -120, 120, -120, -20, true},
    {10, 8, 8, 7, -120, 120, -120, -20, true}};

}  // namespace scriptedboss
}  // namespace

ScriptedBoss::ScriptedBoss(fw::Vector2 position)
    : BossFrame(position,
                Setup{kind::KindScriptedBoss, {64.0f, 64.0f}, DefaultHealth, scriptedboss::SceneTable, Pause, 39.0}) {
    Texture = LoadSheet(asset::AssetWyrmHead);
    SegmentTexture = LoadSheet(asset::AssetWyrmSegment);
    Facing = -1;
    Flip = fw::SpriteEffects::FlipHorizontally;
    // Begins with an action marked as finished, so the sequencer has a reason to take an entry
    // from the table on the first update.
    ActionDone = true;
    // Each instance needs its own copy, because WriggleBody works on Segments at every update.
    Segments.assign(scriptedboss::SceneBody, scriptedboss::SceneBody + SegmentCount);
}

// Picks the head sheet's row for an action. Values from Pause to Spray double as row numbers, so
// renumbering those actions changes the picture; any other value without a case falls back to the
// Pause row.
int ScriptedBoss::HeadRow(int state) {
    switch (state) {
        case Strike:
            return scriptedboss::SceneStrikeRow;
        case Fall:
            return scriptedboss::SceneFallRow;
        case Rise:
        case Rattle:
            return scriptedboss::SceneClimbRow;
        default:
            return state >= Pause && state <= Spray ? state : Pause;
    }
}

void ScriptedBoss::Update(const fw::GameTime& gameTime) {
    // The player it holds still is held as a script holds him, which no hit reaches: its sprays fall
    // where he stands, and a player killed where he cannot move would meet the scene again for ever.
    if (Player* player = GameState::PlayerInstance.get()) {
        // Both fields are written again at every update, so the hold lasts as long as the scene
        // runs. Die clears Scripted later in the same update as the landing, which is why the hold
        // has to come first.
        player->ActivityTimer = scriptedboss::ScenePlayerIdleHold;
        player->Scripted = true;
    }
    StepSequencer();
    // The clock is fed before the action runs, since Advance and Tick inside the actions work from
    // the time it has gathered.
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    RunAction(gameTime);
    // Comes after the action so that the body follows the position just reached.
    BurrowingWyrm::WriggleBody(Segments, Position);
    ShakeCamera();
    Enemy::Update(gameTime);
}

void ScriptedBoss::OnActionStart(int action) {
    // The strike's animation counts down, so it has to begin on frame 6; the other actions count
    // up from 0 or, like the rattle, choose their own frame.
    Restart(Clock(), action == Strike ? scriptedboss::SceneLungeFirstFrame : 0);
    if (action == Fall || action == Rise) {
        GameState::PlaySound(action == Fall ? cue::CueWyrmDive : cue::CueWyrmRise, Position);
        GameState::PlaySound(cue::CueWyrmRumble, Position);
    }
}

void ScriptedBoss::Die() {
    // The fall calls this at the ground, and a second call would add another wyrm and restart the
    // song.
    if (!Alive) return;  // the wyrm boss comes once
    Alive = false;
    auto wyrm = std::make_shared<BurrowingWyrm>(WyrmStart);
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(wyrm);
    if (Notices* hud = Notices::Current()) {
        hud->Boss = wyrm;
        hud->BossBarVisible = true;
        hud->BossName = text::TextBossNameWyrm;
        // Taken from the new wyrm before anything can hurt it, so the bar's maximum is its full
        // health.
        hud->BossMaxHealth = static_cast<float>(wyrm->Health);
    }
    if (Player* player = GameState::PlayerInstance.get()) {
        player->ControlsLocked = false;
        // Undoes the hold that Update sets. ActivityTimer is left at its last value.
        player->Scripted = false;
    }
    fw::MediaPlayer::Stop();
    // Without a content manager the song becomes null, and the music simply stays stopped.
    GameState::CurrentSong =
        GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), song::SongWyrm) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

// ShakeTime counts updates, not milliseconds: from 5.0 it loses 0.1 a call and shakes the camera
// while above 0.5, so the shaking outlasts the last refill by about 45 updates.
void ScriptedBoss::ShakeCamera() {
    if (ShakeTime <= 0.0f) return;
    if (ShakeTime > scriptedboss::SceneShakeLoud && GameState::CameraInstance)
        GameState::CameraInstance->Shake(scriptedboss::SceneCameraShake, scriptedboss::SceneCameraShakeDecay);
    ShakeTime -= scriptedboss::SceneShakeStep;
}

// ---- The states -----------------------------------------------------------------------------------

bool ScriptedBoss::Act(int action, const fw::GameTime&) {
    switch (action) {
        case Pause:
            // Two frames of 100 ms played once, so the pause lasts about 200 ms.
            if (Advance(Clock(), SheetAnimation{.FrameMs = scriptedboss::ScenePauseMs,
                                                .Last = scriptedboss::ScenePauseFrames - 1})
                    .Ended)
                EndAction();
            return true;
        case Shake:
            StepShake();
            return true;
        case Spray:
            StepSpray();
            return true;
        case Rise:
            StepRise();
            return true;
        case Fall:
            StepFall();
            return true;
        case Rattle:
            StepRattle();
            return true;
        case Strike:
            StepStrike();
            return true;
        default:
            // Reports that the action has no step, so the table can move on instead of waiting for
            // an end that would not come.
            return false;
    }
}

// Throws small body pieces from a box 32 to either side of Position, 48 above it and 16 below. The
// sign mirrors the sideways range: 5 to 11 with sign -1 flies left at 5 to 11, while a range such
// as -11 to 11 scatters both ways.
void ScriptedBoss::BodyDebris(int count, int vxMin, int vxMax, int sign) const {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    for (int i = 0; i < count; ++i) {
        const fw::Vector2 at(scriptedboss::SceneR(x - 32, x + 32), scriptedboss::SceneR(y - 48, y + 16));
        const fw::Vector2 velocity(static_cast<float>(sign) * scriptedboss::SceneR(vxMin, vxMax),
                                   scriptedboss::SceneR(-6, -3));
        const float spin = scriptedboss::SceneR(-18, 18);
        const float depth = scriptedboss::SceneR(52, 80) + scriptedboss::SceneFraction();
        const int kind = scriptedboss::SceneBodyFirstKind + GameState::SharedRandom.Next(scriptedboss::SceneBodyKinds);
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(
            at, velocity, scriptedboss::SceneBodyPieceSide, scriptedboss::SceneBodyPieceSide, spin, depth, kind));
    }
}

void ScriptedBoss::StepShake() {
    const SheetStep step = Advance(Clock(), scriptedboss::SceneShakePose);
    // Everything below happens once per animation step, so the pieces come in bursts of 20: five
    // steps a round over three rounds make 300.
    if (!step) return;
    if (Frame == 1) GameState::PlaySound(cue::CueWyrmShake, Position);
    if (step.Ended) {
        if (RepeatCount >= scriptedboss::SceneShakeRounds)
            EndAction();
        else
            RepeatCount += 1;
    }
    BodyDebris(scriptedboss::SceneShakePieces, -11, 11, 1);
}

void ScriptedBoss::StepSpray() {
    switch (Frame) {
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
            // Placed before Advance, so it throws pieces on every update that shows one of these
            // frames, not once per step. The upper speed bound grows with the repeats, from 11 on
            // the first pass to 17 on the last.
            BodyDebris(scriptedboss::SceneSprayPieces, 5, RepeatCount + 11, Facing);
            break;
        default:
            break;
    }
    const SheetStep step = Advance(Clock(), scriptedboss::SceneSprayPose);
    if (!step) return;
    // The first pass runs from frame 0 and shoots on 3, 6, 9, 12 and 15; later passes start at
    // frame 5 and shoot on the last four. Seven passes give 5 + 6 * 4 = 29 shots.
    if (!step.Ended && Frame % scriptedboss::SceneSprayShotEvery == 0) {
        const float vx = static_cast<float>(Facing) * scriptedboss::SceneR(5, 12);
        GameState::Projectiles.push_back(
            std::make_shared<HeavyArcingShot>(Position, fw::Vector2(vx, scriptedboss::SceneSprayShotY)));
    }
    if (!step.Ended) return;
    if (RepeatCount > scriptedboss::SceneSprayRepeats)
        EndAction();
    else
        RepeatCount += 1;
}

void ScriptedBoss::StepRise() {
    ShakeTime = scriptedboss::SceneShakeStart;
    BurrowingWyrm::ThrowDust(Position.X, Facing, scriptedboss::SceneDustPoints);
    if (Position.Y > TopY) {
        Position.Y -= scriptedboss::SceneRiseSpeed;
    } else {
        // The steps of 6 can overshoot, so the height is set exactly before the action ends.
        Position.Y = TopY;
        EndAction();
        Restart(Clock(), 0);
        // The table rises more than once, but the flag lets only the first arrival at the top
        // speak.
        if (DialoguePending) {
            DialoguePending = false;
            DialogueScripts::Run(
                RiseScript, GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f));
            GameState::PlaySound(cue::CueWyrmScreech, Position);
        }
    }
    // Sideways drift is not snapped and does not hold the action open: reaching TopY ends the rise
    // wherever X has got to.
    if (Position.X < HomeX) Position.X += scriptedboss::SceneRiseDrift;
    Climb();
}

void ScriptedBoss::StepFall() {
    if (GameState::CameraInstance)
        GameState::CameraInstance->Shake(scriptedboss::SceneFallShake, scriptedboss::SceneFallShakeDecay);
    if (Position.Y < GroundY) {
        Position.Y += scriptedboss::SceneFallSpeed;
    } else {
        Position.Y = GroundY;
        // No EndAction here: Die ends the scene itself, so the table does not move past the fall.
        Die();
    }
    Climb();
}

// The climbing animation of a rise or a fall; each turn of it screeches.
void ScriptedBoss::Climb() {
    if (Advance(Clock(), scriptedboss::SceneClimbPose).Ended) GameState::PlaySound(cue::CueWyrmScreech, Position);
}

void ScriptedBoss::StepRattle() {
    ShakeTime = scriptedboss::SceneShakeStart;
    Frame = GameState::SharedRandom.Next(2);  // its own rule: a random frame
    // Uses the bare tick instead of Advance, because the frame is random and cannot tell when a
    // period is over.
    if (Tick(scriptedboss::SceneRattleMs)) {
        if (RepeatCount == 5) GameState::PlaySound(cue::CueWyrmScreech, Position);
        if (RepeatCount == 10) GameState::PlaySound(cue::CueWyrmRattle, Position);
        if (RepeatCount == 15) GameState::PlaySound(cue::CueWyrmRattleLow, Position);
        if (RepeatCount >= scriptedboss::SceneRattleJolts) {
            GameState::PlayCueSequence(
                {cue::CueWyrmClose, cue::CueWyrmScreech, cue::CueWyrmRattle, cue::CueWyrmRattleLow}, {1, 25, 25});
            EndAction();
        } else {
            RepeatCount += 1;
            const float dx = scriptedboss::SceneR(-6, 7);
            const float dy = scriptedboss::SceneR(-6, 7);
            // Jolts add up with no pull back to a centre, so the rattle wanders; only its upward
            // drift is limited, by the clamp below.
            Position += fw::Vector2(dx, dy);
        }
    }
    if (Position.Y < scriptedboss::SceneRattleTopY) Position.Y = scriptedboss::SceneRattleTopY;
}

void ScriptedBoss::StepStrike() {
    ShakeTime = scriptedboss::SceneShakeStart;
    BodyDebris(scriptedboss::SceneStrikePieces, -11, 11, 1);
    // First the approach, 8 down and 12 left an update, with the animation held on frame 6. The
    // test is repeated during the lunge, so rising above StrikePoint.Y on the way back brings it
    // here again.
    if (Position.Y < StrikePoint.Y || Position.X > StrikePoint.X) {
        if (Position.Y < StrikePoint.Y) Position.Y += scriptedboss::SceneStrikeStepY;
        if (Position.X > StrikePoint.X) Position.X -= scriptedboss::SceneStrikeStepX;
        return;
    }
    // Frames 6, 5 and 4 drive it down by 4 an update; from the hit frame 3 on it draws back up at
    // the same speed.
    Position.Y +=
        Frame > scriptedboss::SceneLungeHitFrame ? scriptedboss::SceneLungeStep : -scriptedboss::SceneLungeStep;
    const SheetStep step = Advance(Clock(), scriptedboss::SceneLungePose);
    if (!step) return;
    // Reached only on an update that changed the frame, so frame 3 lands one blow although it
    // stays on show longer.
    if (Frame == scriptedboss::SceneLungeHitFrame) StrikeTheCharacter();
    if (step.Ended) EndAction();
}

// The lunge lands: the hall's character is gone in a burst of pieces.
void ScriptedBoss::StrikeTheCharacter() const {
    GameState::PlaySound(cue::CueWyrmStrike, Position);
    if (GameState::DialogueBoxAltInstance) GameState::DialogueBoxAltInstance->Lines.clear();
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        // Holds its own reference, so the object outlives the burst whatever happens to the list.
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        if (!dynamic_cast<TalkingNpc*>(object.get())) continue;
        object->Alive = false;
        const fw::Vector2 at = object->Position + fw::Vector2(32.0f, 32.0f);
        for (const scriptedboss::SceneBurstPiece& piece : scriptedboss::SceneCharacterBurst) {
            for (int n = 0; n < piece.Count; ++n) {
                const float depth = scriptedboss::SceneR(52, 70) + scriptedboss::SceneFraction();
                float vx = scriptedboss::SceneR(piece.VxMin, piece.VxMax);
                float vy = scriptedboss::SceneR(piece.VyMin, piece.VyMax);
                if (piece.Tenths) {
                    vx /= 10.0f;
                    vy /= 10.0f;
                }
                const float spin = scriptedboss::SceneR(-18, 18);
                GameState::Debris.push_back(std::make_shared<TumblingDebris>(at, fw::Vector2(vx, vy), piece.Width,
                                                                             piece.Height, spin, depth, piece.Kind));
            }
        }
        // Only the first talking character in the list is struck. With none there, the cue and the
        // emptied dialogue lines are the whole effect.
        return;
    }
}

void ScriptedBoss::Draw(fw::SpriteBatch& batch) {
    // The head is placed from the first segment's offset, and front() on an empty vector is
    // undefined.
    if (Segments.empty()) return;
    const float x = static_cast<float>(static_cast<int>(Position.X));
    const float y = static_cast<float>(static_cast<int>(Position.Y));
    const int row = HeadRow(CurrentAction);
    // Climb keeps advancing Frame during a fall to time its screeches, but the fall shows a single
    // picture.
    const int frame = CurrentAction == Fall ? 0 : Frame;
    // The wyrm's own pictures.
    DrawFrame(batch, Texture, BurrowingWyrm::HeadSheet,
              fw::Vector2(static_cast<float>(Segments.front().Offset) + x + scriptedboss::SceneHeadShift, y),
              {frame, row}, {.Effects = Flip, .Depth = Depth + 1.0f});
    // Segments hang downwards 32 apart and each lies 0.1 lower in depth than the one before: the
    // sixteenth is 480 below the first, at Depth - 1.5.
    for (size_t i = 0; i < Segments.size(); ++i) {
        const float at = static_cast<float>(i);
        DrawFrame(batch, SegmentTexture, BurrowingWyrm::SegmentSheet,
                  fw::Vector2(static_cast<float>(Segments[i].Offset) + x, y + scriptedboss::SceneSegmentSpacing * at),
                  0, {.Effects = Flip, .Depth = Depth - at * scriptedboss::SceneSegmentDepthStep});
    }
}

}  // namespace game
