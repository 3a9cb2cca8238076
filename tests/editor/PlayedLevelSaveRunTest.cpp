// Levels played for a while and then saved twice by the editor without an edit, as a developer does
// who opens it after playing (each mode on in turn and S pressed in it): both saves write what the
// level file placed, so they equal each other and, value for value, the file the level was read
// from. The table holds the rooms of every kind whose values play changes or whose things play takes
// away; EMBER_PLAYED_SAVE_MAPS=all plays every shipped map instead (a minute or more).
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "InProcessRun.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/Input.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "objects/LevelObject.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Every value of a level file's object groups, by "group <n> #<id> <kind> <value>": the object's
// x and y and each of its properties (a name given twice counted apart). The foe group's second
// names of the velocity are taken under the first, which the save writes.
using FileValues = std::map<std::string, std::string>;
constexpr const char* ObjectMark = "(object)";

FileValues ValuesOf(const fs::path& path) {
    FileValues out;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return out;
    int g = 0;
    for (pugi::xml_node group : doc.document_element().children(key::KeyElementObjectGroup)) {
        for (pugi::xml_node object : group.children(key::KeyElementObject)) {
            const std::string at = "group " + std::to_string(g) + " #" + object.attribute(key::KeyObjectId).value() +
                                   " " + object.attribute(key::KeyName).value() + " ";
            out[at + ObjectMark] = "";
            out[at + key::KeyX] = object.attribute(key::KeyX).value();
            out[at + key::KeyY] = object.attribute(key::KeyY).value();
            std::map<std::string, int> seen;
            for (pugi::xml_node p : object.child(key::KeyElementProperties).children(key::KeyElementProperty)) {
                std::string name = p.attribute(key::KeyName).value();
                if (name == key::KeyVelocityX) name = key::KeyVectorX;
                if (name == key::KeyVelocityY) name = key::KeyVectorY;
                const int n = seen[name]++;
                out[at + name + (n > 0 ? "#" + std::to_string(n) : "")] = p.attribute(key::KeyValue).value();
            }
        }
        ++g;
    }
    return out;
}

// Two texts the reader takes alike: booleans in any case, numbers in any form.
bool SameMeaning(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (lower(a) == lower(b)) return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' && x == y;
}

std::string ObjectOf(const std::string& value) { return value.substr(0, value.rfind(' ')) + " " + ObjectMark; }

bool IsSettings(const std::string& value) {
    for (const char* name : {kind::KindLevelSettings, kind::KindDecorSettings})
        if (value.find(std::string(" ") + name + " ") != std::string::npos) return true;
    return false;
}

// What differs from `before` in `after`: a value both hold with another meaning, a value `before`
// holds and `after` lacks, a thing only one of them holds (once). A value only `after` holds is the
// save writing what the file left to the reader's default, and so is the settings object it adds;
// between two saves (`betweenSaves`) those count too.
std::vector<std::string> Differences(const FileValues& before, const FileValues& after, bool betweenSaves) {
    std::vector<std::string> out;
    for (const auto& [value, text] : before) {
        const auto it = after.find(value);
        if (it == after.end()) {
            if (after.count(ObjectOf(value)) == 0) {
                if (value.ends_with(ObjectMark)) out.push_back(value + ": dropped");
            } else {
                out.push_back(value + ": " + text + " -> (none)");
            }
        } else if (!SameMeaning(text, it->second)) {
            out.push_back(value + ": " + text + " -> " + it->second);
        }
    }
    for (const auto& [value, text] : after) {
        if (before.count(value) != 0) continue;
        const bool newThing = before.count(ObjectOf(value)) == 0;
        if (newThing && value.ends_with(ObjectMark) && (betweenSaves || !IsSettings(value)))
            out.push_back(value + ": added");
        else if (!newThing && betweenSaves)
            out.push_back(value + ": (none) -> " + text);
    }
    return out;
}

// Values the saves write as they stand on purpose. A debris jet's length is saved as the jet stands
// (so two saves a few frames apart differ); an elevator's place in the file is its first stop, where
// the reader puts it before it sends it to its start stop, whatever place the file gave.
struct KeptAsItStands {
    const char* kind;
    const char* value;
    bool betweenSaves;  // else against the file read
};
constexpr KeptAsItStands KeptAsItStandsCases[] = {
    {kind::KindDebrisHazard, key::KeyDebrisLength, true},
    {kind::KindElevator, key::KeyX, false},
    {kind::KindElevator, key::KeyY, false},
};

bool KeptOnPurpose(const std::string& difference, bool betweenSaves) {
    for (const KeptAsItStands& k : KeptAsItStandsCases)
        if (k.betweenSaves == betweenSaves &&
            difference.find(std::string(" ") + k.kind + " " + k.value + ":") != std::string::npos)
            return true;
    return false;
}

// A room, and the kind it holds whose values play changes or whose things play takes away (or whose
// values the saves keep as they stand on purpose).
struct SavedRoomCase {
    std::string map;
    std::string holds;  // a kind of the file's objects, foes, decorations or props; empty: any map
};
const std::vector<SavedRoomCase>& SavedRoomCases() {
    static const std::vector<SavedRoomCase> Rooms{
        {"canal_lock", kind::KindItemGiver},       // the gift's frames
        {"ash_field", kind::KindDebrisHazard},     // the jet, saved as it stands
        {"ascent", kind::KindSwarmHopper},         // a foe's velocity
        {"canal_house", kind::KindDecor23},        // a fading decoration
        {"ember_grotto", kind::KindDecor29},       // a turning decoration
        {"ember_pool", kind::KindDecor00},         // fading decorations
        {"old_tower", "prop135"},                  // a turning prop
        {"crawler_hive", kind::KindBigCrawler},    // the big crawler's way round the walls
        {"crawler_den", kind::KindWallCrawler},    // a crawler turning back
        {"hive_deep", kind::KindLevelGunner},      // a wanderer's velocity
        {"rover_run", kind::KindRideableVehicle},  // the rover settling on the ground
        {"armory", kind::KindNpcShop},             // items read spent, and a reward that lands
        {"armory", kind::KindNpcShopB},            // a reward that lands
        {"camp_market", kind::KindTalkingNpc},     // characters walking off their places
        {"gatehouse", kind::KindProximityGate},    // gates the set-up arms
        {"swarm_hall", kind::KindProximityGate},   // a gate opened for good in play
        {"hermit_hollow", kind::KindTalkingNpc},   // a character that leaves
        {"lift_hall", kind::KindElevator},         // the elevator, saved at its first stop
    };
    return Rooms;
}

class PlayedLevelSaveRunTest : public InProcessRun {
protected:
    static constexpr int PlayedFrames = 400;

    PlayedLevelSaveRunTest() : InProcessRun("played-level-save-run") {}

    // A copy of the content folder with a level folder of its own; the rest is linked.
    fs::path CopyContent() {
        const fs::path root = MainGame::Content->RootDirectory();
        const fs::path copy = dir / "content";
        fs::create_directories(copy / "maps");
        for (const auto& entry : fs::directory_iterator(root))
            if (entry.path().filename() != "maps")
                fs::create_directory_symlink(fs::absolute(entry.path()), copy / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(root / "maps"))
            fs::copy_file(entry.path(), copy / "maps" / entry.path().filename());
        return copy;
    }
    // The player arrives at the map's first door, as through its partner.
    static int FirstDoorEntry(const fs::path& map) {
        pugi::xml_document doc;
        if (!doc.load_file(map.c_str())) return 0;
        for (pugi::xml_node group : doc.document_element().children(key::KeyElementObjectGroup))
            for (pugi::xml_node object : group.children(key::KeyElementObject))
                for (pugi::xml_node p : object.child(key::KeyElementProperties).children(key::KeyElementProperty))
                    if (std::string(p.attribute(key::KeyName).value()) == key::KeyDoorEntryId)
                        return p.attribute(key::KeyValue).as_int();
        return 0;
    }
    // Each mode on in turn and S pressed in it: scenery, decorations, level objects, foes.
    void SaveEveryGroup() {
        for (fw::Keys mode : {fw::Keys::F1, fw::Keys::F2, fw::Keys::F3, fw::Keys::F4}) {
            Tap(mode);
            Tap(fw::Keys::S);
        }
        Tap(fw::Keys::F4);
    }
    static bool Holds(const Level& level, const std::string& kind) {
        const auto named = [&](const auto& list, auto kindOf) {
            return std::any_of(list.begin(), list.end(), [&](const auto& t) { return kindOf(*t) == kind; });
        };
        return named(level.FileObjects, [](const LevelObject& o) { return o.Kind; }) ||
               named(level.FileFoes, [](const Enemy& f) { return f.KindName; }) ||
               named(level.Decorations, [](const DecorSprite& d) { return d.Kind; }) ||
               named(level.Scenery, [](const SceneryProp& p) { return p.Kind; });
    }
};

TEST_F(PlayedLevelSaveRunTest, TwoSavesAfterPlayWriteWhatTheFilePlaced) {
    ASSERT_TRUE(StartDeveloperRun());
    const fs::path shipped = fs::path(MainGame::Content->RootDirectory()) / "maps";
    const fs::path copy = CopyContent();
    MainGame::Content->SetRootDirectory(copy.string());
    std::vector<SavedRoomCase> rooms = SavedRoomCases();
    if (const char* maps = std::getenv("EMBER_PLAYED_SAVE_MAPS"); maps && std::string(maps) == "all") {
        rooms.clear();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().extension() == levelname::LevelFileSuffix) rooms.push_back({entry.path().stem(), ""});
        std::sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a.map < b.map; });
    }
    int differing = 0, values = 0;
    for (const SavedRoomCase& room : rooms) {
        const std::string file = room.map + levelname::LevelFileSuffix;
        SCOPED_TRACE(room.map);
        if (!EnterLevel(file, FirstDoorEntry(shipped / file))) {
            // Every map of the table is entered; of all the maps, one the story sends elsewhere at
            // the developer start's stage is passed by.
            if (!room.holds.empty()) ADD_FAILURE() << "play does not go on in " << room.map;
            continue;
        }
        if (!room.holds.empty()) {
            EXPECT_TRUE(Holds(*MainGame::CurrentLevel, room.holds)) << room.holds;
        }
        Steps(PlayedFrames);
        SaveEveryGroup();
        const FileValues first = ValuesOf(copy / "maps" / file);
        SaveEveryGroup();
        const FileValues second = ValuesOf(copy / "maps" / file);
        const FileValues read = ValuesOf(shipped / file);
        ASSERT_FALSE(first.empty());
        const int before = values;
        for (const std::string& d : Differences(first, second, true))
            if (!KeptOnPurpose(d, true)) {
                ADD_FAILURE() << "the two saves differ: " << d;
                ++values;
            }
        for (const std::string& d : Differences(read, first, false))
            if (!KeptOnPurpose(d, false)) {
                ADD_FAILURE() << "the save differs from the file: " << d;
                ++values;
            }
        differing += values > before ? 1 : 0;
        fs::copy_file(shipped / file, copy / "maps" / file, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(differing, 0) << "maps of " << rooms.size() << " differ, in " << values << " values";
}

}  // namespace
}  // namespace game::test
