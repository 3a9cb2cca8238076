/*
 * Plays the pieces of a scripted scene in fixed 16 ms frames and checks when each one acts. The
 * controller and the pieces it builds share level->Objects, so one pass over that list moves them
 * all, while the dialogue box, old sprites and particles are reached through MainGame. State 0
 * lasts until the scene is built and state 1 is the built scene, so tests of later parts set State
 * to 1 by hand and skip the wait. Where only a piece's own timing matters, it is updated alone,
 * outside the level.
 */
#include <memory>
#include <typeinfo>

#include "DialogueTestSupport.h"
#include "combat/Particle.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/SceneActor.h"
#include "dialogue/ScenePieceController.h"
#include "dialogue/ScenePropAnim.h"
#include "dialogue/SceneWalker.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "gameplay/EntityRenderer.h"
#include "level/SceneryProp.h"

namespace game::dialoguetest {
namespace {

class ScenePiecesTest : public DialogueTest {
protected:
    // Matches the exact dynamic type, so an object of a class derived from T is not counted.
    template <class T>
    int Count() const {
        int n = 0;
        for (const auto& o : level->Objects) n += typeid(*o) == typeid(T) ? 1 : 0;
        return n;
    }
    // One gameplay frame over the level's objects, walked by index as the screen does.
    void Frame(int ms = 16) {
        // An update may append to Objects, as the controller does when it builds the scene. That
        // can reallocate the vector and break a range-for's iterators, while an index stays good.
        // The size is read again on each turn, so newcomers get their first update in the same
        // frame.
        for (size_t i = 0; i < level->Objects.size(); ++i) level->Objects[i]->Update(Ms(ms));
    }
};

TEST_F(ScenePiecesTest, TheSetIsBuiltOnceWhenTheViewIsBlack) {
    // One old sprite and one prop go in first, so the empty lists checked below show that the
    // build clears both.
    MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(4));
    level->Scenery.push_back(std::make_shared<SceneryProp>());
    auto controller = std::make_shared<ScenePieceController>(fw::Vector2(0.0f, 0.0f));
    level->Objects.push_back(controller);
    int frames = 0;
    // The cap of 500 ends the loop if the state never changes. The change is due after about 100
    // frames, 100 * 16 = 1600 ms, with one frame of slack either way.
    while (controller->State == 0 && frames < 500) {
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 99);
    EXPECT_LE(frames, 101);
    EXPECT_TRUE(MainGame::CutsceneSprites.empty());
    EXPECT_TRUE(level->Scenery.empty());
    EXPECT_EQ(Count<ScenePropAnim>(), 29);
    EXPECT_EQ(Count<SceneActor>(), 3);
    EXPECT_EQ(Count<SceneWalker>(), 2);
    // Another 6400 ms, in which the view must clear again; a second build would show as 58 props.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_EQ(controller->State, 1);
    EXPECT_EQ(Count<ScenePropAnim>(), 29) << "built once";
    EXPECT_EQ(controller->Darkness, 0.0f);
    EXPECT_FALSE(MainGame::Particles.empty());
}

// The hall's lamps and the stage's light shafts join the glow layer only once the scene is set.
TEST_F(ScenePiecesTest, TheSetSceneLightsItsLampsAndTheStage) {
    ScenePieceController controller(fw::Vector2(0.0f, 0.0f));
    controller.LampGlow = std::make_shared<fw::Texture2D>("lamp", 26, 30);
    controller.WideBeamGlow = std::make_shared<fw::Texture2D>("wide", 190, 180);
    controller.NarrowBeamGlow = std::make_shared<fw::Texture2D>("narrow", 44, 180);
    EntityRenderer renderer;
    // Each call records into its own batch, so the six draws counted later are those of the lit
    // scene alone.
    auto glows = [&] {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        controller.DrawGlow(batch, renderer);
        batch.End();
        return batch.Recorded();
    };
    EXPECT_TRUE(glows().empty()) << "dark while the view darkens";
    controller.State = 1;
    const auto drawn = glows();
    ASSERT_EQ(drawn.size(), 6u);
    const fw::Vector2 lamps[] = {{232.0f, 16.0f}, {336.0f, 16.0f}, {860.0f, 16.0f}, {964.0f, 16.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i].Texture, "lamp");
        EXPECT_EQ(drawn[i].Position, lamps[i]);
        EXPECT_EQ(drawn[i].Color.A, 100);
    }
    EXPECT_EQ(drawn[4].Texture, "narrow");
    // Half the texture's width, 44 / 2 = 22 here and 190 / 2 = 95 below, with y at 0: both shafts
    // hang centred from their top edge at x = 640.
    EXPECT_EQ(drawn[4].Origin, fw::Vector2(22.0f, 0.0f));
    EXPECT_EQ(drawn[5].Texture, "wide");
    EXPECT_EQ(drawn[5].Origin, fw::Vector2(95.0f, 0.0f));
    for (int i = 4; i < 6; ++i) {
        EXPECT_EQ(drawn[i].Position, fw::Vector2(640.0f, 0.0f));
        EXPECT_EQ(drawn[i].Color.A, 50);
    }
}

// The centre actor never starts the steps; an outer one on its mark does. The talk starts at step 4,
// and the steps loop 12..19 while the alternate box talks, then run to 20 and stop.
TEST_F(ScenePiecesTest, StepsWaitForAnOuterActorAndLoopWhileTheAltBoxTalks) {
    auto controller = std::make_shared<ScenePieceController>(fw::Vector2(0.0f, 0.0f));
    controller->State = 1;
    level->Objects.push_back(controller);
    auto centre = std::make_shared<SceneActor>(fw::Vector2(604.0f, 450.0f), 0);
    level->Objects.push_back(centre);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(centre->Position.Y, 440.0f);
    EXPECT_EQ(controller->Step, ScenePieceController::NotStarted);

    auto side = std::make_shared<SceneActor>(fw::Vector2(504.0f, 470.0f), 1);
    level->Objects.push_back(side);
    // From 470 to the mark at 464 is 6 units, covered within these 6 frames.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(side->Position.Y, 464.0f);
    EXPECT_EQ(controller->Step, ScenePieceController::FirstStep);

    // The line goes in while the counter is still at its first step, so the loop is already held
    // when the counter gets there.
    MainGame::DialogueBoxAltInstance->AddLine("A: ", "A: still talking", {0.0f, 0.0f});
    // RunCount is static and may be above zero by now, so only the difference is checked.
    const int runs = DialogueScripts::RunCount;
    // Starts above every step: if the counter never reached 12, this would stay 99 and fail the
    // check against LoopFrom.
    int lowest = 99;
    for (int i = 0; i < 400; ++i) {
        Frame();
        if (controller->Step >= 12) lowest = std::min(lowest, controller->Step);
        EXPECT_LE(controller->Step, ScenePieceController::LoopAt);
    }
    EXPECT_EQ(lowest, ScenePieceController::LoopFrom);
    EXPECT_EQ(DialogueScripts::RunCount - runs, 1) << "the talk started once";
    EXPECT_EQ(DialogueScripts::LastScriptId, ScenePieceController::SceneScript);

    MainGame::DialogueBoxAltInstance->Lines.clear();
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(controller->Step, ScenePieceController::LastStep);
}

TEST_F(ScenePiecesTest, ActorsTakeTheirFinalPoseAfterTheirWait) {
    const struct {
        int variant;
        float waitMs;
    } cases[] = {{0, 4500.0f}, {1, 5600.0f}, {2, 5000.0f}};
    for (const auto& c : cases) {
        // Each actor starts on the mark, 440 for variant 0 and 464 for the others, so no walking
        // time adds to the wait.
        SceneActor actor(fw::Vector2(0.0f, c.variant == 0 ? 440.0f : 464.0f), c.variant);
        int frames = 0;
        while (actor.Frame != SceneActor::FinalPose && frames < 1000) {
            actor.Update(Ms(16));
            ++frames;
        }
        // The wait must be passed, not just met: 4500 / 16 = 281.25 gives 282 frames, and 5600 /
        // 16 = 350 exactly still gives 351.
        EXPECT_EQ(frames, static_cast<int>(c.waitMs / 16.0f) + 1) << c.variant;
        actor.Update(Ms(16));
        EXPECT_EQ(actor.Frame, SceneActor::FinalPose);
    }
}

TEST_F(ScenePiecesTest, WalkersPaceOnTheSpotAndFiguresHopBriefly) {
    SceneWalker walker(fw::Vector2(1080.0f, 160.0f), fw::Vector2(-2.0f, 0.0f));
    bool rested = false;
    for (int i = 0; i < 200; ++i) {
        walker.Update(Ms(16));
        rested = rested || walker.Pause > 0;
        EXPECT_LE(walker.Frame, SceneWalker::LastFrame);
    }
    EXPECT_TRUE(rested);
    EXPECT_EQ(walker.Position, fw::Vector2(1080.0f, 160.0f));

    ScenePropAnim figure(fw::Vector2(100.0f, 600.0f), 3, 1);
    int hops = 0;
    int airborne = 0;
    for (int i = 0; i < 3000; ++i) {
        const float before = figure.Position.Y;
        figure.Update(Ms(16));
        // Y shrinks upwards, so a drop in Y counts as one hop. This holds while the whole rise
        // happens in a single update; a rise spread over several would be counted more than once.
        if (figure.Position.Y < before) ++hops;
        if (figure.Position.Y != 600.0f) ++airborne;
        EXPECT_GE(figure.Position.Y, 596.0f);
    }
    EXPECT_GT(hops, 0);
    // 7 frames are 112 ms, the fewest whole frames that cover 100 ms.
    EXPECT_LE(airborne, hops * 7) << "each hop ends within 100 ms";
    // 3000 * 16 = 48000 ms hold 24 spans of 2000 ms, so the limit is 25 hops.
    EXPECT_LE(hops, 3000 * 16 / 2000 + 1) << "at most one hop per chance";
}

}  // namespace
}  // namespace game::dialoguetest
