/*
 * Flies a small foe at the player by steering its velocity toward him and mixing in a random drift
 * for part of each cycle. Each update renews the drift if due, steers, tests for reaching the
 * player, then moves and corrects against solid cells, first vertically and then horizontally,
 * before the base class update runs. Velocity carries over between updates and is changed both by
 * the steering and by the cell corrections. A hit only empties the health, while reaching the
 * player calls Die directly.
 */
#include "enemies/contact/CarrierMinion.h"

#include <algorithm>
#include <memory>

#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace minion {
// Smaller than the 30 by 50 body that meets the cells, so it has to come further into the player's
// bounds before it bursts.
constexpr int TouchHalfWidth = 10;  // its own box for reaching the player
constexpr int TouchHalfHeight = 20;
// The band beside the player it homes into, from his top-left corner.
constexpr float BandLeft = 16.0f;
constexpr float BandRight = 48.0f;
constexpr float BandTop = 8.0f;
constexpr float BandBottom = 56.0f;
}  // namespace minion

}  // namespace

CarrierMinion::CarrierMinion(fw::Vector2 position) {
    KindName = kind::KindCarrierMinion;
    Standard.BlastEmptiesHealth = true;
    Position = SpawnPosition = position;
    Size = {30.0f, 50.0f};
    fw::Random& random = GameState::SharedRandom;
    const float whole = static_cast<float>(random.Next(10));
    Depth = 65.0f + whole + static_cast<float>(random.Next(100)) / 100.0f;
    Health = 3;
    Texture = LoadSheet(asset::AssetCarrierMinionSheet);
}

void CarrierMinion::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Effects = Flip, .Depth = Depth});
}

void CarrierMinion::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, foegrid::Truncated(Position)); }

void CarrierMinion::TakeHit(Projectile& shot) {
    if (Health < 1) return;  // already finished: the shot flies on
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = FlashMs;
    Health = 0;
    shot.OnHitWall(0, 0);
}

void CarrierMinion::Update(const fw::GameTime& gameTime) {
    fw::Random& random = GameState::SharedRandom;
    if (DriftFrames > 0) --DriftFrames;
    // A new cycle starts in the update that uses up the old one. A draw of 60 gives 30 updates
    // with drift, counts 60 to 31, then 30 of plain homing; a longer draw lengthens only the
    // drifting part.
    if (DriftFrames < 1) {
        const float dx = static_cast<float>(random.Next(-20, 20)) / 10.0f;
        const float dy = static_cast<float>(random.Next(-20, 20)) / 10.0f;
        Drift = {dx, dy};
        DriftFrames = random.Next(DriftMin, DriftMax);
    }
    Advance(Clock(), BodySheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    Home();
    if (const Player* player = GameState::PlayerInstance.get()) {
        const fw::Rectangle mine(static_cast<int>(Position.X) - minion::TouchHalfWidth,
                                 static_cast<int>(Position.Y) - minion::TouchHalfHeight, 2 * minion::TouchHalfWidth,
                                 2 * minion::TouchHalfHeight);
        if (mine.Intersects(player->Bounds())) Die();  // it bursts on him; the rest of the update still runs
    }
    Flip = Velocity.X < 0.0f ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    // While drifting, the velocity counts half: a speed of 3 with a drift of -1 moves it 0.5
    // units.
    Position.Y += DriftFrames > DriftAbove ? Drift.Y + Velocity.Y / 2.0f : Velocity.Y;
    const CellWindow cells = WindowAround();
    // The vertical overlap is removed before the X step is tested. Otherwise a floor it slides
    // along would be met as a side wall and throw it back.
    MoveVertically(cells);
    Position.X += DriftFrames > DriftAbove ? Drift.X + Velocity.X / 2.0f : Velocity.X;
    MoveHorizontally(cells);
    Enemy::Update(gameTime);
}

void CarrierMinion::Home() {
    // Drag comes before steering, so it gains 0.1 per update flying toward the player but sheds
    // 0.3 when flying away from him.
    for (float* v : {&Velocity.X, &Velocity.Y}) {
        if (*v > 0.0f)
            *v -= Drag;
        else if (*v < 0.0f)
            *v += Drag;
    }
    if (const Player* player = GameState::PlayerInstance.get()) {
        const fw::Vector2 p = player->Position;
        // Between the two edges there is no steering on that axis. For a player at X 100 that is
        // from 116 to 148.
        if (p.X + minion::BandRight < Position.X)
            Velocity.X -= Steer;
        else if (p.X + minion::BandLeft > Position.X)
            Velocity.X += Steer;
        if (p.Y + minion::BandTop > Position.Y)
            Velocity.Y += Steer;
        else if (p.Y + minion::BandBottom < Position.Y)
            Velocity.Y -= Steer;
    }
    Velocity.X = std::clamp(Velocity.X, -MaxSpeed, MaxSpeed);
    Velocity.Y = std::clamp(Velocity.Y, -MaxSpeed, MaxSpeed);
}

CellWindow CarrierMinion::WindowAround() const {
    const Level* level = GameState::CurrentLevel.get();
    return level ? CellWindow::Around(Position, 1, 2, level->Collision) : CellWindow{};
}

void CarrierMinion::MoveVertically(const CellWindow& cells) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float halfH = Size.Y / 2.0f;
    foegrid::ForEachCellMet(level->Collision, cells, Bounds(), foegrid::BlocksRegularFoe, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // Its top edge below the cell's top means it came from underneath; otherwise it is set on
        // the cell. With a cell top at 320 and the minion at Y 300, its top edge is at 275, so it
        // goes to 295.
        Position.Y = Position.Y - halfH > top ? top + foegrid::Tile + halfH : top - halfH;
        Velocity.Y = 0.0f;
    });
}

void CarrierMinion::MoveHorizontally(const CellWindow& cells) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float halfW = Size.X / 2.0f;
    foegrid::ForEachCellMet(level->Collision, cells, Bounds(), foegrid::BlocksRegularFoe, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        const bool fromRight = Position.X > left;
        Position.X = fromRight ? left + foegrid::Tile + halfW : left - halfW;
        // The bounce replaces the speed instead of reversing it. With the player beyond the wall,
        // Home needs about seven updates to turn it round again.
        Velocity.X = fromRight ? WallBounce : -WallBounce;
    });
}

void CarrierMinion::Die() {
    // Update calls Die whenever the boxes overlap, so the burst and its sound depend on this test
    // to keep them from repeating.
    if (!BeginDying()) return;
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    GameState::PlaySound(cue::CueFoeDeathSmall, Position);
}

}  // namespace game
