#include "fw/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {
namespace {
namespace logging {

std::mutex lineMutex;
std::FILE* logFile = nullptr;
bool quietRun = false;
std::function<void(const std::string&)> lineSink;

// What this run has put in the file, for its bound and for counting repeats.
std::uintmax_t written = 0;
bool full = false;
bool hasLast = false;
std::string lastLine;
std::uintmax_t repeats = 0;

void ResetRunCounts() {
    written = 0;
    full = false;
    hasLast = false;
    lastLine.clear();
    repeats = 0;
}

void Refuse(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "log: not using the log file %s: %s; the log goes to stderr only\n", path.c_str(),
                 why.c_str());
}

std::string WhyNotOpened(int error) {
    if (error == ELOOP) return "it is a symbolic link";
    if (error == ENXIO) return "it is a named pipe or a device, not a file";
    return std::strerror(error);
}

// A log grown past its bound moves aside before the run appends: whatever stands at the old log's
// name is replaced (a link there is replaced, never followed). Anything but a plain file is left
// alone for the open to refuse.
void MoveAsideWhenLarge(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (static_cast<std::uintmax_t>(st.st_size) <= Log::KeptBytes) return;
    const std::string old = path + Log::OldLogSuffix;
    if (std::rename(path.c_str(), old.c_str()) != 0)
        std::fprintf(stderr, "log: cannot move the full log %s to %s (%s); it starts afresh\n", path.c_str(),
                     old.c_str(), std::strerror(errno));
}

// The file descriptor of the regular file at path, opened for appending, or -1 with the reason. The
// open never blocks (a named pipe without a reader answers at once) and never follows a link.
int OpenRegularFile(const std::string& path, std::string& why) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = WhyNotOpened(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    // Still too large: it could not be moved aside.
    if (static_cast<std::uintmax_t>(st.st_size) > Log::KeptBytes && ::ftruncate(fd, 0) != 0) {
        why = std::string("it is full and cannot be emptied: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

void Put(const std::string& text) {
    std::fprintf(logFile, "%s\n", text.c_str());
    std::fflush(logFile);
    written += text.size() + 1;
}

// One line into the file within the run's bound; the line that reaches the bound says so instead.
void PutBounded(const std::string& text) {
    if (full) return;
    if (written + text.size() + 1 > Log::RunBytes) {
        Put("log: this run has written its " + std::to_string(Log::RunBytes) +
            " bytes to the log file; later lines go to stderr only");
        full = true;
        return;
    }
    Put(text);
}

void PutRepeats() {
    if (repeats == 0) return;
    const std::uintmax_t n = repeats;
    repeats = 0;
    PutBounded("log: the line above came " + std::to_string(n) + " more times");
}

void ToFile(const std::string& text) {
    if (!logFile || full) return;
    if (hasLast && text == lastLine) {
        ++repeats;
        return;
    }
    PutRepeats();
    hasLast = true;
    lastLine = text;
    if (text.size() <= Log::LineBytes) {
        PutBounded(text);
    } else {
        PutBounded(text.substr(0, Log::LineBytes) + "... (" + std::to_string(text.size() - Log::LineBytes) +
                   " more characters)");
    }
}

void CloseFile() {
    if (!logFile) return;
    PutRepeats();
    std::fclose(logFile);
    logFile = nullptr;
}

}  // namespace logging
}  // namespace

void Log::Line(const std::string& text) {
    std::lock_guard<std::mutex> lock(logging::lineMutex);
    if (!logging::quietRun) std::fprintf(stderr, "%s\n", text.c_str());
    logging::ToFile(text);
    if (logging::lineSink) logging::lineSink(text);
}

void Log::SetFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(logging::lineMutex);
    logging::CloseFile();
    logging::ResetRunCounts();
    if (path.empty()) return;
    logging::MoveAsideWhenLarge(path);
    std::string why;
    const int fd = logging::OpenRegularFile(path, why);
    if (fd < 0) {
        logging::Refuse(path, why);
        return;
    }
    logging::logFile = ::fdopen(fd, "a");
    if (!logging::logFile) {
        logging::Refuse(path, std::strerror(errno));
        ::close(fd);
    }
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(logging::lineMutex);
    logging::quietRun = quiet;
}

void Log::SetSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(logging::lineMutex);
    logging::lineSink = std::move(sink);
}

}  // namespace fw
