/*
 * Chooses the content manager anew on each call, so the function-local fallback is built only if a
 * load comes while GameState::Content is null.
 */
#include "world/LevelTextures.h"

#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

std::shared_ptr<fw::Texture2D> LoadLevelTexture(const std::string& assetName) {
    if (GameState::Content != nullptr) return GameState::Content->LoadTexture(assetName);
    static fw::ContentManager fallback(asset::AssetContentRoot);
    return fallback.LoadTexture(assetName);
}

}  // namespace game
