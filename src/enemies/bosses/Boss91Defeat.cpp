// The final boss's defeat: no reward and no removal. Die freezes the player, clears the arena and
// saves; 400 dying frames shake the boss among blasts while the fade texture covers the screen; then
// the ending clears the screen, fades to black, runs the closing dialogue and goes to the ending level.
#include <algorithm>

#include "combat/BlastEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/TimedEffect.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/Boss91.h"
#include "fw/Cue.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/PillarPlatform.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "shell/Achievements.h"
#include "shell/Camera.h"
#include "shell/ClearRecords.h"
#include "shell/CueNames.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/StoryBeat.h"

namespace game {

namespace {

constexpr int kB91DStoryEnd = StoryBeat::StoryEnded;
// The test reads the count before it rises, and each frame adds 0.01, so an overlay starting at 0
// is full after about 100 frames, near count 381 and ahead of the 395 at which the decorations go.
constexpr int kB91DFadeFromFrame = 280;
constexpr float kB91DOverlayStep = 0.01f;
constexpr int kB91DDecorationsGoAt = 395;
// Must stay a blast frame, a multiple of 20 up to 200, because Blast is where the count is
// compared with it.
constexpr int kB91DHudHiddenAt = 20;
constexpr int kB91DSlowBlastsUntil = 200;  // a blast every 20 frames, then every 10
constexpr int kB91DSlowBlastEvery = 20;
constexpr int kB91DFastBlastEvery = 10;
constexpr int kB91DBlastDepthBase = 67;
constexpr int kB91DHitFlashOnBlast = 70;
constexpr float kB91DBlastShake = 10.0f;
constexpr float kB91DShakeDecay = 0.95f;
constexpr int kB91DScreenClearsAfterMs = 2000;
constexpr int kB91DLevelChangeAfterMs = 11000;
constexpr int kB91DClosingDialogueAt = 700;  // the dying count, which keeps rising in the ending
constexpr int kB91DClosingScript = 700;
const fw::Vector2 kB91DClosingDialogueOffset(200.0f, -100.0f);
constexpr int kB91DHalfWidth = 112;  // half the boss's size, for the smoke and the blasts
constexpr int kB91DHalfHeight = 136;

int kB91DR(int min, int max) { return MainGame::SharedRandom.Next(min, max); }

// Without a camera the origin stands in, both for the player's place in the ending and for the
// closing dialogue.
fw::Vector2 kB91DCameraPosition() {
    return MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
}

}  // namespace

void Boss91::Die() {
    // Dying is set to 1 further down, so a repeated call cannot record the clear or move
    // DeathPoint again.
    if (Dying > 0) return;
    Player* player = MainGame::PlayerInstance.get();
    if (player) player->ResetAbilities();
    MainGame::BossDefeatFlag = true;
    if (MainGame::AchievementsInstance) MainGame::AchievementsInstance->Check(AchievementId());
    Level* level = MainGame::CurrentLevel.get();
    if (level)
        levelquery::ForEvery<PillarPlatform>(*level, [](PillarPlatform& pillar) {
            pillar.Countdown = 0;
            pillar.Home = pillar.Position;
        });
    if (MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->StoryProgress = kB91DStoryEnd;
    if (const auto& cue = MainGame::BossLoopCue; cue && cue->IsPlaying()) cue->Stop(true);
    // With the countdowns at 0 neither the beams' drawing nor their firing tests pass, so no beam
    // stays on screen through the defeat.
    BeamCountdown.fill(0);
    if (MainGame::ClearRecordsInstance) MainGame::ClearRecordsInstance->RecordClear(ClearRecords::KeyFinalBoss);
    Dying = 1;
    DeathPoint = Position;
    ClearShots();
    if (level) level->KillFoesOfOtherKinds(*this);
    if (player) {
        player->ControlsLocked = true;
        player->Suspended = true;
    }
    // Last, so that the story progress and the clear record set above are in place before the
    // save.
    MainGame::SaveProgress();
}

void Boss91::Blast() {
    if (Dying == kB91DHudHiddenAt) MainGame::HudVisible = false;
    MainGame::PlaySound(cue::CueBoss91Blast, Position);
    MainGame::TintCounter2 = MainGame::SharedRandom.Next(30);
    const int row = MainGame::SharedRandom.Next(2);
    const float x = static_cast<float>(kB91DR(-kB91DHalfWidth, kB91DHalfWidth));
    const float y = static_cast<float>(kB91DR(-kB91DHalfHeight, kB91DHalfHeight));
    auto blast = std::make_shared<BlastEffect>(Position + fw::Vector2(x, y), row);
    blast->Depth =
        static_cast<float>(kB91DBlastDepthBase) + static_cast<float>(MainGame::SharedRandom.Next(1000)) / 100.0f;
    MainGame::TimedEffects.push_back(blast);
    // Draw shows the flash row while this is above 0. At 16 ms a frame 70 runs out in five frames,
    // counting the blast's own.
    HitFlash = static_cast<float>(kB91DHitFlashOnBlast);
    if (MainGame::CameraInstance) MainGame::CameraInstance->Shake(kB91DBlastShake, kB91DShakeDecay);
}

void Boss91::RunDying(int ms) {
    if (Dying > kB91DFadeFromFrame && FadeOverlay < 1.0f) FadeOverlay += kB91DOverlayStep;
    ++Dying;
    if (Dying == kB91DDecorationsGoAt)
        if (Level* level = MainGame::CurrentLevel.get()) level->Decorations.clear();
    const float dx = static_cast<float>(kB91DR(-4, 4));
    const float dy = static_cast<float>(kB91DR(-4, 0));
    // Measured from DeathPoint, not from the last Position, so the shake never drifts: x moves by
    // -4 to 3, y by -4 to -1.
    Position = DeathPoint + fw::Vector2(dx, dy);
    DyingSmoke();
    const int n = Dying;
    // Blasts fall on counts 20, 40 and so on to 200, then 210, 220 and on: 30 of them by count
    // 400.
    if ((n <= kB91DSlowBlastsUntil && n % kB91DSlowBlastEvery == 0) ||
        (n > kB91DSlowBlastsUntil && n % kB91DFastBlastEvery == 0))
        Blast();
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - static_cast<float>(ms));
}

void Boss91::RunEnding(int ms) {
    MainGame::HudVisible = false;
    EndingClock += ms;
    // From here the count rises again and the lists are emptied each frame, so whatever is added
    // to them later goes too.
    if (EndingClock > kB91DScreenClearsAfterMs) {
        MainGame::TimedEffects.clear();
        MainGame::ThrownObjects.clear();
        MainGame::Projectiles.clear();
        MainGame::Particles.clear();
        if (Player* player = MainGame::PlayerInstance.get()) player->Position = kB91DCameraPosition();
        ++Dying;
        if (BlackOut < 1.0f) BlackOut += kB91DOverlayStep;
    }
    if (FadeOverlay < 1.0f) FadeOverlay += kB91DOverlayStep;
    if (EndingClock > kB91DLevelChangeAfterMs) {
        MainGame::NextLevelName = levelname::LevelNameFinale;
        MainGame::NextEntryId = 0;
        MainGame::SwitchPending = true;
    }
    // The exact match comes once because the count rises each frame by now. From count 400 at 16
    // ms a frame, 300 more frames take 4800 ms past the 2000, well ahead of the level change at
    // 11000.
    if (Dying == kB91DClosingDialogueAt)
        DialogueScripts::Run(kB91DClosingScript, kB91DCameraPosition() + kB91DClosingDialogueOffset);
}

}  // namespace game
