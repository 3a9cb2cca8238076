// The saves as the other layers ask for them: writing the current slot, the title's slot summaries,
// continuing a slot and starting from a prepared save file. The application (shell/SaveProgress)
// carries them out and registers itself in GameState::SaveServiceInstance, so a checkpoint or a
// menu that saves needs nothing of the application.
#pragma once

#include <string>

namespace game {

// What a progress save did: the slot file written, nothing to save yet (no story begun, or play
// not running), a failure it has logged, or the slot's bytes handed to the save writer, which
// writes them off the frame thread (FinishSaves tells how that ended).
enum class SaveOutcome { Written, NothingToSave, Failed, Queued };

class SaveService {
public:
    virtual ~SaveService() = default;

    virtual SaveOutcome SaveProgress() = 0;
    // Waits until every file a save handed over is written. Written or Failed: how the last slot
    // write since the previous call ended; NothingToSave when there was none.
    virtual SaveOutcome FinishSaves() = 0;
    // The title's summaries of the three slots.
    virtual void LoadProgress() = 0;
    // Continues the current slot (with its backup when the slot file is damaged).
    virtual void LoadSlot() = 0;
    // Empty when play starts; otherwise the text that tells the player why it cannot. StartFromSlot
    // checks the prepared file before slot 3 is touched: when it is missing or damaged it sets
    // LoadFailed and leaves slot 3 and the current screen as they were.
    virtual std::string StartFromSlot(const std::string& fileName) = 0;
    // The name the game slot 3 holds would be kept under if a prepared save took its place now.
    virtual std::string ReplacedSlotPath() = 0;
    // The title screen's answer to a slot that failed to load: the slot file is kept aside under a
    // name of its own (never deleted) and the slot shows as empty. False when it could not be moved:
    // it then stays where it is, and no save writes over it (the slot's summary says so).
    virtual bool SetAsideDamagedSlot(int slot) = 0;
    // What continuing a slot and starting from a prepared file set before the slot is read: the
    // record's lists, story flags 0 to 6 and statistics emptied, the player's values back to a new
    // game's, the start level requested. LoadSlot adds the file's lists to what is in memory.
    virtual void ResetForSlotLoad() = 0;
    // Whether LoadSlot would load that slot (its file, or the backup it falls back to), read into a
    // temporary without touching the game's state.
    virtual bool SlotLoadable(int slot) = 0;
    // Where a prepared save continues and how far its story has come (its summary's completion), as
    // the title's list tells it; false when the file does not read as far as a checkpoint level
    // that is a safe level name.
    virtual bool ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel,
                                  std::string& completion) = 0;
    // Whether a file name can stand for a prepared save (none that could leave the content's folder).
    virtual bool PreparedSaveNameAllowed(const std::string& fileName) = 0;
    // The player erased the slot: its file and the copy kept beside it go.
    virtual void EraseSlot(int slot) = 0;
};

}  // namespace game
