#include "progress/StorySteps.h"

#include <string>

#include "fw/Log.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StoryTriggers.h"
#include "shared/GameState.h"

namespace game {

// The one writer of the story value (StoryValue befriends it): every write of the game goes through
// Write, which is told why the value is set.
class StoryWriter {
public:
    enum class Why { Step, NewGame, SlotRead, DeveloperStart, TestStart };
    static void Write(ProgressRecord& record, int value, Why why);
};

void StoryWriter::Write(ProgressRecord& record, int value, Why why) {
    record.StoryProgress.value = value;
    // A step logs its own line with its trigger; of the rest only the developer's start is worth a line.
    if (why == Why::DeveloperStart)
        fw::Log::Line(std::string(log::LogStoryValue) + std::to_string(value) + " (the developer's start)");
}

namespace story {

namespace {
namespace story_steps {

using B = StoryBeat;

// The table's columns, spelled as progress/StorySteps.inc writes them.
#define ARRIVAL By::Arrival, 0, 0
#define FRAME By::Frame, 0, 0
#define FOE By::Foe, 0, 0
#define OBJECT By::Object, 0, 0
#define SAVE By::Save, 0, 0
#define SCRIPT(script) By::Script, trigger::script, trigger::script
#define LINE(line, script) By::Line, trigger::line, trigger::script
#define ALTLINE(line, script) By::AltLine, trigger::line, trigger::script
#define GOAL nullptr
#define AWAY(why) why
#define OBJECTIVE(first, last, room, words)
#define STEP(from, through, to, room, trigger, what, place) {B::from, B::through, B::to, room, trigger, what, place},
constexpr Step Table[] = {
#include "progress/StorySteps.inc"
};
#undef STEP
#undef OBJECTIVE
#define STEP(from, through, to, room, trigger, what, place)
#define OBJECTIVE(first, last, room, words) {B::first, B::last, room, text::words},
constexpr Objective Goals[] = {
#include "progress/StorySteps.inc"
};
#undef OBJECTIVE
#undef STEP
#undef AWAY
#undef GOAL
#undef ALTLINE
#undef LINE
#undef SCRIPT
#undef SAVE
#undef OBJECT
#undef FOE
#undef FRAME
#undef ARRIVAL

constexpr bool TableHolds() {
    for (const Step& s : Table)
        if (s.From > s.Through || s.From < B::NewGame || s.Through > B::StoryEnded || s.To < B::NewGame ||
            s.To > B::StoryEnded)
            return false;
    return true;
}
// Every row bounds its values in order, within the story.
static_assert(TableHolds(), "a row of the step table has values out of order");

constexpr bool GoalsCover() {
    for (int value = B::NewGame; value <= B::StoryEnded; ++value) {
        int rows = 0;
        for (const Objective& o : Goals) rows += (o.First <= value && value <= o.Last) ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
// The map has one goal at every story value.
static_assert(GoalsCover(), "a story value has no objective row, or more than one");

bool Matches(const Step& s, int from, int to, std::string_view room, Trigger by) {
    if (s.To != to || from < s.From || from > s.Through || s.Kind != by.Kind) return false;
    if (s.Kind == By::Line || s.Kind == By::AltLine || s.Kind == By::Script)
        if (s.Id != by.Id) return false;
    const std::string_view wanted = s.Room;
    return wanted == AnyRoom || wanted == RoomNamed(room);
}

std::string Described(int from, int to, std::string_view room, Trigger by) {
    std::string out = std::to_string(to) + " (from " + std::to_string(from) + " in " + std::string(Level::Stem(room)) +
                      ", by " + TriggerName(by.Kind);
    if (by.Kind == By::Line || by.Kind == By::AltLine || by.Kind == By::Script) out += " " + std::to_string(by.Id);
    return out + ")";
}

}  // namespace story_steps
}  // namespace

std::span<const Step> Steps() { return story_steps::Table; }

std::span<const Objective> Objectives() { return story_steps::Goals; }

const Step* Declared(int from, int to, std::string_view room, Trigger by) {
    for (const Step& s : story_steps::Table)
        if (story_steps::Matches(s, from, to, room, by)) return &s;
    return nullptr;
}

const char* TriggerName(By kind) {
    switch (kind) {
        case By::Arrival:
            return "the room's set-up";
        case By::Frame:
            return "the room's frame step";
        case By::Script:
            return "script";
        case By::Line:
            return "the line action";
        case By::AltLine:
            return "the second box's line action";
        case By::Foe:
            return "a foe";
        case By::Object:
            return "a level object";
        case By::Save:
            return "a save";
    }
    return "?";
}

namespace {
namespace story_steps {

bool TakeIn(ProgressRecord& record, std::string_view room, int to, Trigger by) {
    const int from = record.StoryProgress;
    if (to == from) return true;
    // The table governs the shipped world: a level no row of the rooms table names (one of the player's
    // own) takes every step its scripts, foes and objects make, as they say.
    const bool ownLevel = !room.empty() && RoomOf(room) == nullptr;
    if (!ownLevel && !Declared(from, to, room, by)) {
        fw::Log::Line(std::string(log::LogStoryStepRefused) + Described(from, to, room, by));
        ++GameState::RefusedStorySteps;
        return false;
    }
    StoryWriter::Write(record, to, StoryWriter::Why::Step);
    fw::Log::Line(std::string(log::LogStoryValue) + Described(from, to, room, by));
    return true;
}

}  // namespace story_steps
}  // namespace

bool Take(ProgressRecord& record, const Level& level, int to, Trigger by) {
    return story_steps::TakeIn(record, level.Name, to, by);
}

bool Take(int to, Trigger by) {
    const std::shared_ptr<ProgressRecord> record = GameState::ProgressRecordInstance;
    if (!record) return false;
    // Without a current level only a save's step, which is made in any room, can be declared.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    return story_steps::TakeIn(*record, level ? std::string_view(level->Name) : std::string_view(), to, by);
}

namespace {
namespace story_steps {

StoryWriter::Why WhyOf(Because because) {
    switch (because) {
        case Because::NewGame:
            return StoryWriter::Why::NewGame;
        case Because::SlotRead:
            return StoryWriter::Why::SlotRead;
        case Because::DeveloperStart:
            return StoryWriter::Why::DeveloperStart;
    }
    return StoryWriter::Why::NewGame;
}

}  // namespace story_steps
}  // namespace

void Set(ProgressRecord& record, int value, Because because) {
    StoryWriter::Write(record, value, story_steps::WhyOf(because));
}

void SetStoryProgressForTests(ProgressRecord& record, int value) {
    StoryWriter::Write(record, value, StoryWriter::Why::TestStart);
}

}  // namespace story
}  // namespace game
