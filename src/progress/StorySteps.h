// The story's steps: every change of the story value the game makes in play is a row of one table
// (progress/StorySteps.inc), and is made through one function, Take, which refuses what no row
// declares. The same table gives the map's goal at each value beside the steps from it. The world's
// story check (tools/check_story.py) reads the table as data.
#pragma once

#include <span>
#include <string_view>

namespace game {

class Level;
class ProgressRecord;

namespace story {

// What moves the story: the step table's trigger column.
enum class By {
    Arrival,  // the room's set-up, as the player arrives
    Frame,    // the room's frame step
    Script,   // a dialogue script's own body
    Line,     // the action of a main box line, as the player puts it away
    AltLine,  // the action of a second box line
    Foe,      // a foe of the room: a boss's fight, walk-off or defeat
    Object,   // a level object of the room
    Save,     // a save of the slot, in whatever room
};

struct Trigger {
    By Kind;
    int Id = 0;  // the script's id (Script) or the line's action (Line, AltLine)
};
inline constexpr Trigger OnArrival{By::Arrival};
inline constexpr Trigger InFrame{By::Frame};
inline constexpr Trigger ByFoe{By::Foe};
inline constexpr Trigger ByObject{By::Object};
inline constexpr Trigger BySave{By::Save};
constexpr Trigger ByScript(int id) { return {By::Script, id}; }
constexpr Trigger ByLine(int action) { return {By::Line, action}; }
constexpr Trigger ByAltLine(int action) { return {By::AltLine, action}; }

// The room of a save's steps: it is made wherever the player saves.
inline constexpr const char* AnyRoom = "*";

// One row of the table: from any value of [From, Through] to To, in Room, by the trigger.
struct Step {
    int From;
    int Through;
    int To;
    const char* Room;  // the level's file name without its suffix, or AnyRoom
    By Kind;
    int Id;
    int Script;  // the script whose body (Script) or line (Line, AltLine) takes it; 0 for the others
    const char* What;
    // Null where the step happens in the room the map sends the player to at From (the objective's
    // room); otherwise why the story moves elsewhere.
    const char* Elsewhere;
};

std::span<const Step> Steps();

// The map's goal over a stretch of story values: the room it marks and the objective's text.
struct Objective {
    int First;
    int Last;
    const char* Room;  // the level's file name without its suffix
    const char* Text;  // the objective's text id
};
std::span<const Objective> Objectives();
// The row that declares the change, or null.
const Step* Declared(int from, int to, std::string_view room, Trigger by);
// "line 13", "the room's set-up", ...: the trigger as the log names it.
const char* TriggerName(By kind);

// The one way the story moves in play: the declared step to `to` from the record's value, in `level`.
// A `to` equal to the value changes nothing and always holds. In a level no row of the rooms table
// names (a level of the player's own) every change is taken. Elsewhere a change no row declares is refused:
// the value stays, a log line names the change and the shared count of refused steps rises (every
// test run fails on it). True when the story stands at `to` afterwards.
bool Take(ProgressRecord& record, const Level& level, int to, Trigger by);
// The same for the game's record in the current level (none: refused).
bool Take(int to, Trigger by);

// The values that are no step of the story, each said by why it is set:
enum class Because {
    NewGame,         // a new game, the title and a start that falls back to it begin the story again
    SlotRead,        // a continued slot puts back the value it was saved with (its reader checked the range)
    DeveloperStart,  // the developer configuration starts a room at its test value (logged)
};
void Set(ProgressRecord& record, int value, Because because);
// A test that needs a story to start from; it sets the value and does nothing else.
void SetStoryProgressForTests(ProgressRecord& record, int value);

}  // namespace story
}  // namespace game
