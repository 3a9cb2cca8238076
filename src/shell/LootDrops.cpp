/*
 * Rolls what a dying foe leaves: DropLoot tries a reward object in the level, then money, then
 * health pickups, each behind its own limits. HealthDropRow turns missing health into a chance and
 * a count, and DropPickup throws those pickups and starts the cooldown that the next DropLoot
 * tests. Counters, cooldown, pickup list and random generator are shared state in GameState, so
 * the service object holds nothing itself.
 */
#include "shell/LootDrops.h"

#include <algorithm>
#include <memory>

#include "combat/Pickup.h"
#include "fw/Log.h"
#include "fw/Random.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "objects/features/EnergyBoost.h"
#include "objects/features/PowerUpItem.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/LootService.h"
#include "shell/MainGame.h"

namespace game {

namespace {
namespace loot_drops {

bool SolidAt(const CollisionGrid& grid, int row, int column) { return grid(row, column) == collision::Solid; }

// A pickup thrown up from the position: a sideways speed from -9 to 8, always 3 upward.
std::shared_ptr<Pickup> ThrownPickup(fw::Vector2 position, int firstKind) {
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be up to the compiler. Upper bounds are exclusive, so the size class is 1 or 2, and
    // firstKind 4 gives kind 4 or 5.
    const int vx = MainGame::SharedRandom.Next(-9, 9);
    const int vy = MainGame::SharedRandom.Next(-3, -2);
    const int sizeClass = MainGame::SharedRandom.Next(1, 3);
    const int kind = MainGame::SharedRandom.Next(firstKind, firstKind + 2);
    return std::make_shared<Pickup>(position, fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), sizeClass,
                                    kind);
}

}  // namespace loot_drops
}  // namespace

// The bounds rise from row to row, so the narrowest test must come first. With m = 100 they are
// 50, 75, 84, 88 and 90 after integer division: h = 80 takes the third row, h = 90 none.
LootDrops::HealthRow LootDrops::HealthDropRow(int h, int m) {
    if (h < m - m / 2) return {235, 3, log::LogHealthDrop3};
    if (h < m - m / 4) return {236, 2, log::LogHealthDrop2};
    if (h < m - m / 6) return {237, 1, log::LogHealthDrop1A};
    if (h < m - m / 8) return {238, 1, log::LogHealthDrop1B};
    if (h < m - m / 10) return {239, 1, log::LogHealthDrop1C};
    return {};
}

fw::Vector2 LootDrops::NudgeFromSolid(const CollisionGrid& grid, fw::Vector2 p) {
    // Capturing by reference makes each call use the moved position: Y = 130 is row 2, a solid
    // cell in row 3 lifts Y to 98, and the next test then looks at row 0.
    auto row = [&] { return fw::Trunc(p.Y) / 64; };
    auto column = [&] { return fw::Trunc(p.X) / 64; };
    if (loot_drops::SolidAt(grid, row() + 1, column())) p.Y -= 32.0f;
    if (loot_drops::SolidAt(grid, row() - 1, column())) p.Y += 32.0f;
    if (loot_drops::SolidAt(grid, row(), column() + 1)) p.X -= 32.0f;
    if (loot_drops::SolidAt(grid, row(), column() - 1)) p.X += 32.0f;
    return p;
}

namespace {
namespace loot_drops {

// The rules above on the shared state, as the loot service the kinds ask.
class ShellLootDrops final : public LootService {
public:
    void DropLoot(int rolls, fw::Vector2 position) override;
    void DropPickup(int count, fw::Vector2 position) override;
};

}  // namespace loot_drops
}  // namespace

LootService& LootDrops::Service() {
    static loot_drops::ShellLootDrops service;
    return service;
}

void loot_drops::ShellLootDrops::DropLoot(int rolls, fw::Vector2 position) {
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    const std::shared_ptr<Player> player = GameState::PlayerInstance;
    if (!level || !player) return;

    // The rare reward object: one at a time, only in busy rooms, for a sturdy player not already
    // under a boost.
    const bool rewardPresent = std::any_of(level->Objects.begin(), level->Objects.end(),
                                           [](const auto& object) { return object->IsLootReward(); });
    // The draw stands last, so it is taken only when the other conditions hold; 966 to 999 pass,
    // 34 in 1000.
    if (!player->Riding && level->Foes.size() > 13 && player->MaxHealth > 15 && player->EnergyBoostTimer < 1 &&
        player->PowerUpTimer < 1 && !rewardPresent && GameState::SharedRandom.Next(1000) > 965) {
        const fw::Vector2 at = LootDrops::NudgeFromSolid(level->Collision, position);
        bool added = false;
        // A draw of 1 for a player without weapons adds nothing, and then no sound plays either.
        if (GameState::SharedRandom.Next(2) == 0) {
            level->Objects.push_back(std::make_shared<PowerUpItem>(at));
            added = true;
        } else if (!player->Weapons.empty()) {
            level->Objects.push_back(std::make_shared<EnergyBoost>(at));
            added = true;
        }
        if (added) GameState::PlaySound(cue::CueLootObject, query::CameraPosition(at));
    }

    // Money: the limit is tested once, so a call that starts below it may pass it.
    if (GameState::LootDropCount < 5) {
        for (int i = 0; i < rolls; ++i) {
            // Draws 0 to 9 pass, so each roll has one chance in fifteen.
            if (GameState::SharedRandom.Next(150) < 10) {
                ++GameState::LootDropCount;
                GameState::Pickups.push_back(loot_drops::ThrownPickup(position, 4));
            }
        }
    }

    // Health: two drops per level at most, 5000 ms apart, likelier the more health is missing.
    if (GameState::PickupDropCount < 2 && player->Health < player->MaxHealth && GameState::PickupDropCooldown < 1) {
        fw::Log::Line(log::LogHealthDropCheck);
        const LootDrops::HealthRow row = LootDrops::HealthDropRow(player->Health, player->MaxHealth);
        // Count is tested first, so the empty row, whose LogLine is null, takes no draw. Limit 235
        // lets 236 to 249 through, 14 in 250.
        if (row.Count > 0 && GameState::SharedRandom.Next(250) > row.Limit) {
            DropPickup(row.Count, position);
            fw::Log::Line(row.LogLine);
        }
    }
}

// Tests no limit itself. A call counts once however many pickups it throws, and a direct call also
// holds back DropLoot's health drops.
void loot_drops::ShellLootDrops::DropPickup(int count, fw::Vector2 position) {
    GameState::PickupDropCooldown = 5000;
    ++GameState::PickupDropCount;
    for (int i = 0; i < count; ++i) GameState::Pickups.push_back(loot_drops::ThrownPickup(position, 2));
}

}  // namespace game
