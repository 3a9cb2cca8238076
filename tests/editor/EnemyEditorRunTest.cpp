// The foe mode in a developer run: the developer start level, F4, the wheel to a kind, a click that
// places a heavy gunner, a right click that selects it, letter keys that tune it, a copy pasted
// beside it, and S writing the level into a copy of the level folder, which loads back with the
// edits.
#include <filesystem>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "editor/EnemyEditor.h"
#include "enemies/shooters/StandingHeavyGunner.h"
#include "fw/ContentManager.h"
#include "fw/Input.h"
#include "level/Level.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "shared/Camera.h"
#include "shared/VirtualResolution.h"
#include "world/EnemyCatalog.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

class EnemyEditorRunTest : public InProcessRun {
protected:
    EnemyEditorRunTest() : InProcessRun("foe-editor-run") {}

    // A letter held over a tap of another key.
    void HeldTap(fw::Keys held, fw::Keys tap) {
        fw::input::KeyDown(held);
        game.Step();
        Tap(tap);
        fw::input::KeyUp(held);
        game.Step();
    }
    static std::vector<std::shared_ptr<StandingHeavyGunner>> Heavies(const Level& level) {
        std::vector<std::shared_ptr<StandingHeavyGunner>> out;
        for (const auto& foe : level.Foes)
            if (auto heavy = std::dynamic_pointer_cast<StandingHeavyGunner>(foe)) out.push_back(heavy);
        return out;
    }
};

TEST_F(EnemyEditorRunTest, PlaceTuneCopyAndSaveFoes) {
    ASSERT_TRUE(StartDeveloperRun());
    Tap(fw::Keys::F4);
    auto& editor = *MainGame::EnemyEditorMode;
    ASSERT_TRUE(editor.Enabled);
    ASSERT_TRUE(Heavies(*MainGame::CurrentLevel).empty());
    // The view on the player: the floor he stands on runs through the view's middle.
    editor.ViewPosition = MainGame::PlayerInstance->Position;
    game.Step();
    const fw::Vector2 corner = MainGame::CameraInstance->Position - fw::Vector2(640.0f, 360.0f);

    // The wheel to the heavy gunner, a click places it 200 to the right of the view's middle.
    const auto& names = EnemyCatalog::Names();
    const auto heavyIndex =
        std::find(names.begin(), names.end(), std::string(kind::KindStandingHeavyGunner)) - names.begin();
    editor.KindIndex = static_cast<int>(heavyIndex) - 1;
    fw::input::MouseWheel(120);
    game.Step();
    ASSERT_EQ(EnemyCatalog::Preview()->KindName, kind::KindStandingHeavyGunner);
    MouseAt(840.0f, 340.0f);
    Click(0);
    auto placed = Heavies(*MainGame::CurrentLevel);
    ASSERT_EQ(placed.size(), 1u);
    const fw::Vector2 first = placed[0]->Position;
    EXPECT_NEAR(first.X, corner.X + 840.0f, 4.0f);
    EXPECT_EQ(static_cast<int>(first.X) % 4, 0);

    // A right click on it selects it; G with Up widens its range, W lets it walk.
    Click(1);
    ASSERT_EQ(MainGame::EditorSelection.size(), 1u);
    HeldTap(fw::Keys::G, fw::Keys::Up);
    Tap(fw::Keys::W);
    EXPECT_EQ(placed[0]->PatrolRange, 256);
    EXPECT_FALSE(placed[0]->Stationary);
    Screenshot("selected");

    // C copies it; a click 192 further right pastes a copy with the tuned values.
    Tap(fw::Keys::C);
    ASSERT_EQ(MainGame::EnemyClipboard.size(), 1u);
    MouseAt(1032.0f, 340.0f);
    Click(0);
    auto both = Heavies(*MainGame::CurrentLevel);
    ASSERT_EQ(both.size(), 2u);
    // The window's pixels map to the view's with a scale, so the point may fall one grid step short.
    EXPECT_NEAR(both[1]->Position.X - first.X, 192.0f, 4.0f);
    EXPECT_EQ(both[1]->Position.Y, first.Y);
    EXPECT_EQ(both[1]->PatrolRange, 256);
    EXPECT_FALSE(both[1]->Stationary);
    Screenshot("pasted");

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
    auto reread = Heavies(*saved);
    ASSERT_EQ(reread.size(), 2u);
    for (size_t i = 0; i < reread.size(); ++i) {
        EXPECT_EQ(reread[i]->Position, both[i]->Position);
        EXPECT_EQ(reread[i]->PatrolRange, 256);
        EXPECT_FALSE(reread[i]->Stationary);
    }
}

}  // namespace
}  // namespace game::test
