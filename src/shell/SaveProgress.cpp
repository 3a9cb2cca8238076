// The application's save service (shared/SaveService.h): writing the current slot, the title
// screen's summaries, continuing a slot (with its backup when the slot file is damaged) and starting
// from a prepared save file of the content.
#include "shell/SaveProgress.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "fw/Log.h"
#include "fw/Storage.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/AcquiredItem.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/StartingFigures.h"
#include "player/WeaponKinds.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotSummary.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "shared/SaveService.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SaveWriter.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFields.h"
#include "shell/SlotFile.h"
#include "ui/CreditsSequence.h"
#include "ui/PauseMenu.h"
#include "ui/SlotContinue.h"
#include "ui/WarpMenu.h"
#include "world/ContinueLanding.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {

namespace {
namespace saving {

// How the last slot write the writer finished ended, for FinishSaves (NothingToSave: none since).
std::atomic<GameState::SaveOutcome> lastSlotWrite{GameState::SaveOutcome::NothingToSave};
// Counts the saves of the slot asked for: only the newest one's good write makes a failure moot.
std::atomic<uint64_t> slotSaves{0};

// The slot's bytes for the writer: beside the slot, flushed, renamed over it, the previous file kept as
// the backup a damaged slot falls back to. A temporary file an older run left behind goes first.
SaveWriter::Write SlotWrite(int slot, std::vector<uint8_t> bytes, uint64_t number) {
    SaveWriter::Write write;
    write.Path = SaveFolder::SlotPath(slot);
    write.Bytes = std::move(bytes);
    write.BackupPath = SaveFolder::BackupPath(slot);
    write.Leftover = SaveFolder::SlotTempPath(slot);
    write.Done = [number](bool written, const std::string& error) {
        if (written) {
            fw::Log::Line(log::LogSaved);
        } else {
            fw::Log::Line(std::string(log::LogSaveFailed) + error);
        }
        lastSlotWrite = written ? GameState::SaveOutcome::Written : GameState::SaveOutcome::Failed;
        // The player hears of a failure as play goes on; a later good save makes it moot.
        if (!written) {
            GameState::SaveFailureUntold = true;
        } else if (slotSaves == number) {
            GameState::SaveFailureUntold = false;
        }
    };
    return write;
}

int ClampSlot(int slot) { return slot >= 1 && slot <= 3 ? slot : 1; }

std::tm LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

struct ContinuePlace {
    std::string LevelName;
    fw::Vector2 Position;
};

// Where a continue of the slot starts: the last checkpoint reached; before any (or when its level
// has no file) the current level at the player's arrival point, so that a slot never names a level
// that cannot be loaded (nor a screen's, as the title's backdrop or the credits).
bool ContinuableLevel(const std::string& name) {
    const story::RoomRange* row = story::RoomOf(name);
    return !(row && row->Screen) && Level::FileExists(name);
}

ContinuePlace PlaceToContinue(const ProgressRecord& record, const Player& player) {
    // A checkpoint the story keeps shut now gives way to where he plays.
    const bool checkpointOpen = story::RespawnLevel(record) == record.CheckpointLevel;
    if (record.CheckpointReached && checkpointOpen && ContinuableLevel(record.CheckpointLevel))
        return {record.CheckpointLevel, record.CheckpointPosition};
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    if (level && ContinuableLevel(level->FileName())) return {level->FileName(), player.Checkpoint};
    return {record.CheckpointLevel, record.CheckpointPosition};
}

// The slot's values as the file stores them.
SlotData GatherSlot(const std::tm& now) {
    const std::shared_ptr<ProgressRecord> record = MainGame::ProgressRecordInstance;
    const std::shared_ptr<Player> player = MainGame::PlayerInstance;
    if (!record || !player || !MainGame::WarpMenuInstance || !MainGame::ValuePanelInstance) {
        throw std::runtime_error("the game's state is not loaded");
    }
    SlotPlay play(*record, *player, MainGame::WarpMenuInstance.get(), MainGame::ValuePanelInstance.get());
    play.Now = now;
    const ContinuePlace place = PlaceToContinue(*record, *player);
    play.ContinueLevel = place.LevelName;
    play.ContinuePosition = place.Position;
    SlotData d;
    for (const SlotField& field : SlotFields()) field.Gather(play, d);
    return d;
}

void NoteClampedValue(const std::string& line) { fw::Log::Line(log::LogSlotValueClamped + line); }

// Stores what a read of the slot file got, field by field in file order, as far as the read went.
void ApplySlot(const SlotReadResult& r, int slot) {
    SlotData d = r.Data;
    SlotFile::ClampToValidRanges(d, NoteClampedValue);
    SlotPlay play(*MainGame::ProgressRecordInstance, *MainGame::PlayerInstance, MainGame::WarpMenuInstance.get(),
                  MainGame::ValuePanelInstance.get());
    play.Summary = &MainGame::SlotSummaries[static_cast<size_t>(slot - 1)];
    const std::vector<SlotField>& fields = SlotFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].ReadBy(static_cast<int>(i) + 1, r.FieldsRead)) fields[i].Apply(d, play);
    }
}

// After a good load the weapons and abilities follow the acquired ids, not the saved weapon list.
void RebuildFromAcquiredItems() {
    ProgressRecord& record = *MainGame::ProgressRecordInstance;
    Player& player = *MainGame::PlayerInstance;
    player.Weapons.clear();
    if (record.HasAcquired(AcquiredItem::ChargeGun)) player.ChargeGun = std::make_shared<ChargeGun>();
    for (const WeaponKind* kind : WeaponKind::ByAcquiredItem()) {
        if (record.HasAcquired(kind->AcquiredItem)) player.Weapons.push_back(kind->Make());
    }
    if (record.HasAcquired(AcquiredItem::BombBag)) {
        player.HasThrow = true;
        if (player.MaxThrowables < 3) player.MaxThrowables = 3;
    }
    if (record.HasAcquired(AcquiredItem::DoubleJump)) player.JumpAbility = Player::JumpDouble;
    if (record.HasAcquired(AcquiredItem::ChargeShot)) player.HasChargeShot = true;
    if (record.HasAcquired(AcquiredItem::Teleporter)) player.BeaconPlaced = true;
    if (record.HasAcquired(AcquiredItem::DashBoots)) player.HasDash = true;
    if (!player.Weapons.empty()) player.CurrentWeapon = player.Weapons.front();
    if (record.HasAcquired(AcquiredItem::UnlimitedLives)) MainGame::MenuOptionFlag = true;
}

// A prepared game past the crusher starts with the air jump in place of the charge shot. The kit is
// rebuilt from the acquired items at every later continue, so the trade is written there too: a
// continue then brings back the kit the start gave, not the jump and the charge shot together.
void TradeChargeShotForAirJump(ProgressRecord& record, Player& player) {
    std::vector<int>& items = record.AcquiredItems;
    items.erase(std::remove(items.begin(), items.end(), AcquiredItem::ChargeShot), items.end());
    if (!record.HasAcquired(AcquiredItem::DoubleJump)) items.push_back(AcquiredItem::DoubleJump);
    player.JumpAbility = Player::JumpDouble;
    player.HasChargeShot = false;
}

struct FileRead {
    bool Present = false;
    std::vector<uint8_t> Bytes;
    SlotReadResult Result;
};

// A slot file's bytes; a file larger than any slot is refused unread, with a log line.
bool ReadSlotBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    if (fw::Storage::ReadAllBytes(path, bytes, SlotFile::MaxFileBytes)) return true;
    if (fw::Storage::LastErrorWasTooLarge()) fw::Log::Line(std::string(log::LogFileTooLarge) + path);
    return false;
}

FileRead ReadSlotFile(const std::string& path) {
    FileRead file;
    file.Present = fw::Storage::Exists(path);
    if (!file.Present) {
        file.Result.Error = "no file";
        return file;
    }
    if (!ReadSlotBytes(path, file.Bytes)) {
        file.Result.Error = fw::Storage::LastError();
        return file;
    }
    file.Result = SlotFile::Read(file.Bytes, SavePassphrase::Get());
    return file;
}

// A slot that may be continued: read in full and sealed by its digest. What it names (its place, its
// position) is never a reason to refuse it: the continue's landing rule decides where that lands.
bool Usable(const SlotReadResult& r) { return r.Verified(); }

// Why a read is not usable, for the log.
std::string FailureLine(const SlotReadResult& r) {
    if (!r.Complete) return std::string(log::LogLoadFailed) + r.Error;
    return log::LogDigestMismatch;
}

// Where a continue of the slot's values lands (brought into range as its read brings them), by the
// maps alone: the rule the continue itself keeps.
ContinueLanding LandingOf(const SlotData& stored) {
    SlotData d = stored;
    SlotFile::ClampToValidRanges(d, [](const std::string&) {});
    std::optional<fw::Vector2> position;
    if (d.CheckpointMarker == ProgressCheckpointMark)
        position = fw::Vector2(static_cast<float>(d.CheckpointX), static_cast<float>(d.CheckpointY));
    return ContinueLanding::Of(d, position, LevelReader::ReadMap);
}

// The card's word on where the slot continues.
void TellTheLanding(SlotSummary& summary, const ContinueLanding& landing) {
    summary.ContinuesInCamp = landing.Landing == ContinueLanding::Where::InTheCamp;
    summary.ContinuesAtEntry = landing.Landing == ContinueLanding::Where::AtTheRoomsEntry;
    summary.ContinuesNowhere = landing.Landing == ContinueLanding::Where::Nowhere;
}

// Moves a damaged slot file to a name of its own beside it (the caller holds the save lock); true when
// it went, or was not there. A file that cannot go stays where it is, and no save writes over it.
bool KeepDamagedAside(int slot) {
    const std::string path = SaveFolder::SlotPath(slot);
    if (!fw::Storage::Exists(path)) return true;
    const std::string kept =
        SaveFolder::KeepAside(path, save::SuffixDamaged, SaveFolder::WhenNamesRunOut::ReplaceOldest);
    if (kept.empty()) {
        fw::Log::Line(std::string(log::LogSetAsideFailed) + path + " (" + fw::Storage::LastError() + ")");
        return false;
    }
    fw::Log::Line(std::string(log::LogSlotSetAside) + kept);
    return true;
}

// What the slot page tells of a damaged slot file: kept aside, or left where it is.
void TellDamaged(SlotSummary& summary, bool kept) {
    summary.SetAside = true;
    summary.LeftInPlace = !kept;
}

// The game slot 3 held, kept aside for a prepared start, goes back in its place: the start failed,
// and the slot must not show empty while its game waits under another name.
void PutBackSlot3(const std::string& kept) {
    if (kept.empty()) return;
    const std::string path = SaveFolder::SlotPath(3);
    if (fw::Storage::Delete(path) && fw::Storage::Rename(kept, path)) {
        fw::Log::Line(log::LogReplacedSlotBack);
    } else {
        fw::Log::Line(std::string(log::LogReplacedSlotKept) + kept + " (" + fw::Storage::LastError() + ")");
    }
}

// Puts the prepared save's bytes in slot 3. The game slot 3 held goes first where no save writes
// (a backup would be overwritten by the first save in play), and comes back when the write fails.
// kept: where that game went (empty when slot 3 held none). Empty error when the bytes are in place.
std::string ReplaceSlot3(const std::vector<uint8_t>& bytes, std::string& kept) {
    const std::string path = SaveFolder::SlotPath(3);
    kept.clear();
    if (fw::Storage::Exists(path)) {
        kept = SaveFolder::KeepAside(path, save::SuffixReplaced);
        if (kept.empty()) return "slot 3's game cannot be kept aside: " + fw::Storage::LastError();
    }
    if (!fw::Storage::ReplaceAtomic(path, bytes, "")) {
        const std::string error = fw::Storage::LastError();
        fw::Log::Line(std::string(log::LogSaveFailed) + error);
        PutBackSlot3(kept);
        kept.clear();
        return error.empty() ? std::string("slot 3 cannot be written") : error;
    }
    if (!kept.empty()) fw::Log::Line(std::string(log::LogReplacedSlotKept) + kept);
    return {};
}

// The saves as the shared state's save service: GameState's save requests come here.
class ShellSaves final : public SaveService {
public:
    SaveOutcome SaveProgress() override;
    SaveOutcome FinishSaves() override;
    void LoadProgress() override;
    void LoadSlot() override;
    std::string StartFromSlot(const std::string& fileName) override;
    std::string ReplacedSlotPath() override;
    bool SetAsideDamagedSlot(int slot) override;
    void ResetForSlotLoad() override;
    bool SlotLoadable(int slot) override;
    bool ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel, std::string& completion) override;
    bool PreparedSaveNameAllowed(const std::string& fileName) override;
    void EraseSlot(int slot) override;
};

}  // namespace saving
}  // namespace

SaveService& SaveProgressService() {
    static saving::ShellSaves service;
    return service;
}

std::string MainGame::EncryptLine(const std::string& text, const std::string& passphrase) {
    return SlotFile::EncryptLine(text, passphrase);
}

std::string MainGame::DecryptLine(const std::string& text, const std::string& passphrase) {
    return SlotFile::DecryptLine(text, passphrase);
}

SaveOutcome saving::ShellSaves::SaveProgress() {
    // Gathered and sealed here; the writer does the file work. The lock keeps a save on another
    // thread from gathering at the same time.
    std::unique_lock<std::mutex> lock = SaveWriter::Lock();
    const std::shared_ptr<ProgressRecord> record = MainGame::ProgressRecordInstance;
    SaveOutcome outcome = SaveOutcome::NothingToSave;
    if (MainGame::DevelopmentFlag && record && record->StoryProgress > StoryBeat::SentToTheTerminal &&
        MainGame::PlayRunning) {
        outcome = SaveOutcome::Failed;
        const uint64_t number = ++saving::slotSaves;
        try {
            // A slot never keeps the value of a scene in progress: the save's own steps.
            if (record->StoryProgress == StoryBeat::AmbushSprung)
                story::Take(StoryBeat::AtTheAmbushHall, story::BySave);
            const int slot = saving::ClampSlot(MainGame::CurrentSlot);
            const std::string path = SaveFolder::SlotPath(slot);
            if (MainGame::SlotSummaries[static_cast<size_t>(slot - 1)].LeftInPlace)
                throw std::runtime_error(std::string(log::LogDamagedSlotNotWrittenOver) + path);
            fw::Log::Line(std::string(log::LogSaveTempPath) + path);
            // The reader brings what it reads into the valid ranges: the writer writes it so already.
            SlotData data = saving::GatherSlot(saving::LocalTimeNow());
            SlotFile::ClampToValidRanges(data, saving::NoteClampedValue);
            std::vector<uint8_t> bytes = SlotFile::Write(data, SavePassphrase::Get());
            // The older slot, which its reader takes, stays rather than one it would refuse.
            if (bytes.size() > SlotFile::MaxFileBytes) {
                throw std::runtime_error(std::string(log::LogSlotTooLarge) + std::to_string(bytes.size()) +
                                         " bytes, more than " + std::to_string(SlotFile::MaxFileBytes));
            }
            SaveWriter::Queue(lock, saving::SlotWrite(slot, std::move(bytes), number));
            outcome = SaveOutcome::Queued;
        } catch (const std::exception& e) {
            fw::Log::Line(std::string(log::LogSaveFailed) + e.what());
            MainGame::SaveFailureUntold = true;
        }
    }
    lock.unlock();
    SettingsFile::SaveAll();
    return outcome;
}

SaveOutcome saving::ShellSaves::FinishSaves() {
    SaveWriter::Finish();
    return saving::lastSlotWrite.exchange(SaveOutcome::NothingToSave);
}

void saving::ShellSaves::LoadProgress() {
    // The slot page shows the files as the last save left them.
    const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
    const std::string passphrase = SavePassphrase::Get();
    for (int slot = 1; slot <= 3; ++slot) {
        SlotSummary summary;
        const std::string path = SaveFolder::SlotPath(slot);
        if (fw::Storage::Exists(path)) {
            std::vector<uint8_t> bytes;
            std::array<std::string, 7> texts;
            bool read = saving::ReadSlotBytes(path, bytes) && SlotFile::ReadSummary(bytes, passphrase, texts);
            // An unreadable slot file with a readable backup still shows: continuing it loads
            // the backup.
            if (!read) {
                read = fw::Storage::Exists(SaveFolder::BackupPath(slot)) &&
                       saving::ReadSlotBytes(SaveFolder::BackupPath(slot), bytes) &&
                       SlotFile::ReadSummary(bytes, passphrase, texts);
            }
            if (read) {
                summary.Exists = true;
                for (size_t i = 0; i < texts.size(); ++i) summary.*SlotSummaryTexts[i] = texts[i];
                summary.WrittenAt = SaveFolder::WrittenAt(path);
                // The card's word on where it continues needs the slot's place, not the whole slot.
                const SlotReadResult place = SlotFile::ReadUpTo(bytes, passphrase, SlotFieldStoryProgress);
                if (place.Error.empty()) saving::TellTheLanding(summary, saving::LandingOf(place.Data));
            } else {
                // Shown as empty, the slot would be written over by the next new game there: the
                // file goes aside now (or stays, never written over) and the slot page says which.
                saving::TellDamaged(summary, saving::KeepDamagedAside(slot));
            }
        }
        MainGame::SlotSummaries[static_cast<size_t>(slot - 1)] = summary;
    }
}

void saving::ShellSaves::LoadSlot() {
    if (!MainGame::ProgressRecordInstance || !MainGame::PlayerInstance) {
        fw::Log::Line(std::string(log::LogLoadFailed) + "the game's state is not loaded");
        MainGame::LoadFailed = true;
        return;
    }
    const int slot = saving::ClampSlot(MainGame::CurrentSlot);
    const std::string path = SaveFolder::SlotPath(slot);
    // A continue reads the slot as the last save left it.
    const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
    saving::FileRead primary = saving::ReadSlotFile(path);
    if (saving::Usable(primary.Result)) {
        saving::ApplySlot(primary.Result, slot);
        saving::RebuildFromAcquiredItems();
        return;
    }
    fw::Log::Line(saving::FailureLine(primary.Result));

    // The backup the last replace kept: when it verifies, it is loaded and put back in place of
    // the damaged file, which is kept aside; play tells the player it goes on from the save before.
    saving::FileRead backup = saving::ReadSlotFile(SaveFolder::BackupPath(slot));
    if (saving::Usable(backup.Result)) {
        saving::ApplySlot(backup.Result, slot);
        saving::RebuildFromAcquiredItems();
        MainGame::SlotRestoredUntold = true;
        if (!saving::KeepDamagedAside(slot)) MainGame::SlotSummaries[static_cast<size_t>(slot - 1)].LeftInPlace = true;
        if (fw::Storage::Exists(path) || !fw::Storage::ReplaceAtomic(path, backup.Bytes, "")) {
            fw::Log::Line(std::string(log::LogSaveFailed) + fw::Storage::LastError());
        } else {
            fw::Log::Line(log::LogBackupRestored);
        }
        return;
    }

    // No good copy: what the slot file held before its fault stays stored, as a failed load.
    saving::ApplySlot(primary.Result, slot);
    MainGame::LoadFailed = true;
}

bool saving::ShellSaves::SlotLoadable(int slot) {
    slot = saving::ClampSlot(slot);
    const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
    return saving::Usable(saving::ReadSlotFile(SaveFolder::SlotPath(slot)).Result) ||
           saving::Usable(saving::ReadSlotFile(SaveFolder::BackupPath(slot)).Result);
}

bool saving::ShellSaves::SetAsideDamagedSlot(int slot) {
    slot = saving::ClampSlot(slot);
    bool kept = false;
    {
        const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
        kept = saving::KeepDamagedAside(slot);
    }
    SlotSummary& summary = MainGame::SlotSummaries[static_cast<size_t>(slot - 1)];
    summary = SlotSummary{};
    summary.LeftInPlace = !kept;
    return kept;
}

void saving::ShellSaves::ResetForSlotLoad() {
    if (MainGame::ProgressRecordInstance) {
        MainGame::ProgressRecordInstance->ClearForSlotLoad();
        story::Set(*MainGame::ProgressRecordInstance, StoryBeat::NewGame, story::Because::NewGame);
    }
    if (MainGame::CreditsInstance) MainGame::CreditsInstance->active = false;
    if (MainGame::PauseMenuInstance) MainGame::PauseMenuInstance->IsOpen = false;
    MainGame::EndingCounter = 0;
    MainGame::HudCounterValue = 11000;
    if (const std::shared_ptr<Player> p = MainGame::PlayerInstance) {
        Player& player = *p;
        player.DeathTimer = 0.0f;
        player.RespawnTimer = 0.0f;
        player.Invulnerable = 0;
        SlotLoadFigures.GiveTo(player);
        player.Money = 0;
        player.JumpAbility = 0;
        player.HasChargeShot = false;
        player.HasTeleport = false;
        player.ControlsLocked = false;
        player.Suspended = false;
        player.Weapons.clear();
    }
    MainGame::NextLevelName = levelname::LevelNameStart;
    MainGame::NextEntryId = 42;
    if (MainGame::WarpMenuInstance) MainGame::WarpMenuInstance->Unlocked = {};
}

std::string saving::ShellSaves::ReplacedSlotPath() {
    return SaveFolder::AsideName(SaveFolder::SlotPath(3), save::SuffixReplaced);
}

bool saving::ShellSaves::ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel,
                                          std::string& completion) {
    std::vector<uint8_t> bytes;
    SlotReadResult read;
    const std::string path = SaveFolder::PreparedSavePath(fileName);
    if (!path.empty() && fw::Storage::ReadAllBytes(path, bytes)) read = SlotFile::Read(bytes, SavePassphrase::Get());
    constexpr int CompletionField = 3;
    constexpr int CheckpointLevelField = 24;
    if (read.FieldsRead < CheckpointLevelField || !Level::IsSafeLevelName(read.Data.CheckpointLevel)) return false;
    checkpointLevel = read.Data.CheckpointLevel;
    completion = read.Data.Summary[CompletionField - 1];
    return true;
}

bool saving::ShellSaves::PreparedSaveNameAllowed(const std::string& fileName) {
    return !SaveFolder::PreparedSavePath(fileName).empty();
}

void saving::ShellSaves::EraseSlot(int slot) {
    // A write still on its way would bring the slot back.
    const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
    fw::Storage::Delete(SaveFolder::SlotPath(slot));
    fw::Storage::Delete(SaveFolder::BackupPath(slot));
}

std::string saving::ShellSaves::StartFromSlot(const std::string& fileName) {
    MainGame::LoadFailed = false;
    // The prepared file must exist and load before slot 3 is touched.
    const std::string source = SaveFolder::PreparedSavePath(fileName);
    std::vector<uint8_t> bytes;
    std::string problem;
    const char* shown = text::TextPreparedUnreadable;
    if (source.empty()) {
        problem = "not a file name";
    } else if (!saving::ReadSlotBytes(source, bytes)) {
        problem = fw::Storage::LastError();
    } else {
        SlotReadResult check = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!saving::Usable(check)) {
            problem = saving::FailureLine(check);
            shown = text::TextPreparedDamaged;
        } else if (saving::LandingOf(check.Data).Landing == ContinueLanding::Where::Nowhere) {
            problem = "no map it could continue in loads";
            shown = text::TextPreparedNoLevel;
        }
    }
    if (problem.empty() && (!MainGame::ProgressRecordInstance || !MainGame::PlayerInstance))
        problem = "the game's state is not loaded";
    std::string kept;
    if (problem.empty()) {
        const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
        fw::Storage::EnsureDocumentsFolder();
        problem = saving::ReplaceSlot3(bytes, kept);
        if (!problem.empty()) shown = text::TextPreparedNotWritten;
    }
    if (!problem.empty()) {
        fw::Log::Line(std::string(log::LogPreparedSaveUnusable) + fileName + " (" + problem + ")");
        MainGame::LoadFailed = true;
        return shown;
    }
    MainGame::CurrentSlot = 3;

    ProgressRecord& record = *MainGame::ProgressRecordInstance;
    Player& player = *MainGame::PlayerInstance;
    if (!slotcontinue::ReadCurrentSlot()) {
        // The copy changed under us: the title screen stays, and so does the game slot 3 held.
        const std::unique_lock<std::mutex> quiet = SaveWriter::Quiet();
        saving::PutBackSlot3(kept);
        return text::TextPreparedDamaged;
    }

    player.MaxHealth += 20;
    player.Health += 20;
    if (record.StoryProgress >= StoryBeat::CrusherDefeated && player.JumpAbility == 0 && player.HasChargeShot)
        saving::TradeChargeShotForAirJump(record, player);
    slotcontinue::EnterCheckpointLevel(MainGame::Instance());
    return {};
}

}  // namespace game
