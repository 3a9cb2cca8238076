/*
 * Runs a block through a repeating timetable that starts a fade in or a fade out, and makes it
 * solid only while it is opaque enough. Opacity is the state everything shares: Timetable sets its
 * starting value, Fade moves it, OnTouch compares it with SolidAbove, and the drawing methods turn
 * it into brightness. SecondCount and FadingOut belong to the timetable and decide when a fade
 * begins and which way it goes.
 */
#include "objects/structures/PhasingBlock.h"

#include "combat/EffectSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/SolidBlockContact.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace phasing_block {
const fw::Vector2 SpriteOffset{20.0f, 20.0f};  // the 104-wide sprite is centred on the box
constexpr float GhostBrightness = 0.15f;
}  // namespace phasing_block
}  // namespace

PhasingBlock::PhasingBlock(fw::Vector2 position) {
    Kind = kind::KindBreakableObject;
    Position = position;
    Size = fw::Vector2(SolidBlockContact::BlockSize, SolidBlockContact::BlockSize);
    Depth = 55.0f;
    Texture = LoadSheet(asset::AssetPhasingBlock);
}

void PhasingBlock::OnTouch(const std::string& axis) {
    // Exactly 50 is still passable. Fading in from 1 by 5, the block turns solid on the tenth
    // step, at 51; fading out from 244 it lets go on the 39th, at 49.
    if (Opacity <= SolidAbove) return;
    SolidBlockContact::Variant v;
    v.LandingDust = false;
    v.PadStickHolds = false;
    SolidBlockContact::Apply(axis, Position, v);
}

void PhasingBlock::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (StepDue(Clock(), BodySheet.Animation, ms))
        Frame = GameState::SharedRandom.Next(0, BodySheet.Animation.Count());  // random
    // Fading before the timetable leaves a newly set starting value untouched until the next
    // update.
    Fade();
    Timetable(ms);
}

// Between the ends the opacity moves 5 a frame; exactly 0 or 255 stays put.
void PhasingBlock::Fade() {
    // Both starting values must lie within 1 to 254 or the fade would never leave its end. From 1
    // the steps reach 251, then 256, cut to 255; from 244 they reach 4, then -1, raised to 0.
    if (Opacity < 1 || Opacity > 254) return;
    Opacity += FadingOut ? -FadeStep : FadeStep;
    if (Opacity < 0) Opacity = 0;
    if (Opacity > 255) Opacity = 255;
}

void PhasingBlock::Timetable(int ms) {
    SecondTimer += static_cast<float>(ms);
    if (!(SecondTimer > SecondMs)) return;
    // The excess is dropped, not carried over: with 16 ms updates a second ends at 1008 ms.
    SecondTimer = 0.0f;
    ++SecondCount;
    if (SecondCount == AppearAt) {
        FadingOut = false;
        Opacity = AppearStart;
        GameState::PlaySound(cue::CuePhaseIn, Position);
    }
    if (SecondCount == VanishAt) {
        FadingOut = true;
        Opacity = VanishStart;
        GameState::PlaySound(cue::CuePhaseOut, Position);
    }
    // The reset comes after both comparisons, so a VanishAt equal to CycleLength still fires. With
    // a cycle of 4 the compared counts are 1, 2, 3 and 4, and a setting of 0 never matches.
    if (SecondCount >= CycleLength) SecondCount = 0;
}

void PhasingBlock::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    const float light = static_cast<float>(Opacity) / 255.0f + phasing_block::GhostBrightness;
    DrawFrame(batch, Texture, BodySheet, Position - phasing_block::SpriteOffset, Frame,
              {.Colour = fw::Color::White() * light, .Depth = Depth});
}

void PhasingBlock::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at - phasing_block::SpriteOffset, Frame, {.Depth = Depth});
}

// It glows with its opacity once that is above 10.
void PhasingBlock::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (Opacity <= 10) return;
    // The quarter is a whole-number division, so the glow peaks at 63 for an opacity of 255.
    DrawFrame(batch, renderer.BreakableGlow, BodySheet, Position - fw::Vector2(20.0f, 20.0f), 0,
              {.Colour = fx::GlowWhite(Opacity / 4), .Depth = 1.0f});
}

const ObjectPropertyList& PhasingBlock::FileProperties() {
    static const ObjectPropertyList Properties{
        objectfile::SecondsCycle(&PhasingBlock::AppearAt, &PhasingBlock::VanishAt, &PhasingBlock::CycleLength,
                                 {key::KeyBreakFirstStep, key::KeyBreakSecondStep, key::KeyBreakStepCount})};
    return Properties;
}

}  // namespace game
