/*
 * Checks how an engine reads its settings, keeps its categories and behaves with or without an
 * audio device. Settings are read during construction, so the settings file is written, or left
 * absent, before the engine is built. Bad lines and a missing file show up as captured log lines,
 * not as failures.
 */
#include "fw/AudioCategory.h"
#include "fw/AudioEngine.h"
#include "fw/AudioTestSupport.h"

namespace {

class AudioEngineTest : public audiotest::AudioFixture {};

TEST_F(AudioEngineTest, SettingsDeclareCategoriesAndVolumes) {
    audiotest::LogCapture log;
    Write("engine.txt",
          "# categories\n"
          "category Music 0.75\n"
          "category Sound\n"
          "category\n"
          "category Bad -2\n"
          "category Worse 0.5x\n"
          "volume Music 1\n");
    fw::AudioEngine engine(P("engine.txt"));
    EXPECT_FLOAT_EQ(engine.GetCategory("Music").Volume(), 0.75f);
    EXPECT_FLOAT_EQ(engine.GetCategory("Sound").Volume(), 1.0f);
    for (int line : {4, 5, 6, 7}) EXPECT_EQ(log.CountContaining("engine.txt:" + std::to_string(line) + ":"), 1) << line;
    // The rejected -2 leaves nothing behind: clamped, it would read 0 here.
    EXPECT_FLOAT_EQ(engine.GetCategory("Bad").Volume(), 1.0f);  // made on first use
}

TEST_F(AudioEngineTest, CategoriesAreMadeOnceAndStayPut) {
    audiotest::LogCapture log;
    fw::AudioEngine engine(P("missing-settings"));
    EXPECT_EQ(log.CountContaining("missing-settings"), 1);
    fw::AudioCategory& first = engine.GetCategory("Ambience");
    first.SetVolume(0.3f);
    // Fifty more categories make the table grow, and the reference taken before must still lead to
    // the same object.
    for (int i = 0; i < 50; ++i) engine.GetCategory("Other" + std::to_string(i));
    EXPECT_EQ(&engine.GetCategory("Ambience"), &first);
    EXPECT_FLOAT_EQ(first.Volume(), 0.3f);
    EXPECT_EQ(engine.CategoryPtr("Ambience").get(), &first);
}

TEST_F(AudioEngineTest, OpensTheDeviceOrStaysSilent) {
    audiotest::LogCapture quiet;
    {
        fw::AudioEngine engine(P("none"));
        EXPECT_EQ(engine.IsSilent(), !fw::AudioSystem::IsOpen());
        engine.Update();
    }
    // The driver name is already restored when this returns, so the next engine stays silent only
    // if the failed open sticks.
    ForceNoDevice();
    fw::AudioEngine engine(P("none"));
    EXPECT_TRUE(engine.IsSilent());
    engine.GetCategory("Music").SetVolume(0.5f);
    engine.Update();
}

}  // namespace
