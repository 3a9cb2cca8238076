#include "fw/Log.h"

#include <cstdio>
#include <mutex>

namespace fw {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_quiet = false;
std::function<void(const std::string&)> g_sink;
}  // namespace

void Log::Line(const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_quiet) std::fprintf(stderr, "%s\n", text.c_str());
    if (g_file) {
        std::fprintf(g_file, "%s\n", text.c_str());
        std::fflush(g_file);
    }
    if (g_sink) g_sink(text);
}

void Log::SetFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_file) {
        std::fclose(g_file);
        g_file = nullptr;
    }
    if (path.empty()) return;
    g_file = std::fopen(path.c_str(), "a");
    if (!g_file) std::fprintf(stderr, "log: cannot open log file %s\n", path.c_str());
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_quiet = quiet;
}

void Log::SetSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace fw
