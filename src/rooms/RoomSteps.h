// The steps several rooms are made of: adding and removing objects, the gates of a fight, the
// camera held on a scene, a level switch asked for.
#pragma once

#include <initializer_list>
#include <memory>

#include "fw/Math.h"
#include "level/LevelQuery.h"
#include "objects/structures/ProximityGate.h"

namespace game {

class Enemy;
class LevelObject;
class Player;
class ProgressRecord;
class TalkingNpc;
class ScriptedNpc;
class ArenaGate;
class BackdropFloor;
class SplittingObject;

namespace rooms {

struct RoomFrame;

// The entry the core's ride arrives by in the ride's end room.
inline constexpr int RideEndEntry = 9;
// The entry the shaft's rooms are arrived at by, riding the moving floor.
inline constexpr int ShaftEntry = 90;

// --- the load's steps ---
void Remove(Level& level, const std::shared_ptr<LevelObject>& object);
void Add(Level& level, std::shared_ptr<LevelObject> object);
void AddFoe(Level& level, std::shared_ptr<Enemy> foe);
// The player, when there is one; steps that move or lock the player do nothing without.
Player* ThePlayer();
bool HasItem(const ProgressRecord& p, int id);
bool LooksAny(const TalkingNpc& npc, std::initializer_list<int> looks);
// Stops the music and plays the named song from its start; it stays the current song.
void PlaySong(const char* asset);

// The gates of a fight's room: open, or shut at once with the side they open to by a split X.
void OpenGates(Level& level);
template <class SideOf, class SlideOf>
void CloseGates(Level& level, SideOf side, SlideOf slide) {
    levelquery::ForEvery<ProximityGate>(level, [&](ProximityGate& g) {
        g.Side = side(g);
        g.Closed = true;
        g.BarHeight = slide(g);
    });
}
void CloseGatesSplit(Level& level, float splitX, int slide);
// Entering a boss room records the health the fight starts with; a developer run starts the fight.
void EntryRecord(ProgressRecord& p, int developerProgress);
void RemoveShops(Level& level);
// A fight's room on entry: records the start (EntryRecord) and answers whether the fight is still
// ahead, that is whether the story stands at or below the last value at which it is fought.
bool FightAhead(ProgressRecord& p, int developerProgress, int lastFought);
// Every character of the room starts the script when the player comes within reach.
void ProximityForAll(Level& level, int script);
// The gate boss's two arena gates; only the arena's setup (and the machine room's) makes them.
std::pair<std::shared_ptr<ArenaGate>, std::shared_ptr<ArenaGate>> AddArenaGates(Level& level);
// A backdrop floor's motion: X 1 animates it, Y is its vertical speed (units a frame, down positive).
inline constexpr fw::Vector2 FloorSinking{1.0f, 1.0f};
inline constexpr fw::Vector2 FloorRising{1.0f, -1.0f};
inline constexpr fw::Vector2 FloorStill{0.0f, 0.0f};
std::shared_ptr<BackdropFloor> AddBackdrop(Level& level, fw::Vector2 at, fw::Vector2 motion);
std::shared_ptr<SplittingObject> AddSplitter(Level& level, fw::Vector2 at, float stopX);
void ShowBoss(const std::shared_ptr<Enemy>& boss);

// --- the frame's steps ---
// Played where the camera is, so that it is always heard.
void SoundAtCamera(const char* cue);
void HoldCamera(fw::Vector2 at);
void Request(const char* level, int entryId);
// The gates shut; each opens again only for a player coming from the side it faces.
void ShutGatesAround(Level& level, float at);
// A scene's opening: the player stops where he stands, turned to `facing`, his controls locked.
void HoldForScene(Player& p, int facing);
// A boss room's arrival: the player's abilities stop, the boss's talk (`script`) starts at `talkAt`,
// the story steps on to `talkStarted` (the room's frame step), his idle waits as after an action and
// the boss song starts.
void BossArrival(RoomFrame& f, int talkStarted, int script, fw::Vector2 talkAt);
// A scripted character steps into the scene.
void ShowUp(ScriptedNpc& npc);
int Draw(int min, int max);
// The right edge of the level's playfield, in pixels.
float RightEdge(const Level& level);

}  // namespace rooms
}  // namespace game
