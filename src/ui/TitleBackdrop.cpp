// The title's backdrop (a landscape at twice its art size with drifting particles, the craft,
// sparks, the title image and ground sprites), the hidden input sequence listened for on every
// menu page, and the new-game prologue: captions, the craft's launch and the skip.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fw/Keys.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "names/TextNames.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/SpriteSheet.h"
#include "ui/TitleDrawing.h"
#include "ui/TitleScreen.h"

namespace game {

namespace {
namespace backdrop {

// The hidden sequence: one symbol per input, kept newest first.
constexpr char SymbolDown = 'd';
constexpr char SymbolUp = 'u';
constexpr char SymbolLeft = 'l';
constexpr char SymbolRight = 'r';
constexpr char SymbolA = 'a';
constexpr char SymbolB = 'b';
constexpr const char* HiddenTarget = "abrlrldduu";  // up up down down left right left right B A
constexpr size_t HiddenLength = 10;

constexpr float ArtScale = 2.0f;
constexpr int CraftCellWidth = 229;
constexpr int CraftCellHeight = 114;
constexpr int CraftFrames = 14;
constexpr SheetAnimation CraftFrameSteps{.FrameMs = 150.0f, .Last = CraftFrames - 1};
constexpr SheetAnimation GroundSpriteSteps{.FrameMs = 100.0f, .Last = 3};
constexpr int SparkFrameMs = 120;
constexpr int SparkLastFrame = 14;
constexpr int CraftSparkLastFrame = 9;
constexpr float SparkY = 478.0f;

// holdMs counts only the time a caption stands at full strength; the fades before and after it
// advance by a fixed amount per update.
struct Caption {
    int holdMs;
    float top;
};
constexpr Caption Captions[5] = {{1900, 580.0f}, {2400, 570.0f}, {1900, 580.0f}, {3000, 570.0f}, {2100, 580.0f}};

// The flames' offsets from the craft and the launch step after which each is lit.
struct Flame {
    float x, y;
    int litAfter;
};
// A flame shows while launchStep is greater than litAfter, so the second three light at steps 2, 3
// and 4 and the first three at 6, 7 and 8; step 5 adds none.
constexpr Flame Flames[6] = {{64, 214, 5}, {124, 214, 6}, {184, 214, 7}, {78, 196, 1}, {138, 196, 2}, {198, 196, 3}};

// The landscape's full-width layers in drawing order: base, pulse, mid, near, foreground. Each but
// the pulse is drawn at full strength, so where its art is opaque it hides all drawn before.
enum Layer : size_t { LayerBase, LayerPulse, LayerMid, LayerNear, LayerForeground, LayerCount };
// Tops are in screen pixels but rows are counted in art pixels, so row 10 of the foreground lies
// at 488 + 2 * 10 = 508.
constexpr float LayerTops[LayerCount] = {0.0f, 0.0f, 358.0f, 378.0f, 488.0f};
constexpr bool LayerAtFullStrength[LayerCount] = {true, false, true, true, true};
constexpr float PictureBottom = 720.0f;

constexpr int LaunchShortStepMs = 200;
constexpr int LaunchLongStepMs = 1000;
constexpr int LaunchLastStep = 8;

// The generator is shared through GameState, so adding or dropping a draw here shifts the numbers
// its other users get.
fw::Random& Rng() { return GameState::SharedRandom; }

float Jitter() { return static_cast<float>(Rng().Next(-2, 3)); }

}  // namespace backdrop
}  // namespace

namespace {
namespace backdrop {

// The table has to keep the order of the Layer enum, and the index is not checked, so layer must
// be below LayerCount.
const std::shared_ptr<fw::Texture2D>& LayerTexture(const TitleScreen& t, size_t layer) {
    const std::shared_ptr<fw::Texture2D>* textures[LayerCount] = {
        &t.baseLayerTexture, &t.pulseLayerTexture, &t.midLayerTexture, &t.nearLayerTexture, &t.foregroundTexture};
    return *textures[layer];
}

// The first art row from which every row down to the bottom is opaque; the height when the last is not.
int OpaqueFromRow(const fw::Texture2D* texture) {
    if (texture == nullptr) return 0;
    // The scan runs upward and stops at the first row that is not opaque: with a height of 360 and
    // rows 300 to 359 opaque it gives 300, whatever lies above row 299.
    int row = texture->Height();
    while (row > 0 && texture->IsOpaque(fw::Rectangle(0, row - 1, texture->Width(), 1))) --row;
    return row;
}

// The first and one past the last art row holding a texel that is not transparent black (all four
// channels 0): under the backdrop's blend such a texel leaves the picture as it was. A texture whose
// pixels are not known here shows all its rows.
std::array<int, 2> RowsShown(const fw::Texture2D& texture) {
    const std::vector<fw::Color> pixels = texture.IsPlaceholder() ? std::vector<fw::Color>() : texture.GetData();
    const auto width = static_cast<size_t>(texture.Width());
    // The size check also keeps rowShows from running past the end of the pixels when the data
    // does not match width times height.
    if (pixels.size() != width * static_cast<size_t>(texture.Height())) return {0, texture.Height()};
    const auto rowShows = [&](int row) {
        const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * width);
        return std::any_of(begin, begin + static_cast<std::ptrdiff_t>(width),
                           [](const fw::Color& c) { return c.R != 0 || c.G != 0 || c.B != 0 || c.A != 0; });
    };
    int first = 0;
    while (first < texture.Height() && !rowShows(first)) ++first;
    // In an entirely clear texture first has reached the height, so end stays there too and the
    // range is empty; DrawBackdrop then skips the layer.
    int end = texture.Height();
    while (end > first && !rowShows(end - 1)) --end;
    return {first, end};
}

}  // namespace backdrop
}  // namespace

// Reading back the pixels is costly, so the rows are kept per layer and found again only when the
// layer holds another texture. The weak pointer does not keep the old texture alive, and once that
// is gone it locks to null, so a new texture at the same address is not mistaken for it.
std::array<int, 2> TitleScreen::LayerShownRows(size_t layer) const {
    const std::shared_ptr<fw::Texture2D>& texture = backdrop::LayerTexture(*this, layer);
    if (!texture) return {0, 0};
    if (layerShownRowsOf_[layer].lock() != texture) {
        layerShownRows_[layer] = backdrop::RowsShown(*texture);
        layerShownRowsOf_[layer] = texture;
    }
    return layerShownRows_[layer];
}

// The stored rows are not tied to the texture they came from, as those of LayerShownRows are, so
// this has to run again after a layer's texture changes and before BackdropCoveredFrom or
// BackdropCoversPicture relies on them.
void TitleScreen::FindOpaqueLayerRows() {
    for (size_t k = 0; k < backdrop::LayerCount; ++k) {
        const fw::Texture2D* texture = backdrop::LayerTexture(*this, k).get();
        layerOpaqueFrom_[k] = texture != nullptr ? backdrop::OpaqueFromRow(texture) : 0;
    }
}

// Gives the screen y from which the layers after this one hide it down to the picture's bottom;
// 720 means nothing is hidden, as for the last layer.
float TitleScreen::BackdropCoveredFrom(size_t layer) const {
    float covered = backdrop::PictureBottom;
    // The later layers' opaque bands, joined upward from the picture's bottom while they touch.
    for (bool grew = true; grew;) {
        grew = false;
        // The pass goes from back to front, while the band grows up from the front, so one pass
        // may not be enough. If the foreground lowers covered to 508, a near layer opaque from 450
        // to 510 can join only on the next pass. It ends because covered gets strictly smaller
        // each time.
        for (size_t k = layer + 1; k < backdrop::LayerCount; ++k) {
            const fw::Texture2D* texture = backdrop::LayerTexture(*this, k).get();
            if (!backdrop::LayerAtFullStrength[k] || texture == nullptr || texture->IsPlaceholder()) continue;
            const float top = backdrop::LayerTops[k] + backdrop::ArtScale * static_cast<float>(layerOpaqueFrom_[k]);
            const float bottom = backdrop::LayerTops[k] + backdrop::ArtScale * static_cast<float>(texture->Height());
            // A layer without an opaque last row has top equal to bottom and so fails this test.
            if (top < covered && bottom >= covered) {
                covered = top;
                grew = true;
            }
        }
    }
    return covered;
}

// True when the base is opaque from its first row, at least 640 art pixels wide, and reaches down
// to where the later layers take over. With those covering from 508 on, a base 254 rows high is
// enough.
bool TitleScreen::BackdropCoversPicture() const {
    const fw::Texture2D* base = baseLayerTexture.get();
    if (base == nullptr || base->IsPlaceholder() || layerOpaqueFrom_[backdrop::LayerBase] != 0) return false;
    return backdrop::ArtScale * static_cast<float>(base->Width()) >= 1280.0f &&
           backdrop::ArtScale * static_cast<float>(base->Height()) >= BackdropCoveredFrom(backdrop::LayerBase);
}

void TitleScreen::CreateBackdrop() {
    // assign replaces the whole list, so a second call starts the backdrop afresh instead of
    // adding to it.
    particles.assign(static_cast<size_t>(particleCount), TitleParticle{});
    for (TitleParticle& p : particles) {
        // x is drawn in a statement of its own because C++ leaves the order of a call's arguments
        // open; two draws inside the constructor call could come in either order.
        const float x = static_cast<float>(backdrop::Rng().Next(0, 1280));
        p.position = fw::Vector2(x, static_cast<float>(backdrop::Rng().Next(360, 500)));
        p.speed = static_cast<float>(backdrop::Rng().Next(-400, 400)) / 100.0f;
        // Keeps particles from standing still or barely creeping: a draw of 30 gives 0.3, which
        // becomes -0.5.
        if (p.speed > -0.5f && p.speed < 0.5f) p.speed = -0.5f;
        p.layer = backdrop::Rng().Next(3);
        p.variant = backdrop::Rng().Next(7);
    }
    sparks.assign(static_cast<size_t>(sparkCount), TitleSpark{});
    for (TitleSpark& s : sparks) {
        const float x =
            static_cast<float>(sparkColumns[static_cast<size_t>(backdrop::Rng().Next(3))]) + backdrop::Jitter();
        s.position = fw::Vector2(x, backdrop::Jitter() + backdrop::SparkY);
        // Random timers and frames keep the sparks from stepping in unison.
        s.timer = backdrop::Rng().Next(80);
        s.frame = backdrop::Rng().Next(14);
    }
    craftSparks.assign(static_cast<size_t>(craftSparkCount), TitleSpark{});
    for (TitleSpark& s : craftSparks) {
        s.position = craftSparkPoints[static_cast<size_t>(backdrop::Rng().Next(9))];
        s.timer = backdrop::Rng().Next(80);
        s.frame = backdrop::Rng().Next(12);
    }
    // The ground sprites start apart in their loop.
    groundSprites = {SheetClock{.Frame = 0}, SheetClock{.Frame = 2}, SheetClock{.Frame = 1}, SheetClock{.Frame = 3}};
}

// Runs once per update. Inputs of one update go in by table order, so A and B pressed together
// count as A followed by B, which does not end the sequence.
void TitleScreen::UpdateHiddenSequence() {
    const std::pair<bool, char> inputs[6] = {
        {InputState::DownTapped(), backdrop::SymbolDown},
        {InputState::UpTapped(), backdrop::SymbolUp},
        {InputState::LeftTapped(), backdrop::SymbolLeft},
        {InputState::RightTapped(), backdrop::SymbolRight},
        {InputState::PadAPressedGated() || InputState::KeyPressed(fw::Keys::A), backdrop::SymbolA},
        {InputState::PadBPressedGated() || InputState::KeyPressed(fw::Keys::B), backdrop::SymbolB},
    };
    for (const auto& [happened, symbol] : inputs)
        if (happened) hiddenSequence.insert(hiddenSequence.begin(), symbol);
    // New symbols stand at the front, so the cut drops the oldest, and the comparison sees just
    // the last ten inputs. Wrong input needs no reset; it is pushed out in time.
    if (hiddenSequence.size() > backdrop::HiddenLength) hiddenSequence.resize(backdrop::HiddenLength);
    // The flag makes the cue sound once, however often the sequence is entered again while it
    // stays set.
    if (!hiddenSequenceEntered && hiddenSequence == backdrop::HiddenTarget) {
        hiddenSequenceEntered = true;
        title::PlayCue(cue::CueTitleSecret);
    }
}

void TitleScreen::UpdateBackdrop(int ms) {
    for (TitleParticle& p : particles) {
        p.position.X += p.speed;
        // The limits lie beyond the 1280 wide picture, so a particle is moved out of sight. One
        // put at -80 with speed 3 is at -77 on the next update, still outside, and is placed anew.
        if (p.position.X >= -50.0f && p.position.X <= 1350.0f) continue;
        if (backdrop::Rng().Next(2) == 0) {
            const float x = static_cast<float>(backdrop::Rng().Next(-100, -30));
            p.position = fw::Vector2(x, static_cast<float>(backdrop::Rng().Next(360, 500)));
            p.speed = static_cast<float>(backdrop::Rng().Next(50, 400)) / 100.0f;
        } else {
            const float x = static_cast<float>(backdrop::Rng().Next(1300, 1350));
            p.position = fw::Vector2(x, static_cast<float>(backdrop::Rng().Next(360, 500)));
            p.speed = static_cast<float>(backdrop::Rng().Next(-400, -100)) / 100.0f;
        }
        p.layer = backdrop::Rng().Next(3);
        p.variant = backdrop::Rng().Next(7);
    }
    pulseAlpha += pulseStep;
    // The step turns after the value has passed a limit, and the next update brings it back
    // inside. A value further out than one step would flip the step every update and stay there.
    if (pulseAlpha > 1.3f || pulseAlpha < 0.7f) pulseStep = -pulseStep;
    Advance(craftClock, backdrop::CraftFrameSteps, static_cast<float>(ms));
    for (SheetClock& sprite : groundSprites) Advance(sprite, backdrop::GroundSpriteSteps, static_cast<float>(ms));
    UpdateSparks(sparks, backdrop::SparkLastFrame, false, ms);
    UpdateSparks(craftSparks, backdrop::CraftSparkLastFrame, true, ms);
    UpdatePrologue(ms);
}

// Steps each burning spark by at most one frame per call and moves it to a new random place when
// its last frame is over.
void TitleScreen::UpdateSparks(std::vector<TitleSpark>& list, int lastFrame, bool onCraft, int ms) {
    for (TitleSpark& s : list) {
        if (s.frame < 0) continue;
        s.timer += ms;
        if (s.timer <= backdrop::SparkFrameMs) continue;
        // The time beyond the limit is dropped: at 16 ms per update a frame lasts 8 updates, 128
        // ms.
        s.timer = 0;
        if (++s.frame <= lastFrame) continue;
        // Once the craft has lit its engines the sparks die out one by one.
        s.frame = launchStep < 2 ? 0 : -1;
        if (onCraft) {
            // The craft's spark points are screen positions, not offsets from craftPosition, so
            // these sparks do not follow the craft when it rises.
            const fw::Vector2 anchor = craftSparkPoints[static_cast<size_t>(backdrop::Rng().Next(9))];
            const float dx = backdrop::Jitter();
            s.position = anchor + fw::Vector2(dx, backdrop::Jitter());
        } else {
            const float x =
                static_cast<float>(sparkColumns[static_cast<size_t>(backdrop::Rng().Next(3))]) + backdrop::Jitter();
            s.position = fw::Vector2(x, backdrop::Jitter() + backdrop::SparkY);
        }
    }
}

// ---- Prologue and launch --------------------------------------------------------------------------

void TitleScreen::UpdatePrologue(int ms) {
    // Exactly 1 is the resting value and starts no fade. The character page sets 0.99, which then
    // runs out in about 198 updates.
    if (titleAlpha > 0.0f && titleAlpha < 1.0f) titleAlpha -= 0.005f;
    UpdateLaunch(ms);
    UpdateCaptions(ms);
}

// Step 0 is idle. Steps 1 to 3 and 5 to 7 each last just over 200 ms and step 4 just over a
// second, while step 8 has no timer and climbs until the fade. Timers count milliseconds, but the
// craft moves a fixed distance per update.
void TitleScreen::UpdateLaunch(int ms) {
    if (launchStep == 4) {
        launchTimer += ms;
        if (launchTimer > backdrop::LaunchLongStepMs) {
            launchTimer = 0;
            launchStep = 5;
            title::PlayCue(cue::CueTitleLaunch);
        }
        craftPosition.Y -= 0.2f;
    } else if (launchStep >= 1 && launchStep <= 7) {
        launchTimer += ms;
        if (launchTimer > backdrop::LaunchShortStepMs) {
            launchTimer = 0;
            ++launchStep;
            title::PlayCue(cue::CueTitleLaunch);
        }
        // Tested after the step may have gone up, so the update that moves from 7 to 8 does not
        // move the craft.
        if (launchStep >= 5 && launchStep <= 7) {
            craftPosition.Y -= 0.5f;
            craftPosition.X += 0.2f;
        }
    } else if (launchStep == backdrop::LaunchLastStep) {
        craftPosition.Y -= 1.0f;
        craftPosition.X += 0.5f;
        // Index 5 means the last caption has faded out; the craft then climbs at 2 pixels per
        // update instead of 1.
        if (captionIndex > 4) craftPosition.Y -= 1.0f;
        // Y is the craft's top edge, so the fade begins while much of its 228 pixel height is
        // still in the picture. The fadingOut test keeps a running fade, such as that of a skip,
        // from being started over.
        if (craftPosition.Y < 0.0f && !fadingOut) {
            fadeTargetPage = PagePrologue;
            fadingOut = true;
            fadeLevel = 1;
            fadeToBlack = true;
            fw::Log::Line(log::LogLaunchDone);
        }
    }
}

// Each caption fades in, holds, then fades out and hands over to the next; an index outside 0 to 4
// means no caption runs.
void TitleScreen::UpdateCaptions(int ms) {
    if (captionIndex < 0 || captionIndex > 4) return;
    if (captionFadingOut) {
        // Going on to -0.1 instead of 0 leaves a pause of about five updates with no text, and the
        // next caption has to climb through the same span.
        if (captionAlpha > -0.1f) {
            captionAlpha -= 0.02f;
            return;
        }
        captionFadingOut = false;
        ++captionIndex;
        if (captionIndex == 3) title::PlayCue(cue::CueTitleCaption);
        // The launch is tied to the captions here: as the last one begins, step 1 sets
        // UpdateLaunch going.
        if (captionIndex == 4) {
            launchStep = 1;
            title::PlayCue(cue::CueTitleLaunch);
        }
        return;
    }
    if (captionAlpha < 1.0f) {
        captionAlpha += 0.02f;
        return;
    }
    captionTimer += ms;
    if (captionTimer > backdrop::Captions[captionIndex].holdMs) {
        captionTimer = 0;
        captionFadingOut = true;
        captionAlpha = 0.99f;
    }
}

void TitleScreen::UpdateProloguePage() {
    // The panel closes by fixed steps and may end below zero: a width of 1000 reaches -20 after 17
    // updates.
    if (panelSize.X > 0.0f) panelSize.X -= 60.0f;
    if (panelSize.Y > 0.0f) panelSize.Y -= 20.0f;
    if (panelCenter.Y < 600.0f) panelCenter.Y += 30.0f;
    // A keyboard or controller player skips with confirm as a touch player does with a tap.
    if ((InputState::TouchReleased() || InputState::ConfirmPressed()) && !fadingOut) {
        // The first press only arms the skip, so a single stray tap does not end the prologue; the
        // second starts the fade.
        if (!skipArmed) {
            skipArmed = true;
        } else {
            title::PlayCue(cue::CueUiSelect);
            fw::Log::Line(log::LogPrologueSkipped);
            fadingOut = true;
            fadeLevel = 1;
            fadeToBlack = true;
        }
    }
}

// ---- Drawing --------------------------------------------------------------------------------------

void TitleScreen::DrawBackdrop(fw::SpriteBatch& batch) {
    const fw::Vector2 none(0.0f, 0.0f);
    // Each layer is drawn from its first row that shows down to where the layers after it hide it: the
    // rows outside add no pixel.
    const auto layer = [&](size_t k, fw::Color colour) {
        const std::shared_ptr<fw::Texture2D>& t = backdrop::LayerTexture(*this, k);
        if (!t) return;
        // Turns the covered screen y into an art row. For the mid layer, covered from 508, that is
        // (508 - 358) / 2 = 75 rows. Rounding up keeps a row that is only partly hidden.
        const float unhidden = std::ceil((BackdropCoveredFrom(k) - backdrop::LayerTops[k]) / backdrop::ArtScale);
        const std::array<int, 2> shown = LayerShownRows(k);
        // The row count is negative when the cover starts above the layer's own top; the clamp
        // makes it 0 and the layer is skipped.
        const int end = std::min(std::clamp(static_cast<int>(unhidden), 0, t->Height()), shown[1]);
        if (end <= shown[0]) return;
        const fw::Vector2 at(0.0f, backdrop::LayerTops[k] + backdrop::ArtScale * static_cast<float>(shown[0]));
        batch.Draw(t, at, fw::Rectangle(0, shown[0], t->Width(), end - shown[0]), colour, 0.0f, none,
                   backdrop::ArtScale, fw::SpriteEffects::None, 1.0f);
    };
    // Depth also picks the sheet row. Depth 2 goes behind the mid layer, 1 between mid and near,
    // and 0 in front of near.
    const auto particlesOf = [&](int depth) {
        for (const TitleParticle& p : particles) {
            if (p.layer != depth) continue;
            batch.Draw(particleTexture, p.position, fw::Rectangle(10 * p.variant, 10 * p.layer, 10, 10),
                       fw::Color::White(), 0.0f, none, backdrop::ArtScale,
                       p.speed <= 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None, 1.0f);
        }
    };
    layer(backdrop::LayerBase, fw::Color::White());
    layer(backdrop::LayerPulse, fw::Color::White() * pulseAlpha);
    particlesOf(2);
    layer(backdrop::LayerMid, fw::Color::White());
    particlesOf(1);
    layer(backdrop::LayerNear, fw::Color::White());
    particlesOf(0);
    // Whole pixels only: at 0.2 per update the craft shifts by one pixel about every five updates.
    // The flames are placed from the same truncated point, so they do not jitter against it.
    const fw::Vector2 craft(std::trunc(craftPosition.X), std::trunc(craftPosition.Y));
    const int f = craftClock.Frame;
    // The 14 cells lie in two rows of seven: frame 9 is at x = 2 * 229 = 458, y = 114.
    const fw::Rectangle cell =
        f < 7 ? fw::Rectangle(backdrop::CraftCellWidth * f, 0, backdrop::CraftCellWidth, backdrop::CraftCellHeight)
              : fw::Rectangle(backdrop::CraftCellWidth * (f - 7), backdrop::CraftCellHeight, backdrop::CraftCellWidth,
                              backdrop::CraftCellHeight);
    batch.Draw(craftTexture, craft, cell, fw::Color::White(), 0.0f, none, backdrop::ArtScale, fw::SpriteEffects::None,
               1.0f);
    for (const std::vector<TitleSpark>* list : {&sparks, &craftSparks}) {
        for (const TitleSpark& s : *list) {
            if (s.frame < 0) continue;
            batch.Draw(sparkTexture, s.position, fw::Rectangle(13 * s.frame, 0, 13, 21), fw::Color::White() * 0.6f,
                       0.0f, none, backdrop::ArtScale, fw::SpriteEffects::None, 1.0f);
        }
    }
    for (const backdrop::Flame& flame : backdrop::Flames) {
        if (launchStep <= flame.litAfter) continue;
        // The flame's cell is drawn at random on each draw, which makes it flicker and also takes
        // numbers from the shared generator while drawing.
        batch.Draw(flameTexture, craft + fw::Vector2(flame.x, flame.y),
                   fw::Rectangle(13 * backdrop::Rng().Next(3), 0, 13, 16), fw::Color::White() * 0.9f, 0.0f, none,
                   backdrop::ArtScale, fw::SpriteEffects::None, 1.0f);
    }
    batch.Draw(titleTexture, fw::Vector2(420.0f, 180.0f), fw::Rectangle(0, 0, 225, 34), fw::Color::White() * titleAlpha,
               0.0f, none, backdrop::ArtScale, fw::SpriteEffects::None, 1.0f);
    layer(backdrop::LayerForeground, fw::Color::White());
    const float groundX[4] = {100.0f, 260.0f, 1000.0f, 1150.0f};
    for (size_t k = 0; k < 4; ++k) {
        batch.Draw(groundSpriteTexture, fw::Vector2(groundX[k], 492.0f),
                   fw::Rectangle(11 * groundSprites[k].Frame, 0, 11, 13), fw::Color::White(), 0.0f, none,
                   backdrop::ArtScale, fw::SpriteEffects::None, 1.0f);
    }
    const char* captionTexts[5] = {
        text::TextCaption0, GameState::CharacterVariant ? text::TextCaption1Primary : text::TextCaption1Alternate,
        text::TextCaption2, text::TextCaption3, text::TextCaption4};
    // An index below 0, or the 5 left after the last caption, falls back to entry 0 so that
    // neither array is read out of range.
    const bool known = captionIndex >= 1 && captionIndex <= 4;
    const int shown = known ? captionIndex : 0;
    // A caption faded out to nothing changes no pixel.
    const fw::Color captionColour = fw::Color::White() * captionAlpha;
    if (captionColour.A == 0) return;
    title::DrawCentred(batch, GameState::MainFont, captionTexts[shown], 640.0f, backdrop::Captions[shown].top,
                       captionColour);
}

}  // namespace game
