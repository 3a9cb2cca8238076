#include "shell/SaveWriter.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "fw/Log.h"
#include "fw/Storage.h"
#include "names/LogNames.h"
#include "names/SaveNames.h"
#include "shell/SaveFolder.h"

namespace game {

namespace {
namespace save_writer {

// The writer's state, all under its mutex: the writes handed over and not begun (one per file), the
// one under way, and the thread.
struct State {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<SaveWriter::Write> Queued;
    bool Writing = false;
    bool Stopping = false;
    bool Ended = false;  // the thread has left its loop
    // The writes begun so far, and the one a wait gave up on (0: none): no wait waits for it again.
    uint64_t Turn = 0;
    uint64_t GivenUpTurn = 0;
    std::atomic<uint64_t> HandedOver{0};
    std::thread Thread;
};

// Never destroyed: a writer thread that a stop had to leave at work (a disk that never answers) may
// still use it while the program ends.
State& Current() {
    static State* const state = new State;
    return *state;
}

// A thread still running when the program's statics go: its writes finish first (within the bound).
struct StopAtExit {
    StopAtExit() = default;
    StopAtExit(const StopAtExit&) = delete;
    StopAtExit& operator=(const StopAtExit&) = delete;
    ~StopAtExit() { SaveWriter::Stop(); }
};

void StopWriterAtExit() { static const StopAtExit OnExit; }

// Something standing at a name a save needs (a folder at the backup's name, whatever takes every
// temporary name) would fail every save of the file for as long as it stands: it is moved aside as a
// damaged file is (and where it cannot be, the save fails as before).
void KeepNameAside(const std::string& name, const char* keptLine) {
    const std::string kept = SaveFolder::KeepAside(name, save::SuffixDamaged);
    if (kept.empty()) {
        fw::Log::Line(std::string(log::LogSetAsideFailed) + name + " (" + fw::Storage::LastError() + ")");
    } else {
        fw::Log::Line(std::string(keptLine) + kept);
    }
}

void ClearBackupName(const std::string& backup) {
    std::error_code error;
    if (backup.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(backup, error))) return;
    KeepNameAside(backup, log::LogBackupNameCleared);
}

// Only once every temporary name is taken: a name another process holds may be a write under way.
void ClearTemporaryNames(const std::string& path) {
    if (path.empty()) return;
    for (const std::string& name : fw::Storage::TakenTemporaryNames(path))
        KeepNameAside(name, log::LogTemporaryNameCleared);
}

bool ReplaceClearingNames(const SaveWriter::Write& write) {
    if (fw::Storage::ReplaceAtomic(write.Path, write.Bytes, write.BackupPath)) return true;
    if (!fw::Storage::LastErrorWasNamesTaken()) return false;
    ClearTemporaryNames(write.Path);
    ClearTemporaryNames(write.BackupPath);
    return fw::Storage::ReplaceAtomic(write.Path, write.Bytes, write.BackupPath);
}

// Puts one file in place. Never throws: a failure (an exception included) is handed to Done.
bool PutInPlace(const SaveWriter::Write& write) {
    bool written = false;
    std::string error;
    try {
        std::error_code folderError;
        std::filesystem::create_directories(std::filesystem::path(write.Path).parent_path(), folderError);
        if (!write.Leftover.empty()) fw::Storage::Delete(write.Leftover);
        ClearBackupName(write.BackupPath);
        written = ReplaceClearingNames(write);
        if (!written) error = fw::Storage::LastError();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "an unknown failure";
    }
    if (!write.Done) return written;
    try {
        write.Done(written, error);
    } catch (const std::exception& e) {
        fw::Log::Line(std::string(log::LogSaveWriterFault) + e.what());
    } catch (...) {
        fw::Log::Line(log::LogSaveWriterFault);
    }
    return written;
}

void RunWriter() {
    State& s = Current();
    std::unique_lock<std::mutex> lock(s.Mutex);
    for (;;) {
        s.Changed.wait(lock, [&s] { return s.Stopping || !s.Queued.empty(); });
        if (s.Queued.empty()) return;  // stopping, with nothing left to write
        SaveWriter::Write write = std::move(s.Queued.front());
        s.Queued.pop_front();
        s.Writing = true;
        ++s.Turn;
        lock.unlock();
        PutInPlace(write);
        lock.lock();
        s.Writing = false;
        s.Changed.notify_all();
    }
}

void RunWriterThread() {
    RunWriter();
    State& s = Current();
    const std::lock_guard<std::mutex> lock(s.Mutex);
    s.Ended = true;
    s.Changed.notify_all();
}

// The write under way is one a wait already gave up on.
bool GivenUp(const State& s) { return s.Writing && s.Turn == s.GivenUpTurn; }

// Waits until `done` holds, for at most the bound; past it, the write under way is given up on
// (logged once). False when `done` does not hold.
template <class Done>
bool WaitBounded(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds bound, Done done) {
    State& s = Current();
    if (s.Changed.wait_for(lock, bound, [&] { return done() || GivenUp(s); })) return done();
    if (s.Writing) s.GivenUpTurn = s.Turn;
    fw::Log::Line(log::LogSaveWriterStillAtWork);
    return false;
}

bool WaitUntilIdle(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds bound) {
    State& s = Current();
    return WaitBounded(lock, bound, [&s] { return s.Queued.empty() && !s.Writing; });
}

}  // namespace save_writer
}  // namespace

std::unique_lock<std::mutex> SaveWriter::Lock() { return std::unique_lock<std::mutex>(save_writer::Current().Mutex); }

void SaveWriter::Queue(const std::unique_lock<std::mutex>&, Write write) {
    save_writer::State& s = save_writer::Current();
    ++s.HandedOver;
    for (Write& waiting : s.Queued) {
        if (waiting.Path != write.Path) continue;
        waiting = std::move(write);
        return;
    }
    // While a stop waits for the thread, that thread still writes what is queued before it ends.
    if (!s.Thread.joinable() && !s.Stopping) {
        try {
            s.Thread = std::thread(save_writer::RunWriterThread);
            save_writer::StopWriterAtExit();
        } catch (const std::system_error& e) {
            // No thread to hand it to: the write is done here, as it was before there was one.
            fw::Log::Line(std::string(log::LogSaveWriterFault) + e.what());
            save_writer::PutInPlace(write);
            return;
        }
    }
    s.Queued.push_back(std::move(write));
    s.Changed.notify_all();
}

uint64_t SaveWriter::HandedOver() { return save_writer::Current().HandedOver; }

bool SaveWriter::PutInPlaceNow(const Write& write) {
    const std::unique_lock<std::mutex> lock = Quiet();
    return save_writer::PutInPlace(write);
}

bool SaveWriter::Finish(std::chrono::milliseconds bound) {
    std::unique_lock<std::mutex> lock(save_writer::Current().Mutex);
    return save_writer::WaitUntilIdle(lock, bound);
}

std::unique_lock<std::mutex> SaveWriter::Quiet() {
    std::unique_lock<std::mutex> lock(save_writer::Current().Mutex);
    save_writer::WaitUntilIdle(lock, WaitBound);
    return lock;
}

bool SaveWriter::Stop(std::chrono::milliseconds bound) {
    save_writer::State& s = save_writer::Current();
    std::unique_lock<std::mutex> lock(s.Mutex);
    if (s.Thread.joinable()) {
        s.Stopping = true;
        s.Changed.notify_all();
        // It ends once what is queued is written; one that does not within the bound writes on.
        if (!save_writer::WaitBounded(lock, bound, [&s] { return s.Ended; })) {
            s.Stopping = false;
            return false;
        }
        std::thread thread = std::move(s.Thread);
        lock.unlock();
        thread.join();
        lock.lock();
        s.Ended = false;
    }
    // What was handed over while the thread ended is written here.
    s.Stopping = true;
    while (!s.Queued.empty()) {
        Write write = std::move(s.Queued.front());
        s.Queued.pop_front();
        s.Writing = true;
        ++s.Turn;
        lock.unlock();
        save_writer::PutInPlace(write);
        lock.lock();
        s.Writing = false;
    }
    s.Stopping = false;
    s.Changed.notify_all();
    return true;
}

}  // namespace game
