// Content loading: the first content the splash screen needs (frame thread), everything else on the
// content thread, and its hand-off to the frame thread once that thread has stopped.

#include <stdexcept>

#include "combat/TextureRegistry.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/AudioCategory.h"
#include "fw/AudioEngine.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/RenderTarget2D.h"
#include "fw/SignedInGamer.h"
#include "fw/Song.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "objects/ScreenEffectLayer.h"
#include "player/Player.h"
#include "player/WeaponSelector.h"
#include "progress/Achievements.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "rooms/RoomScript.h"
#include "shared/CameraScript.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "shell/SettingsFile.h"
#include "shell/SplashScreen.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/TitleLogo.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/AreaMap.h"
#include "world/LevelReader.h"

namespace game {

namespace {
namespace content_loading {

// What the content thread builds for the frame thread to put in place when it has stopped
// (PublishContent): the splash screen draws with the main font and every frame reads the map view
// and the music volume, so the content thread must not write those while it runs.
struct HandOff {
    // Filled by LoadAllContent and moved out by PublishContent; empty before the one and after the
    // other.
    std::shared_ptr<fw::SpriteFont> EditorFont, DialogueFont, MenuFont, MainFont, SmallFont, CounterFont;
    std::shared_ptr<MapView> MapViewInstance;
    SettingsFile::StoredFiles StoredSettings;
};
// Carries no lock. The frame thread may touch it only once the content thread has stopped.
HandOff handOff;

}  // namespace content_loading
}  // namespace

// The order matters: Content comes first because the loads below go through it, and the splash
// screen becomes current last, when the fonts, textures and title level are in place.
void MainGame::LoadContent() {
    Content = &fw::Game::Content();
    Batch = std::make_shared<fw::SpriteBatch>(Device());
    CreateEarlySingletons();
    ProgressRecordInstance = std::make_shared<ProgressRecord>();
    EditorFont = Content->LoadFont(asset::AssetEditorFont);
    DialogueFont = Content->LoadFont(asset::AssetDialogueFont);
    MainFont = Content->LoadFont(asset::AssetMainFont);
    SmallFont = Content->LoadFont(asset::AssetSmallFont);
    BlankTexture = Content->LoadTexture(asset::AssetBlankTexture);
    FadeTexture = Content->LoadTexture(asset::AssetFadeTexture);
    // VirtualResolutionInstance must exist before this call, as it is used without a test.
    VirtualResolutionInstance->Apply();
    CurrentLevel = LevelReader::Load(levelname::LevelNameTitle);
    // Without a graphics device no render targets are made here, and AreaMapTarget is left as it
    // was.
    if (Device() != nullptr) {
        FitPictureTargets();
        AreaMapTarget = std::make_shared<fw::RenderTarget2D>(*Device(), 724, 273, "AreaMapTarget");
    }
    fw::MediaPlayer::SetIsRepeating(true);
    CurrentScreen = SplashScreen::Instance(this);
}

// Called by LoadContent and again by LoadAllContent. The second call replaces each instance with a
// new one, so a pointer kept from the first round no longer refers to the current object.
void MainGame::CreateEarlySingletons() {
    CueSequenceDelays.push_back(0);
    DialogueBoxInstance = std::make_shared<DialogueBox>();
    DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    SpeechBubbleInstance = std::make_shared<SpeechBubble>();
    CameraScriptInstance = std::make_shared<CameraScript>();
    LevelScriptInstance = std::make_shared<RoomScript>();
    FlightSequenceInstance = std::make_shared<FlightSequence>();
    TextureRegistryInstance = std::make_shared<TextureRegistry>();
}

void MainGame::UnloadContent() {}

// The steps follow their dependencies: the sound bank is built on the audio engine, the looping
// cues come from the bank, and the categories must be fetched before their volumes are set. Keep
// new loads below whatever they use, and put anything the frame thread reads meanwhile into the
// hand-off.
void MainGame::LoadAllContent() {
    // LoadContent sets Content, so it has to run first; otherwise this stops with an exception
    // instead of using a null pointer.
    if (Content == nullptr) throw std::runtime_error("no content manager");
    const std::string root = Content->RootDirectory();
    AudioEngine = std::make_shared<fw::AudioEngine>(root + "/" + asset::AssetAudioEngine);
    SoundBank = std::make_shared<fw::SoundBank>(*AudioEngine, root + "/" + asset::AssetSoundBank);
    // Our banks carry their sounds: there is no separate wave bank to open.
    CurrentSong = fw::Song::Load(root, song::SongTitle);
    MusicCategory = AudioEngine->CategoryPtr(asset::AssetCategoryMusic);
    AmbienceCategory = AudioEngine->CategoryPtr(asset::AssetCategoryAmbience);
    SoundCategory = AudioEngine->CategoryPtr(asset::AssetCategorySound);
    LoopingCue = SoundBank->GetCue(cue::CueLoopPowerUp);
    // Volumes are kept as percentages, so 50 becomes 0.5. These are the values in force now; the
    // stored settings are read further down and take effect only in PublishContent.
    MusicCategory->SetVolume(MusicVolume / 100.0f);
    AmbienceCategory->SetVolume(SoundVolume / 100.0f);
    SoundCategory->SetVolume(SoundVolume / 100.0f);
    CreateEarlySingletons();
    content_loading::handOff.EditorFont = Content->LoadFont(asset::AssetEditorFont);
    content_loading::handOff.DialogueFont = Content->LoadFont(asset::AssetDialogueFont);
    content_loading::handOff.MenuFont = Content->LoadFont(asset::AssetMenuFont);
    content_loading::handOff.MainFont = Content->LoadFont(asset::AssetMainFont);
    content_loading::handOff.SmallFont = Content->LoadFont(asset::AssetSmallFont);
    content_loading::handOff.CounterFont = Content->LoadFont(asset::AssetCounterFont);
    SceneryEditorMode = std::make_shared<SceneryEditor>();
    DecorEditorMode = std::make_shared<DecorEditor>();
    LevelObjectEditorMode = std::make_shared<LevelObjectEditor>();
    EnemyEditorMode = std::make_shared<EnemyEditor>();
    PauseMenuInstance = std::make_shared<PauseMenu>();
    WeaponSelectorInstance = std::make_shared<WeaponSelector>();
    HudInstance = std::make_shared<Hud>();
    content_loading::handOff.MapViewInstance = std::make_shared<MapView>();
    // Set on the object still in the hand-off, so the frame thread first meets the map view with
    // its zoom in place.
    content_loading::handOff.MapViewInstance->Zoom = 3.2f;
    WarpMenuInstance = std::make_shared<WarpMenu>();
    CreditsInstance = std::make_shared<CreditsSequence>();
    ValuePanelInstance = std::make_shared<ValuePanel>();
    ClearRecordsInstance = std::make_shared<ClearRecords>();
    AchievementsInstance = std::make_shared<Achievements>();
    ScreenEffect = std::make_shared<ScreenEffectLayer>();
    PlayerInstance = std::make_shared<Player>();
    TitleLogoInstance = std::make_shared<TitleLogo>();
    PauseButtonTexture = Content->LoadTexture(asset::AssetPauseButton);
    const char* const tilesets[9] = {asset::AssetTileset1, asset::AssetTileset2, asset::AssetTileset3,
                                     asset::AssetTileset4, asset::AssetTileset5, asset::AssetTileset6,
                                     asset::AssetTileset7, asset::AssetTileset8, asset::AssetTileset9};
    // Index i holds tileset i + 1, so TilesetTextures[0] is AssetTileset1.
    for (size_t i = 0; i < 9; ++i) TilesetTextures[i] = Content->LoadTexture(tilesets[i]);
    AreaMapInstance = std::make_shared<AreaMap>();
    CameraZoneSettings = CameraRequest{false, fw::Vector2(0.0f, 0.0f), 1.0f, 0.05f};
    CompositeEffect = Content->LoadEffect(asset::AssetCompositeEffect);
    NextLevelName = levelname::LevelNameTitle;
    SetUpVirtualPad();
    fw::Log::Line(log::LogContentDone);
    // Asks for the switch to the title level, whose name is set above. Fade mode 0 with alpha 255
    // is the fully black cover in DrawFadeOverlay, so the change starts from black.
    SwitchPending = true;
    FadeMode = 0;
    FadeAlpha = 255;
    // Only reads the files here, where waiting for them does not hold up a frame; applying them is
    // left to PublishContent.
    content_loading::handOff.StoredSettings = SettingsFile::ReadAll();
    LevelLoopCue = SoundBank->GetCue(cue::CueLoopLevel);
    PlayerLoopCue = SoundBank->GetCue(cue::CueLoopPlayer);
    BossLoopCue = SoundBank->GetCue(cue::CueLoopBoss);
    // Until this has run, Achievements::Report finds no gamer and only logs the id.
    Gamer = std::make_shared<fw::SignedInGamer>();
}

// Call it only after LoadAllContent has run to its end. Each move overwrites the current pointer,
// so an empty hand-off would replace the fonts from LoadContent with null.
void MainGame::PublishContent() {
    // The main font is the splash screen's: its cached object gets its spacing only now.
    EditorFont = std::move(content_loading::handOff.EditorFont);
    DialogueFont = std::move(content_loading::handOff.DialogueFont);
    MenuFont = std::move(content_loading::handOff.MenuFont);
    MainFont = std::move(content_loading::handOff.MainFont);
    SmallFont = std::move(content_loading::handOff.SmallFont);
    CounterFont = std::move(content_loading::handOff.CounterFont);
    // Shares the dialogue font's object, so the spacing of 28 set on the next line holds for
    // titles as well. It must follow the move of DialogueFont above.
    TitleFont = DialogueFont;
    if (DialogueFont) DialogueFont->SetLineSpacing(28);
    if (MainFont) MainFont->SetLineSpacing(40);
    MapViewInstance = std::move(content_loading::handOff.MapViewInstance);
    // Has to come before the hand-off is dropped, because that empties StoredSettings too.
    SettingsFile::ApplyAll(content_loading::handOff.StoredSettings);
    DropContentHandOff();
    // Set last, so that code which tests the flag finds the fonts, map view and settings already
    // in place.
    ContentLoaded = true;
}

// Assigning a new HandOff releases the references it still holds and clears the stored settings; a
// second call changes nothing more.
void MainGame::DropContentHandOff() { content_loading::handOff = content_loading::HandOff{}; }

}  // namespace game
