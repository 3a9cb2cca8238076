#include "dialogue/SpeechBubble.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "dialogue/DialogueDraw.h"
#include "dialogue/DialogueTuning.h"
#include "dialogue/Typewriter.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/CueNames.h"
#include "objects/features/Talker.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/SpriteSheet.h"

namespace game {

namespace tune = dialoguetuning;

namespace {
namespace speechbubble {

constexpr float VeilDepth = 102.13f;
constexpr float BodyDepth = 103.80f;
constexpr float TitleBarDepth = 103.81f;
constexpr float TitleDepth = 103.82f;
constexpr float TextDepth = 103.83f;
constexpr float IconDepth = 103.85f;
constexpr float VeilShade = 0.6f;
constexpr uint8_t PanelAlpha = 240;
// How far the panel's pieces reach from its centre beyond its half sizes: the title bar above it, the
// body's lower edge and the page icon below it (world units).
constexpr float TitleBarAbove = 50.0f;
constexpr float BodyBelowCentre = 2.0f;
constexpr float IconBelow = 48.0f;
constexpr float IconLeftOfRight = 100.0f;  // the icon's left edge, in from the panel's right half size
constexpr float TitleInsetX = 20.0f;
// The next-page icon among the button icons, by input style.
constexpr SheetCell PadPageIcon{0, 2};
constexpr SheetCell KeysPageIcon{1, 0};

}  // namespace speechbubble
}  // namespace

void SpeechBubble::AddLine(const std::string& title, const std::string& text, fw::Vector2 position) {
    Position = query::CameraPosition();
    Lines.push_back(std::make_shared<Talker>(title, text, position));
}

void SpeechBubble::Update(const fw::GameTime& gameTime) {
    if (Lines.empty()) {
        if (Width >= 1) Width -= tune::BubbleShrinkWidth;
        if (Height >= 1) Height -= tune::BubbleShrinkHeight;
        return;
    }
    std::string& text = Lines.front()->Text;
    const fw::Vector2 size = typewriter::Measure(GameState::MainFont, text);
    Grow(size);
    Follow();
    if (Width <= fw::Trunc(size.X)) return;
    if (typewriter::Step(text, Revealed, CharTimer, gameTime.ElapsedGameTime.Milliseconds(), true))
        GameState::PlaySound(cue::CueDialogueTick, query::CameraPosition());
    if (!InputState::PadAPressedGated() && !InputState::ActionSpacePressed()) return;
    if (Revealed < static_cast<int>(text.size())) {
        typewriter::RemoveMarks(text);
        Revealed = static_cast<int>(text.size());
        return;
    }
    GameState::PlaySound(cue::CueDialogueClose, query::CameraPosition());
    Lines.erase(Lines.begin());
    Revealed = 0;
}

// Opens by 60 a frame and snaps to the text's size plus the margin (down as well as up).
void SpeechBubble::Grow(fw::Vector2 textSize) {
    const float fullW = textSize.X + static_cast<float>(tune::BubbleMargin);
    const float fullH = textSize.Y + static_cast<float>(tune::BubbleMargin);
    if (static_cast<float>(Width) < fullW) Width += tune::BubbleGrowStep;
    if (static_cast<float>(Width) > fullW) Width = fw::Trunc(textSize.X) + tune::BubbleMargin;
    if (static_cast<float>(Height) < fullH) Height += tune::BubbleGrowStep;
    if (static_cast<float>(Height) > fullH) Height = fw::Trunc(textSize.Y) + tune::BubbleMargin;
}

// Steps of 15 toward the camera's centre (a little below it); within a step of it the two tests of
// an axis undo each other and the bubble stays.
void SpeechBubble::Follow() {
    const fw::Vector2 camera = query::CameraPosition();
    const fw::Vector2 target(camera.X, camera.Y + tune::BubbleFollowDropY);
    if (Position.X > target.X) Position.X -= tune::BubbleFollowStep;
    if (Position.X < target.X) Position.X += tune::BubbleFollowStep;
    if (Position.Y > target.Y) Position.Y -= tune::BubbleFollowStep;
    if (Position.Y < target.Y) Position.Y += tune::BubbleFollowStep;
}

// The panel stays where it is until the picture's edge would cut it (a camera moving faster than it
// follows, or a page wider than the picture): then it is drawn moved in as far as it takes, whole.
fw::Vector2 SpeechBubble::DrawnCentre() const {
    const float halfW = static_cast<float>(Width / 2);
    const float halfH = static_cast<float>(Height / 2);
    const float left = std::min(Position.X - halfW, Position.X + halfW - speechbubble::IconLeftOfRight);
    const float top = Position.Y - halfH - speechbubble::TitleBarAbove;
    float right = Position.X - halfW + static_cast<float>(Width);
    if (!Lines.empty() && GameState::MainFont)  // a title wider than its page's text
        right = std::max(right, Position.X - halfW + speechbubble::TitleInsetX +
                                    GameState::MainFont->MeasureString(Lines.front()->Title).X);
    const float bottom = Position.Y + std::max(static_cast<float>(Height) - halfH + speechbubble::BodyBelowCentre,
                                               halfH + speechbubble::IconBelow);
    return Position + dialoguedraw::ShiftIntoPicture(left, top, right, bottom);
}

void SpeechBubble::Draw(fw::SpriteBatch& batch) {
    if (Width <= 0 || Height <= 0) return;
    const auto& blank = GameState::BlankTexture;
    DrawVeil(batch);
    const fw::Vector2 c = DrawnCentre();
    const int w = Width;
    const int h = Height;
    const float halfW = static_cast<float>(w / 2);
    const float halfH = static_cast<float>(h / 2);
    const fw::Color panel(0, 0, 0, speechbubble::PanelAlpha);
    DrawFrame(batch, blank, PlainBox(w, 48, {halfW, 30.0f}), c - fw::Vector2(0.0f, halfH + 20.0f), 0,
              {.Colour = panel, .Depth = speechbubble::TitleBarDepth});
    DrawFrame(batch, blank, PlainBox(w, h - 8, {halfW, halfH}), c + fw::Vector2(0.0f, 10.0f), 0,
              {.Colour = panel, .Depth = speechbubble::BodyDepth});
    const auto& font = GameState::MainFont;
    if (Lines.empty() || !font) return;
    const Talker& page = *Lines.front();
    if (w <= fw::Trunc(font->MeasureString(page.Text).X)) return;
    if (Revealed > static_cast<int>(page.Text.size())) Revealed = static_cast<int>(page.Text.size());
    batch.DrawString(font, page.Title, c - fw::Vector2(halfW - speechbubble::TitleInsetX, halfH + 40.0f),
                     fw::Color(255, 255, 0, 255), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None,
                     speechbubble::TitleDepth);
    batch.DrawString(font, typewriter::Shown(page.Text, Revealed),
                     c - fw::Vector2(halfW, halfH) + fw::Vector2(20.0f, 30.0f), fw::Color(255, 255, 255, 255), 0.0f,
                     fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, speechbubble::TextDepth);
    DrawFrame(batch, GameState::PauseButtonTexture, ButtonIcons,
              c + fw::Vector2(halfW - speechbubble::IconLeftOfRight, halfH - 16.0f),
              InputState::PadActive ? speechbubble::PadPageIcon : speechbubble::KeysPageIcon,
              {.Colour = fw::Color(255, 255, 255, 255), .Depth = speechbubble::IconDepth});
}

// The whitening veil over the whole picture, whatever the camera's zoom: every unit of it, even one
// the picture shows only in part at its edge.
void SpeechBubble::DrawVeil(fw::SpriteBatch& batch) const {
    const fw::Vector2 camera = query::CameraPosition();
    const int x = fw::Trunc(camera.X), y = fw::Trunc(camera.Y);
    fw::Rectangle cover(x - 640, y - 360, 1280, 720);
    if (GameState::CameraInstance) cover = GameState::CameraInstance->CoverArea();
    if (cover.Width <= 0 || cover.Height <= 0) return;
    DrawFrame(batch, GameState::BlankTexture, PlainBox(cover.Width, cover.Height),
              fw::Vector2(static_cast<float>(cover.X), static_cast<float>(cover.Y)), 0,
              {.Colour = fw::Color(255, 255, 255, 255) * speechbubble::VeilShade, .Depth = speechbubble::VeilDepth});
}

}  // namespace game
