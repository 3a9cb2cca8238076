/*
 * Checks the slot file format from both sides: the bytes written for a slot, and what the reader
 * accepts or refuses. SampleSlot supplies the data for most of the checks. Walker walks the
 * written bytes in file order beside a table of expected fields, while the other tests write a
 * slot in memory, damage or cut the bytes, and look at the read result. Walker decrypts through
 * the same fw::Crypto as the rest of the code, so the check against a fixed reference value is
 * what pins the cipher itself. The last tests cover the summary texts and the level names a slot
 * may carry.
 */
#include <cstring>
#include <variant>

#include <gtest/gtest.h>

#include "fw/Crypto.h"
#include "level/Level.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace game {
namespace {

// Sixteen characters make the two 8-byte halves of a two-key TripleDES key. Walker decrypts with
// this constant, so the bytes it walks must have been written with it.
const std::string Key = "EmberfallSlots16";

// A reader of our own, independent of the game's, that walks the file field by field.
class Walker {
public:
    // Keeps a reference and no copy: the vector must outlive the walker, so pass a named one and
    // not a temporary.
    explicit Walker(const std::vector<uint8_t>& b) : bytes_(b) {}
    int32_t Int() {
        Need(4);
        uint32_t v = 0;
        // The lowest byte comes first: 59 01 00 00 in hex gives 0x59 + 0x100 = 345. The sum is
        // built unsigned so that shifting into the top bit is well defined; the cast at the end
        // brings back negative values such as -12.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }
    uint8_t Byte() {
        Need(1);
        return bytes_[pos_++];
    }
    // Reads a string behind a length of seven bits per byte, low group first, where a set top bit
    // means another length byte follows. A length of 200 is stored as C8 01: 0x48 is 72, and 1 <<
    // 7 adds 128.
    std::string Plain() {
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = Byte();
            len |= static_cast<uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        Need(len);
        std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + len));
        pos_ += len;
        return s;
    }
    // Undoes the writer's layers in reverse: length prefix, Base64, then the cipher. A layer that
    // fails is recorded and gives an empty string; the position is already past the field by then,
    // so the walk can go on to the next one.
    std::string Enc() {
        std::string b64 = Plain();
        auto cipher = fw::Crypto::Base64Decode(b64);
        EXPECT_TRUE(cipher.has_value());
        if (!cipher) return {};
        auto plain = fw::Crypto::TripleDesEcbDecrypt(std::vector<uint8_t>(Key.begin(), Key.end()), *cipher);
        EXPECT_TRUE(plain.has_value());
        if (!plain) return {};
        return std::string(plain->begin(), plain->end());
    }
    size_t Pos() const { return pos_; }
    size_t Size() const { return bytes_.size(); }

private:
    // Runs before each read, so the position never passes the end. The exception leaves the test
    // body and gtest reports it as a failure, instead of the walk reading beyond the vector.
    void Need(size_t n) {
        if (pos_ + n > bytes_.size()) throw std::runtime_error("short");
    }
    const std::vector<uint8_t>& bytes_;
    size_t pos_ = 0;
};

// Every field of a slot with distinct values, so that a field written in the wrong place shows.
SlotData SampleSlot() {
    SlotData d;
    // The seven ready-made texts that open the file as fields 1 to 7. Some values appear again as
    // numbers further on: 7 lives is the text of field 4 and the int of field 12.
    d.Summary = {"3/14/2024  9:05 PM", "1h 2m 3s", "52%", "7", "30", "12", "5"};
    d.PlayDays = 2;
    d.PlayHours = 1;
    d.PlayMinutes = 2;
    d.PlaySeconds = 3;
    d.Lives = 7;
    d.Money = 345;
    d.MaxHealth = 30;
    d.MaxEnergy = 12;
    d.MaxThrowables = 5;
    d.AirAbility = 2;
    // A bool has only two values to tell fields apart, so these four alternate; swapping two
    // neighbours changes fields 18 to 21.
    d.KeyItem = true;
    d.HasDash = false;
    d.HasThrow = true;
    d.HasTeleport = false;
    d.CheckpointX = 447;
    d.CheckpointY = -12;
    d.CheckpointLevel = "gatehouse.tmx";
    d.CheckpointMarker = "checkpoint";
    // The field table expects this beat as the plain number 43, so renumbering the story beats
    // fails the test. Such a change would alter the meaning of slots already saved.
    d.StoryProgress = StoryBeat::AtTheAmbushHall;
    d.CheckpointSong = "music/opening";
    d.WarpUnlocked = {true, false, true, true, false, false, true, false};
    d.StoryFlag0 = true;
    d.StoryCounter = 9;
    // Index 0 is left alone, as flag 0 has its own member and its own place in the file. Flag 5 is
    // set because it is stored out of turn, third, in field 40; flags 11 and 15 land in fields 48
    // and 52.
    for (int i = 1; i <= 15; ++i) d.StoryFlags[static_cast<size_t>(i)] = (i == 5 || i == 11 || i == 15);
    d.CountAchievement11 = 11;
    d.HealthAtLevelStart = 22;
    d.CountAchievements7And8 = 78;
    d.CountAchievements9And10 = 910;
    d.CountAchievement18 = 18;
    d.MoneyCollected = 5001;
    d.CountAchievement4 = 4;
    d.CountAchievement5 = 5;
    d.CharacterVariant = false;
    // The negative value shows that the sign survives the four bytes.
    d.PanelValues = {101, 202, -303};
    d.HasSpecialWeapon = true;
    d.WeaponIds = {save::WeaponIdAutoGun, save::WeaponIdScatterGun};
    d.CollectedNotes = {4, 104};
    // 300 does not fit the single byte an item gets: 300 - 256 leaves 44, which is what the file
    // holds and what comes back.
    d.AcquiredItems = {0, 3, 300};
    d.VisitedLevels = {"start.tmx", "detour.tmx"};
    d.UsedObjects = {ItemRecord("detour.tmx", "chest", {64.0f, 128.0f})};
    // The fractions tell truncation from its neighbours: rounding would make 447.9 into 448, and
    // rounding down would make -0.5 into -1.
    d.SwitchStates = {ItemRecord("gatehouse.tmx", "True", {447.9f, -0.5f}), ItemRecord("a", "False", {1, 2})};
    return d;
}

// Bool and Byte are both one byte in the file, and Count is read as an Int. The separate names
// only keep the table readable.
enum class Kind { Enc, Int, Bool, Byte, Count };
// One row is one value in the file, so a list takes several rows with the same number: its count,
// then each part of each entry. Enc rows must hold a string and the others an int, or std::get
// throws.
struct Field {
    int Number;
    Kind Type;
    std::variant<std::string, int> Expected;
};

TEST(SlotFileTest, BytesFollowTheFieldTable) {
    const Field table[] = {
        {1, Kind::Enc, std::string("3/14/2024  9:05 PM")},
        {2, Kind::Enc, std::string("1h 2m 3s")},
        {3, Kind::Enc, std::string("52%")},
        {4, Kind::Enc, std::string("7")},
        {5, Kind::Enc, std::string("30")},
        {6, Kind::Enc, std::string("12")},
        {7, Kind::Enc, std::string("5")},
        {8, Kind::Int, 2},
        {9, Kind::Int, 1},
        {10, Kind::Int, 2},
        {11, Kind::Int, 3},
        {12, Kind::Int, 7},
        {13, Kind::Int, 345},
        {14, Kind::Int, 30},
        {15, Kind::Int, 12},
        {16, Kind::Int, 5},
        {17, Kind::Int, 2},
        {18, Kind::Bool, 1},
        {19, Kind::Bool, 0},
        {20, Kind::Bool, 1},
        {21, Kind::Bool, 0},
        {22, Kind::Int, 447},
        {23, Kind::Int, -12},
        {24, Kind::Enc, std::string("gatehouse.tmx")},
        {25, Kind::Enc, std::string("checkpoint")},
        {26, Kind::Int, 43},
        {27, Kind::Enc, std::string("music/opening")},
        {28, Kind::Bool, 1},
        {29, Kind::Bool, 0},
        {30, Kind::Bool, 1},
        {31, Kind::Bool, 1},
        {32, Kind::Bool, 0},
        {33, Kind::Bool, 0},
        {34, Kind::Bool, 1},
        {35, Kind::Bool, 0},
        {36, Kind::Bool, 1},
        {37, Kind::Int, 9},
        // Story flags in file order 1, 2, 5, 3, 4, 6 ... 15: only 5, 11 and 15 are set.
        {38, Kind::Bool, 0},
        {39, Kind::Bool, 0},
        {40, Kind::Bool, 1},
        {41, Kind::Bool, 0},
        {42, Kind::Bool, 0},
        {43, Kind::Bool, 0},
        {44, Kind::Bool, 0},
        {45, Kind::Bool, 0},
        {46, Kind::Bool, 0},
        {47, Kind::Bool, 0},
        {48, Kind::Bool, 1},
        {49, Kind::Bool, 0},
        {50, Kind::Bool, 0},
        {51, Kind::Bool, 0},
        {52, Kind::Bool, 1},
        {53, Kind::Int, 11},
        {54, Kind::Int, 22},
        {55, Kind::Int, 78},
        {56, Kind::Int, 910},
        {57, Kind::Int, 18},
        {58, Kind::Int, 5001},
        {59, Kind::Int, 4},
        {60, Kind::Int, 5},
        {61, Kind::Bool, 0},
        {62, Kind::Int, 101},
        {63, Kind::Int, 202},
        {64, Kind::Int, -303},
        {65, Kind::Bool, 1},
        {66, Kind::Count, 2},
        {66, Kind::Enc, std::string(save::WeaponIdAutoGun)},
        {66, Kind::Enc, std::string(save::WeaponIdScatterGun)},
        {67, Kind::Count, 2},
        {67, Kind::Byte, 4},
        {67, Kind::Byte, 104},
        // 300 keeps its low 8 bits.
        {68, Kind::Count, 3},
        {68, Kind::Byte, 0},
        {68, Kind::Byte, 3},
        {68, Kind::Byte, 44},
        {69, Kind::Count, 2},
        {69, Kind::Enc, std::string("start.tmx")},
        {69, Kind::Enc, std::string("detour.tmx")},
        {70, Kind::Count, 1},
        {70, Kind::Enc, std::string("detour.tmx")},
        {70, Kind::Enc, std::string("chest")},
        {70, Kind::Int, 64},
        {70, Kind::Int, 128},
        // Positions are truncated toward zero: 447.9 -> 447, -0.5 -> 0.
        {71, Kind::Count, 2},
        {71, Kind::Enc, std::string("gatehouse.tmx")},
        {71, Kind::Enc, std::string("True")},
        {71, Kind::Int, 447},
        {71, Kind::Int, 0},
        {71, Kind::Enc, std::string("a")},
        {71, Kind::Enc, std::string("False")},
        {71, Kind::Int, 1},
        {71, Kind::Int, 2},
    };

    std::vector<uint8_t> bytes = SlotFile::Write(SampleSlot(), Key);
    Walker w(bytes);
    // Nothing in the file marks where a field starts, so the rows must stand in exact file order.
    // A field of the wrong size shifts all that follows; the first failing field number is the one
    // to look at.
    for (const Field& f : table) {
        SCOPED_TRACE("field " + std::to_string(f.Number));
        switch (f.Type) {
            case Kind::Enc:
                EXPECT_EQ(w.Enc(), std::get<std::string>(f.Expected));
                break;
            case Kind::Int:
            case Kind::Count:
                EXPECT_EQ(w.Int(), std::get<int>(f.Expected));
                break;
            case Kind::Bool:
            case Kind::Byte:
                EXPECT_EQ(w.Byte(), std::get<int>(f.Expected));
                break;
        }
    }
    // Field 72: the length byte 32 and 32 upper-case digits of the MD5 of everything before it.
    size_t dataLength = w.Pos();
    // The table is used up here, so the walker stands at the end of the data, and the digest
    // covers all bytes up to that point.
    std::vector<uint8_t> covered(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(dataLength));
    // An assert and not an expectation, because the next line indexes the byte just after the
    // data.
    ASSERT_EQ(bytes.size(), dataLength + 33);
    EXPECT_EQ(bytes[dataLength], 32);
    std::string digest = w.Plain();
    EXPECT_EQ(digest, fw::Crypto::Md5Hex(covered, true));
    for (char c : digest) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << digest;
    EXPECT_EQ(w.Pos(), w.Size());
}

TEST(SlotFileTest, EncryptedTextMatchesTwoKeyTripleDesEcb) {
    // Reference value from an independent TripleDES implementation (two-key EDE, ECB, PKCS7).
    EXPECT_EQ(SlotFile::EncryptLine("start.tmx", "EmberfallSlots16"), "9DYpxTyqfkUZz00KztYMwQ==");
    EXPECT_EQ(SlotFile::DecryptLine("9DYpxTyqfkUZz00KztYMwQ==", "EmberfallSlots16"), "start.tmx");
    EXPECT_EQ(SavePassphrase::Default().size(), SavePassphrase::KeyLength);
}

TEST(SlotFileTest, WrittenSlotReadsBackVerified) {
    SlotData in = SampleSlot();
    SlotReadResult r = SlotFile::Read(SlotFile::Write(in, Key), Key);
    ASSERT_TRUE(r.Verified()) << r.Error;
    // The digest counts as a field, so a whole file gives 72 and not 71.
    EXPECT_EQ(r.FieldsRead, 72);
    EXPECT_EQ(r.Data.Summary, in.Summary);
    EXPECT_EQ(r.Data.StoryFlags, in.StoryFlags);
    EXPECT_EQ(r.Data.WarpUnlocked, in.WarpUnlocked);
    EXPECT_EQ(r.Data.PanelValues, in.PanelValues);
    // Compared with a literal and not with the input, since 300 comes back as 44. The switch
    // position below differs from its input for a like reason.
    EXPECT_EQ(r.Data.AcquiredItems, (std::vector<int>{0, 3, 44}));
    ASSERT_EQ(r.Data.SwitchStates.size(), 2u);
    EXPECT_EQ(r.Data.SwitchStates[0].Position, fw::Vector2(447.0f, 0.0f));
    EXPECT_EQ(r.Data.CheckpointLevel, "gatehouse.tmx");
}

// Turns the digest digits into lower case.
void LowerCaseDigest(std::vector<uint8_t>& bytes) {
    // The digits are the last 32 bytes of the file. Only letters change, so a digest made of
    // decimal digits alone would stay as it was and the case that uses this would not fail as
    // expected.
    for (size_t i = bytes.size() - 32; i < bytes.size(); ++i) {
        if (bytes[i] >= 'A' && bytes[i] <= 'F') bytes[i] = static_cast<uint8_t>(bytes[i] - 'A' + 'a');
    }
}

TEST(SlotFileTest, DigestFailures) {
    std::vector<uint8_t> good = SlotFile::Write(SampleSlot(), Key);
    struct Case {
        const char* Name;
        void (*Damage)(std::vector<uint8_t>&);
    };
    // Each damage keeps the layout readable, so the read completes and only the digest tells. The
    // byte 40 from the end is the second byte of the last switch record's X, because 33 digest
    // bytes and the 4 of Y follow that int: flipping its lowest bit turns 1 into 257.
    const Case cases[] = {
        {"last byte changed", [](std::vector<uint8_t>& b) { b.back() = b.back() == '0' ? '1' : '0'; }},
        {"digest in lower case", LowerCaseDigest},
        // Field 8 (PlayDays) sits after the seven summary strings; change a byte inside the data.
        {"one data byte changed", [](std::vector<uint8_t>& b) { b[b.size() - 40] ^= 0x01; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each case, so that one damage does not hide another.
        std::vector<uint8_t> bytes = good;
        c.Damage(bytes);
        SlotReadResult r = SlotFile::Read(bytes, Key);
        EXPECT_TRUE(r.Complete) << r.Error;
        EXPECT_FALSE(r.DigestMatches);
        EXPECT_FALSE(r.Verified());
    }
}

TEST(SlotFileTest, HostileAndShortFilesStopTheReadWithoutGreatAllocation) {
    std::vector<uint8_t> good = SlotFile::Write(SampleSlot(), Key);
    SlotReadResult reference = SlotFile::Read(good, Key);
    ASSERT_TRUE(reference.Verified());

    // Every cut of the file stops the read cleanly and keeps what came before the cut.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        // Cut 0 is the empty file. Even the longest cut lacks part of the digest, so field 72 is
        // never reached.
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        SlotReadResult r = SlotFile::Read(bytes, Key);
        EXPECT_FALSE(r.Complete) << cut;
        EXPECT_FALSE(r.Error.empty());
        EXPECT_LT(r.FieldsRead, 72);
    }

    // A list count of two thousand million entries in a small file.
    SlotData empty;
    std::vector<uint8_t> bytes = SlotFile::Write(empty, Key);
    // With every list empty, the file ends with six zero counts, then the digest (33 bytes).
    size_t weaponsCount = bytes.size() - 33 - 6 * 4;
    // The weapon list is field 66 and its count is the first of the six, 57 bytes before the end.
    // The 65 fields before it still count as read, and the list must stay empty for a huge count
    // as well as a negative one.
    for (int32_t hostile : {0x7FFFFFFF, -1}) {
        std::vector<uint8_t> b = bytes;
        std::memcpy(&b[weaponsCount], &hostile, 4);
        SlotReadResult r = SlotFile::Read(b, Key);
        EXPECT_FALSE(r.Complete);
        EXPECT_EQ(r.FieldsRead, 65);
        EXPECT_TRUE(r.Data.WeaponIds.empty());
    }

    // A string length that claims more bytes than the file holds.
    std::vector<uint8_t> longString = {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'A'};
    // Four groups of seven set bits and a final 7 << 28 give a length of 0x7FFFFFFF, with a single
    // byte behind it.
    EXPECT_FALSE(SlotFile::Read(longString, Key).Complete);
}

TEST(SlotFileTest, WrongPassphraseOrBadBase64FailsTheRead) {
    std::vector<uint8_t> bytes = SlotFile::Write(SampleSlot(), Key);
    // This passphrase also has 16 characters, so its length is not what fails. The first field is
    // encrypted, so the read stops before any field counts.
    SlotReadResult other = SlotFile::Read(bytes, "AnotherPassword!");
    EXPECT_FALSE(other.Complete);
    EXPECT_EQ(other.FieldsRead, 0);
    // A correct length of 3, then characters outside the Base64 alphabet, so the failure comes
    // from decoding and not from a short file.
    std::vector<uint8_t> notBase64 = {3, '*', '*', '*'};
    EXPECT_FALSE(SlotFile::Read(notBase64, Key).Complete);
}

TEST(SlotFileTest, CompletionPercentage) {
    // The percentage moves in uneven steps: 9, 11 and 14 all give 4, then 15 gives 6. Both ends
    // are held: -50 gives the same 2 as 0, and 200 the same 100 as 71.
    const std::pair<int, int> cases[] = {{0, 2},  {2, 2},   {5, 3},   {7, 3},    {9, 4},     {11, 4}, {14, 4},
                                         {15, 6}, {44, 54}, {70, 96}, {71, 100}, {200, 100}, {-50, 2}};
    for (auto [progress, percent] : cases) {
        EXPECT_EQ(SlotFile::CompletionPercent(progress), percent) << progress;
    }
    EXPECT_EQ(SlotFile::CompletionSummary(15), std::string("6") + save::SummaryPercentSign);
}

TEST(SlotFileTest, DateSummary) {
    using namespace save;
    struct Case {
        int Hour, Minute;
        std::string Time;
    };
    // Minutes below ten get a leading zero but hours do not, and hours from 13 on lose 12: 13:00
    // shows 1 and 23:59 shows 11.
    const Case cases[] = {
        {12, 30, std::string("12") + SummaryTimeSeparator + "30" + SummaryMorning},
        {0, 5, std::string("0") + SummaryTimeSeparator + SummaryZeroDigit + "5" + SummaryMorning},
        {13, 0, std::string("1") + SummaryTimeSeparator + SummaryZeroDigit + "0" + SummaryAfternoon},
        {23, 59, std::string("11") + SummaryTimeSeparator + "59" + SummaryAfternoon},
        {9, 10, std::string("9") + SummaryTimeSeparator + "10" + SummaryMorning},
    };
    for (const Case& c : cases) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so month 2 must come out as 3 in the
        // text.
        t.tm_year = 2024 - 1900;
        t.tm_mon = 2;  // March
        t.tm_mday = 7;
        t.tm_hour = c.Hour;
        t.tm_min = c.Minute;
        EXPECT_EQ(SlotFile::DateSummary(t), std::string("3") + SummaryDateSeparator + "7" + SummaryDateSeparator +
                                                "2024" + SummaryDateTimeSeparator + c.Time);
    }
    EXPECT_EQ(SlotFile::PlayTimeSummary(1, 2, 3),
              std::string("1") + SummaryHoursUnit + "2" + SummaryMinutesUnit + "3" + SummarySecondsUnit);
}

TEST(SlotFileTest, LevelNamesFromASlotStayInTheLevelFolder) {
    // The printable characters from the space to the tilde are a name's; the control characters
    // below and the delete above are not.
    for (const char* good : {"start.tmx", "gate_boss.tmx", "editor", "my room.tmx", "room~.tmx"})
        EXPECT_TRUE(Level::IsSafeLevelName(good)) << good;
    // Two dots in a row are refused even inside a name, as in x..tmx. A \x escape swallows every
    // hex digit after it, so the character that follows one here must not be a hex digit; the s
    // and the dot end these two.
    for (const char* bad : {"", ".", "..", "../start.tmx", "maps/start.tmx", "/etc/passwd", "a\\b.tmx", "x..tmx",
                            "c:start.tmx", "line\nbreak", "unit\x1fseparator.tmx", "delete\x7f.tmx"}) {
        EXPECT_FALSE(Level::IsSafeLevelName(bad)) << bad;
    }
    // A sealed slot may hold any text: a name longer than a file name can be is refused too.
    EXPECT_FALSE(Level::IsSafeLevelName(std::string(5000, 'a') + ".tmx"));
}

}  // namespace
}  // namespace game
