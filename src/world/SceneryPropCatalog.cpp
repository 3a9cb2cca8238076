/*
 * Turns the constant rows of SceneryPropTable.h into scenery props. KnownKinds builds a map from
 * kind name to row on first use, and Knows and Create both read it. Create copies the row's values
 * or parses the size out of the name, settles the final kind name, and only then fetches the
 * texture, because that name is the key. Textures sit in GameState::SceneryTextureCache, which
 * Create reads and fills under one mutex. Names and Kinds list the table for callers, and Preview
 * keeps a single prop outside this path.
 */
#include "world/SceneryPropCatalog.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "fw/Texture2D.h"
#include "level/LevelValues.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"
#include "world/LevelTextures.h"

namespace game {

namespace {
namespace scenery_prop_catalog {

struct KnownKind {
    const SceneryPropRow* Row;
    int RowIndex;  // -1 for the two kinds beyond the table
};

// try_emplace keeps the first entry for a name, so "prop015" stays on row 15 and the repeat at row
// 126 is ignored. From 218 rows, less 5 Unknown and 2 repeated, plus 2 aliases and 2 extra kinds,
// the map ends with 215 entries.
const std::unordered_map<std::string, KnownKind>& KnownKinds() {
    static const std::unordered_map<std::string, KnownKind> Known = [] {
        std::unordered_map<std::string, KnownKind> k;
        for (int i = 0; i < SceneryRowCount; ++i) {
            const SceneryPropRow& row = SceneryPropRows[static_cast<size_t>(i)];
            if (row.Handling != SceneryRowHandling::Unknown) k.try_emplace(row.Name, KnownKind{&row, i});
        }
        // The two alias rows are written under their alias: a level saved with one reads it back
        // as the same row rather than as an unknown prop.
        for (const SceneryAliasRow& alias : SceneryAliases)
            k.try_emplace(alias.Kind, KnownKind{&SceneryPropRows[static_cast<size_t>(alias.Row)], alias.Row});
        k.try_emplace(SceneryExtraConfigured.Name, KnownKind{&SceneryExtraConfigured, -1});
        k.try_emplace(SceneryExtraFromName.Name, KnownKind{&SceneryExtraFromName, -1});
        return k;
    }();
    return Known;
}

// The level loader and the main thread never create props at the same time, but the cache is
// cheap to guard.
std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

// Returns at least one part, so callers may read part 0 unchecked. Empty text and leading,
// trailing or doubled separators give empty parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace scenery_prop_catalog
}  // namespace

// Entry i is the name of row i, so repeated and Unknown names stay in, unlike in Kinds.
const std::array<const char*, SceneryRowCount>& SceneryPropCatalog::Names() {
    static const std::array<const char*, SceneryRowCount> Table = [] {
        std::array<const char*, SceneryRowCount> n{};
        for (size_t i = 0; i < n.size(); ++i) n[i] = SceneryPropRows[i].Name;
        return n;
    }();
    return Table;
}

// "prop138" is listed but its alias "prop138b" is not, though Knows accepts both.
std::vector<std::string> SceneryPropCatalog::Kinds() {
    std::vector<std::string> kinds;
    const auto add = [&](const SceneryPropRow& row) {
        if (row.Handling == SceneryRowHandling::Unknown) return;
        if (std::find(kinds.begin(), kinds.end(), row.Name) == kinds.end()) kinds.emplace_back(row.Name);
    };
    for (const SceneryPropRow& row : SceneryPropRows) add(row);
    add(SceneryExtraConfigured);
    add(SceneryExtraFromName);
    return kinds;
}

// Each call returns the same object, so a change made through it shows for all callers. Row 15
// gives only the name; size and animation are set here.
const std::shared_ptr<SceneryProp>& SceneryPropCatalog::Preview() {
    static const std::shared_ptr<SceneryProp> Prop = [] {
        auto p = std::make_shared<SceneryProp>();
        p->Kind = SceneryPropRows[15].Name;
        p->FrameWidth = p->CollisionWidth = 17;
        p->FrameHeight = p->CollisionHeight = 32;
        p->FrameCount = 10;
        p->FramesPerSecond = 6.0f;
        p->Depth = 11.0f;
        p->Texture = LoadLevelTexture(asset::AssetSceneryPreview);
        return p;
    }();
    return Prop;
}

void SceneryPropCatalog::SizeFromName(const std::string& kindName, int& width, int& height) {
    for (const std::string& part : scenery_prop_catalog::Split(kindName, '-')) {
        if (part == ScenerySizeSkipWhole) continue;
        bool skip = false;
        for (const char* word : ScenerySizeSkipParts) skip = skip || part.find(word) != std::string::npos;
        if (skip) continue;
        std::vector<std::string> size = scenery_prop_catalog::Split(part, 'x');
        // A part without an 'x' gives one piece and is passed over. If no part qualifies, width
        // and height keep the caller's values.
        if (size.size() < 2) continue;
        width = levelvalue::ParseInt(size[0]).value_or(0);
        height = levelvalue::ParseInt(size[1]).value_or(0);
    }
}

bool SceneryPropCatalog::Knows(const std::string& kindName) {
    return scenery_prop_catalog::KnownKinds().count(kindName) != 0;
}

std::shared_ptr<SceneryProp> SceneryPropCatalog::Create(const std::string& kindName) {
    auto prop = std::make_shared<SceneryProp>();
    const auto& known = scenery_prop_catalog::KnownKinds();
    auto it = known.find(kindName);
    if (it != known.end()) {
        const SceneryPropRow& row = *it->second.Row;
        prop->Kind = kindName;
        // FrameCount and Depth stay at SceneryProp's defaults on this path.
        if (row.Handling == SceneryRowHandling::FromName) {
            SizeFromName(kindName, prop->FrameWidth, prop->FrameHeight);
            prop->FramesPerSecond = 0.0f;
        } else {
            prop->FrameWidth = row.FrameWidth;
            prop->FrameHeight = row.FrameHeight;
            prop->FrameCount = row.FrameCount;
            prop->FramesPerSecond = row.FramesPerSecond;
            prop->Depth = row.Depth;
            prop->PingPong = row.PingPong;
            prop->RandomFrameChance = row.RandomFrameChance;
            prop->RandomStartFrame = row.RandomStartFrame;
            if (row.FrameListLength > 0) {
                prop->Frames.resize(static_cast<size_t>(row.FrameListLength));
                for (int i = 0; i < row.FrameListLength; ++i)
                    prop->Frames[static_cast<size_t>(i)] = SceneryFrameListCell(it->second.RowIndex, i);
            }
            // Has to come before the cache lookup, which uses Kind both as key and as texture
            // name.
            for (const SceneryAliasRow& alias : SceneryAliases)
                if (it->second.RowIndex == alias.Row) prop->Kind = alias.Kind;
        }
    }
    if (prop->CollisionWidth == 0) prop->CollisionWidth = prop->FrameWidth;
    if (prop->CollisionHeight == 0) prop->CollisionHeight = prop->FrameHeight;

    // Held across the load so that two threads cannot load one kind twice. LoadLevelTexture must
    // not call back into Create, since std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(scenery_prop_catalog::CacheMutex());
    auto& cache = GameState::SceneryTextureCache;
    auto cached = cache.find(prop->Kind);
    if (cached != cache.end()) {
        prop->Texture = cached->second;
    } else {
        prop->Texture = LoadLevelTexture(std::string(asset::AssetPropFolder) + prop->Kind);
        cache.emplace(prop->Kind, prop->Texture);
    }
    return prop;
}

}  // namespace game
