// The passphrase every string of a slot file is encrypted with. Old slot files stay readable only
// while it stays the same, so it is a setting: the environment variable EMBER_SAVE_PASSPHRASE or a
// value set at start-up overrides the built-in text. It is never written to the log.
#pragma once

#include <string>

namespace game {

class SavePassphrase {
public:
    // Length of a usable passphrase in UTF-8 bytes (a two-key TripleDES key).
    static constexpr size_t KeyLength = 16;

    // The passphrase in force: a value given to Set, else the environment variable, else the
    // built-in text. A value of the wrong length is ignored with one log line.
    static std::string Get();
    // A configured value; an empty text goes back to the environment variable or the built-in text.
    static void Set(const std::string& passphrase);
    // The built-in text our prepared save files are written with.
    static std::string Default();
    // Forgets a configured value and the warnings already logged (tests).
    static void ResetState();
};

}  // namespace game
