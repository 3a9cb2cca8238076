// The level-object mode's view moved away from the player: the level's tiles are drawn across the
// whole of that view, not across the part the play camera would show.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "editor/LevelObjectEditor.h"
#include "fw/Input.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "shell/MainGame.h"

namespace game::test {
namespace {

class EditorViewTilesRunTest : public InProcessRun {
protected:
    EditorViewTilesRunTest() : InProcessRun("editor-view-tiles-run") {}

    // The x of the leftmost and rightmost tile the last frame drew, in world units.
    static std::pair<float, float> TileSpan() {
        std::set<std::string> sheets;
        for (const auto& t : MainGame::TilesetTextures)
            if (t) sheets.insert(t->Name());
        float least = 1e9f, most = -1e9f;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded()) {
            if (!sheets.contains(r.Texture)) continue;
            least = std::min(least, r.Position.X);
            most = std::max(most, r.Position.X);
        }
        return {least, most};
    }
};

TEST_F(EditorViewTilesRunTest, TilesCoverTheEditorsViewFarFromThePlayer) {
    static constexpr float HalfView = 640.0f;  // world units at zoom 1
    static constexpr float Cell = 64.0f;
    ASSERT_TRUE(StartDeveloperRun());
    ASSERT_TRUE(EnterLevel("foe_gallery.tmx", 0));
    Tap(fw::Keys::F3);
    const LevelObjectEditor& editor = *MainGame::LevelObjectEditorMode;
    ASSERT_TRUE(editor.Enabled);
    // Three jumps to the right with Space and Shift held, as a developer moves the view.
    fw::input::KeyDown(fw::Keys::Space);
    fw::input::KeyDown(fw::Keys::LeftShift);
    for (int i = 0; i < 3; ++i) Tap(fw::Keys::D);
    fw::input::KeyUp(fw::Keys::LeftShift);
    fw::input::KeyUp(fw::Keys::Space);
    const float viewX = editor.ViewPosition.X;
    ASSERT_GT(viewX - MainGame::PlayerInstance->Position.X, 2.0f * HalfView) << "the view is off the player's";
    MainGame::Batch->SetRecording(true);
    MainGame::Batch->ClearRecorded();
    game.Step();
    const auto [least, most] = TileSpan();
    EXPECT_LE(least, viewX - HalfView + Cell) << "tiles reach the view's left edge";
    EXPECT_GE(most, viewX + HalfView - Cell) << "tiles reach the view's right edge";
    Screenshot("view-far-from-player");
}

}  // namespace
}  // namespace game::test
