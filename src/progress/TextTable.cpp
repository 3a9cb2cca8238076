/*
 * Builds the title and text of a collected message from a fixed table indexed by message number.
 * The shorter Build takes the character variant from the shared game state and hands on to the
 * longer one, which does the work. That one empties the outputs, refuses a number outside the
 * table or a row without a title, copies the row, and then, for a handful of numbers, writes a new
 * text over the copied one with the chosen character's name and pronouns in it. Nothing is cached,
 * so a string built earlier keeps its old wording when the variant changes, until it is built
 * again.
 */
#include "progress/TextTable.h"

#include <array>

#include "shared/GameState.h"

namespace game {

namespace {
namespace text_table {

// A row's position in the table is its message number, so a row put in or taken out in the middle
// renumbers every row after it. A message is dropped by making its row null, as at 5 and 33.
// Should the table hold fewer rows than MessageCount, the missing ones at the end would be null
// and count as numbers without a message.
struct Message {
    // Also the mark of whether the message exists: Build tests this pointer and not Text.
    const char* Title;
    // Must not be null where Title is set, since Build copies it into a string without a test. For
    // the numbers that have a case in Build's switch this text is overwritten before the caller
    // sees it, so a change of wording belongs in the case.
    const char* Text;
};

// Titles and texts by message number; a null title marks a number that has no message.
constexpr std::array<Message, TextTable::MessageCount> Messages = {{
    {"Letter 0", "The coolant pumps in the flooded mine failed again."},
    {"Field note 1", "Lost crates in the lower vents were sealed."},
    {"Report 2", "The lift power in the east gate went missing."},
    {"Work log 3", "Patrol routes in the flooded mine never came back."},
    {"Field note 4", "Supply drops in the lower vents still hum."},
    {nullptr, nullptr},  // 5
    {"Warning 6", "The lift power in the furnace core were changed."},
    {"Memo 7", "The signal beacon in the old foundry are flooded."},
    {"Report 8", "The reactor vents in the old foundry went missing."},
    {"Work log 9", "Lost crates in the cinder halls need a second key."},
    {"Warning 10", "The coolant pumps in the east gate were changed."},
    {"Report 11", "The warden in the east gate are running hot."},
    {"Field note 12", "The signal beacon in the furnace core went missing."},
    {"Letter 13", "Patrol routes in the east gate were changed."},
    {"Report 14", "The lift power in the furnace core went missing."},
    {"Diary page 15", "Lost crates in the flooded mine were sealed."},
    {"Diary page 16", "The signal beacon in the ash fields were sealed."},
    {"Survey entry 17", "Supply drops in the cinder halls went missing."},
    {"Field note 18", "The signal beacon in the deep archive still hum."},
    {"Diary page 19", "Night shift in the north lift look wrong tonight."},
    {"Survey entry 20", "The signal beacon in the lower vents were changed."},
    {"Notice 21", "The reactor vents in the cinder halls were sealed."},
    {"Scrawled note 22", "Old survey notes in the flooded mine failed again."},
    {"Field note 23", "Lost crates in the furnace core were sealed."},
    {"Letter 24", "Night shift in the furnace core look wrong tonight."},
    {"Report 25", "Old survey notes in the lower vents were changed."},
    {"Survey entry 26", "Old survey notes in the north lift were changed."},
    {"Work log 27", "The warden in the quiet ward are flooded."},
    {"Diary page 28", "The warden in the north lift never came back."},
    {"Letter 29", "The lift power in the ash fields were sealed."},
    {"Scrawled note 30", "The signal beacon in the lower vents look wrong tonight."},
    {"Work log 31", "Supply drops in the deep archive are running hot."},
    {"Memo 32", "The reactor vents in the flooded mine look wrong tonight."},
    {nullptr, nullptr},  // 33
    {"Field note 34", "The coolant pumps in the ash fields never came back."},
    {"Notice 35", "The warden in the cinder halls never came back."},
    {"Notice 36", "The warden in the north lift never came back."},
    {"Letter 37", "The reactor vents in the glass gardens are running hot."},
    {"Field note 38", "The coolant pumps in the cinder halls went missing."},
    {"Memo 39", "The lift power in the ash fields are flooded."},
    {"Scrawled note 40", "The warden in the deep archive failed again."},
    {"Scrawled note 41", "The reactor vents in the east gate were sealed."},
    {"Report 42", "The signal beacon in the signal tower are running hot."},
    {"Notice 43", "The signal beacon in the quiet ward failed again."},
    {"Diary page 44", "Lost crates in the flooded mine never came back."},
    {"Warning 45", "The reactor vents in the lower vents look wrong tonight."},
    {nullptr, nullptr},  // 46
    {"Warning 47", "The lift power in the glass gardens were changed."},
    {nullptr, nullptr},  // 48
    {"Memo 49", "Old survey notes in the cinder halls were changed."},
    {"Letter 50", "The signal beacon in the old foundry were changed."},
    {"Work log 51", "The signal beacon in the cinder halls still hum."},
    {"Field note 52", "Night shift in the furnace core failed again."},
    {"Field note 53", "Supply drops in the furnace core never came back."},
    {"Scrawled note 54", "The warden in the signal tower are flooded."},
    {"Letter 55", "Old survey notes in the lower vents were changed."},
    {"Diary page 56", "Old survey notes in the ash fields look wrong tonight."},
    {"Survey entry 57", "Patrol routes in the cinder halls were changed."},
    {"Letter 58", "The warden in the ash fields are running hot."},
    {"Notice 59", "The lift power in the glass gardens still hum."},
    {"Letter 60", "The coolant pumps in the north lift still hum."},
    {"Work log 61", "Lost crates in the deep archive were changed."},
    {"Survey entry 62", "Lost crates in the signal tower are running hot."},
    {"Letter 63", "Supply drops in the east gate still hum."},
    {"Notice 64", "Night shift in the quiet ward went missing."},
    {"Report 65", "Supply drops in the glass gardens never came back."},
    {"Memo 66", "Supply drops in the east gate look wrong tonight."},
    {"Letter 67", "The lift power in the old foundry need a second key."},
    {"Diary page 68", "The warden in the glass gardens are flooded."},
    {"Letter 69", "Old survey notes in the north lift were sealed."},
    {"Letter 70", "Patrol routes in the glass gardens were changed."},
    {"Memo 71", "Old survey notes in the glass gardens were sealed."},
    {"Memo 72", "Old survey notes in the furnace core are flooded."},
    {"Work log 73", "Old survey notes in the quiet ward were sealed."},
    {"Field note 74", "Patrol routes in the flooded mine went missing."},
    {"Diary page 75", "The coolant pumps in the flooded mine were sealed."},
    {"Field note 76", "The reactor vents in the ash fields never came back."},
    {"Field note 77", "The coolant pumps in the cinder halls are running hot."},
    {"Work log 78", "The coolant pumps in the furnace core look wrong tonight."},
    {"Scrawled note 79", "The signal beacon in the furnace core look wrong tonight."},
    {"Letter 80", "The coolant pumps in the east gate still hum."},
    {"Scrawled note 81", "The lift power in the old foundry were changed."},
    {"Notice 82", "The coolant pumps in the flooded mine went missing."},
    {"Memo 83", "The lift power in the deep archive went missing."},
    {"Survey entry 84", "Lost crates in the glass gardens are flooded."},
    {"Letter 85", "The warden in the east gate never came back."},
    {"Scrawled note 86", "The lift power in the north lift were sealed."},
    {"Diary page 87", "The signal beacon in the east gate never came back."},
    {"Notice 88", "The coolant pumps in the east gate are running hot."},
    {"Notice 89", "Lost crates in the old foundry look wrong tonight."},
    {"Scrawled note 90", "The signal beacon in the old foundry are running hot."},
    {"Scrawled note 91", "The coolant pumps in the ash fields are flooded."},
    {"Field note 92", "Lost crates in the old foundry were sealed."},
    {nullptr, nullptr},  // 93
    {"Notice 94", "Lost crates in the east gate look wrong tonight."},
    {"Field note 95", "Lost crates in the old foundry went missing."},
    {"Memo 96", "The warden in the old foundry were changed."},
    {"Notice 97", "Old survey notes in the east gate failed again."},
    {"Field note 98", "Old survey notes in the signal tower are flooded."},
    {"Notice 99", "The signal beacon in the east gate went missing."},
    {"Survey entry 100", "Old survey notes in the east gate still hum."},
    {"Diary page 101", "Lost crates in the glass gardens still hum."},
    {"Survey entry 102", "Lost crates in the glass gardens look wrong tonight."},
    {"Scrawled note 103", "The reactor vents in the lower vents never came back."},
    {"Diary page 104", "Night shift in the lower vents went missing."},
    {"Warning 105", "Patrol routes in the glass gardens need a second key."},
}};

// Name pieces of the two sprite sets: the standard set, then the other one.
struct Pieces {
    // The name the messages address the player by.
    const char* P1;
    // A rank, used after "the" and with "'s" added, so it has to be a plain noun without an
    // article.
    const char* P2;
    // The subject pronoun, in lower case: it fits inside a sentence or after a colon, not at the
    // start of one.
    const char* P3;
    // The possessive, placed before a noun, as in "his map".
    const char* P4;
    // Stands where the sentence needs an object, as in "meet him". One set holds a pronoun here
    // and the other a name, so a sentence using it has to read well with both.
    const char* P5;
};
// Chosen when the character variant is true. The order must match the fields: all five are plain
// strings, so two swapped ones would still build and only show in the finished text.
constexpr Pieces StandardPieces = {"Kai", "Captain", "he", "his", "him"};
constexpr Pieces OtherPieces = {"Rin", "Pilot", "she", "her", "Rin"};

}  // namespace text_table
}  // namespace

// The variant is read at the moment of the call. A caller that needs the wording for a given
// character, whatever the game's state, uses the overload below.
bool TextTable::Build(int number, std::string& title, std::string& text) {
    return Build(number, GameState::CharacterVariant, title, text);
}

// The two outputs must be different strings: text is written after title, so one string passed for
// both would end up holding only the text.
bool TextTable::Build(int number, bool characterVariant, std::string& title, std::string& text) {
    // Emptied before any check, so a caller that reuses its strings does not show the previous
    // message when the number is refused.
    title.clear();
    text.clear();
    // Has to come before the table is indexed, because the array's subscript does not check its
    // range and a negative number would turn into a huge index in the cast. 105 passes, 106 is
    // refused.
    if (number < 0 || number >= MessageCount) return false;
    const text_table::Message& m = text_table::Messages[static_cast<size_t>(number)];
    // Number 5, for example, is in range but has a null row: it ends here with both outputs empty.
    // Going on would build a string from a null pointer, which is undefined.
    if (m.Title == nullptr) return false;
    const text_table::Pieces& p = characterVariant ? text_table::StandardPieces : text_table::OtherPieces;
    // Copied into strings so that + joins them with the literals below; two plain character
    // pointers cannot be added.
    const std::string p1 = p.P1, p2 = p.P2, p3 = p.P3, p4 = p.P4, p5 = p.P5;
    title = m.Title;
    text = m.Text;
    // The row's title and text are already in place, so a case replaces only what differs. Each
    // case needs its break: without one, number 6 would run on into 8 and come out with that text.
    switch (number) {
        case 6:
            // Only the text changes here. With the variant true, number 6 keeps the title "Warning
            // 6" and reads "If you find this, Kai, the east door code is in the archive."
            text = "If you find this, " + p1 + ", the east door code is in the archive.";
            break;
        case 8:
            text = "Supplies for " + p1 + " are under the stairs.";
            break;
        case 52:
            text = "Last seen: " + p1 + ", heading for the furnace core.";
            break;
        // The one number whose title is replaced as well, so the row's "Work log 3" is not shown.
        // With the variant true the title is "Captain's orders" and the text runs "To the Captain:
        // the crew waits. Word is he knows the way; take his map, because he forgets." With it
        // false the same places read "Pilot", "she" and "her".
        case 3:
            title = p2 + "'s orders";
            text = "To the " + p2 + ": the crew waits. Word is " + p3 + " knows the way; take " + p4 +
                   " map, because " + p3 + " forgets. When it is done, meet " + p5 + " at the gate. The " + p2 +
                   " leads.";
            break;
        case 9:
            text = "Note to " + p1 + ": keep watch for " + p5 + " at dusk.";
            break;
        case 21:
            // The pronoun follows a colon, so its lower case fits: "Message for Rin: she took the
            // north lift." when the variant is false.
            text = "Message for " + p1 + ": " + p3 + " took the north lift.";
            break;
        // Every other known number keeps the table's title and text as copied, the same for both
        // characters.
        default:
            break;
    }
    return true;
}

}  // namespace game
