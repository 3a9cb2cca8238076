// The game-wide shared state that every layer reads and writes, declared from the one list in
// shared/SharedStateList.h (which holds the start-up values), and the services every layer asks of
// the game: sound cues, the on-screen pad and its hints (defined here in shared/), loot drops, and
// the saves that the application carries out (shell/). The game object derives from it, so the application names the
// same state as MainGame::X. Flags shared with the content and level-loading threads are atomic.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fw/Buttons.h"
#include "fw/Math.h"
#include "fw/Random.h"
#include "shared/ApplicationServices.h"
#include "shared/CameraRequest.h"
#include "shared/SaveService.h"

namespace fw {
class AudioCategory;
class ContentManager;
class Cue;
class Effect;
class GraphicsDeviceManager;
class RenderTarget2D;
class SignedInGamer;
class Song;
class SoundBank;
class SpriteBatch;
class SpriteFont;
class Texture2D;
}  // namespace fw

namespace game {

// Shared services
class Camera;
class CameraScript;
class MapHint;
class Notices;
class TextureRegistry;
class VirtualResolution;
// Services the application implements
class LootService;
// Progress
class Achievements;
class ClearRecords;
class ProgressRecord;
struct SlotSummary;
// Level and world
class AreaMap;
class DecorSprite;
class Level;
class LevelScript;
class MapView;
class SceneryProp;
// Entities
class CutsceneSprite;
class Enemy;
class LevelObject;
class Particle;
class Pickup;
class Projectile;
class EffectLayerBase;
class SmokeSource;
class ThrownObject;
class TimedEffect;
class TumblingDebris;
// Player, dialogue, overlays, menus, editors
class CreditsSequence;
class DecorEditor;
class DevStartScreen;
class DialogueBox;
class DialogueBoxAlt;
class EnemyEditor;
class FlightSequence;
class GameplayScreen;
class Hud;
class LevelObjectEditor;
class PauseMenu;
class Player;
class SceneryEditor;
class SpeechBubble;
class SplashScreen;
class TitleLogo;
class TitleScreen;
class ValuePanel;
class WarpMenu;
class WeaponSelector;

class GameState {
public:
    // ---- Sound ----------------------------------------------------------------------------------
    // Plays a cue where the camera sees its source, at most once in a few frames, at the sound
    // volume; answers the playing instance, or nothing when it was not played. Safe from the
    // level-loading thread.
    static std::shared_ptr<fw::Cue> PlaySound(const std::string& cueName, float x, float y);
    static std::shared_ptr<fw::Cue> PlaySound(const std::string& cueName, fw::Vector2 position) {
        return PlaySound(cueName, position.X, position.Y);
    }
    // Plays names[0] now and the rest spaced by the delays (one fewer delay than names).
    static void PlayCueSequence(const std::vector<std::string>& names, const std::vector<int>& delays);
    // (sin a, -cos a): 0 points up the screen, pi/2 to the right.
    static fw::Vector2 DirectionFromAngle(float angle);
    // Frame-loop steps of the cue machinery (public for the tests).
    static void AgeRecentCues();
    static void StepCueSequence(int milliseconds);

    // ---- On-screen pad and hints ----------------------------------------------------------------
    // Each acts on the first definition of the button; a button without one is ignored.
    static void HighlightPadButton(fw::Buttons button);
    static void UnhighlightPadButton(fw::Buttons button);
    static void EnablePadButton(fw::Buttons button);
    static void DisablePadButton(fw::Buttons button);
    static void ShowVirtualPad();
    static void HideVirtualPad();
    // Tells the player how to open the map and lights the pad's map button until the map opens or
    // twenty seconds pass (StepTimedHint, every frame, active or not).
    static void ShowTimedHint();
    static void StepTimedHint(int milliseconds);

    // ---- Levels and loot ------------------------------------------------------------------------
    // Name of the current level (empty while a level loads).
    static std::string CurrentLevelName();
    // Ask the registered loot service (LootServiceInstance; shared/LootService.h says what each does).
    static void DropLoot(int rolls, fw::Vector2 position);
    static void DropPickup(int count, fw::Vector2 position);

    // ---- Saves, carried out by the application ------------------------------------------------
    // All but the two flags ask the registered save service (SaveServiceInstance), whose header
    // (shared/SaveService.h) says what each does.
    using SaveOutcome = game::SaveOutcome;
    static SaveOutcome SaveProgress();
    static SaveOutcome FinishSaves();
    // True once after a save of the slot failed (the HUD tells the player as play goes on).
    static bool TakeSaveFailure();
    // True once after a write of the settings failed, until one goes well again.
    static bool TakeSettingsFailure();
    // Where writes are settled (SaveNewsAtSettlePoints), hands the failures told so far on to play;
    // the caller has let every write handed over land first.
    static void SettleSaveNews();
    // True once after a continue went on from the slot's backup because its file was damaged.
    static bool TakeSlotRestored();
    static void LoadProgress();
    static void LoadSlot();
    static std::string StartFromSlot(const std::string& fileName);
    static std::string ReplacedSlotPath();
    static bool SetAsideDamagedSlot(int slot);
    static void ResetForSlotLoad();
    static bool SlotLoadable(int slot);
    static bool ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel, std::string& completion);
    static bool PreparedSaveNameAllowed(const std::string& fileName);
    static void EraseSlot(int slot);

    // ---- The shared state -----------------------------------------------------------------------
    using SlotSummaryList = std::array<SlotSummary, 3>;
    using TextureCache = std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>>;
    using TilesetList = std::array<std::shared_ptr<fw::Texture2D>, 9>;
    using BossHealthTable = std::unordered_map<std::string, int>;

#define MAIN_GAME_STATE(Type, Name, ...) static Type Name;
#include "shared/SharedStateList.h"

protected:
    // Only the game object derives from it; everyone else names the statics.
    GameState() = default;
};

}  // namespace game
