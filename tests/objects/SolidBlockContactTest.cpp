/*
 * Checks what a solid block does to a player who runs into it, mostly through a HitBreakBlock,
 * with a ShatterBlock and a PickupBlock for the differences. Each case sets the player's place,
 * speed and flags by hand, calls OnTouch for one axis and reads the changed player back. OnTouch
 * takes no player argument: the block works on MainGame::PlayerInstance, which the fixture
 * installs before each test.
 */
#include "objects/ObjectTestSupport.h"
#include "objects/SolidBlockContact.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/PickupBlock.h"
#include "objects/structures/ShatterBlock.h"

namespace game {
namespace {

using test::ObjectTest;
using SolidBlockTest = ObjectTest;

// The expected places are measured from this point: a landing puts the player at 640 - 64 = 576, a
// head bump at 640 + 64 = 704.
const fw::Vector2 CentreOfTheBlock{640.0f, 640.0f};

TEST_F(SolidBlockTest, VerticalContactLandsOrBumpsByTopEdge) {
    const struct {
        float Py, Vy;
        float ExpectedY, ExpectedVy;
        bool Landed;
    } cases[] = {
        {640.0f, 5.0f, 576.0f, 0.0f, true},       // top edges level: a landing
        {600.0f, 9.0f, 576.0f, 0.0f, true},       // falling into the top
        {660.0f, -15.0f, 704.0f, -12.0f, false},  // fast rise clamped at the head bump
        {660.0f, -7.0f, 704.0f, -7.0f, false},    // slow rise kept
    };
    for (const auto& c : cases) {
        // The player object is shared by the rows, so each field the contact may change is set
        // again before the next row.
        player->Position = {630.0f, c.Py};
        player->Velocity = {0.0f, c.Vy};
        player->OnGround = false;
        player->WasOnGround = true;
        player->DoubleJumpUsed = true;
        player->Boosting = true;
        HitBreakBlock block(CentreOfTheBlock);
        block.OnTouch(Player::AxisVertical);
        EXPECT_FLOAT_EQ(player->Position.Y, c.ExpectedY) << c.Py;
        EXPECT_FLOAT_EQ(player->Velocity.Y, c.ExpectedVy) << c.Py;
        EXPECT_EQ(player->OnGround, c.Landed) << c.Py;
        // A landing gives the double jump back and stops the jet; a head bump leaves both flags as
        // they were.
        EXPECT_EQ(player->DoubleJumpUsed, !c.Landed) << c.Py;
        EXPECT_EQ(player->Boosting, !c.Landed) << c.Py;
        if (c.Landed) {
            EXPECT_FLOAT_EQ(player->FallTerm, 1.0f);
        }
    }
}

TEST_F(SolidBlockTest, SidewaysPushDependsOnGroundAndRightKey) {
    const struct {
        float Px;
        bool OnGround;
        bool HoldRight;
        float ExpectedX;
        bool WallLeft, WallRight;
    } cases[] = {
        {630.0f, true, false, 640.0f - 56.0f, false, false},  // walking into the left face
        {630.0f, false, false, 640.0f - 57.0f, false, true},  // in the air, not pushing: contact ends
        {630.0f, false, true, 640.0f - 56.0f, false, true},   // in the air, pushing right: contact stays
        {650.0f, false, false, 640.0f + 56.0f, true, false},  // from the right
    };
    for (const auto& c : cases) {
        // The keyboard state is static and outlives a row, so it is emptied before the one row
        // that holds a key.
        Keys({});
        if (c.HoldRight) Keys({InputState::RightKey});
        player->Position = {c.Px, 640.0f};
        player->Velocity = {3.0f, 2.0f};
        player->OnGround = c.OnGround;
        player->Boosting = false;
        player->WallLeft = player->WallRight = false;
        HitBreakBlock block(CentreOfTheBlock);
        block.OnTouch(Player::AxisHorizontal);
        EXPECT_FLOAT_EQ(player->Position.X, c.ExpectedX) << c.Px;
        EXPECT_FLOAT_EQ(player->Velocity.X, 0.0f);
        EXPECT_EQ(player->WallLeft, c.WallLeft) << c.Px;
        EXPECT_EQ(player->WallRight, c.WallRight) << c.Px;
        // In the air the fall speed of 2 becomes -4 on contact with either side; on the ground it
        // stays 2.
        EXPECT_FLOAT_EQ(player->Velocity.Y, c.OnGround ? 2.0f : -4.0f) << "wall slide holds the fall";
    }
}

// Covers the two airborne cases that get no wall contact: rising at -13, and the jet running. The
// jet case uses the same fall speed of 2 that the sideways test sees turned into -4, so an
// unchanged 2 shows that the slide was skipped.
TEST_F(SolidBlockTest, FastRiseAlongSideOrJetGetsNoWallFlag) {
    for (const bool jet : {false, true}) {
        player->Position = {630.0f, 640.0f};
        player->Velocity = {0.0f, jet ? 2.0f : -13.0f};
        player->OnGround = false;
        player->Boosting = jet;
        player->WallRight = false;
        player->WallJumpLock = 5;
        HitBreakBlock(CentreOfTheBlock).OnTouch(Player::AxisHorizontal);
        EXPECT_FALSE(player->WallRight);
        EXPECT_EQ(player->WallJumpLock, 5);
        EXPECT_FLOAT_EQ(player->Velocity.Y, jet ? 2.0f : -13.0f);
    }
}

TEST_F(SolidBlockTest, KindsDifferOnlyWhereTheyShould) {
    // A shatter block's landing leaves the jet running; a pickup block clamps the bump at -9.
    player->Position = {630.0f, 600.0f};
    player->Boosting = true;
    ShatterBlock(CentreOfTheBlock).OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    EXPECT_TRUE(player->Boosting);

    player->Position = {630.0f, 660.0f};
    // -11 lies between the two limits: a HitBreakBlock, which clamps at -12, would keep it, while
    // the pickup block cuts it to -9.
    player->Velocity = {0.0f, -11.0f};
    PickupBlock(CentreOfTheBlock).OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Velocity.Y, -9.0f);
}

TEST_F(SolidBlockTest, DeadBlockAndAbsentPlayerDoNothing) {
    HitBreakBlock block(CentreOfTheBlock);
    block.Alive = false;
    // From this height a live block would lift the player to 576, so an unchanged 600 shows that
    // the contact was ignored.
    player->Position = {630.0f, 600.0f};
    block.OnTouch(Player::AxisVertical);
    EXPECT_FLOAT_EQ(player->Position.Y, 600.0f);
    MainGame::PlayerInstance.reset();
    HitBreakBlock(CentreOfTheBlock).OnTouch(Player::AxisVertical);  // no player: no crash
}

}  // namespace
}  // namespace game
