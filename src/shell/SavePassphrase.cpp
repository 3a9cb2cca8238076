#include "shell/SavePassphrase.h"

#include <cstdlib>
#include <mutex>

#include "fw/Log.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"

namespace game {

namespace {

std::mutex gMutex;
std::string gConfigured;
bool gWarnedEnvironment = false;
bool gWarnedConfigured = false;

}  // namespace

std::string SavePassphrase::Default() { return "EmberfallSlots16"; }

std::string SavePassphrase::Get() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gConfigured.empty()) {
        if (gConfigured.size() == KeyLength) return gConfigured;
        if (!gWarnedConfigured) {
            gWarnedConfigured = true;
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    if (const char* env = std::getenv(save::EnvSavePassphrase); env != nullptr && *env != '\0') {
        std::string value(env);
        if (value.size() == KeyLength) return value;
        if (!gWarnedEnvironment) {
            gWarnedEnvironment = true;
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    return Default();
}

void SavePassphrase::Set(const std::string& passphrase) {
    std::lock_guard<std::mutex> lock(gMutex);
    gConfigured = passphrase;
    gWarnedConfigured = false;
}

void SavePassphrase::ResetState() {
    std::lock_guard<std::mutex> lock(gMutex);
    gConfigured.clear();
    gWarnedConfigured = false;
    gWarnedEnvironment = false;
}

}  // namespace game
