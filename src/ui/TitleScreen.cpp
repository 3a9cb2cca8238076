// The title screen's frame: construction and reset, the intro, the menu panel with the reveal, the
// blink and the page fade, and the order of the page steps. The pages live in the Title*.cpp
// files beside this one.
#include "ui/TitleScreen.h"

#include <algorithm>
#include <cmath>

#include "fw/ContentManager.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/RenderTarget2D.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/KeyDisplayNames.h"
#include "shared/SpriteSheet.h"
#include "shared/VirtualResolution.h"
#include "ui/TitleDrawing.h"

namespace game {

namespace {
namespace title_screen {

constexpr float IntroEndReveal = 1300.0f;  // ms of reveal after which the cover returns
constexpr float IntroCueReveal = 500.0f;   // the intro cue sounds once the reveal passes this
constexpr float MenuStartReveal = 200.0f;  // the cover is back: the menu starts
constexpr float RevealDone = 1000.0f;      // the cover has gone
constexpr SheetAnimation IntroFrameSteps{.FrameMs = 150.0f, .Last = 3};  // a step after more than its time
constexpr float CursorBlinkCycleMs = 1000.0f;                            // highlighted texts: shown below 700 of it
constexpr int SkipArmMs = 3000;  // a first tap on the prologue arms the skip this long
constexpr int FadeCovered = 255;

// How the panel moves on one page: each axis steps toward its bound (none when the step is 0).
struct PanelMove {
    float growBelowWidth, growWidth, shrinkAboveWidth, shrinkWidth;
    float growBelowHeight, growHeight, shrinkAboveHeight, shrinkHeight;
    float centreBelow, centreDown, centreAbove, centreUp;
};

void StepPanel(const PanelMove& m, fw::Vector2& size, fw::Vector2& centre) {
    if (m.growWidth > 0.0f && size.X < m.growBelowWidth) size.X += m.growWidth;
    if (m.shrinkWidth > 0.0f && size.X > m.shrinkAboveWidth) size.X -= m.shrinkWidth;
    if (m.growHeight > 0.0f && size.Y < m.growBelowHeight) size.Y += m.growHeight;
    if (m.shrinkHeight > 0.0f && size.Y > m.shrinkAboveHeight) size.Y -= m.shrinkHeight;
    if (m.centreDown > 0.0f && centre.Y < m.centreBelow) centre.Y += m.centreDown;
    if (m.centreUp > 0.0f && centre.Y > m.centreAbove) centre.Y -= m.centreUp;
}

//                                     width                     height                  centre y
// One step of a value toward its target, landing on it.
float StepToward(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// The main menu's box steps to its own size and place whatever page it comes from.
void StepMainMenuPanel(fw::Vector2& size, fw::Vector2& centre) {
    size.X = StepToward(size.X, TitleScreen::MainMenuPanelWidth, 40.0f);
    size.Y = StepToward(size.Y, TitleScreen::MainMenuPanelHeight, 20.0f);
    centre.Y = StepToward(centre.Y, TitleScreen::MainMenuPanelCentreY, 20.0f);
}

// A box that comes to the same rest from wherever it starts (the main menu's box is not the phone's).
struct PanelRest {
    fw::Vector2 Size;
    float CentreY;
};
void StepToRest(const PanelRest& rest, fw::Vector2& size, fw::Vector2& centre) {
    size.X = StepToward(size.X, rest.Size.X, 40.0f);
    size.Y = StepToward(size.Y, rest.Size.Y, 30.0f);
    centre.Y = StepToward(centre.Y, rest.CentreY, 30.0f);
}
// The options page's box is tall enough that Back stands inside it; the saved-games page's stays
// inside the picture, its header and Back with it.
constexpr PanelRest OptionsPanelRest{{850.0f, 520.0f}, 380.0f};
constexpr PanelRest PreparedPanelRest{{TitleScreen::PreparedRestWidth, TitleScreen::PreparedRestHeight},
                                      TitleScreen::PreparedRestCentreY};

constexpr PanelMove MoveSlots{1140, 40, 0, 0, 580, 20, 0, 0, 0, 0, 370, 20};
constexpr PanelMove MoveCharacter{0, 0, 1000, 40, 500, 20, 0, 0, 0, 0, 370, 20};
constexpr PanelMove MoveControls{1100, 40, 0, 0, 630, 30, 0, 0, 0, 0, 380, 30};

std::shared_ptr<fw::Texture2D> LoadTitleTexture(const char* name) {
    return GameState::Content != nullptr ? GameState::Content->LoadTexture(name) : nullptr;
}

}  // namespace title_screen
}  // namespace

std::shared_ptr<TitleScreen> TitleScreen::Instance(ScreenHost* game) {
    if (!GameState::TitleScreenInstance) GameState::TitleScreenInstance = std::make_shared<TitleScreen>(game);
    return GameState::TitleScreenInstance;
}

TitleScreen::TitleScreen(ScreenHost* owner) : Screen(owner) {
    // The fixed data the backdrop's arrays are made from comes before LoadContent.
    sparkColumns = {476, 742, 880};
    craftSparkPoints = {fw::Vector2(730, 480), fw::Vector2(740, 480), fw::Vector2(765, 490),
                        fw::Vector2(456, 434), fw::Vector2(476, 434), fw::Vector2(650, 400),
                        fw::Vector2(660, 400), fw::Vector2(670, 400), fw::Vector2(680, 400)};
    LoadContent();
}

void TitleScreen::LoadContent() {
    baseLayerTexture = title_screen::LoadTitleTexture(asset::AssetTitleBase);
    pulseLayerTexture = title_screen::LoadTitleTexture(asset::AssetTitlePulse);
    particleTexture = title_screen::LoadTitleTexture(asset::AssetTitleParticles);
    midLayerTexture = title_screen::LoadTitleTexture(asset::AssetTitleMid);
    nearLayerTexture = title_screen::LoadTitleTexture(asset::AssetTitleNear);
    foregroundTexture = title_screen::LoadTitleTexture(asset::AssetTitleForeground);
    craftTexture = title_screen::LoadTitleTexture(asset::AssetTitleCraft);
    titleTexture = title_screen::LoadTitleTexture(asset::AssetTitleName);
    groundSpriteTexture = title_screen::LoadTitleTexture(asset::AssetTitleGroundSprites);
    sparkTexture = title_screen::LoadTitleTexture(asset::AssetTitleSparks);
    flameTexture = title_screen::LoadTitleTexture(asset::AssetTitleFlames);
    CreateBackdrop();
    introImageTexture = title_screen::LoadTitleTexture(asset::AssetTitleIntro);
    introBandTexture = title_screen::LoadTitleTexture(asset::AssetTitleIntroBand);
    introAnimTexture = title_screen::LoadTitleTexture(asset::AssetTitleIntroAnim);
    primaryCharacterTexture = title_screen::LoadTitleTexture(asset::AssetTitleHeroA);
    alternateCharacterTexture = title_screen::LoadTitleTexture(asset::AssetTitleHeroB);
    glyphTexture = title_screen::LoadTitleTexture(asset::AssetTitleGlyphs);
    FindOpaqueLayerRows();
}

void TitleScreen::Reset() {
    hiddenSequence.clear();
    hiddenSequenceEntered = false;
    controlsViewOpen = false;
    awaitedKeyRow = 0;
    keyRefusedTimer = 0;
    rebinding = false;
    rebindBlinkTimer = 0.0f;
    Restart(craftClock, 0);
    craftPosition = fw::Vector2(420.0f, 290.0f);
    launchStep = -1;
    launchTimer = 0;
    titleAlpha = 1.1f;
    pulseAlpha = 0.9f;
    pulseStep = 0.001f;
    captionFadingOut = false;
    captionAlpha = 0.0f;
    captionTimer = 0;
    captionIndex = -1;
    skipArmed = false;
    skipArmTimer = 0;
    characterKeyChoice = false;
    Restart(introClock, 0);
    mainMenuIndex = 0;
    cursorBlinkTimer = 0.0f;
    introCuePlayed = false;
    panelCenter = fw::Vector2(640.0f, 580.0f);
    panelSize = fw::Vector2(290.0f, 160.0f);
    page = PageIntroReveal;
    revealTime = 0.0f;
    fadeTargetPage = 0;
    fadingOut = false;
    fadeLevel = 0;
    fadeToBlack = false;
    optionRow = 0;
    GameState::CurrentSlot = 1;
}

std::string TitleScreen::KeyDisplayName(const std::string& keyName) const { return KeyDisplayNames::Lookup(keyName); }

// ---- Update ---------------------------------------------------------------------------------------

void TitleScreen::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    frameMs_ = ms;
    GameState::PlayRunning = false;
    GameState::GameplayIdle = true;
    // The title has nothing to pause: a controller's Start pressed here (in the prologue, say) must
    // not open the pause menu when play begins.
    InputState::ControllerPausePending = false;
    AnimateIntroSprite(ms);
    if (page >= PageMainMenu) {
        UpdateHiddenSequence();
        UpdateBackdrop(ms);
    }
    const int current = page;
    if (current <= PageIntroCover) {
        UpdateIntro(ms);
    } else if (current == PagePrologue) {
        UpdateProloguePage();
    } else {
        UpdateMenuFrame(ms);
        switch (current) {
            case PageMainMenu:
                UpdateMainMenu();
                break;
            case PageSlots:
                UpdateSlotPage();
                break;
            case PageCharacter:
                UpdateCharacterPage(ms);
                break;
            case PageOptions:
                UpdateOptionsPage(gameTime);
                break;
            case PagePrepared:
                UpdatePreparedPage();
                break;
            default:
                break;
        }
    }
    EndUpdate(ms);
}

void TitleScreen::AnimateIntroSprite(int ms) {
    Advance(introClock, title_screen::IntroFrameSteps, static_cast<float>(ms));
}

void TitleScreen::UpdateIntro(int ms) {
    if (page == PageIntroReveal) {
        if (revealTime >= title_screen::IntroEndReveal) {
            page = PageIntroCover;
            return;
        }
        revealTime += static_cast<float>(ms) / 2.0f;
        if (revealTime > title_screen::IntroCueReveal && !introCuePlayed) {
            introCuePlayed = true;
            GameState::PlaySound(cue::CueTitleIntro, title::CuePosition());
        }
        return;
    }
    if (revealTime > title_screen::MenuStartReveal) {
        revealTime -= 1.5f * static_cast<float>(ms);
        return;
    }
    // The level behind the title may still be loading: its load places the player, so the new
    // player waits for it (the cover stays up meanwhile).
    if (GameState::LevelLoading) return;
    StartMenu();
}

void TitleScreen::StartMenu() {
    page = PageMainMenu;
    GameState::LoadProgress();
    GameState::PlayerInstance = std::make_shared<Player>();
    GameState::HudVisible = true;
    GameState::BossDefeatFlag = false;  // a game after the ending may pause and pick weapons again
    GameState::DebugFreeze = false;
    GameState::MenuOptionFlag = true;
    fw::MediaPlayer::Stop();
    if (GameState::Content != nullptr) {
        GameState::CurrentSong = fw::Song::Load(GameState::Content->RootDirectory(), song::SongTitle);
        if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
    }
}

void TitleScreen::UpdateMenuFrame(int ms) {
    MovePanel();
    if (revealTime < title_screen::RevealDone) revealTime += static_cast<float>(ms);
    cursorBlinkTimer += static_cast<float>(ms);
    if (cursorBlinkTimer > title_screen::CursorBlinkCycleMs) cursorBlinkTimer = 0.0f;
}

void TitleScreen::MovePanel() {
    switch (page) {
        case PageMainMenu:
            title_screen::StepMainMenuPanel(panelSize, panelCenter);
            break;
        case PageSlots:
            title_screen::StepPanel(title_screen::MoveSlots, panelSize, panelCenter);
            break;
        case PageCharacter:
            title_screen::StepPanel(title_screen::MoveCharacter, panelSize, panelCenter);
            break;
        case PageOptions:
            if (controlsViewOpen)
                title_screen::StepPanel(title_screen::MoveControls, panelSize, panelCenter);
            else
                title_screen::StepToRest(title_screen::OptionsPanelRest, panelSize, panelCenter);
            break;
        case PagePrepared:
            title_screen::StepToRest(title_screen::PreparedPanelRest, panelSize, panelCenter);
            break;
        default:
            break;
    }
}

void TitleScreen::EndUpdate(int ms) {
    if (skipArmed) {
        skipArmTimer += ms;
        if (skipArmTimer > title_screen::SkipArmMs) {
            skipArmTimer = 0;
            skipArmed = false;
        }
    }
    if (fadeLevel <= 0 || fadeLevel >= title_screen::FadeCovered) return;
    if (!fadingOut) {
        fadeLevel -= ms;
        return;
    }
    // The launch's own fade rises at a third of the speed, but by at least 1 in a frame that took
    // time, so that very short frames still end it.
    const int slowStep = ms > 0 ? std::max(1, ms / 3) : 0;
    fadeLevel += fadeTargetPage == PagePrologue ? slowStep : ms;
    if (fadeLevel < title_screen::FadeCovered) return;
    if (page == PagePrologue) {
        fadeLevel = title_screen::FadeCovered;
        StartNewGame();
    } else if (page == PageSlots) {
        StartSelectedSlot();
    } else {
        fadeLevel = title_screen::FadeCovered - 1;
        fadingOut = false;
        page = fadeTargetPage;
    }
}

// ---- Draw -----------------------------------------------------------------------------------------

void TitleScreen::Draw(fw::SpriteBatch& batch) {
    // Shown one to one, the frame goes straight onto the back buffer instead of through the composite
    // target: the same pixels, without clearing a whole target and copying it over.
    const bool straight = GameState::CompositeScale == 1.0f;
    if (straight)
        BeginStraight();
    else
        BeginComposite();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::NonPremultiplied, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                title::ScreenTransform());
    if (page <= PageIntroCover) {
        DrawIntro(batch);
    } else {
        DrawBackdrop(batch);
        DrawPanel(batch);
    }
    if (launchStep < 0) DrawPage(batch);
    DrawFrameEnd(batch);
    batch.End();

    if (!straight) PresentComposite(batch);
}

void TitleScreen::BeginStraight() const {
    fw::GraphicsDevice* device = Owner != nullptr ? Owner->Device() : nullptr;
    if (device == nullptr) return;
    device->SetRenderTarget(nullptr);
    device->Clear(fw::Color::Black());
    VirtualResolution* resolution = GameState::VirtualResolutionInstance.get();
    if (resolution == nullptr) return;
    resolution->BeginDraw();
    // The backdrop's opaque layers cover the whole picture (an opaque texel replaces what is under
    // it): the clear need only make the bars.
    if (page >= PageMainMenu && BackdropCoversPicture()) device->CoverBackBuffer(resolution->Viewport.Bounds());
}

void TitleScreen::DrawIntro(fw::SpriteBatch& batch) const {
    const fw::Vector2 none(0.0f, 0.0f);
    batch.Draw(GameState::FadeTexture, fw::Rectangle(0, 0, 1280, 720), fw::Color::White());
    batch.Draw(introBandTexture, fw::Vector2(0.0f, 296.0f), fw::Rectangle(9, 0, 1, 33), fw::Color::White(), 0.0f, none,
               fw::Vector2(1280.0f, 4.0f), fw::SpriteEffects::None, 0.0f);
    batch.Draw(introImageTexture, fw::Vector2(0.0f, 340.0f), std::nullopt, fw::Color::White(), 0.0f, none, 4.0f,
               fw::SpriteEffects::None, 0.0f);
    batch.Draw(introAnimTexture, fw::Vector2(448.0f, 340.0f), fw::Rectangle(5 * introClock.Frame, 0, 5, 5),
               fw::Color::White(), 0.0f, none, 4.0f, fw::SpriteEffects::None, 0.0f);
}

void TitleScreen::DrawPanel(fw::SpriteBatch& batch) const {
    if (panelSize.X <= 10.0f) return;
    const int w = static_cast<int>(panelSize.X);
    const int h = static_cast<int>(panelSize.Y);
    if (h <= 0) return;
    batch.Draw(GameState::BlankTexture, panelCenter, fw::Rectangle(0, 0, w, h), fw::Color::Black() * 0.99f, 0.0f,
               fw::Vector2(panelSize.X / 2.0f, panelSize.Y / 2.0f), 1.0f, fw::SpriteEffects::None, 0.0f);
}

void TitleScreen::DrawPage(fw::SpriteBatch& batch) {
    switch (page) {
        case PageMainMenu:
            DrawMainMenu(batch);
            break;
        case PageSlots:
            DrawSlotPage(batch);
            break;
        case PageCharacter:
            DrawCharacterPage(batch);
            break;
        case PageOptions:
            DrawOptionsPage(batch);
            break;
        case PagePrepared:
            DrawPreparedPage(batch);
            break;
        default:
            break;
    }
}

void TitleScreen::DrawFrameEnd(fw::SpriteBatch& batch) const {
    if (skipArmed && GameState::CounterFont)
        batch.DrawString(GameState::CounterFont, text::TextSkipPrompt, fw::Vector2(1140.0f, 636.0f), fw::Color::White(),
                         0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 0.0f);
    DrawOverlay(batch, 500 - static_cast<int>(revealTime) / 2);
    DrawOverlay(batch, fadeLevel);
}

void TitleScreen::DrawOverlay(fw::SpriteBatch& batch, int alpha) const {
    const int a = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    // A clear overlay leaves every pixel as it was: drawing it would only cost two screens of fill.
    if (a == 0) return;
    if (fadeToBlack) {
        batch.Draw(GameState::BlankTexture, fw::Rectangle(0, -10, 1280, 730), fw::Color::FromInts(0, 0, 0, a));
    } else {
        batch.Draw(GameState::FadeTexture, fw::Rectangle(0, 0, 1280, 720), fw::Color::FromInts(255, 255, 255, a));
    }
}

}  // namespace game
