// The editor save tests' room: a content folder of the test's own with a maps folder, the room file
// written there and loaded as the level loader does, and the saved file read back as text or as
// its object groups. `Base` is the editor fixture the test builds on.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/ContentManager.h"
#include "level/LevelKeys.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game::test {

template <class Base = EditorTest>
class SavedRoomTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        content = std::make_unique<fw::ContentManager>(dir.Path().string());
        MainGame::Content = content.get();
        std::filesystem::create_directories(dir.Path() / "maps");
    }
    void TearDown() override {
        MainGame::Content = nullptr;
        Base::TearDown();
    }

    std::string FilePath() const { return (dir.Path() / "maps" / "room.tmx").string(); }
    std::string FileText() const {
        std::ifstream in(FilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteRoom(const LevelFile& file) const { dir.Write("maps/room.tmx", file.Text()); }
    // Loads the room as the current level, as the level loader does.
    void LoadRoom() {
        this->level = LevelReader::Load("room");
        ASSERT_NE(this->level, nullptr);
        MainGame::CurrentLevel = this->level;
    }
    // The saved file's object group at `index` (scenery, objects, foes, decorations), read into doc;
    // an empty node when the file or the group is missing.
    pugi::xml_node Group(pugi::xml_document& doc, size_t index) const {
        EXPECT_TRUE(doc.load_file(FilePath().c_str()));
        size_t n = 0;
        for (pugi::xml_node g : doc.document_element().children(key::KeyElementObjectGroup))
            if (n++ == index) return g;
        return {};
    }

    TempDir dir;
    std::unique_ptr<fw::ContentManager> content;
};

// The room saved by all four editors: the scenery's, the decorations', the level objects' (the
// fixture's own) and the foes', in the order the developer's save key runs them.
template <class Base = EditorTest>
class FourSavesRoomTest : public SavedRoomTest<Base> {
protected:
    void SetUp() override {
        SavedRoomTest<Base>::SetUp();
        foes = std::make_shared<EnemyEditor>();
    }
    void TearDown() override {
        SavedRoomTest<Base>::TearDown();
        MainGame::CurrentLevel.reset();
    }
    void SaveAll() {
        scenery.Save();
        decor.Save();
        this->editor->Save();
        foes->Save();
    }

    std::shared_ptr<EnemyEditor> foes;
    DecorEditor decor;
    SceneryEditor scenery;
};

}  // namespace game::test
