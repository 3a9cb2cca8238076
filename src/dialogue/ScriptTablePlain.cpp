// The plain scripts by id: their lines at the script point, addressed to the player's walk target.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTextsPlain.h"
#include "shell/MainGame.h"

namespace game::scripts {

namespace {

constexpr size_t PlainCount = std::size(text::kPlainScripts);

const char* PlainWord(int n) { return n == 7 ? DialogueScripts::Words().Name : DialogueScripts::Words().Word[n - 1]; }

void PlainBody(const Context& c) {
    const auto* row = std::find_if(std::begin(text::kPlainScripts), std::end(text::kPlainScripts),
                                   [&c](const text::PlainScript& p) { return p.Id == c.Id; });
    DialogueBox* box = MainGame::DialogueBoxInstance.get();
    if (row == std::end(text::kPlainScripts) || !box) return;
    for (int i = 0; i < 3 && row->Lines[i]; ++i) {
        std::string text = row->Lines[i];
        if (row->BuiltLine == i + 1) text = Built(row->Lines[i], PlainWord(row->BuiltWord), row->BuiltAfter);
        box->AddLine(SpeakerOf(text.c_str()), text, c.At, WalkTarget(), row->Flag);
    }
}

constexpr std::array<Entry, PlainCount> MakePlainTable() {
    std::array<Entry, PlainCount> table{};
    for (size_t i = 0; i < PlainCount; ++i) table[i] = Entry{text::kPlainScripts[i].Id, PlainBody};
    return table;
}

constexpr std::array<Entry, PlainCount> kPlainTable = MakePlainTable();

}  // namespace

std::span<const Entry> PlainTable() { return kPlainTable; }

}  // namespace game::scripts
