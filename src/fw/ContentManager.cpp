/*
 * Turns asset names into textures, fonts and effects and keeps one shared object per name and
 * kind. Each load looks in its cache under the mutex, releases it while the path is built and the
 * file is loaded, then takes it again to store the result. Textures and effects fall back to a
 * substitute, while a font can come back null. The caches are keyed by name alone, so a new root
 * directory affects only names that are not cached yet.
 */
#include "fw/ContentManager.h"

#include <filesystem>
#include <set>

#include "fw/Effect.h"
#include "fw/Log.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"

namespace fw {
namespace {
namespace content_manager {

// Names already reported missing, across Unload, so each is reported once.
std::mutex reportedMutex;
std::set<std::string> reported;

// The key carries the asset kind, so a texture and an effect of the same name are each reported.
// For a key already in the set, insert gives false in second and the line is dropped.
void ReportOnce(const std::string& key, const std::string& line) {
    std::lock_guard lock(reportedMutex);
    if (reported.insert(key).second) Log::Line(line);
}

}  // namespace content_manager
}  // namespace

ContentManager::ContentManager(std::string rootDirectory) : root_(std::move(rootDirectory)) {}

ContentManager::~ContentManager() = default;

void ContentManager::SetRootDirectory(std::string root) {
    std::lock_guard lock(mutex_);
    root_ = std::move(root);
}

bool ContentManager::IsSafeAssetName(const std::string& assetName) {
    if (assetName.empty() || assetName.size() > 512) return false;
    if (assetName.front() == '/' || assetName.find('\\') != std::string::npos ||
        assetName.find(':') != std::string::npos || assetName.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // Runs up to and including the end so that a trailing slash counts as an empty part: for "ui/"
    // the second round starts at 3, finds nothing there and refuses the name.
    while (start <= assetName.size()) {
        size_t slash = assetName.find('/', start);
        std::string part = assetName.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Takes mutex_ itself to read root_, and one thread must not lock a std::mutex twice, so callers
// have to release it first.
std::string ContentManager::ResolvePath(const std::string& assetName, const std::string& extension) const {
    if (!IsSafeAssetName(assetName)) return {};
    std::lock_guard lock(mutex_);
    return (root_.empty() ? std::string(".") : root_) + "/" + assetName + extension;
}

std::shared_ptr<Texture2D> ContentManager::LoadTexture(const std::string& assetName) {
    {
        std::lock_guard lock(mutex_);
        auto it = textures_.find(assetName);
        if (it != textures_.end()) return it->second;
    }
    std::shared_ptr<Texture2D> texture;
    std::string path = ResolvePath(assetName, ".png");
    if (path.empty()) {
        content_manager::ReportOnce("texture:" + assetName, "Content: texture name \"" + assetName +
                                                                "\" leaves the content folder; drawing a placeholder");
    } else {
        std::error_code ec;
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) texture = Texture2D::FromFile(assetName, path);
        if (!texture)
            content_manager::ReportOnce(
                "texture:" + assetName,
                "Content: texture " + assetName + " missing or unreadable (" + path + "); drawing a placeholder");
    }
    if (!texture) texture = Texture2D::Placeholder(assetName);
    std::lock_guard lock(mutex_);
    // Another thread may have loaded it meanwhile; everyone gets the same object.
    return textures_.emplace(assetName, texture).first->second;
}

std::shared_ptr<SpriteFont> ContentManager::LoadFont(const std::string& assetName) {
    {
        std::lock_guard lock(mutex_);
        auto it = fonts_.find(assetName);
        if (it != fonts_.end()) return it->second;
    }
    std::string path = ResolvePath(assetName, ".font");
    if (path.empty())
        content_manager::ReportOnce("font:" + assetName,
                                    "Content: font name \"" + assetName + "\" leaves the content folder");
    // The empty path of a refused name is passed on too, which leaves the choice of a font to
    // FromDescription.
    std::shared_ptr<SpriteFont> font = SpriteFont::FromDescription(assetName, path);
    // A null result is not cached, so the next call for this name tries again.
    if (!font) return nullptr;
    std::lock_guard lock(mutex_);
    return fonts_.emplace(assetName, font).first->second;
}

std::shared_ptr<Effect> ContentManager::LoadEffect(const std::string& assetName) {
    {
        std::lock_guard lock(mutex_);
        auto it = effects_.find(assetName);
        if (it != effects_.end()) return it->second;
    }
    std::shared_ptr<Effect> effect;
    std::string path = ResolvePath(assetName, ".fx");
    if (path.empty()) {
        content_manager::ReportOnce("effect:" + assetName, "Content: effect name \"" + assetName +
                                                               "\" leaves the content folder; using a plain effect");
    } else {
        effect = Effect::FromFile(assetName, path);
        if (!effect)
            content_manager::ReportOnce("effect:" + assetName, "Content: effect " + assetName + " missing (" + path +
                                                                   "); using a plain effect");
    }
    // Cached below like a loaded effect, so the file is not looked for again until Unload.
    if (!effect) effect = Effect::Plain(assetName);
    std::lock_guard lock(mutex_);
    return effects_.emplace(assetName, effect).first->second;
}

void ContentManager::Unload() {
    // An asset held nowhere else is destroyed here, while mutex_ is still held.
    std::lock_guard lock(mutex_);
    textures_.clear();
    fonts_.clear();
    effects_.clear();
}

}  // namespace fw
