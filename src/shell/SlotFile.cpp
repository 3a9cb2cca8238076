/*
 * Turns a slot's values into the bytes of a slot file and back, and formats the texts that
 * summarise a slot. Writing and reading both walk the table from SlotFields() in order, so the two
 * stay in step without a layout of their own here. The digest is no row of that table: it is added
 * after the walk when writing and read after it when reading. Failures inside a read arrive as
 * exceptions and leave as a result that keeps what was read so far.
 */
#include "shell/SlotFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "fw/BinaryWriter.h"
#include "fw/Crypto.h"
#include "level/Level.h"
#include "level/LevelValues.h"
#include "names/LevelNames.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "shell/SlotFields.h"

namespace game {

namespace {
namespace slot_file {

// The passphrase's bytes are the key as they stand, neither hashed nor padded, so its length is
// the key length.
std::vector<uint8_t> KeyOf(const std::string& passphrase) {
    return std::vector<uint8_t>(passphrase.begin(), passphrase.end());
}

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The count rises only after a field's read returns, so a throw in the fourth field leaves
// FieldsRead at 3, which is what SlotField::ReadBy relies on.
void ReadFields(SlotReader& in, SlotReadResult& result) {
    for (const SlotField& field : SlotFields()) {
        field.Read(in, result.Data);
        ++result.FieldsRead;
    }
    // Taken before the digest is read, since the digest does not cover itself.
    result.DataLength = in.Position();
    result.Data.Digest = in.Plain();
    ++result.FieldsRead;
}

}  // namespace slot_file
}  // namespace

std::vector<uint8_t> SlotFile::Write(const SlotData& d, const std::string& passphrase) {
    SlotWriter out(passphrase);
    for (const SlotField& field : SlotFields()) field.Write(out, d);
    std::vector<uint8_t> bytes = out.Data();
    fw::BinaryWriter digest;
    // The digest must be made with the same Md5Hex arguments here and in Read, or no slot would
    // verify.
    digest.WriteString(fw::Crypto::Md5Hex(bytes, true));
    bytes.insert(bytes.end(), digest.Data().begin(), digest.Data().end());
    return bytes;
}

SlotReadResult SlotFile::Read(const std::vector<uint8_t>& bytes, const std::string& passphrase) {
    SlotReadResult result;
    SlotReader in(bytes, passphrase);
    try {
        slot_file::ReadFields(in, result);
        result.Complete = true;
    } catch (const std::exception& e) {
        result.Error = e.what();
        return result;
    }
    // Reached only after a complete read, so DataLength is set and lies within the bytes.
    std::vector<uint8_t> covered(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(result.DataLength));
    result.DigestMatches = fw::Crypto::Md5Hex(covered, true) == result.Data.Digest;
    return result;
}

SlotReadResult SlotFile::ReadUpTo(const std::vector<uint8_t>& bytes, const std::string& passphrase,
                                  std::string_view lastField) {
    SlotReadResult result;
    SlotReader in(bytes, passphrase);
    try {
        for (const SlotField& field : SlotFields()) {
            field.Read(in, result.Data);
            ++result.FieldsRead;
            // Compares the characters, as lastField is a string_view. A name that matches no row
            // reads the whole table and returns without an error; Complete stays false either way.
            if (field.Name == lastField) return result;
        }
    } catch (const std::exception& e) {
        result.Error = e.what();
    }
    return result;
}

bool SlotFile::ReadSummary(const std::vector<uint8_t>& bytes, const std::string& passphrase,
                           std::array<std::string, 7>& summary) {
    try {
        // The summary texts come first in the file.
        SlotReader in(bytes, passphrase);
        // Filled first and copied out only when all seven are read, so a failure leaves the
        // caller's array untouched.
        std::array<std::string, 7> texts;
        for (std::string& text : texts) text = in.Text();
        summary = texts;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string SlotFile::EncryptLine(const std::string& text, const std::string& passphrase) {
    std::vector<uint8_t> plain(text.begin(), text.end());
    return fw::Crypto::Base64Encode(fw::Crypto::TripleDesEcbEncrypt(slot_file::KeyOf(passphrase), plain));
}

std::string SlotFile::DecryptLine(const std::string& text, const std::string& passphrase) {
    std::optional<std::vector<uint8_t>> cipher = fw::Crypto::Base64Decode(text);
    if (!cipher) throw slot_file::FormatError("a stored text is not Base64");
    std::optional<std::vector<uint8_t>> plain = fw::Crypto::TripleDesEcbDecrypt(slot_file::KeyOf(passphrase), *cipher);
    if (!plain) throw slot_file::FormatError("a stored text does not decrypt");
    return std::string(plain->begin(), plain->end());
}

std::string SlotFile::DateSummary(const std::tm& t) {
    using namespace save;
    int hour = t.tm_hour;
    const char* marker = SummaryMorning;
    if (hour > 12) {
        hour -= 12;
        marker = SummaryAfternoon;
    }
    // Only the minute gets a leading digit; month, day and hour are written unpadded.
    std::string minute = std::to_string(t.tm_min);
    if (t.tm_min < 10 && t.tm_min >= 0) minute = SummaryZeroDigit + minute;
    return std::to_string(t.tm_mon + 1) + SummaryDateSeparator + std::to_string(t.tm_mday) + SummaryDateSeparator +
           std::to_string(t.tm_year + 1900) + SummaryDateTimeSeparator + std::to_string(hour) + SummaryTimeSeparator +
           minute + marker;
}

std::string SlotFile::PlayTimeSummary(int hours, int minutes, int seconds) {
    using namespace save;
    // Nothing is carried over: 75 minutes are written as 75.
    return std::to_string(hours) + SummaryHoursUnit + std::to_string(minutes) + SummaryMinutesUnit +
           std::to_string(seconds) + SummarySecondsUnit;
}

int SlotFile::CompletionPercent(int s) {
    // Widened so that a hostile progress value cannot overflow.
    long long p = (static_cast<long long>(s) - 11) * 100 / 61;
    // Progress up to 14 lands here (3 * 100 / 61 is 4), negative results included, and gets a
    // fixed 2, 3 or 4; 15 gives 6 and keeps it.
    if (p < 5) {
        p = s < StoryBeat::WickGaveHisGift ? 2 : (s < StoryBeat::RepairingTheLaunchPad ? 3 : 4);
    } else if (p == 98) {
        // Progress 71 gives 6000 / 61 = 98 and is shown as finished; 72 reaches 100 by itself, and
        // the cap below holds anything higher.
        p = 100;
    }
    return static_cast<int>(std::min<long long>(p, 100));
}

std::string SlotFile::CompletionSummary(int storyProgress) {
    return std::to_string(CompletionPercent(storyProgress)) + save::SummaryPercentSign;
}

void SlotFile::ClampToValidRanges(SlotData& d, const std::function<void(const std::string&)>& note) {
    for (const SlotField& field : SlotFields())
        if (field.Clamp) field.Clamp(d, note);
}

}  // namespace game
