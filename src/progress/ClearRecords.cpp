/*
 * Builds one text line per recorded milestone and appends it to a list in memory; RecordClear
 * gathers the times and FormatLine lays them out.
 */
#include "progress/ClearRecords.h"

#include <ctime>

#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace clear_records {

constexpr const char* ClearedValue = "0";
constexpr const char* SeparatorMain = " - ";
constexpr const char* SeparatorTime = ":";

// Pads to at least two characters and never cuts: 7 gives "07", 123 stays "123".
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? ClearedValue + text : text;
}

std::string LocalTimeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
    return buffer;
}

}  // namespace clear_records
}  // namespace

// "14:05:09" with 3, 7, 42 and "final boss" gives "14:05:09 - 03:07:42 - final boss". A shorter
// time of day is used whole.
std::string ClearRecords::FormatLine(const std::string& timeOfDay, int hours, int minutes, int seconds,
                                     const std::string& key) {
    return timeOfDay.substr(0, 8) + clear_records::SeparatorMain + clear_records::TwoDigits(hours) +
           clear_records::SeparatorTime + clear_records::TwoDigits(minutes) + clear_records::SeparatorTime +
           clear_records::TwoDigits(seconds) + clear_records::SeparatorMain + key;
}

// Without a progress record the line is still added, with a play time of 00:00:00. Repeated keys
// add further lines.
void ClearRecords::RecordClear(const std::string& key) {
    int h = 0, m = 0, s = 0;
    if (const std::shared_ptr<ProgressRecord> p = GameState::ProgressRecordInstance) {
        h = p->PlayHours;
        m = p->PlayMinutes;
        s = p->PlaySeconds;
    }
    Records.push_back(FormatLine(clear_records::LocalTimeOfDay(), h, m, s, key));
}

}  // namespace game
