/*
 * Turns short texture names into asset paths and loads them. The constructor fills Keys, first
 * from its own list and then through two helper functions; Get looks a name up under a lock and
 * hands the path to the content manager. An unregistered name is still tried as a path, so a
 * forgotten entry shows up in the log.
 */
#include "combat/TextureRegistry.h"

#include "combat/CombatTextures.h"
#include "combat/FoeShotTextures.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/Texture2D.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

TextureRegistry::TextureRegistry() {
    using namespace kind;
    // The assignment replaces whatever the map holds, so it has to come before the two Add calls.
    // A name listed twice gives one entry, and several names may share a path, as blank and pixel
    // do.
    Keys = {
        {asset::AssetAreaMapLower, "textures/areamap_lower"},
        {asset::AssetAreaMapUpper, "textures/areamap_upper"},
        {KindHitBreakBlock, "objects/hitbreakblock"},
        {KindCodeEntryTerminal, "objects/terminal"},
        {"blank", asset::AssetBlankTexture},
        {"pixel", asset::AssetBlankTexture},
        {"buttons", asset::AssetPauseButton},
        {"fade", asset::AssetFadeTexture},
        {asset::AssetHudSheet, "ui/hud_sheet"},
        {asset::AssetHudCountdown, "ui/hud_countdown"},
        {asset::AssetHudKeypad, "ui/hud_keypad"},
        {asset::AssetHudKeyHighlight, "ui/hud_key"},
        {asset::AssetHudBossBar, "ui/hud_bar"},
        {asset::AssetMenuCellFrame, "ui/menu_cell"},
        {asset::AssetEffectStreak, "gear/effect_streak"},
        {asset::AssetEffectHeavy, "gear/effect_heavy"},
        {asset::AssetLargeMoney, asset::AssetLargeMoney},  // the item givers' large coin
        {asset::AssetLevelGunnerSheet, asset::AssetLevelGunnerSheet},
        {asset::AssetLevelGunnerMuzzle, asset::AssetLevelGunnerMuzzle},
        {asset::AssetLevelGunnerThruster, asset::AssetLevelGunnerThruster},
        {asset::AssetBigCrawlerSheet, asset::AssetBigCrawlerSheet},
        {asset::AssetBigCrawlerDropSheet, asset::AssetBigCrawlerDropSheet},
        {asset::AssetSwarmHopperSheet, asset::AssetSwarmHopperSheet},
        {asset::AssetDartingHornetSheet, asset::AssetDartingHornetSheet},
        {asset::AssetHoppingGunnerSheet, asset::AssetHoppingGunnerSheet},
        {asset::AssetSentrySheet, asset::AssetSentrySheet},
        {asset::AssetLevelGunnerSheet, asset::AssetLevelGunnerSheet},
        {asset::AssetLevelGunnerMuzzle, asset::AssetLevelGunnerMuzzle},
        {asset::AssetLevelGunnerThruster, asset::AssetLevelGunnerThruster},
        // Further names are appended below by the classes that draw them.
    };
    AddCombatTextureNames(Keys);
    AddFoeShotTextureNames(Keys);
}

// GameState::Content is read at each call, so a manager set later is picked up.
std::shared_ptr<fw::Texture2D> TextureRegistry::Get(const std::string& name) { return Get(name, GameState::Content); }

std::shared_ptr<fw::Texture2D> TextureRegistry::Get(const std::string& name, fw::ContentManager* content) {
    std::string path;
    {
        // The lock covers the lookup and the set of reported names. The path is copied out, so the
        // load below runs with the lock released and does not hold up other lookups.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = Keys.find(name);
        if (it != Keys.end()) {
            path = it->second;
        } else {
            // An unregistered name is taken as an asset path of its own; said once per name.
            if (reportedUnknown_.insert(name).second) fw::Log::Line("texture registry: unregistered name " + name);
            path = name;
        }
    }
    // The placeholder is given the path that would have been loaded.
    if (content == nullptr) return fw::Texture2D::Placeholder(path);
    return content->LoadTexture(path);
}

}  // namespace game
