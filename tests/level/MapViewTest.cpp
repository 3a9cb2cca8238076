/*
 * Drives the map screen one Step at a time with made-up taps and gestures, then checks its zoom,
 * blink timer and open flag, and the view rectangle it moves. That rectangle belongs to the
 * AreaMap, which the screen reaches through MainGame, so SetUp must install the map and a progress
 * record before the first Step. Drawing is checked through a sprite batch that records its draws.
 */
#include <gtest/gtest.h>

#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/AreaMap.h"
#include "level/LevelTestSupport.h"
#include "level/MapView.h"
#include "shell/ProgressRecord.h"

namespace game {
namespace {

// Step takes a tap position on every call; this point off the screen stands for a frame without a
// tap.
const fw::Vector2 NoTap(-1.0f, -1.0f);

fw::GestureSample Drag(fw::GestureType type, fw::Vector2 delta) {
    fw::GestureSample g;
    g.GestureType = type;
    g.Delta = delta;
    return g;
}

// The positions are where the fingers are now and Delta2 is how far the second one moved, so the
// earlier distance is Position2 less Delta2: for 100 to 110, 110 - 10 = 100.
fw::GestureSample Pinch(float from, float to) {
    fw::GestureSample g;
    g.GestureType = fw::GestureType::Pinch;
    g.Position = fw::Vector2(0.0f, 0.0f);
    g.Position2 = fw::Vector2(to, 0.0f);
    g.Delta2 = fw::Vector2(to - from, 0.0f);
    return g;
}

MapRoom Room(const std::string& name, float x, float y, float w, float h) {
    MapRoom r;
    r.Name = name;
    r.Position = fw::Vector2(x, y);
    r.Size = fw::Vector2(w, h);
    return r;
}

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path names no file, so a test that needs rooms puts them into the map itself.
        map_ = std::make_shared<AreaMap>("/nonexistent/areamap.tmx");
        map_->View = fw::Rectangle(300, 100, 724, 273);
        MainGame::AreaMapInstance = map_;
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        view_.IsOpen = true;
    }
    test::LogCapture log_;
    std::shared_ptr<AreaMap> map_;
    MapView view_;
};

// The timer loses 1000 at most once a step: 990 + 20 leaves 10, but 0 + 2500 leaves 1500, which
// the next frame of 16 ms brings to 516.
TEST_F(MapViewTest, BlinkTimerWrapsByOneSubtractionAFrame) {
    struct Case {
        int start, ms, expected;
    };
    const Case cases[] = {{990, 20, 10}, {0, 2500, 1500}, {1500, 16, 516}, {0, 999, 999}};
    for (const Case& c : cases) {
        view_.BlinkTimer = c.start;
        view_.Step(c.ms, NoTap, false, std::nullopt);
        EXPECT_EQ(view_.BlinkTimer, c.expected) << c.start << "+" << c.ms;
    }
}

TEST_F(MapViewTest, PinchZoomsByTheChangeOfDistanceWithinTheLimits) {
    struct Case {
        float zoom, from, to, expected;
    };
    // A change of 10 in distance is worth 0.5 of zoom. The result is held to 1.4 through 4.4, so
    // 4.3 + 0.5 stops at 4.4, and a zoom of 9 is pulled back even when the fingers do not move.
    const Case cases[] = {{3.2f, 100.0f, 110.0f, 3.7f},
                          {4.3f, 100.0f, 110.0f, 4.4f},
                          {1.5f, 110.0f, 100.0f, 1.4f},
                          {9.0f, 100.0f, 100.0f, 4.4f}};
    for (const Case& c : cases) {
        view_.Zoom = c.zoom;
        view_.Step(16, NoTap, false, Pinch(c.from, c.to));
        EXPECT_NEAR(view_.Zoom, c.expected, 1e-4f) << c.zoom << " " << c.from << "->" << c.to;
    }
}

TEST_F(MapViewTest, EveryDragKindPansByTheTruncatedQuotientAndStopsAtTheMargins) {
    for (fw::GestureType type :
         {fw::GestureType::FreeDrag, fw::GestureType::HorizontalDrag, fw::GestureType::VerticalDrag}) {
        map_->View = fw::Rectangle(300, 100, 724, 273);
        view_.Zoom = 3.2f;
        // The view moves against the drag by delta / zoom, cut toward zero: 32 / 3.2 = 10 takes X
        // from 300 to 290, and -10 / 3.2 = -3.125 becomes -3 and takes Y from 100 to 103.
        // Horizontal and vertical drags move both axes too.
        view_.Step(16, NoTap, false, Drag(type, fw::Vector2(32.0f, -10.0f)));
        EXPECT_EQ(map_->View.X, 290);
        EXPECT_EQ(map_->View.Y, 103);
    }
    // 5000 / 3.2 is over 1500 map units, far past both limits, so X stops at 20 and Y at 253.
    view_.Step(16, NoTap, false, Drag(fw::GestureType::FreeDrag, fw::Vector2(5000.0f, -5000.0f)));
    EXPECT_EQ(map_->View, fw::Rectangle(20, 253, 724, 273));
    view_.Step(16, NoTap, false, Drag(fw::GestureType::DragComplete, fw::Vector2(-5000.0f, 0.0f)));
    EXPECT_EQ(map_->View.X, 20);  // other gestures are read and ignored
}

TEST_F(MapViewTest, CentreButtonCentresBetweenCurrentAndObjectiveRooms) {
    map_->Rooms = {Room("a.tmx", 100.0f, 40.0f, 31.0f, 20.0f), Room("b.tmx", 300.0f, 140.0f, 40.0f, 40.0f),
                   Room("a", 0.0f, 0.0f, 10.0f, 10.0f)};  // only exact names count here
    auto level = std::make_shared<Level>();
    level->Name = "a.tmx";
    MainGame::CurrentLevel = level;
    MainGame::ProgressRecordInstance->ObjectiveLevels[0] = "b.tmx";
    const fw::Vector2 centreTap(950.0f, 600.0f);
    // Room a's centre is 100 + 31 / 2 = 115.5, cut to 115. The view's X and Y take the midpoint
    // itself, 217 and 105, with no half of the view's size subtracted.
    view_.Step(16, centreTap, false, std::nullopt);
    // current centre (115, 50), objective centre (320, 160)
    EXPECT_EQ(map_->View.X, 115 + 205 / 2);
    EXPECT_EQ(map_->View.Y, 50 + 110 / 2);
    EXPECT_TRUE(view_.IsOpen);
    // No current room: halfway between the objective and (0, 0); the map action closes in the same frame.
    level->Name = "elsewhere.tmx";
    view_.Step(16, centreTap, true, std::nullopt);
    EXPECT_FALSE(view_.IsOpen);
    EXPECT_EQ(map_->View.X, 160);
    EXPECT_EQ(map_->View.Y, 80);
}

TEST_F(MapViewTest, CloseButtonClosesAndMissedTapsDoNothing) {
    // At the same height x 1069 misses the close button and x 1100 hits it, so its left edge lies
    // between them.
    view_.Step(16, fw::Vector2(1069.0f, 600.0f), false, std::nullopt);
    EXPECT_TRUE(view_.IsOpen);
    view_.Step(16, fw::Vector2(1100.0f, 600.0f), false, std::nullopt);
    EXPECT_FALSE(view_.IsOpen);
}

TEST_F(MapViewTest, DrawShowsTheViewedPartOfTheMapAtTheZoom) {
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 16, 16);
    MainGame::FadeTexture = std::make_shared<fw::Texture2D>("fade", 16, 16);
    view_.Zoom = 3.2f;
    map_->View = fw::Rectangle(300, 100, 724, 273);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    view_.Draw(batch);
    batch.End();
    int bars = 0;
    // The depth limit keeps a fade draw further down from being counted as a bar.
    for (const auto& d : batch.Recorded()) bars += d.Texture == "fade" && d.Depth >= 178.0f ? 1 : 0;
    EXPECT_EQ(bars, 4);
    EXPECT_EQ(batch.Recorded().front().Depth, 110.13f);
}

}  // namespace
}  // namespace game
