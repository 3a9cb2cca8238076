// The title screen: a short intro (a picture a light cover reveals and hides again), then numbered
// menu pages over an animated landscape with a craft: the main menu, the save slots, the choice of
// character, the options with the key rebinding, a list of prepared save files, and the prologue
// of a new game in which the craft takes off. It hands over to play by continuing a slot, by a new
// game or from a prepared save file.
//
// Every page works by touch as on the phone, and by keyboard and controller with the menu's usual
// keys (directions, confirm, cancel) where the phone had only taps.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fw/Math.h"
#include "shared/SpriteSheet.h"
#include "ui/Screen.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

// One particle drifting sideways between the landscape's layers.
struct TitleParticle {
    fw::Vector2 position;
    float speed = 0.0f;  // per frame; positive moves right
    int layer = 0;       // 0..2: depth layer and row of its cell
    int variant = 0;     // 0..6: column of its cell
};

// One flickering spark; frame -1 is dark for good.
struct TitleSpark {
    fw::Vector2 position;
    int frame = 0;
    int timer = 0;  // ms
};

class TitleScreen : public Screen {
public:
    // The pages.
    static constexpr int PageIntroReveal = 0;
    static constexpr int PageIntroCover = 1;
    static constexpr int PageMainMenu = 2;
    static constexpr int PageSlots = 3;
    static constexpr int PageCharacter = 4;
    static constexpr int PageOptions = 5;
    static constexpr int PagePrepared = 6;
    static constexpr int PagePrologue = 8;
    // The main menu's box: wide and tall enough for its widest item between the highlight marks
    // and for all three rows, and inside the screen.
    static constexpr float MainMenuPanelWidth = 380.0f;
    static constexpr float MainMenuPanelHeight = 170.0f;
    static constexpr float MainMenuPanelCentreY = 630.0f;
    // The saved-games page's box at rest: within the picture, a margin from its top and bottom.
    static constexpr float PreparedRestWidth = 850.0f;
    static constexpr float PreparedRestHeight = 660.0f;
    static constexpr float PreparedRestCentreY = 360.0f;
    // Where the saved-games page's first row stands at rest: below its header.
    static constexpr int PreparedScrollRest = 130;

    static std::shared_ptr<TitleScreen> Instance(ScreenHost* game);

    explicit TitleScreen(ScreenHost* owner);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void LoadContent() override;

    // Back to the intro for a return from play: the pages, fades and the prologue go back to their
    // start; the slot page's notice and question, the character page's choice and the prepared
    // list's place are kept.
    void Reset();
    // The slot page's step (page 3).
    void UpdateSlotPage();
    // A start of play in the slot found no level to load, not even the camp's: its card tells so
    // when the slot page shows (a slot holding a game only), and it stays the picked one.
    void TellNoLanding(int slot);
    // The slot page's fade has covered the screen: continues the selected slot, or starts a new game
    // in it when it is empty.
    void StartSelectedSlot();
    // Sets up a new game (progress, player, overlays) and switches to play on the start level.
    void StartNewGame();
    // Fills the prepared-save list from the content's prepared-saves folder: the plain names of the
    // regular files directly inside it, sorted.
    void ListLevelFiles();
    // The text a key binding shows, from the name of its key.
    std::string KeyDisplayName(const std::string& keyName) const;

    // ---- Textures ---------------------------------------------------------------------------------
    std::shared_ptr<fw::Texture2D> baseLayerTexture, pulseLayerTexture, particleTexture, midLayerTexture,
        nearLayerTexture, foregroundTexture, craftTexture, titleTexture, groundSpriteTexture, sparkTexture,
        flameTexture, primaryCharacterTexture, alternateCharacterTexture, introImageTexture, introBandTexture,
        introAnimTexture;
    // The controller's buttons and two keys in 16x16 cells, for the controls view.
    std::shared_ptr<fw::Texture2D> glyphTexture;

    // ---- Hidden sequence and backdrop -------------------------------------------------------------
    std::string hiddenSequence;
    bool hiddenSequenceEntered = false;
    int particleCount = 20;
    int sparkCount = 12;
    int craftSparkCount = 32;
    std::vector<TitleParticle> particles;
    std::vector<TitleSpark> sparks;
    std::vector<TitleSpark> craftSparks;
    std::array<int, 3> sparkColumns{};
    std::array<fw::Vector2, 9> craftSparkPoints{};
    std::array<SheetClock, 4> groundSprites{};
    SheetClock craftClock;
    fw::Vector2 craftPosition{420.0f, 290.0f};
    float pulseAlpha = 0.9f;
    float pulseStep = 0.001f;

    // ---- Prologue and launch ----------------------------------------------------------------------
    int launchStep = -1;  // -1 idle, 0 armed, 1..8 running
    int launchTimer = 0;
    float titleAlpha = 1.1f;  // 1.1: idle, the title shows
    bool captionFadingOut = false;
    float captionAlpha = 0.0f;
    int captionTimer = 0;
    int captionIndex = -1;  // -1 idle, 0..4 a caption, 5 done

    // ---- Intro ------------------------------------------------------------------------------------
    SheetClock introClock;
    bool introCuePlayed = false;

    // ---- Menu panel, reveal, blink and fades ------------------------------------------------------
    int page = PageIntroReveal;
    float revealTime = 0.0f;
    fw::Vector2 panelCenter{640.0f, 580.0f};
    fw::Vector2 panelSize{290.0f, 160.0f};
    float cursorBlinkTimer = 0.0f;
    int fadeTargetPage = 0;
    bool fadingOut = false;
    int fadeLevel = 0;
    bool fadeToBlack = false;
    bool skipArmed = false;
    int skipArmTimer = 0;

    // ---- Pages ------------------------------------------------------------------------------------
    int mainMenuIndex = 0;
    bool erasePending = false;
    bool loadFailedNotice = false;
    bool noticeNoLevel = false;      // the notice says no level its continue could start in loads
    bool noticeLeftInPlace = false;  // the notice says the damaged slot could not be moved aside
    int failedSlot = -1;
    SheetClock primaryCharacter;    // the strips' frames, stepped together on the time of
    SheetClock alternateCharacter;  // characterStrips
    SheetClock characterStrips;
    bool characterKeyChoice = false;
    bool characterTouchChoice = false;
    bool characterConfirmed = false;
    int optionRow = 0;
    bool controlsViewOpen = false;
    int awaitedKeyRow = 0;
    int keyRefusedTimer = 0;
    bool rebinding = false;
    float rebindBlinkTimer = 0.0f;
    std::vector<std::string> preparedFiles;
    // What each row shows, in row order: the save's name in words, its place and its story.
    std::vector<std::string> preparedLabels;
    int preparedScroll = PreparedScrollRest;
    int preparedPick = -1;
    float preparedDragDelta = 0.0f;
    std::string preparedProblem;  // why the last start from the page failed; empty when none did
    int preparedAskingRow = -1;   // the row whose start waits for the answer to "replace slot 3's game?"

private:
    // Update steps.
    void AnimateIntroSprite(int ms);
    void UpdateIntro(int ms);
    void StartMenu();
    void UpdateMenuFrame(int ms);
    void MovePanel();
    void EndUpdate(int ms);
    void CreateBackdrop();
    void UpdateHiddenSequence();
    void UpdateBackdrop(int ms);
    void UpdateSparks(std::vector<TitleSpark>& list, int lastFrame, bool onCraft, int ms);
    void UpdatePrologue(int ms);
    void UpdateLaunch(int ms);
    void UpdateCaptions(int ms);
    void UpdateProloguePage();
    void UpdateMainMenu();
    void ActOnMainMenuItem(int item);
    void SlotPageKeys(bool& left, bool& right);
    void TellSlotKeptAside();
    // The notice of a damaged slot over this card: kept aside, or left where it is.
    void ShowDamagedNotice(int index);
    void TouchSlotCard(int slot);
    void ContinueSlot(int index);
    void UpdateCharacterPage(int ms);
    void StepCharacterStrips();
    void UpdateOptionsPage(const fw::GameTime& gameTime);
    void StepVolume(bool music, int step);
    void UpdateControlsView(int ms);
    void CaptureRebindKey();
    void RestoreDefaultKeys();
    void UpdatePreparedPage();
    // A row chosen to start: it starts, or first asks before it replaces slot 3's game.
    void PickPreparedFile(int row);
    void AnswerReplaceQuestion();
    void StartPreparedFile(int row);
    void OpenPreparedPage();

    // Draw steps.
    void BeginStraight() const;
    // Whether the backdrop's opaque layers leave no pixel of the picture unwritten.
    bool BackdropCoversPicture() const;
    // Where a layer of the backdrop need not be drawn: the screen row from which the layers drawn
    // after it cover every pixel with opaque art (the screen's bottom when they do not).
    float BackdropCoveredFrom(size_t layer) const;
    void FindOpaqueLayerRows();
    // The art rows [first, end) of a backdrop layer that hold a texel other than transparent black:
    // the rows outside them leave the picture as it was, and are not drawn.
    std::array<int, 2> LayerShownRows(size_t layer) const;
    void DrawIntro(fw::SpriteBatch& batch) const;
    void DrawBackdrop(fw::SpriteBatch& batch);
    void DrawPanel(fw::SpriteBatch& batch) const;
    void DrawPage(fw::SpriteBatch& batch);
    void DrawFrameEnd(fw::SpriteBatch& batch) const;
    void DrawOverlay(fw::SpriteBatch& batch, int alpha) const;
    void DrawMainMenu(fw::SpriteBatch& batch) const;
    void DrawSlotPage(fw::SpriteBatch& batch) const;
    void DrawSlot(fw::SpriteBatch& batch, int index) const;
    void DrawSlotSummary(fw::SpriteBatch& batch, int index, fw::Vector2 c) const;
    void DrawCharacterPage(fw::SpriteBatch& batch) const;
    void DrawOptionsPage(fw::SpriteBatch& batch) const;
    void DrawPadLayout(fw::SpriteBatch& batch) const;
    void DrawKeyboardLayout(fw::SpriteBatch& batch) const;
    void DrawControllerLayout(fw::SpriteBatch& batch) const;
    void DrawPreparedPage(fw::SpriteBatch& batch) const;
    void DrawPreparedFooter(fw::SpriteBatch& batch) const;

    // The ms of the frame being run (for the steps that need it).
    int frameMs_ = 0;
    // Per full-width backdrop layer (base, pulse, mid, near, foreground): the art row from which it is
    // opaque down to its bottom (its height when it is not); found once its textures are loaded.
    std::array<int, 5> layerOpaqueFrom_{};
    // Per backdrop layer, its shown rows and the texture they were found in (found again for another).
    mutable std::array<std::array<int, 2>, 5> layerShownRows_{};
    mutable std::array<std::weak_ptr<fw::Texture2D>, 5> layerShownRowsOf_{};
};

}  // namespace game
