/*
 * Applies everything an item id gives: weapons, abilities, messages, opened gates and achievement
 * checks. Receive is the entry point. It records the id and plays the cue, then sets the pose and
 * notice, and offers the id to GiveWeaponItem; only when that returns false does GiveOtherItem get
 * it, and the achievements come last. The source travels along the whole path, because several ids
 * behave differently for a placed and a thrown pickup. The player is passed by reference, while
 * level, notices and achievements are fetched where they are needed and skipped when absent.
 * Sparkle stands apart and only adds a particle.
 */
#include "objects/features/ItemGifts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "combat/Particle.h"
#include "fw/Keys.h"
#include "fw/SoundBank.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/LevelObject.h"
#include "objects/features/BossEncounter.h"
#include "objects/structures/ProximityGate.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/Weapon.h"
#include "player/WeaponKinds.h"
#include "progress/Achievements.h"
#include "progress/InfoLookup.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"
#include "shared/InputHints.h"
#include "shared/InputState.h"
#include "shared/Notices.h"

namespace game::itemgifts {

namespace {

constexpr fw::Color White(255, 255, 255);
constexpr fw::Color Warning(255, 0, 0);
// The gate limits are level coordinates, compared with a gate's Position in OpenGates. Both are
// inclusive.
constexpr float GatesRightOfX = 1000.0f;
constexpr float GatesBelowY = 156.0f;
constexpr int EnergyStartUnits = 4;
constexpr int LowEnergyBelow = 8;
constexpr int BombsGiven = 3;

// The sparkle: a one-pixel twinkle drifting up from the box's width and a little beyond.
constexpr int SparkleReach = 12;
constexpr float SparkleDepth = 70.6456f;
constexpr int SparkleAlphaLow = 222;
constexpr int SparkleAlphaHigh = 255;
constexpr int SparkleRateLow = 4;
constexpr int SparkleRateHigh = 10;

// The found-item notification's colour for each named item, first to last.
constexpr fw::Color NamedItemColours[] = {
    {255, 200, 30}, {248, 88, 152}, {184, 248, 24}, {248, 120, 248}, {60, 188, 252},
};

// Chooses which gates of the current level a gift opens; the first two use the limits above.
enum class Gates { RightOfX, BelowY, All };

// Picks between the touch wording and the key or button wording of the hints. It has no effect on
// what is given.
bool TouchMode() { return InputState::PadActive; }

// With no current Notices the message is dropped, and the gift itself still goes ahead.
void Notify(const std::string& message, fw::Color colour = White) {
    if (Notices* hud = Notices::Current()) hud->ShowNotification(message, colour);
}

// "Press <key><suffix>", with the key the action is bound to now as the controls page names it,
// or the controller's button for it once a controller is what the player uses.
void KeyHint(fw::Keys key, const char* button, const char* suffix) {
    const std::string name = hints::Current() == hints::Wording::Controller ? button : hints::KeyText(key);
    Notify(std::string(text::TextItemKeyHintPrefix) + name + suffix);
}

// The gates stay open from now on (the slot keeps no record of it).
void OpenGates(Gates which) {
    // The local shared pointer keeps the level alive for the whole walk over its gates.
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    levelquery::ForEvery<ProximityGate>(*level, [which](ProximityGate& gate) {
        // With RightOfX a gate at X 1000 opens and one at 999 is left as it is. With BelowY the
        // limit is Y 156 in the same way, and the other coordinate is not looked at.
        const bool opens = which == Gates::All || (which == Gates::RightOfX && gate.Position.X >= GatesRightOfX) ||
                           (which == Gates::BelowY && gate.Position.Y >= GatesBelowY);
        if (!opens) return;
        gate.Side = ProximityGate::OpenNear;
        gate.Closed = false;
    });
}

// A player with almost no energy gets the first gun in hand and a starting reserve.
void EnergyStart(Player& player) {
    // Call this after GiveWeapon, because it needs a gun in the list and returns without one. A
    // maximum of 3 becomes 4 of 4 with the first gun in the list in hand, which need not be the
    // new one. A maximum of 4 or more leaves both energy and the gun in hand untouched.
    if (player.MaxEnergy >= EnergyStartUnits || player.Weapons.empty()) return;
    player.CurrentWeapon = player.Weapons.front();
    player.Energy = EnergyStartUnits;
    player.MaxEnergy = EnergyStartUnits;
}

// Only a message: a maximum of 7 brings the warning, 8 does not, and the gun is given either way.
void LowEnergyWarning(const Player& player) {
    if (player.MaxEnergy < LowEnergyBelow) Notify(text::TextItemLowEnergy, Warning);
}

const char* WeaponMessage(int itemId) {
    switch (itemId) {
        case AcquiredItem::ScatterGun:
            return text::TextItemScatterGun;
        case AcquiredItem::BombGun:
            return text::TextItemBombGun;
        case AcquiredItem::AutoGun:
            return text::TextItemAutoGun;
        case AcquiredItem::SpreadGun:
            return text::TextItemSpreadGun;
        case AcquiredItem::BeamGun:
            return text::TextItemBeamGun;
        case AcquiredItem::GrenadeLauncher:
            return text::TextItemGrenadeLauncher;
        case AcquiredItem::MissileGun:
            return text::TextItemMissileGun;
        case AcquiredItem::ClusterGun:
            return text::TextItemClusterGun;
        case AcquiredItem::TripleShotGun:
            return text::TextItemTripleShotGun;
        // The heavy gun's text also serves every id without a case here, so a newly added gun
        // needs its own case to get its own message.
        default:
            return text::TextItemHeavyGun;
    }
}

// A new gun of the item's kind at the end of the list, and its message. With no gun in hand yet the
// new one goes into his hand, or he could never fire it until a second one came.
void GiveWeapon(Player& player, int itemId) {
    const auto rows = WeaponKind::All();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [itemId](const WeaponKind& k) { return k.AcquiredItem == itemId; });
    // An id with no weapon row adds nothing and shows no message, so a new gun id needs a row in
    // WeaponKind as well as a case in GiveWeaponItem.
    if (row == rows.end()) return;
    player.Weapons.push_back(row->Make());
    if (!player.CurrentWeapon) player.CurrentWeapon = player.Weapons.back();
    Notify(WeaponMessage(itemId));
}

// The ids that give a gun (the scatter gun to the triple shot, and the heavy gun); false for the others.
bool GiveWeaponItem(Player& player, int id, Source source) {
    const bool placed = source == Source::Placed;
    switch (id) {
        case AcquiredItem::ScatterGun:
            if (TouchMode())
                Notify(text::TextItemFireTouch);
            else
                KeyHint(InputState::FireKey, text::TextPadButtonFire, text::TextItemFireSuffix);
            // The gun goes into the list before EnergyStart, which puts the first gun of that list
            // in his hand.
            GiveWeapon(player, id);
            EnergyStart(player);
            OpenGates(Gates::BelowY);
            return true;
        case AcquiredItem::BombGun:
        case AcquiredItem::TripleShotGun:
            // A thrown pickup gives no gun for these ids. Returning true still keeps the id away
            // from GiveOtherItem.
            if (!placed) return true;
            LowEnergyWarning(player);
            break;
        case AcquiredItem::AutoGun:
            OpenGates(Gates::RightOfX);
            Notify(text::TextItemNewWeaponHint);
            GiveWeapon(player, id);
            EnergyStart(player);
            return true;
        case AcquiredItem::SpreadGun:
            // Every boss encounter in the level gets its ExitTimer set, whichever source gave the
            // gun. Without a current level this step is skipped and the gun is still given.
            if (const std::shared_ptr<Level> level = GameState::CurrentLevel)
                levelquery::ForEvery<BossEncounter>(*level, [](BossEncounter& e) { e.ExitTimer = 1; });
            Notify(text::TextItemNewWeaponHint);
            GiveWeapon(player, id);
            EnergyStart(player);
            return true;
        case AcquiredItem::BeamGun:
            Notify(text::TextItemNewWeaponHint);
            GiveWeapon(player, id);
            OpenGates(Gates::RightOfX);
            return true;
        case AcquiredItem::GrenadeLauncher:
            // The source decides only the side effect, an energy warning when placed or all gates
            // opened when thrown. Both then get the gun below.
            if (placed)
                LowEnergyWarning(player);
            else
                OpenGates(Gates::All);
            break;
        case AcquiredItem::MissileGun:
        case AcquiredItem::ClusterGun:
            break;
        case AcquiredItem::HeavyGun:
            if (!placed) return true;
            break;
        default:
            return false;
    }
    // The general hint comes before the gun's own message, which GiveWeapon sends. Guns that
    // arrive here do not go through EnergyStart.
    Notify(text::TextItemNewWeaponHint);
    GiveWeapon(player, id);
    return true;
}

// The ability is the same from both sources, but the messages differ: a placed pickup shows two
// fixed lines, a thrown one a single line that names the current key or button unless touch
// wording is in use. Only the placed one opens gates.
void GiveTeleport(Player& player, Source source) {
    if (source == Source::Placed) {
        Notify(TouchMode() ? text::TextItemTeleportTouchA : text::TextItemTeleportKeysA);
        Notify(TouchMode() ? text::TextItemTeleportTouchB : text::TextItemTeleportKeysB);
    } else if (TouchMode()) {
        Notify(text::TextItemTeleportTouch);
    } else {
        KeyHint(InputState::BeaconKey, text::TextPadButtonBeacon, text::TextItemTeleportSuffix);
    }
    player.HasTeleport = true;
    Notify(text::TextItemTeleportFollowUp);
    if (source == Source::Placed) OpenGates(Gates::RightOfX);
}

// Sets the count and its maximum to 3 instead of adding 3, and also releases the player's
// controls.
void GiveBombs(Player& player) {
    player.ControlsLocked = false;
    player.HasThrow = true;
    player.MaxThrowables = BombsGiven;
    player.Throwables = BombsGiven;
    if (TouchMode()) {
        Notify(text::TextItemThrowTouchA);
        Notify(text::TextItemThrowTouchB);
    } else {
        KeyHint(InputState::ThrowKey, text::TextPadButtonThrow, text::TextItemThrowSuffixA);
        KeyHint(InputState::ThrowKey, text::TextPadButtonThrow, text::TextItemThrowSuffixB);
    }
    Notify(text::TextItemThrowFollowUp);
}

// The abilities and the other items.
void GiveOtherItem(Player& player, int id, Source source) {
    const bool placed = source == Source::Placed;
    switch (id) {
        case AcquiredItem::ChargeGun:
            if (!placed) return;
            player.ChargeGun = std::make_shared<ChargeGun>();
            Notify(text::TextItemChargeGun);
            return;
        case AcquiredItem::DashBoots:
            if (!placed) return;
            if (TouchMode())
                Notify(text::TextItemDashTouch);
            else
                KeyHint(InputState::DashKey, text::TextPadButtonDash, text::TextItemDashSuffix);
            player.HasDash = true;
            Notify(text::TextItemDashFollowUp);
            return;
        case AcquiredItem::Teleporter:
            GiveTeleport(player, source);
            return;
        case AcquiredItem::ChargeShot:
            player.HasChargeShot = true;
            Notify(text::TextItemChargeA);
            Notify(text::TextItemChargeB);
            // The ability comes from either source, but here it is the thrown pickup that opens
            // the gates, the reverse of the teleporter.
            if (!placed) OpenGates(Gates::RightOfX);
            return;
        case AcquiredItem::DoubleJump:
            player.JumpAbility = Player::JumpDouble;
            Notify(text::TextItemDoubleJumpA);
            Notify(text::TextItemDoubleJumpB);
            OpenGates(Gates::RightOfX);
            return;
        case AcquiredItem::OldBadge:
            if (placed) Notify(text::TextItem14);
            return;
        case AcquiredItem::BombBag:
            // A placed bag gives no bombs here, though its id is still recorded and its
            // achievement still checked.
            if (!placed) GiveBombs(player);
            return;
        case AcquiredItem::RedKey:
        case AcquiredItem::BlueKey:
        case AcquiredItem::GreenKey:
            // The keys set nothing on the player. What is kept of them is the id that Receive has
            // put into AcquiredItems.
            if (!placed) return;
            Notify(id == AcquiredItem::RedKey ? text::TextItem30
                                              : (id == AcquiredItem::BlueKey ? text::TextItem31 : text::TextItem32));
            Notify(text::TextItemSpecialItems);
            return;
        default:
            return;
    }
}

// The item pose, the found-item notice of the named items and the song message.
void PoseAndNotice(Player& player, int id, Source source, const std::string& name) {
    // This range check guards the colour lookup below, which uses the distance from FirstNamed as
    // its index. Call found only when named is true, and add a colour whenever the named range
    // grows beyond five ids.
    const bool named = id >= AcquiredItem::FirstNamed && id <= AcquiredItem::LastNamed;
    const auto found = [&] {
        Notify(text::TextItemFoundPrefix + name, NamedItemColours[id - AcquiredItem::FirstNamed]);
    };
    const auto pose = [&] {
        player.ShopTimer = 1.0f;
        player.ShopItem = id;
    };
    // A thrown reward always takes the pose and returns before ResetAbilities. The last named item
    // also opens the gates on the right.
    if (source == Source::Thrown) {
        pose();
        if (named) found();
        if (id == AcquiredItem::LastNamed) OpenGates(Gates::RightOfX);
        return;
    }
    if (named) found();
    // A placed song shows its message in place of the pose and leaves the abilities alone.
    if (id >= AcquiredItem::FirstSong && id <= AcquiredItem::LastSong) {
        Notify(text::TextItemSong);
    } else {
        pose();
        // Receive calls this function before the gift is given, so a new ability is set after the
        // reset. With the order reversed, the reset could act on what was just given.
        player.ResetAbilities();
    }
}

// Runs last, when the id is already recorded and the gift given. The range tests depend on the
// numeric order of the ids, so renumbering AcquiredItem can change which checks run. Tests without
// placed apply to both sources.
void CheckAchievements(int id, Source source) {
    Achievements* a = GameState::AchievementsInstance.get();
    if (!a) return;
    const bool placed = source == Source::Placed;
    if (placed && id >= AcquiredItem::FirstSong && id <= AcquiredItem::LastSong) a->Check(Achievement::FoundEverySong);
    if (placed && id >= AcquiredItem::RedKey && id <= AcquiredItem::GreenKey) a->Check(Achievement::HeldTheThreeKeys);
    if (id >= AcquiredItem::ChargeGun && id <= AcquiredItem::TripleShotGun) a->Check(Achievement::OwnedEveryShopGun);
    if (placed && id == AcquiredItem::GrenadeLauncher) a->Check(Achievement::FoundTheGrenadeLauncher);
    if (placed && id == AcquiredItem::MissileGun) a->Check(Achievement::FoundTheMissileGun);
    if (placed && id == AcquiredItem::TripleShotGun) a->Check(Achievement::FoundTheTripleShot);
    if (placed && id == AcquiredItem::DashBoots) a->Check(Achievement::FoundTheDash);
    if (id == AcquiredItem::BombBag) a->Check(Achievement::FoundTheBombBag);
    if (id == AcquiredItem::DoubleJump) a->Check(Achievement::FoundTheDoubleJump);
}

}  // namespace

void Receive(int itemId, Source source) {
    if (ProgressRecord* progress = GameState::ProgressRecordInstance.get()) {
        auto& owned = progress->AcquiredItems;
        // Looking first keeps one entry per id, so receiving the same item again leaves the list
        // as it was.
        if (std::find(owned.begin(), owned.end(), itemId) == owned.end()) owned.push_back(itemId);
    }
    std::string name;
    std::string description;
    // Fills both strings, but only the name goes further, into the found-item notice.
    InfoLookup::Get(itemId, name, description);
    // The item cue is heard wherever the pickup is, even twice in a row.
    if (const auto bank = GameState::SoundBank) bank->PlayCue(cue::CueItemReceived, GameState::SoundVolume / 100.0f);
    Player* player = GameState::PlayerInstance.get();
    // The record and the cue above do not need a player; everything after this line does.
    if (!player) return;
    PoseAndNotice(*player, itemId, source, name);
    if (!GiveWeaponItem(*player, itemId, source)) GiveOtherItem(*player, itemId, source);
    CheckAchievements(itemId, source);
}

void Sparkle(const LevelObject& pickup) {
    // The generator is shared, so adding or reordering draws here shifts the values its other
    // users get.
    fw::Random& r = GameState::SharedRandom;
    const int width = static_cast<int>(pickup.Size.X);
    // The offset counts from the pickup's Position: for a box 32 wide it is drawn between -12 and
    // 44, so a twinkle can start a little outside either edge.
    const int along = r.Next(-SparkleReach, width + SparkleReach);
    const int alpha = r.Next(SparkleAlphaLow, SparkleAlphaHigh);
    const int rate = r.Next(SparkleRateLow, SparkleRateHigh);
    GameState::Particles.push_back(std::make_shared<Particle>(
        pickup.Position + fw::Vector2(static_cast<float>(along), 0.0f), fw::Vector2(0.0f, -1.0f), 1, 1,
        static_cast<float>(alpha), fw::Color(255, 255, 255), 1, kind::KindParticleSparkle, SparkleDepth, rate));
}

}  // namespace game::itemgifts
