// The end of the story: the pillar hall's collapse, the finale and the credits.
#include <memory>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "combat/FloatParticle.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/CollapseSequence.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/InvisibleFloorStrip.h"
#include "player/Player.h"
#include "rooms/LevelSetup.h"

namespace game::roomtest {
namespace {

// Checks the end of the story in two stages: what the level set-up builds when a room is loaded,
// and what the room's script does in each Frame() once In() has entered the room. The script goes
// by the player's position, MainGame::LevelTime and script_.Timer, so the tests set these by hand
// to reach a moment at once. The results are read from MainGame's shared state, such as its
// debris, particles, cutscene sprites and the requested level change.
TEST_F(RoomObjectsSetupTest, CollapseAndFinaleRooms) {
    LevelSetup::Run(Room(levelname::LevelNameCollapse));
    const auto strips = AllOf<InvisibleFloorStrip>(level_);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0]->Position, fw::Vector2(768.0f, 640.0f));
    EXPECT_EQ(strips[0]->Size, fw::Vector2(384.0f, 64.0f));
    const auto scenes = FoesOf<CollapseSequence>(level_);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(level_.Foes[0], scenes[0]);  // the dialogue that starts it looks at the first foe
    EXPECT_EQ(scenes[0]->Position, fw::Vector2(956.0f, 464.0f));

    // Set beforehand, so that the false below is the set-up's work and not a starting value.
    MainGame::SceneFlag = true;
    LevelSetup::Run(Room(levelname::LevelNameFinale));
    EXPECT_FALSE(MainGame::SceneFlag);
    EXPECT_TRUE(MainGame::PlayerInstance->ControlsLocked);
    ASSERT_EQ(MainGame::CutsceneSprites.size(), 3u);
    // The order in the list counts too: the kinds are 2, 3 and 4 from first to last.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MainGame::CutsceneSprites[static_cast<size_t>(i)]->Kind, i + 2);
}

TEST_F(RoomScriptTest, TheCollapsePutsAnArrivingPlayerOnTheNearerSide) {
    struct Case {
        float x;
        float placed;
        bool talks;
    };
    // The sides part between 950 and 951: 951 is put at 1060 and 950 at 800. A player exactly on
    // 800 or 1060 already stands in place, so no talk starts; at 801 he is one unit off, is put
    // back to 800 and the talk runs.
    const Case cases[] = {{951.0f, 1060.0f, true},
                          {950.0f, 800.0f, true},
                          {800.0f, 800.0f, false},
                          {1060.0f, 1060.0f, false},
                          {801.0f, 800.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The count is shared by all cases, so without the reset the second talk would read 2.
        DialogueScripts::RunCount = 0;
        // A new player for each case, or the lock and the timer of an earlier talk would still be
        // on him.
        MainGame::PlayerInstance = std::make_shared<Player>();
        In(levelname::LevelNameCollapse, StoryBeat::NewGame);
        P().Position = fw::Vector2(c.x, 300.0f);
        Frame();
        EXPECT_EQ(P().Position.X, c.placed);
        EXPECT_EQ(DialogueScripts::RunCount, c.talks ? 1 : 0);
        EXPECT_EQ(P().ActivityTimer, c.talks ? 100000 : 400);
        EXPECT_EQ(P().ControlsLocked, c.talks);
    }
    // Goes on with the player of the last case. The drop to the final fight begins at 784 exactly;
    // one unit higher nothing is requested.
    P().Position.Y = 783.0f;
    Frame();
    EXPECT_FALSE(MainGame::SwitchPending);
    P().Position.Y = 784.0f;
    Frame();
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameFinalBossRoom);
    EXPECT_EQ(MainGame::NextEntryId, 0);
}

TEST_F(RoomScriptTest, TheFinaleLetsFloatingSpecksCrossFromEitherSide) {
    In(levelname::LevelNameFinale, StoryBeat::NewGame);
    // The side of a speck is left to chance, so the run is long enough for both sides to turn up;
    // a few frames could leave one of the two flags false.
    for (int i = 0; i < 3000; ++i) Frame();
    ASSERT_FALSE(MainGame::Particles.empty());
    bool fromLeft = false;
    bool fromRight = false;
    for (const auto& p : MainGame::Particles) {
        ASSERT_TRUE(dynamic_cast<FloatParticle*>(p.get()));
        EXPECT_EQ(p->Fade, 255.0f);
        EXPECT_EQ(p->Depth, 9.0f);
        EXPECT_EQ(p->Rate, 1);
        EXPECT_GE(p->Position.Y, 100.0f);
        EXPECT_LT(p->Position.Y, 400.0f);
        // The direction tells the side: specks from the left move right and those from the right
        // move left. Their positions still lie within the starting ranges after all these frames,
        // so Frame() runs the script here without moving the particles.
        if (p->Velocity.X > 0.0f) {
            fromLeft = true;
            EXPECT_GE(p->Position.X, 200.0f);
            EXPECT_LT(p->Position.X, 300.0f);
            EXPECT_GE(p->Velocity.X, 3.0f);
            EXPECT_LT(p->Velocity.X, 8.0f);
        } else {
            fromRight = true;
            EXPECT_GE(p->Position.X, 800.0f);
            EXPECT_LT(p->Position.X, 900.0f);
            EXPECT_LE(p->Velocity.X, -3.0f);
            EXPECT_GT(p->Velocity.X, -8.0f);
        }
    }
    EXPECT_TRUE(fromLeft && fromRight);
}

// The credits' script sinks the player: he is left out of the frame's updates, not held in a pose
// while his own physics runs.
TEST_F(RoomObjectsSetupTest, TheCreditsRoomSuspendsThePlayer) {
    LevelSetup::Run(Room(levelname::LevelNameCredits));
    EXPECT_TRUE(MainGame::PlayerInstance->Suspended);
    EXPECT_FALSE(MainGame::PlayerInstance->Frozen);
}

TEST_F(RoomScriptTest, CreditsFadeInThenLowerThePlayerToTheFloor) {
    In(levelname::LevelNameCredits, StoryBeat::NewGame);
    P().Position = fw::Vector2(40.0f, 1397.0f);
    // One unit before 2000 the script still holds the screen at full fade and sets the player's X
    // to 1280, leaving his height alone.
    MainGame::LevelTime = 1999.0f;
    MainGame::FadeAlpha = 0;
    Frame();
    EXPECT_EQ(MainGame::FadeAlpha, 255);
    EXPECT_EQ(P().Position, fw::Vector2(1280.0f, 1397.0f));
    MainGame::LevelTime = 2000.0f;
    script_.Timer = 100;
    Frame();
    // A frame takes 16 off the timer: 100 becomes 84.
    EXPECT_EQ(script_.Timer, 84);
    EXPECT_EQ(P().Position.Y, 1399.0f);
    Frame();
    // The player sinks 2 a frame, from 1397 to 1399, but the next step would give 1401 and is cut
    // to the floor at 1400.
    EXPECT_EQ(P().Position.Y, 1400.0f);
}

TEST_F(RoomScriptTest, CreditsShowerDebrisAfterEachPauseAndAddTheSceneSpriteOnce) {
    In(levelname::LevelNameCredits, StoryBeat::NewGame);
    MainGame::LevelTime = 5000.0f;
    P().Position = fw::Vector2(0.0f, 1000.0f);
    Frame();
    ASSERT_EQ(MainGame::Debris.size(), 5u);
    // The first shower falls at once, and the pause before the next is drawn in the same frame.
    EXPECT_GE(script_.Timer, 200);
    EXPECT_LT(script_.Timer, 4000);
    for (const auto& d : MainGame::Debris) {
        EXPECT_GE(d->Kind, 60);
        EXPECT_LT(d->Kind, 70);
        EXPECT_GE(d->Position.X, 540.0f);
        EXPECT_LT(d->Position.X, 740.0f);
        EXPECT_GE(d->Position.Y, 100.0f);
        EXPECT_LT(d->Position.Y, 200.0f);
        EXPECT_EQ(d->Width, 32);
        EXPECT_EQ(d->Velocity, fw::Vector2(0.0f, 0.0f));
        EXPECT_GE(d->Depth, 52.0f);
        EXPECT_LT(d->Depth, 61.0f);
        EXPECT_GE(d->Spin, -9.0f);
        EXPECT_LT(d->Spin, 9.0f);
    }
    // The next shower waits for the pause to run out; the player keeps sinking meanwhile.
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), 5u);
    // Ends the pause by hand; the drawn one could last up to 3999, some 250 frames at 16 each.
    script_.Timer = 0;
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    // Three frames have run since 1000, at 2 each.
    EXPECT_EQ(P().Position.Y, 1006.0f);

    // From 1006 the floor is 394 away, which takes 197 frames. The rest are spent on the floor,
    // where the sprite must not be added again.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_EQ(P().Position.Y, 1400.0f);
    ASSERT_EQ(MainGame::CutsceneSprites.size(), 1u);
    EXPECT_EQ(MainGame::CutsceneSprites[0]->Kind, 6);
    // On the floor no more debris falls.
    const size_t debris = MainGame::Debris.size();
    // With the pause over, only the floor can be holding the next shower back.
    script_.Timer = 0;
    Frame();
    EXPECT_EQ(MainGame::Debris.size(), debris);
    EXPECT_EQ(MainGame::CutsceneSprites.size(), 1u);
}

// A seeded run draws the shower in its fixed order: the pause, then per piece its variant,
// position, spin and depth.
TEST_F(RoomScriptTest, CreditsDebrisDrawsInItsOrder) {
    In(levelname::LevelNameCredits, StoryBeat::NewGame);
    MainGame::LevelTime = 5000.0f;
    P().Position = fw::Vector2(0.0f, 1000.0f);
    // Seeded after the room is entered, so that no number drawn on the way in shifts the sequence.
    MainGame::SharedRandom.Seed(2024);
    Frame();
    ASSERT_EQ(MainGame::Debris.size(), 5u);
    fw::Random replay(2024);
    // The pause comes first, and the exact match shows that the frame that draws it takes nothing
    // off it yet.
    EXPECT_EQ(script_.Timer, replay.Next(200, 4000));
    for (const auto& d : MainGame::Debris) {
        EXPECT_EQ(d->Kind, 60 + replay.Next(0, 10));
        EXPECT_EQ(d->Position.X, static_cast<float>(540 + replay.Next(0, 200)));
        EXPECT_EQ(d->Position.Y, static_cast<float>(100 + replay.Next(0, 100)));
        EXPECT_EQ(d->Spin, static_cast<float>(replay.Next(-9, 9)));
        // The depth takes two draws, whole part first: 57 and then 250 give 57.25. The first has a
        // statement of its own because C++ does not fix the order in which the two sides of a +
        // are evaluated.
        const float whole = static_cast<float>(replay.Next(52, 60));
        EXPECT_EQ(d->Depth, whole + static_cast<float>(replay.Next(0, 1000)) / 1000.0f);
    }
}

}  // namespace
}  // namespace game::roomtest
