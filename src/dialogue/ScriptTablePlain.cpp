// The plain scripts by id: their lines at the script point, addressed to the player's walk target.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTextsPlain.h"
#include "shared/GameState.h"

namespace game::scripts {

namespace {
namespace scripttableplain {

// Serves a table of simple talks as script entries: every row of text::PlainScripts gets an entry
// with its own id and the same handler. When a script runs, the handler looks the row up again by
// id and queues its lines, through SayAlt or in the main box. The entries are built at compile
// time, so a new row needs no code here.
constexpr size_t RowCount = std::size(text::PlainScripts);
constexpr std::string_view SignpostSpeaker = "Sign: ";

const text::PlainScript* RowFor(int id) {
    // The first match wins, so of two rows with one id the later would never play.
    const auto* row = std::find_if(std::begin(text::PlainScripts), std::end(text::PlainScripts),
                                   [id](const text::PlainScript& p) { return p.Id == id; });
    return row == std::end(text::PlainScripts) ? nullptr : row;
}

const char* WordAt(int n) { return n == 7 ? DialogueScripts::Words().Name : DialogueScripts::Words().Word[n - 1]; }

void Play(const Context& c) {
    const text::PlainScript* row = RowFor(c.Id);
    if (!row) return;
    const fw::Vector2 at = row->Anchored ? fw::Vector2(row->AnchorX, row->AnchorY) : c.At;
    for (size_t i = 0; i < std::size(row->Lines) && row->Lines[i]; ++i) {
        std::string text = row->Lines[i];
        // BuiltLine counts from 1: a value of 2 builds the line at i = 1, and 0 builds none.
        if (row->BuiltLine == static_cast<int>(i) + 1)
            text = Built(row->Lines[i], WordAt(row->BuiltWord), row->BuiltAfter);
        if (row->Alt) {
            SayAlt(at, text.c_str());
        } else if (DialogueBox* box = GameState::DialogueBoxInstance.get()) {
            box->AddLine(SpeakerOf(text.c_str()), text, at, WalkTarget(), row->Flag);
        }
    }
}

constexpr std::array<Entry, RowCount> MakePlainTable() {
    std::array<Entry, RowCount> table{};
    for (size_t i = 0; i < RowCount; ++i) table[i] = Entry{text::PlainScripts[i].Id, Play};
    return table;
}

constexpr std::array<Entry, RowCount> Entries = MakePlainTable();

}  // namespace scripttableplain
}  // namespace

std::span<const Entry> PlainTable() { return scripttableplain::Entries; }

bool IsSignpost(int id) {
    const text::PlainScript* row = scripttableplain::RowFor(id);
    // Tests the raw first line, before any word is built in; an unknown id or an empty row gives
    // false.
    return row && row->Lines[0] && std::string_view(row->Lines[0]).starts_with(scripttableplain::SignpostSpeaker);
}

}  // namespace game::scripts
