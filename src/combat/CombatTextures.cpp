#include "combat/CombatTextures.h"

#include "combat/DebrisSprites.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

void AddCombatTextureNames(std::map<std::string, std::string>& keys) {
    using namespace asset;
    // These are registered under their own asset names.
    for (const char* name : {AssetEffectSheet, AssetFlashSheet, AssetSparkSheet, AssetJitterSheet, AssetPickupSheet,
                             AssetSmokePuffSheet, AssetExplosionSheet, AssetEmitterPuffSheet, AssetSparkleSheet,
                             AssetDriftSprite, AssetSpeckSheet, AssetFloatSheet})
        keys.emplace(name, name);
    for (const std::string& name : DebrisSprites::SheetNames()) keys.emplace(name, name);
    // The shot sheets fetched by name on every draw.
    for (const char* name : {AssetChargeShot, AssetRapidShot, AssetSpreadShot, AssetReturnShot, AssetDroppedShot})
        keys.emplace(name, name);
    // The growing puff's sheet goes by its kind key.
    keys.emplace(kind::KindParticleGrowingPuff, AssetGrowingPuffSheet);
}

}  // namespace game
