#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "level/LevelTestSupport.h"
#include "names/TextNames.h"
#include "progress/ProgressRecord.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "ui/MapView.h"
#include "world/AreaMap.h"

namespace game {
namespace {

const fw::Vector2 NoTap(-1.0f, -1.0f);

fw::GestureSample Drag(fw::GestureType type, fw::Vector2 delta) {
    fw::GestureSample g;
    g.GestureType = type;
    g.Delta = delta;
    return g;
}

fw::GestureSample Pinch(float from, float to) {
    fw::GestureSample g;
    g.GestureType = fw::GestureType::Pinch;
    g.Position = fw::Vector2(0.0f, 0.0f);
    g.Position2 = fw::Vector2(to, 0.0f);
    g.Delta2 = fw::Vector2(to - from, 0.0f);
    return g;
}

MapRoom RoomAt(const std::string& name, float x, float y, float w, float h) {
    MapRoom r;
    r.Name = name;
    r.Position = fw::Vector2(x, y);
    r.Size = fw::Vector2(w, h);
    return r;
}

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        view_.Step(16, NoTap, false, Drag(type, fw::Vector2(32.0f, -10.0f)));
        EXPECT_EQ(map_->View.X, 290);
        EXPECT_EQ(map_->View.Y, 103);
    }
    view_.Step(16, NoTap, false, Drag(fw::GestureType::FreeDrag, fw::Vector2(5000.0f, -5000.0f)));
    EXPECT_EQ(map_->View, fw::Rectangle(20, 253, 724, 273));
    view_.Step(16, NoTap, false, Drag(fw::GestureType::DragComplete, fw::Vector2(-5000.0f, 0.0f)));
    EXPECT_EQ(map_->View.X, 20);  // other gestures are read and ignored
}

TEST_F(MapViewTest, CentreButtonCentresBetweenCurrentAndObjectiveRooms) {
    map_->Rooms = {RoomAt("a.tmx", 100.0f, 40.0f, 31.0f, 20.0f), RoomAt("b.tmx", 300.0f, 140.0f, 40.0f, 40.0f),
                   RoomAt("a", 0.0f, 0.0f, 10.0f, 10.0f)};  // only exact names count here
    auto level = std::make_shared<Level>();
    level->Name = "a.tmx";
    MainGame::CurrentLevel = level;
    MainGame::ProgressRecordInstance->ObjectiveLevels[0] = "b.tmx";
    const fw::Vector2 centreTap(950.0f, 600.0f);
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
    view_.Step(16, fw::Vector2(1069.0f, 600.0f), false, std::nullopt);
    EXPECT_TRUE(view_.IsOpen);
    view_.Step(16, fw::Vector2(1100.0f, 600.0f), false, std::nullopt);
    EXPECT_FALSE(view_.IsOpen);
}

// Keys and a controller steer the map: directions pan by a frame's worth of screen pixels in map
// cells (at least one), held zoom keys and wheel notches zoom within the limits, confirm centres,
// cancel closes.
TEST_F(MapViewTest, KeysPanZoomCentreAndClose) {
    struct Case {
        const char* What;
        MapKeys Keys;
        float Zoom;
        int StartY;
        fw::Point ViewAfter;
        float ZoomAfter;
        bool Open;
    };
    auto keys = [](int panX, int panY, int zoom, int wheel) {
        MapKeys k;
        k.PanX = panX;
        k.PanY = panY;
        k.Zoom = zoom;
        k.Wheel = wheel;
        return k;
    };
    MapKeys close;
    close.Close = true;
    const Case cases[] = {
        {"right at zoom 2: five cells", keys(1, 0, 0, 0), 2.0f, 100, {305, 100}, 2.0f, true},
        {"up-left at zoom 4.4: two cells", keys(-1, -1, 0, 0), 4.4f, 100, {298, 98}, 4.4f, true},
        {"down stops at the margin", keys(0, 1, 0, 0), 1.4f, 253, {300, 253}, 1.4f, true},
        {"zoom in held", keys(0, 0, 1, 0), 3.2f, 100, {300, 100}, 3.25f, true},
        {"zoom out held at the limit", keys(0, 0, -1, 0), 1.4f, 100, {300, 100}, 1.4f, true},
        {"a wheel notch up", keys(0, 0, 0, 1), 3.2f, 100, {300, 100}, 3.6f, true},
        {"two notches down", keys(0, 0, 0, -2), 3.2f, 100, {300, 100}, 2.4f, true},
        {"cancel closes", close, 3.2f, 100, {300, 100}, 3.2f, false},
    };
    for (const Case& c : cases) {
        view_.IsOpen = true;
        view_.Zoom = c.Zoom;
        map_->View = fw::Rectangle(300, c.StartY, 724, 273);
        view_.Step(16, NoTap, false, std::nullopt, c.Keys);
        EXPECT_EQ(map_->View.X, c.ViewAfter.X) << c.What;
        EXPECT_EQ(map_->View.Y, c.ViewAfter.Y) << c.What;
        EXPECT_NEAR(view_.Zoom, c.ZoomAfter, 1e-4f) << c.What;
        EXPECT_EQ(view_.IsOpen, c.Open) << c.What;
    }
    // Confirm centres as the Centre button does: halfway between the current room's centre
    // (115, 50) and (0, 0), as no objective room is named.
    auto level = std::make_shared<Level>();
    level->Name = "a.tmx";
    MainGame::CurrentLevel = level;
    map_->Rooms = {RoomAt("a.tmx", 100.0f, 40.0f, 30.0f, 20.0f)};
    MapKeys centre;
    centre.Centre = true;
    view_.Step(16, NoTap, false, std::nullopt, centre);
    EXPECT_EQ(map_->View.X, 57);
    EXPECT_EQ(map_->View.Y, 25);
}

// What the frame's input means on the map: Escape, Backspace and the controller's B close it,
// Enter centres, the bound direction keys pan and the zoom keys zoom.
TEST_F(MapViewTest, TheInputServiceGivesTheMapItsKeys) {
    const auto read = [](std::vector<fw::Keys> keys, bool padB = false) {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState();
        for (fw::Keys k : keys) InputState::CurrentKeyboardState.Set(k, true);
        InputState::PreviousSnapshot = ControllerSnapshot();
        InputState::CurrentSnapshot = ControllerSnapshot();
        InputState::CurrentSnapshot->ButtonB = padB;
        return MapView::ReadKeys();
    };
    EXPECT_TRUE(read({fw::Keys::Escape}).Close);
    EXPECT_TRUE(read({fw::Keys::Back}).Close);
    EXPECT_TRUE(read({}, true).Close);
    EXPECT_FALSE(read({fw::Keys::M}).Close);
    EXPECT_TRUE(read({fw::Keys::Enter}).Centre);
    EXPECT_EQ(read({fw::Keys::Left}).PanX, -1);
    EXPECT_EQ(read({fw::Keys::Right, fw::Keys::Down}).PanX, 1);
    EXPECT_EQ(read({fw::Keys::Right, fw::Keys::Down}).PanY, 1);
    EXPECT_EQ(read({fw::Keys::Up}).PanY, -1);
    EXPECT_EQ(read({fw::Keys::OemPlus}).Zoom, 1);
    EXPECT_EQ(read({fw::Keys::PageDown}).Zoom, -1);
    // With the directions on W/A/S/D the letters pan, and the arrows still do, as in the menus.
    InputState::UpKey = fw::Keys::W;
    InputState::LeftKey = fw::Keys::A;
    InputState::DownKey = fw::Keys::S;
    InputState::RightKey = fw::Keys::D;
    const struct {
        fw::Keys Key;
        int PanX, PanY;
    } rebound[] = {{fw::Keys::W, 0, -1},  {fw::Keys::A, -1, 0},    {fw::Keys::S, 0, 1},    {fw::Keys::D, 1, 0},
                   {fw::Keys::Up, 0, -1}, {fw::Keys::Left, -1, 0}, {fw::Keys::Down, 0, 1}, {fw::Keys::Right, 1, 0}};
    for (const auto& r : rebound) {
        const MapKeys keys = read({r.Key});
        EXPECT_EQ(keys.PanX, r.PanX) << fw::KeyName(r.Key);
        EXPECT_EQ(keys.PanY, r.PanY) << fw::KeyName(r.Key);
    }
    // An arrow bound to another direction pans that way alone.
    InputState::LeftKey = fw::Keys::Right;
    EXPECT_EQ(read({fw::Keys::Right}).PanX, -1);
    // Escape reaches the map through its update too.
    read({fw::Keys::Escape});
    view_.Update(fw::GameTime());
    EXPECT_FALSE(view_.IsOpen);
}

// The bottom line names the keys the player has bound on a desktop, the controller's buttons once
// a controller is used, and the gestures only once the screen has been touched.
TEST_F(MapViewTest, TheHintNamesTheControlsInUse) {
    const std::string keys = MapView::Hint();
    // Escape, a fixed key, in the words' own case among them.
    EXPECT_EQ(keys, "Arrows look, -/= zoom, Enter centre, Esc close");
    EXPECT_EQ(MapView::OpenHint(), "Press M for the map");
    InputState::LeftKey = fw::Keys::J;
    InputState::MapKey = fw::Keys::Tab;
    EXPECT_EQ(MapView::Hint().rfind("J/RIGHT/UP/DOWN or arrows look", 0), 0u) << MapView::Hint();
    EXPECT_EQ(MapView::OpenHint(), "Press TAB for the map");
    InputState::ControllerInUse = true;
    EXPECT_EQ(MapView::Hint(), text::TextMapPadHint);
    EXPECT_EQ(MapView::OpenHint(), text::TextMapHintPad);
    InputState::TouchInUse = true;
    EXPECT_EQ(MapView::Hint(), text::TextMapHint);
    EXPECT_EQ(MapView::OpenHint(), text::TextMapHintSecond);

    // Drawn in the dialogue font, the keyboard's hint ends before the Centre button's label.
    InputState::TouchInUse = false;
    InputState::ControllerInUse = false;
    InputState::LeftKey = fw::Keys::Left;
    MainGame::DialogueFont = fw::SpriteFont::FromDescription(
        "fonts/dialogue", (std::filesystem::path(EMBER_SOURCE_DIR) / "content/fonts/dialogue.font").string());
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 16, 16);
    MainGame::FadeTexture = std::make_shared<fw::Texture2D>("fade", 16, 16);
    // Where the hint ends as drawn, and where the Centre button's label begins.
    const auto ends = [&](const std::string& shown) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        view_.Draw(batch);
        batch.End();
        float hintEnd = -1.0f, centreLeft = -1.0f;
        for (const auto& d : batch.Recorded()) {
            if (d.Text == shown) hintEnd = d.Position.X + MainGame::DialogueFont->MeasureString(shown).X * d.Scale.X;
            if (d.Text == text::TextMapCentre) centreLeft = d.Position.X;
            EXPECT_NE(d.Text, text::TextMapHint) << "touch wording on a desktop";
        }
        return std::pair(hintEnd, centreLeft);
    };
    const auto [hintEnd, centreLeft] = ends(keys);
    ASSERT_GT(hintEnd, 0.0f);
    ASSERT_GT(centreLeft, 0.0f);
    EXPECT_LT(hintEnd, centreLeft - 9.0f);
    // So does the longer hint of the directions bound to W/A/S/D, the arrows named beside them.
    InputState::LeftKey = fw::Keys::A;
    InputState::RightKey = fw::Keys::D;
    InputState::UpKey = fw::Keys::W;
    InputState::DownKey = fw::Keys::S;
    const std::string bound = MapView::Hint();
    EXPECT_EQ(bound.rfind("A/D/W/S or arrows look", 0), 0u) << bound;
    const auto [boundEnd, centreThen] = ends(bound);
    ASSERT_GT(boundEnd, 0.0f);
    EXPECT_LT(boundEnd, centreThen - 9.0f) << bound;
    MainGame::DialogueFont.reset();
}

// Each coloured square of the legend has its words on its own row, just right of it.
TEST_F(MapViewTest, EveryLegendSquareHasItsLabel) {
    MainGame::DialogueFont = fw::SpriteFont::FromDescription(
        "fonts/dialogue", (std::filesystem::path(EMBER_SOURCE_DIR) / "content/fonts/dialogue.font").string());
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 16, 16);
    MainGame::FadeTexture = std::make_shared<fw::Texture2D>("fade", 16, 16);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    view_.Draw(batch);
    batch.End();
    int squares = 0;
    for (const auto& square : batch.Recorded()) {
        if (square.Texture != "fade" || !square.Source || square.Source->Width != 20 || square.Source->Height != 20)
            continue;
        ++squares;
        int labels = 0;
        for (const auto& d : batch.Recorded())
            labels += !d.Text.empty() && d.Position.Y == square.Position.Y && d.Position.X == square.Position.X + 30.0f;
        EXPECT_EQ(labels, 1) << "the square at y " << square.Position.Y;
    }
    EXPECT_EQ(squares, 2);
    MainGame::DialogueFont.reset();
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
    for (const auto& d : batch.Recorded()) bars += d.Texture == "fade" && d.Depth >= 178.0f ? 1 : 0;
    EXPECT_EQ(bars, 4);
    EXPECT_EQ(batch.Recorded().front().Depth, 110.13f);
}

}  // namespace
}  // namespace game
