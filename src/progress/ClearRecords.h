// Lines kept in memory for two milestone boss defeats: the time of day, the slot's play time and
// a key naming the milestone.
#pragma once

#include <string>
#include <vector>

namespace game {

class ClearRecords {
public:
    ClearRecords() = default;

    // Appends a line for the key, from MainGame's progress record and the local time of day.
    void RecordClear(const std::string& key);
    // Builds the line from explicit parts (timeOfDay is cut to its first 8 characters).
    static std::string FormatLine(const std::string& timeOfDay, int hours, int minutes, int seconds,
                                  const std::string& key);

    static constexpr const char* KeyChainedMaw = "boss93 defeated";
    static constexpr const char* KeyFinalBoss = "final boss";

    std::vector<std::string> Records;
};

}  // namespace game
