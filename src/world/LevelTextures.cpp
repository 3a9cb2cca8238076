#include "world/LevelTextures.h"

#include "fw/ContentManager.h"
#include "fw/Texture2D.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

std::shared_ptr<fw::Texture2D> LoadLevelTexture(const std::string& assetName) {
    if (MainGame::Content != nullptr) return MainGame::Content->LoadTexture(assetName);
    static fw::ContentManager fallback(asset::AssetContentRoot);
    return fallback.LoadTexture(assetName);
}

}  // namespace game
