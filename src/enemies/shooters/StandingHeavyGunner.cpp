/*
 * Sets up one kind of heavy gunner on top of HeavyGunner: it supplies the sheet, the shell speed
 * limit, the break-up pieces and the shell itself, and lets a level file or the W key choose
 * between standing and patrolling.
 */
#include "enemies/shooters/StandingHeavyGunner.h"

#include "combat/OverheadBurstBomb.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

namespace {
namespace standingheavy {

// Three heavy plates, then the small parts; the last part is thrown twice.
constexpr HeavyGunner::Fragment Pieces[] = {
    {176, 64, 64, true},  {177, 48, 48, true},  {178, 48, 48, true},  {179, 48, 36, false}, {180, 48, 48, false},
    {181, 56, 56, false}, {182, 36, 36, false}, {183, 36, 36, false}, {184, 48, 28, false}, {185, 48, 28, false},
    {186, 44, 44, false}, {187, 44, 44, false}, {188, 48, 16, false}, {189, 48, 48, false}, {189, 48, 48, false},
};

}  // namespace standingheavy
}  // namespace

// HeavyGunner's constructor runs before Stationary gets its default of true, so nothing in that
// constructor may depend on Stands().
StandingHeavyGunner::StandingHeavyGunner(fw::Vector2 position)
    : HeavyGunner(position, kind::KindStandingHeavyGunner, asset::AssetStandingHeavyGunnerSheet,
                  Traits{ShellSpeedLimit, standingheavy::Pieces}) {}

std::shared_ptr<Projectile> StandingHeavyGunner::MakeShell(fw::Vector2 at, fw::Vector2 velocity) const {
    return std::make_shared<OverheadBurstBomb>(at, velocity);
}

// The list is built on the first call and shared by later ones, so it describes the class and not
// one foe.
const FoeProperties& StandingHeavyGunner::FileProperties() {
    static const FoeProperties Properties{{
        FoeProperty::Of(&StandingHeavyGunner::Stationary)
            .File(key::KeyHeavyTurns, Stored::Bool)
            .Pressed(fw::Keys::W, edit::Toggle())
            .Shows(panel::Line1, "Faces you (W): "),
    }};
    return Properties;
}

}  // namespace game
