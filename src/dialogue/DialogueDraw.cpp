#include "dialogue/DialogueDraw.h"

#include <algorithm>
#include <cmath>

#include "combat/EffectSupport.h"
#include "dialogue/DialogueLine.h"
#include "dialogue/DialogueTuning.h"
#include "dialogue/Typewriter.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "shared/Camera.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/SpriteSheet.h"

namespace game::dialoguedraw {

namespace tune = dialoguetuning;

namespace {

constexpr float TailScale = 4.0f;
constexpr float TailGapY = 4.0f;       // the pointer hangs this far below the panel's text area
constexpr float ViewMargin = 8.0f;     // a panel kept in view stays this far inside the picture's edges
constexpr float OutlineX = 4.0f;       // the panel's outline reaches this far past its sides
constexpr float OutlineY = 8.0f;       // ... and this far past its top and bottom
constexpr float FinishedLift = 16.0f;  // a finished line's panel stands this far above its laid-out corner
constexpr float ContinueIconDepth = 101.312f;

// The continue icon: a sheet cell, its centre this far in from the panel's right edge and up from the
// laid-out text's bottom, by input style.
constexpr float IconCell = 16.0f;
constexpr float IconInsetX = 40.0f;
constexpr float IconUpTouch = 4.0f;
constexpr float IconUpKeys = 10.0f;
constexpr float IconScaleTouch = 4.0f;
constexpr float IconScaleKeys = 3.0f;

// How far the icon reaches below a finished panel's text area.
constexpr float IconReach(float up, float scale) { return FinishedLift - up + IconCell / 2.0f * scale; }
const fw::Color Grey(100, 100, 100);

// The pointer: its whole picture from its corner. The continue icon: a button icon about its centre.
constexpr SpriteSheet TailSheet{.WholeTexture = true, .Scale = {TailScale, TailScale}};
constexpr SpriteSheet IconSheet = ButtonIcons.WithOrigin({IconCell / 2.0f, IconCell / 2.0f});
constexpr SheetCell TouchIcon{2, 2};
constexpr SheetCell KeysIcon{9, 3};

void FillBox(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 at, int w, int h,
             fw::Color colour, float depth) {
    DrawFrame(batch, texture, PlainBox(w, h), at, 0, {.Colour = colour, .Depth = depth});
}

}  // namespace

Depths MainDepths() { return {101.3005f, 101.3001f, 101.301f, 101.302f, 101.303f, 101.304f}; }
Depths AltDepths() { return {67.005f, 67.001f, 67.01f, 67.02f, 67.031f, 67.04f}; }

fw::Vector2 OffsetFor(const std::string& text) {
    const fw::Vector2 size = typewriter::Measure(GameState::DialogueFont, text);
    return {static_cast<float>(tune::LayoutCentreX - fw::Trunc(size.X) / 2),
            static_cast<float>(-tune::LayoutGapY - fw::Trunc(size.Y))};
}

Panel Lay(const DialogueLine& line, fw::Vector2 textOffset, int& revealed, bool truncate) {
    const std::string& text = line.Text;
    if (revealed > static_cast<int>(text.size())) revealed = static_cast<int>(text.size());
    Panel p;
    p.Shown = typewriter::Shown(text, revealed);
    std::string full = text;
    typewriter::RemoveMarks(full);
    const auto& font = GameState::DialogueFont;
    p.W = fw::Trunc(typewriter::Measure(font, full).X) + tune::PanelPadX;
    p.H = fw::Trunc(typewriter::Measure(font, p.Shown).Y) + tune::PanelPadY;
    if (truncate)
        p.P = {static_cast<float>(fw::Trunc(line.Anchor.X) + fw::Trunc(textOffset.X)),
               static_cast<float>(fw::Trunc(line.Anchor.Y) + fw::Trunc(textOffset.Y))};
    else
        p.P = line.Anchor + textOffset;
    const int whole = fw::Trunc(typewriter::Measure(font, text).Y);
    p.Dy = p.H < whole ? static_cast<float>(whole - p.H) : -FinishedLift;
    p.Q = p.P + fw::Vector2(0.0f, p.Dy);
    p.TailY = p.P.Y + static_cast<float>(p.H) + TailGapY + p.Dy;
    return p;
}

fw::Vector2 ShiftIntoPicture(float left, float top, float right, float bottom) {
    const std::shared_ptr<Camera> camera = GameState::CameraInstance;
    if (!camera) return {0.0f, 0.0f};
    const fw::Rectangle v = camera->PictureArea();
    if (v.Width <= 0 || v.Height <= 0) return {0.0f, 0.0f};
    const auto shift = [](float low, float high, float viewLow, float viewHigh) {
        float d = 0.0f;
        if (high > viewHigh) d = viewHigh - high;
        if (low + d < viewLow) d = viewLow - low;
        return std::trunc(d);
    };
    return {shift(left, right, static_cast<float>(v.X) + ViewMargin, static_cast<float>(v.X + v.Width) - ViewMargin),
            shift(top, bottom, static_cast<float>(v.Y) + ViewMargin, static_cast<float>(v.Y + v.Height) - ViewMargin)};
}

float ReachBelow(const std::shared_ptr<fw::Texture2D>& tail, bool continueIcon) {
    float reach = OutlineY;
    if (tail) reach = std::max(reach, TailGapY + static_cast<float>(tail->Height()) * TailScale);
    if (continueIcon)
        reach = std::max({reach, IconReach(IconUpTouch, IconScaleTouch), IconReach(IconUpKeys, IconScaleKeys)});
    return reach;
}

void KeepInView(Panel& p, float reachBelow) {
    const fw::Vector2 d =
        ShiftIntoPicture(p.Q.X - OutlineX, p.Q.Y - OutlineY, p.Q.X + static_cast<float>(p.W) + OutlineX,
                         p.Q.Y + static_cast<float>(p.H) + reachBelow);
    p.P += d;
    p.Q += d;
    p.TailY += d.Y;
}

float TailXInView(float x, const std::shared_ptr<fw::Texture2D>& tail) {
    const float width = tail ? static_cast<float>(tail->Width()) * TailScale : 0.0f;
    // Both its edges inside the picture, as the box's outline is: a box moved in from an edge covers it.
    return x + ShiftIntoPicture(x, 0.0f, x + width, 0.0f).X;
}

void DrawPanel(fw::SpriteBatch& batch, const Panel& p, const DialogueLine& line, const Depths& d) {
    const auto& blank = GameState::BlankTexture;
    // The white parts are plain white blocks; our highlight texture is a coloured glow, so they take
    // the blank texture too.
    const auto& fade = GameState::BlankTexture;
    const fw::Color black(0, 0, 0, 255);
    const fw::Color white(255, 255, 255, 255);
    const fw::Vector2 q = p.Q;
    const int w = p.W;
    const int h = p.H;
    FillBox(batch, blank, q + fw::Vector2(-4.0f, 0.0f), 4, h, black, d.Sides);
    FillBox(batch, blank, q + fw::Vector2(static_cast<float>(w), 0.0f), 4, h, black, d.Sides);
    FillBox(batch, blank, q + fw::Vector2(4.0f, -8.0f), w - 8, 8, black, d.Rules);
    FillBox(batch, blank, q + fw::Vector2(4.0f, static_cast<float>(h + 4)), w - 8, 4, black, d.Rules);
    FillBox(batch, fade, q + fw::Vector2(4.0f, -4.0f), w - 8, 4, white, d.Fill);
    FillBox(batch, fade, q + fw::Vector2(4.0f, static_cast<float>(h)), w - 8, 4, white, d.Fill);
    FillBox(batch, blank, q + fw::Vector2(0.0f, -4.0f), w, h + 8, black, d.Rules);
    FillBox(batch, fade, q, w, h, white, d.Fill);
    const auto& font = GameState::DialogueFont;
    if (!font) return;
    const fw::Vector2 at = q + fw::Vector2(16.0f, 12.0f);
    batch.DrawString(font, p.Shown, at, black, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, d.Text);
    if (line.Text.find(line.Speaker) != std::string::npos)
        batch.DrawString(font, line.Speaker, at, Grey, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None,
                         d.Name);
}

void DrawTail(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& tail, fw::Vector2 at, bool mirrored,
              int alpha, float depth) {
    DrawFrame(batch, tail, TailSheet, at, 0,
              {.Colour = fw::Color::FromInts(255, 255, 255, alpha),
               .Effects = mirrored ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = depth});
}

void DrawContinueIcon(fw::SpriteBatch& batch, const Panel& p, int alpha) {
    const bool touch = InputState::PadActive;
    const fw::Vector2 at = p.P + fw::Vector2(static_cast<float>(p.W) - IconInsetX,
                                             static_cast<float>(p.H) - (touch ? IconUpTouch : IconUpKeys));
    DrawFrame(batch, GameState::PauseButtonTexture, IconSheet.WithScale(touch ? IconScaleTouch : IconScaleKeys), at,
              touch ? TouchIcon : KeysIcon,
              {.Colour = fw::Color::FromInts(255, 255, 255, alpha), .Depth = ContinueIconDepth});
}

}  // namespace game::dialoguedraw
