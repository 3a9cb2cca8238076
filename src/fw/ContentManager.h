// Loads textures, fonts and effects by asset name from a content folder, once per name.
// Thread-safe; loading on a worker thread only decodes (the GL side happens at first draw).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace fw {

class Effect;
class SpriteFont;
class Texture2D;

class ContentManager {
public:
    explicit ContentManager(std::string rootDirectory = "content");
    ~ContentManager();

    const std::string& RootDirectory() const { return root_; }
    void SetRootDirectory(std::string root);

    // root/asset.png. Missing or unreadable: the placeholder texture, with one log line per name.
    std::shared_ptr<Texture2D> LoadTexture(const std::string& assetName);
    // root/asset.font (a font description); missing: DejaVuSans 16 with a log line.
    std::shared_ptr<SpriteFont> LoadFont(const std::string& assetName);
    // root/asset.fx; missing or unreadable: a plain effect (four passes that draw sprites unchanged)
    // with one log line per name.
    std::shared_ptr<Effect> LoadEffect(const std::string& assetName);
    template <class T>
    std::shared_ptr<T> Load(const std::string& assetName);

    // Forgets every cached asset (assets still held elsewhere stay valid).
    void Unload();

    // Asset names use '/' and stay inside the root: no "..", no absolute path, no backslash, no
    // empty part. Returns root/asset + extension, or an empty text for a name that breaks the rule.
    std::string ResolvePath(const std::string& assetName, const std::string& extension) const;
    static bool IsSafeAssetName(const std::string& assetName);

private:
    mutable std::mutex mutex_;
    std::string root_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::map<std::string, std::shared_ptr<SpriteFont>> fonts_;
    std::map<std::string, std::shared_ptr<Effect>> effects_;
};

template <>
inline std::shared_ptr<Texture2D> ContentManager::Load<Texture2D>(const std::string& assetName) {
    return LoadTexture(assetName);
}
template <>
inline std::shared_ptr<SpriteFont> ContentManager::Load<SpriteFont>(const std::string& assetName) {
    return LoadFont(assetName);
}
template <>
inline std::shared_ptr<Effect> ContentManager::Load<Effect>(const std::string& assetName) {
    return LoadEffect(assetName);
}

}  // namespace fw
