// Texture loading for the level's catalogues: through the game's content manager, or, before the
// shell has made one (tools and tests), through one of our own over the content folder. A missing
// texture gives the framework's placeholder and one log line per name.
#pragma once

#include <memory>
#include <string>

namespace fw {
class Texture2D;
}

namespace game {

std::shared_ptr<fw::Texture2D> LoadLevelTexture(const std::string& assetName);

}  // namespace game
