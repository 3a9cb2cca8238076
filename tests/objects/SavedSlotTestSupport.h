// The level-object tests that save their slot and continue it: a documents folder of the test's
// own, play running in slot 1 with the story past the opening (a slot is written only then) and the
// checkpoint in the test's room; the save, then a fresh record and player read back from the slot as
// the title's continue does. `Base` is the object fixture the test builds on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fw/Log.h"
#include "fw/Storage.h"
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace game::test {

template <class Base>
class SavedSlotTest : public Base {
protected:
    // The documents folder's name under the system's temporary folder, and the checkpoint's room.
    SavedSlotTest(std::string folder, std::string room) : folder_(std::move(folder)), room_(std::move(room)) {}

    void SetUp() override {
        Base::SetUp();
        root = std::filesystem::temp_directory_path() / (folder_ + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        fw::Storage::SetDocumentsFolder(root.string());
        fw::Log::SetQuiet(true);
        MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
        MainGame::ValuePanelInstance = std::make_shared<ValuePanel>();
        MainGame::PlayRunning = true;
        MainGame::CurrentSlot = 1;
        story::SetStoryProgressForTests(*this->progress, StoryBeat::WickGaveHisGift);
        this->progress->CheckpointLevel = room_;
    }
    void TearDown() override {
        MainGame::WarpMenuInstance.reset();
        MainGame::ValuePanelInstance.reset();
        MainGame::PlayRunning = false;
        fw::Storage::SetDocumentsFolder("");
        fw::Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        Base::TearDown();
    }

    // Back to a fresh record and player, as the title's continue does, then the slot's values.
    void SaveAndContinue() {
        MainGame::SaveProgress();
        MainGame::FinishSaves();  // written off the frame thread: on the disk once finished
        ASSERT_TRUE(fw::Storage::Exists(SaveFolder::SlotPath(1)));
        this->progress = std::make_shared<ProgressRecord>();
        this->progress->ClearForSlotLoad();
        MainGame::ProgressRecordInstance = this->progress;
        this->player = std::make_shared<Player>();
        MainGame::PlayerInstance = this->player;
        MainGame::LoadFailed = false;
        MainGame::LoadSlot();
        ASSERT_FALSE(MainGame::LoadFailed);
    }

    std::filesystem::path root;

private:
    std::string folder_;
    std::string room_;
};

}  // namespace game::test
