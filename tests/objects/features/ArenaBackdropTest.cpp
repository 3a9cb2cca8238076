// The travelling arena's backdrop: its layers' scroll and wrap, what it carries along with its
// floor, the split cycle that arms one row of splitting platforms at a time, and its drawing.
#include <memory>
#include <vector>

#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/features/ArenaBackdrop.h"
#include "objects/features/SplittingObject.h"
#include "player/ThrownObject.h"

namespace game {
namespace {

using ArenaBackdropTest = test::ObjectTest;

// One update moves the far layer by 2, the middle by 4, the near by 8 and the haze by 3. The first
// entries start just short of a wrap and the second ones at 100, so both outcomes are seen in a
// single step.
TEST_F(ArenaBackdropTest, EachLayerScrollsAtItsOwnSpeedAndWrapsByItsSpan) {
    ArenaBackdrop backdrop(fw::Vector2(0.0f, 0.0f));
    backdrop.FarOffsets[0] = -191;
    backdrop.MidOffsets[0] = -189;
    backdrop.NearOffsets[0] = -505;
    backdrop.NearOffsets[1] = 100;
    backdrop.FarOffsets[1] = 100;
    backdrop.MidOffsets[1] = 100;
    backdrop.HazeOffsets = {100, -190};
    backdrop.Update(Time());
    // -191 - 2 = -193 lies past a 192 wide piece, so the piece moves on by the layer's span of 8 x
    // 192 = 1536. The near layer does the same with 512 wide columns: -505 - 8 = -513, then 5 x
    // 512 = 2560 further.
    EXPECT_EQ(backdrop.FarOffsets[0], -193 + 1536);
    EXPECT_EQ(backdrop.MidOffsets[0], -193 + 1536);
    EXPECT_EQ(backdrop.NearOffsets[0], -513 + 2560);
    EXPECT_EQ(backdrop.FarOffsets[1], 98);
    EXPECT_EQ(backdrop.MidOffsets[1], 96);
    EXPECT_EQ(backdrop.NearOffsets[1], 92);
    EXPECT_EQ(backdrop.HazeOffsets[0], 97);
    // The haze comes back a random 8 to 11 pieces further on.
    const int haze = backdrop.HazeOffsets[1] + 193;
    // Adding 193 undoes the start and the step (-190 - 3) and leaves the jump alone. It must be
    // whole pieces, from 8 x 192 = 1536 to 11 x 192 = 2112; the exact number is random, so only
    // the range is checked.
    EXPECT_EQ(haze % 192, 0);
    EXPECT_GE(haze, 1536);
    EXPECT_LE(haze, 2112);
}

// Only the backdrop is updated here, so a changed position comes from the carrying and not from
// the object's own movement. The carried things move by 8, the near layer's step.
TEST_F(ArenaBackdropTest, CarriesLogPropsRestingBombsAndDustAlongWithItsFloor) {
    ArenaBackdrop backdrop(fw::Vector2(0.0f, 0.0f));
    auto prop = [&](const std::string& kind, float x) {
        auto p = std::make_shared<SceneryProp>();
        p->Kind = kind;
        p->Position = {x, 600.0f};
        level->Scenery.push_back(p);
        return p;
    };
    auto log = prop(kind::KindPartScrollingProp, 500.0f);
    // The suffix shows that the kind need not equal the scrolling prop's name exactly to be
    // carried.
    auto edge = prop(std::string(kind::KindPartScrollingProp) + "_b", -60.0f);
    auto other = prop("prop002", 500.0f);
    auto resting = std::make_shared<ThrownObject>();
    resting->Position = {300.0f, 600.0f};
    resting->Resting = true;
    auto flying = std::make_shared<ThrownObject>();
    flying->Position = {300.0f, 600.0f};
    // The shared lists are replaced, not added to, so things left by an earlier test cannot take
    // part.
    MainGame::ThrownObjects = {resting, flying};
    auto dust = std::make_shared<Particle>(fw::Vector2(400.0f, 600.0f), fw::Vector2(0.0f, 0.0f), 2, 2, 200.0f,
                                           fw::Color::White(), 1, kind::KindParticleFleck, 30.0f, 1);
    auto smoke = std::make_shared<Particle>(fw::Vector2(400.0f, 600.0f), fw::Vector2(0.0f, 0.0f), 2, 2, 200.0f,
                                            fw::Color::White(), 1, kind::KindParticleSmokePuff, 30.0f, 1);
    MainGame::Particles = {dust, smoke};
    backdrop.Update(Time());
    EXPECT_FLOAT_EQ(log->Position.X, 492.0f);
    EXPECT_FLOAT_EQ(edge->Position.X, -68.0f + 1344.0f) << "past -64 it jumps ahead in the same update";
    EXPECT_FLOAT_EQ(other->Position.X, 500.0f);
    EXPECT_FLOAT_EQ(resting->Position.X, 292.0f);
    EXPECT_FLOAT_EQ(flying->Position.X, 300.0f);
    EXPECT_FLOAT_EQ(dust->Position.X, 392.0f);
    EXPECT_FLOAT_EQ(smoke->Position.X, 400.0f);
}

// Follows one whole cycle: 600 updates from SplitStart down to 400, where a row is armed, then 400
// more until the countdown is back at SplitStart.
TEST_F(ArenaBackdropTest, TheSplitCycleArmsOneExactRowAt400AndRestartsAfterZero) {
    auto backdrop = std::make_shared<ArenaBackdrop>(fw::Vector2(0.0f, 0.0f));
    auto platform = [&](float y) {
        auto p = std::make_shared<SplittingObject>(fw::Vector2(1632.0f, y));
        level->Objects.push_back(p);
        return p;
    };
    auto upper = platform(272.0f);
    auto lower = platform(560.0f);
    auto between = platform(416.0f);
    auto nearly = platform(560.5f);
    // 700 updates are more than the 600 a running countdown needs to arm a row, so a countdown
    // that ticked while stopped would show.
    for (int i = 0; i < 700; ++i) backdrop->Update(Time());
    EXPECT_EQ(backdrop->SplitCountdown, ArenaBackdrop::SplitStopped) << "stopped until started";
    backdrop->SplitCountdown = ArenaBackdrop::SplitStart;
    // Stops one update short of the arming, to pin it to the exact step; -100 is the timer of a
    // platform that has not been armed.
    for (int i = 0; i < 599; ++i) backdrop->Update(Time());
    EXPECT_EQ(upper->SplitTimer, -100);
    EXPECT_EQ(lower->SplitTimer, -100);
    backdrop->Update(Time());
    EXPECT_EQ(backdrop->SplitCountdown, 400);
    // Comparing the two results for inequality holds when exactly one row is armed, whichever of
    // the two it is.
    EXPECT_NE(upper->SplitTimer == 400, lower->SplitTimer == 400) << "one row, not both";
    EXPECT_EQ(between->SplitTimer, -100);
    EXPECT_EQ(nearly->SplitTimer, -100) << "the row is chosen by exact height";
    for (int i = 0; i < 400; ++i) backdrop->Update(Time());
    EXPECT_EQ(backdrop->SplitCountdown, ArenaBackdrop::SplitStart);
    // The cycle can be halted at any point by writing the stopped value; an update does not start
    // it again.
    backdrop->SplitCountdown = ArenaBackdrop::SplitStopped;
    backdrop->Update(Time());
    EXPECT_EQ(backdrop->SplitCountdown, ArenaBackdrop::SplitStopped);
}

TEST_F(ArenaBackdropTest, DrawsEveryLayerInItsWorldRowWhateverTheView) {
    ArenaBackdrop backdrop(fw::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(backdrop.DrawnOffView()) << "its position means nothing: it must not be culled by it";
    // The textures are set by hand because no content is loaded; one pixel is enough, since the
    // checks read the recorded rectangles, positions, depths and scales.
    for (auto* slot : {&backdrop.Texture, &backdrop.NearTexture, &backdrop.NearDetailTexture, &backdrop.BottomTexture,
                       &backdrop.RailTexture, &backdrop.MidTexture, &backdrop.HazeTexture})
        *slot = fw::Texture2D::FromPixels("layer", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    fw::SpriteBatch batch(nullptr);
    // With no device behind the batch, recording keeps the draws as data that can be counted.
    batch.SetRecording(true);
    batch.Begin();
    backdrop.Draw(batch);
    batch.End();
    const std::vector<fw::DrawRecord> all = batch.Recorded();
    // 8 far and 8 middle pieces, 2 haze pieces, and per near column its top, its detail, 24 rail
    // tiles, 4 floor pieces and its top again at the bottom.
    ASSERT_EQ(all.size(), 8u * 2u + 2u + 5u * (1u + 1u + 24u + 4u + 1u));
    // The records carry no layer name, so the loop tells rail tiles by their source rectangle and
    // floor pieces by their height of 656.
    int rails = 0;
    int floors = 0;
    for (const fw::DrawRecord& r : all) {
        if (r.Source == fw::Rectangle(32, 0, 16, 16)) {
            ++rails;
            EXPECT_TRUE(r.Position.Y == 272.0f || r.Position.Y == 416.0f || r.Position.Y == 560.0f);
        }
        if (r.Position.Y == 656.0f) {
            ++floors;
            EXPECT_GE(r.Depth, 90.0f) << "the travelling floor passes in front";
        }
        EXPECT_FLOAT_EQ(r.Scale.X, 4.0f);
    }
    // Five near columns give 5 x 24 = 120 rail tiles and 5 x 4 = 20 floor pieces. The counts also
    // prove that the checks inside the loop were reached.
    EXPECT_EQ(rails, 120);
    EXPECT_EQ(floors, 20);
}

}  // namespace
}  // namespace game
