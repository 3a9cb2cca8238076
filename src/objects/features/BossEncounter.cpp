/*
 * Runs a boss fight in a scrolling shaft as a chain of stages, all stepped by Update. The backdrop
 * loses speed until it reaches the boss's threshold, and at that moment the boss is created and
 * handed to both the level and the HUD. The foe stream and the exit countdown are separate stages
 * that stay idle while their timers are below 1. Scroll moves two arrays of row positions, and the
 * drawing methods read those same arrays, which keeps walls, torches and glow lined up.
 */
#include "objects/features/BossEncounter.h"

#include <memory>

#include "combat/EffectSupport.h"
#include "enemies/bosses/HiveMother.h"
#include "enemies/shooters/DropPod.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace boss_encounter {
const fw::Vector2 At{300.0f, 0.0f};
constexpr int StartFrame = 3;
constexpr int FoeMinX = 300;
constexpr int FoeMaxX = 900;
constexpr float RightWallX = 1152.0f;
const fw::Vector2 LeftTorch{128.0f, 180.0f};
const fw::Vector2 RightTorch{1120.0f, 70.0f};
constexpr float BackdropDepth = 40.0f;
constexpr float WallDepth = 50.0f;
}  // namespace boss_encounter
}  // namespace

BossEncounter::BossEncounter(fw::Vector2 position) {
    Kind = kind::KindBossEncounter;
    Texture = LoadSheet(asset::AssetEncounterBackdrop);
    WallTexture = LoadSheet(asset::AssetEncounterWall);
    TorchTexture = LoadSheet(asset::AssetEncounterTorch);
    Position = position;
    // The copies start one spacing apart, the walls at 0, 192, 384, 576 and 768. Scroll moves all
    // of them by the same step and relies on this even gap.
    for (int j = 0; j < WallCount; ++j) WallRows[static_cast<size_t>(j)] = j * WallSpacing;
    for (int i = 0; i < BackdropCount; ++i) BackdropRows[static_cast<size_t>(i)] = i * BackdropSpacing;
}

void BossEncounter::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    Advance(Clock(), TorchSheet, ms);
    // This can bring in the boss only once: the step that takes the speed to BossSpeed or below
    // also makes this outer test fail on later updates. The backdrop then keeps that final speed.
    if (BackdropSpeed > BossSpeed) {
        BackdropSpeed -= BackdropSlowing;
        if (BackdropSpeed <= BossSpeed) BringInBoss();
    }
    Scroll();
    StepFoeStream();
    StepExit(ms);
}

void BossEncounter::BringInBoss() const {
    story::Take(BossStoryValue, story::ByObject);
    auto boss = std::make_shared<HiveMother>(boss_encounter::At);
    boss->CurrentAction = HiveMother::Land;  // it falls in and lands first
    Show(*boss, boss_encounter::StartFrame);
    // The level and the HUD get the same object, so the boss bar shows the very boss that is being
    // fought.
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(boss);
    if (Notices* notices = Notices::Current()) notices->Boss = boss;
}

// The walls and the backdrop rise at their own speeds, each wrapping round its copies.
void BossEncounter::Scroll() {
    const int wallStep = static_cast<int>(WallSpeed);
    for (int& y : WallRows) {
        y -= wallStep;
        // A segment that has left the top jumps by the height of the whole stack, not to a fixed
        // Y, so the gaps stay exact. At a step of 8, a row reaching -200 goes to 760, which is 192
        // below the row then at 568.
        if (y < -WallSpacing) y += WallCount * WallSpacing;
    }
    // The speed is cut to whole pixels, so the backdrop slows in jumps: 11.95 and 11.05 both move
    // it by 11.
    const int backdropStep = static_cast<int>(BackdropSpeed);
    for (int& y : BackdropRows) {
        y -= backdropStep;
        if (y < -BackdropSpacing) y += BackdropCount * BackdropSpacing;
    }
}

void BossEncounter::StepFoeStream() {
    if (FoeTimer < 1) return;
    // The timer is raised before it is tested. A stream started at 1 therefore drops its first foe
    // 799 updates later, when the count reaches 800, and the next at 1600.
    if (++FoeTimer % FoeEvery != 0) return;
    const float x = static_cast<float>(GameState::SharedRandom.Next(boss_encounter::FoeMinX, boss_encounter::FoeMaxX));
    auto foe = std::make_shared<DropPod>(fw::Vector2(x, 0.0f));
    foe->Health = FoeHealth;
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(foe);
}

// Asked once: the raised pending flag keeps a second request out until the level is replaced.
void BossEncounter::StepExit(int ms) {
    if (ExitTimer < 1) return;
    // This counts elapsed milliseconds, not frames. Started at 1 with 16 ms updates, it first
    // passes the limit on the 313th, at 5009.
    ExitTimer += ms;
    if (ExitTimer <= ExitMs || GameState::SwitchPending) return;
    GameState::SwitchPending = true;
    GameState::NextLevelName = levelname::LevelNameDescentRoom;
    GameState::NextEntryId = ExitEntryId;
}

void BossEncounter::Draw(fw::SpriteBatch& batch) {
    for (int y : BackdropRows)
        DrawFrame(batch, Texture, WholePicture, fw::Vector2(0.0f, static_cast<float>(y)), 0,
                  {.Depth = boss_encounter::BackdropDepth});
    const FrameLook wall{.Depth = boss_encounter::WallDepth};
    for (int row : WallRows) {
        const float y = static_cast<float>(row);
        DrawFrame(batch, WallTexture, WholePicture, fw::Vector2(0.0f, y), 0, wall);
        DrawFrame(batch, TorchTexture, TorchSheet,
                  fw::Vector2(boss_encounter::LeftTorch.X, y + boss_encounter::LeftTorch.Y), Frame, wall);
        DrawFrame(batch, WallTexture, WholePicture, fw::Vector2(boss_encounter::RightWallX, y), 0, wall);
        DrawFrame(batch, TorchTexture, TorchSheet,
                  fw::Vector2(boss_encounter::RightTorch.X, y + boss_encounter::RightTorch.Y), Frame,
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = boss_encounter::WallDepth});
    }
}

void BossEncounter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, 0, {.Depth = 0.0f});
}

// The torches' light on both walls of the shaft.
void BossEncounter::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    const fw::Color light = fw::Color::White() * 0.6f;
    // These are the rows that Draw uses, so each patch of light travels with its torch.
    for (int row : WallRows) {
        const float y = static_cast<float>(row);
        DrawFrame(
            batch, renderer.EncounterGlow, LampGlowSheet, fw::Vector2(128.0f, y + 112.0f), 0,
            {.Colour = light, .Effects = fw::SpriteEffects::FlipHorizontally, .Depth = boss_encounter::WallDepth});
        DrawFrame(batch, renderer.EncounterGlow, LampGlowSheet, fw::Vector2(1036.0f, y + 2.0f), 0,
                  {.Colour = light, .Depth = boss_encounter::WallDepth});
    }
}

}  // namespace game
