// The scenery and decoration modes in a developer run: on the developer start level, F1 selects a
// prop with the right button, moves and flips it and places another; F2 does the same with a
// decoration and steps the effect pass; S in each mode writes its group into a copy of the content
// folder, whose level loads back with the edits and still passes the demo world's level check.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "editor/DecorEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/ContentManager.h"
#include "fw/Input.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/LevelNames.h"
#include "shared/VirtualResolution.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class DecorSceneryRunTest : public InProcessRun {
protected:
    DecorSceneryRunTest() : InProcessRun("decor-scenery-run") {}

    // A copy of the content folder whose level folder holds its own copy of the start level; the
    // rest is linked.
    fs::path CopyContent() {
        const fs::path root = MainGame::Content->RootDirectory();
        const fs::path copy = dir / "content";
        fs::create_directories(copy / "maps");
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename() != "maps")
                fs::create_directory_symlink(fs::absolute(entry.path()), copy / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(root / "maps")) {
            if (entry.path().filename() == levelname::LevelNameDevStart)
                fs::copy_file(entry.path(), copy / "maps" / entry.path().filename());
            else
                fs::create_symlink(fs::absolute(entry.path()), copy / "maps" / entry.path().filename());
        }
        return copy;
    }
    template <class T>
    static std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& list, const std::string& kind,
                                   fw::Vector2 at) {
        for (const auto& t : list)
            if (t->Kind == kind && t->Position == at && !t->FromTiles) return t;
        return nullptr;
    }
};

TEST_F(DecorSceneryRunTest, EditBothModesSaveAndLoadBack) {
    ASSERT_TRUE(StartDeveloperRun());
    Level& level = *MainGame::CurrentLevel;

    // Scenery: a right click on a prop in the view's middle selects it; two presses move it right,
    // H flips it; a click on empty air clears the selection, and the next one places a prop.
    Tap(fw::Keys::F1);
    auto& scenery = *MainGame::SceneryEditorMode;
    ASSERT_TRUE(scenery.Enabled);
    std::shared_ptr<SceneryProp> prop;
    for (const auto& p : level.Scenery)
        if (!p->FromTiles && p->CollisionWidth > 4 && p->CollisionHeight > 4 && p->Parallax == fw::Vector2()) prop = p;
    ASSERT_NE(prop, nullptr);
    scenery.ViewPosition = prop->Position + fw::Vector2(8.0f, 8.0f);  // the view's middle on the prop's box
    game.Step();
    MouseAt(640.0f, 360.0f);
    Click(1);
    ASSERT_FALSE(MainGame::EditorSelection.empty());
    const std::shared_ptr<SceneryProp> picked = level.Scenery[static_cast<size_t>(MainGame::EditorSelection[0])];
    const fw::Vector2 propStart = picked->Position;
    const bool flipped = picked->FlipHorizontal;
    Tap(fw::Keys::Right);
    Tap(fw::Keys::Right);
    Tap(fw::Keys::H);
    EXPECT_EQ(picked->Position, propStart + fw::Vector2(8.0f, 0.0f));
    Screenshot("scenery-selected");
    MouseAt(200.0f, 150.0f);
    Click(0);
    ASSERT_TRUE(MainGame::EditorSelection.empty());
    const size_t props = level.Scenery.size();
    Click(0);
    ASSERT_EQ(level.Scenery.size(), props + 1);
    const std::shared_ptr<SceneryProp> placedProp = level.Scenery.back();
    Screenshot("scenery-placed");

    // Decorations: the same with the first decoration, moved down and reddened; 0 steps the pass.
    Tap(fw::Keys::F2);
    auto& decor = *MainGame::DecorEditorMode;
    ASSERT_TRUE(decor.Enabled);
    ASSERT_FALSE(scenery.Enabled);
    std::shared_ptr<DecorSprite> decoration;
    for (const auto& d : level.Decorations)
        if (!d->FromTiles && d->Parallax == fw::Vector2()) decoration = d;
    ASSERT_NE(decoration, nullptr);
    decor.ViewPosition = decoration->Position + fw::Vector2(8.0f, 8.0f);
    game.Step();
    MouseAt(640.0f, 360.0f);
    Click(1);
    ASSERT_FALSE(MainGame::EditorSelection.empty());
    const std::shared_ptr<DecorSprite> chosen = level.Decorations[static_cast<size_t>(MainGame::EditorSelection[0])];
    const fw::Vector2 decorStart = chosen->Position;
    Tap(fw::Keys::Down);
    Tap(fw::Keys::Down);
    fw::input::KeyDown(fw::Keys::W);
    game.Step();
    Tap(fw::Keys::Down);
    fw::input::KeyUp(fw::Keys::W);
    game.Step();
    const int green = chosen->Colour.G;
    const int pass = MainGame::EffectPassMode;
    Tap(fw::Keys::D0);
    EXPECT_EQ(MainGame::EffectPassMode, (pass + 1) % 4);
    EXPECT_EQ(chosen->Position, decorStart + fw::Vector2(0.0f, 8.0f));
    Screenshot("decor-selected");
    MouseAt(900.0f, 150.0f);
    Click(0);
    const size_t decorations = level.Decorations.size();
    Click(0);
    ASSERT_EQ(level.Decorations.size(), decorations + 1);
    const std::shared_ptr<DecorSprite> placedDecor = level.Decorations.back();
    Screenshot("decor-placed");

    // S in each mode writes its group into the copy.
    const std::string root = MainGame::Content->RootDirectory();
    const fs::path copy = CopyContent();
    MainGame::Content->SetRootDirectory(copy.string());
    Tap(fw::Keys::S);
    Tap(fw::Keys::F1);
    Tap(fw::Keys::S);
    const int savedPass = MainGame::EffectPassMode;
    ASSERT_NE(savedPass, 0);
    MainGame::EffectPassMode = 0;
    std::shared_ptr<Level> saved = LevelReader::Load(levelname::LevelNameDevStart);
    MainGame::Content->SetRootDirectory(root);
    ASSERT_NE(saved, nullptr);
    auto prop2 = Find(saved->Scenery, picked->Kind, propStart + fw::Vector2(8.0f, 0.0f));
    ASSERT_NE(prop2, nullptr);
    EXPECT_NE(prop2->FlipHorizontal, flipped);
    EXPECT_NE(Find(saved->Scenery, placedProp->Kind, placedProp->Position), nullptr);
    auto decor2 = Find(saved->Decorations, chosen->Kind, decorStart + fw::Vector2(0.0f, 8.0f));
    ASSERT_NE(decor2, nullptr);
    EXPECT_EQ(decor2->Colour.G, green);
    EXPECT_NE(Find(saved->Decorations, placedDecor->Kind, placedDecor->Position), nullptr);
    EXPECT_EQ(MainGame::EffectPassMode, savedPass) << "the effect pass came back from the file";

    // The saved level is still one the demo world's check takes.
    const std::string check = "python3 \"" EMBER_SOURCE_DIR "/tools/check_levels.py\" \"" + copy.string() + "\" > \"" +
                              (dir / "check.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << "see " << (dir / "check.txt").string();
}

}  // namespace
}  // namespace game::test
