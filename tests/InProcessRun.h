// The game itself, headless and in this process, for end-to-end runs that step it frame by frame:
// a documents folder of the test's own, the title's menu into a new game, a walk through a door,
// and the draws the frames recorded.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SavedSlots.h"
#include "fw/DecodedImages.h"
#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/Random.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"
#include "fw/Storage.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/AcquiredItem.h"
#include "names/LevelNames.h"
#include "names/SongNames.h"
#include "objects/structures/Checkpoint.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SaveWriter.h"
#include "shell/SlotFile.h"
#include "ui/Hud.h"
#include "ui/PauseMenu.h"
#include "ui/TitleScreen.h"
#include "world/LevelReader.h"

namespace game::test {

class InProcessRun : public ::testing::Test {
protected:
    static constexpr int ScreenFrameLimit = 600;  // frames a title, a new game or a door may take

    // folder: the test's own, under the build's temporary tree; emptied before the run.
    explicit InProcessRun(const std::string& folder) : dir(std::filesystem::path(EMBER_TEST_TMP) / folder) {}
    void SetUp() override {
        // A run starts the game again and again: the content's images are decoded once per process.
        fw::KeepDecodedImagesForTests(true);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "docs");
    }
    void TearDown() override {
        fw::input::ResetAll();  // no key a run held down leaks into the next test
        game.Shutdown();
    }

    // One frame of the game, then whatever the run watches frame by frame. A run reads the save
    // files back at any frame: the frame's writes land before it goes on. A run may ask for frames
    // that nobody looks at (drawn without pixels, their draws not recorded) to be drawn only every
    // drawEvery-th step, as the real-time loop updates several frames to one draw when it catches up.
    void Step() {
        if (++undrawnSteps < drawEvery && Unwatched()) {
            game.StepUndrawn();
        } else {
            undrawnSteps = 0;
            game.Step();
        }
        SaveWriter::Finish();
        AfterFrame();
    }
    bool Unwatched() {
        return game.Device() && !game.Device()->Rasterizing() && MainGame::Batch && !MainGame::Batch->Recording();
    }
    int drawEvery = 1;  // steps one draw serves while nobody watches (1: every step is drawn)
    int undrawnSteps = 0;
    virtual void AfterFrame() {}
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Down for one frame, then up.
    void Tap(fw::Keys key) {
        fw::input::KeyDown(key);
        Step();
        fw::input::KeyUp(key);
        Step();
    }
    static constexpr int StuckFrames = 6;      // frames without a step before he jumps
    static constexpr int JumpHoldFrames = 18;  // a full jump: the key held this long
    // Walks with the direction key until `stop` holds or the frames run out; where a step or a block
    // stops him, he jumps over it.
    void WalkHopping(fw::Keys key, const std::function<bool()>& stop, int limit) {
        const auto x = [] { return MainGame::PlayerInstance->Position.X; };
        fw::input::KeyDown(key);
        float last = x();
        int still = 0;
        for (int n = 0; n < limit && !stop(); ++n) {
            Step();
            still = std::abs(x() - last) < 0.5f ? still + 1 : 0;
            last = x();
            if (still >= StuckFrames && MainGame::PlayerInstance->OnGround) {
                fw::input::KeyDown(fw::Keys::Z);
                Steps(JumpHoldFrames);
                fw::input::KeyUp(fw::Keys::Z);
                still = 0;
            }
        }
        fw::input::KeyUp(key);
    }
    bool Playing() const {
        return dynamic_cast<GameplayScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
               !MainGame::SwitchPending && MainGame::FadeAlpha == 0 && MainGame::PlayerInstance;
    }

    // Starts the game with this seed: its first frame (the splash screen's) is next.
    ::testing::AssertionResult StartGame(int seed, bool recordDraws = false) {
        // As the game's own seeded start does: the generators made without a seed of their own
        // (a layer's scattered props, say) follow the run's seed rather than the clock.
        fw::Random::SeedDefaults(seed);
        fw::RunOptions options;
        options.Headless = true;
        options.Deterministic = true;
        options.Seed = seed;
        options.DocumentsDir = (dir / "docs").string();
        if (!game.Start(options)) return ::testing::AssertionFailure() << "the game did not start";
        DrawPixelsOnlyForPictures();
        MainGame::Batch->SetRecording(recordDraws);
        return ::testing::AssertionSuccess();
    }
    // Starts the game with this seed and waits until the title has settled.
    ::testing::AssertionResult StartTitle(int seed, bool recordDraws = false) {
        if (auto started = StartGame(seed, recordDraws); !started) return started;
        const Unseen unseen(game);
        const bool title = StepUntil([&] { return OnTitle(); }, ScreenFrameLimit);
        if (!title) return ::testing::AssertionFailure() << "the title did not settle";
        return ::testing::AssertionSuccess();
    }
    bool OnTitle() const {
        return dynamic_cast<TitleScreen*>(game.CurrentScreen.get()) && !MainGame::LevelLoading &&
               !MainGame::SwitchPending && MainGame::FadeAlpha == 0;
    }

    // From the settled title: continues the slot as its card does once the fade has covered the
    // screen (the summaries read first, as the title's intro does). Play has not begun yet.
    void ContinueFromTitle(int slot) {
        MainGame::LoadProgress();
        MainGame::CurrentSlot = slot;
        TitleScreen::Instance(&game)->StartSelectedSlot();
    }

    // Slot 1 (or another) as the first checkpoint of `level` saves it at this story value, holding what
    // a played game holds by then (the scatter gun and the bombs).
    static bool WriteSlotAtCheckpoint(const std::string& level, int story, int slot = 1) {
        const std::shared_ptr<Level> map = LevelReader::LoadFile(level, Level::PathFor(level));
        if (!map) return false;
        const auto at = std::find_if(map->Objects.begin(), map->Objects.end(),
                                     [](const auto& o) { return std::dynamic_pointer_cast<Checkpoint>(o) != nullptr; });
        if (at == map->Objects.end()) return false;
        return WriteSlotAt(level, story, Checkpoint::RespawnPointFor((*at)->Position), slot);
    }
    // What a played game holds by the time the tests continue it: the scatter gun and the bombs.
    static std::vector<int> PlayedItems() {
        return {AcquiredItem::ChargeGun, AcquiredItem::ScatterGun, AcquiredItem::BombBag};
    }
    // A slot's place: saved in `level` at this story value, its player to be put back at `respawn`,
    // holding these items.
    static void PlaceSlot(SlotData& d, const std::string& level, int story, fw::Vector2 respawn,
                          const std::vector<int>& items = PlayedItems()) {
        d.CheckpointLevel = level;
        d.CheckpointX = static_cast<int>(respawn.X);
        d.CheckpointY = static_cast<int>(respawn.Y);
        d.CheckpointMarker = ProgressCheckpointMark;
        d.CheckpointSong = song::SongOpening;
        d.StoryProgress = story;
        d.AcquiredItems = items;
        d.VisitedLevels = {level};
    }
    // Slot 1 (or another) holding what a slot load gives, placed as PlaceSlot says.
    static bool WriteSlotAt(const std::string& level, int story, fw::Vector2 respawn, int slot = 1,
                            const std::vector<int>& items = PlayedItems()) {
        SlotData d = SlotHoldingLoadFigures("checkpoint", "0:30:00", SlotFile::CompletionSummary(story));
        PlaceSlot(d, level, story, respawn, items);
        return WriteSlotFile(d, slot);
    }
    // The HUD shows this notice now.
    static bool NoticeShown(const char* notice) {
        const auto& shown = MainGame::HudInstance->Notifications;
        return std::any_of(shown.begin(), shown.end(), [notice](const FloatingText& t) { return t.Text == notice; });
    }
    // Starts the game and continues slot 1 from the first checkpoint of `level` at this story value,
    // until play runs there.
    ::testing::AssertionResult ContinueAtCheckpoint(int seed, const std::string& level, int story,
                                                    bool recordDraws = false) {
        if (auto started = StartTitle(seed, recordDraws); !started) return started;
        if (!WriteSlotAtCheckpoint(level, story)) return ::testing::AssertionFailure() << "no slot for " << level;
        return ContinueIn(level);
    }
    // As ContinueAtCheckpoint, for a room without a checkpoint: the slot puts him back at `respawn`.
    ::testing::AssertionResult ContinueAt(int seed, const std::string& level, int story, fw::Vector2 respawn) {
        if (auto started = StartTitle(seed, false); !started) return started;
        if (!WriteSlotAt(level, story, respawn)) return ::testing::AssertionFailure() << "no slot for " << level;
        return ContinueIn(level);
    }
    // Continues slot 1 from the settled title until play runs in `level`.
    ::testing::AssertionResult ContinueIn(const std::string& level) {
        const Unseen unseen(game);
        ContinueFromTitle(1);
        if (!StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == level; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "play did not begin in " << level;
        return ::testing::AssertionSuccess();
    }

    // Starts the game with this seed, takes the title's menu into a new game and waits until the
    // player has walked out of the warp station he arrives by.
    ::testing::AssertionResult StartNewGame(int seed, bool recordDraws = false) {
        if (::testing::AssertionResult started = StartTitle(seed, recordDraws); !started) return started;
        // The title and the arrival are not what a run looks at: their frames make no pixels.
        const Unseen unseen(game);
        TitleScreen::Instance(&game)->StartNewGame();
        if (!StepUntil([&] { return Playing(); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "play did not begin";
        if (!StepUntil([&] { return !MainGame::PlayerInstance->Warping; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the player did not leave the warp station";
        return ::testing::AssertionSuccess();
    }

    // ---- The title's menu by keys, as a player takes it ------------------------------------------
    TitleScreen& Title() { return *TitleScreen::Instance(&game); }
    bool OnPage(int page) { return OnTitle() && Title().page == page; }
    // The title hands over to play: its fade has started or the screen has gone.
    bool LeavingTitle() { return !OnTitle() || Title().fadingOut; }
    // Taps the key until `done` holds, letting a few frames go by after each tap (a page's panel
    // grows or shrinks before it takes keys).
    bool PressUntil(fw::Keys key, const std::function<bool()>& done) {
        for (int i = 0; i < MenuPresses && !done(); ++i) {
            Tap(key);
            StepUntil(done, MenuSettleFrames);
        }
        return done();
    }
    static constexpr int MenuPresses = 20;
    static constexpr int MenuSettleFrames = 20;

    // From the started title: waits for its intro to give way to the main menu, opens the slots with
    // confirm and picks this slot's card with the arrows.
    ::testing::AssertionResult SlotPickedByKeys(int slot) {
        if (!StepUntil([&] { return OnPage(TitleScreen::PageMainMenu); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the title's menu does not come";
        if (!PressUntil(fw::Keys::Enter, [&] { return OnPage(TitleScreen::PageSlots); }))
            return ::testing::AssertionFailure() << "confirm does not open the slots";
        const fw::Keys towards = MainGame::CurrentSlot < slot ? fw::Keys::Right : fw::Keys::Left;
        if (!PressUntil(towards, [&] { return MainGame::CurrentSlot == slot; }))
            return ::testing::AssertionFailure() << "the arrows do not pick slot " << slot;
        return ::testing::AssertionSuccess();
    }
    // From the started title: continues the slot by keys (menu, slot, confirm). Play has not begun yet.
    ::testing::AssertionResult ContinueByKeys(int slot) {
        const Unseen unseen(game);
        if (auto picked = SlotPickedByKeys(slot); !picked) return picked;
        if (!PressUntil(fw::Keys::Enter, [&] { return LeavingTitle(); }))
            return ::testing::AssertionFailure() << "confirm does not continue slot " << slot;
        return ::testing::AssertionSuccess();
    }
    // From the started title: a new game by keys on an empty slot (menu, slot, the first character,
    // the prologue skipped with two presses), until he has walked out of the warp station he arrives by.
    ::testing::AssertionResult NewGameByKeys(int slot) {
        const Unseen unseen(game);
        if (auto picked = SlotPickedByKeys(slot); !picked) return picked;
        if (!PressUntil(fw::Keys::Enter, [&] { return OnPage(TitleScreen::PageCharacter); }))
            return ::testing::AssertionFailure() << "slot " << slot << " does not ask for a character";
        if (!PressUntil(fw::Keys::Enter, [&] { return OnPage(TitleScreen::PagePrologue); }))
            return ::testing::AssertionFailure() << "the character is not taken";
        if (!PressUntil(fw::Keys::Enter, [&] { return LeavingTitle(); }))
            return ::testing::AssertionFailure() << "the prologue does not give way";
        if (!StepUntil([&] { return Playing(); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "play did not begin";
        if (!StepUntil([&] { return !MainGame::PlayerInstance->Warping; }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the player did not leave the warp station";
        return ::testing::AssertionSuccess();
    }
    // In play: the pause menu's last row by keys (Quit to title, which saves the slot), confirmed twice,
    // and the title settles.
    ::testing::AssertionResult QuitToTitleByKeys() {
        const Unseen unseen(game);
        Tap(fw::Keys::Escape);
        Steps(MenuSettleFrames);
        if (!MainGame::PauseMenuInstance->IsOpen)
            return ::testing::AssertionFailure() << "the pause menu does not open";
        Tap(fw::Keys::Up);
        Steps(MenuSettleFrames);
        if (!PressUntil(fw::Keys::Enter, [&] { return OnTitle(); }))
            return ::testing::AssertionFailure() << "Quit to title does not lead to the title";
        return ::testing::AssertionSuccess();
    }
    // From the started title: the saved-games page (Escape on the main menu), the file picked with
    // the arrows and started with confirm.
    ::testing::AssertionResult PreparedByKeys(const std::string& file) {
        const Unseen unseen(game);
        if (!StepUntil([&] { return OnPage(TitleScreen::PageMainMenu); }, ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the title's menu does not come";
        if (!PressUntil(fw::Keys::Escape, [&] { return OnPage(TitleScreen::PagePrepared); }))
            return ::testing::AssertionFailure() << "Escape does not open the saved games";
        const auto& files = Title().preparedFiles;
        const auto at = std::find(files.begin(), files.end(), file);
        if (at == files.end()) return ::testing::AssertionFailure() << file << " is not listed";
        const int row = static_cast<int>(at - files.begin());
        if (!PressUntil(fw::Keys::Down, [&] { return Title().preparedPick == row; }))
            return ::testing::AssertionFailure() << "the arrows do not pick " << file;
        if (!PressUntil(fw::Keys::Enter, [&] { return LeavingTitle() || MainGame::LoadFailed; }))
            return ::testing::AssertionFailure() << "confirm does not start " << file;
        if (MainGame::LoadFailed) return ::testing::AssertionFailure() << file << " does not start";
        return ::testing::AssertionSuccess();
    }

    // Starts the game with the developer flag cleared and waits for play in the developer start level.
    ::testing::AssertionResult StartDeveloperRun() {
        fw::RunOptions options;
        options.Headless = true;
        options.Deterministic = true;
        options.Developer = true;
        options.DocumentsDir = (dir / "docs").string();
        if (!game.Start(options)) return ::testing::AssertionFailure() << "the game did not start";
        DrawPixelsOnlyForPictures();
        if (!StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameDevStart; },
                       ScreenFrameLimit))
            return ::testing::AssertionFailure() << "the developer start level did not come";
        return ::testing::AssertionSuccess();
    }

    // Whether the player walks when the direction keys are held: right for a while, and left when
    // right is blocked. Play must be running.
    bool PlayerMovesOnKeys(int frames = 30) {
        static constexpr float MovedAtLeast = 8.0f;  // world units
        for (const fw::Keys key : {fw::Keys::Right, fw::Keys::Left}) {
            const float x = MainGame::PlayerInstance->Position.X;
            fw::input::KeyDown(key);
            Steps(frames);
            fw::input::KeyUp(key);
            Step();
            if (std::abs(MainGame::PlayerInstance->Position.X - x) >= MovedAtLeast) return true;
        }
        return false;
    }

    // The mouse at a point of the 1280x720 view, in the back buffer's pixels.
    void MouseAt(float x, float y) {
        const auto& r = *MainGame::VirtualResolutionInstance;
        fw::input::MouseMove(static_cast<int>(x * static_cast<float>(r.Scale)) + r.Viewport.X,
                             static_cast<int>(y * static_cast<float>(r.Scale)) + r.Viewport.Y);
    }
    // A press and release of a mouse button, a frame each.
    void Click(int button) {
        fw::input::MouseButton(button, true);
        Step();
        fw::input::MouseButton(button, false);
        Step();
    }

    // Through the door with this entry id into the level, as the door leading there asks for it. A door
    // opens only while the story opens its room: a run that has not brought the story there starts from
    // the room's first open value (its starting story, not what the run looks at).
    ::testing::AssertionResult EnterLevel(const std::string& level, int entry) {
        if (const story::RoomRange* room = story::RoomOf(level);
            room && MainGame::ProgressRecordInstance &&
            !story::OpenAt(level, MainGame::ProgressRecordInstance->StoryProgress))
            story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, room->First);
        MainGame::NextLevelName = level;
        MainGame::NextEntryId = entry;
        MainGame::SwitchPending = true;
        const Unseen unseen(game);
        if (StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == level; }, ScreenFrameLimit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "play did not go on in " << level;
    }

    // A run's frames are drawn without pixels (their draws are still made and recorded, and drawing's
    // side effects on the game happen as in play): nobody looks at them, and pixels are most of a
    // software renderer's cost. A picture redraws its frame with pixels. EMBER_RUN_PICTURES=all draws
    // every frame with pixels, as the game does.
    static bool EveryFrameWithPixels() {
        const char* pictures = std::getenv("EMBER_RUN_PICTURES");
        return pictures != nullptr && std::string(pictures) == "all";
    }
    void DrawPixelsOnlyForPictures() {
        if (game.Device()) game.Device()->SetRasterizing(EveryFrameWithPixels());
    }

    // Frames drawn while one lives are drawn without pixels, whatever the run's setting.
    class Unseen {
    public:
        explicit Unseen(MainGame& g) : device(g.Device()), before(device && device->Rasterizing()) {
            if (device) device->SetRasterizing(false);
        }
        ~Unseen() {
            if (device) device->SetRasterizing(before);
        }
        Unseen(const Unseen&) = delete;
        Unseen& operator=(const Unseen&) = delete;

    private:
        fw::GraphicsDevice* device;
        bool before;
    };

    static int DrawsOf(const std::string& texture) {
        int n = 0;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded()) n += r.Texture == texture ? 1 : 0;
        return n;
    }

    // The picture of the frame the last step drew.
    void Screenshot(const std::string& name) {
        if (!game.Device()) return;
        if (!game.Device()->Rasterizing()) game.DrawAgainWithPixels();
        game.Device()->SaveBackBufferPng((dir / (name + ".png")).string());
    }

    std::filesystem::path dir;
    MainGame game;
};

}  // namespace game::test
