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

constexpr size_t PlainCount = std::size(text::PlainScripts);
constexpr std::string_view SignpostSpeaker = "Sign: ";

const text::PlainScript* PlainRow(int id) {
    const auto* row = std::find_if(std::begin(text::PlainScripts), std::end(text::PlainScripts),
                                   [id](const text::PlainScript& p) { return p.Id == id; });
    return row == std::end(text::PlainScripts) ? nullptr : row;
}

const char* PlainWord(int n) { return n == 7 ? DialogueScripts::Words().Name : DialogueScripts::Words().Word[n - 1]; }

void PlainBody(const Context& c) {
    const text::PlainScript* row = PlainRow(c.Id);
    if (!row) return;
    const fw::Vector2 at = row->Anchored ? fw::Vector2(row->AnchorX, row->AnchorY) : c.At;
    for (size_t i = 0; i < std::size(row->Lines) && row->Lines[i]; ++i) {
        std::string text = row->Lines[i];
        if (row->BuiltLine == static_cast<int>(i) + 1)
            text = Built(row->Lines[i], PlainWord(row->BuiltWord), row->BuiltAfter);
        if (row->Alt) {
            SayAlt(at, text.c_str());
        } else if (DialogueBox* box = GameState::DialogueBoxInstance.get()) {
            box->AddLine(SpeakerOf(text.c_str()), text, at, WalkTarget(), row->Flag);
        }
    }
}

constexpr std::array<Entry, PlainCount> MakePlainTable() {
    std::array<Entry, PlainCount> table{};
    for (size_t i = 0; i < PlainCount; ++i) table[i] = Entry{text::PlainScripts[i].Id, PlainBody};
    return table;
}

constexpr std::array<Entry, PlainCount> PlainEntries = MakePlainTable();

}  // namespace

std::span<const Entry> PlainTable() { return PlainEntries; }

bool IsSignpost(int id) {
    const text::PlainScript* row = PlainRow(id);
    return row && row->Lines[0] && std::string_view(row->Lines[0]).starts_with(SignpostSpeaker);
}

}  // namespace game::scripts
