#include "dialogue/CutsceneSprite.h"

#include <algorithm>
#include <cstdint>

#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace cutscenesprite {

struct KindRow {
    const char* Sheet;
    fw::Vector2 Position;
    SpriteSheet Frames;  // the cells from their corners at the pixel scale
    int FrameCount;
    float FramesPerSecond;
    float Depth;
    bool Holds;
    int StartFrame;
    bool Backwards;
};

// Cells of one size side by side, or read in rows (the collapse five cells a row, the vista seven).
constexpr SpriteSheet Cells(int width, int height, int perRow = 0) {
    return {.FrameWidth = width, .FrameHeight = height, .Columns = perRow};
}
// The hatch drawn at x 580 shows only the left slice of each cell.
constexpr SpriteSheet HatchSlice = Cells(106, 15).WithFrameSize(18, 15);

// By kind number; kind 2's sheet follows the sprite set.
constexpr KindRow KindRows[CutsceneSprite::KindCount] = {
    {asset::AssetCutsceneSpark, {90.0f, 464.0f}, Cells(34, 28), 18, 12.0f, 67.45f, false, 0, false},
    {asset::AssetCutsceneFlash, {0.0f, 0.0f}, Cells(27, 24), 6, 18.0f, 67.45f, false, 0, false},
    {asset::AssetCutsceneWaker, {740.0f, 232.0f}, Cells(32, 23), 10, 6.0f, 87.45f, true, 0, false},
    {asset::AssetCutsceneBanner, {240.0f, 52.0f}, Cells(98, 179), 1, 1.0f, 8.33f, true, 0, false},
    {asset::AssetCutsceneLantern, {896.0f, 256.0f}, Cells(13, 16), 1, 1.0f, 87.47f, true, 0, false},
    {asset::AssetCutsceneHatch, {1384.0f, 1208.0f}, Cells(106, 15), 10, 16.0f, 67.47f, true, 0, false},
    {asset::AssetCutsceneCollapse, {-20.0f, 1344.0f}, Cells(353, 53, 5), 28, 6.0f, 87.47f, true, 0, false},
    {asset::AssetCutsceneHatch, {580.0f, 392.0f}, HatchSlice, 10, 16.0f, 67.47f, true, 0, false},
    {asset::AssetCutsceneVista, {312.0f, 120.0f}, Cells(161, 60, 7), 14, 12.0f, 63.47f, true, 0, false},
    {asset::AssetCutsceneVistaEnd, {312.0f, 120.0f}, Cells(162, 60), 1, 1.0f, 64.47f, true, 0, false},
    {asset::AssetCutsceneHatch, {580.0f, 392.0f}, HatchSlice, 12, 16.0f, 67.47f, true, 9, true},
    {asset::AssetCutsceneHatch, {1384.0f, 1208.0f}, Cells(106, 15), 12, 16.0f, 67.47f, true, 9, true},
};

constexpr int CollapseLoopFirst = 23;  // the collapse loops 23..27 once it has played through
constexpr int CollapseSoundFrame = 20;
constexpr int CollapseScript = 1014;
constexpr int WakerSoundFrame = 8;
constexpr int WakerScriptFrame = 9;
constexpr int WakerScriptStory = StoryBeat::StoryEnded;
constexpr int WakerScript = 701;
constexpr fw::Vector2 WakerScriptPoint{880.0f, 258.0f};

std::shared_ptr<fw::Texture2D> LoadCutsceneSheet(const char* asset) {
    return GameState::Content ? GameState::Content->LoadTexture(asset) : nullptr;
}

}  // namespace cutscenesprite
}  // namespace

CutsceneSprite::CutsceneSprite(int kind) : Kind(kind) {
    if (kind < 0 || kind >= KindCount) {
        Texture = cutscenesprite::LoadCutsceneSheet(asset::AssetCutsceneDefault);
        return;
    }
    const cutscenesprite::KindRow& row = cutscenesprite::KindRows[kind];
    const bool otherSet = kind == WakerKind && !GameState::CharacterVariant;
    Texture = cutscenesprite::LoadCutsceneSheet(otherSet ? asset::AssetCutsceneWakerB : row.Sheet);
    Position = row.Position;
    Frames = row.Frames;
    CellWidth = row.Frames.Pitch.X > 0 ? row.Frames.Pitch.X : row.Frames.FrameWidth;
    CellHeight = row.Frames.FrameHeight;
    FrameCount = row.FrameCount;
    FramesPerSecond = row.FramesPerSecond;
    Depth = row.Depth;
    HoldAtEnd = row.Holds;
    Show(Clock(), row.StartFrame);
    Reverse = row.Backwards;
}

void CutsceneSprite::Update(const fw::GameTime& gameTime) {
    if (HoldAtEnd && Frame == FrameCount - 1) {
        if (Kind != CollapseKind) return;
        // Its own rule: once played through, the collapse's last frame shows for one update and its
        // loop starts again at once.
        Show(Clock(), cutscenesprite::CollapseLoopFirst);
        if (!ScriptDone) {
            ScriptDone = true;
            DialogueScripts::Run(cutscenesprite::CollapseScript, scripts::PlayerPosition());
        }
        return;
    }
    // A screen fade holds every animation still; a kind with no speed never steps (its frame length
    // would be endless). It plays once, either way; a kind that does not hold is then done.
    const float ms =
        GameState::FadeAlpha.load() == 0 ? static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()) : 0.0f;
    if (FramesPerSecond <= 0.0f) return;
    const SheetAnimation once{
        .FrameMs = 1000.0f / FramesPerSecond, .Last = FrameCount - 1, .End = SheetEnd::Hold, .Reverse = Reverse};
    const SheetStep step = Advance(Clock(), once, ms);
    if (!step) return;
    if (step.Ended) {
        Alive = false;
        Reverse = false;
        Show(Clock(), 0);
        return;
    }
    if (!Reverse) ReachedFrame();
    if (Kind == WakerKind && Frame == cutscenesprite::WakerScriptFrame &&
        scripts::Story() == cutscenesprite::WakerScriptStory)
        DialogueScripts::Run(cutscenesprite::WakerScript, cutscenesprite::WakerScriptPoint);
}

void CutsceneSprite::ReachedFrame() {
    if (Kind == CollapseKind && Frame == cutscenesprite::CollapseSoundFrame)
        GameState::PlaySound(cue::CueCutsceneCollapse, query::CameraPosition());
    if (Kind == WakerKind && Frame == cutscenesprite::WakerSoundFrame)
        GameState::PlaySound(cue::CueCutsceneWake, query::CameraPosition());
}

fw::Rectangle CutsceneSprite::SourceRect() const { return Frames.Frame(Frame); }

void CutsceneSprite::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    fw::SpriteEffects effects = fw::SpriteEffects::None;
    if (MirrorX) effects = effects | fw::SpriteEffects::FlipHorizontally;
    if (MirrorY) effects = effects | fw::SpriteEffects::FlipVertically;
    const auto shade = static_cast<uint8_t>(std::clamp(255 - Darken, 0, 255));
    const fw::Color colour(shade, shade, shade, static_cast<uint8_t>(std::clamp(Alpha, 0, 255)));
    DrawFrame(batch, Texture, Frames, Position, Frame, {.Colour = colour, .Effects = effects, .Depth = Depth});
}

}  // namespace game
