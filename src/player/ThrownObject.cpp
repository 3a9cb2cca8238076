/*
 * Flies, bounces and rests a thrown bomb, one Update per frame. A flying bomb moves along X and
 * settles its contacts with cells, then objects, before it moves along Y and does the same, so
 * each push-out knows which axis caused it. Vertical contacts from both sources meet in
 * LandOrBounce, which picks between a hop and rest by the falling speed. Resting stops the flight
 * and runs the fuse, until WakeRestingOn lets the bomb fall again. The code here ends a bomb by
 * clearing Alive and leaves the list that holds it alone.
 */
#include "player/ThrownObject.h"

#include <algorithm>
#include <cmath>

#include "combat/EffectSupport.h"
#include "enemies/Enemy.h"
#include "fw/SpriteBatch.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace thrownobject {

// Equal to BombRestLift, so the probe of a rested bomb ends level with its floor: floor top 320
// gives centre 310 and probe bottom 320. Change the two together.
constexpr int BombProbeHalf = 10;      // the tile probe's half side
constexpr float BombHalfTile = 32.0f;  // half a tile
constexpr float BombClear = 20.0f;     // a bomb put beside or under a solid stands this far from it
constexpr float BombRestLift = 10.0f;  // a bomb resting on a floor: its centre this far above it

bool IsHorizontalPass(const std::string& axis) { return axis == Player::AxisHorizontal; }

float DegreesToRadians(float degrees) { return degrees * fw::Pi / 180.0f; }

}  // namespace thrownobject
}  // namespace

ThrownObject::ThrownObject() {
    // Slots not yet written hold a point outside the level, so the unfilled dots of a young bomb's
    // trail stay away from it.
    Trail.fill(fw::Vector2(-100.0f, -100.0f));
    Spin = static_cast<float>(GameState::SharedRandom.Next(30, 60));
    Depth = 69.0f - static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
}

ThrownObject::~ThrownObject() = default;

void ThrownObject::DrawTrail(fw::SpriteBatch& batch, fw::Color tint, float rotation) const {
    if (Resting) return;
    float alpha = 0.0f;
    for (int k = 0; k < TrailLength; ++k) {
        // TrailIndex is the next slot to be overwritten, hence the oldest position. From 7 the
        // slots run 7, 8, 0 and on to 6, while alpha climbs from 0.1 to 0.9.
        const int slot = (TrailIndex + k) % TrailLength;
        alpha += 0.1f;
        DrawFrame(batch, Texture, BombSheet.WithScale(3.0f + static_cast<float>(k) / 10.0f),
                  Trail[static_cast<size_t>(slot)], TrailDot,
                  {.Colour = tint * alpha, .Rotation = rotation, .Depth = Depth - 2.0f + alpha});
    }
}

void ThrownObject::Draw(fw::SpriteBatch& batch) {
    const float rotation = thrownobject::DegreesToRadians(Angle);
    DrawTrail(batch, fw::Color::White(), rotation);
    DrawFrame(batch, Texture, BombSheet, Position, Frame, {.Rotation = rotation, .Depth = Depth});
}

void ThrownObject::HitObjects(const std::string& axis) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const bool horizontal = thrownobject::IsHorizontalPass(axis);
    // Taken once before the loop: after one object has pushed the bomb away, the others are still
    // tested against the square where it first stood.
    const fw::Rectangle probe = Box(ObjectHalf);
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> object = level->Objects[i];
        const fw::Rectangle box = object->ContactBox();
        if (!box.Intersects(probe) && !probe.Contains(box)) continue;
        switch (object->RoleForThrown()) {
            case ThrownRole::Vanish:
                Alive = false;
                break;
            case ThrownRole::ArenaNudge:
                if (InBombArena()) Position.X += 1.0f;
                break;
            case ThrownRole::Solid:
            case ThrownRole::SolidToBombs:
                TouchSolid(*object, horizontal);
                break;
            case ThrownRole::None:
                break;
        }
    }
}

void ThrownObject::TouchSolid(const LevelObject& object, bool horizontal) {
    const fw::Rectangle box = object.ContactBox();
    if (horizontal) {
        // The bomb leaves by the side of the box's middle its centre is on, 20 clear of that face.
        // It keeps half its speed, reversed: 6 becomes -3.
        Position.X = Position.X > static_cast<float>(box.Left() + box.Width / 2)
                         ? static_cast<float>(box.Right()) + thrownobject::BombClear
                         : static_cast<float>(box.Left()) - thrownobject::BombClear;
        Velocity.X *= WallBounce;
        PlayBounce();
        return;
    }
    LandOrBounce(static_cast<float>(box.Top()), static_cast<float>(box.Bottom()) + thrownobject::BombClear,
                 static_cast<float>((box.Top() + box.Bottom()) / 2));
}

void ThrownObject::HitTiles(const std::string& axis) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    const float t = static_cast<float>(tile);
    const bool horizontal = thrownobject::IsHorizontalPass(axis);
    CellWindow cells = CellWindow::Around(Position, 1, 2, grid);
    // Row 0 is never scanned, so the row above a scanned cell always exists.
    cells.FirstRow = std::max(cells.FirstRow, 1);
    const fw::Rectangle probe(fw::Trunc(Position.X - thrownobject::BombProbeHalf),
                              fw::Trunc(Position.Y - thrownobject::BombProbeHalf), 2 * thrownobject::BombProbeHalf,
                              2 * thrownobject::BombProbeHalf);
    for (int r = cells.FirstRow; r < cells.EndRow; ++r) {
        for (int c = cells.FirstColumn; c < cells.EndColumn; ++c) {
            const int cell = grid(r, c);
            // Velocity.Y is read afresh for each cell: once a cell has set the hop of -2, the next
            // one-way cell of the same scan no longer stops the bomb.
            const bool oneWayTop =
                cell == collision::OneWay && grid(r - 1, c) == collision::Empty && Velocity.Y > -1.0f;
            if (cell != collision::Solid && !oneWayTop) continue;
            if (!probe.Intersects(fw::Rectangle(c * tile, r * tile, tile, tile))) continue;
            const float left = static_cast<float>(c * tile);
            const float top = static_cast<float>(r * tile);
            if (horizontal) {
                Position.X = Position.X > left + thrownobject::BombHalfTile ? left + t + thrownobject::BombClear
                                                                            : left - thrownobject::BombClear;
                Velocity.X *= WallBounce;
                PlayBounce();
            } else {
                LandOrBounce(top, top + t + thrownobject::BombClear, top + thrownobject::BombHalfTile);
            }
        }
    }
    // Checked on both passes. From 76 the hop of -2 loses 0.5 a frame, so the bomb rises by 1.5, 1
    // and 0.5 to 73, short of the ceiling at 64, and then falls.
    if (Position.Y < static_cast<float>(Ceiling)) {
        Velocity.Y = Hop;
        Position.Y = static_cast<float>(CeilingReturn);
        Spin *= 2.0f;
        PlayBounce();
    }
}

// Y grows downward, so a rising bomb has a negative speed and takes the settling branch too: under
// a solid it stops and drops on without resting. A fall at 4 or more hops at -2; gravity brings
// the bomb back to that height at about 2, under Settling, so its next contact there rests it.
void ThrownObject::LandOrBounce(float top, float below, float middle) {
    const bool fromBelow = Position.Y > middle;
    if (Velocity.Y < Settling) {
        SquareAngle();
        Spin = 0.0f;
        if (fromBelow) {
            Position.Y = below;
            Velocity.Y = 0.0f;
        } else {
            Velocity.Y = 0.0f;
            Position.Y = top - thrownobject::BombRestLift;
            Resting = true;
        }
    } else {
        if (fromBelow) {
            Position.Y = below;
            Velocity.Y = 0.0f;
        } else {
            Velocity.Y = Hop;
            Position.Y = top - thrownobject::BombRestLift;
        }
        if (-5.0f < Velocity.X && Velocity.X < 5.0f) Velocity.X *= 2.0f;
        Spin *= 2.0f;
    }
    PlayBounce();
}

// Both casts truncate: 140 gives whole 1 and rest 50 and becomes 180, while 135.7 gives rest 45
// and becomes 90.
void ThrownObject::SquareAngle() {
    const int whole = static_cast<int>(Angle / 90.0f);
    const int rest = static_cast<int>(std::fmod(Angle, 90.0f));
    Angle = static_cast<float>(rest > 45 ? whole * 90 + 90 : whole * 90);
}

void ThrownObject::Update(const fw::GameTime& gameTime) {
    UpdateFlight(gameTime);
    if (!InBombArena()) return;
    Level* level = GameState::CurrentLevel.get();
    if (!level->Foes.empty() && level->Foes[0]->CatchesBomb(Box(ObjectHalf), false)) Alive = false;
    // The flight returns early for a resting bomb and skips its object contacts; this call lets
    // the arena's objects still nudge or remove it.
    if (Alive && Resting) HitObjects(Player::AxisVertical);
}

void ThrownObject::UpdateFlight(const fw::GameTime& gameTime) {
    LeaveLevel();
    RecordTrail();
    Animate(gameTime, FrameMs, 4);
    if (Resting) ++FuseTicks;
    // Waking a bomb does not clear its ticks: one that has rested 40 frames has 21 left when it
    // lands again.
    if (FuseTicks > FuseFrames) Detonate();
    if (!Alive || Resting) return;
    Angle += Spin;
    DragAndFall();
    if (Angle > 0.0f) Angle -= AngleDrag;
    if (Angle < 0.0f) Angle += AngleDrag;
    Position.X += Velocity.X;
    HitTiles(Player::AxisHorizontal);
    HitObjects(Player::AxisHorizontal);
    Position.Y += Velocity.Y;
    HitTiles(Player::AxisVertical);
    HitObjects(Player::AxisVertical);
}

void ThrownObject::LeaveLevel() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float tile = static_cast<float>(GameState::TileSize);
    // The far edges include the playfield's offset: column 2 and width 30 at 64 units end at 2048.
    // The near edges are 0 whatever the offset.
    const float right = static_cast<float>(level->PlayfieldColumn + level->PlayfieldWidth) * tile;
    const float bottom = static_cast<float>(level->PlayfieldRow + level->PlayfieldHeight) * tile;
    if (Position.X < 0.0f || Position.Y < 0.0f || Position.X > right || Position.Y > bottom) Alive = false;
}

void ThrownObject::RecordTrail() {
    Trail[static_cast<size_t>(TrailIndex)] = Position;
    if (++TrailIndex > TrailLength - 1) TrailIndex = 0;
}

void ThrownObject::Animate(const fw::GameTime& gameTime, int frameMs, int frameCount) {
    const SheetAnimation loop{.FrameMs = static_cast<float>(frameMs), .Last = frameCount - 1};
    Advance(Clock(), loop, static_cast<float>(fx::ElapsedMs(gameTime)));
}

// Gravity is added below the limit and not clamped to it: 14.8 becomes 15.3 and then holds.
void ThrownObject::DragAndFall() {
    if (Velocity.X > 0.0f) Velocity.X -= Drag;
    if (Velocity.X < 0.0f) Velocity.X += Drag;
    if (Velocity.Y < FallLimit) Velocity.Y += Gravity;
}

void ThrownObject::Detonate() {}

fw::Rectangle ThrownObject::Box(int half) const {
    return {fw::Trunc(Position.X) - half, fw::Trunc(Position.Y) - half, 2 * half, 2 * half};
}

fw::Rectangle ThrownObject::PlayerSquare() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return {};
    return {fw::Trunc(player->Position.X), fw::Trunc(player->Position.Y), 64, 64};
}

bool ThrownObject::InBombArena() { return RoomRulesHere<Rules>().BossCatchesBombs; }

void ThrownObject::PlayBounce() const { GameState::PlaySound(cue::CueBombBounce, Position); }

void ThrownObject::WakeRestingOn(fw::Vector2 blockTopLeft) {
    // A bomb resting on a block at (640, 320) has its centre at Y 310, inside the band from 304 to
    // 336. The 8 units on either side reach bombs that overhang the block's edge.
    const fw::Rectangle band(static_cast<int>(blockTopLeft.X) - 8, static_cast<int>(blockTopLeft.Y) - 16, 80, 32);
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) {
        ThrownObject& bomb = *GameState::ThrownObjects[i];
        if (!bomb.Resting) continue;
        if (!band.Contains(fw::Trunc(bomb.Position.X), fw::Trunc(bomb.Position.Y))) continue;
        bomb.Velocity = fw::Vector2(0.0f, 0.0f);
        bomb.Resting = false;
    }
}

}  // namespace game
