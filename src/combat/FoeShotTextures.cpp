/*
 * Lists the foe shots' sheet names and copies them into a registry table, each name serving as
 * both key and asset.
 */
#include "combat/FoeShotTextures.h"

#include "names/AssetNames.h"

namespace game {

const std::vector<const char*>& FoeShotSheetNames() {
    using namespace asset;
    // Built on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::vector<const char*> Names = {
        AssetCommonShot,   AssetRingSpark,  AssetFadeSpark,   AssetOrbShot,  AssetLargeOrbShot, AssetShellShot,
        AssetFragmentShot, AssetLobbedShot, AssetDropletShot, AssetBoltShot, AssetSmokeShot,    AssetFlatBolt,
        AssetPelletShot,   AssetFlickerOrb, AssetFanOrb,      AssetDartShot, AssetBallShot,     AssetBoomerangShot,
        AssetWaveShot,     AssetRailShot,   AssetDripShot,    AssetArcShot,  AssetArcShotSmall};
    return Names;
}

void AddFoeShotTextureNames(std::map<std::string, std::string>& keys) {
    for (const char* name : FoeShotSheetNames()) keys.emplace(name, name);
}

}  // namespace game
