/*
 * Carries a foe along a diagonal and turns it round on whichever axis is blocked. Update moves and
 * corrects Y, then X, and reverses the struck axes only after both are settled. Velocity keeps its
 * size through a bounce, so a value changed through FileProperties stays in force.
 */
#include "enemies/contact/DiagonalBouncer.h"

#include "combat/EffectSupport.h"
#include "enemies/FoeBarriers.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {}  // namespace

DiagonalBouncer::DiagonalBouncer(fw::Vector2 position) {
    KindName = kind::KindDiagonalBouncer;
    Standard = {.HitFlashMs = FlashMs, .HitDebris = ImpactDebris::Standard, .ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    // Y grows downward, so it sets off up and to the right. Striking a ceiling turns (2, -2) into
    // (2, 2).
    Velocity = {FlySpeed, -FlySpeed};
    Size = {64.0f, 64.0f};
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 30;
    Texture = LoadSheet(asset::AssetDiagonalBouncerSheet);
}

void DiagonalBouncer::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void DiagonalBouncer::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, Position, Frame, {.Effects = Flip, .Depth = Depth});
}

void DiagonalBouncer::Update(const fw::GameTime& gameTime) {
    Advance(Clock(), BodySheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    bool vertical = false;
    bool horizontal = false;
    Position.Y += Velocity.Y;
    if (const Level* level = GameState::CurrentLevel.get()) {
        // Taken after the vertical move and shared by both passes, so it has to cover the cells
        // the sideways move can reach as well.
        const CellWindow window = CellWindow::Around(Position, 2, 3, level->Collision);
        vertical = foegrid::PushOutOfCells(Position, Size, level->Collision, window, true);
        // The barrier call stands to the left of the || so that it is always made; the other way
        // round, a cell hit would skip it.
        vertical = foegrid::PushOutOfBarriers(Position, Size, true) || vertical;
        Position.X += Velocity.X;
        horizontal = foegrid::PushOutOfCells(Position, Size, level->Collision, window, false);
        horizontal = foegrid::PushOutOfBarriers(Position, Size, false) || horizontal;
    } else {
        Position.X += Velocity.X;
    }
    if (vertical) {
        GameState::PlaySound(cue::CueBouncerBounce, Position);
        Velocity.Y = -Velocity.Y;
    }
    // Separate from the vertical test, so a corner that blocks both axes sends it straight back
    // and plays the cue twice.
    if (horizontal) {
        GameState::PlaySound(cue::CueBouncerBounce, Position);
        Velocity.X = -Velocity.X;
    }
    // The picture is drawn unflipped when flying left, so rightward flight needs the flip.
    Flip = Velocity.X >= 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

void DiagonalBouncer::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathHeavy);
}

void DiagonalBouncer::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // Drawn anew on each call, from 0 to 254.
    const int alpha = GameState::SharedRandom.Next(255);
    DrawFrame(batch, renderer.MoverGlow, GlowSheet, Position, 0,
              {.Colour = fx::GlowWhite(alpha), .Effects = Flip, .Depth = 1.0f});
}

const FoeProperties& DiagonalBouncer::FileProperties() {
    constexpr float HalfStep = 0.5f;  // world units per frame
    static const FoeProperties Properties{{
        foefile::Velocity().Held(fw::Keys::E, edit::Velocity(HalfStep)).Shows(panel::Line1, "Velocity (E): "),
    }};
    return Properties;
}

}  // namespace game
