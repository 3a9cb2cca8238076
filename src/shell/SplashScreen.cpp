/*
 * Shows an idle animation while a worker thread loads the shared content, then hands over to the
 * next screen. Update counts its calls, starts the thread and from then on polls its done flag.
 * Once the flag is set, the calling thread joins the worker, publishes the content and changes
 * screen, or on failure counts more updates and exits. Draw reads the same flags to choose between
 * loading text and failure message. The one shared instance is kept in MainGame.
 */
#include "shell/SplashScreen.h"

#include <exception>

#include "fw/ContentManager.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AssetNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/VirtualResolution.h"
#include "shell/DevStartScreen.h"
#include "shell/IdleAnimation.h"
#include "shell/LoadingText.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace game {

std::shared_ptr<SplashScreen> SplashScreen::Instance(MainGame* game) {
    // The game argument matters on the creating call alone; later calls return the existing
    // screen, whatever they pass.
    if (!MainGame::SplashScreenInstance) MainGame::SplashScreenInstance = std::make_shared<SplashScreen>(game);
    return MainGame::SplashScreenInstance;
}

std::shared_ptr<SplashScreen> SplashScreen::Existing() { return MainGame::SplashScreenInstance; }

SplashScreen::SplashScreen(MainGame* owner) : Screen(owner), Game(owner) {
    if (MainGame::Content != nullptr) {
        AnimationSheetA = MainGame::Content->LoadTexture(asset::AssetIdleSheetA);
        StillA = MainGame::Content->LoadTexture(asset::AssetIdleStillA);
        AnimationSheetB = MainGame::Content->LoadTexture(asset::AssetIdleSheetB);
        StillB = MainGame::Content->LoadTexture(asset::AssetIdleStillB);
    }
    UseSecondSet = Random.Next(100) % 2 == 0;
}

// Destroying a std::thread that is still joinable ends the program, so the destructor waits for
// the loader first.
SplashScreen::~SplashScreen() { JoinLoadThread(); }

void SplashScreen::LoadContent() {}

void SplashScreen::JoinLoadThread() {
    // Before the thread starts and after an earlier join, joinable() is false, so this may be
    // called repeatedly.
    if (LoadThread.joinable()) LoadThread.join();
}

void SplashScreen::LoadThreadBody() {
    fw::Log::Line(log::LogLoadThread);
    try {
        if (Game != nullptr) Game->LoadAllContent();
    } catch (const std::exception& e) {
        // The reason is stored before the atomic flags are set, so a thread that sees threadDone_
        // can read the plain string without a race.
        FailureReason = e.what();
        LoadFailed = true;
    } catch (...) {
        // An exception that leaves a std::thread's function terminates the program, so types
        // outside std::exception are caught too.
        FailureReason = "unknown failure";
        LoadFailed = true;
    }
    if (LoadFailed) fw::Log::Line(std::string(log::LogContentFailed) + FailureReason);
    // This is set last, on success and on failure alike, because ThreadStopped relies on it to
    // mean that the results are final.
    threadDone_ = true;
}

void SplashScreen::Update(const fw::GameTime& gameTime) {
    MainGame::GameplayIdle = true;
    // With a limit of 200, the count goes from 0 to 200 in the first 200 updates, and the 201st
    // starts the thread.
    if (UpdateCount <= UpdatesBeforeLoading - 1) {
        ++UpdateCount;
    } else {
        if (!ThreadStarted) {
            LoadThread = std::thread([this] { LoadThreadBody(); });
            ThreadStarted = true;
            // A scripted run waits for the loader so every run draws the same frames.
            if (Owner != nullptr && Owner->IsDeterministic()) JoinLoadThread();
        }
        // A deterministic run has joined the loader just above, so it passes this test in the same
        // update that started the thread.
        if (ThreadStopped()) {
            if (LoadFailed) {
                // The game cannot go on: the message stays up a moment, then the game ends.
                if (++FailureFramesShown >= FailureFrames && Owner != nullptr) {
                    JoinLoadThread();
                    Owner->ExitWithCode(ContentFailureExitCode);
                }
            } else {
                // The content thread has ended: what it made is handed over on this thread.
                JoinLoadThread();
                if (Game != nullptr && !MainGame::ContentLoaded) Game->PublishContent();
                fw::Log::Line(log::LogSplashDone);
                MainGame::NextLevelName = levelname::LevelNameTitle;
                if (MainGame::ProgressRecordInstance)
                    story::Set(*MainGame::ProgressRecordInstance, StoryBeat::NewGame, story::Because::NewGame);
                // A developer run (--developer) starts on the developer start screen instead.
                if (Owner != nullptr) {
                    // Both branches are converted to the base pointer, so the conditional
                    // expression has a single type.
                    Owner->ChangeScreen(Owner->Options().Developer
                                            ? std::shared_ptr<Screen>(DevStartScreen::Instance(Game))
                                            : std::shared_ptr<Screen>(TitleScreen::Instance(Game)));
                    // A script that waits for the game starts on the next frame.
                    Owner->MarkInputReady();
                }
            }
        }
    }
    // This stands outside the branches, so the animation also steps during the countdown, the load
    // and the failure message.
    IdleAnimation::Step(IdleVariant, IdleFrame, IdleFrameMilliseconds, IdleLoops, IdleWait,
                        gameTime.ElapsedGameTime.Milliseconds(), MainGame::SharedRandom);
}

void SplashScreen::Draw(fw::SpriteBatch& batch) {
    const fw::Matrix cameraTransform = query::CameraTransform();
    BeginComposite();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::NonPremultiplied, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, cameraTransform);
    if (MainGame::MainFont) {
        // LoadFailed can be true shortly before the worker ends; testing ThreadStopped as well
        // holds the message back until then.
        if (LoadFailed && ThreadStopped()) {
            const std::string lines[2] = {text::TextContentFailed, text::TextSeeLog};
            for (int i = 0; i < 2; ++i) {
                const fw::Vector2 size = MainGame::MainFont->MeasureString(lines[i]);
                const fw::Vector2 at(640.0f, 300.0f + 60.0f * static_cast<float>(i));
                // An origin at half the measured width centres each line on x = 640; the two lines
                // stand at y = 300 and 360.
                batch.DrawString(MainGame::MainFont, lines[i], at, fw::Color::White(), 0.0f,
                                 fw::Vector2(size.X / 2.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 100.0f);
            }
        } else {
            const std::string text = LoadingText::ForCounter(DrawCount);
            const fw::Vector2 size = MainGame::MainFont->MeasureString(text);
            batch.DrawString(MainGame::MainFont, text, fw::Vector2(640.0f, 500.0f), fw::Color::White(), 0.0f,
                             fw::Vector2(size.X / 2.0f, 0.0f), 2.0f, fw::SpriteEffects::None, 100.0f);
            LoadingText::Wrap(DrawCount);
        }
    }
    const std::shared_ptr<fw::Texture2D>& still = UseSecondSet ? StillB : StillA;
    const std::shared_ptr<fw::Texture2D>& sheet = UseSecondSet ? AnimationSheetB : AnimationSheetA;
    // A negative frame means that no animation is playing, so the still image is drawn.
    if (IdleFrame < 0) {
        batch.Draw(still, fw::Vector2(640.0f, 400.0f), fw::Rectangle(0, 0, 24, 24), fw::Color::White(), 0.0f,
                   fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
    } else {
        // Columns of the sheet are frames and rows are variants, in cells of 24 by 24: frame 3 of
        // variant 1 starts at (72, 24).
        batch.Draw(sheet, fw::Vector2(640.0f, 400.0f), fw::Rectangle(IdleFrame * 24, IdleVariant * 24, 24, 24),
                   fw::Color::White(), 0.0f, fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
    }
    batch.End();
    ++DrawCount;

    PresentComposite(batch);
}

}  // namespace game
