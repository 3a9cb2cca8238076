// The slot file's fields, each declared once, in file order: how it is stored, the range a value read
// from a file is brought into, and where it lives in play. The slot file's reader, writer and range
// check and the game's gather and apply all walk this one table, so a field's position in the file
// is its place in the table. A new field is its SlotData member, its row (SlotFields.cpp) and its
// home in play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "fw/BinaryReader.h"
#include "fw/BinaryWriter.h"
#include "fw/Math.h"
#include "progress/SlotData.h"

namespace game {

class Player;
class ProgressRecord;
class ValuePanel;
class WarpMenu;
struct SlotSummary;

// Reads the stored forms one after another. A value the bytes cannot hold throws, and so does a
// text that does not decrypt.
class SlotReader {
public:
    SlotReader(const std::vector<uint8_t>& bytes, const std::string& passphrase)
        : reader_(bytes), passphrase_(passphrase) {}

    int32_t Int() { return reader_.ReadInt32(); }
    bool Bool() { return reader_.ReadBool(); }
    uint8_t Byte() { return reader_.ReadByte(); }
    // An encrypted text.
    std::string Text();
    std::string Plain() { return reader_.ReadString(); }
    // A list count that the bytes left could hold, each entry taking at least minEntryBytes.
    int Count(size_t minEntryBytes);
    size_t Position() const { return reader_.Position(); }

private:
    fw::BinaryReader reader_;
    const std::string& passphrase_;
};

class SlotWriter {
public:
    explicit SlotWriter(const std::string& passphrase) : passphrase_(passphrase) {}

    void Int(int32_t value) { writer_.WriteInt32(value); }
    void Bool(bool value) { writer_.WriteBool(value); }
    void Byte(uint8_t value) { writer_.WriteByte(value); }
    // Encrypted.
    void Text(const std::string& text);
    const std::vector<uint8_t>& Data() const { return writer_.Data(); }

private:
    fw::BinaryWriter writer_;
    const std::string& passphrase_;
};

// The game's state a slot is gathered from and applied to.
struct SlotPlay {
    SlotPlay(ProgressRecord& record, Player& player, WarpMenu* warps, ValuePanel* panel)
        : Record(record), ThePlayer(player), Warps(warps), Panel(panel) {}

    ProgressRecord& Record;
    Player& ThePlayer;
    // Menus not made yet: apply leaves their fields alone (gather needs them).
    WarpMenu* Warps = nullptr;
    ValuePanel* Panel = nullptr;
    // Apply: the title's summary of the slot read.
    SlotSummary* Summary = nullptr;
    // Gather: the save's local time, and where a continue of the slot starts.
    std::tm Now{};
    std::string ContinueLevel;
    fw::Vector2 ContinuePosition;
};

using SlotNote = std::function<void(const std::string&)>;

// One field of the file (a list with its count is one field).
// The field that holds the story value (its checkpoint's level comes before it).
inline constexpr const char* SlotFieldStoryProgress = "story progress";

struct SlotField {
    // What the range check's log line calls it.
    const char* Name = "";
    // A counted list: stored as far as it was read.
    bool IsList = false;
    std::function<void(SlotReader&, SlotData&)> Read;
    std::function<void(SlotWriter&, const SlotData&)> Write;
    // Brings the value into its range, with a note for a change; absent when every value is valid.
    std::function<void(SlotData&, const SlotNote&)> Clamp;
    std::function<void(const SlotPlay&, SlotData&)> Gather;
    std::function<void(const SlotData&, SlotPlay&)> Apply;

    // Whether a read that got through fieldsRead fields holds this field, at its position (from 1):
    // a value read in full; a list once it was begun (with the entries read before a stop).
    bool ReadBy(int position, int fieldsRead) const { return fieldsRead >= (IsList ? position - 1 : position); }
};

// The fields in file order; the digest of their bytes follows them.
const std::vector<SlotField>& SlotFields();

}  // namespace game
