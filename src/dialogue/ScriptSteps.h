// The pieces the dialogue scripts are made of: queueing a line with its anchor and listener, story
// writes (each one logged), finding a character, cues. The scripts and the line actions use it.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "fw/Math.h"
#include "names/StoryBeat.h"

namespace game {

class TalkingNpc;

namespace scripts {

struct Context {
    int Id;
    fw::Vector2 At;  // the script point
};

using ScriptBody = void (*)(const Context&);

// A script by id, and the stretch of the story its words are true in: a row names one only when its
// words speak of one point of the story (the lamps lit again, ...), and the world's story check finds
// a character who holds it in a room a player reaches outside it. A script whose words change with
// the story tests the story itself and names no stretch.
struct Entry {
    int Id;
    ScriptBody Body;
    int First = StoryBeat::NewGame;
    int Last = StoryBeat::StoryEnded;
};

// Every script by id, each table sorted, no id in two tables: the first scripts, the story's middle,
// the plain ones and the later ones.
std::span<const Entry> Table();
std::span<const Entry> StoryTable();
std::span<const Entry> PlainTable();
std::span<const Entry> LateTable();
// Whether the script is a signpost's: a plain script whose line the sign says ("Sign: This way to ...").
bool IsSignpost(int id);
// The script of that id in any table, or null.
const Entry* FindScript(int id);
// True when the words of script `id` are true at story value `story` (so for an id with no script).
bool WordsHoldAt(int id, int story);

// A line for the main box from the script point, addressed to the player's walk target.
void Say(const Context& c, const char* text);
// The same, hung from another point.
void SayFrom(fw::Vector2 anchor, const char* text);
void SayFromTo(fw::Vector2 anchor, fw::Vector2 listener, const char* text);
// A line whose closing runs the action.
void SayAction(const Context& c, const char* text, int action);
void SayActionFrom(fw::Vector2 anchor, const char* text, int action);
// A line of the player's own: it hangs from where he stands for the talk (his walk target) and is
// addressed to the script point.
void SayAsPlayer(const Context& c, const char* text, int action = -1);
// A line for the alternate box (no listener).
void SayAlt(fw::Vector2 anchor, const char* text, int action = -1);

// The speaker label a text begins with (all of it up to and including ": ").
std::string SpeakerOf(const char* text);
// prefix + word + suffix.
std::string Built(const char* prefix, const char* word, const char* suffix);

int Story();
// The script's own step of the story (story::Take by the script's id).
void SetStory(const Context& c, int value);
// Integer in 0..n-1 of the shared generator.
int Draw(int n);
// The player stays where he stands.
void Stay();
// Where the player walks while the main box shows lines (the default listener of a line).
fw::Vector2 WalkTarget();
void SetWalkTarget(fw::Vector2 at);
fw::Vector2 PlayerPosition();
fw::Vector2 Checkpoint();
void Cue(const char* cue, fw::Vector2 at);

// The first character of exactly the TalkingNpc class with this look, or null.
std::shared_ptr<TalkingNpc> FindCharacter(int look);
// Its position, or the origin when none was found.
fw::Vector2 PositionOf(const std::shared_ptr<TalkingNpc>& npc);
// The place of the first character of the look, kept only away from the script point `at` (the one
// the speaker talks with): the origin when that first one stands on the point, or there is none.
fw::Vector2 FirstAwayFrom(int look, fw::Vector2 at);

}  // namespace scripts
}  // namespace game
