#include "shell/SavePassphrase.h"

#include <cstdlib>
#include <mutex>

#include "fw/Log.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"

namespace game {

namespace {
namespace save_passphrase {

std::mutex gMutex;
std::string gConfigured;
bool gWarnedEnvironment = false;
bool gWarnedConfigured = false;

}  // namespace save_passphrase
}  // namespace

std::string SavePassphrase::Default() { return "EmberfallSlots16"; }

std::string SavePassphrase::Get() {
    std::lock_guard<std::mutex> lock(save_passphrase::gMutex);
    if (!save_passphrase::gConfigured.empty()) {
        if (save_passphrase::gConfigured.size() == KeyLength) return save_passphrase::gConfigured;
        if (!save_passphrase::gWarnedConfigured) {
            save_passphrase::gWarnedConfigured = true;
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    if (const char* env = std::getenv(save::EnvSavePassphrase); env != nullptr && *env != '\0') {
        std::string value(env);
        if (value.size() == KeyLength) return value;
        if (!save_passphrase::gWarnedEnvironment) {
            save_passphrase::gWarnedEnvironment = true;
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    return Default();
}

void SavePassphrase::Set(const std::string& passphrase) {
    std::lock_guard<std::mutex> lock(save_passphrase::gMutex);
    save_passphrase::gConfigured = passphrase;
    save_passphrase::gWarnedConfigured = false;
}

void SavePassphrase::ResetState() {
    std::lock_guard<std::mutex> lock(save_passphrase::gMutex);
    save_passphrase::gConfigured.clear();
    save_passphrase::gWarnedConfigured = false;
    save_passphrase::gWarnedEnvironment = false;
}

}  // namespace game
