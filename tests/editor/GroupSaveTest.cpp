// The group saves of the scenery and decoration modes and what every group save shares: each group
// read, edited, written and read back equal; the file's form (attribute order, value texts,
// settings objects); the failures that leave the file as it was; hand-edited values that still load.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/GroupRewrite.h"
#include "editor/SceneryEditor.h"
#include "fw/ContentManager.h"
#include "level/DecorSprite.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/LevelObjectList.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelDoor.h"
#include "world/DecorCatalog.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelReader.h"
#include "world/SceneryPropCatalog.h"

namespace game::test {
namespace {

using Properties = std::vector<std::pair<std::string, std::string>>;

class GroupSaveTest : public SavedRoomTest<> {
protected:
    void SetUp() override {
        SavedRoomTest::SetUp();
        MainGame::EffectPassMode = 0;
    }
    void TearDown() override {
        SavedRoomTest::TearDown();
        MainGame::EffectPassMode = 0;
    }

    // What the file keeps of each saved thing: kind, position and every property.
    template <class T, class PropertiesOf>
    static std::vector<std::tuple<std::string, fw::Vector2, Properties>> Kept(
        const std::vector<std::shared_ptr<T>>& list, PropertiesOf propertiesOf) {
        std::vector<std::tuple<std::string, fw::Vector2, Properties>> out;
        for (const auto& t : list)
            if (!t->FromTiles) out.emplace_back(t->Kind, t->Position, propertiesOf(*t));
        return out;
    }
    static Properties DecorOf(const DecorSprite& d) { return DecorEditor::SavedProperties(d); }
    static Properties PropOf(const SceneryProp& p) { return SceneryEditor::SavedProperties(p); }

    DecorEditor decor;
    SceneryEditor scenery;
};

LevelFile Room() {
    LevelFile file;
    file.Framed();
    file.Scenery = Object(kind::KindSceneryDefault, 20, 40, {{"Depth", "38"}, {"Shade", "60"}, {"StartFrame", "3"}}) +
                   Object(kind::KindScenerySpentProp, 100, 16, {{"ParallaxX", "-0.1"}, {"Solid", "True"}});
    file.Objects = Object(kind::KindLevelSettings, 0, 0, {{"LayerParallaxX1", "0.25"}, {"LevelTextA", "archive"}}) +
                   Object(kind::KindLevelDoor, 32, 80, {{"DoorEntryId", "45"}, {"DoorLevel", "camp.tmx"}}) +
                   Object(kind::KindTalkingNpc, 100, 40, {{"TalkLook", "7"}});
    file.Decorations = Object(kind::KindDecor00, 48, 24, {{"Red", "250"}, {"Green", "5"}, {"FrameList", "4,5,6"}}) +
                       Object(kind::KindDecorSettings, 0, 0, {{key::KeyDecorEffectMode, "2"}});
    return file;
}

TEST_F(GroupSaveTest, DecorationsLoadBackEqualWithTheEdits) {
    WriteRoom(Room());
    LoadRoom();
    ASSERT_EQ(level->Decorations.size(), 1u);
    EXPECT_EQ(MainGame::EffectPassMode, 2);
    DecorSprite& d = *level->Decorations[0];
    EXPECT_EQ(d.FrameCount, 3) << "a list of three frames sets the count";
    // Edits of every kind of value, and one placed by the editor.
    d.Position = {1024.0f, 256.0f};
    d.Colour = fw::Color(250, 5, 255, 255);
    d.FramesPerSecond = 15.0f;
    d.Parallax = {0.5f, -0.01f};
    d.Rotation = 90.0f;
    d.Rotating = true;
    d.RotationSpeed = 0.3f;
    d.AlphaHigh = 200;
    d.AlphaLow = 20;
    d.FadeInStep = 1.5f;
    d.HiddenTime = 700;
    d.DrawCount = 3;
    d.PingPong = d.FlipVertical = true;
    auto placed = DecorCatalog::Create(kind::KindDecor00);
    placed->Position = {-64.0f, 512.0f};
    placed->Alpha = 127.5f;
    level->Decorations.push_back(placed);
    auto fromTiles = DecorCatalog::Create(kind::KindDecor00);
    fromTiles->FromTiles = true;
    level->Decorations.push_back(fromTiles);
    MainGame::EffectPassMode = 3;

    const auto before = Kept(level->Decorations, DecorOf);
    decor.Save();
    const std::string once = FileText();
    LoadRoom();
    EXPECT_EQ(Kept(level->Decorations, DecorOf), before);
    EXPECT_EQ(level->Decorations.size(), 2u) << "the one made from tiles is not written";
    EXPECT_EQ(MainGame::EffectPassMode, 3);

    pugi::xml_document doc;
    pugi::xml_node group = Group(doc, 3);
    pugi::xml_node first = group.first_child();
    EXPECT_STREQ(first.attribute("x").value(), "256");
    EXPECT_STREQ(first.attribute("y").value(), "64");
    EXPECT_STREQ(group.last_child().attribute(key::KeyName).value(), kind::KindDecorSettings);
    // The scenery group, not this mode's, is left as it was.
    EXPECT_EQ(level->Scenery.size(), 2u);

    // Saving what was read writes the same file again.
    decor.Save();
    EXPECT_EQ(FileText(), once);
}

TEST_F(GroupSaveTest, SceneryLoadsBackEqualWithTheEdits) {
    WriteRoom(Room());
    LoadRoom();
    ASSERT_EQ(level->Scenery.size(), 2u);
    SceneryProp& p = *level->Scenery[0];
    EXPECT_EQ(p.StartFrame, 3);
    EXPECT_FLOAT_EQ(p.Depth, 38.0f);
    p.Position = {1024.0f, 256.0f};
    p.DrawOffset = {3.0f, -2.0f};
    p.FramesPerSecond = 12.0f;
    p.Frames = {4, 5, 6, 7};
    p.FrameCount = 4;
    p.Rotation = 270.0f;
    p.Solid = true;
    p.CollisionWidth = 20;
    p.CollisionHeight = 9;
    p.Alpha = 100;
    p.Parallax = {0.25f, 0.0f};
    p.Depth = 11.002f;
    auto fromTiles = SceneryPropCatalog::Create(kind::KindScenerySpentProp);
    fromTiles->FromTiles = true;
    level->Scenery.push_back(fromTiles);

    const auto before = Kept(level->Scenery, PropOf);
    scenery.Save();
    const std::string once = FileText();
    LoadRoom();
    EXPECT_EQ(Kept(level->Scenery, PropOf), before);
    EXPECT_EQ(level->Scenery.size(), 2u);
    EXPECT_EQ(level->Scenery[0]->FrameCount, 4);
    EXPECT_EQ(level->Scenery[0]->DrawOffset, fw::Vector2(3.0f, -2.0f));

    pugi::xml_document doc;
    pugi::xml_node object = Group(doc, 0).first_child();
    // The five attributes in the file's order (after the id a tile-map editor needs).
    std::vector<std::string> attributes;
    for (pugi::xml_attribute a : object.attributes()) attributes.push_back(a.name());
    EXPECT_EQ(attributes, (std::vector<std::string>{"id", "name", "x", "y", "width", "height"}));
    EXPECT_STREQ(object.attribute("width").value(), "17");
    const pugi::xml_node frames =
        object.child(key::KeyElementProperties).find_child_by_attribute(key::KeyName, key::KeyFrameList);
    EXPECT_STREQ(frames.attribute(key::KeyValue).value(), "4,5,6,7");
    std::vector<std::string> propertyAttributes;
    for (pugi::xml_attribute a : frames.attributes()) propertyAttributes.push_back(a.name());
    EXPECT_EQ(propertyAttributes, (std::vector<std::string>{"name", "value"}));

    scenery.Save();
    EXPECT_EQ(FileText(), once);
}

TEST_F(GroupSaveTest, EmptyListsLeaveTheGroupEmptyButForTheSettings) {
    WriteRoom(Room());
    LoadRoom();
    level->Scenery.clear();
    for (auto& d : level->Decorations) d->FromTiles = true;
    scenery.Save();
    decor.Save();
    pugi::xml_document doc;
    EXPECT_FALSE(Group(doc, 0).first_child());
    pugi::xml_node decorations = Group(doc, 3);
    ASSERT_TRUE(decorations.first_child());
    EXPECT_EQ(decorations.first_child(), decorations.last_child());
    for (const char* a : {"x", "y", "width", "height"})
        EXPECT_STREQ(decorations.first_child().attribute(a).value(), editor::SettingsPlaceholder);
}

TEST_F(GroupSaveTest, TheLevelObjectGroupFollowsTheFileForm) {
    WriteRoom(Room());
    LoadRoom();
    auto door = First<LevelDoor>(level->Objects);
    ASSERT_TRUE(door);
    door->Size = {256.0f, 128.0f};
    door->Enabled = false;
    level->SettingsTextB = "second";
    editor->Save();
    pugi::xml_document doc;
    pugi::xml_node group = Group(doc, 1);
    pugi::xml_node saved = group.find_child_by_attribute(key::KeyName, kind::KindLevelDoor);
    EXPECT_STREQ(saved.attribute("width").value(), "256") << "world units, not map pixels";
    EXPECT_STREQ(saved.attribute("height").value(), "128");
    EXPECT_STREQ(saved.child(key::KeyElementProperties)
                     .find_child_by_attribute(key::KeyName, key::KeyDoorUsable)
                     .attribute(key::KeyValue)
                     .value(),
                 "False");
    pugi::xml_node settings = group.last_child();
    EXPECT_STREQ(settings.attribute(key::KeyName).value(), kind::KindLevelSettings);
    std::vector<std::string> names;
    for (pugi::xml_node p : settings.child(key::KeyElementProperties).children())
        names.push_back(p.attribute("name").value());
    ASSERT_EQ(names.size(), 20u) << "nine X offsets, nine Y offsets and both texts";
    EXPECT_EQ(names[0], key::KeyLayerParallaxX1);
    EXPECT_EQ(names[9], key::KeyLayerParallaxY1);
    EXPECT_EQ(names[18], key::KeyLevelTextA);
    LoadRoom();
    EXPECT_EQ(level->SettingsTextB, "second") << "a setting the reader takes is written back";
    EXPECT_FALSE(First<LevelDoor>(level->Objects)->Enabled);
    // The talking character's block in the file's order, after box and depth (its per-kind vector is
    // not kept): look and rate first, radius last of its first rows, and the stretch of the story it
    // stands in, added later, after all of them.
    pugi::xml_node npc = Group(doc, 1).find_child_by_attribute(key::KeyName, kind::KindTalkingNpc);
    std::vector<std::string> npcNames;
    for (pugi::xml_node p : npc.child(key::KeyElementProperties).children())
        npcNames.push_back(p.attribute("name").value());
    ASSERT_GE(npcNames.size(), 8u);
    EXPECT_EQ(npcNames[2], key::KeyDepth);
    EXPECT_EQ(npcNames[3], key::KeyTalkLook);
    EXPECT_EQ(npcNames[4], key::KeyTalkAnimRate);
    const size_t n = npcNames.size();
    EXPECT_EQ(npcNames[n - 3], key::KeyTalkProximityRange);
    EXPECT_EQ(npcNames[n - 2], key::KeyTalkFromStory);
    EXPECT_EQ(npcNames[n - 1], key::KeyTalkToStory);
}

TEST_F(GroupSaveTest, SavesInARowEachKeepTheGroupsBeforeThem) {
    WriteRoom(Room());
    LoadRoom();
    level->Scenery[1]->Position = {512.0f, 64.0f};
    level->Decorations[0]->Colour.B = 7;
    First<LevelDoor>(level->Objects)->EntryId = 46;
    const auto props = Kept(level->Scenery, PropOf);
    const auto decorations = Kept(level->Decorations, DecorOf);
    scenery.Save();
    decor.Save();
    editor->Save();
    LoadRoom();
    EXPECT_EQ(Kept(level->Scenery, PropOf), props);
    EXPECT_EQ(Kept(level->Decorations, DecorOf), decorations);
    EXPECT_EQ(First<LevelDoor>(level->Objects)->EntryId, 46);
}

// The ids of a saved file's objects, by group and kind name, and the map's next free id.
struct FileIds {
    std::vector<std::vector<std::pair<std::string, unsigned>>> Groups;
    unsigned Next = 0;
};
FileIds IdsOf(const std::string& path) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str()));
    FileIds ids;
    ids.Next = doc.document_element().attribute(key::KeyNextObjectId).as_uint();
    for (pugi::xml_node g : doc.document_element().children(key::KeyElementObjectGroup)) {
        ids.Groups.emplace_back();
        for (pugi::xml_node o : g.children(key::KeyElementObject))
            ids.Groups.back().emplace_back(o.attribute(key::KeyName).value(), o.attribute(key::KeyObjectId).as_uint());
    }
    return ids;
}

// Every save keeps the ids the file's objects have, so saving an unchanged level writes the same
// bytes, whether the level was read again in between or not; only a new object takes a new id.
TEST_F(GroupSaveTest, SavesKeepTheObjectIdsAndNumberOnlyNewObjects) {
    LevelFile file = Room();
    file.Foes = Object(kind::KindShieldedWalker, 300, 300);
    WriteRoom(file);
    LoadRoom();
    EnemyEditor foes;
    const auto saveAll = [&] {
        scenery.Save();
        editor->Save();
        foes.Save();
        decor.Save();
    };
    saveAll();  // the hand-written file had no ids: the first save numbers every object
    const std::string numbered = FileText();
    const FileIds first = IdsOf(FilePath());
    saveAll();
    EXPECT_EQ(FileText(), numbered) << "saved twice without reading again";
    LoadRoom();
    saveAll();
    EXPECT_EQ(FileText(), numbered) << "read again and saved";
    std::set<unsigned> seen;
    for (const auto& group : first.Groups)
        for (const auto& [kind, id] : group) {
            EXPECT_GT(id, 0u) << kind;
            EXPECT_LT(id, first.Next) << kind;
            EXPECT_TRUE(seen.insert(id).second) << kind << " shares id " << id;
        }

    // A lever placed in the editor takes the next free id; every other object keeps its own.
    auto lever = LevelObjectCatalog::CreateAt(kind::KindLeverPanel, fw::Vector2(512.0f, 256.0f));
    lever->InLevelFile = true;
    objectlist::Add(*level, lever);
    editor->Save();
    const FileIds added = IdsOf(FilePath());
    EXPECT_EQ(added.Next, first.Next + 1);
    auto expected = first.Groups;
    auto& objects = expected[static_cast<size_t>(editor::LevelGroup::Objects)];
    objects.insert(objects.end() - 1, {kind::KindLeverPanel, first.Next});  // before the settings object
    EXPECT_EQ(added.Groups, expected);
    const std::string withLever = FileText();
    editor->Save();
    EXPECT_EQ(FileText(), withLever) << "the lever keeps the id it was given";
}

// A hand-edited file may give two objects one id, or an id no tile-map editor takes: the first holder
// keeps it, the others are numbered after the highest id of the map.
TEST_F(GroupSaveTest, SharedOrUnusableIdsAreNumberedAfresh) {
    LevelFile file = Room();
    const std::string talker = Object(kind::KindTalkingNpc, 100, 40);
    file.Objects = "<object id=\"7\"" + talker.substr(7) + "<object id=\"7\"" +
                   Object(kind::KindLevelDoor, 32, 80).substr(7) + "<object id=\"99999999999\"" +
                   Object(kind::KindLeverPanel, 64, 80).substr(7);
    WriteRoom(file);
    LoadRoom();
    editor->Save();
    const FileIds ids = IdsOf(FilePath());
    const auto& objects = ids.Groups[static_cast<size_t>(editor::LevelGroup::Objects)];
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0], std::make_pair(std::string(kind::KindTalkingNpc), 7u));
    EXPECT_EQ(objects[1].second, 8u);
    EXPECT_EQ(objects[2].second, 9u);
    EXPECT_EQ(objects[3].second, 10u) << "the settings object";
    EXPECT_EQ(ids.Next, 11u);
}

TEST(GroupSaveText, PositionsAreWholeMapPixels) {
    // Cut toward zero as the reader cuts them.
    const std::vector<std::pair<float, std::string>> pixels{
        {1024.0f, "256"}, {1030.0f, "257"}, {-6.0f, "-1"}, {0.0f, "0"}};
    for (const auto& [world, text] : pixels) EXPECT_EQ(editor::MapPixelText(world), text) << world;
}

TEST_F(GroupSaveTest, FailuresWriteNothingAndSaySo) {
    LogCapture log;
    const std::vector<std::function<void()>> saves{[&] { scenery.Save(); }, [&] { decor.Save(); },
                                                   [&] { editor->Save(); }};
    level->Name = "room.tmx";
    // A file with only the first group: the scenery save writes it, the others find no group.
    dir.Write("maps/room.tmx", "<?xml version=\"1.0\"?>\n<map><objectgroup name=\"Scenery\"/></map>\n");
    decor.Save();
    editor->Save();
    EXPECT_EQ(log.Count("no such object group"), 2);
    EXPECT_EQ(FileText(), "<?xml version=\"1.0\"?>\n<map><objectgroup name=\"Scenery\"/></map>\n");
    // A damaged file: each save leaves it and logs.
    dir.Write("maps/room.tmx", "<map><objectgroup");
    for (const auto& save : saves) save();
    EXPECT_EQ(FileText(), "<map><objectgroup");
    EXPECT_EQ(log.Count("cannot read it"), 3);
    // An interrupted save (the folder cannot take the new file) keeps the original.
    WriteRoom(Room());
    const std::string good = FileText();
    std::filesystem::permissions(dir.Path() / "maps",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) {
        for (const auto& save : saves) save();
        EXPECT_EQ(log.Count("failed"), 8);
    }
    std::filesystem::permissions(dir.Path() / "maps", std::filesystem::perms::owner_all);
    EXPECT_EQ(FileText(), good);
    // No level, no save.
    MainGame::CurrentLevel = nullptr;
    for (const auto& save : saves) save();
    EXPECT_EQ(FileText(), good);
}

TEST_F(GroupSaveTest, HandEditedValuesStillLoad) {
    LogCapture log;
    LevelFile file = Room();
    // Fractions where whole numbers are read are cut; a start frame past the frames and a negative
    // hold are held in range.
    file.Scenery =
        Object(kind::KindSceneryDefault, 20, 40, {{"Fps", "12.7"}, {"StartFrame", "50"}, {"DrawOffsetX", "-3.9"}});
    file.Objects = Object(kind::KindLevelSettings, 0, 0) +
                   Object(kind::KindTalkingNpc, 100, 40, {{"TalkAnimRate", "6.5"}, {"BoxWidth", "64.5"}});
    file.Decorations = Object(kind::KindDecor00, 48, 24, {{"Red", "200.9"}, {"HiddenTime", "-40"}, {"Fps", "-2"}});
    WriteRoom(file);
    LoadRoom();
    ASSERT_EQ(level->Scenery.size(), 1u);
    EXPECT_FLOAT_EQ(level->Scenery[0]->FramesPerSecond, 12.0f);
    EXPECT_EQ(level->Scenery[0]->StartFrame, SceneryProp::SheetCells - 1);
    EXPECT_FLOAT_EQ(level->Scenery[0]->DrawOffset.X, -3.0f);
    auto npc = First<TalkingNpc>(level->Objects);
    ASSERT_TRUE(npc);
    EXPECT_FLOAT_EQ(npc->AnimFps, 6.0f);
    EXPECT_FLOAT_EQ(npc->Size.X, 64.0f);
    ASSERT_EQ(level->Decorations.size(), 1u);
    EXPECT_EQ(level->Decorations[0]->Colour.R, 200);
    EXPECT_EQ(level->Decorations[0]->HiddenTime, 0);
    EXPECT_FLOAT_EQ(level->Decorations[0]->FramesPerSecond, -2.0f) << "a rate below 0 stands still and is kept";
    EXPECT_EQ(log.Count("not a whole number"), 5);
}

}  // namespace
}  // namespace game::test
