#include <memory>
#include <string>

#include "DialogueTestSupport.h"
#include "dialogue/FlightSequence.h"
#include "fw/ContentManager.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "names/SongNames.h"

namespace game::dialoguetest {
namespace {

class FlightSequenceTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        flight = std::make_shared<FlightSequence>();
        MainGame::FlightSequenceInstance = flight;
        MainGame::SwitchPending = true;
        MainGame::FadeAlpha = 0;
    }
    void Start() {
        flight->Reset();
        flight->IsActive = true;
    }
    // Frames until the flight ends (or `limit`).
    int RunToEnd(int ms, int limit = 2000) {
        int frames = 0;
        while (flight->IsActive && frames < limit) {
            flight->Update(Ms(ms));
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<FlightSequence> flight;
};

// Start to end at the fixed frame: black at first, the craft placed on the first update, the closing
// fade after 4 s, and the hand-over to the level.
TEST_F(FlightSequenceTest, StartToEnd) {
    Start();
    EXPECT_EQ(flight->FadeLevel, 280);
    EXPECT_EQ(flight->ShipPosition, fw::Vector2(-1.0f, -1.0f));
    camera->Position = {2000.5f, 800.9f};  // the camera moves before the first update
    flight->Update(Ms(16));
    EXPECT_EQ(flight->ShipPosition, fw::Vector2(2000.0f - 640.0f + 210.0f, 800.0f - 360.0f + 150.0f));
    EXPECT_EQ(flight->FadeLevel, 277);
    int frames = 1;
    while (!flight->IsEnding) {
        flight->Update(Ms(16));
        ++frames;
        EXPECT_EQ(flight->ShipPosition.X, 2000.0f - 640.0f + 210.0f) << "it never moves sideways";
    }
    EXPECT_EQ(frames, 251) << "4016 ms is the first time over 4000";
    EXPECT_EQ(flight->FadeLevel, 4) << "1, then this frame's step";
    EXPECT_EQ(flight->OpeningClock, 1000.0f);
    frames += RunToEnd(16);
    EXPECT_FALSE(flight->IsActive);
    EXPECT_EQ(frames, 251 + 132) << "400 - 4 at 3 a frame";
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::FadeAlpha.load(), 254);
}

// The end starts the song the room it lands in names, unless that one plays already; with none (or
// that one playing) it resumes the slot's song, here the opening's.
TEST_F(FlightSequenceTest, TheEndStartsTheSongTheRoomNamesUnlessItPlaysAlready) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    const struct {
        const char* Landing;  // the room's rule, as the launch bay gives it
        const char* Playing;
        const char* After;
    } cases[] = {{nullptr, song::SongVictory, song::SongOpening},
                 {song::SongArea1, song::SongVictory, song::SongArea1},
                 {song::SongArea1, song::SongArea1, song::SongOpening}};
    for (const auto& c : cases) {
        level->GiveRoomRules<FlightSequence::Rules>().LandingSong = c.Landing;
        MainGame::CurrentSong = fw::Song::Load(content.RootDirectory(), c.Playing);
        Start();
        RunToEnd(16);
        ASSERT_TRUE(MainGame::CurrentSong) << c.Playing;
        EXPECT_EQ(MainGame::CurrentSong->Name(), c.After) << (c.Landing ? c.Landing : "none") << " over " << c.Playing;
    }
}

// The covers step by a fifth of the frame's ms, at least one: runs of 16, 17 or short frames all end.
TEST_F(FlightSequenceTest, FadesEndWithSixteenSeventeenAndShortFrames) {
    const struct {
        int ms;
        int step;
    } cases[] = {{16, 3}, {17, 3}, {3, 1}};
    for (const auto& c : cases) {
        Start();
        flight->Update(Ms(c.ms));
        EXPECT_EQ(flight->FadeLevel, 280 - c.step) << c.ms;
        EXPECT_LT(RunToEnd(c.ms, 20000), 20000) << c.ms;
        EXPECT_FALSE(flight->IsActive);
    }
    // Alternating 16 and 17 ms frames, as a 60 Hz clock gives them.
    Start();
    int frames = 0;
    while (flight->IsActive && frames < 2000) flight->Update(Ms(frames++ % 3 == 2 ? 17 : 16));
    EXPECT_FALSE(flight->IsActive);
}

TEST_F(FlightSequenceTest, ExhaustSparksLiveFourteenFramesAndStreaksRenewBeyondTheRight) {
    Start();
    flight->Update(Ms(16));
    FlightParticleB& spark = flight->ExhaustParticles[0];
    for (auto& e : flight->ExhaustParticles) e.Life = 0;
    spark.Life = 254;
    spark.Velocity = {-15.0f, 0.0f};
    int visible = 0;
    for (int life = 254; visible < 20; ++visible) {
        // Keep the others busy, so that the record is taken again only once this spark is gone.
        for (size_t k = 1; k < flight->ExhaustParticles.size(); ++k) flight->ExhaustParticles[k].Life = 255;
        flight->Update(Ms(16));
        if (spark.Life != life - 19 || spark.Life <= 0) break;
        life = spark.Life;
    }
    EXPECT_EQ(visible, 13) << "254 - 13 x 19 = 7 is the last live value";

    FlightParticleA& streak = flight->BackgroundParticles[0];
    streak.Position.X = flight->ViewTopLeft.X - 1280.0f;
    streak.Velocity.X = -1.0f;
    flight->Update(Ms(16));
    EXPECT_GE(streak.Position.X, flight->ViewTopLeft.X + 1280.0f);
    EXPECT_LE(streak.Velocity.X, -80.0f);
}

TEST_F(FlightSequenceTest, TheGlowFlashesInThirds) {
    Start();
    flight->GlowTimer = 0.0f;
    flight->GlowTarget = 150;
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        flight->Update(Ms(16));
        seen.push_back(flight->GlowAlpha);
    }
    EXPECT_EQ(seen, (std::vector<int>{50, 100, 150, 150, 100, 50, 0}));
}

// A cover or the craft's glow at alpha 0 would cost a large part of the view and show nothing: each
// is drawn only while it shows. (A batch that only records has no viewport to clear, so the backdrop
// is drawn.)
TEST_F(FlightSequenceTest, TheCoversAndTheGlowAreDrawnOnlyWhileTheyShow) {
    MainGame::BlankTexture = std::make_shared<fw::Texture2D>("blank", 64, 64);
    flight->ShipSheet = std::make_shared<fw::Texture2D>("ship", 460, 91);
    Start();
    flight->Update(Ms(16));
    struct Case {
        float OpeningClock;
        int FadeLevel;
        int GlowAlpha;
        int Covers;  // black full-view draws besides the backdrop
        bool Glow;
    } cases[] = {
        {1000.0f, 0, 0, 0, false},    // mid-flight, the glow at rest
        {1000.0f, -3, 0, 0, false},   // the opening's cover run below zero
        {800.0f, 0, 0, 1, false},     // the opening's cover still fading out
        {1000.0f, 40, 120, 1, true},  // the closing cover, and a flash of the glow
        {0.0f, 280, 0, 2, false},     // the start, black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FadeLevel);
        flight->OpeningClock = c.OpeningClock;
        flight->FadeLevel = c.FadeLevel;
        flight->GlowAlpha = c.GlowAlpha;
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        flight->Draw(batch);
        int blacks = 0;
        int glows = 0;
        for (const fw::DrawRecord& r : batch.Recorded()) {
            blacks += r.Texture == "blank" ? 1 : 0;
            glows += r.Texture == "ship" && r.Source == fw::Rectangle(230, 0, 230, 91) ? 1 : 0;
        }
        EXPECT_EQ(blacks, 1 + c.Covers);
        EXPECT_EQ(glows, c.Glow ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::dialoguetest
