// The level-object mode in a developer run: the developer start level, F3, a middle click that
// selects the note, the arrows and a letter key that tune it, a click that places a lever, and S
// writing the level into a copy of the level folder, which loads back with the edits.
#include <filesystem>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "editor/LevelObjectEditor.h"
#include "fw/ContentManager.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "objects/features/Talker.h"
#include "shared/VirtualResolution.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

class LevelObjectEditorRunTest : public InProcessRun {
protected:
    LevelObjectEditorRunTest() : InProcessRun("level-object-editor-run") {}

    template <class T>
    static std::shared_ptr<T> FirstOf(const Level& level) {
        for (const auto& o : level.Objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
        return nullptr;
    }
};

TEST_F(LevelObjectEditorRunTest, SelectTunePlaceAndSave) {
    ASSERT_TRUE(StartDeveloperRun());
    Tap(fw::Keys::F3);
    auto& editor = *MainGame::LevelObjectEditorMode;
    ASSERT_TRUE(editor.Enabled);
    auto note = FirstOf<Talker>(*MainGame::CurrentLevel);
    ASSERT_NE(note, nullptr);
    // The view centred on the note: it stands under the view's middle.
    editor.ViewPosition = note->Position + fw::Vector2(8.0f, 8.0f);
    game.Step();
    MouseAt(640.0f, 360.0f);
    Click(2);  // middle
    ASSERT_EQ(MainGame::EditorSelection.size(), 1u);
    EXPECT_EQ(MainGame::CurrentLevel->Objects[static_cast<size_t>(MainGame::EditorSelection[0])], note);
    const fw::Vector2 start = note->Position;
    Tap(fw::Keys::Right);
    Tap(fw::Keys::Right);
    fw::input::KeyDown(fw::Keys::N);
    game.Step();
    Tap(fw::Keys::Up);
    fw::input::KeyUp(fw::Keys::N);
    game.Step();
    EXPECT_EQ(note->Position, start + fw::Vector2(8.0f, 0.0f));
    const int text = note->TextId;
    Screenshot("selected");

    // A click on empty air clears the selection; the wheel picks the lever; a click places it.
    MouseAt(300.0f, 200.0f);
    Click(0);
    editor.KindIndex = 0;
    fw::input::MouseWheel(120);
    game.Step();
    ASSERT_EQ(LevelObjectCatalog::Preview()->Kind, kind::KindLeverPanel);
    const size_t before = MainGame::CurrentLevel->Objects.size();
    Click(0);
    ASSERT_EQ(MainGame::CurrentLevel->Objects.size(), before + 1);
    const fw::Vector2 lever = MainGame::CurrentLevel->Objects.back()->Position;
    Screenshot("placed");

    // S writes into a copy of the level folder, never into the game's own content.
    const std::string root = MainGame::Content->RootDirectory();
    std::filesystem::create_directories(dir / "content" / "maps");
    std::filesystem::copy_file(std::filesystem::path(root) / "maps" / levelname::LevelNameDevStart,
                               dir / "content" / "maps" / levelname::LevelNameDevStart);
    MainGame::Content->SetRootDirectory((dir / "content").string());
    Tap(fw::Keys::S);
    std::shared_ptr<Level> saved = LevelReader::Load(levelname::LevelNameDevStart);
    MainGame::Content->SetRootDirectory(root);
    ASSERT_NE(saved, nullptr);
    auto reread = FirstOf<Talker>(*saved);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Position, start + fw::Vector2(8.0f, 0.0f));
    EXPECT_EQ(reread->TextId, text);
    EXPECT_EQ(saved->Objects.back()->Kind, kind::KindLeverPanel);
    EXPECT_EQ(saved->Objects.back()->Position, lever);
}

}  // namespace
}  // namespace game::test
