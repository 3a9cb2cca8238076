#include "gameplay/GameplayScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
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
#include "dialogue/OverlayText.h"
#include "dialogue/SpeechBubble.h"
#include "editor/EditorMode.h"
#include "enemies/Enemy.h"
#include "fw/AudioCategory.h"
#include "fw/Buttons.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/Effect.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/TouchPanel.h"
#include "fw/VirtualGamepad.h"
#include "gameplay/LiveList.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "objects/LevelObject.h"
#include "objects/ScreenEffectLayer.h"
#include "objects/structures/CameraZone.h"
#include "player/ChargeGun.h"
#include "player/Player.h"
#include "player/ThrownObject.h"
#include "player/Weapon.h"
#include "player/WeaponSelector.h"
#include "shell/AssetNames.h"
#include "shell/Camera.h"
#include "shell/CameraScript.h"
#include "shell/CueNames.h"
#include "shell/GameQuery.h"
#include "shell/InputState.h"
#include "shell/LevelNames.h"
#include "shell/LogNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/TextTable.h"
#include "shell/VirtualResolution.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/PauseMenu.h"
#include "ui/TitleLogo.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/AreaMap.h"
#include "world/LevelEntry.h"
#include "world/LevelScript.h"
#include "world/MapView.h"

namespace game {

namespace {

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

bool PauseOpen() { return MainGame::PauseMenuInstance && MainGame::PauseMenuInstance->IsOpen; }
bool MapOpen() { return MainGame::MapViewInstance && MainGame::MapViewInstance->IsOpen; }
bool WarpOpen() { return MainGame::WarpMenuInstance && MainGame::WarpMenuInstance->IsOpen; }

// The two levels of the ending, where neither pause nor the map opens.
bool PauseFreeLevel(const std::string& name) {
    return name == levelname::LevelNameFinale || name == levelname::LevelNameCredits;
}

// In the credits level the roll sets the music volume itself: ducking only remembers the lower value.
bool DuckingLeavesMusic(const std::string& name) { return name == levelname::LevelNameCredits; }

fw::Vector2 FocusPoint(const Player& player) {
    return player.Position + fw::Vector2(32.0f, 32.0f) + player.CameraOffset;
}

}  // namespace

std::shared_ptr<GameplayScreen> GameplayScreen::Instance(ScreenHost* game) {
    if (!MainGame::GameplayScreenInstance) MainGame::GameplayScreenInstance = std::make_shared<GameplayScreen>(game);
    return MainGame::GameplayScreenInstance;
}

// The renderer (a member) loads its textures first, then the screen its own two.
GameplayScreen::GameplayScreen(ScreenHost* owner) : Screen(owner) { GameplayScreen::LoadContent(); }

void GameplayScreen::LoadContent() {
    if (!MainGame::Content) return;
    TextureA = MainGame::Content->LoadTexture(asset::AssetBlankTexture);
    TextureB = MainGame::Content->LoadTexture(asset::AssetFadeTexture);
}

void GameplayScreen::DrawCentredText(fw::SpriteBatch& batch, const fw::SpriteFont& font, const std::string& text,
                                     fw::Vector2 position, fw::Color colour) {
    const fw::Vector2 size = font.MeasureString(text);
    batch.DrawString(font, text,
                     fw::Vector2(std::trunc(position.X - size.X / 2.0f), std::trunc(position.Y - size.Y / 2.0f)),
                     colour);
}

bool GameplayScreen::EditorModeOn() {
    for (const EditorMode* mode : EditorModes())
        if (mode && mode->Enabled) return true;
    return false;
}

bool GameplayScreen::RunsOffView(const Enemy& foe) {
    return (foe.Health < 1 && foe.FinishesDyingOffView()) || foe.RunsOffView();
}

void GameplayScreen::Update(const fw::GameTime& gameTime) {
    MainGame::PlayRunning = true;
    MainGame::GameplayIdle = false;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();

    // Play time stands still in the pause menu, but what it gathered before still carries.
    if (MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->AdvancePlayClock(PauseOpen() ? 0 : ms);

    if (MainGame::BackToTitleRequest) {
        MainGame::BackToTitleRequest = false;
        MainGame::NextLevelName = levelname::LevelNameTitle;
        // The title loads as at start-up: an entry left by the request before (the credits' drop
        // arrival, a respawn) would place the title's player or restore a checkpoint in it.
        MainGame::NextEntryId = LevelEntry::EntryStartCell;
        auto title = TitleScreen::Instance(Owner);
        title->Reset();
        if (Owner) Owner->ChangeScreen(title);
        if (MainGame::PlayerInstance) MainGame::PlayerInstance->ControlsLocked = false;
        if (MainGame::AmbienceCategory) MainGame::AmbienceCategory->SetVolume(MainGame::SoundVolume / 100.0f);
        fw::MediaPlayer::Stop();
    }

    // Music ducks under dialogue, the pause menu and the power-up jingle.
    const Player* player = MainGame::PlayerInstance.get();
    const bool ducked = query::DialogueOpen() ||
                        (MainGame::DialogueBoxAltInstance && !MainGame::DialogueBoxAltInstance->Lines.empty() &&
                         MainGame::EndingCounter == 0) ||
                        PauseOpen() || (player && player->PowerUpTimer > 0);
    if (ducked) {
        if (MainGame::MusicLevel > MainGame::MusicVolume / 200.0f) {
            MainGame::MusicLevel = MainGame::MusicVolume / 200.0f;
            const bool remembered = MainGame::CurrentLevel && DuckingLeavesMusic(MainGame::CurrentLevel->Name);
            if (!remembered && MainGame::MusicCategory) MainGame::MusicCategory->SetVolume(MainGame::MusicLevel);
        }
    } else if (MainGame::MusicLevel < MainGame::MusicVolume / 100.0f) {
        MainGame::MusicLevel = MainGame::MusicVolume / 100.0f;
        if (MainGame::MusicCategory) MainGame::MusicCategory->SetVolume(MainGame::MusicLevel);
    }

    if (!ModalFrame(gameTime, ms)) NormalFrame(gameTime, ms);
    MainGame::GameplayIdle = true;
}

bool GameplayScreen::ModalFrame(const fw::GameTime& gameTime, int ms) {
    Player* player = MainGame::PlayerInstance.get();
    if (MainGame::FlightSequenceInstance && MainGame::FlightSequenceInstance->IsActive) {
        MainGame::FlightSequenceInstance->Update(gameTime);
        return true;
    }
    if (MainGame::EndingCounter > 0) {
        EndingFrame(gameTime, ms);
        return true;
    }
    if (PauseOpen()) {
        if (player) player->ResetAbilities();
        if (MapOpen()) {
            MainGame::MapViewInstance->Update(gameTime);
        } else if (MainGame::ValuePanelInstance && MainGame::ValuePanelInstance->IsOpen) {
            MainGame::ValuePanelInstance->Update(gameTime);
        } else {
            MainGame::PauseMenuInstance->Update(gameTime);
        }
        return true;
    }
    if (MapOpen()) {
        if (player) player->ResetAbilities();
        MainGame::MapViewInstance->Update(gameTime);
        return true;
    }
    if (WarpOpen()) {
        if (player) player->ResetAbilities();
        MainGame::WarpMenuInstance->Update(gameTime);
        return true;
    }
    if (MainGame::DebugFreeze) return true;
    Hud* hud = MainGame::HudInstance.get();
    if (hud && hud->CodeEntryActive) {
        hud->Update(gameTime);
        // Every open keypad runs, and nothing else of the level.
        if (Level* level = MainGame::CurrentLevel.get()) {
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                LevelObject& object = *level->Objects[i];
                if (object.RunsDuringCodeEntry()) object.Update(gameTime);
            }
        }
        return true;
    }
    WeaponSelector* selector = MainGame::WeaponSelectorInstance.get();
    if (selector && selector->IsOpen && player && player->Weapons.size() > 1) {
        player->ResetAbilities();
        player->WeaponShowFrames = 250;
        if (MainGame::CameraInstance) {
            // Follow only: the one-frame request is neither applied further nor used up here.
            const auto& request = MainGame::CameraZoneSettings;
            MainGame::CameraInstance->Update(request.Active ? request.Position : FocusPoint(*player));
        }
        selector->Cycle(gameTime);
        if (!InputState::RightShoulderPressed()) {
            if (MainGame::CameraInstance) MainGame::PlaySound(cue::CueWheelClose, MainGame::CameraInstance->Position);
            if (MainGame::LoopingCue && MainGame::LoopingCue->IsPaused()) MainGame::LoopingCue->Resume();
            selector->IsOpen = false;
        }
        return true;
    }
    if (query::SpeechBubbleOpen()) {
        MainGame::SpeechBubbleInstance->Update(gameTime);
        return true;
    }
    if (hud && hud->TerminalOpen) {
        hud->Update(gameTime);
        if (Level* level = MainGame::CurrentLevel.get()) {
            for (size_t i = 0; i < level->Objects.size(); ++i) {
                if (level->Objects[i]->RunsDuringTerminalText()) {
                    level->Objects[i]->Update(gameTime);
                    break;  // only the first one
                }
            }
        }
        return true;
    }
    return false;
}

void GameplayScreen::EndingFrame(const fw::GameTime& gameTime, int ms) {
    Player* player = MainGame::PlayerInstance.get();
    DialogueBoxAlt* alt = MainGame::DialogueBoxAltInstance.get();
    if (alt) alt->Update(gameTime);
    if (MainGame::EndingCounter > 250) {
        if (MainGame::HudCounterValue > 1) {
            MainGame::HudCounterValue -= ms;
        } else if (!MainGame::BackToTitleRequest && !MainGame::SwitchPending) {
            MainGame::BackToTitleRequest = true;
        }
    }
    if (MainGame::HudCounterValue > 8000 && MainGame::HudCounterValue < 9000 && (!alt || alt->Lines.empty())) {
        const fw::Vector2 at = query::CameraPosition();
        MainGame::PlaySound(cue::CueGameOver, at);
        if (player) player->Position.X = 0.0f;
        // The next line stays twice as long: the box closes a shown line when this reaches 120.
        if (alt) alt->HoldFrames = -120;
        DialogueScripts::Run(680, at + fw::Vector2(0.0f, -170.0f));
    }
    if (MainGame::TitleLogoInstance) MainGame::TitleLogoInstance->Update(gameTime);
    MainGame::EndingCounter += 1;
    if (MainGame::EndingCounter < 255) MainGame::EndingCounter += 1;
    if (MainGame::EndingCounter > 310) MainGame::EndingCounter = 260;
    if (InputState::TouchReleased()) {
        // A tap continues from the checkpoint level with fresh lives (its load takes one).
        if (MainGame::HudInstance) MainGame::HudInstance->Notifications.clear();
        MainGame::Debris.clear();
        if (player) {
            player->Lives = 16;
            player->DeathTimer = 0.0f;
        }
        MainGame::EndingCounter = 0;
        MainGame::HudCounterValue = 10999;
        fw::Log::Line(log::LogContinueAfterEnding);
        MainGame::SwitchPending = true;
        MainGame::FadeAlpha = 250;
        MainGame::NextLevelName =
            MainGame::ProgressRecordInstance ? MainGame::ProgressRecordInstance->CheckpointLevel : "";
        MainGame::NextEntryId = -1;
    }
}

void GameplayScreen::NormalFrame(const fw::GameTime& gameTime, int ms) {
    FrameServices(ms);
    CameraStep();
    MainGame::LevelTime += static_cast<float>(ms);
    if (WeaponSelector* selector = MainGame::WeaponSelectorInstance.get()) {
        if (!selector->IsOpen && selector->Scale > 0.0f) selector->Scale -= 0.5f;
    }
    PauseAndMapRequests();
    if (!MainGame::DevelopmentFlag) EditorKeys();
    EntityPass(gameTime);
    PlayerStep(gameTime);
    if (!MainGame::DevelopmentFlag) DeveloperChords();
    LateUpdates(gameTime);
}

void GameplayScreen::FrameServices(int ms) {
    Player* player = MainGame::PlayerInstance.get();
    if (!player) return;
    if (MainGame::MenuOptionFlag && player->Lives < 15) player->Lives = 15;
    if (MainGame::NoteTimer > 0) {
        MainGame::NoteTimer -= ms;
        const fw::Vector2 touch = InputState::TouchPositions();
        const bool tapped =
            InputState::TouchReleased() &&
            fw::Rectangle(495, 10, 290, 64).Contains(static_cast<int>(touch.X), static_cast<int>(touch.Y));
        const bool dialogue = query::DialogueOpen();
        if (MainGame::NoteTimer > 0 && (InputState::ActionSpacePressed() || tapped) && !dialogue) {
            player->ResetAbilities();
            MainGame::PlaySound(cue::CueUiSelect, player->Position);
            InputState::ActionConsumed = true;  // the same press does nothing else this frame
            MainGame::NoteTimer = 0;
            // The message and up to four further entries: at most five lines.
            for (int k = 0; k <= std::min(MainGame::NoteExtraLines, 4) && MainGame::SpeechBubbleInstance; ++k) {
                std::string title;
                std::string text;
                if (TextTable::Build(MainGame::NoteNumber + k, title, text))
                    MainGame::SpeechBubbleInstance->AddLine(title, text, player->Position);
            }
        }
    }
    for (int* tint : {&MainGame::TintCounter2, &MainGame::TintCounter1, &MainGame::TintCounter3}) {
        if (*tint > 0) *tint -= 5;
    }
    if (player->Energy < player->MaxEnergy) {
        MainGame::EnergyRegenTimer += ms;
        if (MainGame::EnergyRegenTimer > MainGame::EnergyRegenInterval) {
            MainGame::EnergyRegenTimer = 0;
            player->Energy += 1;
            if (player->CurrentWeapon) player->CurrentWeapon->OnEnergyGained();
        }
    }
    if (player->Throwables < player->MaxThrowables) {
        MainGame::ThrowableRegenTimer += ms;
        if (MainGame::ThrowableRegenTimer > 3000) {
            MainGame::ThrowableRegenSteps += 1;
            MainGame::ThrowableRegenTimer = 0;
            if (MainGame::ThrowableRegenSteps > 2) {
                MainGame::ThrowableRegenSteps = 0;
                player->Throwables += 1;
            }
        }
    }
}

void GameplayScreen::CameraStep() {
    Camera* camera = MainGame::CameraInstance.get();
    Player* player = MainGame::PlayerInstance.get();
    auto& request = MainGame::CameraZoneSettings;
    if (camera && player) {
        if (request.Active) {
            camera->Update(request.Position);
            if (request.Smoothing != DefaultSmoothing) camera->SetTarget(request.Position, request.Smoothing);
            if (request.Zoom != 1.0f) {
                camera->SetTarget(request.Position, request.ZoomSmoothing);
                camera->SetZoom(request.Zoom, request.ZoomSmoothing);
            }
        } else {
            camera->Update(FocusPoint(*player));
        }
    }
    request.Active = false;  // a request lasts one frame unless it is made again
}

void GameplayScreen::PauseAndMapRequests() {
    const Level* level = MainGame::CurrentLevel.get();
    if (MainGame::BossDefeatFlag || EditorModeOn() || !level || PauseFreeLevel(level->Name)) return;
    const fw::Vector2 at = MainGame::PlayerInstance ? MainGame::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
    auto silence = [&] {
        if (MainGame::AmbienceCategory) MainGame::AmbienceCategory->SetVolume(0.0f);
        // The pressing touch must not stay held into the menu.
        fw::TouchPanel::ReleaseAll();
        if (MainGame::LoopingCue && MainGame::LoopingCue->IsPlaying()) MainGame::LoopingCue->Pause();
        MainGame::PlaySound(cue::CueUiSelect, at);
    };
    if (InputState::PausePressed() || InputState::KeyPressed(fw::Keys::Escape)) {
        silence();
        FrameAreaMap();
        if (MainGame::PauseMenuInstance) MainGame::PauseMenuInstance->Open();
    }
    // The map pauses play, not the music.
    if (InputState::MapPressed()) {
        silence();
        if (MainGame::MapViewInstance) MainGame::MapViewInstance->IsOpen = true;
        FrameAreaMap();
    }
}

void GameplayScreen::EditorKeys() {
    // F1 to F4 in the order of EditorModes.
    static constexpr fw::Keys keys[] = {fw::Keys::F1, fw::Keys::F2, fw::Keys::F3, fw::Keys::F4};
    const std::array<EditorMode*, EditorModeCount> modes = EditorModes();
    for (size_t k = 0; k < modes.size(); ++k) {
        EditorMode* m = modes[k];
        if (!m || !InputState::KeyPressed(keys[k])) continue;
        MainGame::EditorSelection.clear();
        MainGame::EditorSelectionIndex = -1;
        if (m->Enabled) {
            m->Enabled = false;
            continue;
        }
        if (MainGame::PlayerInstance && MainGame::PlayerInstance->TrailOn == 1) MainGame::PlayerInstance->TrailOn = 2;
        MainGame::SceneryClipboard.clear();
        MainGame::DecorClipboard.clear();
        MainGame::LevelObjectClipboard.clear();
        MainGame::EnemyClipboard.clear();
        // The mode takes over the view of the mode that was on, or starts at the camera.
        bool taken = false;
        for (EditorMode* other : modes) {
            if (other == m || !other || !other->Enabled) continue;
            other->Enabled = false;
            m->ViewPosition = other->ViewPosition;
            m->HomeView = other->HomeView;
            m->Zoom = other->Zoom;
            taken = true;
            break;
        }
        if (!taken) {
            m->ViewPosition = query::CameraPosition();
            m->HomeView = m->ViewPosition;
            m->Zoom = 1.0f;
        }
        m->Enabled = true;
    }
    if (InputState::KeyPressed(fw::Keys::Tab)) TabFlag = !TabFlag;
}

void GameplayScreen::DeveloperChords() {
    Player* player = MainGame::PlayerInstance.get();
    auto request = [](const char* level) {
        MainGame::SwitchPending = true;
        MainGame::NextLevelName = level;
        MainGame::NextEntryId = 0;
    };
    if (InputState::KeyDown(fw::Keys::OemPlus)) {
        if (InputState::KeyPressed(fw::Keys::D1)) {
            if (MainGame::CreditsInstance) MainGame::CreditsInstance->Stop();
            request(levelname::LevelNameFinale);
        } else if (InputState::KeyPressed(fw::Keys::D2)) {
            request(levelname::LevelNameCredits);
        } else if (InputState::KeyPressed(fw::Keys::I)) {
            for (int n = 1; n <= 104 && MainGame::SpeechBubbleInstance; ++n) {
                std::string title;
                std::string text;
                if (TextTable::Build(n, title, text))
                    MainGame::SpeechBubbleInstance->AddLine(title, text, query::CameraPosition());
            }
        } else if (InputState::KeyPressed(fw::Keys::O) && MainGame::ProgressRecordInstance) {
            auto& ids = MainGame::ProgressRecordInstance->CollectedNotes;
            ids.clear();
            for (int n = 1; n <= 104; ++n) ids.push_back(n);
        }
    }
    if (InputState::KeyDown(fw::Keys::D1)) {
        // Every pressed digit asks; the last one wins.
        static constexpr struct {
            fw::Keys Key;
            const char* Level;
        } jumps[] = {{fw::Keys::D2, levelname::LevelNameStart},  {fw::Keys::D3, levelname::LevelNameArea1A},
                     {fw::Keys::D4, levelname::LevelNameArea1B}, {fw::Keys::D5, levelname::LevelNameArea2A},
                     {fw::Keys::D6, levelname::LevelNameArea2B}, {fw::Keys::D7, levelname::LevelNameArea3A},
                     {fw::Keys::D8, levelname::LevelNameArea4A}, {fw::Keys::D9, levelname::LevelNameDevStart}};
        for (const auto& jump : jumps) {
            if (InputState::KeyPressed(jump.Key)) request(jump.Level);
        }
    }
    if (InputState::KeyPressed(fw::Keys::F6) && MainGame::CurrentLevel) {
        // Rebuilt here on the frame thread, from the file as it is now.
        if (auto fresh = Level::Load(MainGame::CurrentLevel->Name)) MainGame::CurrentLevel = fresh;
    }
    if (InputState::KeyPressed(fw::Keys::F8)) MainGame::DebugFreeze = true;
    if (InputState::KeyPressed(fw::Keys::F10)) {
        if (fw::MediaPlayer::State() == fw::MediaState::Playing) {
            fw::MediaPlayer::Pause();
        } else {
            fw::MediaPlayer::Resume();
        }
    }
    if (InputState::KeyPressed(fw::Keys::F11)) MainGame::DebugMarker = !MainGame::DebugMarker;
    if (!player) return;
    if (InputState::KeyPressed(fw::Keys::F12)) {
        player->TrailOn = (player->TrailOn + 1) % 3;
        if (player->TrailOn == 0) player->Trail.clear();
    }
    if (InputState::KeyPressed(fw::Keys::T)) {
        player->Energy = player->MaxEnergy;
        player->Health = player->MaxHealth;
        player->Throwables = player->MaxThrowables;
    }
}

void GameplayScreen::FrameAreaMap() {
    AreaMap* map = MainGame::AreaMapInstance.get();
    const Level* level = MainGame::CurrentLevel.get();
    if (!map || !level) return;
    fw::Point here(0, 0);
    fw::Point goal(0, 0);
    for (const MapRoom& room : map->Rooms) {
        const fw::Point centre(static_cast<int>(room.Position.X) + static_cast<int>(room.Size.X) / 2,
                               static_cast<int>(room.Position.Y) + static_cast<int>(room.Size.Y) / 2);
        if (AreaMap::IsCurrent(room, level->Name)) {
            here = centre;
            if (goal.X == 0 && goal.Y == 0) goal = here;
        }
        if (AreaMap::IsObjective(room)) goal = centre;
    }
    // The midpoint, rounded toward the smaller coordinate.
    auto mid = [](int a, int b) { return a > b ? b + (a - b) / 2 : a + (b - a) / 2; };
    map->View.X = mid(here.X, goal.X);
    map->View.Y = mid(here.Y, goal.Y);
    const float dx = static_cast<float>(here.X - goal.X);
    const float dy = static_cast<float>(here.Y - goal.Y);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (MainGame::MapViewInstance) {
        MainGame::MapViewInstance->Zoom = d < 100.0f   ? 3.8f
                                          : d < 200.0f ? 3.2f
                                          : d < 300.0f ? 2.6f
                                          : d < 400.0f ? 2.0f
                                                       : 1.4f;
    }
}

void GameplayScreen::EntityPass(const fw::GameTime& gameTime) {
    Level* level = MainGame::CurrentLevel.get();
    if (!level) return;
    for (const auto& prop : level->Scenery) prop->Update(gameTime);
    for (const auto& decor : level->Decorations) decor->Update(gameTime);

    const EditorMode* objectEditor = EditorModes()[LevelObjectModeSlot];
    if (!(objectEditor && objectEditor->Enabled)) {
        WalkAndPrune(
            level->Objects, [&](LevelObject& o) { o.Update(gameTime); }, [](const LevelObject& o) { return !o.Alive; });
    }

    if (!EditorModeOn() && !query::SpeechBubbleOpen()) {
        // Only a foe updated in full is tested for removal; one stepped off view stays, dead or not.
        bool tested = false;
        WalkAndPrune(
            level->Foes,
            [&](Enemy& foe) {
                const fw::Rectangle view = MainGame::CameraInstance ? MainGame::CameraInstance->View : fw::Rectangle();
                const bool onView =
                    view.X < foe.Position.X && foe.Position.X < static_cast<float>(view.X + view.Width) &&
                    view.Y < foe.Position.Y && foe.Position.Y < static_cast<float>(view.Y + view.Height);
                tested = onView || RunsOffView(foe);
                if (!tested) {
                    foe.UpdateOffView(gameTime);
                    return;
                }
                foe.Update(gameTime);
            },
            [&](Enemy& foe) {
                if (!tested) return false;
                // A foe that fell far below the playfield (a crate over a pit) would fall for ever.
                if (foe.Alive && FellBelowPlayfield(foe, *level)) foe.Alive = false;
                return !foe.Alive;
            });
    }

    // The cut-scene sprites and the live lists of the game, each with its own removal rule.
    WalkAndPrune(
        MainGame::CutsceneSprites, [&](CutsceneSprite& c) { c.Update(gameTime); },
        [](const CutsceneSprite& c) { return !c.Alive; });
    WalkAndPrune(
        MainGame::Particles, [&](Particle& p) { p.Update(gameTime); }, [](const Particle& p) { return p.Fade < 1.0f; });
    DropOldestBeyond(MainGame::Particles, MaxLiveParticles);
    WalkAndPrune(
        MainGame::TimedEffects, [&](TimedEffect& e) { e.Update(gameTime); },
        [](const TimedEffect& e) { return !e.Active; });
    WalkAndPrune(
        MainGame::Debris, [&](TumblingDebris& d) { d.Update(gameTime); },
        [](const TumblingDebris& d) { return d.Life < 90; });
    DropOldestBeyond(MainGame::Debris, MaxLiveDebris);
    DropOldestBeyondCover(MainGame::Debris, MaxDebrisCover, [](const TumblingDebris& d) { return d.DrawnArea(); });
    WalkAndPrune(
        MainGame::Pickups, [&](Pickup& p) { p.Update(gameTime); }, [](const Pickup& p) { return !p.Alive; });
    WalkAndPrune(
        MainGame::SmokeSources, [&](SmokeSource& s) { s.Update(gameTime); },
        [](const SmokeSource& s) { return s.Life < 1.0f; });
    WalkAndPrune(
        MainGame::Projectiles, [&](Projectile& p) { p.Update(gameTime); },
        [](const Projectile& p) { return !p.Alive; });
    WalkAndPrune(
        MainGame::ThrownObjects, [&](ThrownObject& t) { t.Update(gameTime); },
        [](const ThrownObject& t) { return !t.Alive; });
}

void GameplayScreen::PlayerStep(const fw::GameTime& gameTime) {
    Player* player = MainGame::PlayerInstance.get();
    if (!player || EditorModeOn()) return;
    if (!MainGame::SwitchPending && MainGame::FadeAlpha < 1) {
        if (!player->Suspended) {
            player->Update(gameTime);
        } else {
            player->RecoilTimer = 0;
        }
        return;
    }
    // A switch is pending or the fade still shows: the player stands, but camera zones keep steering.
    Level* level = MainGame::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box(static_cast<int>(player->Position.X) + 10, static_cast<int>(player->Position.Y), 44, 64);
    for (size_t i = 0; i < level->CameraZones.size(); ++i) {
        CameraZone& zone = *level->CameraZones[i];
        if (zone.ContactBox().Intersects(box)) zone.OnTouch(Player::AxisVertical);
    }
}

void GameplayScreen::LateUpdates(const fw::GameTime& gameTime) {
    if (MainGame::DialogueBoxInstance) MainGame::DialogueBoxInstance->Update(gameTime);
    if (MainGame::DialogueBoxAltInstance) MainGame::DialogueBoxAltInstance->Update(gameTime);
    if (MainGame::SpeechBubbleInstance) MainGame::SpeechBubbleInstance->Update(gameTime);
    if (MainGame::ScreenEffect) MainGame::ScreenEffect->Update(gameTime);
    for (EditorMode* mode : EditorModes())
        if (mode) mode->Update(gameTime);
    if (MainGame::HudInstance) MainGame::HudInstance->Update(gameTime);
    if (MainGame::LevelScriptInstance) MainGame::LevelScriptInstance->Update(gameTime);
    if (MainGame::CameraScriptInstance) MainGame::CameraScriptInstance->Update(gameTime);
    if (MainGame::CreditsInstance && MainGame::CreditsInstance->active) MainGame::CreditsInstance->Update(gameTime);
    Player* player = MainGame::PlayerInstance.get();
    if (!player) return;
    if (player->TalkPrompt != 0) LastTalkPrompt = player->TalkPrompt;
    if (query::SpeechBubbleOpen()) player->ResetAbilities();
    if (player->TalkPrompt != 0) {
        MainGame::HighlightPadButton(fw::Buttons::DPadUp);
    } else {
        MainGame::UnhighlightPadButton(fw::Buttons::DPadUp);
    }
    const bool credits = MainGame::CreditsInstance && MainGame::CreditsInstance->active;
    if (MapOpen() || PauseOpen() || credits || MainGame::EndingCounter != 0 || WarpOpen()) {
        MainGame::HideVirtualPad();
    } else {
        MainGame::ShowVirtualPad();
    }
}

bool GameplayScreen::ObjectInView(const LevelObject& object, const fw::Rectangle& view) {
    const int x = static_cast<int>(object.Position.X);
    const int y = static_cast<int>(object.Position.Y);
    return static_cast<float>(x) + object.Size.X > static_cast<float>(view.X - 128) && x < view.X + view.Width + 128 &&
           static_cast<float>(y) + object.Size.Y > static_cast<float>(view.Y - 128) && y < view.Y + view.Height + 128;
}

bool GameplayScreen::FellBelowPlayfield(const Enemy& foe, const Level& level) {
    const fw::Rectangle playfield = level.PlayfieldBounds();
    const int bottom = std::max(playfield.Y + playfield.Height, level.Collision.Rows() * 64);
    return foe.Position.Y > static_cast<float>(bottom + FallLimitBelowPlayfield);
}

bool GameplayScreen::FoeInView(const Enemy& foe, const fw::Rectangle& view) {
    const int x = static_cast<int>(foe.Position.X);
    const int y = static_cast<int>(foe.Position.Y);
    return view.X - 200 < x && x < view.X + view.Width + 200 && view.Y - 200 < y && y < view.Y + view.Height + 200;
}

int GameplayScreen::CompositePass(int effectMode) {
    if (effectMode == 3) return 2;
    if (effectMode == 1 || effectMode == 2) return 1;
    return 0;
}

namespace {

void Target(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target) {
    if (fw::GraphicsDevice* device = batch.Device()) {
        device->SetRenderTarget(target);
        device->Clear(fw::Color::Black());
    }
}

// How much of a picture target the scaled virtual screen uses (it starts at the target's corner),
// with `margin` pixels more for reads that reach beyond it; the whole target without a resolution.
fw::Point PictureArea(const fw::RenderTarget2D& target, int margin) {
    const VirtualResolution* resolution = MainGame::VirtualResolutionInstance.get();
    if (!resolution) return {target.Width(), target.Height()};
    return {std::min(target.Width(), resolution->Viewport.Width + margin),
            std::min(target.Height(), resolution->Viewport.Height + margin)};
}

// Selects a picture target and clears only the part of it that is read later.
void TargetPicture(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& target, int margin) {
    fw::GraphicsDevice* device = batch.Device();
    if (!device || !target) return Target(batch, target);
    device->SetRenderTarget(target);
    const fw::Point used = PictureArea(*target, margin);
    device->SetViewport(fw::Viewport(0, 0, used.X, used.Y));
    device->Clear(fw::Color::Black());
    device->SetViewport(fw::Viewport(0, 0, target->Width(), target->Height()));
}

// The back buffer made ready for the level's picture: the bars beside it in the resolution's colour,
// the picture black (as a picture target is cleared).
void ClearPicture(fw::GraphicsDevice& device, VirtualResolution* resolution) {
    device.SetRenderTarget(nullptr);
    device.Clear(fw::Color::Black());
    if (!resolution) return;
    resolution->BeginDraw();
    device.CoverBackBuffer(resolution->Viewport.Bounds());
    device.Clear(fw::Color::Black());
}

// A target of the picture target's size divided by `scaleDown` (rounded up), made anew when it has
// another size; answers whether it was.
bool ScaledTarget(fw::GraphicsDevice& device, std::shared_ptr<fw::RenderTarget2D>& target,
                  const fw::RenderTarget2D& picture, int scaleDown, const char* name) {
    const int width = (picture.Width() + scaleDown - 1) / scaleDown;
    const int height = (picture.Height() + scaleDown - 1) / scaleDown;
    if (target && target->Width() == width && target->Height() == height) return false;
    target = std::make_shared<fw::RenderTarget2D>(device, width, height, name);
    return true;
}

// Selects the reduced target and clears the part of it under the picture's area grown by `margin`
// layer pixels; answers that part's size in layer pixels (whole texels).
fw::Point ClearScaled(fw::GraphicsDevice& device, const std::shared_ptr<fw::RenderTarget2D>& target,
                      const fw::RenderTarget2D& picture, int scaleDown, int margin) {
    device.SetRenderTarget(target);
    const fw::Point used = PictureArea(picture, margin);
    const int width = (used.X + scaleDown - 1) / scaleDown;
    const int height = (used.Y + scaleDown - 1) / scaleDown;
    device.SetViewport(fw::Viewport(0, 0, width, height));
    device.Clear(fw::Color::Black());
    device.SetViewport(fw::Viewport(0, 0, target->Width(), target->Height()));
    return {width * scaleDown, height * scaleDown};
}

// A run of layer pixels as the reduced image's whole texels under it.
fw::Rectangle Texels(const fw::Rectangle& run, int scaleDown) {
    const int x = run.X / scaleDown;
    const int y = run.Y / scaleDown;
    return {x, y, (run.X + run.Width + scaleDown - 1) / scaleDown - x,
            (run.Y + run.Height + scaleDown - 1) / scaleDown - y};
}

void BeginWorld(fw::SpriteBatch& batch) {
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                query::CameraTransform());
}

}  // namespace

void GameplayScreen::Draw(fw::SpriteBatch& batch) {
    Level* level = MainGame::CurrentLevel.get();
    if (!level) return;

    // Area map: redrawn only while the map view shows it; otherwise the target keeps its last image.
    if (MapOpen()) {
        Target(batch, MainGame::AreaMapTarget);
        batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                    fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
        if (MainGame::AreaMapInstance) MainGame::AreaMapInstance->Draw(batch);
        batch.End();
    }

    const bool plain = level->Name.find(levelname::LevelNamePartPlainA) != std::string::npos ||
                       level->Name.find(levelname::LevelNamePartPlainB) != std::string::npos;
    const int pass = plain || !MainGame::CompositeEffect ? -1 : CompositePass(MainGame::EffectPassMode);
    fw::GraphicsDevice* device = batch.Device();
    VirtualResolution* resolution = MainGame::VirtualResolutionInstance.get();
    // Where the composite lands one to one and only adds to the level image, the level is drawn
    // straight onto the back buffer and what the composite adds is added only where something glows:
    // a full-screen composite pass would write the same pixels.
    const bool straight = DrawsStraight(device, pass);
    if (straight) {
        ClearPicture(*device, resolution);
    } else {
        TargetPicture(batch, MainGame::LevelTarget, LevelReach);
    }
    DrawLevelPass(batch, *level);

    // Entity layer: frozen at its last image while paused, while the selector is held, while a bubble
    // shows and while the app is in the background.
    const bool active = !Owner || Owner->IsActive();
    const bool selectorOpen = MainGame::WeaponSelectorInstance && MainGame::WeaponSelectorInstance->IsOpen;
    const bool layerDrawn = active && !selectorOpen && !query::SpeechBubbleOpen() && !PauseOpen();
    if (layerDrawn) {
        TargetPicture(batch, MainGame::EntityTarget, GlowReach);
        glowBoxes_.clear();
        batch.CollectBounds(&glowBoxes_);
        Entities.Draw(batch);
        batch.CollectBounds(nullptr);
    }

    if (pass >= 0 && DrawBloom(batch, pass, layerDrawn) && straight && pass == LitPass) EnlargeBloom(batch);

    if (straight) {
        device->SetRenderTarget(nullptr);
        if (resolution) resolution->ApplySettings();
        if (pass >= 0) AddGlowLayer(batch, pass);
        DrawOverlays(batch);
    } else {
        DrawCompositePicture(batch, pass);
    }

    // The on-screen pad in back-buffer pixels over the whole screen, letterbox bars included.
    if (!fw::VirtualGamepad::Visible) return;
    if (resolution) resolution->SetFullViewport();
    batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    fw::VirtualGamepad::Draw(batch);
    batch.End();
    if (resolution) resolution->ApplySettings();
}

// One to one, and either no composite, the plain one (level plus glow), or the lit one when the
// effect has the bloom pass it reads.
bool GameplayScreen::DrawsStraight(const fw::GraphicsDevice* device, int pass) const {
    if (!device || MainGame::CompositeScale != 1.0f) return false;
    if (pass <= 0) return true;
    const int passes = MainGame::CompositeEffect ? MainGame::CompositeEffect->PassCount() : 0;
    return pass == LitPass && BloomPass(pass) < passes;
}

// The level image and the glow layer through the composite effect onto the back buffer, one to one
// or through the composite target when the picture is scaled.
void GameplayScreen::DrawCompositePicture(fw::SpriteBatch& batch, int pass) {
    fw::GraphicsDevice* device = batch.Device();
    VirtualResolution* resolution = MainGame::VirtualResolutionInstance.get();
    if (MainGame::CompositeScale == 1.0f) {
        // The composite lands one to one on the picture's viewport, which it covers with opaque
        // pixels: drawn straight onto the back buffer, whose clear then touches only the bars.
        if (device) {
            device->SetRenderTarget(nullptr);
            device->Clear(fw::Color::Black());
        }
        if (resolution) resolution->BeginDraw();
        if (device && resolution && MainGame::LevelTarget) device->CoverBackBuffer(resolution->Viewport.Bounds());
        DrawComposite(batch, pass, fw::BlendState::Opaque);
        DrawOverlays(batch);
        return;
    }
    Target(batch, MainGame::CompositeTarget);
    DrawComposite(batch, pass, fw::BlendState::AlphaBlend);
    DrawOverlays(batch);
    // The composite onto the back buffer's letterboxed virtual screen, scaled about its centre.
    if (device) {
        device->SetRenderTarget(nullptr);
        device->Clear(fw::Color::Black());
    }
    if (resolution) resolution->BeginDraw();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
    if (const std::shared_ptr<fw::RenderTarget2D> target = MainGame::CompositeTarget) {
        const fw::Vector2 centre(static_cast<float>(target->Width()) / 2.0f,
                                 static_cast<float>(target->Height()) / 2.0f);
        batch.Draw(target, centre, fw::Rectangle(0, 0, target->Width(), target->Height()), fw::Color::White(), 0.0f,
                   centre, MainGame::CompositeScale, fw::SpriteEffects::None, 1.0f);
    }
    batch.End();
}

// The level image through the effect pass that samples the entity layer (and its bloom). The level
// image and the layer are read one to one, so nearest sampling gives the picture filtering would,
// for less work; only the smaller bloom image is read filtered.
void GameplayScreen::DrawComposite(fw::SpriteBatch& batch, int pass, fw::BlendState blend) {
    if (pass == DarkPass && MainGame::LevelTarget && BloomPass(pass) < MainGame::CompositeEffect->PassCount())
        return DrawDarkComposite(batch, blend);
    batch.Begin(fw::SpriteSortMode::Immediate, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    if (pass >= 0) {
        MainGame::CompositeEffect->Parameters(asset::AssetCompositeGlowParameter).SetValue(MainGame::EntityTarget);
        auto& passes = MainGame::CompositeEffect->CurrentTechnique().Passes();
        if (static_cast<size_t>(pass) < passes.size()) passes[static_cast<size_t>(pass)].Apply();
    }
    if (MainGame::LevelTarget) batch.Draw(MainGame::LevelTarget, fw::Vector2(0.0f, 0.0f), fw::Color::White());
    batch.End();
}

// The dark composite through the effect only where the glow's light reaches; elsewhere the level
// image is just darkened, which the level drawn in the shade's colour gives.
void GameplayScreen::DrawDarkComposite(fw::SpriteBatch& batch, fw::BlendState blend) {
    const fw::Point area = PictureArea(*MainGame::LevelTarget, 0);
    const fw::Color shade = fw::Color::FromInts(DarkShade, DarkShade, DarkShade);
    batch.Begin(fw::SpriteSortMode::Immediate, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    MainGame::CompositeEffect->Parameters(asset::AssetCompositeGlowParameter).SetValue(MainGame::EntityTarget);
    MainGame::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(DarkPass)].Apply();
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area)) batch.Draw(MainGame::LevelTarget, run, run, shade);
    batch.End();
    batch.Begin(fw::SpriteSortMode::Deferred, blend, fw::SamplerState::PointClamp, fw::DepthStencilState::None,
                fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area, false))
        batch.Draw(MainGame::LevelTarget, run, run, shade);
    batch.End();
}

// What the composite adds to the level image, laid over the level drawn straight onto the back
// buffer, one to one, only where it is not black: the glow layer's colour on the tiles where a glow
// sprite was drawn (twice for the lit pass, which doubles it: each addition is clamped as the sum
// would be), then for the lit pass its bloom, on the tiles the bloom reaches. Each is a plain
// sprite draw of its image.
void GameplayScreen::AddGlowLayer(fw::SpriteBatch& batch, int pass) {
    const std::shared_ptr<fw::RenderTarget2D> glow = MainGame::EntityTarget;
    if (!glow || glowBoxes_.empty()) return;
    const bool lit = pass == LitPass;
    const fw::Point area = PictureArea(*glow, 0);
    const std::vector<fw::Rectangle> runs = TileRuns(glowBoxes_, area, GlowTile, 0);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AddColour, fw::SamplerState::PointClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (int times = lit ? 2 : 1; times > 0; --times)
        for (const fw::Rectangle& run : runs) batch.Draw(glow, run, run, fw::Color::White());
    batch.End();
    if (lit) AddBloom(batch, area);
}

// The bloom enlarged to half resolution, filtered, into GlowHalfTarget (whose glow the bloom pass
// has read) over the lit runs' whole bloom texels: the filtering runs on a quarter of the pixels
// it would at full resolution, and the smooth halo changes too little across a 2x2 block to show.
void GameplayScreen::EnlargeBloom(fw::SpriteBatch& batch) {
    const std::shared_ptr<fw::RenderTarget2D> glow = MainGame::EntityTarget;
    batch.Device()->SetRenderTarget(GlowHalfTarget);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    constexpr int s = BloomScaleDown / GlowHalfScaleDown;  // bloom texels to half-layer texels
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, PictureArea(*glow, 0))) {
        const fw::Rectangle texels = Texels(run, BloomScaleDown);
        batch.Draw(BloomTarget, fw::Rectangle(texels.X * s, texels.Y * s, texels.Width * s, texels.Height * s), texels,
                   fw::Color::White());
    }
    batch.End();
}

// The enlarged bloom onto the picture, each texel on its 2x2 block, over the lit runs; the part past
// the picture's edge is cut by the viewport.
void GameplayScreen::AddBloom(fw::SpriteBatch& batch, fw::Point area) {
    if (!GlowHalfTarget) return;
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AddColour, fw::SamplerState::PointClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    constexpr int s = GlowHalfScaleDown;
    for (const fw::Rectangle& run : LitRuns(glowBoxes_, area)) {
        const fw::Rectangle texels = Texels(run, s);
        batch.Draw(GlowHalfTarget, fw::Rectangle(texels.X * s, texels.Y * s, texels.Width * s, texels.Height * s),
                   texels, fw::Color::White());
    }
    batch.End();
}

std::vector<fw::Rectangle> GameplayScreen::LitRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area,
                                                   bool lit) {
    // The bloom just past the area is read by the area's edge too.
    const fw::Point bloomArea(area.X + BloomTile, area.Y + BloomTile);
    return TileRuns(BloomRuns(glowBoxes, bloomArea), area, BloomTile, BloomScaleDown, lit);
}

std::vector<fw::Rectangle> GameplayScreen::BloomRuns(const std::vector<fw::Rectangle>& glowBoxes, fw::Point area) {
    return TileRuns(glowBoxes, area, BloomTile, BloomGlowReach);
}

std::vector<fw::Rectangle> GameplayScreen::TileRuns(const std::vector<fw::Rectangle>& boxes, fw::Point area, int tile,
                                                    int reach, bool near) {
    tile = std::max(tile, 1);
    const int columns = (area.X + tile - 1) / tile;
    const int rows = (area.Y + tile - 1) / tile;
    std::vector<char> marked(static_cast<size_t>(std::max(columns * rows, 0)), 0);
    for (const fw::Rectangle& box : boxes) {
        if (box.Width <= 0 || box.Height <= 0) continue;
        const int c0 = std::max((box.X - reach) / tile - (box.X - reach < 0 ? 1 : 0), 0);
        const int r0 = std::max((box.Y - reach) / tile - (box.Y - reach < 0 ? 1 : 0), 0);
        const int c1 = std::min((box.X + box.Width + reach) / tile, columns - 1);
        const int r1 = std::min((box.Y + box.Height + reach) / tile, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) marked[static_cast<size_t>(r * columns + c)] = 1;
    }
    // Each row's neighbouring tiles of the kind asked for in one rectangle, cut to the area.
    const char wanted = near ? 1 : 0;
    std::vector<fw::Rectangle> runs;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            if (marked[static_cast<size_t>(r * columns + c)] != wanted) {
                ++c;
                continue;
            }
            const int first = c;
            while (c < columns && marked[static_cast<size_t>(r * columns + c)] == wanted) ++c;
            const int x = first * tile;
            const int y = r * tile;
            runs.emplace_back(x, y, std::min(c * tile, area.X) - x, std::min(y + tile, area.Y) - y);
        }
    }
    return runs;
}

int GameplayScreen::BloomPass(int compositePass) {
    return compositePass == 1 || compositePass == 2 ? compositePass + BloomPassOffset : -1;
}

// The soft halo of the glow layer, the many-tap part of the lit composites: the layer is halved
// into GlowHalfTarget, and the bloom pass draws from that into BloomTarget at a quarter of the
// layer's resolution; the composite reads it filtered. Kept while the entity layer is frozen. False
// when the effect has no bloom pass for this composite pass.
bool GameplayScreen::DrawBloom(fw::SpriteBatch& batch, int compositePass, bool layerDrawn) {
    const int bloomPass = BloomPass(compositePass);
    fw::GraphicsDevice* device = batch.Device();
    const std::shared_ptr<fw::RenderTarget2D> glow = MainGame::EntityTarget;
    if (bloomPass < 0 || bloomPass >= MainGame::CompositeEffect->PassCount() || !device || !glow) return false;
    const bool halfMade = ScaledTarget(*device, GlowHalfTarget, *glow, GlowHalfScaleDown, "GlowHalfTarget");
    if (ScaledTarget(*device, BloomTarget, *glow, BloomScaleDown, "BloomTarget") || halfMade) bloomPassShown_ = -1;
    if (layerDrawn || bloomPassShown_ != bloomPass) {
        DrawGlowHalf(batch, glow);
        // Only the part of the layer the picture reads, with a margin for the filtered read.
        const fw::Point area = ClearScaled(*device, BloomTarget, *glow, BloomScaleDown, BloomReach);
        DrawBloomImage(batch, bloomPass, area);
        bloomPassShown_ = bloomPass;
    }
    fw::EffectParameter& bloom = MainGame::CompositeEffect->Parameters(asset::AssetCompositeBloomParameter);
    bloom.SetValue(BloomTarget);
    bloom.SetSampling(fw::SamplerState::LinearClamp);
    return true;
}

// The glow layer halved, each texel the mean of its 2x2 block (a filtered read at the block's
// centre), on the tiles a glow touches; the rest, under what the bloom reads, black as cleared.
void GameplayScreen::DrawGlowHalf(fw::SpriteBatch& batch, const std::shared_ptr<fw::RenderTarget2D>& glow) {
    constexpr int s = GlowHalfScaleDown;
    const fw::Point area = ClearScaled(*batch.Device(), GlowHalfTarget, *glow, s, GlowReach);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    for (const fw::Rectangle& run : TileRuns(glowBoxes_, area, BloomTile, 0)) {
        const fw::Rectangle half = Texels(run, s);
        batch.Draw(glow, half, fw::Rectangle(half.X * s, half.Y * s, half.Width * s, half.Height * s),
                   fw::Color::White());
    }
    batch.End();
}

// The bloom pass over the half-resolution layer, into BloomTarget, only on the tiles near a glow:
// far from every glow the halo is black, as cleared.
void GameplayScreen::DrawBloomImage(fw::SpriteBatch& batch, int bloomPass, fw::Point area) {
    constexpr int s = BloomScaleDown / GlowHalfScaleDown;  // half-layer texels to a bloom texel
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::Opaque, fw::SamplerState::LinearClamp,
                fw::DepthStencilState::None, fw::RasterizerState::CullCounterClockwise);
    MainGame::CompositeEffect->CurrentTechnique().Passes()[static_cast<size_t>(bloomPass)].Apply();
    for (const fw::Rectangle& run : BloomRuns(glowBoxes_, area)) {
        const fw::Rectangle bloom = Texels(run, BloomScaleDown);
        batch.Draw(GlowHalfTarget, bloom, fw::Rectangle(bloom.X * s, bloom.Y * s, bloom.Width * s, bloom.Height * s),
                   fw::Color::White());
    }
    batch.End();
}

void GameplayScreen::DrawLevelPass(fw::SpriteBatch& batch, Level& level) {
    Player* player = MainGame::PlayerInstance.get();
    const fw::Rectangle view = MainGame::CameraInstance ? MainGame::CameraInstance->View : fw::Rectangle();
    const fw::Vector2 centre = query::CameraPosition();
    const bool editing = EditorModeOn();

    BeginWorld(batch);
    level.DrawTiles(batch);
    // Particles only near the view's centre; the other live lists whole.
    for (size_t i = 0; i < MainGame::Particles.size(); ++i) {
        Particle& p = *MainGame::Particles[i];
        if (p.Position.X > centre.X - 640.0f && p.Position.X < centre.X + 640.0f && p.Position.Y > centre.Y - 340.0f &&
            p.Position.Y < centre.Y + 340.0f)
            p.Draw(batch);
    }
    for (size_t i = 0; i < MainGame::TimedEffects.size(); ++i) MainGame::TimedEffects[i]->Draw(batch);
    for (size_t i = 0; i < MainGame::Debris.size(); ++i) MainGame::Debris[i]->Draw(batch);
    for (size_t i = 0; i < MainGame::Pickups.size(); ++i) MainGame::Pickups[i]->Draw(batch);
    for (size_t i = 0; i < MainGame::SmokeSources.size(); ++i) MainGame::SmokeSources[i]->Draw(batch);
    for (size_t i = 0; i < MainGame::Projectiles.size(); ++i) MainGame::Projectiles[i]->Draw(batch);
    for (size_t i = 0; i < MainGame::ThrownObjects.size(); ++i) MainGame::ThrownObjects[i]->Draw(batch);
    if (player && MainGame::EndingCounter <= 0 && !player->Riding) {
        if (editing) {
            // A still frame marks the player while an editor moves the view.
            if (player->BodySheet)
                batch.Draw(player->BodySheet, player->Position + fw::Vector2(0.0f, -16.0f),
                           fw::Rectangle(24, 24, 24, 24), fw::Color::White(), 0.0f, fw::Vector2(0.0f, 0.0f), 4.0f,
                           fw::SpriteEffects::None, 69.0f);
        } else {
            player->Draw(batch);
        }
        player->DrawTrail(batch);
    }
    for (size_t i = 0; i < level.Scenery.size(); ++i) level.Scenery[i]->Draw(batch);
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        LevelObject& object = *level.Objects[i];
        if (editing || ObjectInView(object, view) || object.DrawnOffView()) object.Draw(batch);
    }
    for (size_t i = 0; i < level.Foes.size(); ++i) {
        Enemy& foe = *level.Foes[i];
        if (!foe.Alive) continue;  // dead but not yet removed: gone from sight
        if (editing || FoeInView(foe, view) || foe.DrawnOffViewExactClass()) foe.Draw(batch);
    }
    if (editing)
        for (EditorMode* mode : EditorModes())
            if (mode) mode->DrawKindMarks(batch);
    for (size_t i = 0; i < MainGame::CutsceneSprites.size(); ++i) MainGame::CutsceneSprites[i]->Draw(batch);
    if (MainGame::ScreenEffect) MainGame::ScreenEffect->Draw(batch);
    if (MainGame::BlankTexture) {
        const float x0 = static_cast<float>(level.PlayfieldColumn * 64);
        const float y0 = static_cast<float>(level.PlayfieldRow * 64);
        const int w = level.PlayfieldWidth * 64;
        const int h = level.PlayfieldHeight * 64;
        const struct {
            fw::Vector2 At;
            fw::Rectangle Source;
            float Depth;
        } bands[] = {
            {{x0 - 150.0f, y0 - 150.0f}, {0, 0, w + 300, 150}, 100.11f},
            {{x0 - 150.0f, y0}, {0, 0, 150, h}, 100.12f},
            {{x0 - 150.0f, y0 + static_cast<float>(h)}, {0, 0, w + 200, 150}, 100.13f},
            {{x0 + static_cast<float>(w), y0}, {0, 0, 150, h}, 100.14f},
        };
        for (const auto& band : bands)
            batch.Draw(MainGame::BlankTexture, band.At, band.Source, fw::Color(0, 0, 0, 255), 0.0f,
                       fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, band.Depth);
    }
    batch.End();
}

void GameplayScreen::DrawOverlays(fw::SpriteBatch& batch) {
    Player* player = MainGame::PlayerInstance.get();
    BeginWorld(batch);
    if (MainGame::HudVisible) {
        const std::array<EditorMode*, EditorModeCount> modes = EditorModes();
        for (const int slot : {SceneryModeSlot, LevelObjectModeSlot, EnemyModeSlot})
            if (modes[slot]) modes[slot]->Draw(batch);
        if ((EditorModeOn() || TabFlag) && MainGame::EditorFont && MainGame::CurrentLevel) {
            // The developer panel: which level, and where the player stands.
            const fw::Vector2 at = overlay::ScreenToWorld(fw::Vector2(8.0f, 8.0f));
            if (MainGame::BlankTexture)
                batch.Draw(MainGame::BlankTexture, at, fw::Rectangle(0, 0, 420, 60), fw::Color(0, 0, 0, 200), 0.0f,
                           fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 100.4f);
            std::string text = MainGame::CurrentLevel->Name;
            if (player)
                text += "  " + std::to_string(static_cast<int>(player->Position.X)) + "," +
                        std::to_string(static_cast<int>(player->Position.Y));
            batch.DrawString(MainGame::EditorFont, text, at + fw::Vector2(6.0f, 6.0f), fw::Color::White(), 0.0f,
                             fw::Vector2(0.0f, 0.0f), 0.5f, fw::SpriteEffects::None, 100.5f);
        }
    }
    batch.End();
    if (MainGame::HudVisible && MainGame::HudInstance) MainGame::HudInstance->Draw(batch);

    BeginWorld(batch);
    // The action prompt over the player, fading with the prompt; the icon follows the input style.
    const bool dialogue = query::DialogueOpen();
    const bool selectorShown = MainGame::WeaponSelectorInstance && MainGame::WeaponSelectorInstance->Scale >= 1.0f;
    const bool keypad = MainGame::HudInstance && MainGame::HudInstance->CodeEntryActive;
    if (player && MainGame::PauseButtonTexture && player->PromptAlpha > 0 && !dialogue && !player->Frozen &&
        !query::SpeechBubbleOpen() && !selectorShown && !keypad && !player->Scripted) {
        fw::Rectangle source(16, 0, 16, 16);
        fw::Vector2 offset(32.0f, -48.0f);
        float scale = 3.0f;
        if (InputState::PadActive) {
            scale = 4.0f;
            if (InputState::ThumbstickMode) {
                source = fw::Rectangle(0, 16, 16, 16);
            } else {
                source = fw::Rectangle(48, 32, 15, 18);
                offset = fw::Vector2(32.0f, -64.0f);
            }
        }
        const fw::Vector2 at(static_cast<float>(static_cast<int>(player->Position.X)) + offset.X,
                             static_cast<float>(static_cast<int>(player->Position.Y)) + offset.Y);
        batch.Draw(MainGame::PauseButtonTexture, at, source,
                   fw::Color(255, 255, 255, static_cast<uint8_t>(std::clamp(player->PromptAlpha, 0, 255))), 0.0f,
                   fw::Vector2(8.0f, 8.0f), scale, fw::SpriteEffects::None, 105.05f);
    }
    if (MainGame::DialogueBoxAltInstance) MainGame::DialogueBoxAltInstance->Draw(batch);
    if (MainGame::DialogueBoxInstance) MainGame::DialogueBoxInstance->Draw(batch);
    if (MainGame::WeaponSelectorInstance) MainGame::WeaponSelectorInstance->Draw(batch);
    if (MainGame::SpeechBubbleInstance) MainGame::SpeechBubbleInstance->Draw(batch);
    if (MapOpen()) {
        MainGame::MapViewInstance->Draw(batch);
    } else if (PauseOpen()) {
        // The value panel takes the pause menu's place while it is open.
        if (MainGame::ValuePanelInstance && MainGame::ValuePanelInstance->IsOpen) {
            MainGame::ValuePanelInstance->Draw(batch);
        } else {
            MainGame::PauseMenuInstance->Draw(batch);
        }
    }
    if (WarpOpen()) MainGame::WarpMenuInstance->Draw(batch);
    if (MainGame::CreditsInstance && MainGame::CreditsInstance->active) MainGame::CreditsInstance->Draw(batch);
    batch.End();
    if (MainGame::FlightSequenceInstance && MainGame::FlightSequenceInstance->IsActive)
        MainGame::FlightSequenceInstance->Draw(batch);
}

}  // namespace game
