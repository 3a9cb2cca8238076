// Holds the save writer on a write of its own until released, so that the saves handed over
// meanwhile wait, not begun, behind it: what the thread that saved does next finds them still on
// their way, unless it waits for them.
#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "shell/SaveWriter.h"

namespace game::test {

class HeldSaveWriter {
public:
    explicit HeldSaveWriter(const std::string& folder) {
        SaveWriter::Write hold;
        hold.Path = folder + "/held.dat";
        hold.Bytes = {1};
        hold.Done = [future = released_.get_future().share()](bool, const std::string&) { future.wait(); };
        SaveWriter::Queue(SaveWriter::Lock(), std::move(hold));
    }
    ~HeldSaveWriter() { Release(); }
    HeldSaveWriter(const HeldSaveWriter&) = delete;
    HeldSaveWriter& operator=(const HeldSaveWriter&) = delete;
    void Release() {
        if (!done_) released_.set_value();
        done_ = true;
    }
    // Releases it from another thread a moment from now, while this thread goes on (the thread is
    // joined before the holder goes).
    std::thread ReleaseSoon() {
        done_ = true;
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            released_.set_value();
        });
    }

private:
    std::promise<void> released_;
    bool done_ = false;
};

}  // namespace game::test
