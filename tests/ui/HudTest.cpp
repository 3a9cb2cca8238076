/*
 * Checks the on-screen display by drawing it into a recording sprite batch and comparing the
 * recorded textures, texts, positions, colours and source rectangles with exact numbers. The state
 * comes from two places: fields of the Hud and the player, and statics of MainGame such as the
 * note timer and the ending counter. Timers advance in Update, while Draw shows whatever the state
 * holds at that moment, so many tests set a timer or a health value and draw at once without
 * stepping a frame. The boss bar tests extend the same fixture with a fight set up by hand.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/bosses/FinalFortress.h"
#include "enemies/bosses/ForgeWarden.h"
#include "names/TextNames.h"
#include "player/AutoGun.h"
#include "player/Weapon.h"
#include "ui/Hud.h"
#include "ui/TitleLogo.h"
#include "ui/UiTestSupport.h"

namespace game {
namespace {

// Each test starts from a new Hud, shared with MainGame, and a player at full health. The helpers
// either step time or draw once and filter the records, so a change to the player shows in the
// next helper call.
class HudTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hud = std::make_shared<Hud>();
        MainGame::HudInstance = hud;
        // With this flag on, the lives counter shows two pads in place of digits, so it starts off
        // for the tests that read the number.
        MainGame::MenuOptionFlag = false;
        player->Health = 20;
        player->MaxHealth = 20;
    }
    // The rows come in list order, oldest notification first, so the newest is the last value and
    // has the smallest y.
    std::vector<float> Ys() const {
        std::vector<float> ys;
        for (const FloatingText& n : hud->Notifications) ys.push_back(n.Position.Y);
        return ys;
    }
    // A frame is 16 ms unless told otherwise: Frames(10) is 160 ms. The frame counts in the tests
    // are worked out from that step.
    void Frames(int n, int ms = 16) {
        for (int i = 0; i < n; ++i) hud->Update(Time(ms));
    }
    std::vector<fw::DrawRecord> Draw() {
        return Recorded([this](fw::SpriteBatch& b) { hud->Draw(b); }, false);
    }
    // The sheet columns drawn at the given y, in drawing order.
    std::vector<fw::DrawRecord> SheetAt(float y) {
        std::vector<fw::DrawRecord> out;
        // The exact float comparison works because the rows sit at whole pixels. The tests use y 8
        // for the health pips, 28 for the energy strip, 36 for the gun's notch and 48 for the
        // throwables.
        for (const fw::DrawRecord& r : WithTexture(Draw(), "ui/hud_sheet"))
            if (r.Position.Y == y) out.push_back(r);
        return out;
    }
    std::shared_ptr<Hud> hud;
};

TEST_F(HudTest, NotificationsStackNewestOnTopAndOlderOnesStepDownARow) {
    hud->ShowNotification("A", fw::Color::White());
    Frames(20);
    EXPECT_EQ(Ys(), (std::vector<float>{100.0f}));  // a single one never moves
    hud->ShowNotification("B", fw::Color::White());
    // The room is made inside ShowNotification, before any Update: A has already gone from 100 to
    // 144, one row of 44, when B takes 100.
    EXPECT_EQ(Ys(), (std::vector<float>{144.0f, 100.0f}));
    Frames(4);
    // C arrives four frames, 64 ms, after B, while B is still sliding in; the rows must shift just
    // as they do for a settled notification.
    hud->ShowNotification("C", fw::Color::White());
    EXPECT_EQ(Ys(), (std::vector<float>{188.0f, 144.0f, 100.0f}));
    Frames(14);
    EXPECT_EQ(Ys(), (std::vector<float>{188.0f, 144.0f, 100.0f}));
}

// However quickly they come, no notification's box (with its blinking frame) is drawn over
// another's, in any frame.
TEST_F(HudTest, NotificationsNeverOverlapWhateverTheirTiming) {
    // The inner loop runs gap + 1 times, so a gap of 0 still draws the line at one checked frame
    // between two notes, and 30 leaves 31 frames, about half a second.
    for (int gap : {0, 1, 3, 8, 30}) {
        // The Hud is shared by all the gaps, so notes left from the previous one would otherwise
        // mix into this stack.
        hud->Notifications.clear();
        for (int n = 0; n < 5; ++n) {
            hud->ShowNotification("Note " + std::to_string(n), fw::Color::White());
            for (int f = 0; f <= gap; ++f) {
                for (size_t i = 0; i < hud->Notifications.size(); ++i)
                    for (size_t j = i + 1; j < hud->Notifications.size(); ++j) {
                        const float a = hud->Notifications[i].Position.Y;
                        const float b = hud->Notifications[j].Position.Y;
                        const float frame = static_cast<float>(FloatingText::FrameMargin);
                        // The frame sticks out by its margin above and below the box, so two tops
                        // must differ by the box height plus both margins. Equality passes: frames
                        // may touch.
                        const float tall = static_cast<float>(FloatingText::BoxHeight) + 2.0f * frame;
                        EXPECT_GE(std::abs(a - b), tall) << "gap " << gap << ", note " << n << ", frame " << f;
                    }
                Frames(1);
            }
        }
    }
}

TEST_F(HudTest, ANotificationSlidesInRestsAndLeavesAfterFiveSeconds) {
    hud->ShowNotification("Warp station unlocked", fw::Color::White());
    const float start = hud->Notifications[0].Position.X;
    const int w = static_cast<int>(Width(MainGame::DialogueFont, "Warp station unlocked"));
    // The start depends on the words' width: they begin at 36 - w and so end at x 36, and a longer
    // text starts further to the left.
    EXPECT_EQ(start, static_cast<float>(36 - w));
    Frames(1);
    EXPECT_EQ(hud->Notifications[0].Position.X, start + 10.0f);
    Frames(100);
    EXPECT_EQ(hud->Notifications[0].Position.X, FloatingText::RestX);
    // 4000 ms in: the last second slides it out to the left.
    Frames(150);
    EXPECT_LT(hud->Notifications[0].Position.X, FloatingText::RestX);
    // So far 1 + 100 + 150 = 251 frames have run, 4016 ms. Another 61 make 4992 ms, 8 ms short of
    // the five seconds, so the note is still listed; the next frame passes 5000 and removes it.
    Frames(61);
    ASSERT_EQ(hud->Notifications.size(), 1u);
    Frames(1);
    EXPECT_TRUE(hud->Notifications.empty());
}

TEST_F(HudTest, AnExpiringNotificationDoesNotStopTheOthersStep) {
    hud->ShowNotification("old", fw::Color::White());
    // Ten milliseconds are less than one frame, so "old" runs out in the very next Update, while
    // the other two still have nearly all their time.
    hud->Notifications[0].Life = 10;
    hud->ShowNotification("mid", fw::Color::White());
    hud->ShowNotification("new", fw::Color::White());
    const float midY = hud->Notifications[1].Position.Y;
    const int midLife = hud->Notifications[1].Life;
    Frames(1);
    ASSERT_EQ(hud->Notifications.size(), 2u);
    // Removing the first entry moves "mid" to index 0 during the same Update. It must lose exactly
    // one step of 16 ms: skipping it would leave its life unchanged, and visiting it twice would
    // take 32. Its row stays too, as the gap left by an older note is below it.
    EXPECT_EQ(hud->Notifications[0].Text, "mid");
    EXPECT_EQ(hud->Notifications[0].Position.Y, midY);
    EXPECT_EQ(hud->Notifications[0].Life, midLife - 16);
}

// At rest the notification's frame shows on every side of its box, its left edge in the picture (the
// shut-place notice once rested with its left border off the screen).
TEST_F(HudTest, ARestingNotificationsFrameShowsAllRoundItsBoxInThePicture) {
    hud->ShowNotification(text::TextRespawnInCamp, fw::Color::White());
    // 200 frames are 3200 ms, long enough to reach the resting place and still before the slide
    // out that begins at 4000.
    Frames(200);
    hud->Notifications[0].Life = FloatingText::LifeMs;  // a frame-lit moment of the blink
    const auto drawn = WithTexture(Recorded([&](fw::SpriteBatch& b) { hud->Notifications[0].Draw(b); }, true), "blank");
    ASSERT_EQ(drawn.size(), 2u);
    // The size is read from the source rectangle and the scale is left out, so this helper is
    // right only for boxes drawn at scale 1. The frame is recorded first and the box over it
    // second.
    const auto box = [](const fw::DrawRecord& r) {
        return fw::Rectangle(static_cast<int>(r.Position.X), static_cast<int>(r.Position.Y), r.Source->Width,
                             r.Source->Height);
    };
    const fw::Rectangle frame = box(drawn[0]);
    const fw::Rectangle inside = box(drawn[1]);
    EXPECT_GE(frame.Left(), 0) << "the frame's left edge is in the picture";
    EXPECT_EQ(inside.Left() - frame.Left(), FloatingText::FrameMargin);
    EXPECT_EQ(frame.Right() - inside.Right(), FloatingText::FrameMargin);
    EXPECT_EQ(inside.Top() - frame.Top(), FloatingText::FrameMargin);
    EXPECT_EQ(frame.Bottom() - inside.Bottom(), FloatingText::FrameMargin);
    const auto text =
        WithText(Recorded([&](fw::SpriteBatch& b) { hud->Notifications[0].Draw(b); }, true), text::TextRespawnInCamp);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_LE(BoxOf(text[0]).Right, static_cast<float>(inside.Right())) << "the words stay inside the box";
}

TEST_F(HudTest, TheNotificationFrameBlinksEveryQuarterSecond) {
    hud->ShowNotification("A", fw::Color::Red());
    const struct {
        int Life;
        // The frame is lit while the whole part of Life / 250 is even: 5000 gives 20 and 4749
        // gives 18, both lit, while 4999 and 4750 give 19, unlit. The pairs stand on both sides of
        // each change.
        bool Frame;
    } cases[] = {{5000, true}, {4999, false}, {4750, false}, {4749, true}, {4500, true}, {4499, false}};
    for (const auto& c : cases) {
        hud->Notifications[0].Life = c.Life;
        const auto frames =
            WithTexture(Recorded([&](fw::SpriteBatch& b) { hud->Notifications[0].Draw(b); }, true), "blank");
        // The box itself is always one blank rectangle here; a lit frame adds the second.
        EXPECT_EQ(frames.size(), c.Frame ? 2u : 1u) << c.Life;
    }
}

TEST_F(HudTest, TheKeypadFreezesNotificationsButNotTheLowHealthBlink) {
    hud->ShowNotification("sign", fw::Color::White());
    hud->MaxHealthFlash = Hud::FlashMs;
    player->Health = 5;  // below 30 % of 20
    // An open keypad holds the notifications and the flash timers where they are, but the low
    // health blink and the keypad's own blink must still run.
    hud->CodeEntryActive = true;
    const FloatingText before = hud->Notifications[0];
    Frames(10);
    EXPECT_EQ(hud->Notifications[0].Life, before.Life);
    EXPECT_EQ(hud->Notifications[0].Position.X, before.Position.X);
    EXPECT_EQ(hud->MaxHealthFlash, Hud::FlashMs);
    EXPECT_EQ(hud->LowHealthBlink, 160);
    EXPECT_FLOAT_EQ(hud->CodeBlink, 160.0f);
    Frames(60);
    // From 160, 53 more frames reach 1008 and the blink restarts at 0, dropping the 8 left over;
    // the remaining 7 frames bring it to 112. Carrying the excess would give 120.
    EXPECT_FLOAT_EQ(hud->CodeBlink, 112.0f);  // past 1000 it started again at 0
}

TEST_F(HudTest, HealthAtThirtyPercentIsNotLowAndTimersRunDownOnce) {
    // 6 of 20 is exactly 30 %, and the blink needs less than that, so its timer stays at 0.
    player->Health = 6;
    hud->ExtraLifeFlash = Hud::FlashMs;
    hud->HealthPulse = 800.0f;
    Frames(70);
    EXPECT_EQ(hud->LowHealthBlink, 0);
    EXPECT_LE(hud->ExtraLifeFlash, 0);
    // The countdown stops at the first value that is not above zero, so it may end below zero by
    // less than one frame of 16 ms. The ten further frames below show that it does not go on
    // falling.
    EXPECT_GT(hud->ExtraLifeFlash, -16);
    const int settled = hud->ExtraLifeFlash;
    Frames(10);
    EXPECT_EQ(hud->ExtraLifeFlash, settled);
    // At half speed 800 lasts 100 frames of 16 ms, 1600 ms.
    hud->HealthPulse = 800.0f;
    // Half speed takes 8 off per frame: after 99 frames 800 - 792 = 8 is left, and the hundredth
    // brings it to 0.
    Frames(99);
    EXPECT_GT(hud->HealthPulse, 0.0f);
    Frames(1);
    EXPECT_LE(hud->HealthPulse, 0.0f);
}

TEST_F(HudTest, FlashTimersShowFourFlashes) {
    // A flash is lit strictly between 0 and 200, 300 and 500, 600 and 800, and 900 and 1100. The
    // bounds themselves are dark, and so is a timer that has run out below zero.
    for (int t : {1, 199, 301, 499, 601, 799, 901, 1099}) EXPECT_TRUE(Hud::FlashOn(t)) << t;
    for (int t : {0, 200, 300, 500, 600, 800, 900, 1100, -5}) EXPECT_FALSE(Hud::FlashOn(t)) << t;
}

TEST_F(HudTest, HealthPipsTakeTheirColourFromTheShareOfHealth) {
    const struct {
        int Health, Max, Column, Empty;
    } cases[] = {{20, 20, 0, 0}, {7, 20, 1, 13}, {6, 20, 2, 14}, {0, 15, 4, 15}};
    for (const auto& c : cases) {
        player->Health = c.Health;
        player->MaxHealth = c.Max;
        const auto pips = SheetAt(8.0f);
        ASSERT_EQ(pips.size(), static_cast<size_t>(c.Max)) << c.Health;
        int empty = 0;
        for (const fw::DrawRecord& r : pips) empty += r.Source->X == 4 ? 1 : 0;
        EXPECT_EQ(empty, c.Empty);
        // Filled pips are drawn first, so the front one tells the colour, except at zero health,
        // where even the first pip is empty.
        EXPECT_EQ(pips.front().Source->X, c.Health == 0 ? 4 : c.Column);
        EXPECT_EQ(pips.back().Position.X, 60.0f + 8.0f * static_cast<float>(c.Max - 1));
    }
    // The frame of fifteen pips is 124 pixels wide.
    player->MaxHealth = 15;
    const auto frames = WithTexture(Draw(), "blank");
    ASSERT_GE(frames.size(), 2u);
    // The first blank rectangle is the panel, the second the frame round the pips: 15 pips of 8
    // pixels are 120, and 4 more make the border.
    EXPECT_EQ(frames[1].Scale.X * static_cast<float>(frames[1].Source->Width), 124.0f);
}

TEST_F(HudTest, PulseAndLowHealthBlinkHighlightTheFilledPips) {
    player->Health = 10;
    hud->HealthPulse = 650.0f;  // 6: even, highlighted
    EXPECT_EQ(WithTexture(Draw(), "fade").size(), 10u);
    hud->HealthPulse = 550.0f;  // 5: odd, coloured
    EXPECT_EQ(WithTexture(Draw(), "fade").size(), 0u);
    hud->HealthPulse = 0.0f;
    // Drawing goes by the timer alone: health is 10 of 20, not low, yet a blink past 300
    // highlights the ten filled pips.
    hud->LowHealthBlink = 301;
    EXPECT_EQ(WithTexture(Draw(), "fade").size(), 10u);
}

TEST_F(HudTest, EnergyStripTicksAndTheAutoGunNotch) {
    auto gun = std::make_shared<AutoGun>();
    gun->EnergyCost = 2;
    gun->ShotsPerEnergy = 4;
    player->Weapons = {gun};
    player->CurrentWeapon = gun;
    player->Energy = 3;
    player->MaxEnergy = 6;
    // One energy unit is 8 pixels and a strip is 4 shorter than its units: 6 units give 48 - 4 =
    // 44, and 3 give 24 - 4 = 20. The records come as the empty strip, the filled one, then the
    // ticks.
    auto strip = SheetAt(28.0f);
    ASSERT_GE(strip.size(), 2u);
    EXPECT_EQ(strip[0].Source->X, 4);
    EXPECT_EQ(strip[0].Scale.X, 44.0f);  // the empty strip
    EXPECT_EQ(strip[1].Source->X, 3);
    EXPECT_EQ(strip[1].Scale.X, 20.0f);  // three units
    std::vector<float> ticks;
    for (size_t i = 2; i < strip.size(); ++i) ticks.push_back(strip[i].Position.X);
    // A tick stands at each shot's worth of energy: a cost of 2 units is 16 pixels, so from 56
    // they fall at 0, 2, 4 and 6 units, both ends included.
    EXPECT_EQ(ticks, (std::vector<float>{56.0f, 72.0f, 88.0f, 104.0f}));
    EXPECT_EQ(strip[2].Color, fw::Color::Black());  // ticks take the panel colour

    player->Energy = 1;  // below the cost: the low column
    EXPECT_EQ(SheetAt(28.0f)[1].Source->X, 2);

    player->Energy = 4;
    gun->ShotsPerEnergy = 2;
    const auto notch = SheetAt(36.0f);
    ASSERT_EQ(notch.size(), 1u);
    // Four units from 56 end at 56 + 32 = 88, and the notch begins 4 pixels before that. Its
    // source is 2 pixels high, drawn four times as large.
    EXPECT_EQ(notch[0].Position.X, 84.0f);
    EXPECT_EQ(notch[0].Source->Height * 4, 8);
    gun->ShotsPerEnergy = 4;
    // With ShotsPerEnergy back at 4 the notch is gone, and the rows above and below are checked
    // too, so it cannot merely have moved.
    EXPECT_TRUE(SheetAt(36.0f).empty());
    EXPECT_TRUE(SheetAt(32.0f).empty());
    EXPECT_TRUE(SheetAt(40.0f).empty());
}

// By the 8 pixels a unit less 4, a maximum of 0 would give a strip of -4, so such a strip must be
// left out rather than drawn.
TEST_F(HudTest, NoEnergyStripIsDrawnWithAZeroOrNegativeLength) {
    auto gun = std::make_shared<Weapon>();
    player->Weapons = {gun};
    player->CurrentWeapon = gun;
    player->Energy = 0;
    player->MaxEnergy = 0;
    for (const fw::DrawRecord& r : WithTexture(Draw(), "ui/hud_sheet")) EXPECT_GT(r.Scale.X, 0.0f);
    EXPECT_TRUE(SheetAt(28.0f).empty() || SheetAt(28.0f).size() == 1u);  // the single tick at 0
}

// A small font scaled up is smeared: the counters take a font made at the size they are shown.
TEST_F(HudTest, LivesAndMoneyDigitsAreDrawnAtTheirFontsOwnSize) {
    player->Lives = 7;
    player->Money = 57;
    int counters = 0;
    for (const fw::DrawRecord& r : Texts(Draw())) {
        // Lives stand at y 8 and money at y 36; other texts of the display are passed over.
        if (r.Position.Y != 8.0f && r.Position.Y != 36.0f) continue;
        ++counters;
        EXPECT_EQ(r.Scale, fw::Vector2(1.0f, 1.0f)) << r.Text;
        ASSERT_NE(FontOf(r), nullptr) << r.Text;
        EXPECT_GE(FontOf(r)->LineSpacing(), 24) << r.Text;  // digits stand about 28 units high
    }
    // 7 lives are padded to two digits, "0" and "7", and 57 is drawn as "5" and "7", each digit a
    // text of its own.
    EXPECT_EQ(counters, 4);
}

TEST_F(HudTest, LivesAndMoneyDigitsAreCentredOnTheirColumns) {
    const auto& font = MainGame::CounterFont;
    // A digit's left edge is its column's centre less half its width, rounded to a whole pixel.
    // The columns shift a little between a padded number, 21 and 43, and a real two-digit one, 22
    // and 42; from 100 on the number is one text at a fixed x of 6.
    auto x = [&](const std::string& digits, float centre) { return std::round(centre - Width(font, digits) / 2.0f); };
    const struct {
        int Lives;
        std::vector<std::pair<std::string, float>> Expected;
    } cases[] = {{7, {{"0", x("0", 21)}, {"7", x("7", 43)}}},
                 {12, {{"1", x("1", 22)}, {"2", x("2", 42)}}},
                 {100, {{"100", 6.0f}}}};
    for (const auto& c : cases) {
        player->Lives = c.Lives;
        player->Money = 57;
        std::vector<std::pair<std::string, float>> lives;
        for (const fw::DrawRecord& r : Draw())
            if (!r.Text.empty() && r.Position.Y == 8.0f) lives.emplace_back(r.Text, r.Position.X);
        EXPECT_EQ(lives, c.Expected) << c.Lives;
    }
    MainGame::MenuOptionFlag = true;  // unlimited lives: two pads
    std::vector<float> pads;
    for (const fw::DrawRecord& r : Draw())
        if (r.Text == text::TextDigitPad && r.Position.Y == 8.0f) pads.push_back(r.Position.X);
    EXPECT_EQ(pads, (std::vector<float>{x("0", 24), x("0", 40)}));
    player->Money = 3;
    // Starting at false makes the test fail as well when no "3" is drawn in the money row at all.
    bool money = false;
    for (const fw::DrawRecord& r : Draw())
        if (r.Text == "3" && r.Position.Y == 36.0f)
            money = r.Position.X == x("3", 42) && r.Color == fw::Color::Yellow();
    EXPECT_TRUE(money);
}

TEST_F(HudTest, ThrowableSlotsAndTheGrowingRefillIcon) {
    player->HasThrow = true;
    player->Throwables = 3;
    player->MaxThrowables = 4;
    MainGame::ThrowableRegenSteps = 2;
    const auto row = SheetAt(48.0f);
    // Four slots, three throwables held and one refill icon. The icon is drawn last, which is why
    // the row's back is read below.
    ASSERT_EQ(row.size(), 4u + 3u + 1u);
    const fw::DrawRecord& refill = row.back();
    EXPECT_EQ(refill.Position.X, 108.0f);
    // Two regeneration steps show 2 source columns of the icon, 8 pixels on the screen at four
    // times the size.
    EXPECT_EQ(refill.Source->Width * 4, 8);
    EXPECT_EQ(refill.Color, fw::Color(200, 200, 200));
}

TEST_F(HudTest, PanelColourFollowsTheFlashesAndTheAlarmWins) {
    hud->ExtraLifeFlash = 100;
    hud->MaxEnergyFlash = 150;
    auto panel = [&] { return WithTexture(Draw(), "blank").front().Color; };
    // Both timers, 100 and 150, are inside a lit stretch, so the order of the checks decides, and
    // the energy colour replaces the extra life's.
    EXPECT_EQ(panel(), fw::Color(60, 188, 252));  // the later one in the list
    player->AlarmFrames = 85;
    EXPECT_EQ(panel(), fw::Color(255, 0, 0));
    player->AlarmFrames = 70;
    // At 70 the alarm no longer colours the panel, and 250 falls in the dark gap between 200 and
    // 300, so the extra life's flash, still lit at 100, shows through.
    hud->MaxEnergyFlash = 250;
    EXPECT_EQ(panel(), fw::Color(250, 241, 0));
}

// Adds a fight to the display. A strip is told by its width and by its row in the bar sheet, since
// the row is what sets its colour.
class HudBossBarTest : public HudTest {
protected:
    // The width and row of each bar strip drawn.
    std::vector<std::pair<int, int>> Strips() {
        std::vector<std::pair<int, int>> out;
        for (const fw::DrawRecord& r : WithTexture(Draw(), "ui/hud_bar"))
            out.emplace_back(r.Source->Width, r.Source->Y);
        return out;
    }
    // Sets the boss, its maximum and the visibility together. The maximum is given apart from the
    // boss's health, so a test can lower the health afterwards and see the bar shorten.
    void Fight(std::shared_ptr<Enemy> boss, float max) {
        hud->Boss = std::move(boss);
        hud->BossMaxHealth = max;
        hud->BossBarVisible = true;
    }
};

TEST_F(HudBossBarTest, TheBoxCentresOnTheTitle) {
    auto foe = std::make_shared<Enemy>();
    foe->Health = 450;
    Fight(foe, 450.0f);
    hud->BossName = "Warden";
    // The 724 beside the name are a margin of 8, a gap of 8, the full bar of 700 and a margin of
    // 8. So the title starts at x0 + 8 and the bar at x0 + w - 708, whatever the name's width.
    const int w = static_cast<int>(Width(MainGame::MainFont, "Warden")) + 724;
    const int x0 = (1280 - w) / 2;
    const auto all = Draw();
    const auto title = WithText(all, "Warden");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].Position, fw::Vector2(static_cast<float>(x0 + 8), 616.0f));
    const auto bar = WithTexture(all, "ui/hud_bar");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].Position, fw::Vector2(static_cast<float>(x0 + w - 708), 614.0f));
}

TEST_F(HudBossBarTest, BarLengthsForRegularAndSpecialBosses) {
    auto foe = std::make_shared<Enemy>();
    Fight(foe, 450.0f);
    foe->Health = 1;
    // One point of 450 is about 1.6 of the 700 pixels; it is drawn 4 wide, so a boss barely alive
    // still shows a strip.
    EXPECT_EQ(Strips(), (std::vector<std::pair<int, int>>{{4, 0}}));
    foe->Health = 0;
    EXPECT_TRUE(Strips().empty());  // a zero-width strip draws nothing

    auto finalBoss = std::make_shared<FinalFortress>(fw::Vector2(0.0f, 0.0f));
    Fight(finalBoss, 1200.0f);
    const struct {
        int Health;
        std::vector<std::pair<int, int>> Strips;
    } cases[] = {{900, {{700, 0}, {350, 64}}}, {600, {{700, 0}}}, {300, {{350, 0}}}};
    for (const auto& c : cases) {
        finalBoss->Health = c.Health;
        EXPECT_EQ(Strips(), c.Strips) << c.Health;
    }

    auto flyer = std::make_shared<ForgeWarden>(fw::Vector2(0.0f, 0.0f));
    Fight(flyer, static_cast<float>(flyer->Health));
    flyer->CurrentStage = ForgeWarden::Charging;
    // The health is still full; the stage alone moves the strip to row 32 of the sheet, and
    // leaving Charging brings row 0 back.
    EXPECT_EQ(Strips(), (std::vector<std::pair<int, int>>{{700, 32}}));
    flyer->CurrentStage = ForgeWarden::Closing;
    EXPECT_EQ(Strips(), (std::vector<std::pair<int, int>>{{700, 0}}));
}

TEST_F(HudBossBarTest, NoBarWithoutAMaximum) {
    auto foe = std::make_shared<Enemy>();
    foe->Health = 10;
    // The bar's length is a share of the maximum, so a maximum of zero or less must give no strip,
    // even for a boss that has health.
    for (float max : {0.0f, -5.0f}) {
        Fight(foe, max);
        const auto all = Draw();
        EXPECT_TRUE(WithTexture(all, "ui/hud_bar").empty());
    }
    // The placeholder boss of a new HUD has no health and no maximum.
    hud = std::make_shared<Hud>();
    // Just the fixture's own pointer was replaced, which is the one Draw uses; MainGame still
    // holds the Hud made in SetUp.
    hud->BossBarVisible = true;
    EXPECT_TRUE(Strips().empty());
}

TEST_F(HudTest, TheMessagePanelCutsLongMessagesAndFades) {
    MainGame::NoteTimer = 4000;
    MainGame::NoteText = "fourteen chars";
    EXPECT_EQ(WithText(Draw(), "fourteen chars").size(), 1u);
    MainGame::NoteText = "fifteen chars!!";
    // Fourteen characters fit whole. A fifteenth cuts the text back to its first fourteen and adds
    // the ellipsis.
    EXPECT_EQ(WithText(Draw(), std::string("fifteen chars!") + text::TextEllipsis).size(), 1u);
    MainGame::NoteTimer = 250;
    const auto label = WithText(Draw(), text::TextMessageLabel);
    ASSERT_EQ(label.size(), 1u);
    // At 250 the label is at half strength, 255 / 2 cut to 127. All four channels are scaled
    // together, not the alpha alone.
    EXPECT_EQ(label[0].Color, fw::Color(127, 127, 127, 127));
    MainGame::NoteTimer = 0;
    EXPECT_TRUE(WithText(Draw(), text::TextMessageLabel).empty());
}

TEST_F(HudTest, TheTerminalShowsSixteenLinesFromItsClampedTop) {
    hud->TerminalOpen = true;
    // A top past either end must still fill all sixteen lines: 600 is held at the maximum and -3
    // at 0. The marker follows the held value, not the raw one.
    for (int top : {0, 487, 600, -3}) {
        hud->TerminalTop = top;
        const int shown = std::clamp(top, 0, Hud::TerminalTopMax);
        const auto all = Draw();
        int lines = 0;
        // The y limit leaves out small text above the first log row, which starts at 164.
        for (const fw::DrawRecord& r : all)
            if (r.Texture == "fonts/small" && r.Position.X == 570.0f && r.Position.Y >= 164.0f) ++lines;
        EXPECT_EQ(lines, 16) << top;
        const auto marker = WithTexture(all, "blank").back();
        EXPECT_EQ(marker.Position.Y, 164.0f + 0.75f * static_cast<float>(shown)) << top;
    }
    // No line may be longer than 28 characters.
    for (const std::string& line : hud->TerminalLines) EXPECT_LE(line.size(), 28u);
    // The log prints each line once: no line stands twice in a row (its header line neither).
    for (size_t i = 1; i < hud->TerminalLines.size(); ++i) {
        if (!hud->TerminalLines[i].empty()) {
            EXPECT_NE(hud->TerminalLines[i], hud->TerminalLines[i - 1]) << i;
        }
    }
}

TEST_F(HudTest, TheKeypadCaretBlinksUntilEightDigits) {
    hud->CodeEntryActive = true;
    hud->CodeBlink = 500.0f;
    hud->EnteredCode = "123";
    EXPECT_EQ(WithText(Draw(), std::string("123") + text::TextCodeCursor).size(), 1u);
    hud->CodeBlink = 200.0f;
    EXPECT_EQ(WithText(Draw(), "123").size(), 1u);
    hud->CodeBlink = 500.0f;
    hud->EnteredCode = "12345678";
    // The blink is in the phase that showed the caret after "123", but with eight digits in there
    // is no further place for it.
    EXPECT_EQ(WithText(Draw(), "12345678").size(), 1u);
    hud->CodeCursor = 11;
    const auto key = WithTexture(Draw(), "ui/hud_key");
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0].Position, fw::Vector2(640.0f, 549.0f));
}

TEST_F(HudTest, TheEndingFadesInThenShowsItsTexts) {
    MainGame::EndingCounter = 254;
    auto all = Draw();
    EXPECT_TRUE(WithText(all, text::TextEndingTitle).empty());
    // While fading, the counter itself is the alpha of the last blank rectangle drawn, so 254 is
    // one step short of covered and no ending text shows yet.
    EXPECT_EQ(WithTexture(all, "blank").back().Color.A, 254);
    MainGame::EndingCounter = 255;
    MainGame::HudCounterValue = 7400;
    all = Draw();
    EXPECT_EQ(WithText(all, text::TextEndingTitle).size(), 1u);
    EXPECT_EQ(WithText(all, text::TextEndingPrompt).size(), 1u);
    // The value is shown in whole thousands: 7400 gives "7".
    EXPECT_EQ(WithText(all, "7").size(), 1u);
    MainGame::EndingCounter = 300;
    EXPECT_EQ(WithText(Draw(), text::TextEndingPromptAlt).size(), 1u);
}

// With the logo loaded, the ending screen takes its colour from the logo sheet's corner and shows
// the logo over its texts, drawn after them.
TEST_F(HudTest, TheEndingShowsTheLogoOverItsColour) {
    MainGame::TitleLogoInstance = std::make_shared<TitleLogo>();
    MainGame::EndingCounter = 120;
    auto corner = WithTexture(Draw(), "title/logo");
    // During the fade the logo sheet supplies a single pixel of colour, with the counter as its
    // alpha; the logo itself waits until the texts are there.
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].Source, fw::Rectangle(0, 0, 1, 1));
    EXPECT_EQ(corner[0].Color.A, 120);
    MainGame::EndingCounter = 260;
    const auto all = Draw();
    const auto logo = WithTexture(all, "title/logo");
    ASSERT_EQ(logo.size(), 2u);
    EXPECT_EQ(logo[1].Source, fw::Rectangle(0, 0, TitleLogo::FrameWidth, TitleLogo::FrameHeight));
    EXPECT_EQ(WithText(all, text::TextEndingTitle).size(), 1u);
    EXPECT_EQ(WithText(all, text::TextEndingPrompt).size(), 1u);
    size_t title = 0;
    size_t frame = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].Text == text::TextEndingTitle) title = i;
        // The width tells the logo's frame from the one-pixel corner, which uses the same texture.
        // Both positions start at 0, so the comparison fails too if neither record is found.
        if (all[i].Texture == "title/logo" && all[i].Source && all[i].Source->Width == TitleLogo::FrameWidth) frame = i;
    }
    EXPECT_GT(frame, title) << "the logo is drawn over the texts";
}

}  // namespace
}  // namespace game
