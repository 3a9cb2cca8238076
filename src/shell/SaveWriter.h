// The file work of saving, off the frame thread. The thread that saves (the frame's, or the level
// loader's) hands over the finished bytes of a file; one writer thread puts them in place as a save
// in place would: a temporary file beside the target, flushed to the disk, renamed over it, the
// previous file kept as the backup where the file has one, so that a crash at any moment leaves the
// old file or the new one. Writes queued for one file and not yet begun are coalesced: the newest
// bytes win. This is the one lock that serialises saving: handing bytes over, the writer's turns,
// and the reads and moves of the save files that must see them finished (a continue, the slot page,
// erasing a slot, a prepared start) all take it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace game {

class SaveWriter {
public:
    struct Write {
        std::string Path;
        std::vector<uint8_t> Bytes;
        std::string BackupPath;  // empty: no backup is kept
        std::string Leftover;    // a file an older run's write left behind, removed first (empty: none)
        // Runs on the writer thread once the write is done (or failed, with the error's text),
        // outside the lock; it must not wait for the writer.
        std::function<void(bool written, const std::string& error)> Done;
    };

    // The lock a save holds while it gathers and hands over its files.
    static std::unique_lock<std::mutex> Lock();
    // Hands a write over under that lock (any thread but the writer's). Starts the writer thread on
    // first use; where no thread can be started, the write is done at once on the calling thread.
    static void Queue(const std::unique_lock<std::mutex>& lock, Write write);
    // Puts one file in place on the calling thread, once every write handed over so far is done, as
    // the writer would (Done runs too), and says whether it went well: for a file that must be in
    // place before the caller goes on (start-up's move of the settings, which removes the old copy
    // only then).
    static bool PutInPlaceNow(const Write& write);
    // No wait for the writer lasts longer than this: a disk that never answers must not hold the
    // frame loop or the exit for ever. A wait that reaches it goes on without the writer (logged);
    // the file under way keeps its last whole version, and no later wait waits for that same write.
    static constexpr std::chrono::milliseconds WaitBound{std::chrono::seconds(15)};
    // Waits until every write handed over so far is done, for at most the bound; false when the
    // writer is still at work.
    static bool Finish(std::chrono::milliseconds bound = WaitBound);
    // How many writes have been handed over since the start (coalesced ones counted too).
    static uint64_t HandedOver();
    // Finish, then keeps the lock: no write begins until the lock goes (file work of its own on the
    // save files by the frame thread).
    static std::unique_lock<std::mutex> Quiet();
    // Finishes every write and ends the writer thread (the game's shutdown and the tests' reset); a
    // later Queue starts it again. Waits for at most the bound: false when the thread is still at
    // work, and goes on running as before.
    static bool Stop(std::chrono::milliseconds bound = WaitBound);
};

}  // namespace game
