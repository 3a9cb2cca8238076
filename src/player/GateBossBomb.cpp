/*
 * A bouncing bomb that moves and collides by its own rules until it comes to rest on a surface. In
 * flight it blasts on touching the player; at rest it waits for the player to come over it; the
 * fuse ends it in either state. Fly moves and corrects X first and then hands the same cells to
 * FlyVertically for Y. The blast is a ring of foe bullets.
 */
#include "player/GateBossBomb.h"

#include "combat/EffectSupport.h"
#include "combat/FoeBullet.h"
#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gatebossbomb {

constexpr float WallClearance = 28.0f;     // put beside a wall
constexpr float CeilingClearance = 32.0f;  // put under a ceiling cell
constexpr float OneWayReach = 8.0f;        // it lands on a one-way top only from above this far below it
constexpr float OneWayRise = -2.0f;        // and not while rising this fast

}  // namespace gatebossbomb
}  // namespace

GateBossBomb::GateBossBomb() {
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetGateBossBomb);
}

void GateBossBomb::Update(const fw::GameTime& gameTime) {
    if (Alive && !Resting) {
        Fly();
        if (Box(ProbeHalf).Intersects(PlayerSquare())) Detonate();
    } else {
        const float reach = static_cast<float>(RestingReach);
        // The box ends at the bomb's centre and spans RestingReach to each side, so a player
        // wholly below that line does not set it off.
        const fw::Rectangle above(fw::Trunc(Position.X - reach), fw::Trunc(Position.Y - reach), 2 * RestingReach,
                                  RestingReach);
        if (above.Intersects(PlayerSquare())) Detonate();
    }
    Animate(gameTime, FrameMs, 2);
    if (++FuseTicks > Fuse) Detonate();
}

void GateBossBomb::Fly() {
    Angle += Spin / 4.0f;
    DragAndFall();
    if (Angle > 0.0f) Angle -= AngleDrag;
    if (Angle < 0.0f) Angle += AngleDrag;
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float t = static_cast<float>(GameState::TileSize);
    // One window for both passes, taken before the move.
    const CellWindow cells = CellWindow::Around(Position, 1, 2, grid);
    // Each axis is moved and corrected before the other, so that a wall hit is settled before the
    // landing test looks at the cells.
    Position.X += Velocity.X;
    const fw::Rectangle probe(fw::Trunc(Position.X - ProbeHalf), fw::Trunc(Position.Y - ProbeHalf), 2 * ProbeHalf,
                              2 * ProbeHalf);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            if (grid(r, c) != collision::Solid) continue;
            const int tile = GameState::TileSize;
            if (!probe.Intersects(fw::Rectangle(c * tile, r * tile, tile, tile))) continue;
            const float left = static_cast<float>(c * tile);
            // The side is chosen by the centre less 16. With left at 640, a bomb at 630 gives 614,
            // which is not past the edge, so it is put at 612, clear of the wall.
            Position.X =
                Position.X - 16.0f > left ? left + t + gatebossbomb::WallClearance : left - gatebossbomb::WallClearance;
            Velocity.X *= WallBounce;
            PlayBounce();
        }
    }
    Position.Y += Velocity.Y;
    FlyVertically(cells);
}

// Settles the vertical move against solid cells and one-way tops. Fly calls it after moving Y and
// only with a level present, so the level is used here without a test.
void GateBossBomb::FlyVertically(const CellWindow& cells) {
    const CollisionGrid& grid = GameState::CurrentLevel->Collision;
    const int tile = GameState::TileSize;
    const float t = static_cast<float>(tile);
    const fw::Rectangle probe(fw::Trunc(Position.X - ProbeHalf), fw::Trunc(Position.Y - ProbeHalf), 2 * ProbeHalf,
                              2 * ProbeHalf);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            const int cell = grid(r, c);
            const float top = static_cast<float>(r * tile);
            // With a top at 320, a falling bomb lands from 327 but passes through from 328, so
            // one-way cells do not catch it from below.
            const bool oneWay = cell == collision::OneWay && Position.Y < top + gatebossbomb::OneWayReach &&
                                Velocity.Y > gatebossbomb::OneWayRise;
            if (cell != collision::Solid && !oneWay) continue;
            if (!probe.Intersects(fw::Rectangle(c * tile, r * tile, tile, tile))) continue;
            const bool fromBelow = Position.Y - 16.0f > top;
            // Below Settling the bounce ends. Only a landing on top sets Resting, which stops Fly
            // from being called; a bomb stopped under a ceiling stays in flight and can fall
            // again.
            if (Velocity.Y < Settling) {
                SquareAngle();
                Spin = 0.0f;
                Velocity.Y = 0.0f;
                if (fromBelow) {
                    Position.Y = top + t + gatebossbomb::CeilingClearance;
                } else {
                    Position.Y = top - OnTop;
                    Resting = true;
                }
            } else {
                if (fromBelow) {
                    Position.Y = top + t + gatebossbomb::CeilingClearance;
                    Velocity.Y = 0.0f;
                } else {
                    Velocity.Y = Hop;
                    Position.Y = top - OnTop;
                }
                // A slow sideways drift is doubled on each bounce, so 3 becomes 6, while 5 or more
                // is left alone.
                if (-5.0f < Velocity.X && Velocity.X < 5.0f) Velocity.X *= 2.0f;
                Spin *= 2.0f;
            }
            PlayBounce();
        }
    }
}

void GateBossBomb::Draw(fw::SpriteBatch& batch) {
    // Angle is kept in degrees and turned into radians here: 90 becomes half of pi.
    DrawFrame(batch, Texture, BodySheet, Position, Frame, {.Rotation = Angle * fw::Pi / 180.0f, .Depth = Depth});
}

void GateBossBomb::Detonate() {
    GameState::TintCounter1 = GameState::SharedRandom.Next(50, 90);
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    Alive = false;
    for (int k = 0; k < RingShots; ++k) {
        // The shots are an eighth of a turn apart: k = 2 gives a quarter turn. They all leave from
        // the bomb's centre at the same speed.
        const float a = static_cast<float>(k) * fw::Pi / 4.0f;
        GameState::Projectiles.push_back(
            std::make_shared<FoeBullet>(Position, Projectile::AngleToVector(a) * RingSpeed));
    }
    if (Camera* camera = GameState::CameraInstance.get()) camera->Shake(8.0f, 0.95f);
}

}  // namespace game
