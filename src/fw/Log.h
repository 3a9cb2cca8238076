// The device log: progress lines to stderr and to a log file (in the state folder, see Storage).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fw {

class Log {
public:
    // Writes one line. Safe from any thread.
    static void Line(const std::string& text);
    // Opens the log file for appending, as a run starts; an empty path closes it. Only a regular file
    // of one name is used: a named pipe, a device, a folder or a symbolic link at the path is never
    // opened through (so it can neither block the start nor lead the lines elsewhere), and a reason
    // goes to stderr instead; the game goes on with stderr alone. A log grown past KeptBytes is moved
    // to the path + OldLogSuffix first, so the folder holds at most two logs of bounded size.
    static void SetFile(const std::string& path);
    // Silences stderr output (the file and the sink still receive lines).
    static void SetQuiet(bool quiet);
    // A test can watch the lines; an empty function removes the sink.
    static void SetSink(std::function<void(const std::string&)> sink);

    // A log larger than this when a run opens it starts afresh (the old one kept beside it).
    static constexpr std::uintmax_t KeptBytes = std::uintmax_t{256} << 10;
    // What one run may add to the file; past it, lines go to stderr and the sink only. A line equal to
    // the one before is counted rather than written again.
    static constexpr std::uintmax_t RunBytes = std::uintmax_t{256} << 10;
    // A longer line is cut to this in the file (stderr and the sink get it whole).
    static constexpr std::size_t LineBytes = 2048;
    static constexpr const char* OldLogSuffix = ".1";
};

}  // namespace fw
