/*
 * Builds a level's foes from one group of its file. Read creates each foe through EnemyCatalog,
 * sets its place, applies its properties one by one through ApplyProperty and then adds it to the
 * level. The order matters: the foe's two hooks, PlacedFromFile and PropertiesRead, enclose the
 * property pass, and the placed values are taken only after both.
 */
#include "world/FoeReader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "enemies/Enemy.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "world/EnemyCatalog.h"
#include "world/KindPropertyFile.h"
#include "world/ObjectGroup.h"

namespace game {

namespace {
namespace foe_reader {

// Names shared by several kinds are collected repeatedly; sorting brings them together for
// std::unique, and ApplyProperty's binary search needs the order as well.
const std::vector<std::string>& KnownNames() {
    static const std::vector<std::string> Sorted = [] {
        std::vector<std::string> all;
        kindfile::Names(foefile::Common().Values, all);
        for (const std::string& kind : EnemyCatalog::Kinds())
            kindfile::Names(EnemyCatalog::Properties(kind).Values, all);
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }();
    return Sorted;
}

}  // namespace foe_reader
}  // namespace

std::vector<std::string> FoeReader::PropertyNames() { return foe_reader::KnownNames(); }

// True means the name is known, not that its value was taken: text that cannot be read, or a name
// belonging to another kind, also gives true.
bool FoeReader::ApplyProperty(Enemy& foe, const std::string& name, LevelFileContext& context) {
    const auto found = kindfile::Find(EnemyCatalog::Values(foe.KindName), name);
    if (found.Property) {
        kindfile::Read(found, foe, context, "foe");
        return true;
    }
    const auto& known = foe_reader::KnownNames();
    if (!std::binary_search(known.begin(), known.end(), name)) return false;
    context.Warn("this kind of foe has no such property; ignored");
    return true;
}

void FoeReader::Read(Level& level, const pugi::xml_node& group, LevelFileContext& context) {
    ObjectGroup::ForEachObject(group, "foe", context, [&](const ObjectGroup::Entry& entry) {
        std::shared_ptr<Enemy> foe = EnemyCatalog::Create(entry.Kind);
        // An unknown kind is reported, yet its plain Enemy is still read and added to the level.
        if (foe->KindName != entry.Kind) context.UnknownKind(entry.Kind);
        foe->Position = entry.Position;
        foe->SpawnPosition = foe->Position;
        foe->PlacedFromFile();
        // A crawler's start velocity takes the whole velocity: its Y comes after the X.
        static const std::vector<std::string> AppliedLast = {key::KeyVelocityY};
        ObjectGroup::ForEachProperty(*entry.Element, context, AppliedLast,
                                     [&](const std::string& name) { ApplyProperty(*foe, name, context); });
        foe->PropertiesRead();
        // From here on play may steer it: the file keeps what was read.
        kindfile::TakePlaced(EnemyCatalog::Values(foe->KindName), *foe);
        foe->FileId = entry.Id;
        level.AddFileFoe(foe);
    });
}

}  // namespace game
