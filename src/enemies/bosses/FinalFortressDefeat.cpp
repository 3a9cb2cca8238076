// The final boss's defeat: no reward and no removal. Die freezes the player, clears the arena and
// saves; 400 dying frames shake the boss among blasts while the fade texture covers the screen; then
// the ending clears the screen, fades to black, runs the closing dialogue and goes to the ending level.
#include <algorithm>

#include "combat/BlastEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "combat/TimedEffect.h"
#include "dialogue/DialogueScripts.h"
#include "enemies/LevelFoes.h"
#include "enemies/bosses/FinalFortress.h"
#include "fw/Cue.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/PillarPlatform.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "progress/Achievements.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace fortressdefeat {

constexpr int StoryEnd = StoryBeat::StoryEnded;
constexpr int FadeFromFrame = 280;
constexpr float OverlayStep = 0.01f;
constexpr int DecorationsGoAt = 395;
// Must be a count on which a blast falls, because Blast makes the test and runs only on multiples
// of 20 in this stretch. With 25 the HUD would stay up until RunEnding hides it.
constexpr int HudHiddenAt = 20;
constexpr int SlowBlastsUntil = 200;  // a blast every 20 frames, then every 10
constexpr int SlowBlastEvery = 20;
constexpr int FastBlastEvery = 10;
constexpr int BlastDepthBase = 67;
constexpr int HitFlashOnBlast = 70;
constexpr float BlastShake = 10.0f;
constexpr float DyingShakeDecay = 0.95f;
constexpr int ScreenClearsAfterMs = 2000;
constexpr int LevelChangeAfterMs = 11000;
// From about 400, RunEnding needs some 300 more frames to get here. With 16 ms frames that is
// about 4.8 s after the 2000 ms mark, so the dialogue starts well before the level change at 11000
// ms.
constexpr int ClosingDialogueAt = 700;  // the dying count, which keeps rising in the ending
constexpr int ClosingScript = 700;
const fw::Vector2 ClosingDialogueOffset(200.0f, -100.0f);
constexpr int BossHalfWidth = 112;  // half the boss's size, for the smoke and the blasts
constexpr int BossHalfHeight = 136;

// Without a camera the world origin stands in, so callers need no check of their own.
fw::Vector2 DCameraPosition() {
    return GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
}

}  // namespace fortressdefeat
}  // namespace

// Dying doubles as the once-only latch: it leaves zero in the first call, and later calls return
// at the guard, so the clear is not recorded twice.
void FinalFortress::Die() {
    if (Dying > 0) return;
    Player* player = GameState::PlayerInstance.get();
    if (player) player->ResetAbilities();
    GameState::BossDefeatFlag = true;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(AchievementId());
    Level* level = GameState::CurrentLevel.get();
    if (level)
        levelquery::ForEvery<PillarPlatform>(*level, [](PillarPlatform& pillar) {
            pillar.Countdown = 0;
            pillar.Home = pillar.Position;
        });
    story::Take(fortressdefeat::StoryEnd, story::ByFoe);
    if (const auto& cue = GameState::BossLoopCue; cue && cue->IsPlaying()) cue->Stop(true);
    // Draw shows a beam only while its countdown is above zero, so this hides the ones still
    // burning at death.
    BeamCountdown.fill(0);
    if (GameState::ClearRecordsInstance) GameState::ClearRecordsInstance->RecordClear(ClearRecords::KeyFinalBoss);
    Dying = 1;
    // Taken before the shaking starts, because RunDying rebuilds Position from this point in every
    // frame.
    DeathPoint = Position;
    ClearShots();
    if (level) KillFoesOfOtherKinds(*level, *this);
    if (player) {
        player->ControlsLocked = true;
        player->Suspended = true;
    }
    // Comes last, so the save runs after the story step, the achievement check and the clear
    // record.
    GameState::SaveProgress();
}

void FinalFortress::Blast() {
    if (Dying == fortressdefeat::HudHiddenAt) GameState::HudVisible = false;
    GameState::PlaySound(cue::CueFinalFortressBlast, Position);
    GameState::TintCounter2 = GameState::SharedRandom.Next(30);
    const int row = GameState::SharedRandom.Next(2);
    const float x =
        static_cast<float>(GameState::SharedRandom.Next(-fortressdefeat::BossHalfWidth, fortressdefeat::BossHalfWidth));
    const float y = static_cast<float>(
        GameState::SharedRandom.Next(-fortressdefeat::BossHalfHeight, fortressdefeat::BossHalfHeight));
    auto blast = std::make_shared<BlastEffect>(Position + fw::Vector2(x, y), row);
    // Lands between 67 and 77: blasts overlap in random order but stay below the fade overlay's
    // depth of 100.
    blast->Depth = static_cast<float>(fortressdefeat::BlastDepthBase) +
                   static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    GameState::TimedEffects.push_back(blast);
    // RunDying drains this by the frame's ms right after the blast. With 16 ms frames it goes 54,
    // 38, 22, 6, 0, so Draw shows the hit row for four frames.
    HitFlash = static_cast<float>(fortressdefeat::HitFlashOnBlast);
    if (GameState::CameraInstance)
        GameState::CameraInstance->Shake(fortressdefeat::BlastShake, fortressdefeat::DyingShakeDecay);
}

// The count rises by one a call whatever ms is, so the blasts and the fade are timed in frames; ms
// only drains the hit flash.
void FinalFortress::RunDying(int ms) {
    if (Dying > fortressdefeat::FadeFromFrame && FadeOverlay < 1.0f) FadeOverlay += fortressdefeat::OverlayStep;
    ++Dying;
    if (Dying == fortressdefeat::DecorationsGoAt)
        if (Level* level = GameState::CurrentLevel.get()) level->Decorations.clear();
    const float dx = static_cast<float>(GameState::SharedRandom.Next(-4, 4));
    const float dy = static_cast<float>(GameState::SharedRandom.Next(-4, 0));
    // Offset from the fixed point and not from the last Position, so the shake cannot add up into
    // a drift. The vertical offset is never positive: the boss jumps up from the point, not below
    // it.
    Position = DeathPoint + fw::Vector2(dx, dy);
    DyingSmoke();
    const int n = Dying;
    // Count 200 still belongs to the slow rhythm: blasts come at 20, 40 and so on to 200, then at
    // 210, 220 and onward.
    if ((n <= fortressdefeat::SlowBlastsUntil && n % fortressdefeat::SlowBlastEvery == 0) ||
        (n > fortressdefeat::SlowBlastsUntil && n % fortressdefeat::FastBlastEvery == 0))
        Blast();
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - static_cast<float>(ms));
}

void FinalFortress::RunEnding(int ms) {
    GameState::HudVisible = false;
    EndingClock += ms;
    // Repeated in every frame past the mark, so effects and shots added later go too, and the
    // player is kept at the camera.
    if (EndingClock > fortressdefeat::ScreenClearsAfterMs) {
        GameState::TimedEffects.clear();
        GameState::ThrownObjects.clear();
        GameState::Projectiles.clear();
        GameState::Particles.clear();
        if (Player* player = GameState::PlayerInstance.get()) player->Position = fortressdefeat::DCameraPosition();
        ++Dying;
        if (BlackOut < 1.0f) BlackOut += fortressdefeat::OverlayStep;
    }
    if (FadeOverlay < 1.0f) FadeOverlay += fortressdefeat::OverlayStep;
    if (EndingClock > fortressdefeat::LevelChangeAfterMs) {
        GameState::NextLevelName = levelname::LevelNameFinale;
        GameState::NextEntryId = 0;
        GameState::SwitchPending = true;
    }
    // An exact match is enough to run the script once, since by now the count rises by one in each
    // frame and does not stay on 700.
    if (Dying == fortressdefeat::ClosingDialogueAt)
        DialogueScripts::Run(fortressdefeat::ClosingScript,
                             fortressdefeat::DCameraPosition() + fortressdefeat::ClosingDialogueOffset);
}

}  // namespace game
