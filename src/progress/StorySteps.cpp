#include "progress/StorySteps.h"

#include <string>

#include "fw/Log.h"
#include "level/Level.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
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

using B = StoryBeat;

// The table's columns, spelled as progress/StorySteps.inc writes them.
#define ARRIVAL By::Arrival, 0, 0
#define FRAME By::Frame, 0, 0
#define FOE By::Foe, 0, 0
#define OBJECT By::Object, 0, 0
#define SAVE By::Save, 0, 0
#define SCRIPT(id) By::Script, id, id
#define LINE(action, script) By::Line, action, script
#define ALTLINE(action, script) By::AltLine, action, script
#define GOAL nullptr
#define AWAY(why) why
#define STEP(from, through, to, room, trigger, what, place) {B::from, B::through, B::to, room, trigger, what, place},
constexpr Step StepRows[] = {
#include "progress/StorySteps.inc"
};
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

constexpr bool StepRowsHold() {
    for (const Step& s : StepRows)
        if (s.From > s.Through || s.From < B::NewGame || s.Through > B::StoryEnded || s.To < B::NewGame ||
            s.To > B::StoryEnded)
            return false;
    return true;
}
// Every row bounds its values in order, within the story.
static_assert(StepRowsHold(), "a row of the step table has values out of order");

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

}  // namespace

std::span<const Step> Steps() { return StepRows; }

const Step* Declared(int from, int to, std::string_view room, Trigger by) {
    for (const Step& s : StepRows)
        if (Matches(s, from, to, room, by)) return &s;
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

}  // namespace

bool Take(ProgressRecord& record, const Level& level, int to, Trigger by) { return TakeIn(record, level.Name, to, by); }

bool Take(int to, Trigger by) {
    const std::shared_ptr<ProgressRecord> record = GameState::ProgressRecordInstance;
    if (!record) return false;
    // Without a current level only a save's step, which is made in any room, can be declared.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    return TakeIn(*record, level ? std::string_view(level->Name) : std::string_view(), to, by);
}

namespace {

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

}  // namespace

void Set(ProgressRecord& record, int value, Because because) { StoryWriter::Write(record, value, WhyOf(because)); }

void SetStoryProgressForTests(ProgressRecord& record, int value) {
    StoryWriter::Write(record, value, StoryWriter::Why::TestStart);
}

}  // namespace story
}  // namespace game
