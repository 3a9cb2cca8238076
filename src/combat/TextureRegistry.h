// Short texture names mapped to content asset paths; Get loads through the content manager, which
// keeps each file loaded once, so draws may call it every frame.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace fw {
class ContentManager;
class Texture2D;
}  // namespace fw

namespace game {

class TextureRegistry {
public:
    // Fills Keys with the game's registered names.
    TextureRegistry();

    // The texture registered under the name, through MainGame's content manager.
    std::shared_ptr<fw::Texture2D> Get(const std::string& name);
    // The same through a given content manager (none: the placeholder).
    std::shared_ptr<fw::Texture2D> Get(const std::string& name, fw::ContentManager* content);

    std::map<std::string, std::string> Keys;

private:
    std::mutex mutex_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace game
