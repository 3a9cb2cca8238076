// The game itself, headless and in this process: talks that used to run past the picture's edges.
// The foreman greets a player arriving in the hermit's room with the story sending him there (the
// speaker stands by the room's left wall); the warden speaks first when the gatehouse's prepared save
// starts (his box by the right edge); and the old man at the upper ruins' hatch talks while the
// player walks and the camera follows him. On every frame a line shows, every piece of the box (panel,
// text, pointer, continue icon) lies inside the 1280x720 picture.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueDraw.h"
#include "dialogue/SpeechBubble.h"
#include "fw/Input.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/StoryBeat.h"
#include "objects/features/ScriptedNpc.h"
#include "shared/Camera.h"

namespace game {
namespace {

constexpr int TalkFrameLimit = 900;  // frames a talk may take to begin
constexpr int LineFrames = 45;       // frames a line is left to show before the next press
constexpr int TalkLineLimit = 40;    // presses a talk may take to end
constexpr float ScreenWidth = 1280.0f;
constexpr float ScreenHeight = 720.0f;

// The dialogue boxes' and the bubble's layer depths: what of a frame's draws belongs to them.
bool IsTalkDraw(const fw::DrawRecord& r) {
    const dialoguedraw::Depths main = dialoguedraw::MainDepths();
    const dialoguedraw::Depths alt = dialoguedraw::AltDepths();
    const float d = r.Depth;
    return (d >= main.Rules && d <= main.Name + 0.01f) || (d >= alt.Rules && d <= alt.Name) ||
           (d >= 102.13f && d <= 103.86f);
}

struct ScreenBox {
    float Left, Top, Right, Bottom;
};

// Where a recorded draw lands in the 1280x720 picture: its quad through the batch's transform, back
// out of the window's scale.
ScreenBox InPicture(const fw::DrawRecord& r) {
    fw::Vector2 size;
    if (!r.Text.empty()) {
        size = MainGame::DialogueFont && r.Texture == MainGame::DialogueFont->Name()
                   ? MainGame::DialogueFont->MeasureString(r.Text)
                   : MainGame::MainFont->MeasureString(r.Text);
    } else if (r.Source) {
        size = fw::Vector2(static_cast<float>(r.Source->Width), static_cast<float>(r.Source->Height));
    } else if (const auto& tail = MainGame::DialogueBoxInstance->TailTexture) {
        size = fw::Vector2(static_cast<float>(tail->Width()), static_cast<float>(tail->Height()));  // the pointer
    }
    const fw::Vector2 topLeft = r.Position - fw::Vector2(r.Origin.X * r.Scale.X, r.Origin.Y * r.Scale.Y);
    const fw::Vector2 bottomRight = topLeft + fw::Vector2(size.X * r.Scale.X, size.Y * r.Scale.Y);
    const auto& resolution = *MainGame::VirtualResolutionInstance;
    const auto toPicture = [&](fw::Vector2 p) {
        const fw::Vector2 screen = fw::Transform(p, r.Transform);
        const float scale = static_cast<float>(resolution.Scale);
        return fw::Vector2((screen.X - static_cast<float>(resolution.Viewport.X)) / scale,
                           (screen.Y - static_cast<float>(resolution.Viewport.Y)) / scale);
    };
    const fw::Vector2 a = toPicture(topLeft);
    const fw::Vector2 b = toPicture(bottomRight);
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

class BoxesInThePictureRunTest : public test::InProcessRun {
protected:
    // A folder per case: their pictures stay side by side.
    BoxesInThePictureRunTest()
        : InProcessRun(std::string("dialogue-boxes-in-the-picture-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    static bool Talking() {
        return !MainGame::DialogueBoxInstance->Lines.empty() || !MainGame::DialogueBoxAltInstance->Lines.empty() ||
               !MainGame::SpeechBubbleInstance->Lines.empty();
    }

    // Every talk draw of the frame just drawn lies inside the picture; counts the frames that drew one.
    void ExpectTalkInsideThePicture(const std::string& what) {
        bool drew = false;
        for (const fw::DrawRecord& r : MainGame::Batch->Recorded()) {
            if (!IsTalkDraw(r)) continue;
            drew = true;
            const ScreenBox b = InPicture(r);
            const bool inside =
                b.Left >= -0.5f && b.Top >= -0.5f && b.Right <= ScreenWidth + 0.5f && b.Bottom <= ScreenHeight + 0.5f;
            if (!inside && ++outside <= 8)
                ADD_FAILURE() << what << ": a draw at depth " << r.Depth << " ("
                              << (r.Text.empty() ? r.Texture : r.Text) << ") spans " << b.Left << ".." << b.Right
                              << " x " << b.Top << ".." << b.Bottom << " with the camera at "
                              << MainGame::CameraInstance->Position.X << "," << MainGame::CameraInstance->Position.Y;
            if (!inside && !pictured) {
                Screenshot(what + "-outside");
                pictured = true;
            }
        }
        if (drew) ++framesShown;
    }

    // Steps the talk through, a press every LineFrames frames, checking every frame; the first
    // frame of each line that `shot` names gets a picture.
    void FollowTheTalk(const std::string& what, const std::string& shot = "") {
        float cameraLeft = MainGame::CameraInstance->Position.X;
        float cameraRight = cameraLeft;
        for (int press = 0; press < TalkLineLimit && Talking(); ++press) {
            for (int f = 0; f < LineFrames && Talking(); ++f) {
                game.Step();
                ExpectTalkInsideThePicture(what);
                const float x = MainGame::CameraInstance->Position.X;
                cameraLeft = std::min(cameraLeft, x);
                cameraRight = std::max(cameraRight, x);
                const auto& lines = MainGame::DialogueBoxInstance->Lines;
                if (f == LineFrames - 1 && !shot.empty() && !lines.empty() &&
                    lines.front().Text.find(shot) != std::string::npos)
                    Screenshot(what);
            }
            Tap(fw::Keys::Space);
        }
        EXPECT_FALSE(Talking()) << what << ": the talk did not end";
        cameraTravel = cameraRight - cameraLeft;
    }

    int outside = 0;
    int framesShown = 0;
    bool pictured = false;
    float cameraTravel = 0.0f;
};

TEST_F(BoxesInThePictureRunTest, TheForemansGreetingInTheHermitsRoom) {
    ASSERT_TRUE(ContinueAtCheckpoint(7, "hermit_room.tmx", StoryBeat::SentToTheHermit, true));
    ASSERT_TRUE(StepUntil([&] { return Talking(); }, TalkFrameLimit)) << "the foreman does not speak";
    FollowTheTalk("hermit-room", "Marrow went ahead");
    EXPECT_GT(framesShown, 100);
}

TEST_F(BoxesInThePictureRunTest, TheWardensFirstLineAtTheGatehouse) {
    ASSERT_TRUE(StartTitle(7, true));
    ASSERT_TRUE(PreparedByKeys("01_before_the_crusher.sav"));
    ASSERT_TRUE(StepUntil([&] { return Talking(); }, TalkFrameLimit)) << "no one speaks at the gatehouse";
    FollowTheTalk("gatehouse", "Warden");
    EXPECT_GT(framesShown, 100);
}

TEST_F(BoxesInThePictureRunTest, TheOldMansTalkAtTheHatchAsTheCameraFollowsTheWalk) {
    ASSERT_TRUE(ContinueAtCheckpoint(7, "upper_ruins.tmx", StoryBeat::CrusherDefeated, true));
    const Level& level = *MainGame::CurrentLevel;
    const auto visitor = std::find_if(level.Objects.begin(), level.Objects.end(), [](const auto& o) {
        return std::dynamic_pointer_cast<ScriptedNpc>(o) != nullptr;
    });
    ASSERT_NE(visitor, level.Objects.end());
    const fw::Keys toward =
        (*visitor)->Position.X < MainGame::PlayerInstance->Position.X ? fw::Keys::Left : fw::Keys::Right;
    WalkHopping(
        toward, [&] { return Talking(); }, TalkFrameLimit);
    ASSERT_TRUE(Talking()) << "the old man does not speak";
    FollowTheTalk("upper-ruins", "The quake is why");
    EXPECT_GT(framesShown, 100);
    EXPECT_GT(cameraTravel, 100.0f) << "the camera follows the walk while he talks";
}

}  // namespace
}  // namespace game
