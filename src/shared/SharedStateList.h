// Every piece of game-wide state, listed once: type, name and start-up value. Each owner's header
// includes this list to declare its statics (GameState's are the MAIN_GAME_STATE entries: MainGame
// derives from it), each owner's file includes it to define its own (shared/GameState.cpp the shared
// layer's, dialogue/DialogueScripts.cpp the dialogue scripts') and shell/SharedState.cpp to put them
// all back to their start-up values, so a static added here is always reset with the rest.
//
// Included several times on purpose (no include guard). The includer defines the macros of the
// owners it wants; the others expand to nothing. A start-up value left out means the type's
// default. A type with a comma in it goes through an alias of its owner.

#ifndef MAIN_GAME_STATE
#define MAIN_GAME_STATE(Type, Name, ...)
#endif
#ifndef INPUT_STATE
#define INPUT_STATE(Type, Name, ...)
#endif
#ifndef RESOLUTION_STATE
#define RESOLUTION_STATE(Type, Name, ...)
#endif
#ifndef DIALOGUE_SCRIPT_STATE
#define DIALOGUE_SCRIPT_STATE(Type, Name, ...)
#endif

// ---- GameState: framework objects, screens and singletons ---------------------------------------
MAIN_GAME_STATE(fw::GraphicsDeviceManager*, Graphics, nullptr)
MAIN_GAME_STATE(std::shared_ptr<VirtualResolution>, VirtualResolutionInstance)
MAIN_GAME_STATE(std::shared_ptr<Camera>, CameraInstance)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteBatch>, Batch)
MAIN_GAME_STATE(fw::ContentManager*, Content, nullptr)
MAIN_GAME_STATE(std::shared_ptr<Level>, CurrentLevel)
MAIN_GAME_STATE(std::shared_ptr<Player>, PlayerInstance)
// Internally locked. Seeded from the clock at start-up; the reset restarts it from a fixed seed so
// that what a test draws does not depend on the tests before it.
MAIN_GAME_STATE(fw::Random, SharedRandom)
MAIN_GAME_STATE(std::shared_ptr<DialogueBox>, DialogueBoxInstance)
MAIN_GAME_STATE(std::shared_ptr<DialogueBoxAlt>, DialogueBoxAltInstance)
MAIN_GAME_STATE(std::shared_ptr<SpeechBubble>, SpeechBubbleInstance)
MAIN_GAME_STATE(std::shared_ptr<CameraScript>, CameraScriptInstance)
MAIN_GAME_STATE(std::shared_ptr<FlightSequence>, FlightSequenceInstance)
MAIN_GAME_STATE(std::shared_ptr<TextureRegistry>, TextureRegistryInstance)
MAIN_GAME_STATE(std::shared_ptr<ProgressRecord>, ProgressRecordInstance)
MAIN_GAME_STATE(std::shared_ptr<PauseMenu>, PauseMenuInstance)
MAIN_GAME_STATE(std::shared_ptr<Hud>, HudInstance)
MAIN_GAME_STATE(std::shared_ptr<WeaponSelector>, WeaponSelectorInstance)
MAIN_GAME_STATE(std::shared_ptr<MapView>, MapViewInstance)
MAIN_GAME_STATE(std::shared_ptr<WarpMenu>, WarpMenuInstance)
MAIN_GAME_STATE(std::shared_ptr<CreditsSequence>, CreditsInstance)
MAIN_GAME_STATE(std::shared_ptr<ValuePanel>, ValuePanelInstance)
MAIN_GAME_STATE(std::shared_ptr<ClearRecords>, ClearRecordsInstance)
MAIN_GAME_STATE(std::shared_ptr<Achievements>, AchievementsInstance)
MAIN_GAME_STATE(std::shared_ptr<TitleLogo>, TitleLogoInstance)
MAIN_GAME_STATE(std::shared_ptr<AreaMap>, AreaMapInstance)
MAIN_GAME_STATE(std::shared_ptr<EffectLayerBase>, ScreenEffect)
MAIN_GAME_STATE(std::shared_ptr<SceneryEditor>, SceneryEditorMode)
MAIN_GAME_STATE(std::shared_ptr<DecorEditor>, DecorEditorMode)
MAIN_GAME_STATE(std::shared_ptr<LevelObjectEditor>, LevelObjectEditorMode)
MAIN_GAME_STATE(std::shared_ptr<EnemyEditor>, EnemyEditorMode)
MAIN_GAME_STATE(std::shared_ptr<LevelScript>, LevelScriptInstance)
MAIN_GAME_STATE(std::shared_ptr<fw::SignedInGamer>, Gamer)
// The screens, each made on its first Instance call.
MAIN_GAME_STATE(std::shared_ptr<SplashScreen>, SplashScreenInstance)
MAIN_GAME_STATE(std::shared_ptr<TitleScreen>, TitleScreenInstance)
MAIN_GAME_STATE(std::shared_ptr<DevStartScreen>, DevStartScreenInstance)
MAIN_GAME_STATE(std::shared_ptr<GameplayScreen>, GameplayScreenInstance)

// ---- GameState: flags, requests and counters --------------------------------------------------
MAIN_GAME_STATE(bool, DevelopmentFlag, true)              // set: the shipped configuration, developer features off
MAIN_GAME_STATE(std::atomic<bool>, ContentLoaded, false)  // set when the content thread's work is published
MAIN_GAME_STATE(std::atomic<bool>, SwitchPending, true)   // a screen switch or level change waits
MAIN_GAME_STATE(std::string, NextLevelName)               // level to load at the next transition step
MAIN_GAME_STATE(std::atomic<int>, NextEntryId, 0)         // entry id for that load
MAIN_GAME_STATE(std::atomic<bool>, LevelLoading, false)   // a level-loading thread runs
MAIN_GAME_STATE(std::atomic<bool>, GameplayIdle, false)   // no gameplay update runs; the level loader waits for it
MAIN_GAME_STATE(std::atomic<int>, FadeAlpha, 0)           // 0..255
MAIN_GAME_STATE(std::atomic<int>, FadeMode, 0)            // 0 black, 1 FadeTexture, other: no transition, no overlay
MAIN_GAME_STATE(int, LoadingTextCounter, 0)
MAIN_GAME_STATE(int, UpdatesPerSecond, 0)
MAIN_GAME_STATE(int, DrawsPerSecond, 0)
// Story steps no row of the step table declares, and level changes into rooms the story keeps shut:
// each is refused and counted, and every test run fails on a count above 0.
MAIN_GAME_STATE(std::atomic<int>, RefusedStorySteps, 0)
MAIN_GAME_STATE(std::atomic<int>, RefusedRoomEntries, 0)
// The services the application implements for the layers below it, registered at start-up and in the reset.
// Each an interface (shared/MapHint.h, shared/ApplicationServices.h) held as <Interface>Instance.
MAIN_GAME_STATE(MapHint*, MapHintInstance, nullptr)
MAIN_GAME_STATE(const NoticesSource*, NoticesSourceInstance, nullptr)
MAIN_GAME_STATE(const KindMaker*, KindMakerInstance, nullptr)
MAIN_GAME_STATE(const PlayerFiguresReader*, PlayerFiguresReaderInstance, nullptr)
MAIN_GAME_STATE(const ControlsLock*, ControlsLockInstance, nullptr)
MAIN_GAME_STATE(bool, TimedHintActive, false)
MAIN_GAME_STATE(float, TimedHintTimer, 0.0f)
MAIN_GAME_STATE(std::vector<std::string>, CueSequenceNames, std::string())
MAIN_GAME_STATE(std::vector<int>, CueSequenceDelays)
MAIN_GAME_STATE(int, CueSequenceIndex, 0)
MAIN_GAME_STATE(std::vector<std::string>, RecentCueNames)
MAIN_GAME_STATE(std::vector<int>, RecentCueFrames)
MAIN_GAME_STATE(int, PickupDropCooldown, 0)
MAIN_GAME_STATE(int, PickupTimer, 0)
MAIN_GAME_STATE(int, LootDropCount, 0)
MAIN_GAME_STATE(int, PickupDropCount, 0)
// The loot service the kinds' drops go to: the application registers its own at start-up and at
// every reset (shell/Services), so a test alone finds it too.
MAIN_GAME_STATE(LootService*, LootServiceInstance, nullptr)
MAIN_GAME_STATE(float, DebugCountdown, 0.0f)
MAIN_GAME_STATE(bool, BackToTitleRequest, false)
MAIN_GAME_STATE(bool, LoadFailed, false)
// A save of the slot failed and play has not told the player yet (set by any thread that saves).
MAIN_GAME_STATE(std::atomic<bool>, SaveFailureUntold, false)
// A continue went on from the slot's backup (its file was damaged) and play has not told the player yet.
MAIN_GAME_STATE(std::atomic<bool>, SlotRestoredUntold, false)
// A write of the settings failed and the player has not been told since the last good one.
MAIN_GAME_STATE(std::atomic<bool>, SettingsFailureUntold, false)
// A scripted run takes what the writes came to only at the points it settles them (the shell's
// frame, some frames after a save), so that it tells them at the same frame however fast the disk
// is: the failures settled there wait for play in these two.
MAIN_GAME_STATE(bool, SaveNewsAtSettlePoints, false)
MAIN_GAME_STATE(bool, SaveFailureSettled, false)
MAIN_GAME_STATE(bool, SettingsFailureSettled, false)
// The save service the checkpoints, the menus and the title ask: the application registers its own
// at start-up and at every reset (shell/Services).
MAIN_GAME_STATE(SaveService*, SaveServiceInstance, nullptr)
// What start-up could not read of the settings and achievements files and where it kept them: the
// title's menu tells the player until he leaves it.
MAIN_GAME_STATE(std::vector<std::string>, DeviceFileNotices)
MAIN_GAME_STATE(bool, PlayRunning, false)
MAIN_GAME_STATE(int, CurrentSlot, 1)  // 1..3
MAIN_GAME_STATE(SlotSummaryList, SlotSummaries)
MAIN_GAME_STATE(bool, CharacterVariant, true)  // true: the standard sprite set
MAIN_GAME_STATE(bool, MenuOptionFlag, true)
MAIN_GAME_STATE(bool, FullScreenSetting, true)
MAIN_GAME_STATE(float, MusicVolume, 80.0f)  // 0..100
MAIN_GAME_STATE(float, SoundVolume, 80.0f)  // 0..100
MAIN_GAME_STATE(float, CompositeScale, 1.0f)
MAIN_GAME_STATE(float, GameplayScale, 1.0f)
MAIN_GAME_STATE(int, TileSize, 64)
MAIN_GAME_STATE(int, EffectPassMode, 0)  // 0..3
MAIN_GAME_STATE(bool, RendererToggle, true)
MAIN_GAME_STATE(TextureCache, SceneryTextureCache)
MAIN_GAME_STATE(TextureCache, DecorTextureCache)
MAIN_GAME_STATE(bool, SceneFlag, true)
MAIN_GAME_STATE(bool, BossDefeatFlag, false)
MAIN_GAME_STATE(int, EndingCounter, 0)
MAIN_GAME_STATE(int, HudCounterValue, 10000)
MAIN_GAME_STATE(float, LevelTime, 0.0f)
// The life a load began at the slot's checkpoint (shell/CheckpointTrial): on trial until he stands
// there; lost when a death ends it first.
MAIN_GAME_STATE(bool, CheckpointOnTrial, false)
MAIN_GAME_STATE(bool, CheckpointTrialLost, false)
MAIN_GAME_STATE(std::string, CheckpointTrialLevel)
MAIN_GAME_STATE(fw::Vector2, CheckpointTrialPosition)
MAIN_GAME_STATE(int, NoteNumber, 0)
MAIN_GAME_STATE(int, NoteExtraLines, 0)
MAIN_GAME_STATE(int, NoteTimer, 0)
MAIN_GAME_STATE(std::string, NoteText)
MAIN_GAME_STATE(CameraRequest, CameraZoneSettings)

// ---- GameState: state the gameplay frame, the HUD and the developer keys keep here --------------
MAIN_GAME_STATE(int, TintCounter1, 0)  // red full-screen tint alpha
MAIN_GAME_STATE(int, TintCounter2, 0)  // white
MAIN_GAME_STATE(int, TintCounter3, 0)  // green
MAIN_GAME_STATE(int, EnergyRegenTimer, 0)
MAIN_GAME_STATE(int, EnergyRegenInterval, 3000)  // never changed
MAIN_GAME_STATE(int, ThrowableRegenTimer, 0)
MAIN_GAME_STATE(int, ThrowableRegenSteps, 0)
MAIN_GAME_STATE(bool, HudVisible, true)
MAIN_GAME_STATE(bool, HarmlessHazards, false)
MAIN_GAME_STATE(bool, DebugFreeze, false)
MAIN_GAME_STATE(bool, DebugMarker, false)
MAIN_GAME_STATE(float, MusicLevel, 0.0f)
MAIN_GAME_STATE(BossHealthTable, BossHealthOverrides)

// ---- GameState: audio, textures, fonts and render targets ---------------------------------------
MAIN_GAME_STATE(std::shared_ptr<fw::SoundBank>, SoundBank)
MAIN_GAME_STATE(std::shared_ptr<fw::Song>, CurrentSong)
MAIN_GAME_STATE(std::shared_ptr<fw::AudioCategory>, MusicCategory)
MAIN_GAME_STATE(std::shared_ptr<fw::AudioCategory>, AmbienceCategory)
MAIN_GAME_STATE(std::shared_ptr<fw::AudioCategory>, SoundCategory)
MAIN_GAME_STATE(std::shared_ptr<fw::Cue>, LoopingCue)
MAIN_GAME_STATE(std::shared_ptr<fw::Cue>, LevelLoopCue)
MAIN_GAME_STATE(std::shared_ptr<fw::Cue>, PlayerLoopCue)
MAIN_GAME_STATE(std::shared_ptr<fw::Cue>, BossLoopCue)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, EditorFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, DialogueFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, MainFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, SmallFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, MenuFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, CounterFont)
MAIN_GAME_STATE(std::shared_ptr<fw::SpriteFont>, TitleFont)
MAIN_GAME_STATE(std::shared_ptr<fw::Texture2D>, BlankTexture)
MAIN_GAME_STATE(std::shared_ptr<fw::Texture2D>, FadeTexture)
MAIN_GAME_STATE(std::shared_ptr<fw::Texture2D>, PauseButtonTexture)
MAIN_GAME_STATE(TilesetList, TilesetTextures)
MAIN_GAME_STATE(std::shared_ptr<fw::Effect>, CompositeEffect)
MAIN_GAME_STATE(std::shared_ptr<fw::RenderTarget2D>, EntityTarget)
MAIN_GAME_STATE(std::shared_ptr<fw::RenderTarget2D>, LevelTarget)
MAIN_GAME_STATE(std::shared_ptr<fw::RenderTarget2D>, CompositeTarget)
MAIN_GAME_STATE(std::shared_ptr<fw::RenderTarget2D>, AreaMapTarget)

// ---- GameState: live lists outside the level (the gameplay screen updates them, the level load
// clears them) ----------------------------------------------------------------------------------
MAIN_GAME_STATE(std::vector<std::shared_ptr<Particle>>, Particles)
MAIN_GAME_STATE(std::vector<std::shared_ptr<TimedEffect>>, TimedEffects)
MAIN_GAME_STATE(std::vector<std::shared_ptr<TumblingDebris>>, Debris)
MAIN_GAME_STATE(std::vector<std::shared_ptr<SmokeSource>>, SmokeSources)
MAIN_GAME_STATE(std::vector<std::shared_ptr<Pickup>>, Pickups)
MAIN_GAME_STATE(std::vector<std::shared_ptr<Projectile>>, Projectiles)
MAIN_GAME_STATE(std::vector<std::shared_ptr<ThrownObject>>, ThrownObjects)
MAIN_GAME_STATE(std::vector<std::shared_ptr<CutsceneSprite>>, CutsceneSprites)

// ---- GameState: developer editor state ----------------------------------------------------------
MAIN_GAME_STATE(std::vector<int>, EditorSelection)
MAIN_GAME_STATE(int, EditorSelectionIndex, -1)
MAIN_GAME_STATE(std::weak_ptr<Level>, EditorSelectionLevel)  // the level the selection's indexes belong to
MAIN_GAME_STATE(std::vector<std::shared_ptr<SceneryProp>>, SceneryClipboard)
MAIN_GAME_STATE(std::vector<std::shared_ptr<DecorSprite>>, DecorClipboard)
MAIN_GAME_STATE(std::vector<std::shared_ptr<LevelObject>>, LevelObjectClipboard)
MAIN_GAME_STATE(std::shared_ptr<LevelObject>, LevelObjectPreview)  // LevelObjectCatalog::Preview once made
MAIN_GAME_STATE(std::vector<std::shared_ptr<Enemy>>, EnemyClipboard)
MAIN_GAME_STATE(std::shared_ptr<Enemy>, EnemyPreview)  // EnemyCatalog::Preview once made
MAIN_GAME_STATE(fw::Vector2, EditorCursor, 0.0f, 0.0f)
MAIN_GAME_STATE(fw::Vector2, FixedLevelViewPosition, 500.0f, 500.0f)
MAIN_GAME_STATE(fw::Vector2, OtherLevelViewPosition, 0.0f, 0.0f)
MAIN_GAME_STATE(float, FixedLevelViewZoom, 1.0f)
MAIN_GAME_STATE(float, OtherLevelViewZoom, 1.0f)

// ---- InputState: stored states ------------------------------------------------------------------
INPUT_STATE(fw::MouseState, CurrentMouseState)
INPUT_STATE(fw::MouseState, PreviousMouseState)
INPUT_STATE(fw::KeyboardState, CurrentKeyboardState)
INPUT_STATE(fw::KeyboardState, PreviousKeyboardState)
INPUT_STATE(fw::GamePadState, CurrentPadState)
INPUT_STATE(fw::GamePadState, PreviousPadState)
INPUT_STATE(fw::TouchCollection, TouchState)
INPUT_STATE(std::vector<std::shared_ptr<fw::GameController>>, ControllerList)
INPUT_STATE(std::shared_ptr<const fw::ExtendedGamepad>, ActiveGamepad)
INPUT_STATE(std::optional<ControllerSnapshot>, CurrentSnapshot)
INPUT_STATE(std::optional<ControllerSnapshot>, PreviousSnapshot)
INPUT_STATE(std::function<void(fw::GameController&)>, PauseHandler)

// ---- InputState: flags --------------------------------------------------------------------------
INPUT_STATE(bool, ActionConsumed, false)
INPUT_STATE(bool, PadActive, true)
INPUT_STATE(bool, ThumbstickMode, true)
// Touch is the input in use: set by a finger going down, cleared by a key or a hardware
// controller's button. The on-screen pad shows only while it is set.
INPUT_STATE(bool, TouchInUse, false)
// A hardware controller's button was the last thing pressed (the hints then name its buttons).
INPUT_STATE(bool, ControllerInUse, false)
// The mouse was the last thing used: set when it moves, clicks or scrolls, cleared by a key going
// down or a hardware controller's control. Play hides the pointer while it is clear.
INPUT_STATE(bool, PointerInUse, true)
INPUT_STATE(std::atomic<bool>, ControllerPausePending, false)
// A controller was connected at the last poll; and the frame's poll found the last one gone (for
// that frame only: play pauses, as a controller that drops out should not leave the player running).
INPUT_STATE(bool, ControllerConnected, false)
INPUT_STATE(bool, ControllerUnplugged, false)

// ---- InputState: key bindings -------------------------------------------------------------------
INPUT_STATE(fw::Keys, PauseKey, fw::Keys::P)
INPUT_STATE(fw::Keys, MapKey, fw::Keys::M)
INPUT_STATE(fw::Keys, LeftKey, fw::Keys::Left)
INPUT_STATE(fw::Keys, RightKey, fw::Keys::Right)
INPUT_STATE(fw::Keys, UpKey, fw::Keys::Up)
INPUT_STATE(fw::Keys, DownKey, fw::Keys::Down)
INPUT_STATE(fw::Keys, JumpKey, fw::Keys::Z)
INPUT_STATE(fw::Keys, SpecialKey, fw::Keys::X)
INPUT_STATE(fw::Keys, FireKey, fw::Keys::C)
INPUT_STATE(fw::Keys, ThrowKey, fw::Keys::V)
INPUT_STATE(fw::Keys, ActionKey, fw::Keys::Space)
INPUT_STATE(fw::Keys, BeaconKey, fw::Keys::S)
INPUT_STATE(fw::Keys, TeleportKey, fw::Keys::D)
INPUT_STATE(fw::Keys, WheelKey, fw::Keys::F)
INPUT_STATE(fw::Keys, DashKey, fw::Keys::A)
INPUT_STATE(KeyDefaults, DefaultKeys)

// ---- VirtualResolution: shared by every instance ------------------------------------------------
RESOLUTION_STATE(fw::Matrix, ScaleMatrix, fw::Matrix::Identity())  // rebuilt from Scale when Dirty is set
RESOLUTION_STATE(int, RebuildCount, 0)                             // how often the matrix was rebuilt

// ---- DialogueScripts: the last run -------------------------------------------------------------
DIALOGUE_SCRIPT_STATE(int, LastScriptId, 0)
DIALOGUE_SCRIPT_STATE(fw::Vector2, LastPosition)
DIALOGUE_SCRIPT_STATE(int, RunCount, 0)

#undef MAIN_GAME_STATE
#undef INPUT_STATE
#undef RESOLUTION_STATE
#undef DIALOGUE_SCRIPT_STATE
