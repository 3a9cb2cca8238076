/*
 * Moves, animates and draws a hovering foe that steers its velocity toward Target. Update runs in
 * a fixed order: emerge, or else sense the player and choose a target; then the running burst, the
 * body's animation, the movement and last the facing. Firing comes out of the animation: Animate
 * starts a burst when a firing row reaches its second frame, and RunBurst sends the shots on later
 * updates. Drift and DriftFrames serve both the push out of the nest and the dashes while hunting.
 */
#include "enemies/shooters/HoveringGunner.h"

#include <algorithm>

#include "combat/ShortRangeShot.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hoveringgunner {

constexpr float ThrusterOffset = 30.0f;   // the strip hangs this far left of and below the centre
constexpr float SpawnMarkerSize = 64.0f;  // the editor's mark of the spawn point

// The emerging gunner's drift: a new one every few updates, then a last push up and aside.
constexpr int EmergeDriftEvery = 15;
constexpr float EmergedDepthRise = 5.0f;
constexpr int EmergedDriftFrames = 60;

// Hunting: where it takes station beside the player, and its dodges.
constexpr float AlertCentre = 32.0f;    // the foe's point tested against the box
constexpr float StrayRight = 228.0f;    // beyond this right of the player it comes back...
constexpr float StationRight = 196.0f;  // ...to this far right of him
constexpr float StrayLeft = 160.0f;     // the same on his left
constexpr float StationLeft = 128.0f;
constexpr float StationBelow = 20.0f;  // it hovers this far below the player's top
constexpr float DashAfterMs = 2000.0f;
constexpr int WanderReach = 130;  // wander targets lie this close to its spawn point

constexpr float ShotStepMs = 41.0f;
constexpr int LastMuzzleFlashFrame = 5;
constexpr float FloatStepMs = 83.0f;
constexpr float RowStepMs = 166.0f;
constexpr int LastFloatFrame = 2;
constexpr int LastRowFrame = 3;
// The hovering row's frames and every other row's, each in a loop; a burst's muzzle flash once,
// resting on -1 (no burst) after its last frame; the thruster's strip (below) in a loop.
constexpr SheetAnimation MuzzlePose{.FrameMs = ShotStepMs, .First = -1, .Last = LastMuzzleFlashFrame};
constexpr SheetAnimation FloatPose{.FrameMs = FloatStepMs, .Last = LastFloatFrame};
constexpr SheetAnimation RowPose{.FrameMs = RowStepMs, .Last = LastRowFrame};
constexpr float ThrusterStepMs = 62.0f;
constexpr int LastThrusterFrame = 5;
constexpr SheetAnimation ThrusterPose{.FrameMs = ThrusterStepMs, .Last = LastThrusterFrame};

// Steering toward the target, per update.
constexpr float SteerAlerted = 0.1f;
constexpr float SteerWandering = 0.05f;
constexpr float MaxSpeedX = 4.0f;
constexpr float MaxSpeedY = 3.0f;
constexpr int FloorGap = 10;  // the vertical box reaches this much lower: it hovers above floors
constexpr float BumpMs = 100.0f;

// Turns whole random numbers into fractions: 150 becomes 1.5.
float Hundredths(int n) { return static_cast<float>(n) / 100.0f; }

}  // namespace hoveringgunner
}  // namespace

// Health is not set here, so the constructor of a kind has to set it. PatrolRange holds the half
// size of the activation box that Sense tests.
HoveringGunner::HoveringGunner(fw::Vector2 position, const char* kindName, Traits traits) : traits_(traits) {
    KindName = kindName;
    Standard.ContactDamage = traits.ContactDamage;
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    fw::Random& random = GameState::SharedRandom;
    // The whole part has a statement of its own because C++ leaves the order of two calls within
    // one sum open, and the order decides which random number goes where. Depth ends up between
    // 70.00 and 79.99.
    const int whole = random.Next(10);
    Depth = 70.0f + static_cast<float>(whole) + hoveringgunner::Hundredths(random.Next(100));
    Facing = 1;
    FlashRowOffset = FlashRows;
    PatrolRange = ActivationHalfSize;
}

// Both push-out passes ask here, so the two axes agree on what a wall is.
bool HoveringGunner::Blocks(int cell) const {
    return traits_.FoeWallsSolid ? foegrid::BlocksRegularFoe(cell) : cell == collision::Solid;
}

void HoveringGunner::TakeHit(Projectile& shot) {
    // The timer counts updates, not milliseconds. It makes the gunner hunt even when the player is
    // outside the activation box.
    if (TakeHitStandard(shot, FlashMs)) AlertTimer = AlertAfterHit;
}

void HoveringGunner::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (HitFlash > 0.0f) HitFlash -= ms;
    // A gunner that started this update inside its nest neither senses nor steers, even on the
    // update its emerging ends.
    const bool emerging = EmergeFrames >= 1;
    if (emerging) {
        Emerge();
    } else {
        Sense(ms);
        ChooseTarget(ms);
    }
    RunBurst(ms);
    Animate(ms);
    // Emerge may just have brought the count to 0, so it is read again here instead of using the
    // flag above. On that update Move already runs. Until then the drift is applied with no wall
    // test, so cells do not hold the gunner back.
    if (EmergeFrames >= 1) {
        Position += Drift;
    } else {
        Move();
    }
    const Player* player = GameState::PlayerInstance.get();
    // The player decides the facing only while Velocity.X is zero, since the tests below override
    // it. RunBurst and Move have already run, so they used the facing of the update before.
    if (Alerted && player) Facing = player->Position.X > Position.X ? 1 : -1;
    if (Velocity.X > 0.0f) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else if (Velocity.X < 0.0f) {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    Enemy::Update(gameTime);
}

void HoveringGunner::Emerge() {
    fw::Random& random = GameState::SharedRandom;
    --EmergeFrames;
    Row = RowHovering;
    // The drift changes at multiples of 15: a count starting at 40 changes it at 30 and 15, and at
    // 0 the final push replaces it.
    if (EmergeFrames % hoveringgunner::EmergeDriftEvery == 0) {
        const float x = Tenths(random.Next(-20, 10));
        Drift = {x, Tenths(random.Next(-20, 10))};
    }
    if (EmergeFrames != 0) return;
    // Out of the nest: in front of it, and away up and to one side.
    Depth += hoveringgunner::EmergedDepthRise;
    // Move applies the push while this count lasts, and ChooseTarget counts it down from the next
    // update on.
    DriftFrames = hoveringgunner::EmergedDriftFrames;
    Drift.Y = Tenths(random.Next(-30, -10));
    // Three times in five the push goes right, otherwise left.
    Drift.X = random.Next(0, 5) < 3 ? Tenths(random.Next(10, 40)) : Tenths(random.Next(-30, -10));
}

// Works out Alerted afresh on each call. The point tested lies 32 units right of and below
// Position, so the box is lopsided as seen from Position: with a half size of 400, the gunner
// wakes from 432 left of the player to 368 right of him.
void HoveringGunner::Sense(float ms) {
    const Player* player = GameState::PlayerInstance.get();
    const float r = static_cast<float>(PatrolRange);
    Alerted = false;
    if (player) {
        const fw::Vector2 p = player->Position;
        const float cx = Position.X + hoveringgunner::AlertCentre;
        const float cy = Position.Y + hoveringgunner::AlertCentre;
        Alerted = cx > p.X - r && cx < p.X + r && cy > p.Y - r && cy < p.Y + r;
    }
    // This comes after the box test so that a recent hit overrides it.
    if (AlertTimer > 0.0f) {
        AlertTimer -= 1.0f;
        Alerted = true;
    }
    // While the gunner is pressed against a wall, a firing row is swapped for hovering before
    // Animate can start a burst from it. A burst already under way goes on, because Muzzle is left
    // alone.
    if (BumpTimer > 0.0f) {
        BumpTimer -= ms;
        if (Row == RowFiring || Row == RowFiringNear) {
            Row = RowHovering;
            Show(Clock(), 0);
        }
    }
    // Sense is skipped while emerging, so the thruster's picture stands still until then.
    Advance(Thruster, hoveringgunner::ThrusterPose, ms);
    if (RetargetCooldown > 0) --RetargetCooldown;
}

void HoveringGunner::ChooseTarget(float ms) {
    fw::Random& random = GameState::SharedRandom;
    if (!Alerted) {
        if (DriftFrames > 0) --DriftFrames;
        // The counter must exceed the period, so a period of 50 gives a new target on every 51st
        // update spent wandering.
        if (++WanderCounter > WanderPeriod) {
            const float x = static_cast<float>(random.Next(-hoveringgunner::WanderReach, hoveringgunner::WanderReach));
            Target = SpawnPosition + fw::Vector2(x, static_cast<float>(random.Next(-hoveringgunner::WanderReach,
                                                                                   hoveringgunner::WanderReach)));
            WanderCounter = 0;
        }
        return;
    }
    const Player* player = GameState::PlayerInstance.get();
    // AlertTimer can keep the gunner alerted with no player present; its own position then stands
    // in, and neither horizontal test below can pass.
    const fw::Vector2 p = player ? player->Position : Position;
    // The horizontal target changes only when the gunner strays out of a band, so small moves of
    // the player do not drag it along. With the player at 1000, a gunner at 1240 is past 1228 and
    // heads for 1196; one at 830 is short of 840 and heads for 872. Between those limits the old
    // target stays.
    if (RetargetCooldown < 1) {
        if (Position.X > p.X + hoveringgunner::StrayRight) {
            Target.X = p.X + hoveringgunner::StationRight;
            RetargetCooldown = random.Next(60, 100);
        } else if (Position.X < p.X - hoveringgunner::StrayLeft) {
            Target.X = p.X - hoveringgunner::StationLeft;
            RetargetCooldown = random.Next(60, 100);
        }
    }
    // The height has no band and no cooldown: it follows the player on every alerted update.
    Target.Y = p.Y + hoveringgunner::StationBelow;
    if (DriftFrames >= 1) {
        --DriftFrames;
        return;
    }
    // The clock runs only between drifts. As it is not wound back, once it has passed 2000 ms a
    // new dash starts as soon as the last one has run out.
    DashClock += ms;
    if (DashClock <= hoveringgunner::DashAfterMs) return;
    // A dash away from the player, slightly up or down.
    DriftFrames = random.Next(60, 100);
    const bool playerLeft = p.X + hoveringgunner::AlertCentre <= Position.X;
    const float x = playerLeft ? hoveringgunner::Hundredths(random.Next(50, 150))
                               : hoveringgunner::Hundredths(random.Next(-150, -50));
    // The height part runs from -1.5 to 1.49 per update, so a dash may go either up or down.
    Drift = {x, hoveringgunner::Hundredths(random.Next(50, 350)) - 2.0f};
}

void HoveringGunner::RunBurst(float ms) {
    // Time is passed only while a burst runs; otherwise the looping pose would leave -1 by itself
    // and fire without end. From frame 0 the steps lead to 1, 2, 3, 4, 5 and -1, and each of the
    // six sends a shot.
    if (!Advance(Muzzle, hoveringgunner::MuzzlePose, Muzzle.Frame >= 0 ? ms : 0.0f)) return;
    // The shot of the step that ends the burst leaves too: six shots a burst.
    auto shot = std::make_shared<ShortRangeShot>(Position, fw::Vector2(Facing == 1 ? ShotSpeed : -ShotSpeed, 0.0f));
    if (traits_.ShotDamage > 0) shot->Damage = traits_.ShotDamage;
    GameState::Projectiles.push_back(shot);
}

void HoveringGunner::Animate(float ms) {
    fw::Random& random = GameState::SharedRandom;
    if (Row == RowHovering) {
        const SheetStep step = Advance(Clock(), hoveringgunner::FloatPose, ms);
        if (!step) return;
        if (step.Ended) {
            // Half the loops stay in the hovering row. The others draw one of four rows, so each
            // firing row comes up once in eight loops. Alerted plays no part, so a wandering
            // gunner fires too.
            if (random.Next(0, 10) < 5) {
                Frame = random.Next(0, 3);  // its own rule: a random frame of the float
            } else {
                Row = random.Next(0, 4);
            }
        }
        // Changing the sign at each step makes the body bob up and down instead of creeping one
        // way.
        Bob.Y = -Bob.Y;
        return;
    }
    const SheetStep step = Advance(Clock(), hoveringgunner::RowPose, ms);
    if (!step) return;
    // Reached only on a frame change, so a firing row starts one burst per pass. RunBurst has
    // already run in this update, so the first shot leaves on a later one.
    if ((Row == RowFiring || Row == RowFiringNear) && Frame == 1) {
        Show(Muzzle, 0);
        GameState::PlaySound(cue::CueGunnerBurst, Position);
    }
    if (step.Ended) {
        // Row 0 is left out here, so RowFiring can follow only the hovering row.
        Row = random.Next(1, 4);
        Bob = -Bob;
    }
}

void HoveringGunner::Move() {
    // The window of cells around it, taken before it moves.
    const Level* level = GameState::CurrentLevel.get();
    // An empty window stands in when there is no level, and the push-out passes then return at
    // once.
    const CellWindow cells = level ? CellWindow::Around(Position, 1, 2, level->Collision) : CellWindow{};
    const float steer = Alerted ? hoveringgunner::SteerAlerted : hoveringgunner::SteerWandering;
    // The speed chases the remaining distance, so the gunner slows as it arrives. Both tests run
    // in turn: with v at 0, d at 0.05 and a steer of 0.1, the first raises v to 0.1 and the second
    // takes it back to 0, so a tiny distance causes no jitter.
    auto approach = [steer](float& v, float d, float cap) {
        if (v < d) v += steer;
        if (v > d) v -= steer;
        v = std::clamp(v, -cap, cap);
    };
    approach(Velocity.X, Target.X - Position.X, hoveringgunner::MaxSpeedX);
    Position.X += Velocity.X * traits_.MoveFactor;
    // Drift is added after the speed cap and is not scaled by MoveFactor, so a dash can outrun
    // normal flight. Each axis is moved and pushed out before the next, so the vertical box is
    // built from the corrected X.
    if (DriftFrames > 0) Position.X += Drift.X;
    PushOutHorizontally(cells);
    approach(Velocity.Y, Target.Y - Position.Y, hoveringgunner::MaxSpeedY);
    Position.Y += Bob.Y;
    Position.Y += Velocity.Y * traits_.MoveFactor;
    if (DriftFrames > 0) Position.Y += Drift.Y;
    PushOutVertically(cells);
}

void HoveringGunner::PushOutHorizontally(const CellWindow& cells) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box(static_cast<int>(Position.X) - HalfBody, static_cast<int>(Position.Y) - HalfBody,
                            2 * HalfBody, 2 * HalfBody);
    const auto blocks = [this](int cell) { return Blocks(cell); };
    // The box stays as it was built, but Position changes as cells are handled, so a later cell
    // compares against the corrected place. The side of the cell's left edge on which the centre
    // lies decides which way it is pushed.
    foegrid::ForEachCellMet(level->Collision, cells, box, blocks, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        if (Position.X >= left) {
            Position.X = left + static_cast<float>(foegrid::Tile + HalfBody);
            // Only a wall on the side it faces holds back firing; being pushed from behind does
            // not.
            if (Facing == -1) BumpTimer = hoveringgunner::BumpMs;
        } else {
            Position.X = left - static_cast<float>(HalfBody);
            if (Facing == 1) BumpTimer = hoveringgunner::BumpMs;
        }
        Velocity.X = 0.0f;
    });
}

void HoveringGunner::PushOutVertically(const CellWindow& cells) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle box(static_cast<int>(Position.X) - HalfBody, static_cast<int>(Position.Y) - HalfBody,
                            2 * HalfBody, 2 * HalfBody + hoveringgunner::FloorGap);
    const auto blocks = [this](int cell) { return Blocks(cell); };
    foegrid::ForEachCellMet(level->Collision, cells, box, blocks, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // Above a floor the extra 10 units are kept as a gap; under a ceiling the body may touch.
        // Velocity.Y is left as it is, unlike the sideways speed.
        Position.Y = Position.Y <= top ? top - static_cast<float>(HalfBody + hoveringgunner::FloorGap)
                                       : top + static_cast<float>(foegrid::Tile + HalfBody);
    });
}

// Outside the firing rows offset is left untouched, so callers must test the result first. The
// right and left offsets mirror each other, each pair adding up to -232; moving the flash on one
// side needs the opposite change on the other.
bool HoveringGunner::MuzzleOffset(fw::Vector2& offset) const {
    // The flash's cell reaches from beside the gun far out on the facing side.
    if (Row == RowFiring) {
        offset = Facing == 1 ? fw::Vector2(-8.0f, -80.0f) : fw::Vector2(-224.0f, -80.0f);
        return true;
    }
    if (Row == RowFiringNear) {
        offset = Facing == 1 ? fw::Vector2(-20.0f, -80.0f) : fw::Vector2(-212.0f, -80.0f);
        return true;
    }
    return false;
}

void HoveringGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const Sheets sheets = CurrentSheets();
    DrawFrame(batch, sheets.Body, BodySheet, at, {Frame, Row}, {.Depth = Depth});
}

void HoveringGunner::Draw(fw::SpriteBatch& batch) {
    const Sheets sheets = CurrentSheets();
    const int flashRows = HitFlash > 0.0f ? FlashRowOffset : 0;
    const FrameLook look{.Effects = Flip, .Depth = Depth};
    DrawFrame(batch, sheets.Body, BodySheet.WithFirst({0, flashRows}), Position, {Frame, Row}, look);
    DrawFrame(batch, sheets.Thruster, ThrusterSheet,
              Position + fw::Vector2(-hoveringgunner::ThrusterOffset, hoveringgunner::ThrusterOffset), Thruster.Frame,
              look);
    fw::Vector2 offset;
    // Both tests are needed: a bump can change the row while the burst still runs, and the flash
    // then has no place to be drawn.
    if (Muzzle.Frame >= 0 && MuzzleOffset(offset)) {
        DrawFrame(batch, sheets.Muzzle, MuzzleSheet, Position + offset, Muzzle.Frame, look);
    }
}

void HoveringGunner::DrawEditorMarks(fw::SpriteBatch& batch) {
    if (!GameState::BlankTexture) return;
    DrawFrame(
        batch, GameState::BlankTexture,
        PlainBox(static_cast<int>(hoveringgunner::SpawnMarkerSize), static_cast<int>(hoveringgunner::SpawnMarkerSize)),
        SpawnPosition, 0, {.Depth = Depth});
}

bool HoveringGunner::BeginGunnerDeath() {
    // Loot, tint and burst come after this test so that a second call repeats none of them.
    if (!BeginDying()) return false;
    GameState::DropLoot(LootRolls, Position);
    GameState::TintCounter2 = GameState::SharedRandom.Next(30, 60);
    DeathBurst(cue::CueFoeDeath);
    return true;
}

}  // namespace game
