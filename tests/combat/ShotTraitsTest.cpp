/*
 * Compares the yes or no answers of the shot kinds with a table of expected values. RowsOfTraits
 * pairs a label and a small factory with seven expected answers, and the single test builds a shot
 * from each row and asks it the seven questions through the base class. No shot is updated or
 * added to the live list, so only the answers themselves are under test. A new kind of shot needs
 * one more row, and a new question needs a field, a column and a check.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BeamGunBeam.h"
#include "combat/BombGunShot.h"
#include "combat/ChargeShot.h"
#include "combat/ClusterFragment.h"
#include "combat/ClusterShell.h"
#include "combat/DroppedShot.h"
#include "combat/GeneratedObjectShot.h"
#include "combat/HeavyShot.h"
#include "combat/HomingMissile.h"
#include "combat/LobbedBall.h"
#include "combat/ProbeShot.h"
#include "combat/RapidShot.h"
#include "combat/ShotTestSupport.h"
#include "combat/SpreadShot.h"
#include "combat/StraightMissile.h"
#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"

namespace game {
namespace {

class ShotTraitsTest : public test::ShotTest {};

// What blocks, foes and bosses ask of a shot, answered by each kind. A kind left out answers as the
// base does (every trait false), which the foe shot row stands for.
struct Traits {
    // Printed when a check fails, since the loop would not otherwise show which row was wrong.
    const char* Name;
    // A factory instead of a finished shot, so the table holds no shots and one exists only while
    // its row is being checked.
    std::function<std::shared_ptr<Projectile>()> Make;
    // The rows fill these flags by position, so their order must match the table's columns.
    // Swapping two would still compile and would quietly test the wrong trait.
    bool BreaksBlocksAtOnce;
    bool ShattersBlocks;
    bool HurtsFoeSegments;
    bool PassesArmour;
    // Separate from breaking blocks at once: the heavy shot answers yes to both, the bomb only to
    // the breaking.
    bool StrikesHeavy;
    bool BossesStopItForBonus;
    bool BossesTakeFixedDamage;
};

// The factories capture the position and velocity by copy, which they need because they are called
// after this function has returned.
std::vector<Traits> RowsOfTraits() {
    const fw::Vector2 at(400.0f, 300.0f);
    // Shared by the kinds that take a velocity; the beam takes an angle instead, and the homing
    // missile also gets a null target.
    const fw::Vector2 v(10.0f, 0.0f);
    // clang-format off
    return {
        //                                                                                    blocks shatter segments armour heavy bonus fixed
        {"returning 40", [=] { return std::make_shared<TripleShotSide>(at, v); },                 false, false, true,  false, false, true,  false},
        {"returning 41", [=] { return std::make_shared<TripleShotUp>(at, v); },                 false, false, true,  false, false, true,  false},
        {"homing 42",    [=] { return std::make_shared<HomingMissile>(at, v, 0.0f, nullptr); },  false, false, true,  false, false, false, false},
        {"missile 43",   [=] { return std::make_shared<StraightMissile>(at, v, 90.0f); },          false, false, true,  false, false, false, false},
        {"shot 44",      [=] { return std::make_shared<ClusterFragment>(at, v); },                 false, false, true,  false, false, false, false},
        {"shot 45",      [=] { return std::make_shared<ProbeShot>(at, v); },                 false, false, true,  false, false, false, false},
        {"lobbed 46",    [=] { return std::make_shared<ClusterShell>(at, v); },                 false, false, true,  false, false, false, false},
        {"beam 47",      [=] { return std::make_shared<BeamGunBeam>(at, BeamGunBeam::AngleRight); }, false, false, false, true, false, false, false},
        {"charge 48",    [=] { return std::make_shared<ChargeShot>(at, v); },                 false, false, true,  false, false, false, false},
        {"heavy 49",     [=] { return std::make_shared<HeavyShot>(at, v); },                 true,  false, true,  false, true,  false, false},
        {"rapid 50",     [=] { return std::make_shared<RapidShot>(at, v, 0); },              false, false, true,  false, false, false, false},
        {"spread 51",    [=] { return std::make_shared<SpreadShot>(at, v); },                 false, false, true,  false, false, false, false},
        {"bomb 52",      [=] { return std::make_shared<BombGunShot>(at, v); },                 true,  false, true,  false, false, false, false},
        {"dropped",      [=] { return std::make_shared<DroppedShot>(at, v); },                  false, true,  false, false, false, false, true},
        {"generated 53", [=] { return std::make_shared<GeneratedObjectShot>(at, v); },                 false, false, false, false, false, false, false},
        {"foe shot 07",  [=] { return std::make_shared<LobbedBall>(at, v); },                    false, false, false, false, false, false, false},
    };
    // clang-format on
}

TEST_F(ShotTraitsTest, EachShotKindAnswersWhatBlocksFoesAndBossesAskOfIt) {
    for (const Traits& row : RowsOfTraits()) {
        // Held as a base pointer so that the calls go through virtual dispatch, as they do for a
        // caller that knows only Projectile.
        const std::shared_ptr<Projectile> shot = row.Make();
        // These checks do not stop the test on failure, so one run reports every wrong answer in
        // the table.
        EXPECT_EQ(shot->BreaksBlocksAtOnce(), row.BreaksBlocksAtOnce) << row.Name;
        EXPECT_EQ(shot->ShattersBlocks(), row.ShattersBlocks) << row.Name;
        EXPECT_EQ(shot->HurtsFoeSegments(), row.HurtsFoeSegments) << row.Name;
        EXPECT_EQ(shot->PassesArmour(), row.PassesArmour) << row.Name;
        EXPECT_EQ(shot->StrikesHeavy(), row.StrikesHeavy) << row.Name;
        EXPECT_EQ(shot->BossesStopItForBonus(), row.BossesStopItForBonus) << row.Name;
        EXPECT_EQ(shot->BossesTakeFixedDamage(), row.BossesTakeFixedDamage) << row.Name;
    }
}

}  // namespace
}  // namespace game
