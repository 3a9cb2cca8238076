#include "shell/SlotFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "fw/BinaryReader.h"
#include "fw/BinaryWriter.h"
#include "fw/Crypto.h"
#include "level/LevelValues.h"
#include "shell/ProgressRecord.h"
#include "shell/SaveNames.h"
#include "shell/StoryBeat.h"

namespace game {

namespace SlotFileFile {
namespace {

// The file stores story flags 1 to 15 in this order.
constexpr int kStoryFlagFileOrder[15] = {1, 2, 5, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::vector<uint8_t> KeyOf(const std::string& passphrase) {
    return std::vector<uint8_t>(passphrase.begin(), passphrase.end());
}

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads fields in order and counts the ones read in full.
class FieldReader {
public:
    FieldReader(const std::vector<uint8_t>& bytes, const std::string& passphrase, SlotReadResult& result)
        : reader_(bytes), passphrase_(passphrase), result_(result) {}

    int Int() { return reader_.ReadInt32(); }
    bool Bool() { return reader_.ReadBool(); }
    uint8_t Byte() { return reader_.ReadByte(); }
    std::string Enc() { return SlotFile::DecryptLine(reader_.ReadString(), passphrase_); }
    std::string Plain() { return reader_.ReadString(); }
    size_t Position() const { return reader_.Position(); }

    // A list count that the bytes left could hold, each entry taking at least minEntryBytes.
    int Count(size_t minEntryBytes) {
        int32_t n = reader_.ReadInt32();
        if (n < 0) throw FormatError("negative list count");
        if (static_cast<uint64_t>(n) * minEntryBytes > reader_.Remaining()) {
            throw FormatError("list count larger than the file");
        }
        return n;
    }

    void Done() { ++result_.FieldsRead; }
    template <class T>
    void Done(T& target, T value) {
        target = value;
        ++result_.FieldsRead;
    }

private:
    fw::BinaryReader reader_;
    const std::string& passphrase_;
    SlotReadResult& result_;
};

void ReadFields(FieldReader& in, SlotReadResult& result) {
    SlotData& d = result.Data;
    for (std::string& text : d.Summary) in.Done(text, in.Enc());
    in.Done(d.PlayDays, in.Int());
    in.Done(d.PlayHours, in.Int());
    in.Done(d.PlayMinutes, in.Int());
    in.Done(d.PlaySeconds, in.Int());
    in.Done(d.Lives, in.Int());
    in.Done(d.Money, in.Int());
    in.Done(d.MaxHealth, in.Int());
    in.Done(d.MaxEnergy, in.Int());
    in.Done(d.MaxThrowables, in.Int());
    in.Done(d.AirAbility, in.Int());
    in.Done(d.KeyItem, in.Bool());
    in.Done(d.HasDash, in.Bool());
    in.Done(d.HasThrow, in.Bool());
    in.Done(d.HasTeleport, in.Bool());
    in.Done(d.CheckpointX, in.Int());
    in.Done(d.CheckpointY, in.Int());
    in.Done(d.CheckpointLevel, in.Enc());
    in.Done(d.CheckpointMarker, in.Enc());
    in.Done(d.StoryProgress, in.Int());
    in.Done(d.CheckpointSong, in.Enc());
    for (bool& unlocked : d.WarpUnlocked) in.Done(unlocked, in.Bool());
    in.Done(d.StoryFlag0, in.Bool());
    in.Done(d.StoryCounter, in.Int());
    for (int flag : kStoryFlagFileOrder) in.Done(d.StoryFlags[static_cast<size_t>(flag)], in.Bool());
    in.Done(d.CountAchievement11, in.Int());
    in.Done(d.HealthAtLevelStart, in.Int());
    in.Done(d.CountAchievements7And8, in.Int());
    in.Done(d.CountAchievements9And10, in.Int());
    in.Done(d.CountAchievement18, in.Int());
    in.Done(d.MoneyCollected, in.Int());
    in.Done(d.CountAchievement4, in.Int());
    in.Done(d.CountAchievement5, in.Int());
    in.Done(d.CharacterVariant, in.Bool());
    for (int& value : d.PanelValues) in.Done(value, in.Int());
    in.Done(d.HasSpecialWeapon, in.Bool());

    // Lists: entries are kept as they are read, so a stop midway leaves the ones before it.
    for (int i = 0, n = in.Count(1); i < n; ++i) d.WeaponIds.push_back(in.Enc());
    in.Done();
    for (int i = 0, n = in.Count(1); i < n; ++i) d.CollectedNotes.push_back(in.Byte());
    in.Done();
    for (int i = 0, n = in.Count(1); i < n; ++i) d.AcquiredItems.push_back(in.Byte());
    in.Done();
    for (int i = 0, n = in.Count(1); i < n; ++i) d.VisitedLevels.push_back(in.Enc());
    in.Done();
    for (std::vector<ItemRecord>* list : {&d.UsedObjects, &d.SwitchStates}) {
        for (int i = 0, n = in.Count(10); i < n; ++i) {
            std::string level = in.Enc();
            std::string tag = in.Enc();
            int x = in.Int();
            int y = in.Int();
            list->emplace_back(level, tag, fw::Vector2(static_cast<float>(x), static_cast<float>(y)));
        }
        in.Done();
    }
    result.DataLength = in.Position();
    in.Done(d.Digest, in.Plain());
}

// The low 32 bits of a whole-number truncation, the way the stored positions are made.
int32_t TruncateToInt(float value) {
    if (!(value == value)) return 0;  // NaN
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return static_cast<int32_t>(-2147483647 - 1);
    return static_cast<int32_t>(value);
}

}  // namespace
}  // namespace SlotFileFile

std::vector<uint8_t> SlotFile::Write(const SlotData& d, const std::string& passphrase) {
    using namespace SlotFileFile;
    fw::BinaryWriter out;
    auto enc = [&](const std::string& text) { out.WriteString(EncryptLine(text, passphrase)); };
    for (const std::string& text : d.Summary) enc(text);
    for (int v : {d.PlayDays, d.PlayHours, d.PlayMinutes, d.PlaySeconds}) out.WriteInt32(v);
    for (int v : {d.Lives, d.Money, d.MaxHealth, d.MaxEnergy, d.MaxThrowables, d.AirAbility}) out.WriteInt32(v);
    for (bool v : {d.KeyItem, d.HasDash, d.HasThrow, d.HasTeleport}) out.WriteBool(v);
    out.WriteInt32(d.CheckpointX);
    out.WriteInt32(d.CheckpointY);
    enc(d.CheckpointLevel);
    enc(d.CheckpointMarker);
    out.WriteInt32(d.StoryProgress);
    enc(d.CheckpointSong);
    for (bool v : d.WarpUnlocked) out.WriteBool(v);
    out.WriteBool(d.StoryFlag0);
    out.WriteInt32(d.StoryCounter);
    for (int flag : kStoryFlagFileOrder) out.WriteBool(d.StoryFlags[static_cast<size_t>(flag)]);
    for (int v : {d.CountAchievement11, d.HealthAtLevelStart, d.CountAchievements7And8, d.CountAchievements9And10,
                  d.CountAchievement18, d.MoneyCollected, d.CountAchievement4, d.CountAchievement5}) {
        out.WriteInt32(v);
    }
    out.WriteBool(d.CharacterVariant);
    for (int v : d.PanelValues) out.WriteInt32(v);
    out.WriteBool(d.HasSpecialWeapon);
    out.WriteInt32(static_cast<int32_t>(d.WeaponIds.size()));
    for (const std::string& id : d.WeaponIds) enc(id);
    // One byte per entry: ids above 255 keep their low 8 bits.
    out.WriteInt32(static_cast<int32_t>(d.CollectedNotes.size()));
    for (int v : d.CollectedNotes) out.WriteByte(static_cast<uint8_t>(v & 0xFF));
    out.WriteInt32(static_cast<int32_t>(d.AcquiredItems.size()));
    for (int v : d.AcquiredItems) out.WriteByte(static_cast<uint8_t>(v & 0xFF));
    out.WriteInt32(static_cast<int32_t>(d.VisitedLevels.size()));
    for (const std::string& level : d.VisitedLevels) enc(level);
    for (const std::vector<ItemRecord>* list : {&d.UsedObjects, &d.SwitchStates}) {
        out.WriteInt32(static_cast<int32_t>(list->size()));
        for (const ItemRecord& r : *list) {
            enc(r.LevelName);
            enc(r.Tag);
            out.WriteInt32(TruncateToInt(r.Position.X));
            out.WriteInt32(TruncateToInt(r.Position.Y));
        }
    }
    std::vector<uint8_t> bytes = out.Data();
    fw::BinaryWriter digest;
    digest.WriteString(fw::Crypto::Md5Hex(bytes, true));
    bytes.insert(bytes.end(), digest.Data().begin(), digest.Data().end());
    return bytes;
}

SlotReadResult SlotFile::Read(const std::vector<uint8_t>& bytes, const std::string& passphrase) {
    SlotReadResult result;
    SlotFileFile::FieldReader in(bytes, passphrase, result);
    try {
        SlotFileFile::ReadFields(in, result);
        result.Complete = true;
    } catch (const std::exception& e) {
        result.Error = e.what();
        return result;
    }
    std::vector<uint8_t> covered(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(result.DataLength));
    result.DigestMatches = fw::Crypto::Md5Hex(covered, true) == result.Data.Digest;
    return result;
}

bool SlotFile::ReadSummary(const std::vector<uint8_t>& bytes, const std::string& passphrase,
                           std::array<std::string, 7>& summary) {
    try {
        fw::BinaryReader reader(bytes);
        std::array<std::string, 7> texts;
        for (std::string& text : texts) text = DecryptLine(reader.ReadString(), passphrase);
        summary = texts;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string SlotFile::EncryptLine(const std::string& text, const std::string& passphrase) {
    std::vector<uint8_t> plain(text.begin(), text.end());
    return fw::Crypto::Base64Encode(fw::Crypto::TripleDesEcbEncrypt(SlotFileFile::KeyOf(passphrase), plain));
}

std::string SlotFile::DecryptLine(const std::string& text, const std::string& passphrase) {
    using namespace SlotFileFile;
    std::optional<std::vector<uint8_t>> cipher = fw::Crypto::Base64Decode(text);
    if (!cipher) throw FormatError("a stored text is not Base64");
    std::optional<std::vector<uint8_t>> plain = fw::Crypto::TripleDesEcbDecrypt(KeyOf(passphrase), *cipher);
    if (!plain) throw FormatError("a stored text does not decrypt");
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
    std::string minute = std::to_string(t.tm_min);
    if (t.tm_min < 10 && t.tm_min >= 0) minute = SummaryZeroDigit + minute;
    return std::to_string(t.tm_mon + 1) + SummaryDateSeparator + std::to_string(t.tm_mday) + SummaryDateSeparator +
           std::to_string(t.tm_year + 1900) + SummaryDateTimeSeparator + std::to_string(hour) + SummaryTimeSeparator +
           minute + marker;
}

std::string SlotFile::PlayTimeSummary(int hours, int minutes, int seconds) {
    using namespace save;
    return std::to_string(hours) + SummaryHoursUnit + std::to_string(minutes) + SummaryMinutesUnit +
           std::to_string(seconds) + SummarySecondsUnit;
}

int SlotFile::CompletionPercent(int s) {
    // Widened so that a hostile progress value cannot overflow.
    long long p = (static_cast<long long>(s) - 11) * 100 / 61;
    if (p < 5) {
        p = s < StoryBeat::WickGaveHisGift ? 2 : (s < StoryBeat::RepairingTheLaunchPad ? 3 : 4);
    } else if (p == 98) {
        p = 100;
    }
    return static_cast<int>(std::min<long long>(p, 100));
}

std::string SlotFile::CompletionSummary(int storyProgress) {
    return std::to_string(CompletionPercent(storyProgress)) + save::SummaryPercentSign;
}

void SlotFile::ClampToValidRanges(SlotData& d, const std::function<void(const std::string&)>& note) {
    auto range = [&](const char* field, int& value, int low, int high) {
        if (value >= low && value <= high) return;
        const int read = value;
        value = std::clamp(value, low, high);
        note(std::string(field) + " " + std::to_string(read) + " is outside " + std::to_string(low) + " to " +
             std::to_string(high) + "; taken as " + std::to_string(value));
    };
    auto position = [&](const char* field, float& value) {
        constexpr float limit = static_cast<float>(levelvalue::MaxWorldCoordinate);
        if (value >= -limit && value <= limit) return;
        const float read = value;
        value = std::clamp(value, -limit, limit);
        note(std::string(field) + " " + std::to_string(read) + " is outside the world; taken as " +
             std::to_string(static_cast<int>(value)));
    };
    range("play days", d.PlayDays, 0, MaxPlayDays);
    range("play hours", d.PlayHours, 0, 23);
    range("play minutes", d.PlayMinutes, 0, 59);
    range("play seconds", d.PlaySeconds, 0, 59);
    range("lives", d.Lives, 0, MaxLives);
    range("money", d.Money, 0, MaxMoney);
    range("maximum health", d.MaxHealth, 1, MaxPlayerValue);
    range("maximum energy", d.MaxEnergy, 0, MaxPlayerValue);
    range("maximum throwables", d.MaxThrowables, 0, MaxPlayerValue);
    range("air ability", d.AirAbility, 0, MaxAirAbility);
    range("checkpoint x", d.CheckpointX, -levelvalue::MaxWorldCoordinate, levelvalue::MaxWorldCoordinate);
    range("checkpoint y", d.CheckpointY, -levelvalue::MaxWorldCoordinate, levelvalue::MaxWorldCoordinate);
    range("story progress", d.StoryProgress, 0, ProgressRecord::StoryProgressCount - 1);
    range("story counter", d.StoryCounter, 0, MaxCounter);
    range("statistic 11", d.CountAchievement11, 0, MaxCounter);
    range("health at level start", d.HealthAtLevelStart, 0, MaxPlayerValue);
    range("statistic 7 and 8", d.CountAchievements7And8, 0, MaxCounter);
    range("statistic 9 and 10", d.CountAchievements9And10, 0, MaxCounter);
    range("statistic 18", d.CountAchievement18, 0, MaxCounter);
    range("money collected", d.MoneyCollected, 0, MaxCounter);
    range("statistic 4", d.CountAchievement4, 0, MaxCounter);
    range("statistic 5", d.CountAchievement5, 0, MaxCounter);
    for (std::vector<ItemRecord>* list : {&d.UsedObjects, &d.SwitchStates}) {
        for (ItemRecord& r : *list) {
            position("record x", r.Position.X);
            position("record y", r.Position.Y);
        }
    }
}

bool SlotFile::IsSafeLevelName(const std::string& name) {
    if (name.empty() || name.size() > levelvalue::MaxLevelNameBytes) return false;
    if (name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace game
