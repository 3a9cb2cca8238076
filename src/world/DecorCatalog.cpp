/*
 * Builds decor sprites from the rows of DecorKindRows, matching a kind by its exact name. Create
 * hands out a new sprite on each call, but sprites of one kind share a texture through
 * GameState::DecorTextureCache, which it reads and fills under a single mutex.
 */
#include "world/DecorCatalog.h"

#include <mutex>

#include "fw/Texture2D.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"
#include "world/LevelTextures.h"

namespace game {

namespace {
namespace decor_catalog {

std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}

}  // namespace decor_catalog
}  // namespace

// The sprite is built on the first call and kept for the rest of the run. Every caller gets the
// same object, so a change made through one pointer shows for all.
const std::shared_ptr<DecorSprite>& DecorCatalog::Preview() {
    static const std::shared_ptr<DecorSprite> Sprite = [] {
        auto d = std::make_shared<DecorSprite>();
        d->Kind = kind::KindDecor23;
        d->FrameWidth = d->FrameHeight = 80;
        d->FramesPerSecond = 6.0f;
        d->AlphaHigh = d->AlphaLow = 1;
        d->FadeOutStep = d->FadeInStep = 1.0f;
        d->HiddenTime = d->ShownTime = 1;
        d->Texture = LoadLevelTexture(asset::AssetDecorPreview);
        return d;
    }();
    return Sprite;
}

std::vector<std::string> DecorCatalog::Kinds() {
    std::vector<std::string> kinds;
    for (const DecorKindRow& row : DecorKindRows) kinds.emplace_back(row.Name);
    return kinds;
}

bool DecorCatalog::Knows(const std::string& kindName) {
    for (const DecorKindRow& row : DecorKindRows)
        if (kindName == row.Name) return true;
    return false;
}

std::shared_ptr<DecorSprite> DecorCatalog::Create(const std::string& kindName) {
    auto decor = std::make_shared<DecorSprite>();
    for (const DecorKindRow& row : DecorKindRows) {
        if (kindName != row.Name) continue;
        decor->Kind = kindName;
        decor->FrameWidth = row.FrameWidth;
        decor->FrameHeight = row.FrameHeight;
        decor->FramesPerSecond = row.FramesPerSecond;
        decor->FrameCount = row.FrameCount;
        // Cells are fetched by index alone, not by kind, so a row with a list length of 3 takes
        // entries 0, 1 and 2 of the same sequence that a longer list starts with.
        if (row.FrameListLength > 0) {
            decor->Frames.resize(static_cast<size_t>(row.FrameListLength));
            for (int i = 0; i < row.FrameListLength; ++i) decor->Frames[static_cast<size_t>(i)] = DecorFrameListCell(i);
        }
        break;
    }
    if (decor->Kind == kind::KindSceneryPropAsDecor) {
        // This kind draws from the scenery prop folder and keeps no cache entry of its own.
        decor->Texture = LoadLevelTexture(std::string(asset::AssetPropFolder) + kindName);
        return decor;
    }
    // The lock is held across the load as well as the lookup, so two threads asking for the same
    // new kind load its texture once; the second waits and finds the entry.
    std::lock_guard<std::mutex> lock(decor_catalog::CacheMutex());
    auto& cache = GameState::DecorTextureCache;
    auto cached = cache.find(decor->Kind);
    if (cached != cache.end()) {
        decor->Texture = cached->second;
    } else {
        decor->Texture = LoadLevelTexture(std::string(asset::AssetDecorFolder) + kindName);
        cache.emplace(decor->Kind, decor->Texture);
    }
    return decor;
}

}  // namespace game
