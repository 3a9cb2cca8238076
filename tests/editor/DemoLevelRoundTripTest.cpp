// Every demo level through the editor's four saves (scenery, decorations, level objects, foes) and
// back: what the level holds after the reload is what it held before, kind, place and values. A
// level object the save never writes shows as lost; a kind the foe save never writes (a boss's
// minion) is refused by the level check instead.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "EditorTestSupport.h"
#include "SavedRoomTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/FoeWriter.h"
#include "editor/SceneryEditor.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "level/DecorSprite.h"
#include "level/SceneryProp.h"
#include "names/LevelNames.h"
#include "world/LevelObjectWriter.h"
#include "world/LevelReader.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

template <class Properties>
std::string PropertiesText(const Properties& properties) {
    std::string text;
    for (const auto& [name, value] : properties) text += " " + name + "=" + value;
    return text;
}

std::string PlaceText(fw::Vector2 at) {
    std::ostringstream s;
    s << at.X << "," << at.Y;
    return s.str();
}

// What a save keeps of the level, one line per thing, in list order: the kind, the place, the
// values every object or foe shares, and every property the saves write.
std::vector<std::string> KeptTexts(const Level& level) {
    std::vector<std::string> out;
    for (const auto& o : level.Objects) {
        if (!o->InLevelFile) continue;  // made in play, not placed by the file
        const std::string kind = LevelObjectWriter::FileKind(*o);
        if (kind.empty() || !o->Persist) {
            // Placed by the file but never saved (the plain object): the reload lacks it.
            out.push_back("object never saved " + o->Kind + " " + PlaceText(o->Position));
            continue;
        }
        out.push_back("object " + kind + " " + PlaceText(o->FilePosition()) + " " + PlaceText(o->Size) + " " +
                      PlaceText(o->Parameter) + PropertiesText(LevelObjectWriter::Properties(*o)));
    }
    for (const auto& f : level.Foes) {
        if (!f->Persist) continue;  // placed by the tiles, or a kind the level check refuses
        std::ostringstream shared;
        shared << f->Speed << " " << f->PatrolRange << " " << f->Depth;
        out.push_back("foe " + f->KindName + " " + PlaceText(FoeWriter::FilePosition(*f)) + " " +
                      PlaceText(f->Velocity) + " " + PlaceText(f->Size) + " " + shared.str() +
                      PropertiesText(FoeWriter::Properties(*f)));
    }
    for (const auto& p : level.Scenery)
        if (!p->FromTiles)
            out.push_back("prop " + p->Kind + " " + PlaceText(p->Position) +
                          PropertiesText(SceneryEditor::SavedProperties(*p)));
    for (const auto& d : level.Decorations)
        if (!d->FromTiles)
            out.push_back("decor " + d->Kind + " " + PlaceText(d->Position) +
                          PropertiesText(DecorEditor::SavedProperties(*d)));
    std::ostringstream settings;
    for (const fw::Vector2& p : level.LayerParallax) settings << PlaceText(p) << " ";
    out.push_back("settings " + settings.str() + level.SettingsTextA + "|" + level.SettingsTextB);
    return out;
}

std::string FileTextOf(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoLevelRoundTripTest : public FourSavesRoomTest<> {
protected:
    std::shared_ptr<Level> Load(const std::string& name) {
        auto loaded = LevelReader::Load(name);
        MainGame::CurrentLevel = loaded;
        return loaded;
    }
};

TEST_F(DemoLevelRoundTripTest, EveryDemoLevelComesBackFromTheFourSavesAsItWas) {
    const fs::path maps = fs::path(EMBER_SOURCE_DIR) / "content" / "maps";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(maps))
        if (entry.path().extension() == levelname::LevelFileSuffix) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        fs::copy_file(maps / name, dir.Path() / "maps" / name, fs::copy_options::overwrite_existing);
        auto before = Load(name);
        ASSERT_NE(before, nullptr) << name;
        const std::vector<std::string> kept = KeptTexts(*before);
        SaveAll();
        auto after = Load(name);
        ASSERT_NE(after, nullptr) << name;
        const std::vector<std::string> back = KeptTexts(*after);
        EXPECT_EQ(back.size(), kept.size()) << name;
        for (size_t i = 0; i < std::min(back.size(), kept.size()); ++i)
            EXPECT_EQ(back[i], kept[i]) << name << " #" << i;
        // Saved again, read back and unchanged, the file is the same to the byte: its ids stay.
        const std::string once = FileTextOf(dir.Path() / "maps" / name);
        SaveAll();
        EXPECT_EQ(FileTextOf(dir.Path() / "maps" / name), once) << name;
    }
}

}  // namespace
}  // namespace game::test
