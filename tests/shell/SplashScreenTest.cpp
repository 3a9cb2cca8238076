#include <gtest/gtest.h>

#include "shell/MainGame.h"
#include "shell/SplashScreen.h"

namespace {

using game::MainGame;
using game::SplashScreen;

fw::GameTime FrameTime() {
    fw::GameTime t;
    t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    return t;
}

TEST(SplashScreenTest, ContentThreadStartsOnThe201stUpdate) {
    SplashScreen splash(nullptr);  // no owner: the thread body has nothing to load
    for (int i = 0; i < 200; ++i) splash.Update(FrameTime());
    EXPECT_FALSE(splash.ThreadStarted);
    EXPECT_TRUE(MainGame::GameplayIdle);
    splash.Update(FrameTime());
    EXPECT_TRUE(splash.ThreadStarted);
    splash.JoinLoadThread();
    EXPECT_TRUE(splash.ThreadStopped());
    EXPECT_FALSE(splash.LoadFailed);
}

TEST(SplashScreenTest, FailedContentShowsTheMessageThenEndsTheGame) {
    MainGame game;  // never started: there is no content manager, so loading fails
    MainGame::Content = nullptr;
    SplashScreen splash(&game);
    for (int i = 0; i < 201; ++i) splash.Update(FrameTime());
    splash.JoinLoadThread();
    ASSERT_TRUE(splash.LoadFailed);
    EXPECT_FALSE(MainGame::ContentLoaded);
    // The thread may have ended within the update that started it: that update counted already.
    const int shown = splash.FailureFramesShown;
    for (int i = shown; i < SplashScreen::FailureFrames - 1; ++i) splash.Update(FrameTime());
    EXPECT_FALSE(game.ExitRequested());
    EXPECT_EQ(game.NextScreen, nullptr);  // never hands over to the title
    splash.Update(FrameTime());
    EXPECT_TRUE(game.ExitRequested());
}

}  // namespace
