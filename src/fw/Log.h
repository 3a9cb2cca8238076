// The device log: progress lines to stderr and to a log file in the documents folder.
#pragma once

#include <functional>
#include <string>

namespace fw {

class Log {
public:
    // Writes one line. Safe from any thread.
    static void Line(const std::string& text);
    // Opens (appending) the log file; an empty path closes it. Failure to open is reported once on stderr.
    static void SetFile(const std::string& path);
    // Silences stderr output (the file and the sink still receive lines).
    static void SetQuiet(bool quiet);
    // A test can watch the lines; an empty function removes the sink.
    static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace fw
