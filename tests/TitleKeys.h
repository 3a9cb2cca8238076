// Input-script lines that take the headless game from start-up through the title's menu, for the
// end-to-end runs: into a new game on slot 1, or into slot 1's saved game. The title plays its
// intro first, so play begins some frames after the menu shows.
#pragma once

#include <sstream>
#include <string>

namespace titlekeys {

// A new game: the first item, slot 1 (empty), the first character, then the prologue skipped
// with two presses. Play begins (the start level is asked for) at NewGamePlayFrame.
inline constexpr const char* NewGame =
    "# the title's menu: new game, slot 1, the character, skip the prologue\n"
    "500 key tap Enter\n540 key tap Enter\n560 key tap Enter\n580 key tap Enter\n590 key tap Enter\n";
inline constexpr int NewGamePlayFrame = 605;

// Continue slot 1 (which must hold a game): the first item, then slot 1. Play begins at
// ContinuePlayFrame.
inline constexpr const char* ContinueSlot1 =
    "# the title's menu: continue slot 1\n500 key tap Enter\n540 key tap Enter\n";
inline constexpr int ContinuePlayFrame = 555;
// How much later than frame 300 play begins after continuing: scripts written from 300 move by this.
inline constexpr int ContinueShift = ContinuePlayFrame - 300;

// A script's lines with every frame number moved by `by` (comments and blank lines kept).
inline std::string Shifted(const std::string& script, int by) {
    std::istringstream in(script);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        long frame = 0;
        size_t used = 0;
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            frame = std::stol(line, &used);
            out << frame + by << line.substr(used) << "\n";
        } else {
            out << line << "\n";
        }
    }
    return out.str();
}

}  // namespace titlekeys
