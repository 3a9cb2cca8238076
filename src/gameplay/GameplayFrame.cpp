// One frame of play: the overlay that owns the frame, or the world in its fixed order.
#include <algorithm>
#include <cstddef>
#include <string>

#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TimedEffect.h"
#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueQuery.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "fw/AudioCategory.h"
#include "fw/Buttons.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "gameplay/EditorMode.h"
#include "gameplay/GameplayScreen.h"
#include "gameplay/LevelScript.h"
#include "gameplay/LiveList.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "objects/LevelObject.h"
#include "objects/ScreenEffectLayer.h"
#include "objects/structures/CameraZone.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/Weapon.h"
#include "player/WeaponSelector.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StoryTriggers.h"
#include "progress/TextTable.h"
#include "shared/Camera.h"
#include "shared/CameraScript.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/TitleLogo.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/LevelEntry.h"

namespace game {

namespace {
namespace gameplay_frame {

constexpr float DefaultSmoothing = 0.115f;
// Debris alive at once at most: a burst beyond it (a boss's dust throws, 18 pieces a frame) loses
// its oldest, most faded pieces early, so that its fill and sort stay bounded.
constexpr size_t MaxLiveDebris = 1024;
// What the live debris may cover when drawn, in square world units (a 1280x720 screen each): a burst
// of large pieces loses its oldest before its fill does; ordinary fights stay far below it.
constexpr double ScreenArea = 1280.0 * 720.0;
constexpr double MaxDebrisCover = 2.0 * ScreenArea;
// Particles alive at once at most: a burst beyond it loses its oldest, most faded ones early.
constexpr size_t MaxLiveParticles = 1024;
// A continue from the game-over picture: the lives it gives (the checkpoint's reload takes one of
// them) and the countdown it sets, in ms, a shade under the new game's.
constexpr int ContinueLives = 16;
constexpr int ContinueCountdownMs = 10999;

// In the credits level the roll sets the music volume itself: ducking only remembers the lower value.
bool DuckingLeavesMusic(const std::string& name) { return name == levelname::LevelNameCredits; }

fw::Vector2 FocusPoint(const Player& player) {
    return player.Position + fw::Vector2(32.0f, 32.0f) + player.CameraOffset;
}

// Goes back to the title screen, as a standing request asks; the request is used up.
void LeaveForTitle(ScreenHost* owner) {
    GameState::BackToTitleRequest = false;
    GameState::NextLevelName = levelname::LevelNameTitle;
    // The title loads as at start-up: an entry left by the request before (the credits' drop
    // arrival, a respawn) would place the title's player or restore a checkpoint in it.
    GameState::NextEntryId = LevelEntry::EntryStartCell;
    auto title = TitleScreen::Instance(owner);
    title->Reset();
    if (owner) owner->ChangeScreen(title);
    if (GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = false;
    if (GameState::AmbienceCategory) GameState::AmbienceCategory->SetVolume(GameState::SoundVolume / 100.0f);
    fw::MediaPlayer::Stop();
}

// Music ducks under dialogue, the pause menu and the power-up jingle.
void DuckMusic(bool pauseOpen) {
    const Player* player = GameState::PlayerInstance.get();
    const bool ducked = query::DialogueOpen() ||
                        (GameState::DialogueBoxAltInstance && !GameState::DialogueBoxAltInstance->Lines.empty() &&
                         GameState::EndingCounter == 0) ||
                        pauseOpen || (player && player->PowerUpTimer > 0);
    if (ducked) {
        if (GameState::MusicLevel > GameState::MusicVolume / 200.0f) {
            GameState::MusicLevel = GameState::MusicVolume / 200.0f;
            const bool remembered = GameState::CurrentLevel && DuckingLeavesMusic(GameState::CurrentLevel->Name);
            if (!remembered && GameState::MusicCategory) GameState::MusicCategory->SetVolume(GameState::MusicLevel);
        }
    } else if (GameState::MusicLevel < GameState::MusicVolume / 100.0f) {
        GameState::MusicLevel = GameState::MusicVolume / 100.0f;
        if (GameState::MusicCategory) GameState::MusicCategory->SetVolume(GameState::MusicLevel);
    }
}

// The keypad's code entry owns the frame: the HUD and every open keypad run, nothing else of the level.
bool CodeEntryFrame(const fw::GameTime& gameTime) {
    Hud* hud = GameState::HudInstance.get();
    if (!hud || !hud->CodeEntryActive) return false;
    hud->Update(gameTime);
    if (Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            LevelObject& object = *level->Objects[i];
            if (object.RunsDuringCodeEntry()) object.Update(gameTime);
        }
    }
    return true;
}

// The weapon wheel, held open with more than one weapon, owns the frame; it closes when the shoulder
// button is let go.
bool WeaponWheelFrame(const fw::GameTime& gameTime) {
    Player* player = GameState::PlayerInstance.get();
    WeaponSelector* selector = GameState::WeaponSelectorInstance.get();
    if (!selector || !selector->IsOpen || !player || player->Weapons.size() <= 1) return false;
    player->ResetAbilities();
    player->WeaponShowFrames = 250;
    if (GameState::CameraInstance) {
        // Follow only: the one-frame request is neither applied further nor used up here.
        const auto& request = GameState::CameraZoneSettings;
        GameState::CameraInstance->Update(request.Active ? request.Position : FocusPoint(*player));
    }
    selector->Cycle(gameTime);
    if (!InputState::RightShoulderPressed()) {
        if (GameState::CameraInstance) GameState::PlaySound(cue::CueWheelClose, GameState::CameraInstance->Position);
        if (GameState::LoopingCue && GameState::LoopingCue->IsPaused()) GameState::LoopingCue->Resume();
        selector->IsOpen = false;
    }
    return true;
}

bool SpeechBubbleFrame(const fw::GameTime& gameTime) {
    if (!query::SpeechBubbleOpen()) return false;
    GameState::SpeechBubbleInstance->Update(gameTime);
    return true;
}

// An open terminal's text owns the frame: the HUD and the first object that runs during it.
bool TerminalFrame(const fw::GameTime& gameTime) {
    Hud* hud = GameState::HudInstance.get();
    if (!hud || !hud->TerminalOpen) return false;
    hud->Update(gameTime);
    if (Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            if (level->Objects[i]->RunsDuringTerminalText()) {
                level->Objects[i]->Update(gameTime);
                break;  // only the first one
            }
        }
    }
    return true;
}

// Every foe in view (or of a kind that runs off it) updated in full, the others stepped off view.
void StepFoes(Level& level, const fw::GameTime& gameTime) {
    // Only a foe updated in full is tested for removal; one stepped off view stays, dead or not.
    bool tested = false;
    WalkAndPrune(
        level.Foes,
        [&](Enemy& foe) {
            const fw::Rectangle view = GameState::CameraInstance ? GameState::CameraInstance->View : fw::Rectangle();
            const bool onView = view.X < foe.Position.X && foe.Position.X < static_cast<float>(view.X + view.Width) &&
                                view.Y < foe.Position.Y && foe.Position.Y < static_cast<float>(view.Y + view.Height);
            tested = onView || GameplayScreen::RunsOffView(foe);
            if (!tested) {
                foe.UpdateOffView(gameTime);
                return;
            }
            foe.Update(gameTime);
        },
        [&](Enemy& foe) {
            if (!tested) return false;
            // A foe that fell far below the playfield (a crate over a pit) would fall for ever.
            if (foe.Alive && GameplayScreen::FellBelowPlayfield(foe, level)) foe.Alive = false;
            return !foe.Alive;
        });
}

// The cut-scene sprites and the live lists of the game, each with its own removal rule.
void StepLiveLists(const fw::GameTime& gameTime) {
    WalkAndPrune(
        GameState::CutsceneSprites, [&](CutsceneSprite& c) { c.Update(gameTime); },
        [](const CutsceneSprite& c) { return !c.Alive; });
    WalkAndPrune(
        GameState::Particles, [&](Particle& p) { p.Update(gameTime); },
        [](const Particle& p) { return p.Fade < 1.0f; });
    DropOldestBeyond(GameState::Particles, MaxLiveParticles);
    WalkAndPrune(
        GameState::TimedEffects, [&](TimedEffect& e) { e.Update(gameTime); },
        [](const TimedEffect& e) { return !e.Active; });
    WalkAndPrune(
        GameState::Debris, [&](TumblingDebris& d) { d.Update(gameTime); },
        [](const TumblingDebris& d) { return d.Life < 90; });
    DropOldestBeyond(GameState::Debris, MaxLiveDebris);
    DropOldestBeyondCover(GameState::Debris, MaxDebrisCover, [](const TumblingDebris& d) { return d.DrawnArea(); });
    WalkAndPrune(
        GameState::Pickups, [&](Pickup& p) { p.Update(gameTime); }, [](const Pickup& p) { return !p.Alive; });
    WalkAndPrune(
        GameState::SmokeSources, [&](SmokeSource& s) { s.Update(gameTime); },
        [](const SmokeSource& s) { return s.Life < 1.0f; });
    WalkAndPrune(
        GameState::Projectiles, [&](Projectile& p) { p.Update(gameTime); },
        [](const Projectile& p) { return !p.Alive; });
    WalkAndPrune(
        GameState::ThrownObjects, [&](ThrownObject& t) { t.Update(gameTime); },
        [](const ThrownObject& t) { return !t.Alive; });
}

}  // namespace gameplay_frame
}  // namespace

bool GameplayScreen::RunsOffView(const Enemy& foe) {
    return (foe.Health < 1 && foe.FinishesDyingOffView()) || foe.RunsOffView();
}

bool GameplayScreen::FellBelowPlayfield(const Enemy& foe, const Level& level) {
    const fw::Rectangle playfield = level.PlayfieldBounds();
    const int bottom = std::max(playfield.Y + playfield.Height, level.Collision.Rows() * 64);
    return foe.Position.Y > static_cast<float>(bottom + FallLimitBelowPlayfield);
}

void GameplayScreen::Update(const fw::GameTime& gameTime) {
    GameState::PlayRunning = true;
    GameState::GameplayIdle = false;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();

    // Play time stands still in the pause menu, but what it gathered before still carries.
    if (GameState::ProgressRecordInstance) GameState::ProgressRecordInstance->AdvancePlayClock(PauseOpen() ? 0 : ms);
    if (GameState::BackToTitleRequest) gameplay_frame::LeaveForTitle(Owner);
    gameplay_frame::DuckMusic(PauseOpen());

    if (!ModalFrame(gameTime, ms)) NormalFrame(gameTime, ms);
    GameState::GameplayIdle = true;
}

bool GameplayScreen::ModalFrame(const fw::GameTime& gameTime, int ms) {
    Player* player = GameState::PlayerInstance.get();
    if (GameState::FlightSequenceInstance && GameState::FlightSequenceInstance->IsActive) {
        GameState::FlightSequenceInstance->Update(gameTime);
        return true;
    }
    if (GameState::EndingCounter > 0) {
        EndingFrame(gameTime, ms);
        return true;
    }
    if (PauseOpen()) {
        if (player) player->ResetAbilities();
        if (MapOpen()) {
            GameState::MapViewInstance->Update(gameTime);
        } else if (GameState::ValuePanelInstance && GameState::ValuePanelInstance->IsOpen) {
            GameState::ValuePanelInstance->Update(gameTime);
        } else {
            GameState::PauseMenuInstance->Update(gameTime);
        }
        return true;
    }
    if (MapOpen()) {
        if (player) player->ResetAbilities();
        GameState::MapViewInstance->Update(gameTime);
        return true;
    }
    if (WarpOpen()) {
        if (player) player->ResetAbilities();
        GameState::WarpMenuInstance->Update(gameTime);
        return true;
    }
    if (GameState::DebugFreeze) return true;
    return gameplay_frame::CodeEntryFrame(gameTime) || gameplay_frame::WeaponWheelFrame(gameTime) ||
           gameplay_frame::SpeechBubbleFrame(gameTime) || gameplay_frame::TerminalFrame(gameTime);
}

void GameplayScreen::EndingFrame(const fw::GameTime& gameTime, int ms) {
    Player* player = GameState::PlayerInstance.get();
    DialogueBoxAlt* alt = GameState::DialogueBoxAltInstance.get();
    if (alt) alt->Update(gameTime);
    if (GameState::EndingCounter > 250) {
        if (GameState::HudCounterValue > 1) {
            GameState::HudCounterValue -= ms;
        } else if (!GameState::BackToTitleRequest && !GameState::SwitchPending) {
            GameState::BackToTitleRequest = true;
        }
    }
    if (GameState::HudCounterValue > 8000 && GameState::HudCounterValue < 9000 && (!alt || alt->Lines.empty())) {
        const fw::Vector2 at = query::CameraPosition();
        GameState::PlaySound(cue::CueGameOver, at);
        if (player) player->Position.X = 0.0f;
        // The next line stays twice as long: the box closes a shown line when this reaches 120.
        if (alt) alt->HoldFrames = -120;
        DialogueScripts::Run(story::trigger::WaitingRemarksScript, at + fw::Vector2(0.0f, -170.0f));
    }
    if (GameState::TitleLogoInstance) GameState::TitleLogoInstance->Update(gameTime);
    GameState::EndingCounter += 1;
    if (GameState::EndingCounter < 255) GameState::EndingCounter += 1;
    if (GameState::EndingCounter > 310) GameState::EndingCounter = 260;
    if (InputState::TouchReleased()) {
        // A tap continues from the checkpoint level with fresh lives (its load takes one).
        if (GameState::HudInstance) GameState::HudInstance->Notifications.clear();
        GameState::Debris.clear();
        if (player) {
            player->Lives = gameplay_frame::ContinueLives;
            player->DeathTimer = 0.0f;
        }
        GameState::EndingCounter = 0;
        GameState::HudCounterValue = gameplay_frame::ContinueCountdownMs;
        fw::Log::Line(log::LogContinueAfterEnding);
        GameState::SwitchPending = true;
        GameState::FadeAlpha = 250;
        const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
        GameState::NextLevelName = progress ? story::RespawnLevel(*progress) : std::string();
        GameState::NextEntryId = -1;
    }
}

void GameplayScreen::NormalFrame(const fw::GameTime& gameTime, int ms) {
    FrameServices(ms);
    CameraStep();
    GameState::LevelTime += static_cast<float>(ms);
    if (WeaponSelector* selector = GameState::WeaponSelectorInstance.get()) {
        if (!selector->IsOpen && selector->Scale > 0.0f) selector->Scale -= 0.5f;
    }
    PauseAndMapRequests();
    if (!GameState::DevelopmentFlag) EditorKeys();
    EntityPass(gameTime);
    PlayerStep(gameTime);
    if (!GameState::DevelopmentFlag) DeveloperChords();
    LateUpdates(gameTime);
}

void GameplayScreen::FrameServices(int ms) {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (GameState::MenuOptionFlag && player->Lives < 15) player->Lives = 15;
    if (GameState::NoteTimer > 0) {
        GameState::NoteTimer -= ms;
        const fw::Vector2 touch = InputState::TouchPositions();
        const bool tapped =
            InputState::TouchReleased() &&
            fw::Rectangle(495, 10, 290, 64).Contains(static_cast<int>(touch.X), static_cast<int>(touch.Y));
        const bool dialogue = query::DialogueOpen();
        if (GameState::NoteTimer > 0 && (InputState::ActionSpacePressed() || tapped) && !dialogue) {
            player->ResetAbilities();
            GameState::PlaySound(cue::CueUiSelect, player->Position);
            InputState::ActionConsumed = true;  // the same press does nothing else this frame
            GameState::NoteTimer = 0;
            // The message and up to four further entries: at most five lines.
            for (int k = 0; k <= std::min(GameState::NoteExtraLines, 4) && GameState::SpeechBubbleInstance; ++k) {
                std::string title;
                std::string text;
                if (TextTable::Build(GameState::NoteNumber + k, title, text))
                    GameState::SpeechBubbleInstance->AddLine(title, text, player->Position);
            }
        }
    }
    for (int* tint : {&GameState::TintCounter2, &GameState::TintCounter1, &GameState::TintCounter3}) {
        if (*tint > 0) *tint -= 5;
    }
    if (player->Energy < player->MaxEnergy) {
        GameState::EnergyRegenTimer += ms;
        if (GameState::EnergyRegenTimer > GameState::EnergyRegenInterval) {
            GameState::EnergyRegenTimer = 0;
            player->Energy += 1;
            if (player->CurrentWeapon) player->CurrentWeapon->OnEnergyGained();
        }
    }
    if (player->Throwables < player->MaxThrowables) {
        GameState::ThrowableRegenTimer += ms;
        if (GameState::ThrowableRegenTimer > 3000) {
            GameState::ThrowableRegenSteps += 1;
            GameState::ThrowableRegenTimer = 0;
            if (GameState::ThrowableRegenSteps > 2) {
                GameState::ThrowableRegenSteps = 0;
                player->Throwables += 1;
            }
        }
    }
}

void GameplayScreen::CameraStep() {
    Camera* camera = GameState::CameraInstance.get();
    Player* player = GameState::PlayerInstance.get();
    auto& request = GameState::CameraZoneSettings;
    if (camera && player) {
        if (request.Active) {
            camera->Update(request.Position);
            if (request.Smoothing != gameplay_frame::DefaultSmoothing)
                camera->SetTarget(request.Position, request.Smoothing);
            if (request.Zoom != 1.0f) {
                camera->SetTarget(request.Position, request.ZoomSmoothing);
                camera->SetZoom(request.Zoom, request.ZoomSmoothing);
            }
        } else {
            camera->Update(gameplay_frame::FocusPoint(*player));
        }
    }
    request.Active = false;  // a request lasts one frame unless it is made again
}

void GameplayScreen::EntityPass(const fw::GameTime& gameTime) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    for (const auto& prop : level->Scenery) prop->Update(gameTime);
    for (const auto& decor : level->Decorations) decor->Update(gameTime);

    const EditorMode* objectEditor = EditorModes()[LevelObjectModeSlot];
    if (!(objectEditor && objectEditor->Enabled)) {
        WalkAndPrune(
            level->Objects, [&](LevelObject& o) { o.Update(gameTime); }, [](const LevelObject& o) { return !o.Alive; });
    }

    if (!EditorModeOn() && !query::SpeechBubbleOpen()) gameplay_frame::StepFoes(*level, gameTime);
    gameplay_frame::StepLiveLists(gameTime);
}

void GameplayScreen::PlayerStep(const fw::GameTime& gameTime) {
    Player* player = GameState::PlayerInstance.get();
    if (!player || EditorModeOn()) return;
    if (!GameState::SwitchPending && GameState::FadeAlpha < 1) {
        if (!player->Suspended) {
            player->Update(gameTime);
        } else {
            player->RecoilTimer = 0;
        }
        return;
    }
    // A switch is pending or the fade still shows: the player stands, but camera zones keep steering.
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box(static_cast<int>(player->Position.X) + 10, static_cast<int>(player->Position.Y), 44, 64);
    for (size_t i = 0; i < level->CameraZones.size(); ++i) {
        CameraZone& zone = *level->CameraZones[i];
        if (zone.ContactBox().Intersects(box)) zone.OnTouch(Player::AxisVertical);
    }
}

void GameplayScreen::LateUpdates(const fw::GameTime& gameTime) {
    if (GameState::DialogueBoxInstance) GameState::DialogueBoxInstance->Update(gameTime);
    if (GameState::DialogueBoxAltInstance) GameState::DialogueBoxAltInstance->Update(gameTime);
    if (GameState::SpeechBubbleInstance) GameState::SpeechBubbleInstance->Update(gameTime);
    if (GameState::ScreenEffect) GameState::ScreenEffect->Update(gameTime);
    for (EditorMode* mode : EditorModes())
        if (mode) mode->Update(gameTime);
    if (GameState::HudInstance) GameState::HudInstance->Update(gameTime);
    if (GameState::LevelScriptInstance) GameState::LevelScriptInstance->Update(gameTime);
    if (GameState::CameraScriptInstance) GameState::CameraScriptInstance->Update(gameTime);
    if (GameState::CreditsInstance && GameState::CreditsInstance->active) GameState::CreditsInstance->Update(gameTime);
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    if (player->TalkPrompt != 0) LastTalkPrompt = player->TalkPrompt;
    if (query::SpeechBubbleOpen()) player->ResetAbilities();
    if (player->TalkPrompt != 0) {
        GameState::HighlightPadButton(fw::Buttons::DPadUp);
    } else {
        GameState::UnhighlightPadButton(fw::Buttons::DPadUp);
    }
    const bool credits = GameState::CreditsInstance && GameState::CreditsInstance->active;
    if (MapOpen() || PauseOpen() || credits || GameState::EndingCounter != 0 || WarpOpen()) {
        GameState::HideVirtualPad();
    } else {
        GameState::ShowVirtualPad();
    }
}

}  // namespace game
