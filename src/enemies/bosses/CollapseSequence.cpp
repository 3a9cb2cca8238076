/*
 * Runs a scripted room collapse as a timed state machine and draws its pieces. Update adds the
 * elapsed milliseconds to StateTimer, and a state hands on to the next once its limit is passed,
 * except the fall, which ends by height. CeilingFalls and Crash hold the one-time effects fired on
 * two of those changes, while Draw chooses which pictures to show from State. Beyond idle
 * animation nothing happens until State is set to Rumble from outside. Positions are fixed room
 * coordinates, so the scene fits one layout.
 */
#include "enemies/bosses/CollapseSequence.h"

#include <string>
#include <typeinfo>

#include "combat/Particle.h"
#include "combat/TumblingDebris.h"
#include "enemies/bosses/BossSheets.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace collapse {

// Home is also where the machine is drawn until it rises; the 104 pixels from here up to RestY are
// climbed one per update.
const fw::Vector2 Home(956.0f, 464.0f);
const fw::Vector2 SlabAt(780.0f, 64.0f);
const fw::Vector2 FloorAt(768.0f, 640.0f);
constexpr int FrameMs = 100;
// The machine's four frames in a loop; the run-up's frames up to 16, then 15 and 16 in turn.
constexpr SheetAnimation MachinePose{.FrameMs = static_cast<float>(FrameMs), .Last = 3};
constexpr SheetAnimation SlabPose{.FrameMs = static_cast<float>(FrameMs), .Last = 6};  // the ceiling slab's
constexpr SheetAnimation RunUpPose{.FrameMs = static_cast<float>(FrameMs), .First = 15, .Last = 16};
constexpr int RumbleMs = 2000;
constexpr int CeilingMs = 500;
constexpr int RiseMs = 1000;
constexpr int RunUpMs = 2000;
constexpr float RumbleShake = 8.0f;
constexpr float RumbleDecay = 9.5f;  // the camera keeps any decay inside its own bounds
constexpr float BigShake = 16.0f;
constexpr float BigDecay = 0.98f;
constexpr float FallStep = 20.0f;
constexpr float ClimbStep = 8.0f;
constexpr float ThrowUp = -14.0f;
constexpr int CeilingPieces = 30;
constexpr int CrashPieces = 40;

void Shake(float strength, float decay) {
    if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
}

fw::Vector2 CameraAt() {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2(0.0f, 0.0f);
}

}  // namespace collapse
}  // namespace

// The given position is kept just as SpawnPosition; the machine itself starts at Home whatever is
// passed in.
CollapseSequence::CollapseSequence(fw::Vector2 position) {
    KindName = kind::KindCollapseSequence;
    Position = collapse::Home;
    SpawnPosition = position;
    Size = fw::Vector2(128.0f, 128.0f);
    // Gives a depth from 70.00 to 70.99, for example 70.42 for a roll of 42. Draw uses fixed
    // depths instead, so what counts here is the whole part, 70, around which Crash spreads its
    // smoke.
    Depth = static_cast<float>(70.0 + static_cast<double>(GameState::SharedRandom.Next(100)) / 100.0);
    Texture = LoadSheet(asset::AssetCollapseMachine);
    SlabTexture = LoadSheet(asset::AssetCollapseSlab);
    RunTexture = LoadSheet(asset::AssetCollapseMachineRun);
    FloorTexture = LoadSheet(asset::AssetCollapseFloor);
    FlameTexture = LoadSheet(asset::AssetBossFlame);
    Health = 10;
}

void CollapseSequence::StepIdleAnimation(int ms) {
    Advance(Slab, collapse::SlabPose, static_cast<float>(ms));
    StepMachine(ms);
}

void CollapseSequence::StepMachine(int ms) { Advance(Clock(), collapse::MachinePose, static_cast<float>(ms)); }

// Does not pass on to Enemy::Update, so none of the base's per-update work runs for the scene. A
// time limit must be exceeded, not met, and the excess is dropped: with 16 ms updates CeilingDown
// stands at 496 after 31 of them and ends on the 32nd at 512.
void CollapseSequence::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // Covers the waiting, rumbling and ceiling states; Rising steps the machine itself below, so
    // its frame is not advanced twice in one update.
    if (State < Rising) StepIdleAnimation(ms);
    switch (State) {
        case Rumble:
        case CeilingDown:
            collapse::Shake(collapse::RumbleShake, collapse::RumbleDecay);
            StateTimer += ms;
            if (State == Rumble && StateTimer > collapse::RumbleMs) {
                StateTimer = 0;
                State = CeilingDown;
                CeilingFalls();
            } else if (State == CeilingDown && StateTimer > collapse::CeilingMs) {
                StateTimer = 0;
                State = Rising;
                GameState::PlaySound(cue::CueCollapseRise, Position);
                collapse::Shake(collapse::BigShake, collapse::BigDecay);
            }
            break;
        case Rising:
            // The climb goes by updates, not by time, so how far the machine gets in Rising and
            // RunUp together depends on the update rate.
            if (Position.Y > RestY) Position.Y -= 1.0f;
            StateTimer += ms;
            if (StateTimer > collapse::RiseMs) {
                StateTimer = 0;
                State = RunUp;
                collapse::Shake(collapse::BigShake, collapse::BigDecay);
            } else {
                StepMachine(ms);
            }
            break;
        case RunUp:
            StateTimer += ms;
            if (StateTimer > collapse::RunUpMs) {
                StateTimer = 0;
                State = Falling;
                collapse::Shake(collapse::BigShake, collapse::BigDecay);
                break;
            }
            if (Position.Y > RestY) Position.Y -= 1.0f;
            StepRunUp(ms);
            break;
        case Falling:
            // The height is tested before moving, so the crash comes one update after the line is
            // reached: from 360, seven steps of 20 give 500, and the eighth update crashes.
            if (Position.Y >= CrashY) {
                Crash();
            } else {
                Position.Y += collapse::FallStep;
            }
            break;
        case Risen:
            // Steps of 8 can pass RestY by less than 8: from 500 the machine takes 18 steps and
            // stops at 356.
            if (Position.Y > RestY) Position.Y -= collapse::ClimbStep;
            break;
        default:
            break;
    }
}

// The run-up: footsteps on its way up to frame 16, then a roar on every second step between 15 and 16.
void CollapseSequence::StepRunUp(int ms) {
    // Taken before Advance changes it, so a footstep sounds as frame 1, 5 or 9 is left. The clock
    // carries on from whatever frame Rising ended with.
    const int stepping = Frame;
    const SheetStep step = Advance(Clock(), collapse::RunUpPose, static_cast<float>(ms));
    if (!step) return;
    if (stepping == 1 || stepping == 5 || stepping == 9) GameState::PlaySound(cue::CueCollapseStep, Position);
    if (step.Ended) GameState::PlaySound(cue::CueCollapseRoar, collapse::CameraAt());
}

void CollapseSequence::CeilingFalls() {
    GameState::PlayCueSequence({cue::CueBossWreck, cue::CueBossWreck, cue::CueBossBurst}, {75, 50});
    const std::string current = GameState::CurrentSong ? GameState::CurrentSong->Name() : std::string();
    // A collapse song already current is left to run on rather than started over. Otherwise the
    // old one is stopped first, and without a content manager the current song becomes null and no
    // new one plays.
    if (current.find(song::SongPartCollapse) == std::string::npos) {
        fw::MediaPlayer::Stop();
        GameState::CurrentSong =
            GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), song::SongCollapse) : nullptr;
        if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
    }
    collapse::Shake(collapse::BigShake, collapse::BigDecay);
    fw::Random& random = GameState::SharedRandom;
    // Fills the area from 832 to 1067 across and 96 to 255 down with kinds 410 to 424, as the
    // upper end of a Next range is not included. The second loop puts kinds 424 to 439 lower down.
    for (int i = 0; i < collapse::CeilingPieces; ++i) {
        const float ox = static_cast<float>(random.Next(64, 300));
        const float oy = static_cast<float>(random.Next(-32, 128));
        const fw::Vector2 velocity(Tenths(random.Next(-100, 100)), Tenths(random.Next(-40, -30)));
        const fw::Vector2 at = fw::Vector2(768.0f, 128.0f) + fw::Vector2(ox, oy);
        AddFragment(410 + random.Next(0, 15), at, velocity, 32, 32);
    }
    for (int i = 0; i < collapse::CeilingPieces; ++i) {
        const float ox = static_cast<float>(random.Next(0, 96));
        const float oy = static_cast<float>(random.Next(0, 128));
        const fw::Vector2 velocity(Tenths(random.Next(-100, 100)), Tenths(random.Next(-40, -30)));
        const fw::Vector2 at = fw::Vector2(896.0f, 256.0f) + fw::Vector2(ox, oy);
        AddFragment(410 + random.Next(14, 30), at, velocity, 32, 32);
    }
}

// Takes the invisible floor away in the same call that sets Risen, the state from which Draw
// leaves out the floor slab, so the floor's picture and its object go together.
void CollapseSequence::Crash() {
    if (Level* level = GameState::CurrentLevel.get()) {
        auto& objects = level->Objects;
        for (size_t i = 0; i < objects.size(); ++i) {
            // typeid matches the exact class, so a type derived from the strip would be passed
            // over. The loop is left right after the erase, which shifts the later indexes.
            if (objects[i] && typeid(*objects[i]) == typeid(InvisibleFloorStrip)) {
                objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    GameState::PlayCueSequence({cue::CueBossWreck, cue::CueBossBurst, cue::CueCollapseRoar}, {25, 1000});
    State = Risen;
    if (GameState::PlayerInstance) GameState::PlayerInstance->Velocity.Y = collapse::ThrowUp;
    fw::Random& random = GameState::SharedRandom;
    const int d = static_cast<int>(Depth);
    for (int i = 0; i < collapse::CrashPieces; ++i) {
        const fw::Vector2 at = fw::Vector2(750.0f, 600.0f) + fw::Vector2(static_cast<float>(random.Next(400)),
                                                                         static_cast<float>(random.Next(0, 128)));
        const fw::Vector2 velocity(Tenths(random.Next(-100, 100)), Tenths(random.Next(-40, -30)));
        AddFragment(440 + random.Next(7), at, velocity, 32, 32);
        const fw::Vector2 smokeVelocity(static_cast<float>(random.Next(-2, 2)), static_cast<float>(random.Next(-2, 2)));
        const int scale = random.Next(3, 8);
        const float depth = static_cast<float>(random.Next(d - 10, d + 10)) + 0.033f;
        GameState::Particles.push_back(std::make_shared<Particle>(at, smokeVelocity, 16, 16, 255.0f, fw::Color::White(),
                                                                  scale, kind::KindParticleSmokePuff, depth, 8));
    }
}

void CollapseSequence::Draw(fw::SpriteBatch& batch) {
    const fw::Color white = fw::Color::White();
    // The slab is shown up to the end of the rumble; from CeilingDown on, the pieces thrown by
    // CeilingFalls take its place.
    if (State <= Rumble)
        DrawFrame(batch, SlabTexture, SlabSheet, collapse::SlabAt, Slab.Frame,
                  {.Colour = white, .Effects = Flip, .Depth = 52.0f});
    if (State <= Rising) {
        const fw::Vector2 at = State == Rising ? Position : collapse::Home;
        DrawFrame(batch, Texture, MachineSheet, at, Frame, {.Colour = white, .Effects = Flip, .Depth = 51.0f});
    } else {
        // The run's frames go on row after row; the last row holds on past its end.
        const int row = Frame < 7 ? 0 : (Frame < 14 ? 1 : 2);
        // Frame 10 gives row 1 and column 3; the looping frames 15 and 16 give row 2, columns 1
        // and 2. Falling and Risen do not step the clock, so the run-up's last frame stays on
        // show.
        DrawFrame(batch, RunTexture, RunSheet, Position, {Frame - 7 * row, row},
                  {.Colour = white, .Effects = Flip, .Depth = 51.0f});
        fw::Random& random = GameState::SharedRandom;
        const fw::Vector2 flameAt(static_cast<float>(static_cast<int>(Position.X)),
                                  static_cast<float>(static_cast<int>(Position.Y) + 196 + random.Next(4)));
        const float flameScale = static_cast<float>(random.Next(35, 45)) / 10.0f;
        DrawFrame(batch, FlameTexture, bosssheet::Flame.WithScale(flameScale), flameAt, 0,
                  {.Colour = white, .Depth = 50.0f});
    }
    if (State < Risen)
        DrawFrame(batch, FloorTexture, FloorSheet, collapse::FloorAt, 0,
                  {.Colour = white, .Effects = Flip, .Depth = 55.0f});
}

}  // namespace game
