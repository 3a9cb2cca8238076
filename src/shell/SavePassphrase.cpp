/*
 * Picks the passphrase anew on each call from the configured value, the environment variable and
 * the built-in text, in that order. One mutex guards the configured value and both warning flags,
 * so Get and Set may run on different threads.
 */
#include "shell/SavePassphrase.h"

#include <cstdlib>
#include <mutex>

#include "fw/Log.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"

namespace game {

namespace {
namespace save_passphrase {

std::mutex passphraseMutex;
std::string configured;
// One flag per source, so that a bad value in one does not silence the warning for the other.
bool warnedEnvironment = false;
bool warnedConfigured = false;

}  // namespace save_passphrase
}  // namespace

std::string SavePassphrase::Default() { return "EmberfallSlots16"; }

std::string SavePassphrase::Get() {
    std::lock_guard<std::mutex> lock(save_passphrase::passphraseMutex);
    if (!save_passphrase::configured.empty()) {
        if (save_passphrase::configured.size() == KeyLength) return save_passphrase::configured;
        if (!save_passphrase::warnedConfigured) {
            save_passphrase::warnedConfigured = true;
            // No return here: a configured value of the wrong length still gives the environment
            // variable its turn.
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    // An empty variable counts as unset and logs nothing.
    if (const char* env = std::getenv(save::EnvSavePassphrase); env != nullptr && *env != '\0') {
        std::string value(env);
        if (value.size() == KeyLength) return value;
        if (!save_passphrase::warnedEnvironment) {
            save_passphrase::warnedEnvironment = true;
            fw::Log::Line(log::LogPassphraseIgnored);
        }
    }
    return Default();
}

void SavePassphrase::Set(const std::string& passphrase) {
    std::lock_guard<std::mutex> lock(save_passphrase::passphraseMutex);
    save_passphrase::configured = passphrase;
    // A new value earns its own warning.
    save_passphrase::warnedConfigured = false;
}

void SavePassphrase::ResetState() {
    std::lock_guard<std::mutex> lock(save_passphrase::passphraseMutex);
    save_passphrase::configured.clear();
    save_passphrase::warnedConfigured = false;
    save_passphrase::warnedEnvironment = false;
}

}  // namespace game
