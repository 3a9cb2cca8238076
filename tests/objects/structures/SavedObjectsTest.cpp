// What the slot keeps of a level's objects: a block broken and a gate opened in one visit stay so after
// the slot is saved and continued and the level is read again; barriers switched by a lever too.
#include <memory>

#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/KindNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/SavedSlotTestSupport.h"
#include "objects/structures/ExtendingBarrier.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/LeverPanel.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"

namespace game {
namespace {

class SavedObjectsTest : public test::SavedSlotTest<test::ObjectTest> {
protected:
    SavedObjectsTest() : SavedSlotTest("ember-objects", "vault.tmx") {}

    // The room as its file describes it: a block, a shatter block, a breakable, a gate opening from
    // the left, a lever and a barrier of channel 2.
    std::shared_ptr<Level> ReadRoom(const std::string& name = "vault.tmx") {
        using namespace key;
        test::LevelFile file;
        file.Objects = test::Object(kind::KindHitBreakBlock, 160, 160) +
                       test::Object(kind::KindShatterBlock, 176, 160) +
                       test::Object(kind::KindShootableBreakable, 192, 160) +
                       test::Object(kind::KindProximityGate, 256, 112, {{KeyGateOpenSide, "-1"}}) +
                       test::Object(kind::KindLeverPanel, 64, 160, {{KeyLeverChannel, "2"}}) +
                       test::Object(kind::KindExtendingBarrier, 320, 96, {{KeyBarrierChannel, "2"}});
        auto read = test::LoadLevel(file, name);
        EXPECT_NE(read, nullptr);
        return read;
    }
};

TEST_F(SavedObjectsTest, BrokenBlocksAndAnOpenedGateStaySoAfterASaveAndAContinue) {
    level = ReadRoom();
    MainGame::CurrentLevel = level;
    auto block = test::First<HitBreakBlock>(level->Objects);
    auto shatter = test::First<ShatterBlock>(level->Objects);
    auto breakable = test::First<ShootableBreakable>(level->Objects);
    auto gate = test::First<ProximityGate>(level->Objects);
    ASSERT_TRUE(block && shatter && breakable && gate);
    block->CountHit(true);
    block->Update(Time());
    shatter->Shatter();
    breakable->OnAreaHit();
    player->Position = gate->Position - fw::Vector2(100.0f, 0.0f);
    gate->Update(Time());
    ASSERT_FALSE(gate->Closed);
    ASSERT_EQ(progress->UsedObjects.size(), 4u);

    SaveAndContinue();
    EXPECT_EQ(progress->UsedObjects.size(), 4u) << "read into an emptied record: no entry twice";
    auto again = ReadRoom();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(test::First<HitBreakBlock>(again->Objects), nullptr);
    EXPECT_EQ(test::First<ShatterBlock>(again->Objects), nullptr);
    EXPECT_EQ(test::First<ShootableBreakable>(again->Objects), nullptr);
    auto reopened = test::First<ProximityGate>(again->Objects);
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->Closed);
    EXPECT_EQ(reopened->BarHeight, 0);
    // The same room under another name knows nothing of it.
    auto other = ReadRoom("vault_b.tmx");
    EXPECT_NE(test::First<HitBreakBlock>(other->Objects), nullptr);
    EXPECT_TRUE(test::First<ProximityGate>(other->Objects)->Closed);
}

TEST_F(SavedObjectsTest, ALeversWorkOutlivesASaveAndAContinue) {
    level = ReadRoom();
    MainGame::CurrentLevel = level;
    auto lever = test::First<LeverPanel>(level->Objects);
    auto barrier = test::First<ExtendingBarrier>(level->Objects);
    ASSERT_TRUE(lever && barrier);
    player->Position = lever->Position;
    player->OnGround = true;
    Keys({InputState::ActionKey});
    lever->OnTouch(Player::AxisHorizontal);
    ASSERT_FALSE(barrier->Extended);

    SaveAndContinue();
    auto again = ReadRoom();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(test::First<LeverPanel>(again->Objects)->On);
    auto bar = test::First<ExtendingBarrier>(again->Objects);
    EXPECT_FALSE(bar->Extended);
    for (int i = 0; i < 6; ++i) bar->Update(Time());
    EXPECT_FLOAT_EQ(bar->Size.Y, 0.0f) << "it shrinks away in its first six frames";
}

}  // namespace
}  // namespace game
