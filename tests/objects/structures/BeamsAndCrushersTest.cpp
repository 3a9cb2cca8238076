// Arrow blocks, beam emitters and crushers: the slide and what stops it, the beams' paths cut by
// cells and arrow blocks, the crusher's cycle, and where each pushes, carries or kills the player.
#include <memory>

#include "level/CollisionValues.h"
#include "level/LevelFileContext.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/BeamEmitter.h"
#include "objects/structures/Crusher.h"

namespace game {
namespace {

// Objects under test stand in level->Objects, where they can find one another, and UpdatePass runs
// them in the order they were placed. Tables of cases share one fixture, so each case clears the
// objects, and where needed the grid and the player, before it builds its own scene.
class MechanismTest : public test::ObjectTest {
protected:
    // Creates the object at the given place and adds it to the level, so that UpdatePass runs it
    // and other objects can meet it. The returned pointer shares ownership, so it stays valid
    // after Objects is cleared.
    template <class T>
    std::shared_ptr<T> Place(fw::Vector2 at) {
        auto object = std::make_shared<T>(at);
        level->Objects.push_back(object);
        return object;
    }
    void UpdatePass(int ms = 16) {
        // The index and the fresh size on each turn keep the loop valid should an Update add an
        // object, where a range-for could be left with dangling iterators.
        for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->Update(Time(ms));
    }
    // Row comes before column, the reverse of x and y. A cell is 64 units wide and high: row 10,
    // column 11 covers x from 704 to 768 and y from 640 to 704.
    void Solid(int row, int column, int value = collision::Solid) { level->Collision.Set(row, column, value); }
    // Replaces the fixture's pointer and the game's together, so the objects act on the same
    // player the test checks. A new player also drops the death, flags and timers of the case
    // before.
    void FreshPlayer() { MainGame::PlayerInstance = player = std::make_shared<Player>(); }
    bool Dead() const { return player->DeathTimer > 0.0f; }
};

// ---- Arrow blocks -------------------------------------------------------------------------------

TEST_F(MechanismTest, ArrowBlockSlidesOneTileTheArrowsWay) {
    const struct {
        int Direction;
        int TurnAfter;  // frames before a heavy shot turns it; 0: never
        fw::Vector2 End;
    } cases[] = {
        {ArrowBlock::Right, 0, {704.0f, 640.0f}},  {ArrowBlock::Left, 0, {576.0f, 640.0f}},
        {ArrowBlock::Up, 0, {640.0f, 576.0f}},     {ArrowBlock::Down, 0, {640.0f, 704.0f}},
        {ArrowBlock::Right, 10, {660.0f, 684.0f}},  // the rest of the slide follows the new arrow
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto block = Place<ArrowBlock>({640.0f, 640.0f});
        block->Parameter.X = static_cast<float>(c.Direction);
        // A counter of 0 starts the slide. It then counts units travelled, two for each update,
        // until a whole tile of 64 is done.
        block->MoveCounter = 0;  // a shot started it
        block->Frame = ArrowBlock::StruckFrame;
        for (int frame = 1; frame <= 32; ++frame) {
            // Adding 1 to Right gives Down. Ten updates to the right make 640 + 20 = 660, and the
            // remaining 22 downward make 640 + 44 = 684: the turn does not restart the count.
            if (frame - 1 == c.TurnAfter && c.TurnAfter > 0) block->Parameter.X += 1.0f;
            UpdatePass();
            // After 31 updates the counter reads 62; the 32nd completes the 64 units and puts the
            // block to rest, so 64 itself is never seen.
            EXPECT_EQ(block->MoveCounter, frame < 32 ? 2 * frame : ArrowBlock::Resting) << frame;
            if (frame < 32) {
                EXPECT_GE(block->Frame, ArrowBlock::StruckFrame) << "the sliding border frames";
            }
        }
        EXPECT_EQ(block->Position, c.End) << c.Direction;
        // One more pass shows that a resting block does not set off again by itself.
        UpdatePass();
        EXPECT_EQ(block->Position, c.End) << "at rest";
    }
}

TEST_F(MechanismTest, ArrowBlockStopsAtCellsAndAtOtherBlocks) {
    // Pressed against a wall less than a tile away for the rest of its count.
    Solid(10, 11);
    // The wall's face is at 11 x 64 = 704 and the block is 64 wide, so it has 640 - 620 = 20 units
    // to go. It covers them in ten updates and then only counts.
    auto block = Place<ArrowBlock>({620.0f, 640.0f});
    block->Parameter.X = ArrowBlock::Right;
    block->MoveCounter = 0;
    for (int i = 0; i < 20; ++i) UpdatePass();
    EXPECT_EQ(block->Position.X, 640.0f);
    EXPECT_EQ(block->MoveCounter, 40) << "a wall does not end the slide";
    // Twenty updates and these twelve make the full 32, the length of a slide with nothing in its
    // way.
    for (int i = 0; i < 12; ++i) UpdatePass();
    EXPECT_EQ(block->Position.X, 640.0f);
    EXPECT_EQ(block->MoveCounter, ArrowBlock::Resting);

    // Side by side: it stops at its neighbour's face at once, aligned; the neighbour stays.
    level->Objects.clear();
    // An empty grid takes the wall away, so only the neighbour can stop the block.
    level->Collision = CollisionGrid(40, 20);
    auto mover = Place<ArrowBlock>({640.0f, 320.0f});
    auto neighbour = Place<ArrowBlock>({704.0f, 320.0f});
    mover->Parameter.X = ArrowBlock::Right;
    mover->MoveCounter = 0;
    // The mover's right side, 640 + 64, already lies on the neighbour's face at 704. One update
    // ends the slide, unlike at a wall, where the count would go on.
    UpdatePass();
    EXPECT_EQ(mover->Position, fw::Vector2(640.0f, 320.0f));
    EXPECT_EQ(mover->MoveCounter, ArrowBlock::Resting);
    EXPECT_EQ(neighbour->Position, fw::Vector2(704.0f, 320.0f));
    EXPECT_EQ(neighbour->MoveCounter, ArrowBlock::Resting);

    // A block out of line meets the neighbour part way and is aligned down to the grid.
    mover->Position = {600.0f, 330.0f};
    mover->MoveCounter = 0;
    // The gap is 704 - 664 = 40 units, about twenty updates, so the neighbour ends the slide
    // before the limit of 32. Y drops from 330 to 320 because 330 lies in row 5, which starts at 5
    // x 64.
    for (int i = 0; i < 32 && mover->MoveCounter != ArrowBlock::Resting; ++i) UpdatePass();
    EXPECT_EQ(mover->Position, fw::Vector2(640.0f, 320.0f));
}

TEST_F(MechanismTest, ArrowBlockCarriesPushesAndCrushesThePlayer) {
    // Standing on a block that a shot sets sliding right: carried in the shot's frame, then in every
    // frame but the last step's: 64 units in all.
    auto block = Place<ArrowBlock>({640.0f, 640.0f});
    block->Parameter.X = ArrowBlock::Right;
    player->Position = {650.0f, 576.0f};
    block->MoveCounter = 0;  // the shot, after the objects' update
    // Frame 0 has a touch but no update, matching a shot that comes after the objects have moved.
    // Touches 0 to 31 carry him 2 units each, 64 in all; at frame 32 the block is already at rest
    // and carries no further.
    for (int frame = 0; frame <= 32; ++frame) {
        if (frame > 0) UpdatePass();
        // Sinking him a little each frame gives the vertical touch something to correct. It sets
        // him back on top at 640 - 64 = 576.
        player->Position.Y += 3.0f;  // gravity into the block
        block->OnTouch(Player::AxisVertical);
        EXPECT_EQ(player->Position.Y, 576.0f);
        EXPECT_EQ(player->Velocity.Y, 2.0f) << "a landing on a block leaves a speed of 2";
    }
    EXPECT_EQ(player->Position.X, 650.0f + 64.0f);
    EXPECT_FALSE(Dead());

    // His box runs from X + 8 to X + 56 and is 64 high. One step to the right puts the block's
    // right face at 642 + 64 = 706, so he ends at 706 - 8 = 698; one step to the left puts its
    // left face at 638, so he ends at 638 - 56 = 582. A push alone does not kill: the rows that
    // die also have a contact flag set.
    const struct {
        int Direction;
        fw::Vector2 Player;
        bool HeadBump, OnGround, WallLeft;
        fw::Vector2 Expected;
        bool Dies;
    } cases[] = {
        {ArrowBlock::Up, {650.0f, 576.0f}, false, true, false, {650.0f, 574.0f}, false},   // lifted
        {ArrowBlock::Up, {650.0f, 576.0f}, true, true, false, {650.0f, 574.0f}, true},     // into a ceiling
        {ArrowBlock::Down, {630.0f, 705.0f}, false, true, false, {630.0f, 706.0f}, true},  // onto the floor
        {ArrowBlock::Down, {630.0f, 705.0f}, false, false, false, {630.0f, 706.0f}, false},
        {ArrowBlock::Right, {697.0f, 640.0f}, false, true, false, {698.0f, 640.0f}, false},  // pushed
        {ArrowBlock::Right, {697.0f, 640.0f}, false, true, true, {698.0f, 640.0f}, true},    // against a wall
        {ArrowBlock::Left, {590.0f, 640.0f}, false, true, false, {582.0f, 640.0f}, false},
    };
    for (const auto& c : cases) {
        FreshPlayer();
        level->Objects.clear();
        auto b = Place<ArrowBlock>({640.0f, 640.0f});
        b->Parameter.X = static_cast<float>(c.Direction);
        b->MoveCounter = 0;
        player->Position = c.Player;
        player->HeadBump = c.HeadBump;
        player->OnGround = c.OnGround;
        player->WallLeft = c.WallLeft;
        // The push comes from the block's own Update; no touch is made here. The flags therefore
        // have to be set beforehand, as the block reads them while it moves.
        UpdatePass();
        EXPECT_EQ(player->Position, c.Expected) << c.Direction << " " << c.Player.X;
        EXPECT_EQ(Dead(), c.Dies) << c.Direction << " " << c.Player.X;
    }
}

TEST_F(MechanismTest, ArrowBlockBumpedFromBelowMarksTheCeiling) {
    auto block = Place<ArrowBlock>({640.0f, 640.0f});
    player->Position = {650.0f, 680.0f};
    player->Velocity = {0.0f, -15.0f};
    block->OnTouch(Player::AxisVertical);
    // He is put right under the block, whose lower face is at 640 + 64 = 704.
    EXPECT_EQ(player->Position.Y, 704.0f);
    // The bump slows his rise from 15 to 12 and does not stop it.
    EXPECT_EQ(player->Velocity.Y, -12.0f);
    EXPECT_TRUE(player->HeadBump);
    player->Position = {600.0f, 650.0f};  // from the side: the blocks' push
    player->OnGround = true;
    block->OnTouch(Player::AxisHorizontal);
    // His box ends at X + 56, so at 584 it just meets the block's left face at 640.
    EXPECT_EQ(player->Position.X, 640.0f - 56.0f);
}

// ---- Beam emitters ------------------------------------------------------------------------------

// An emitter that stands still at (640, 640): its centre is cell (row 10, column 10).
std::shared_ptr<BeamEmitter> StillEmitter(Level& level) {
    auto e = std::make_shared<BeamEmitter>(fw::Vector2(640.0f, 640.0f));
    // Mode -1 selects none of the paths, so the emitter keeps its place while Update still works
    // out its beams.
    e->Mode = -1;
    level.Objects.push_back(e);
    return e;
}

TEST_F(MechanismTest, BeamsRunToTheFirstStoppingCell) {
    auto e = StillEmitter(*level);
    // A beam ends at the face turned towards the emitter. For a cell above or to the left that is
    // its far edge in the grid, (5 + 1) x 64 = 384; for one below or to the right it is its start,
    // 14 x 64 = 896.
    Solid(5, 10);                       // above: face at 384
    Solid(8, 10, collision::FoeWall);   // the vertical beams pass foe walls
    Solid(14, 10);                      // below: face at 896
    Solid(17, 10);                      // beyond the first: never reached
    Solid(10, 15, collision::FoeWall);  // right: the horizontal beams stop at foe walls, face at 960
    Solid(10, 3);                       // left: face at 256
    UpdatePass();
    // Lengths are measured from the emitter's centre, 640 + 32 = 672, and not from its edge.
    EXPECT_EQ(e->UpLength, 672 - 384);
    EXPECT_EQ(e->DownLength, 896 - 672);
    EXPECT_EQ(e->RightLength, 960 - 672);
    EXPECT_EQ(e->LeftLength, 672 - 256);
    // With no cell its way a beam keeps its last length.
    level->Collision = CollisionGrid(40, 20);
    // The new grid has a cell only below, its face at 12 x 64 = 768, so the downward beam alone
    // gets a new length.
    Solid(12, 10);
    UpdatePass();
    EXPECT_EQ(e->UpLength, 672 - 384);
    EXPECT_EQ(e->DownLength, 768 - 672);
    EXPECT_EQ(e->RightLength, 960 - 672);
    // A beam that is off is not worked at all.
    e->BeamDown = false;
    level->Collision = CollisionGrid(40, 20);
    // This cell would give 960 - 672 = 288 if the beam were still worked out; the old 96 must
    // stay.
    Solid(15, 10);
    UpdatePass();
    EXPECT_EQ(e->DownLength, 768 - 672);
}

// The upward strip is 16 wide, from x 664 to 680, and the strip to the right covers the same span
// in y. A block at (656, 500) reaches into the upward one and its lower face is at 564, which
// leaves 672 - 564 = 108. One at x 681 starts just past the strip and cuts nothing.
TEST_F(MechanismTest, ArrowBlocksCutTheBeamsAtTheNearestFace) {
    const struct {
        std::vector<fw::Vector2> Blocks;
        int Up, Right;
    } cases[] = {
        {{}, 288, 288},
        {{{656.0f, 500.0f}}, 672 - 564, 288},                    // one in the upward strip
        {{{656.0f, 500.0f}, {640.0f, 420.0f}}, 672 - 564, 288},  // the nearest decides
        {{{640.0f, 420.0f}, {656.0f, 500.0f}}, 672 - 564, 288},  // in either order
        {{{656.0f, 200.0f}}, 288, 288},                          // beyond the wall: outside the strip
        {{{800.0f, 660.0f}}, 288, 800 - 672},
        {{{670.0f, 672.0f}}, 288, 0},  // overlapping the emitter: cut to 0
        {{{900.0f, 600.0f}, {800.0f, 660.0f}}, 288, 800 - 672},
        {{{681.0f, 500.0f}}, 288, 288},  // beside the 16-wide strip
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        level->Collision = CollisionGrid(40, 20);
        // These two walls give both beams 288 when no block is in the way. A block at y 200 ends
        // at 264, above the wall's face at 384, so it cannot matter.
        Solid(5, 10);
        Solid(10, 15);
        auto e = StillEmitter(*level);
        for (const auto& at : c.Blocks) Place<ArrowBlock>(at);
        e->Update(Time());
        EXPECT_EQ(e->UpLength, c.Up) << c.Blocks.size();
        // The block at (670, 672) has its left face 2 units behind the centre at 672. The length
        // stops at 0 there and does not go negative.
        EXPECT_EQ(e->RightLength, c.Right) << c.Blocks.size();
        // The box starts at the beam's far end and runs down to the centre, with 8 units on each
        // side of it.
        EXPECT_EQ(e->BeamBox(BeamEmitter::BeamUpward, e->UpLength), fw::Rectangle(664, 672 - c.Up, 16, c.Up));
    }
}

TEST_F(MechanismTest, BeamsGiveTheHazardReactionToAPlayerOpenToIt) {
    const struct {
        float X;  // the player's X, standing in the downward beam
        float Hazard, Respawn;
        int PowerUp, Teleport;
        bool Struck;
    } cases
        [] =
            {
                {640.0f, 0.0f, 0.0f, 0, 0, true},
                {608.0f, 0.0f, 0.0f, 0, 0, false},  // his box ends where the strip starts: the drawn beam's edge
                {609.0f, 0.0f, 0.0f, 0, 0, true},
                {640.0f, 0.5f, 0.0f, 0, 0, true},   // a hold below 1 ms is over
                {640.0f, 1.0f, 0.0f, 0, 0, false},  // already held
                {640.0f, 0.0f, 500.0f, 0, 0, false},
                {640.0f, 0.0f, 0.0f, 1, 0, false},
                {640.0f, 0.0f, 0.0f, 0, 2, false},
            };
    for (const auto& c : cases) {
        FreshPlayer();
        level->Objects.clear();
        level->Collision = CollisionGrid(40, 20);
        Solid(14, 10);
        auto e = StillEmitter(*level);
        // With the other three beams off, a strike can come only from the downward one, which runs
        // from 672 to the wall at 896 and passes him at Y 800.
        e->BeamUp = e->BeamLeft = e->BeamRight = false;
        player->Position = {c.X, 800.0f};
        player->HazardTimer = c.Hazard;
        player->RespawnTimer = c.Respawn;
        player->PowerUpTimer = c.PowerUp;
        player->TeleportPhase = c.Teleport;
        e->Update(Time());
        // 900 is the value a strike sets. Testing for any positive timer would be wrong, since the
        // rows that start with 0.5 or 1 are positive already.
        EXPECT_EQ(player->HazardTimer == 900.0f, c.Struck) << c.X << " " << c.Hazard;
    }
}

TEST_F(MechanismTest, EmitterPathsStayOnTheirLines) {
    const struct {
        int Mode;
        fw::Vector2 Velocity;
    } cases[] = {
        {BeamEmitter::ModeHorizontal, {2.0f, 0.0f}},    {BeamEmitter::ModeHorizontal, {3.0f, 0.0f}},
        {BeamEmitter::ModeVertical, {0.0f, -3.0f}},     {BeamEmitter::ModeClockwise, {2.0f, 0.0f}},
        {BeamEmitter::ModeAnticlockwise, {2.0f, 0.0f}}, {BeamEmitter::ModeClockwise, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto e = Place<BeamEmitter>({640.0f, 640.0f});
        e->Range = 20;
        e->RangeX = 40;
        e->Mode = c.Mode;
        e->Parameter = c.Velocity;
        LevelFileContext context("test");
        // Range, RangeX, Mode and the velocity must be set before this call, because it uses them
        // to place the emitter. For the rectangle modes it moves from the middle to the corner at
        // 640 - 40, 640 - 20.
        e->FinishReading(*level, context);
        // Both rectangle modes have values from ModeClockwise upward, so one comparison covers
        // them.
        const bool rectangle = c.Mode >= BeamEmitter::ModeClockwise;
        if (rectangle) {
            EXPECT_EQ(e->Position, fw::Vector2(600.0f, 620.0f)) << "the top-left corner";
        }
        // The horizontal path swings by Range, the same 20 that the vertical one uses; RangeX
        // counts only for the rectangles.
        const float halfX = c.Mode == BeamEmitter::ModeHorizontal ? 20.0f : 40.0f;
        const float halfY = 20.0f;
        bool movedX = false;
        bool movedY = false;
        // A lap of the rectangle is 2 x (80 + 40) = 240 units, or 120 updates at speed 2, so 400
        // passes cover more than three laps. The straight paths turn back many times, also at
        // speed 3, which does not divide the range of 20.
        for (int i = 0; i < 400; ++i) {
            const fw::Vector2 before = e->Position;
            UpdatePass();
            // Movement is noted pass by pass, because a path that closes on itself could end where
            // it began.
            movedX = movedX || e->Position.X != before.X;
            movedY = movedY || e->Position.Y != before.Y;
            EXPECT_GE(e->Position.X, 640.0f - halfX);
            EXPECT_LE(e->Position.X, 640.0f + halfX);
            EXPECT_GE(e->Position.Y, 640.0f - halfY);
            EXPECT_LE(e->Position.Y, 640.0f + halfY);
            if (rectangle) {
                // On the rectangle's edge, never inside it.
                const bool onEdge = e->Position.X == 600.0f || e->Position.X == 680.0f || e->Position.Y == 620.0f ||
                                    e->Position.Y == 660.0f;
                EXPECT_TRUE(onEdge) << i;
            }
        }
        // With no velocity the emitter must stay put on both axes, even in a rectangle mode, once
        // it has been placed at the corner.
        const bool still = c.Velocity == fw::Vector2(0.0f, 0.0f);
        EXPECT_EQ(movedX, !still && c.Mode != BeamEmitter::ModeVertical) << c.Mode;
        EXPECT_EQ(movedY, !still && c.Mode != BeamEmitter::ModeHorizontal) << c.Mode;
    }
}

TEST_F(MechanismTest, ClockwiseEmitterTurnsRightDownLeftUp) {
    auto e = Place<BeamEmitter>({640.0f, 640.0f});
    e->Range = 20;
    e->RangeX = 40;
    LevelFileContext context("test");
    e->FinishReading(*level, context);
    // The list starts with the velocity left by FinishReading and grows only when the velocity
    // changes, so it holds one entry for each side.
    std::vector<fw::Vector2> turns{e->Parameter};
    // A lap takes 120 updates, so 130 include the turn back to the right but end before the next
    // corner, 40 updates further on.
    for (int i = 0; i < 130; ++i) {
        UpdatePass();
        if (e->Parameter != turns.back()) turns.push_back(e->Parameter);
    }
    const std::vector<fw::Vector2> expected{{2.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 0.0f}, {0.0f, -2.0f}, {2.0f, 0.0f}};
    EXPECT_EQ(turns, expected);
}

TEST_F(MechanismTest, AnEmitterOutsideTheGridKeepsItsBeamLengths) {
    // The last two points are the narrow ones. At (-40, -40) the centre is (-8, -8), which a plain
    // cast to int would turn into cell 0, inside the grid.
    for (const fw::Vector2 at : {fw::Vector2(-200.0f, 640.0f), fw::Vector2(640.0f, 5000.0f),
                                 fw::Vector2(-40.0f, -40.0f), fw::Vector2(1300.0f, 100.0f)}) {
        level->Objects.clear();
        auto e = StillEmitter(*level);
        e->Position = at;
        // All four lengths start at the same odd value, so any beam worked out by mistake would
        // show.
        e->UpLength = e->DownLength = e->LeftLength = e->RightLength = 100;
        e->Update(Time());
        EXPECT_EQ(e->UpLength, 100) << at.X << "," << at.Y;
        EXPECT_EQ(e->DownLength, 100);
        EXPECT_EQ(e->LeftLength, 100);
        EXPECT_EQ(e->RightLength, 100);
    }
}

// ---- Crushers -----------------------------------------------------------------------------------

TEST_F(MechanismTest, CrusherCycleOfAWideSidewaysCrusher) {
    auto crusher = Place<Crusher>({640.0f, 640.0f});
    // The reach is the long side less 128: here 256 - 128 = 128 units to the right.
    crusher->Size = {256.0f, 128.0f};
    // Travel fits 1 + distance / 4, rounded down: 2 units give 1, 126 give 32 and 128 give 33. The
    // step that finds the reach passed changes the state without gaining ground, and the update
    // that ends a wait does not move the crusher either, so the first step back is at frame 254.
    const struct {
        int Frame;
        float X;
        int State;
        int Travel;
    } checkpoints[] = {
        {1, 642.0f, Crusher::StateExtending, 1},          {64, 768.0f, Crusher::StateExtending, 33},
        {65, 768.0f, Crusher::StateWaitingExtended, 33},   // the overshoot is clamped back
        {252, 768.0f, Crusher::StateWaitingExtended, 33},  // 187 x 16 = 2992 ms
        {253, 768.0f, Crusher::StateRetracting, 33},       // the first total above 3000
        {254, 766.0f, Crusher::StateRetracting, 32},      {317, 640.0f, Crusher::StateRetracting, 1},
        {318, 640.0f, Crusher::StateWaitingHome, 1},      {506, 640.0f, Crusher::StateExtending, 1},
        {507, 642.0f, Crusher::StateExtending, 1},
    };
    int frame = 0;
    for (const auto& c : checkpoints) {
        // The frame count runs on from one checkpoint to the next, so the table must stay in
        // rising order.
        while (frame < c.Frame) {
            UpdatePass();
            ++frame;
        }
        EXPECT_EQ(crusher->Position.X, c.X) << c.Frame;
        EXPECT_EQ(crusher->State, c.State) << c.Frame;
        EXPECT_EQ(crusher->Travel, c.Travel) << c.Frame;
        EXPECT_EQ(crusher->Position.Y, 640.0f);
    }
}

TEST_F(MechanismTest, CrusherReachesAndVelocities) {
    const struct {
        fw::Vector2 Size, Velocity;
        // The size sets how far it goes and the sign of the velocity which way: 320 - 128 = 192
        // takes it from 640 up to 448 or down to 832.
        fw::Vector2 FarEnd;  // where the first wait finds it
    } cases[] = {
        {{128.0f, 128.0f}, {2.0f, 0.0f}, {640.0f, 640.0f}},   // no reach: it only waits
        {{128.0f, 320.0f}, {0.0f, -4.0f}, {640.0f, 448.0f}},  // up by 192
        {{128.0f, 320.0f}, {0.0f, 3.0f}, {640.0f, 832.0f}},   // down, the overshoot clamped
        {{256.0f, 128.0f}, {-2.0f, 0.0f}, {512.0f, 640.0f}},
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto crusher = Place<Crusher>({640.0f, 640.0f});
        crusher->Size = c.Size;
        crusher->Parameter = c.Velocity;
        // The loop ends with the first update that leaves the extending state. The limit only
        // keeps a crusher that never arrives from hanging the test.
        for (int i = 0; i < 200 && crusher->State == Crusher::StateExtending; ++i) UpdatePass();
        EXPECT_EQ(crusher->State, Crusher::StateWaitingExtended);
        EXPECT_EQ(crusher->Position, c.FarEnd) << c.Velocity.X << "," << c.Velocity.Y;
    }
    // A zero velocity never moves; its rod length settles at 1.
    level->Objects.clear();
    auto still = Place<Crusher>({640.0f, 640.0f});
    still->Parameter = {0.0f, 0.0f};
    // A wrong value is put in on purpose, to show that the rod length is worked out anew although
    // the crusher does not move.
    still->Travel = 40;
    for (int i = 0; i < 10; ++i) UpdatePass();
    EXPECT_EQ(still->Position, fw::Vector2(640.0f, 640.0f));
    // Without movement it never passes its reach, so it never gets to the first wait.
    EXPECT_EQ(still->State, Crusher::StateExtending);
    EXPECT_EQ(still->Travel, 1);
}

TEST_F(MechanismTest, CrusherContactSqueezes) {
    // The crusher's box: (640, 640) to (896, 768).
    const struct {
        // The axis decides both how he is moved out and which flag FlagSet stands for: CrushFlagA
        // for y, CrushFlagB for x. A flag already set means another crusher has touched him on
        // that axis, and the second contact kills.
        const char* Axis;
        fw::Vector2 Player;
        bool OnGround, HeadBump, FlagSet, WallLeft, WallRight;
        // Checked only for the rows he survives. Landing gives 640 - 64 = 576 and a push to the
        // right 896 - 8 = 888. To the left it is 640 - 56 = 584 on the ground, and one unit
        // further, 583, in the air.
        fw::Vector2 Expected;
        bool Dies;
    } cases[] = {
        {"y", {700.0f, 590.0f}, false, false, false, false, false, {700.0f, 576.0f}, false},  // lands on top
        {"y", {700.0f, 590.0f}, false, true, false, false, false, {700.0f, 576.0f}, true},    // head at a ceiling
        {"y", {700.0f, 590.0f}, false, false, true, false, false, {700.0f, 590.0f}, true},    // a second crusher
        {"y", {700.0f, 760.0f}, false, false, false, false, false, {700.0f, 768.0f}, false},  // bumped from below
        {"y", {700.0f, 760.0f}, true, false, false, false, false, {700.0f, 768.0f}, true},    // ...onto the floor
        {"y", {700.0f, 700.0f}, false, false, false, false, false, {700.0f, 700.0f}, false},  // inside: flag only
        {"x", {870.0f, 680.0f}, false, false, false, false, false, {888.0f, 680.0f}, false},  // pushed right
        {"x", {870.0f, 680.0f}, false, false, false, false, true, {888.0f, 680.0f}, true},    // into a wall
        {"x", {600.0f, 680.0f}, false, false, false, false, false, {583.0f, 680.0f}, false},
        {"x", {600.0f, 680.0f}, true, false, false, false, false, {584.0f, 680.0f}, false},
        {"x", {600.0f, 680.0f}, true, false, false, true, false, {584.0f, 680.0f}, true},
        {"x", {600.0f, 680.0f}, false, false, true, false, false, {600.0f, 680.0f}, true},
    };
    for (const auto& c : cases) {
        FreshPlayer();
        // The crusher is not put into the level, since only its touch is tested and it must not
        // move.
        auto crusher = std::make_shared<Crusher>(fw::Vector2(640.0f, 640.0f));
        crusher->Size = {256.0f, 128.0f};
        player->Position = c.Player;
        // Both parts of the speed are non-zero, so a landing visibly replaces the 5 with 2, while
        // a sideways push visibly leaves the 1.
        player->Velocity = {1.0f, 5.0f};
        player->OnGround = c.OnGround;
        player->HeadBump = c.HeadBump;
        player->WallLeft = c.WallLeft;
        player->WallRight = c.WallRight;
        (std::string(c.Axis) == "y" ? player->CrushFlagA : player->CrushFlagB) = c.FlagSet;
        crusher->OnTouch(c.Axis);
        EXPECT_EQ(Dead(), c.Dies) << c.Axis << " " << c.Player.X << "," << c.Player.Y;
        if (c.Dies) continue;
        EXPECT_EQ(player->Position, c.Expected) << c.Axis << " " << c.Player.X << "," << c.Player.Y;
        // Every contact he survives leaves the flag set, even the one from inside that does not
        // move him. That is how a second crusher learns of the first.
        EXPECT_TRUE(std::string(c.Axis) == "y" ? player->CrushFlagA : player->CrushFlagB);
        // Only the row that lands on top expects this height, so the landing's speed, fall term
        // and ground flag are checked for that one.
        if (c.Expected.Y == 576.0f) {
            EXPECT_EQ(player->Velocity.Y, 2.0f);
            EXPECT_EQ(player->FallTerm, 2.0f);
            EXPECT_TRUE(player->OnGround);
        }
        if (std::string(c.Axis) == "x") {
            EXPECT_EQ(player->Velocity.X, 1.0f) << "the crusher leaves his speed";
        }
    }
}

}  // namespace
}  // namespace game
