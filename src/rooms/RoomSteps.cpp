/*
 * Carries out the changes that room setups and frame steps ask for on the level's lists, its
 * gates, the story record, the player and the shared GameState. The functions keep no state of
 * their own between calls, so the calling room decides when a step runs and whether it may run
 * again. Larger steps build on smaller ones: FightAhead runs EntryRecord before it compares,
 * CloseGatesSplit feeds the header's CloseGates template, and BossArrival ends in PlaySong.
 */
#include "rooms/RoomSteps.h"

#include <algorithm>

#include "dialogue/DialogueScripts.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "names/SongNames.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/SplittingObject.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/BackdropFloor.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "ui/Hud.h"

namespace game::rooms {

namespace {
namespace room_steps {
// The gate boss's arena gates stand here in its map (pixels).
constexpr fw::Vector2 LeftArenaGateAt{840.0f, 576.0f};
constexpr fw::Vector2 RightArenaGateAt{1544.0f, 576.0f};
// A held camera keeps the normal zoom and eases towards its point by this share a frame.
constexpr float HeldZoom = 1.0f;
// At this share a camera 200 pixels off its point closes 21 pixels in the first frame and about 19
// in the next.
constexpr float HeldSmoothing = 0.105f;
// A character given a proximity script speaks up when the player comes this near (pixels).
constexpr int ProximityReach = 128;
}  // namespace room_steps
}  // namespace

// Matches by pointer identity, not by content; a null or absent object leaves the list as it was.
// It searches Objects only, so a foe put in by AddFoe is not found here.
void Remove(Level& level, const std::shared_ptr<LevelObject>& object) {
    if (!object) return;
    auto& list = level.Objects;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == object) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing shifts the later elements down, so the walk ends here and at most one entry
            // goes.
            return;
        }
}

void Add(Level& level, std::shared_ptr<LevelObject> object) { level.Objects.push_back(std::move(object)); }

void AddFoe(Level& level, std::shared_ptr<Enemy> foe) { level.Foes.push_back(std::move(foe)); }

// A borrowed pointer: GameState keeps the ownership, and callers must test for null.
Player* ThePlayer() { return GameState::PlayerInstance.get(); }

bool HasItem(const ProgressRecord& p, int id) {
    return std::find(p.AcquiredItems.begin(), p.AcquiredItems.end(), id) != p.AcquiredItems.end();
}

bool LooksAny(const TalkingNpc& npc, std::initializer_list<int> looks) {
    for (int look : looks)
        if (npc.Look == look) return true;
    return false;
}

void PlaySong(const char* asset) {
    fw::MediaPlayer::Stop();
    // With no content manager the current song becomes null, and the music stopped above stays
    // silent.
    GameState::CurrentSong =
        GameState::Content != nullptr ? fw::Song::Load(GameState::Content->RootDirectory(), asset) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

void OpenGates(Level& level) {
    levelquery::ForEvery<ProximityGate>(level, [](ProximityGate& g) {
        g.Side = 0;
        g.Closed = false;
        g.BarHeight = 0;
    });
}

// A gate left of splitX gets side -1, one exactly on it or to the right gets 1: with a split at
// 1000, gates at 840 and 1544 get -1 and 1. All share the same slide.
void CloseGatesSplit(Level& level, float splitX, int slide) {
    CloseGates(
        level, [splitX](const ProximityGate& g) { return g.Position.X < splitX ? -1 : 1; },
        [slide](const ProximityGate&) { return slide; });
}

void EntryRecord(ProgressRecord& p, int developerProgress) {
    if (GameState::PlayerInstance) p.HealthAtLevelStart = GameState::PlayerInstance->Health;
    // A negative developerProgress leaves the story alone; the flag is off in the developer's
    // configuration.
    if (!GameState::DevelopmentFlag && developerProgress >= 0)
        story::Set(p, developerProgress, story::Because::DeveloperStart);
}

// EntryRecord must come first, since it may set the very story value compared here. With
// lastFought 20, a story at 20 still fights and one at 21 does not.
bool FightAhead(ProgressRecord& p, int developerProgress, int lastFought) {
    EntryRecord(p, developerProgress);
    return p.StoryProgress <= lastFought;
}

// Reaches only characters already in the level, so one added later keeps its own script and
// radius.
void ProximityForAll(Level& level, int script) {
    levelquery::ForEvery<TalkingNpc>(level, [script](TalkingNpc& n) {
        n.AutoScriptId = script;
        n.AutoScriptRadius = room_steps::ProximityReach;
    });
}

void RemoveShops(Level& level) {
    levelquery::RemoveEvery<ItemPickup>(level, [](const ItemPickup&) { return true; });
}

std::pair<std::shared_ptr<ArenaGate>, std::shared_ptr<ArenaGate>> AddArenaGates(Level& level) {
    auto left = std::make_shared<ArenaGate>(room_steps::LeftArenaGateAt);
    auto right = std::make_shared<ArenaGate>(room_steps::RightArenaGateAt);
    Add(level, left);
    Add(level, right);
    return {left, right};
}

std::shared_ptr<BackdropFloor> AddBackdrop(Level& level, fw::Vector2 at, fw::Vector2 motion) {
    auto floor = std::make_shared<BackdropFloor>(at);
    floor->Parameter = motion;  // X animates, Y is the vertical speed
    Add(level, floor);
    return floor;
}

std::shared_ptr<SplittingObject> AddSplitter(Level& level, fw::Vector2 at, float stopX) {
    auto platform = std::make_shared<SplittingObject>(at);
    // Only X is set; the target's Y stays as the constructor left it.
    platform->Target.X = stopX;
    Add(level, platform);
    return platform;
}

void ShowBoss(const std::shared_ptr<Enemy>& boss) {
    if (GameState::HudInstance) GameState::HudInstance->Boss = boss;
}

void SoundAtCamera(const char* cue) { GameState::PlaySound(cue, query::CameraPosition()); }

void HoldCamera(fw::Vector2 at) {
    GameState::CameraZoneSettings.Active = true;
    GameState::CameraZoneSettings.Position = at;
    GameState::CameraZoneSettings.Zoom = room_steps::HeldZoom;
    GameState::CameraZoneSettings.Smoothing = room_steps::HeldSmoothing;
}

// Only records the wish: a second request made before the switch replaces the first.
void Request(const char* level, int entryId) {
    GameState::NextLevelName = level;
    GameState::NextEntryId = entryId;
    GameState::SwitchPending = true;
}

// Unlike CloseGates, this leaves each gate's BarHeight untouched.
void ShutGatesAround(Level& level, float at) {
    levelquery::ForEvery<ProximityGate>(level, [at](ProximityGate& gate) {
        gate.Side = gate.Position.X < at ? -1 : 1;
        gate.Closed = true;
    });
}

void HoldForScene(Player& p, int facing) {
    p.ResetAbilities();
    p.Velocity = fw::Vector2();
    p.Facing = facing;
    p.ControlsLocked = true;
}

// Has no guard of its own: the caller must test the story value first, or the talk and song would
// start anew each frame.
void BossArrival(RoomFrame& f, int talkStarted, int script, fw::Vector2 talkAt) {
    Player& p = f.Hero;
    p.ResetAbilities();
    DialogueScripts::Run(script, talkAt);
    story::Take(f.Record, f.Room, talkStarted, story::InFrame);
    // After the talk's own start, which may set a longer wait of its own.
    p.ActivityTimer = playertuning::ActivityHoldFrames;
    PlaySong(song::SongBoss);
}

void ShowUp(ScriptedNpc& npc) {
    Show(npc, 0);
    npc.Present = true;
}

// Uses the game's shared generator, so each call also changes what later draws elsewhere return.
int Draw(int min, int max) { return GameState::SharedRandom.Next(min, max); }

float RightEdge(const Level& level) {
    // Column plus width is the first cell past the playfield: column 2 and width 30 give 32 cells.
    return static_cast<float>((level.PlayfieldColumn + level.PlayfieldWidth) * Level::CellSize);
}

}  // namespace game::rooms
