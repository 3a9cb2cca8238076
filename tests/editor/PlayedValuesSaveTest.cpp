// What play does to a level never reaches its file through the editor's saves: a value that play
// (or the level's set-up, or a conversation) changes is saved as the file placed it, a thing that
// play takes away (a gift collected, a foe killed, an item read spent) is still saved, and a foe that
// play makes is not; the editor's own edits and deletes are.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

// The input tables name only the fields a case sets.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/SceneryEditor.h"
#include "enemies/Enemy.h"
#include "enemies/contact/BigCrawler.h"
#include "fw/ContentManager.h"
#include "level/DecorSprite.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "names/AcquiredItem.h"
#include "names/KindNames.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ProximityGate.h"
#include "progress/ProgressRecord.h"
#include "world/EnemyCatalog.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

using K = fw::Keys;

class PlayedValuesSaveTest : public FourSavesRoomTest<> {
protected:
    // The value of the first thing of `kind` in object group `group` of the saved file ("x" and
    // "y" are its attributes), or "(none)".
    std::string Saved(int group, const std::string& kind, const std::string& name) const {
        pugi::xml_document doc;
        if (!doc.load_file(FilePath().c_str())) return "(no file)";
        int g = 0;
        for (pugi::xml_node objects : doc.document_element().children(key::KeyElementObjectGroup)) {
            if (g++ != group) continue;
            for (pugi::xml_node object : objects.children(key::KeyElementObject)) {
                if (kind != object.attribute(key::KeyName).value()) continue;
                if (pugi::xml_attribute a = object.attribute(name.c_str()); a && (name == "x" || name == "y"))
                    return a.value();
                for (pugi::xml_node p : object.child(key::KeyElementProperties).children(key::KeyElementProperty))
                    if (name == p.attribute(key::KeyName).value()) return p.attribute(key::KeyValue).value();
            }
        }
        return "(none)";
    }
    // How many things of `kind` the saved group holds.
    int SavedCount(int group, const std::string& kind) const {
        pugi::xml_document doc;
        if (!doc.load_file(FilePath().c_str())) return -1;
        int g = 0, n = 0;
        for (pugi::xml_node objects : doc.document_element().children(key::KeyElementObjectGroup))
            if (g++ == group)
                for (pugi::xml_node object : objects.children(key::KeyElementObject))
                    n += kind == object.attribute(key::KeyName).value() ? 1 : 0;
        return n;
    }
};

constexpr int SceneryGroupId = 0, ObjectGroupId = 1, FoeGroupId = 2, DecorationGroupId = 3;

template <class T>
T& FirstIn(const std::vector<std::shared_ptr<T>>& list) {
    EXPECT_FALSE(list.empty());
    return *list.front();
}
// Updates a thing for `n` frames of 16 ms.
template <class T>
void Frames(int n, T& thing) {
    for (int i = 0; i < n; ++i) thing.Update(OneFrame);
}

// One value that play moves: the room that places it, what play does to the level, the value as
// play left it (to show that play did move it), and where the file keeps it.
struct StoredCase {
    const char* name;
    std::function<void(LevelFile&)> place;
    std::function<std::string(Level&)> play;
    int group;
    std::string kind, value, placed;
};

std::vector<StoredCase> StoredCases() {
    using namespace key;
    const auto objects = [](std::string text) { return [text](LevelFile& f) { f.Objects = text; }; };
    return {
        {"a gift's frames flip its kind within its pair",
         objects(Object(kind::KindItemGiver, 40, 40, {{KeyGiverSize, "2"}, {KeyGiverItem, "2"}})),
         [](Level& l) {
             auto& gift = dynamic_cast<ItemGiver&>(FirstIn(l.Objects));
             Frames(18, gift);
             return std::to_string(gift.ShownKind());
         },
         ObjectGroupId, kind::KindItemGiver, KeyGiverItem, "2"},
        {"a room's set-up arms a gate to one side",
         objects(Object(kind::KindProximityGate, 40, 40, {{KeyGateOpenSide, "0"}})),
         [](Level& l) {
             auto& gate = dynamic_cast<ProximityGate&>(FirstIn(l.Objects));
             gate.Side = ProximityGate::OpenLeft;
             return std::to_string(gate.Side);
         },
         ObjectGroupId, kind::KindProximityGate, KeyGateOpenSide, "0"},
        {"a conversation slows a character's frames",
         objects(Object(kind::KindTalkingNpc, 40, 40, {{KeyTalkAnimRate, "4"}})),
         [](Level& l) {
             auto& npc = dynamic_cast<TalkingNpc&>(FirstIn(l.Objects));
             npc.AnimFps = 1.0f;
             return std::to_string(npc.AnimFps);
         },
         ObjectGroupId, kind::KindTalkingNpc, KeyTalkAnimRate, "4"},
        {"a crawler turns back at a wall (the file gives its second velocity name)",
         [](LevelFile& f) {
             f.Foes = Object(kind::KindWallCrawler, 400, 300, {{KeyVelocityX, "2"}});
         },
         [](Level& l) {
             Enemy& crawler = FirstIn(l.Foes);
             crawler.Velocity = -crawler.Velocity;
             return std::to_string(crawler.Velocity.X);
         },
         FoeGroupId, kind::KindWallCrawler, KeyVectorX, "2"},
        {"the big crawler goes round a corner",
         [](LevelFile& f) {
             f.Foes = Object(kind::KindBigCrawler, 400, 300, {{KeyBigFoeDirection, "1"}, {KeyBigFoeOrientation, "0"}});
         },
         [](Level& l) {
             auto& crawler = dynamic_cast<BigCrawler&>(FirstIn(l.Foes));
             crawler.SurfaceAngle = fw::PiOver2;
             crawler.Facing = -1;
             return std::to_string(crawler.SurfaceAngle);
         },
         FoeGroupId, kind::KindBigCrawler, KeyBigFoeOrientation, "0"},
        {"a decoration fades",
         [](LevelFile& f) {
             f.Decorations = Object(kind::KindDecor23, 40, 40,
                                    {{KeyAlpha, "200"},
                                     {KeyAlphaHigh, "228"},
                                     {KeyAlphaLow, "40"},
                                     {KeyFadeOutStep, "2"},
                                     {KeyFadeInStep, "2"},
                                     {KeyHiddenTime, "0"},
                                     {KeyShownTime, "0"}});
         },
         [](Level& l) {
             DecorSprite& d = FirstIn(l.Decorations);
             Frames(40, d);
             return std::to_string(d.Alpha);
         },
         DecorationGroupId, kind::KindDecor23, KeyAlpha, "200"},
        {"a decoration turns",
         [](LevelFile& f) {
             f.Decorations = Object(kind::KindDecor29, 40, 40,
                                    {{KeyRotation, "10"}, {KeyRotating, "True"}, {KeyRotationSpeed, "3"}});
         },
         [](Level& l) {
             DecorSprite& d = FirstIn(l.Decorations);
             Frames(30, d);
             return std::to_string(d.Rotation);
         },
         DecorationGroupId, kind::KindDecor29, KeyRotation, "10"},
        {"a prop turns",
         [](LevelFile& f) {
             f.Scenery =
                 Object("prop135", 40, 40, {{KeyRotation, "10"}, {KeyRotating, "True"}, {KeyRotationSpeed, "3"}});
         },
         [](Level& l) {
             SceneryProp& p = FirstIn(l.Scenery);
             Frames(30, p);
             return std::to_string(p.Rotation);
         },
         SceneryGroupId, "prop135", KeyRotation, "10"},
    };
}

TEST_F(PlayedValuesSaveTest, AValuePlayMovesIsSavedAsTheFilePlacedIt) {
    for (const StoredCase& c : StoredCases()) {
        SCOPED_TRACE(c.name);
        LevelFile file;
        file.Framed();
        c.place(file);
        WriteRoom(file);
        LoadRoom();
        const std::string moved = c.play(*level);
        SaveAll();
        EXPECT_NE(std::stod(moved), std::stod(c.placed)) << "play moves it";
        EXPECT_EQ(Saved(c.group, c.kind, c.value), c.placed);
    }
}

// The editor's own edit of such a value is what the file keeps, and play is handed it.
TEST_F(PlayedValuesSaveTest, TheEditorsEditOfAValuePlayMovesIsSaved) {
    LevelFile file;
    file.Framed();
    file.Objects = Object(kind::KindProximityGate, 40, 40, {{key::KeyGateOpenSide, "0"}});
    WriteRoom(file);
    LoadRoom();
    auto& gate = dynamic_cast<ProximityGate&>(FirstIn(level->Objects));
    gate.Side = ProximityGate::OpenLeft;  // armed by the set-up
    Select({0});
    Frame({.pressed = {K::E}});  // near, then right
    EXPECT_EQ(gate.Side, ProximityGate::OpenRight);
    editor->Save();
    EXPECT_EQ(Saved(ObjectGroupId, kind::KindProximityGate, key::KeyGateOpenSide), "1");
}

TEST_F(PlayedValuesSaveTest, ThingsPlayTakesAwayStayInTheFileAndFoesPlayMakesDoNot) {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::ProgressRecordInstance->AcquiredItems.push_back(AcquiredItem::MissileGun);
    LevelFile file;
    file.Framed();
    file.Objects = Object(kind::KindItemGiver, 40, 40, {{key::KeyGiverSize, "1"}, {key::KeyGiverItem, "2"}}) +
                   Object(kind::KindNpcShop, 80, 40, {{key::KeyShopItemId, "7"}});
    file.Foes = Object(kind::KindSpawnerNest, 400, 300) + Object(kind::KindWallCrawler, 600, 300);
    WriteRoom(file);
    LoadRoom();
    ASSERT_EQ(level->Objects.size(), 2u);
    ASSERT_EQ(level->Foes.size(), 2u);
    EXPECT_FALSE(level->Objects[1]->Alive) << "the slot holds the item: it is read spent";
    // Play: the gift collected, the crawler killed, both taken out of the live lists by the frame's
    // walk; the nest releases a foe; the set-up clears what is left of the foes.
    level->Objects[0]->OnTouch("");
    level->Foes[1]->Alive = false;
    std::erase_if(level->Objects, [](const auto& o) { return !o->Alive; });
    std::erase_if(level->Foes, [](const auto& f) { return !f->Alive; });
    level->Foes.push_back(EnemyCatalog::CreateAt(kind::KindLevelGunner, fw::Vector2(420.0f, 300.0f)));
    level->Foes.clear();
    SaveAll();
    EXPECT_EQ(SavedCount(ObjectGroupId, kind::KindItemGiver), 1);
    EXPECT_EQ(SavedCount(ObjectGroupId, kind::KindNpcShop), 1);
    EXPECT_EQ(SavedCount(FoeGroupId, kind::KindSpawnerNest), 1);
    EXPECT_EQ(SavedCount(FoeGroupId, kind::KindWallCrawler), 1);
    EXPECT_EQ(SavedCount(FoeGroupId, kind::KindLevelGunner), 0) << "the nest's foe is play's";
}

TEST_F(PlayedValuesSaveTest, WhatTheEditorDeletesLeavesTheFile) {
    LevelFile file;
    file.Framed();
    file.Objects =
        Object(kind::KindItemGiver, 40, 40, {{key::KeyGiverItem, "2"}}) + Object(kind::KindProximityGate, 120, 40);
    file.Foes = Object(kind::KindWallCrawler, 600, 300);
    WriteRoom(file);
    LoadRoom();
    Select({0});
    Frame({.pressed = {K::D}});
    ASSERT_EQ(level->Objects.size(), 1u);
    foes->Enabled = true;
    editor->Enabled = false;
    Select({0});
    Feed({.pressed = {K::D}});
    foes->Update(fw::GameTime());
    ASSERT_TRUE(level->Foes.empty());
    SaveAll();
    EXPECT_EQ(SavedCount(ObjectGroupId, kind::KindItemGiver), 0);
    EXPECT_EQ(SavedCount(ObjectGroupId, kind::KindProximityGate), 1);
    EXPECT_EQ(SavedCount(FoeGroupId, kind::KindWallCrawler), 0);
}

}  // namespace
}  // namespace game::test
