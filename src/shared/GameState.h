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
#include "shared/CameraRequest.h"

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
    // What a progress save did: the slot file written, nothing to save yet (no story begun, or play
    // not running), a failure it has logged, or the slot's bytes handed to the save writer, which
    // writes them off the frame thread (FinishSaves tells how that ended).
    enum class SaveOutcome { Written, NothingToSave, Failed, Queued };
    static SaveOutcome SaveProgress();
    // Waits until every file a save handed over is written. Written or Failed: how the last slot
    // write since the previous call ended; NothingToSave when there was none.
    static SaveOutcome FinishSaves();
    // True once after a save of the slot failed (the HUD tells the player as play goes on).
    static bool TakeSaveFailure();
    // True once after a continue went on from the slot's backup because its file was damaged.
    static bool TakeSlotRestored();
    static void LoadProgress();
    static void LoadSlot();
    // Empty when play starts; otherwise the text that tells the player why it cannot. StartFromSlot
    // checks the prepared file before slot 3 is touched: when it is missing or damaged it sets
    // LoadFailed and leaves slot 3 and the current screen as they were.
    static std::string StartFromSlot(const std::string& fileName);
    // The name the game slot 3 holds would be kept under if a prepared save took its place now.
    static std::string ReplacedSlotPath();
    // The title screen's answer to a slot that failed to load: the slot file is kept aside under a
    // name of its own (never deleted) and the slot shows as empty. False when it could not be moved:
    // it then stays where it is, and no save writes over it (the slot's summary says so).
    static bool SetAsideDamagedSlot(int slot);
    // What continuing a slot and starting from a prepared file set before the slot is read: the
    // record's lists, story flags 0 to 6 and statistics emptied, the player's values back to a new
    // game's, the start level requested. LoadSlot adds the file's lists to what is in memory.
    static void ResetForSlotLoad();
    // Whether LoadSlot would load that slot (its file, or the backup it falls back to), read into a
    // temporary without touching the game's state.
    static bool SlotLoadable(int slot);
    // Whether the level a continue from that checkpoint level at that story value asks for (its
    // story variant) has a level file; one log line when it has none. A continue is refused before
    // play when it has not.
    static bool ContinueLevelExists(const std::string& checkpointLevel, int storyProgress);
    // Where a prepared save continues and how far its story has come (its summary's completion), as
    // the title's list tells it; false when the file does not read as far as a checkpoint level
    // that is a safe level name.
    static bool ReadPreparedSave(const std::string& fileName, std::string& checkpointLevel, std::string& completion);
    // Whether a file name can stand for a prepared save (none that could leave the content's folder).
    static bool PreparedSaveNameAllowed(const std::string& fileName);
    // The player erased the slot: its file and the copy kept beside it go.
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
