/*
 * Builds the table of a save slot's fields, in which each entry can read, write, gather and apply
 * one value and, where it has a range, bring it into that range. An entry joins a stored form (its
 * bytes), a Stored (its place in SlotData), a Home (its place in play) and an optional Check. On a
 * save a value goes from SlotPlay through Gather into SlotData and through Write to the file; on a
 * continue it goes through Read, Clamp and Apply the other way. SlotData stands between the two,
 * so Read and Clamp touch nothing in play. The table's order follows the field numbers in
 * SlotData, so moving an entry changes the file layout.
 */
#include "shell/SlotFields.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "fw/Log.h"
#include "fw/Math.h"
#include "level/Level.h"
#include "level/LevelValues.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/WeaponKinds.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotSummary.h"
#include "progress/StorySteps.h"
#include "shell/MainGame.h"
#include "shell/SlotFile.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace game {

namespace {
namespace slot_fields {

// Where a field's value sits in SlotData: a member, or one element of an array member.
template <class T>
struct Stored {
    // Not explicit, so a bare member pointer such as &SlotData::Lives converts to a Stored in the
    // tables below. The lambdas spell out their reference return types: without them they would
    // return copies, and Ref could not be used to change the SlotData.
    Stored(T SlotData::*member)
        : Ref([member](SlotData& d) -> T& { return d.*member; }),
          Get([member](const SlotData& d) -> const T& { return d.*member; }) {}
    // For one element of an array member. The index is fixed when the field is built and is not
    // checked, so it must be below N; the callers name the type, as in
    // Stored<bool>(&SlotData::WarpUnlocked, i).
    template <size_t N>
    Stored(std::array<T, N> SlotData::*array, size_t index)
        : Ref([array, index](SlotData& d) -> T& { return (d.*array)[index]; }),
          Get([array, index](const SlotData& d) -> const T& { return (d.*array)[index]; }) {}

    // Used by the steps that change the SlotData: Read, Clamp and Gather.
    std::function<T&(SlotData&)> Ref;
    // Used by the steps that only look at it: Write and Apply.
    std::function<const T&(const SlotData&)> Get;
};

// Where a field's value lives in play: what a save takes from there, and how a continue puts the
// slot's value back.
template <class T>
struct Home {
    // Returns by value, so a gathered list is a copy and later play does not change it.
    std::function<T(const SlotPlay&)> Take;
    // Each home decides whether this replaces, appends to or skips what play already holds.
    std::function<void(SlotPlay&, const T&)> Put;
};

// A plain member of the record. Put overwrites it, whereas AddedTo keeps what a list already
// holds.
template <class T>
Home<T> InRecord(T ProgressRecord::*member) {
    // The two lambdas fill Home in its declared order, Take and then Put; the other homes below
    // rely on the same order.
    return {[member](const SlotPlay& p) { return p.Record.*member; },
            [member](SlotPlay& p, const T& value) { p.Record.*member = value; }};
}

// The record's story: a continue puts the saved value back through the story's own entry point.
Home<int> StoryOfTheRecord() {
    return {[](const SlotPlay& p) { return static_cast<int>(p.Record.StoryProgress); },
            [](SlotPlay& p, const int& value) { story::Set(p.Record, value, story::Because::SlotRead); }};
}

// The same as InRecord for a plain member of the player; Put assigns it directly, with no other
// call on the player.
template <class T>
Home<T> InPlayer(T Player::*member) {
    return {[member](const SlotPlay& p) { return p.ThePlayer.*member; },
            [member](SlotPlay& p, const T& value) { p.ThePlayer.*member = value; }};
}

// A list of the record that the slot's entries are added to.
template <class T>
Home<std::vector<T>> AddedTo(std::vector<T> ProgressRecord::*member) {
    // Duplicates are kept and the list is not emptied first, so applying the same slot twice to
    // one record would double the entries.
    return {[member](const SlotPlay& p) { return p.Record.*member; },
            [member](SlotPlay& p, const std::vector<T>& entries) {
                std::vector<T>& list = p.Record.*member;
                list.insert(list.end(), entries.begin(), entries.end());
            }};
}

// Brings a value read from a file into its range, with a note that names the field.
template <class T>
using Check = std::function<void(const char* name, T& value, const SlotNote& note)>;

// Both ends are allowed values, and low must not exceed high, as std::clamp requires. A value in
// range passes without a note. With Within(1, high), as for the maximum health, a stored 0 becomes
// 1 and the note ends in "taken as 1".
Check<int> Within(int low, int high) {
    return [low, high](const char* name, int& value, const SlotNote& note) {
        if (value >= low && value <= high) return;
        // Kept because the note has to show the number as it was read, after value itself has been
        // replaced.
        const int read = value;
        value = std::clamp(value, low, high);
        note(std::string(name) + " " + std::to_string(read) + " is outside " + std::to_string(low) + " to " +
             std::to_string(high) + "; taken as " + std::to_string(value));
    };
}

// The float counterpart of Within for record positions. RecordForm::Read makes those from whole
// numbers, so the value compared here is an ordinary finite number.
void InsideTheWorld(const char* name, float& value, const SlotNote& note) {
    constexpr float Limit = static_cast<float>(levelvalue::MaxWorldCoordinate);
    if (value >= -Limit && value <= Limit) return;
    const float read = value;
    value = std::clamp(value, -Limit, Limit);
    note(std::string(name) + " " + std::to_string(read) + " is outside the world; taken as " +
         std::to_string(static_cast<int>(value)));
}

// The list's own name is ignored: the notes say "record x" or "record y". One record can cause two
// notes, and a record out of range is moved to the limit rather than dropped, so the list keeps
// its length.
void RecordsInsideTheWorld(const char*, std::vector<ItemRecord>& records, const SlotNote& note) {
    for (ItemRecord& r : records) {
        InsideTheWorld("record x", r.Position.X, note);
        InsideTheWorld("record y", r.Position.Y, note);
    }
}

// The whole-number limit for the checkpoint fields, the same one that InsideTheWorld applies to
// records.
constexpr int WorldLimit = levelvalue::MaxWorldCoordinate;

// The stored forms.
struct IntForm {
    using Value = int;
    // Field relies on each form offering Value, Read and Write under these names. A form used as a
    // list entry also needs MinBytes, so this one and BoolForm cannot be list entries as they
    // stand.
    static void Read(SlotReader& in, int& value) { value = in.Int(); }
    static void Write(SlotWriter& out, int value) { out.Int(value); }
};

struct BoolForm {
    using Value = bool;
    static void Read(SlotReader& in, bool& value) { value = in.Bool(); }
    static void Write(SlotWriter& out, bool value) { out.Bool(value); }
};

// Encrypted. As a list entry it takes at least its length byte.
struct TextForm {
    using Value = std::string;
    // ListForm passes this to SlotReader::Count, which uses it to refuse a count that the rest of
    // the file could not hold.
    static constexpr size_t MinBytes = 1;
    static void Read(SlotReader& in, std::string& value) { value = in.Text(); }
    static void Write(SlotWriter& out, const std::string& value) { out.Text(value); }
};

// One byte per entry: an id above 255 keeps its low 8 bits.
struct ByteForm {
    using Value = int;
    static constexpr size_t MinBytes = 1;
    // A byte widens to 0 to 255, so the lists of this form are given no Check.
    static void Read(SlotReader& in, int& value) { value = in.Byte(); }
    // An id of 300 is written as 44 (300 - 256) and comes back as 44.
    static void Write(SlotWriter& out, int value) { out.Byte(static_cast<uint8_t>(value & 0xFF)); }
};

// An object's record: its level and tag, then its position in whole numbers.
struct RecordForm {
    using Value = ItemRecord;
    // Two texts of at least one length byte each and two four-byte integers: 1 + 1 + 4 + 4 = 10.
    static constexpr size_t MinBytes = 10;
    // The four reads are separate statements because C++ does not fix the order in which the
    // arguments of one call are evaluated, and the bytes must be taken in file order. The record
    // is assigned only after all four succeeded.
    static void Read(SlotReader& in, ItemRecord& record) {
        std::string level = in.Text();
        std::string tag = in.Text();
        const int x = in.Int();
        const int y = in.Int();
        record =
            ItemRecord(std::move(level), std::move(tag), fw::Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
    static void Write(SlotWriter& out, const ItemRecord& record) {
        out.Text(record.LevelName);
        out.Text(record.Tag);
        // The fraction is lost here: a position of 12.9 is stored as 12 and comes back as 12.0.
        out.Int(fw::Trunc(record.Position.X));
        out.Int(fw::Trunc(record.Position.Y));
    }
};

// A count, then the entries. Entries are kept as they are read, so a stop midway leaves the ones
// before it.
template <class Entry>
struct ListForm {
    using Value = std::vector<typename Entry::Value>;
    // Appends to the list, so it expects an empty one, as in a fresh SlotData. Count runs once,
    // before the first entry, and throws on an impossible number; an entry whose own read throws
    // is not added.
    static void Read(SlotReader& in, Value& list) {
        for (int i = 0, n = in.Count(Entry::MinBytes); i < n; ++i) {
            // The braces give a number a starting value of 0 instead of leaving it undefined.
            typename Entry::Value entry{};
            Entry::Read(in, entry);
            list.push_back(std::move(entry));
        }
    }
    // An empty list still writes its count of 0, since the reader expects a count before whatever
    // follows.
    static void Write(SlotWriter& out, const Value& list) {
        out.Int(static_cast<int32_t>(list.size()));
        for (const typename Entry::Value& entry : list) Entry::Write(out, entry);
    }
};

// Joins the four parts into one entry. The form must be named by the caller, because it cannot be
// deduced from the other arguments. The closures hold their own copies of the parts, but the name
// is captured as a bare pointer and must live as long as the table, as a string literal does.
template <class Form>
SlotField Field(const char* name, Stored<typename Form::Value> stored, Home<typename Form::Value> home,
                Check<typename Form::Value> check) {
    SlotField field;
    field.Name = name;
    field.Read = [stored](SlotReader& in, SlotData& d) { Form::Read(in, stored.Ref(d)); };
    field.Write = [stored](SlotWriter& out, const SlotData& d) { Form::Write(out, stored.Get(d)); };
    // Calling an empty std::function throws, so a field without a check gets no Clamp at all.
    if (check) {
        field.Clamp = [name, stored, check](SlotData& d, const SlotNote& note) { check(name, stored.Ref(d), note); };
    }
    // Assigns, so a gathered list replaces what the SlotData held, whereas reading a list from a
    // file appends to it.
    field.Gather = [stored, take = home.Take](const SlotPlay& p, SlotData& d) { stored.Ref(d) = take(p); };
    field.Apply = [stored, put = home.Put](const SlotData& d, SlotPlay& p) { put(p, stored.Get(d)); };
    return field;
}

// The range comes before the home here but after it in Field. It may be given as {}, as the panel
// values do, and then nothing is clamped or noted.
SlotField Int(const char* name, Stored<int> stored, Check<int> range, Home<int> home) {
    return Field<IntForm>(name, std::move(stored), std::move(home), std::move(range));
}

// Takes no check, since both values of a bool are valid.
SlotField Bool(const char* name, Stored<bool> stored, Home<bool> home) {
    return Field<BoolForm>(name, std::move(stored), std::move(home), {});
}

// No check either: a text that needs vetting gets it in its home's Put, as the checkpoint level
// does.
SlotField Text(const char* name, Stored<std::string> stored, Home<std::string> home) {
    return Field<TextForm>(name, std::move(stored), std::move(home), {});
}

// The entry form is named, and ListForm adds the count around it. The check is optional and
// receives the whole list, not one entry.
template <class Entry>
SlotField List(const char* name, Stored<std::vector<typename Entry::Value>> stored,
               Home<std::vector<typename Entry::Value>> home, Check<std::vector<typename Entry::Value>> check = {}) {
    SlotField field = Field<ListForm<Entry>>(name, std::move(stored), std::move(home), std::move(check));
    // Set only here, so it tells the six counted lists from the fields that hold a single value.
    field.IsList = true;
    return field;
}

using R = ProgressRecord;

// What the title screen shows of the slot, made when it is saved.
void AddSummary(std::vector<SlotField>& fields) {
    using Make = std::string (*)(const SlotPlay&);
    // One function for each summary text, in file order. None captures anything, so each converts
    // to the plain function pointer Make.
    const Make texts[] = {
        [](const SlotPlay& p) { return SlotFile::DateSummary(p.Now); },
        [](const SlotPlay& p) {
            return SlotFile::PlayTimeSummary(p.Record.PlayHours, p.Record.PlayMinutes, p.Record.PlaySeconds);
        },
        [](const SlotPlay& p) { return SlotFile::CompletionSummary(p.Record.StoryProgress); },
        [](const SlotPlay& p) { return std::to_string(p.ThePlayer.Lives); },
        [](const SlotPlay& p) { return std::to_string(p.ThePlayer.MaxHealth); },
        [](const SlotPlay& p) { return std::to_string(p.ThePlayer.MaxEnergy); },
        [](const SlotPlay& p) { return std::to_string(p.ThePlayer.MaxThrowables); },
    };
    // The loop uses one index for both tables, so a text added to only one of them must stop the
    // build.
    static_assert(std::size(texts) == SlotSummaryTexts.size());
    for (size_t i = 0; i < std::size(texts); ++i) {
        std::string SlotSummary::*const shown = SlotSummaryTexts[i];
        fields.push_back(Text("summary", Stored<std::string>(&SlotData::Summary, i),
                              {texts[i], [shown](SlotPlay& p, const std::string& text) {
                                   // Without a summary to fill, the text is dropped. A continue
                                   // does not parse these texts: the player's lives and maximums
                                   // come from the numeric fields further on.
                                   if (p.Summary) p.Summary->*shown = text;
                               }}));
    }
}

// The play clock, then the player's values and abilities.
void AddClockAndPlayer(std::vector<SlotField>& fields) {
    // The maximum health is the one value here whose range starts at 1 rather than 0. Two names
    // differ from the player's members: "key item" is kept in HasChargeShot and "air ability" in
    // JumpAbility.
    fields.insert(
        fields.end(),
        {
            Int("play days", &SlotData::PlayDays, Within(0, SlotFile::MaxPlayDays), InRecord(&R::PlayDays)),
            Int("play hours", &SlotData::PlayHours, Within(0, SlotFile::MaxPlayHours), InRecord(&R::PlayHours)),
            Int("play minutes", &SlotData::PlayMinutes, Within(0, SlotFile::MaxPlayMinutes), InRecord(&R::PlayMinutes)),
            Int("play seconds", &SlotData::PlaySeconds, Within(0, SlotFile::MaxPlayMinutes), InRecord(&R::PlaySeconds)),
            Int("lives", &SlotData::Lives, Within(0, SlotFile::MaxLives), InPlayer(&Player::Lives)),
            Int("money", &SlotData::Money, Within(0, SlotFile::MaxMoney), InPlayer(&Player::Money)),
            Int("maximum health", &SlotData::MaxHealth, Within(1, SlotFile::MaxPlayerValue),
                InPlayer(&Player::MaxHealth)),
            Int("maximum energy", &SlotData::MaxEnergy, Within(0, SlotFile::MaxPlayerValue),
                InPlayer(&Player::MaxEnergy)),
            Int("maximum throwables", &SlotData::MaxThrowables, Within(0, SlotFile::MaxPlayerValue),
                InPlayer(&Player::MaxThrowables)),
            Int("air ability", &SlotData::AirAbility, Within(0, SlotFile::MaxAirAbility),
                InPlayer(&Player::JumpAbility)),
            Bool("key item", &SlotData::KeyItem, InPlayer(&Player::HasChargeShot)),
            Bool("dash", &SlotData::HasDash, InPlayer(&Player::HasDash)),
            Bool("throw", &SlotData::HasThrow, InPlayer(&Player::HasThrow)),
            Bool("teleport", &SlotData::HasTeleport, InPlayer(&Player::HasTeleport)),
        });
}

// Where a continue starts, and the story's progress. A checkpoint level that could leave the level
// folder is stored as no level at all (the continue lands in the camp); any other is stored as it is,
// and where the continue lands is the continue's own rule (world/ContinueLanding.h).
void AddCheckpointAndStory(std::vector<SlotField>& fields) {
    // The position and level are not symmetrical: a save takes them from the SlotPlay's
    // ContinuePosition and ContinueLevel, while a continue puts them into the record's checkpoint.
    // The marker and the song are taken from the record and put back there.
    fields.insert(fields.end(),
                  {
                      Int("checkpoint x", &SlotData::CheckpointX, Within(-WorldLimit, WorldLimit),
                          {[](const SlotPlay& p) { return fw::Trunc(p.ContinuePosition.X); },
                           [](SlotPlay& p, const int& x) { p.Record.CheckpointPosition.X = static_cast<float>(x); }}),
                      Int("checkpoint y", &SlotData::CheckpointY, Within(-WorldLimit, WorldLimit),
                          {[](const SlotPlay& p) { return fw::Trunc(p.ContinuePosition.Y); },
                           [](SlotPlay& p, const int& y) { p.Record.CheckpointPosition.Y = static_cast<float>(y); }}),
                      Text("checkpoint level", &SlotData::CheckpointLevel,
                           {[](const SlotPlay& p) { return p.ContinueLevel; },
                            [](SlotPlay& p, const std::string& level) {
                                p.Record.CheckpointLevel = Level::IsSafeLevelName(level) ? level : std::string();
                                // Set even when the level name was refused and stored as empty.
                                p.Record.CheckpointReached = true;
                            }}),
                      Text("checkpoint marker", &SlotData::CheckpointMarker, InRecord(&R::CheckpointMarker)),
                      Int(SlotFieldStoryProgress, &SlotData::StoryProgress, Within(0, R::StoryProgressCount - 1),
                          StoryOfTheRecord()),
                      Text("checkpoint song", &SlotData::CheckpointSong, InRecord(&R::CheckpointSong)),
                  });
}

// The file stores story flags 1 to 15 in this order.
constexpr int StoryFlagFileOrder[15] = {1, 2, 5, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The record's story flags by number (flag 0 has a field of its own).
bool ProgressRecord::*const StoryFlagFields[16] = {nullptr,         &R::StoryFlag1,  &R::StoryFlag2,  &R::StoryFlag3,
                                                   &R::StoryFlag4,  &R::StoryFlag5,  &R::StoryFlag6,  &R::StoryFlag7,
                                                   &R::StoryFlag8,  &R::StoryFlag9,  &R::StoryFlag10, &R::StoryFlag11,
                                                   &R::StoryFlag12, &R::StoryFlag13, &R::StoryFlag14, &R::StoryFlag15};

// The warp destinations unlocked, then the story's flags and counter.
void AddWarpsAndStoryFlags(std::vector<SlotField>& fields) {
    // The loop takes its length from the array in SlotData, so enlarging that array adds fields
    // here and shifts all that follow in the file.
    for (size_t i = 0; i < std::tuple_size_v<decltype(SlotData::WarpUnlocked)>; ++i) {
        fields.push_back(Bool("warp unlocked", Stored<bool>(&SlotData::WarpUnlocked, i),
                              {[i](const SlotPlay& p) { return p.Warps->Unlocked[i]; },
                               [i](SlotPlay& p, const bool& unlocked) {
                                   // With no warp menu the flag read from the slot is dropped.
                                   // Gathering for a save, by contrast, needs Warps to be set.
                                   if (p.Warps) p.Warps->Unlocked[i] = unlocked;
                               }}));
    }
    fields.push_back(Bool("story flag 0", &SlotData::StoryFlag0, InRecord(&R::StoryFlag0)));
    fields.push_back(
        Int("story counter", &SlotData::StoryCounter, Within(0, SlotFile::MaxCounter), InRecord(&R::StoryCounter)));
    // The position in the file comes from the order list, the place in memory from the flag
    // number. The third entry is 5, so field 40 (38 + 2) holds flag 5 and goes to StoryFlags[5]
    // and StoryFlag5.
    for (int flag : StoryFlagFileOrder) {
        const size_t n = static_cast<size_t>(flag);
        // The order list holds 1 to 15 once each, so the null entry for flag 0 is not reached.
        fields.push_back(Bool("story flag", Stored<bool>(&SlotData::StoryFlags, n), InRecord(StoryFlagFields[n])));
    }
}

// The statistics behind the achievements.
void AddStatistics(std::vector<SlotField>& fields) {
    // Shared by seven of the eight fields; the health at level start uses the player's limit
    // instead.
    const Check<int> counter = Within(0, SlotFile::MaxCounter);
    fields.insert(
        fields.end(),
        {
            Int("statistic 11", &SlotData::CountAchievement11, counter, InRecord(&R::CountAchievement11)),
            Int("health at level start", &SlotData::HealthAtLevelStart, Within(0, SlotFile::MaxPlayerValue),
                InRecord(&R::HealthAtLevelStart)),
            Int("statistic 7 and 8", &SlotData::CountAchievements7And8, counter, InRecord(&R::CountAchievements7And8)),
            Int("statistic 9 and 10", &SlotData::CountAchievements9And10, counter,
                InRecord(&R::CountAchievements9And10)),
            Int("statistic 18", &SlotData::CountAchievement18, counter, InRecord(&R::CountAchievement18)),
            Int("money collected", &SlotData::MoneyCollected, counter, InRecord(&R::MoneyCollected)),
            Int("statistic 4", &SlotData::CountAchievement4, counter, InRecord(&R::CountAchievement4)),
            Int("statistic 5", &SlotData::CountAchievement5, counter, InRecord(&R::CountAchievement5)),
        });
}

// The value panel's scroll values, in file order. The panel keeps them in its own range.
int ValuePanel::*const PanelLines[3] = {&ValuePanel::FirstLine, &ValuePanel::SecondLine, &ValuePanel::ThirdLine};

// The sprite set, the value panel and the special weapon.
void AddLooksAndPanel(std::vector<SlotField>& fields) {
    fields.push_back(Bool("character variant", &SlotData::CharacterVariant,
                          {[](const SlotPlay&) { return MainGame::CharacterVariant; },
                           [](SlotPlay& p, const bool& standard) {
                               // Kept in a static of MainGame, not in the record or the player, so
                               // applying a slot changes it for the whole program. It is set
                               // before the sprite set is loaded.
                               MainGame::CharacterVariant = standard;
                               if (!standard) p.ThePlayer.LoadSpriteSet();
                           }}));
    // The loop below indexes both arrays with the same number, so their lengths must agree.
    static_assert(std::size(PanelLines) == std::tuple_size_v<decltype(SlotData::PanelValues)>);
    for (size_t i = 0; i < std::size(PanelLines); ++i) {
        int ValuePanel::*const line = PanelLines[i];
        // The empty range means that an odd value is not noted when the slot is clamped; it stays
        // in the SlotData as read and is limited only once it is in the panel.
        fields.push_back(Int("panel value", Stored<int>(&SlotData::PanelValues, i), {},
                             {[line](const SlotPlay& p) { return p.Panel->*line; },
                              [line](SlotPlay& p, const int& value) {
                                  // Without a panel the value is dropped; a save needs Panel to be
                                  // set.
                                  if (!p.Panel) return;
                                  p.Panel->*line = value;
                                  // A damaged or hostile slot cannot put the scroll values out of range.
                                  p.Panel->ClampValues();
                              }}));
    }
    // Only whether the gun is held is stored, so a continue makes a new ChargeGun in its starting
    // state. A stored false does not take away a gun that the player already has.
    fields.push_back(Bool("special weapon", &SlotData::HasSpecialWeapon,
                          {[](const SlotPlay& p) { return p.ThePlayer.ChargeGun != nullptr; },
                           [](SlotPlay& p, const bool& held) {
                               if (held) p.ThePlayer.ChargeGun = std::make_shared<ChargeGun>();
                           }}));
}

// The saved weapon list, by the ids of the kinds held; an unknown id is skipped.
Home<std::vector<std::string>> HeldWeapons() {
    return {[](const SlotPlay& p) {
                std::vector<std::string> ids;
                for (const std::shared_ptr<Weapon>& weapon : p.ThePlayer.Weapons) {
                    // A weapon whose exact class has no kind is left out of the save.
                    if (const WeaponKind* kind = WeaponKind::OfExactClass(weapon.get())) ids.push_back(kind->SaveId);
                }
                return ids;
            },
            [](SlotPlay& p, const std::vector<std::string>& ids) {
                Player& player = p.ThePlayer;
                for (const std::string& id : ids) {
                    const WeaponKind* kind = WeaponKind::BySaveId(id);
                    if (!kind) continue;
                    player.Weapons.push_back(kind->Make());
                    // Puts the first weapon of the whole list in hand, not the one just added:
                    // with no weapons before, ids A and B and the flag set on B alone, A is in
                    // hand. The push_back just above guarantees that front() exists.
                    if (kind->InHandWhenLoaded) player.CurrentWeapon = player.Weapons.front();
                }
            }};
}

// The level behind the title screen is already recorded when a slot is read: one entry per name, the
// first kept. The names met so far are looked up in a set, so a slot of many rooms reads in one pass.
Home<std::vector<std::string>> VisitedLevels() {
    return {[](const SlotPlay& p) { return p.Record.VisitedLevels; },
            [](SlotPlay& p, const std::vector<std::string>& levels) {
                std::vector<std::string>& visited = p.Record.VisitedLevels;
                // Starting from the names already recorded is what keeps the current level from
                // appearing twice. With T recorded, a slot of T, A, A, B leaves T, A, B, in that
                // order.
                std::unordered_set<std::string> seen(visited.begin(), visited.end());
                for (const std::string& level : levels)
                    if (seen.insert(level).second) visited.push_back(level);
            }};
}

// The used objects, each item dispenser among them logged as it is read back.
Home<std::vector<ItemRecord>> UsedObjects() {
    return {[](const SlotPlay& p) { return p.Record.UsedObjects; },
            [](SlotPlay& p, const std::vector<ItemRecord>& items) {
                int dispensers = 0;
                for (const ItemRecord& item : items) {
                    // Each object is added before the tag is tested, so the continue below skips
                    // only the log line.
                    p.Record.UsedObjects.push_back(item);
                    if (item.Tag != kind::KindItemDispenser) continue;
                    // The number counts the dispensers alone, from 1, and starts again each time a
                    // slot is applied.
                    fw::Log::Line(std::to_string(++dispensers) + log::LogRecordIndexSeparator + item.LevelName +
                                  log::LogRecordFieldSeparator + item.Tag + log::LogRecordFieldSeparator +
                                  std::to_string(static_cast<int>(item.Position.X)) + log::LogRecordFieldSeparator +
                                  std::to_string(static_cast<int>(item.Position.Y)));
                }
            }};
}

// The counted lists.
void AddLists(std::vector<SlotField>& fields) {
    // The lists come last, as fields 66 to 71. The digest, field 72, has no entry in this table.
    fields.push_back(List<TextForm>("weapons", &SlotData::WeaponIds, HeldWeapons()));
    fields.push_back(List<ByteForm>("collected notes", &SlotData::CollectedNotes, AddedTo(&R::CollectedNotes)));
    fields.push_back(List<ByteForm>("acquired items", &SlotData::AcquiredItems, AddedTo(&R::AcquiredItems)));
    fields.push_back(List<TextForm>("visited levels", &SlotData::VisitedLevels, VisitedLevels()));
    fields.push_back(List<RecordForm>("used objects", &SlotData::UsedObjects, UsedObjects(), RecordsInsideTheWorld));
    fields.push_back(
        List<RecordForm>("switch states", &SlotData::SwitchStates, AddedTo(&R::SwitchStates), RecordsInsideTheWorld));
}

// The order of these calls sets the layout: 7 summary texts, 14 clock and player fields, 6 for
// checkpoint and story, 25 for warps and flags, 8 statistics, 5 for looks and panel and 6 lists,
// 71 in all.
std::vector<SlotField> MakeFields() {
    std::vector<SlotField> fields;
    AddSummary(fields);
    AddClockAndPlayer(fields);
    AddCheckpointAndStory(fields);
    AddWarpsAndStoryFlags(fields);
    AddStatistics(fields);
    AddLooksAndPanel(fields);
    AddLists(fields);
    return fields;
}

}  // namespace slot_fields
}  // namespace

// The reverse of SlotWriter::Text: the stored string is read whole, then decrypted, so the
// passphrase has to match the one used for writing.
std::string SlotReader::Text() { return SlotFile::DecryptLine(reader_.ReadString(), passphrase_); }

// Reads a list's count and throws before any entry is read when the count cannot be true. Passing
// is no promise that the entries fit, since minEntryBytes is only the least that each one takes.
int SlotReader::Count(size_t minEntryBytes) {
    const int32_t n = reader_.ReadInt32();
    // Has to come first: the cast below would turn a negative count into a huge unsigned number.
    if (n < 0) throw std::runtime_error("negative list count");
    // Multiplied in 64 bits so that the product cannot overflow. With 600 bytes left and records
    // of at least 10, a count of 60 passes and 61 is refused.
    if (static_cast<uint64_t>(n) * minEntryBytes > reader_.Remaining()) {
        throw std::runtime_error("list count larger than the file");
    }
    return n;
}

// Each text is encrypted by itself and written as a string of its own, so the fields can be read
// back one at a time.
void SlotWriter::Text(const std::string& text) { writer_.WriteString(SlotFile::EncryptLine(text, passphrase_)); }

// The table is built at the first call, which C++ makes safe when several threads arrive at once.
// It is const from then on, and callers may keep the reference.
const std::vector<SlotField>& SlotFields() {
    static const std::vector<SlotField> Fields = slot_fields::MakeFields();
    return Fields;
}

}  // namespace game
