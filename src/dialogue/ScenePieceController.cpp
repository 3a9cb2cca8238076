/*
 * Runs the staged scene in two phases held by State. Update first raises Darkness to full; on that
 * frame BuildScene replaces the level's scenery with the cast, hidden by the black veil, and later
 * calls lower Darkness again while AddParticles feeds the drifting particles. CountSteps is called
 * in both phases but does nothing until Step leaves its waiting value; from then on Step is both
 * the figure's frame and the cue for the dialogue script. Draw and DrawGlow only read this state,
 * and both leave the set out while State is 0.
 */
#include "dialogue/ScenePieceController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/EffectSupport.h"
#include "combat/FloatParticle.h"
#include "combat/ScreenParticle.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/SceneActor.h"
#include "dialogue/ScenePropAnim.h"
#include "dialogue/SceneWalker.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scenepiececontroller {

constexpr float DarknessStep = 0.01f;  // per frame: 100 frames to black and 100 back
// The drifting sparks come at each step of a two-frame beat.
constexpr SheetAnimation SparkBeat{.FrameMs = 300.0f, .Last = 1};

// X and Y are where the figure's feet stand, because the crowd sheet's origin is the bottom middle
// of its cell; Column and Row choose that cell.
struct CrowdPlace {
    float X, Y;
    int Column, Row;
};

// The crowd, in the order it is set out.
constexpr CrowdPlace Crowd[] = {
    {133, 576, 0, 0}, {39, 555, 1, 0},   {20, 619, 2, 0},   {91, 619, 3, 0},   {36, 651, 4, 0},   {336, 648, 5, 0},
    {164, 684, 6, 0}, {55, 699, 7, 0},   {299, 571, 0, 1},  {267, 679, 1, 1},  {904, 616, 2, 1},  {947, 627, 3, 1},
    {960, 564, 4, 1}, {1171, 647, 5, 1}, {940, 687, 6, 1},  {1151, 568, 7, 1}, {242, 616, 0, 2},  {168, 625, 1, 2},
    {215, 564, 2, 2}, {407, 623, 3, 2},  {1033, 663, 4, 2}, {1112, 687, 5, 2}, {1008, 615, 6, 2}, {420, 578, 7, 0},
    {850, 586, 7, 0}, {1111, 611, 7, 0}, {1050, 575, 1, 0}, {1243, 627, 1, 2}, {1220, 556, 6, 1},
};

// X and Y are where an actor starts, not where it ends up: it walks from there to the mark its
// Variant selects.
struct ActorPlace {
    float X, Y;
    int Variant;
};
// From left to right the variants run 1, 0, 2, so variant 0 is the middle actor.
constexpr ActorPlace Actors[] = {{504, 730, 1}, {604, 720, 0}, {704, 735, 2}};

// The glows stand where the hall's lamps and stage are, in world units.
constexpr fw::Vector2 LampGlows[] = {{232.0f, 16.0f}, {336.0f, 16.0f}, {860.0f, 16.0f}, {964.0f, 16.0f}};
constexpr int LampGlowAlpha = 100;
constexpr fw::Vector2 StageBeamTop{640.0f, 0.0f};
constexpr int StageBeamAlpha = 50;
// Used as a sheet origin, which counts before the sheet's scale of 4: 22 texels put the beam's
// left edge 88 units left of StageBeamTop.
constexpr float NarrowBeamHalfWidth = 22.0f;  // texels
constexpr float WideBeamHalfWidth = 95.0f;
constexpr float LampGlowScale = 4.0f;
constexpr float LampGlowDepth = 1.0f;
// The glows are whole pictures: the lamps' from their corners, the stage's beams hanging from the
// middle of their top edge.
constexpr SpriteSheet LampGlowSheet{.WholeTexture = true, .Scale = {LampGlowScale, LampGlowScale}};
constexpr SpriteSheet NarrowBeamSheet = LampGlowSheet.WithOrigin({NarrowBeamHalfWidth, 0.0f});
constexpr SpriteSheet WideBeamSheet = LampGlowSheet.WithOrigin({WideBeamHalfWidth, 0.0f});
constexpr SpriteSheet DarkVeil = PlainBox(1300, 740);  // a little more than the view
constexpr fw::Vector2 FigurePlace{596.0f, 356.0f};
// The figure's steps come once their time is reached; what each step does is the scene's own.
constexpr SpriteSheet Figure{.FrameWidth = 22,
                             .FrameHeight = 25,
                             .Animation = {.FrameMs = ScenePieceController::StepMs, .StepsAtFrameMs = true}};

// A missing box counts as silent, so the figure's loop can end without one.
bool AltBoxTalking() { return GameState::DialogueBoxAltInstance && !GameState::DialogueBoxAltInstance->Lines.empty(); }

}  // namespace scenepiececontroller
}  // namespace

// Only loads the pictures; the set itself waits for BuildScene, so creating the controller leaves
// the level as it is.
ScenePieceController::ScenePieceController(fw::Vector2 position) {
    Kind = kind::KindScenePieceController;
    Position = position;
    BackLayer = LoadSheet(asset::AssetSceneBack);
    FrontLayer = LoadSheet(asset::AssetSceneFront);
    FigureSheet = LoadSheet(asset::AssetSceneFigure);
    LampGlow = LoadSheet(asset::AssetSceneLampGlow);
    WideBeamGlow = LoadSheet(asset::AssetSceneWideBeam);
    NarrowBeamGlow = LoadSheet(asset::AssetSceneNarrowBeam);
}

void ScenePieceController::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    // Keeps the hall's lights off the old level while that is still fading out.
    if (State <= 0) return;
    namespace piece = scenepiececontroller;
    for (const fw::Vector2& at : piece::LampGlows)
        DrawFrame(batch, LampGlow, piece::LampGlowSheet, at, 0,
                  {.Colour = fx::GlowWhite(piece::LampGlowAlpha), .Depth = piece::LampGlowDepth});
    const FrameLook beam{.Colour = fx::GlowWhite(piece::StageBeamAlpha), .Depth = piece::LampGlowDepth};
    DrawFrame(batch, NarrowBeamGlow, piece::NarrowBeamSheet, piece::StageBeamTop, 0, beam);
    DrawFrame(batch, WideBeamGlow, piece::WideBeamSheet, piece::StageBeamTop, 0, beam);
}

void ScenePieceController::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (State == 0) {
        if (Darkness < 1.0f) Darkness += scenepiececontroller::DarknessStep;
        // Repeated steps of 0.01 need not land exactly on 1, hence the test with >= and the clamp,
        // which lets the way back start from exactly 1. Brightening and particles begin with the
        // next call.
        if (Darkness >= 1.0f) {
            Darkness = 1.0f;
            State = 1;
            BuildScene();
        }
    } else {
        if (Darkness > 0.0f) Darkness = std::max(0.0f, Darkness - scenepiececontroller::DarknessStep);
        AddParticles(ms);
    }
    CountSteps(ms);
}

// The set is built once, the frame the view is black. The new pieces join the end of the object
// list, which the frame goes on walking by index.
void ScenePieceController::BuildScene() {
    // The sprites go even when there is no level. State is already 1 by now, so a call that
    // returns below is not repeated.
    GameState::CutsceneSprites.clear();
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    level->Scenery.clear();
    level->Decorations.clear();
    // Adding may move the list's storage, so a reference or iterator into Objects must not be held
    // across this call; an index stays good.
    for (const scenepiececontroller::CrowdPlace& p : scenepiececontroller::Crowd)
        level->Objects.push_back(std::make_shared<ScenePropAnim>(fw::Vector2(p.X, p.Y), p.Column, p.Row));
    for (const scenepiececontroller::ActorPlace& a : scenepiececontroller::Actors)
        level->Objects.push_back(std::make_shared<SceneActor>(fw::Vector2(a.X, a.Y), a.Variant));
    // Both walkers stand 440 from x = 640, one on each side.
    level->Objects.push_back(std::make_shared<SceneWalker>(fw::Vector2(200.0f, 160.0f), fw::Vector2(2.0f, 0.0f)));
    level->Objects.push_back(std::make_shared<SceneWalker>(fw::Vector2(1080.0f, 160.0f), fw::Vector2(-2.0f, 0.0f)));
}

// Each call adds one falling particle; a sideways spark joins it only when the beat steps.
void ScenePieceController::AddParticles(int ms) {
    if (Advance(Clock(), scenepiececontroller::SparkBeat, static_cast<float>(ms))) {
        fw::Vector2 at;
        fw::Vector2 velocity;
        // Upper bounds are exclusive. The left side starts at x 0..99 and drifts right at 3..7;
        // the right side starts at 1000..1199 and drifts left at the same speeds.
        if (GameState::SharedRandom.Next(2) == 0) {
            at = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(0, 100)),
                             static_cast<float>(GameState::SharedRandom.Next(100, 400)));
            velocity = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(3, 8)), 0.0f);
        } else {
            at = fw::Vector2(static_cast<float>(GameState::SharedRandom.Next(1000, 1200)),
                             static_cast<float>(GameState::SharedRandom.Next(100, 400)));
            velocity = fw::Vector2(-static_cast<float>(GameState::SharedRandom.Next(3, 8)), 0.0f);
        }
        GameState::Particles.push_back(std::make_shared<FloatParticle>(at, velocity, 255.0f, 103.0f, 1));
    }
    const fw::Vector2 at(static_cast<float>(GameState::SharedRandom.Next(0, 1280)),
                         static_cast<float>(GameState::SharedRandom.Next(-100, 0)));
    // Next(-1, 2) gives -1, 0 or 1, so a particle sinks straight down or slants to either side.
    const fw::Vector2 velocity(static_cast<float>(GameState::SharedRandom.Next(-1, 2)), 1.0f);
    const float alpha = static_cast<float>(GameState::SharedRandom.Next(700, 1000));
    GameState::Particles.push_back(std::make_shared<ScreenParticle>(at, velocity, alpha, 107.0f, 1));
}

void ScenePieceController::CountSteps(int ms) {
    // NotStarted lies just below this range and LastStep just above it, so the same test holds the
    // figure before its cue and stops it at the end.
    if (Step < FirstStep || Step > LoopAt) return;
    if (!StepDue(StepTimer, scenepiececontroller::Figure.Animation, static_cast<float>(ms))) return;
    // Runs as step 4 gives way to 5. The loop goes back no further than 12, so the talk is not
    // started a second time.
    if (Step == TalkStep) DialogueScripts::Run(SceneScript, Position);
    ++Step;
    // Going from 18 to 19 with lines still in the box sends Step back to 12. With the box empty 19
    // stands, the next step makes it 20, and the count is over.
    if (Step == LoopAt && scenepiececontroller::AltBoxTalking()) Step = LoopFrom;
}

void ScenePieceController::Draw(fw::SpriteBatch& batch) {
    if (Darkness > 0.0f && GameState::BlankTexture) {
        // The offset is half of DarkVeil's 1300 by 740, which centres the veil on the camera;
        // change the two together.
        const fw::Vector2 at = query::CameraPosition() - fw::Vector2(650.0f, 370.0f);
        // A Darkness of 0.5 gives 127.5, rounded to 128.
        const auto shade = static_cast<uint8_t>(std::lround(255.0f * std::min(Darkness, 1.0f)));
        DrawFrame(batch, GameState::BlankTexture, scenepiececontroller::DarkVeil, at, 0,
                  {.Colour = fw::Color(0, 0, 0, shade), .Depth = 200.0f});
    }
    if (State == 0) return;
    const fw::Vector2 corner(0.0f, 0.0f);
    // The hall's layers are cut to their own size, each the one frame of its sheet.
    if (BackLayer)
        DrawFrame(batch, BackLayer, SpriteSheet{.FrameWidth = BackLayer->Width(), .FrameHeight = BackLayer->Height()},
                  corner, 0, {.Depth = 102.0f});
    if (FrontLayer)
        DrawFrame(batch, FrontLayer,
                  SpriteSheet{.FrameWidth = FrontLayer->Width(), .FrameHeight = FrontLayer->Height()}, corner, 0,
                  {.Depth = 105.0f});
    // Negative steps would be no valid frame, so they show frame 0: from -5 the figure holds still
    // for five steps, about 755 ms, before it moves.
    if (FigureSheet)
        DrawFrame(batch, FigureSheet, scenepiececontroller::Figure, scenepiececontroller::FigurePlace,
                  Step > -1 ? Step : 0, {.Depth = 106.0f});
}

}  // namespace game
