/*
 * Moves a head and lets the chain follow by replaying the head's recorded positions. Each Step
 * moves and bounces the head, then appends its position to Trail; segments have no position of
 * their own and are looked up at fixed Trail indexes. Update runs the steps first, then tests
 * every segment against the player, grenades and shots, and asks for death once fewer than two
 * remain. SegmentCount and SegmentHealth must always shrink together, since the index arithmetic
 * relies on the count and the health lookup on the vector.
 */
#include "enemies/contact/SegmentedBouncer.h"

#include <typeinfo>

#include "combat/BurstEffect.h"
#include "combat/Projectile.h"
#include "enemies/FoeBarriers.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/LauncherGrenade.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace segmentedbouncer {

constexpr int HeadSheetRow = 1;
constexpr int TailRow = 2;
constexpr float TailDepthStep = 0.03f;
constexpr float PieceDepthStep = 0.01f;  // segments further back lie further behind
constexpr int PieceFragment = 330;       // a segment's first fragment; its other six are the next kind
constexpr int PieceFragments = 7;

// Centres a square on the truncated point: size 12 at (100.9, 50) spans x 94 to 106 and y 44 to
// 56.
fw::Rectangle SmallBox(fw::Vector2 at, int size) {
    return {static_cast<int>(at.X) - size / 2, static_cast<int>(at.Y) - size / 2, size, size};
}

}  // namespace segmentedbouncer
}  // namespace

SegmentedBouncer::SegmentedBouncer(fw::Vector2 position) {
    KindName = kind::KindSegmentedBouncer;
    // The head only flashes: its health never runs out while two segments are left.
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = HeadDamage};
    Texture = LoadSheet(asset::AssetSegmentedBouncerSheet);
    Position = SpawnPosition = position;
    Velocity = {3.0f, -3.0f};
    Size = {64.0f, 64.0f};
    Health = 30;
    Facing = 1;
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    // Filling the whole trail makes every index valid before the first step; until then all parts
    // are stacked at the spawn point.
    Trail.assign(TrailLength, position);
    SegmentHealth.assign(StartSegments, 1);
}

// Its parts reach far beyond its centre.
bool SegmentedBouncer::DrawnOffViewExactClass() const { return typeid(*this) == typeid(SegmentedBouncer); }

fw::Rectangle SegmentedBouncer::SegmentBox(fw::Vector2 at) { return segmentedbouncer::SmallBox(at, SegmentBoxSize); }

void SegmentedBouncer::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // The first update runs 200 steps, enough to replace every spawn entry in the trail; each
    // later update runs one.
    while (PendingSteps > 0) {
        --PendingSteps;
        Step(ms);
    }
    PendingSteps = 1;
    // The count is read again on every pass: a segment that dies shortens the chain at once.
    for (int k = 0, t = TrailIndexOf(0); t > TrailLength - 1 - SegmentSpacing * SegmentCount;
         t -= SegmentSpacing, ++k) {
        // Segment k stands at 188 - 12k. With ten segments the limit is 79, so t runs from 188
        // down to 80; with nine it is 91 and stops at 92. This keeps k below SegmentCount, and so
        // inside SegmentHealth, even after a kill during the loop.
        TestSegment(k, t);
    }
    if (SegmentCount < 2) Die();
    Enemy::Update(gameTime);
}

void SegmentedBouncer::TestSegment(int segment, int trailIndex) {
    const fw::Vector2 at = Trail[static_cast<size_t>(trailIndex)];
    const fw::Rectangle box = SegmentBox(at);
    if (Player* player = GameState::PlayerInstance.get(); player && box.Intersects(player->Bounds())) {
        // The knock pushes away from the segment: one to the right of the player's middle throws
        // left, otherwise right, and both throw upward.
        const fw::Vector2 knock = at.X > player->Position.X + playertuning::BodyHalf ? fw::Vector2(-10.0f, -12.0f)
                                                                                     : fw::Vector2(10.0f, -12.0f);
        player->TakeDamage(SegmentDamage, 0, knock);
    }
    for (size_t i = 0; i < GameState::ThrownObjects.size(); ++i) {
        auto* grenade = dynamic_cast<LauncherGrenade*>(GameState::ThrownObjects[i].get());
        // The grenade is only set off; the segment loses no health in this loop.
        if (grenade && segmentedbouncer::SmallBox(grenade->Position, ShotBoxSize).Intersects(box)) grenade->Detonate();
    }
    // Only the shot test needs the view, so touching the player and setting off grenades work
    // without a camera.
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return;
    const fw::Rectangle& view = camera->View;
    for (size_t i = 0; i < GameState::Projectiles.size(); ++i) {
        // The copied pointer keeps the shot alive through the calls below, even if the list drops
        // it.
        const std::shared_ptr<Projectile> shot = GameState::Projectiles[i];
        if (!shot->HurtsFoeSegments() || shot->PassesArmour()) continue;
        const fw::Vector2 p = shot->Position;
        // With a view from x 1000 to 2280, only shots from 1128 to 2152 count, both ends included;
        // y works the same way.
        const bool inner =
            p.X >= static_cast<float>(view.Left() + ViewInset) && p.X <= static_cast<float>(view.Right() - ViewInset) &&
            p.Y >= static_cast<float>(view.Top() + ViewInset) && p.Y <= static_cast<float>(view.Bottom() - ViewInset);
        // Boxes of 12 and 32 overlap when the centres are less than about 22 units apart on both
        // axes.
        if (!inner || !segmentedbouncer::SmallBox(p, ShotBoxSize).Intersects(box)) continue;
        int& health = SegmentHealth[static_cast<size_t>(segment)];
        // Segments start with health 1, so a shot with Damage of 1 or more cuts one at once.
        if (health > 0) {
            health -= shot->Damage;
            shot->OnHitWall(-100, -100);  // no cell: nothing snaps
        }
        if (health <= 0) {
            KillSegment(segment, trailIndex, *shot);
            // Must stop here: the index now belongs to the segment that was behind, or to none if
            // this was the last.
            return;
        }
    }
}

// The trail is left alone, so each segment behind takes the place 12 entries nearer the head and
// the chain loses its rear place. If segment 3 dies at entry 152, the old segment 4 stands there
// from then on.
void SegmentedBouncer::KillSegment(int segment, int trailIndex, Projectile& shot) {
    const fw::Vector2 at = Trail[static_cast<size_t>(trailIndex)];
    Health = RestingHealth;
    SegmentHealth.erase(SegmentHealth.begin() + segment);  // the segments behind close up
    auto burst = std::make_shared<BurstEffect>(at);
    burst->ShotDamage = SegmentBurstDamage;
    GameState::TimedEffects.push_back(burst);
    GameState::PlaySound(cue::CueFoeDeath, at);
    // Ends the shot whatever its wall response left it as, so it cannot cut a second segment.
    shot.Alive = false;
    --SegmentCount;
    for (int k = 0; k < segmentedbouncer::PieceFragments; ++k) {
        AddThrownFragment(k == 0 ? segmentedbouncer::PieceFragment : segmentedbouncer::PieceFragment + 1, at, -40, -30);
    }
}

void SegmentedBouncer::Step(int elapsedMs) {
    RunCycle(Tail, TailCycle, elapsedMs);
    RunCycle(Body, BodyCycle, elapsedMs);
    // The head animates only while it turns (a turn starts it at frame 1, from time 0).
    if (Frame > 0 && Advance(Clock(), Turning, static_cast<float>(elapsedMs)).Ended)
        Flip = Velocity.X < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    bool vertical = false;
    bool horizontal = false;
    // The axes move and are pushed out one after the other, so each result tells which velocity
    // component to reverse.
    Position.Y += Velocity.Y;
    if (const Level* level = GameState::CurrentLevel.get()) {
        const CellWindow window = CellWindow::Around(Position, 2, 3, level->Collision);
        vertical = foegrid::PushOutOfCells(Position, Size, level->Collision, window, true);
        // The push stands on the left of the || so that it runs even after a cell hit; the other
        // way round, barriers would be skipped.
        vertical = foegrid::PushOutOfBarriers(Position, Size, true) || vertical;
        Position.X += Velocity.X;
        horizontal = foegrid::PushOutOfCells(Position, Size, level->Collision, window, false);
        horizontal = foegrid::PushOutOfBarriers(Position, Size, false) || horizontal;
    } else {
        Position.X += Velocity.X;
    }
    if (vertical) Velocity.Y = -Velocity.Y;
    if (horizontal) {
        // Frame 1 starts the turn, and Flip changes only when the turn ends. Another side hit
        // during it starts the turn over.
        Restart(Clock(), 1);
        Velocity.X = -Velocity.X;
    }
    // One entry out and one in keeps the length at 200, which the fixed indexes need. Recording
    // after the push-out keeps positions inside walls off the chain's path.
    Trail.erase(Trail.begin());
    Trail.push_back(Position);
}

void SegmentedBouncer::Die() {
    // Acts as a gate: with two or more segments left, a call only restores health, and the foe
    // lives on.
    if (SegmentCount >= 2) {
        Health = RestingHealth;  // shots at the head only flash it
        return;
    }
    if (!BeginDying()) return;
    auto burst = std::make_shared<BurstEffect>(Position);
    GameState::TimedEffects.push_back(burst);
    GameState::PlaySound(cue::CueFoeDeath, Position);
    for (int k = 0; k < FragmentCount; ++k) AddThrownFragment(FirstFragment + k, Position, -40, -30);
}

void SegmentedBouncer::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, {0, segmentedbouncer::HeadSheetRow}, {.Depth = Depth});
}

void SegmentedBouncer::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Trail.back()), {Frame, segmentedbouncer::HeadSheetRow},
              {.Effects = Flip, .Depth = Depth});
    // Neighbouring segments show consecutive frames, so the pattern runs along the chain.
    int ahead = 0;
    // Ends up as the last segment's drawn position, from which the tail is placed.
    fw::Vector2 last = Trail.back();
    for (int t = TrailIndexOf(0); t > TrailLength - 1 - SegmentSpacing * SegmentCount; t -= SegmentSpacing) {
        last = foegrid::Truncated(Trail[static_cast<size_t>(t)]);
        DrawFrame(batch, Texture, BodySheet, last, BodyCycle.FrameAt(Body, ahead++),
                  {.Depth = Depth - static_cast<float>(t) * segmentedbouncer::PieceDepthStep});
    }
    // With no segments the lookup below would read entry 202, past the end of the trail.
    if (SegmentCount <= 0) return;
    // The tail points away from where the last segment is heading.
    const int m = SegmentCount;
    // Compares the last segment's entry with the one two steps newer: for ten segments, 80 and 82.
    // If the newer x is not greater, the segment is heading left, so the tail goes on its right,
    // mirrored.
    const float later = Trail[static_cast<size_t>(TrailLength + 2 - SegmentSpacing * m)].X;
    const float now = Trail[static_cast<size_t>(TrailLength - SegmentSpacing * m)].X;
    const bool right = later <= now;
    DrawFrame(batch, Texture, BodySheet, last + fw::Vector2(right ? TailReach : -TailReach, 0.0f),
              {Tail.Frame, segmentedbouncer::TailRow},
              {.Effects = right ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = Depth - segmentedbouncer::TailDepthStep});
}

}  // namespace game
