// The slot file's byte layout: seven encrypted summary texts, the slot's values, counted lists and
// an MD5 digest of everything before it. Every string but the digest is TripleDES-encrypted and
// Base64-encoded under the save passphrase.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/Player.h"
#include "progress/SlotData.h"

namespace game {

// How far a read of a slot file got.
struct SlotReadResult {
    SlotData Data;
    // Fields read in full, the digest counted as the last. The list being read when the read
    // stopped holds the entries read before the stop.
    int FieldsRead = 0;
    // Every field up to the digest was read.
    bool Complete = false;
    // The bytes the digest covers (every field before it); 0 unless those fields were all read.
    size_t DataLength = 0;
    // Complete and the stored digest equals the digest of the data.
    bool DigestMatches = false;
    // Why the read stopped early (empty when complete).
    std::string Error;

    bool Verified() const { return Complete && DigestMatches; }
};

class SlotFile {
public:
    // The fields of the data and their digest; the digest is computed, SlotData::Digest is not used.
    static std::vector<uint8_t> Write(const SlotData& data, const std::string& passphrase);
    // Never throws: a short or malformed file stops the read and says why.
    static SlotReadResult Read(const std::vector<uint8_t>& bytes, const std::string& passphrase);
    // The fields in order up to and including the one of that name (a page that needs only the first
    // of them reads no more); no digest is checked. Never throws.
    static SlotReadResult ReadUpTo(const std::vector<uint8_t>& bytes, const std::string& passphrase,
                                   std::string_view lastField);
    // Only the seven summary texts; false when they cannot be read.
    static bool ReadSummary(const std::vector<uint8_t>& bytes, const std::string& passphrase,
                            std::array<std::string, 7>& summary);

    // Base64 of the TripleDES encryption of the text. Throws std::invalid_argument for a key that
    // is not 16 or 24 bytes.
    static std::string EncryptLine(const std::string& text, const std::string& passphrase);
    // Throws std::runtime_error for text that is not Base64 or does not decrypt to well-padded data.
    static std::string DecryptLine(const std::string& text, const std::string& passphrase);

    // Summary texts
    static std::string DateSummary(const std::tm& localTime);
    static std::string PlayTimeSummary(int hours, int minutes, int seconds);
    static int CompletionPercent(int storyProgress);
    static std::string CompletionSummary(int storyProgress);

    // Anyone can seal a slot (the passphrase ships with the game), so the values the game counts
    // with, indexes by, converts or places things at are brought into their valid ranges: play
    // clock fields, the player's values, the checkpoint and record positions, the story value and
    // counter, the statistics. note gets one line per changed value.
    static void ClampToValidRanges(SlotData& data, const std::function<void(const std::string&)>& note);

    // The largest slot file read, and written: a finished game's slot is a few kilobytes, and a
    // larger file is damaged or hostile (read whole, it would take the memory it claims). A save
    // that would write more is refused, so the game never writes a slot its own reader refuses.
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    // The valid ranges.
    static constexpr int MaxPlayDays = 100000;
    static constexpr int MaxPlayHours = 23;  // of the day; minutes and seconds run to 59
    static constexpr int MaxPlayMinutes = 59;
    static constexpr int MaxLives = Player::MaxLives;
    static constexpr int MaxMoney = 999999;
    static constexpr int MaxPlayerValue = 999;  // maximum health, energy and throwables
    static constexpr int MaxAirAbility = 2;
    static constexpr int MaxCounter = 1000000000;  // statistics and the story counter
};

}  // namespace game
