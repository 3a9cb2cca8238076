#include "enemies/contact/BigCrawler.h"

#include <cmath>
#include <cstdlib>

#include "combat/EffectSupport.h"
#include "combat/HeavyArcingShot.h"
#include "combat/Projectile.h"
#include "combat/SmokeSource.h"
#include "combat/TextureRegistry.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/RoomRulesHere.h"

namespace game {

namespace {
namespace bigcrawler {

constexpr float SlowFrameMs = 1000 / 6;   // attack wind-up and crawl steps
constexpr float FastFrameMs = 1000 / 10;  // attack follow-through
constexpr float BreakFrameMs = 83.0f;     // break-up and drop ticks
constexpr int LobFireFrame = 4;
constexpr int LastAttackFrame = 14;
constexpr int LastCrawlFrame = 3;
constexpr int LastBreakFrame = 9;
constexpr int LastFallFrame = 4;  // the fall's frames stop advancing here
constexpr int LastLandFrame = 5;
constexpr int BreakFrameCount = 10;  // frames 4, 5 and 6 throw 6, 5 and 4 debris pairs
// Its poses, all timed on the one clock that Update advances before the state's own step (so a
// pose's step adds no time): the attack (a slow wind-up to the lob, then faster), the crawl, and
// the break-up, whose frame time also times the drop.
constexpr SheetAnimation Attack{.FrameMs = SlowFrameMs, .Last = LastAttackFrame};
constexpr SheetAnimation Crawl{.FrameMs = SlowFrameMs, .Last = LastCrawlFrame};
constexpr SheetAnimation BreakUp{.FrameMs = BreakFrameMs, .Last = LastBreakFrame};
// A drop's frames step at the break-up's pace: the fall's stop at its last, the landing's end in the crawl.
constexpr SheetAnimation Falling = BreakUp.Between(0, LastFallFrame);
constexpr SheetAnimation Landing = BreakUp.Between(0, LastLandFrame);
constexpr float ShotReach = 32.0f;   // the shot starts this far ahead of the centre
constexpr float TurnReach = 520.0f;  // turns toward a level player this near
constexpr float ShotRange = 640.0f;  // attacks a level player this near
constexpr float TurnBackSpeed = 1.5f;
constexpr int TurnBackColumns = 2;  // columns from the playfield's edge where it is turned back
constexpr float HangDrawRise = 10.0f;
constexpr float DropDrawRise = 84.0f;
constexpr int SmokeSnap = 8;  // a puff keeps this far from a cell's edge

// Cells outside the grid are solid to the crawler: it never wraps off the grid nor is nudged out.
int CellOrSolid(const CollisionGrid& grid, int row, int column) {
    if (row < 0 || column < 0 || row >= grid.Rows() || column >= grid.Columns()) return collision::Solid;
    return grid(row, column);
}

// Whole cells of a truncated coordinate, rounding down, so a point left of or above the grid names a
// cell outside it.
int FlooredCell(float v) {
    const int whole = static_cast<int>(v);
    return whole >= 0 ? whole / foegrid::Tile : -((-whole + foegrid::Tile - 1) / foegrid::Tile);
}

// One corner wrap: the velocity it applies to (vy 2: any), the cell it looks up relative to the
// centre, where it puts the centre in that cell, the new surface side and the new direction.
struct CornerTurn {
    int Vx, Vy;
    float LookX, LookY;
    float PlaceX, PlaceY;
    float Angle;
    float DirX, DirY;
    bool SetsLandingCue;
};
constexpr int AnyVy = 2;
constexpr CornerTurn ClockwiseWraps[] = {
    // floor ends: down its face
    {1, AnyVy, 0.0f, foegrid::TileF, foegrid::TileF / 2, 0.0f, fw::PiOver2, 0.0f, 1.0f, false},
    // ceiling ends: up its face
    {-1, AnyVy, 0.0f, -foegrid::TileF, foegrid::TileF / 2, foegrid::TileF, -fw::PiOver2, 0.0f, -1.0f, false},
    // wall ends above: onto the top
    {0, -1, foegrid::TileF, 0.0f, 0.0f, foegrid::TileF / 2, 0.0f, 1.0f, 0.0f, true},
    // wall ends below: onto the underside
    {0, 1, -foegrid::TileF, 0.0f, foegrid::TileF, foegrid::TileF / 2, -fw::Pi, -1.0f, 0.0f, false},
};
constexpr CornerTurn CounterWraps[] = {
    {-1, AnyVy, 0.0f, foegrid::TileF, foegrid::TileF / 2, 0.0f, -fw::PiOver2, 0.0f, 1.0f, false},
    {1, AnyVy, 0.0f, -foegrid::TileF, foegrid::TileF / 2, foegrid::TileF, fw::PiOver2, 0.0f, -1.0f, false},
    {0, 1, foegrid::TileF, 0.0f, 0.0f, foegrid::TileF / 2, -fw::Pi, 1.0f, 0.0f, true},
    {0, -1, -foegrid::TileF, 0.0f, foegrid::TileF, foegrid::TileF / 2, 0.0f, -1.0f, 0.0f, false},
};

int SignOf(float v) { return v > 0.0f ? 1 : v < 0.0f ? -1 : 0; }

fw::Rectangle BodyBoxAt(fw::Vector2 centre) {
    constexpr int Half = Enemy::HalfBody;
    return {static_cast<int>(centre.X) - Half, static_cast<int>(centre.Y) - Half, 2 * Half, 2 * Half};
}

// The shot's climb by the player's distance: a step per hundred units, with no -6 step.
float LobClimb(float distance) {
    constexpr float Steps[] = {0.0f, -1.0f, -2.0f, -3.0f, -4.0f, -5.0f};
    for (int k = 0; k < 6; ++k)
        if (distance < 100.0f * static_cast<float>(k + 1)) return Steps[k];
    return -7.0f;
}

// A coordinate moved off the nearest cell edge, so a puff never sits on a seam.
float SnapOffEdge(float v) {
    const int whole = static_cast<int>(v);
    int edge = static_cast<int>(v / foegrid::TileF) * foegrid::Tile;
    if (whole % foegrid::Tile >= 33) edge += foegrid::Tile;
    const float c = static_cast<float>(edge);
    if (c - SmokeSnap < v && v < c + SmokeSnap) return v > c ? c + SmokeSnap : c - SmokeSnap;
    return v;
}

void AddSmoke(fw::Vector2 at, float angle) {
    GameState::SmokeSources.push_back(std::make_shared<SmokeSource>(at, angle));
}

constexpr int FaintGlowAlpha = 50;  // its faint copy in the glow layer
}  // namespace bigcrawler
}  // namespace

BigCrawler::BigCrawler(fw::Vector2 position, int direction, fw::Vector2 velocity) {
    fw::Random& random = GameState::SharedRandom;
    ShotCooldown = random.Next(30, 90);
    KindName = kind::KindBigCrawler;
    Position = SpawnPosition = position;
    Velocity = StartVelocity = velocity;
    Size = {64.0f, 64.0f};
    const int whole = random.Next(0, 10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(random.Next(0, 100)) / 100.0f;
    Row = CrawlState;
    Health = StartHealth;
    Facing = direction;
    FlashRowOffset = 144;
}

void BigCrawler::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    GameState::PlaySound(cue::CueCrawlerImpact, Position);
    HitFlash = FlashMs;
    Show(Clock(), 0);
    Row = AttackState;
    Health -= shot.Damage;
    shot.SpawnImpactDebrisAlt(0, Position);
    shot.OnHitWall(0, 0);
}

void BigCrawler::TouchPlayer() {
    if (Health > 0) TouchPlayerStandard(ContactDamage);
}

void BigCrawler::PropertiesRead() {
    const bool onFloorMoving = SurfaceAngle == 0.0f && Velocity.Y == 0.0f && Velocity.X != 0.0f;
    if (!onFloorMoving || (Velocity.X > 0.0f) == (Facing == 1)) return;
    Velocity.X = -Velocity.X;
}

void BigCrawler::OnAreaHit() {
    if (Frame == 1) return;
    Restart(Clock(), 0);
    Health = -1;
}

void BigCrawler::Finish() {
    if (!Alive) return;
    Alive = false;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Destroyed1000BigCrawlers);
}

void BigCrawler::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    RunClock(Clock(), static_cast<float>(ms));
    if (Dropping) {
        DropStep();
    } else {
        if (ShotCooldown > 0) --ShotCooldown;
        bool crawled = false;
        if (Row == AttackState)
            AttackStep();
        else if (Row == BreakUpState)
            BreakUpStep();
        else if (Row == CrawlState)
            crawled = CrawlStep();
        if (crawled) DropTrigger();
        WanderStep(ms);
    }
    if (!Alive) return;
    TileStep();
    if (FellBelowPlayfield()) {
        Alive = false;  // fell (or crawled) past everything it could land on: gone, no kill counted
        return;
    }
    if (HitFlash > 0.0f) HitFlash -= static_cast<float>(ms);
    if (Health < 1 && Row != BreakUpState) {
        Row = BreakUpState;
        Show(Clock(), 1);
    }
}

// --- attack, break-up, crawl ---

void BigCrawler::AttackStep() {
    if (SurfaceAngle != 0.0f) Row = CrawlState;  // only a floor crawler attacks; the step still runs
    const SheetAnimation pose =
        Frame < bigcrawler::LobFireFrame ? bigcrawler::Attack : bigcrawler::Attack.WithFrameMs(bigcrawler::FastFrameMs);
    const SheetStep step = Advance(Clock(), pose);
    if (!step) return;
    if (Frame == bigcrawler::LobFireFrame) FireLobbedShot();
    if (step.Ended) Row = CrawlState;
    SpawnSmoke();
}

void BigCrawler::FireLobbedShot() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player || Velocity.X == 0.0f) return;
    const float climb = bigcrawler::LobClimb(std::fabs(player->Position.X + playertuning::BodyHalf - Position.X));
    fw::Random& random = GameState::SharedRandom;
    const bool right = Velocity.X > 0.0f;
    const float speed = static_cast<float>(right ? random.Next(8, 11) : random.Next(-11, -8));
    const fw::Vector2 at = Position + fw::Vector2(right ? bigcrawler::ShotReach : -bigcrawler::ShotReach, 0.0f);
    GameState::Projectiles.push_back(std::make_shared<HeavyArcingShot>(at, fw::Vector2(speed, climb)));
    GameState::PlaySound(cue::CueCrawlerShot, Position);
}

void BigCrawler::BreakUpStep() {
    const SheetStep step = Advance(Clock(), bigcrawler::BreakUp);
    if (!step) return;
    if (Frame == 1 || Frame == 3 || Frame == 5) GameState::PlaySound(cue::CueCrawlerBreakUp, Position);
    if (Frame >= 4 && Frame <= 6) DebrisPairs(bigcrawler::BreakFrameCount - Frame);
    if (step.Ended) Finish();
    SpawnSmoke();
}

void BigCrawler::DebrisPairs(int pairs) {
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < pairs; ++k) {
        for (int kind : {31, 32}) {
            const float vx = static_cast<float>(random.Next(-8, 8));
            const float vy = static_cast<float>(random.Next(-8, -5));
            AddFragment(kind, Position, fw::Vector2(vx, vy), 8, 8);
        }
    }
}

bool BigCrawler::CrawlStep() {
    if (Advance(Clock(), bigcrawler::Crawl)) SpawnSmoke();
    if (TurnCooldown > 0) --TurnCooldown;
    FacePlayerSteps();
    return true;
}

// Turning toward a player level with it on a floor, and starting an attack on him.
void BigCrawler::FacePlayerSteps() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player || SurfaceAngle != 0.0f) return;
    const fw::Vector2 p = player->Position;
    const float x = Position.X;
    const bool level = p.Y < Position.Y && Position.Y < p.Y + 64.0f;
    if (!level) return;
    if (TurnCooldown < 1 && p.X - bigcrawler::TurnReach < x && x < p.X + bigcrawler::TurnReach) {
        if ((x > p.X && Facing == 1) || (x <= p.X && Facing == -1)) TurnAround();
    }
    const bool crowded = GameState::Projectiles.size() >= ShotCrowd;
    if (TurnCooldown < 1 && p.X - bigcrawler::ShotRange < x && x < p.X + bigcrawler::ShotRange && !crowded &&
        ShotCooldown < 1) {
        const float centre = p.X + playertuning::BodyHalf;
        if ((centre > x && Facing == -1) || (centre <= x && Facing == 1)) TurnAround();
        Row = AttackState;
        Show(Clock(), 0);
        ShotCooldown = GameState::SharedRandom.Next(120, 200);
    }
}

void BigCrawler::TurnAround() {
    TurnCooldown = GameState::SharedRandom.Next(120, 200);
    Facing = -Facing;
    Velocity = Velocity * -1.0f;
}

void BigCrawler::DropTrigger() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player || SurfaceAngle == 0.0f || Velocity.Y != 0.0f) return;
    const float range = RoomRulesHere<Rules>().DropsFromFar ? FarDropRange : NearDropRange;
    const fw::Vector2 p = player->Position;
    if (!(p.X < Position.X && Position.X < p.X + 64.0f && p.Y - range < Position.Y && Position.Y < p.Y)) return;
    Row = AttackState;
    Show(Clock(), 1);
    Dropping = true;
    HangFrames = HangUpdates;
    Position.Y += DropShift;
}

void BigCrawler::WanderStep(int ms) {
    WanderTimer -= static_cast<float>(ms);
    if (!(WanderTimer < 1.0f)) return;
    fw::Random& random = GameState::SharedRandom;
    WanderTimer = static_cast<float>(random.Next(10, 30) * 1000);
    if (random.Next(0, 10) > 4 && Velocity.X != 0.0f) {
        Facing = -Facing;
        Velocity = Velocity * -1.0f;
    }
}

// --- the drop: hang, fall, land ---

void BigCrawler::BreakUpDropping(bool withLoot) {
    const SheetStep step = Advance(Clock(), bigcrawler::BreakUp);
    if (!step) return;
    if (step.Ended) {
        Finish();
        return;
    }
    if (Frame < 4 || Frame > 6) return;
    DebrisPairs(bigcrawler::BreakFrameCount - Frame);
    if (withLoot) GameState::DropLoot(3, Position);
}

void BigCrawler::DropStep() {
    const bool whole = Health > 0;
    if (HangFrames > 0) {
        if (whole)
            --HangFrames;
        else if (Row == BreakUpState)
            BreakUpDropping(false);  // breaking up where it clings: no cue, no smoke
        return;
    }
    if (whole && Row == AttackState) {
        Position.Y += FallStep;
        // At the fall's last frame its time runs on, so the landing's first step may come at once.
        if (Frame < bigcrawler::LastFallFrame) Advance(Clock(), bigcrawler::Falling);
    } else if (whole && Row == BreakUpState) {
        if (Advance(Clock(), bigcrawler::Landing).Ended) {
            Dropping = false;
            Row = CrawlState;  // from the landing's loop back at frame 0
        }
    } else if (!whole && Row == BreakUpState) {
        Position.Y += FallStep;  // breaks up on the way down, scattering loot
        BreakUpDropping(true);
    }
}

bool BigCrawler::FellBelowPlayfield() const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return false;
    const int gridBottom = level->Collision.Rows() * foegrid::Tile;
    const int bottom = std::max(level->PlayfieldBounds().Bottom(), gridBottom);
    return Position.Y - static_cast<float>(HalfBody) > static_cast<float>(bottom);
}

// --- the tile step ---

void BigCrawler::TileStep() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    if (Dropping)
        LandingPass(level->Collision);
    else
        CrawlPass(level->Collision);
    PlayfieldClamp();
}

void BigCrawler::LandingPass(const CollisionGrid& grid) {
    if (Frame == 1 && !FirstDropCueDone) {
        GameState::PlaySound(cue::CueCrawlerDropFirst, Position);
        FirstDropCueDone = true;
    }
    if (Frame == 2 && !SecondDropCueDone) {
        GameState::PlaySound(cue::CueCrawlerDropSecond, Position);
        SecondDropCueDone = true;
    }
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    foegrid::ForEachCellMet(grid, window, bigcrawler::BodyBoxAt(Position), foegrid::IsSolid, [&](int r, int c) {
        Position.Y = static_cast<float>(r * foegrid::Tile - HalfBody);
        if (!LandingCueDone) {
            GameState::PlaySound(cue::CueCrawlerImpact, Position);
            LandingCueDone = true;
        }
        if (Health > 0) {
            Row = BreakUpState;
            Show(Clock(), 0);
            SurfaceAngle = 0.0f;
        }
        Velocity = {CrawlSpeed, 0.0f};
        Facing = 1;
        // Landed past the end of a ledge: pulled back onto its last cell.
        const float left = static_cast<float>(c * foegrid::Tile);
        const bool overhangs = Position.X < left || Position.X > left + foegrid::TileF;
        const bool edge = bigcrawler::CellOrSolid(grid, r, c - 1) == collision::Empty ||
                          bigcrawler::CellOrSolid(grid, r, c + 1) == collision::Empty;
        if (overhangs && edge) Position.X = Position.X < left ? left + 2.0f : left + foegrid::TileF - 2.0f;
    });
}

void BigCrawler::CrawlPass(const CollisionGrid& grid) {
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    fw::Rectangle box = bigcrawler::BodyBoxAt(Position);
    const bool horizontally = Velocity.Y == 0.0f;
    if (horizontally) {
        if (Row == CrawlState) Position.X += Velocity.X;
        box = bigcrawler::BodyBoxAt(Position);
    } else {
        if (Row == CrawlState) Position.Y += Velocity.Y;
        LandingCueDone = false;  // the box stays where it was before the move
    }
    bool reversed = false;
    // A solid cell turns it onto its face; either foe wall sends it back the way it came.
    foegrid::ForEachCellMet(grid, window, box, foegrid::BlocksRegularFoe, [&](int r, int c) {
        if (grid(r, c) == collision::Solid) {
            WallHit(c, r, horizontally);
            return;
        }
        Facing = -Facing;
        Velocity = Velocity * -1.0f;
        Position += Velocity;
        reversed = true;
    });
    if (!reversed) CornerWrap(grid);
}

// Ran into a solid cell: onto its face, turning up or down the wall, or along the floor or ceiling.
void BigCrawler::WallHit(int column, int row, bool horizontally) {
    const bool clockwise = Facing == 1;
    const float s = CrawlSpeed;
    int corner = 0;
    if (horizontally) {
        const float left = static_cast<float>(column * foegrid::Tile);
        const bool ahead = Position.X < left;  // the cell lies on its right
        Position.X = ahead ? left - HalfBody : left + foegrid::TileF + HalfBody;
        SurfaceAngle = ahead ? -fw::PiOver2 : fw::PiOver2;
        Velocity = {0.0f, ahead == clockwise ? -s : s};
        corner = clockwise ? (ahead ? 3 : 1) : (ahead ? 2 : 4);
    } else {
        const float top = static_cast<float>(row * foegrid::Tile);
        const bool above = Position.Y > top;  // the cell lies above it
        Position.Y = above ? top + foegrid::TileF + HalfBody : top - HalfBody;
        SurfaceAngle = above ? -fw::Pi : 0.0f;
        Velocity = {above == clockwise ? -s : s, 0.0f};
        corner = clockwise ? (above ? 2 : 4) : (above ? 1 : 3);
        if (!clockwise && !above) LandingCueDone = true;
    }
    if (clockwise) Show(Clock(), 0);  // the crawl starts again round a corner
    SpawnSmokeBig(corner, static_cast<int>(Position.X / foegrid::TileF), static_cast<int>(Position.Y / foegrid::TileF));
}

// The cell it clings to ended: round the corner onto the next face.
void BigCrawler::CornerWrap(const CollisionGrid& grid) {
    const bool clockwise = Facing == 1;
    const int vx = bigcrawler::SignOf(Velocity.X);
    const int vy = bigcrawler::SignOf(Velocity.Y);
    for (const bigcrawler::CornerTurn& w : clockwise ? bigcrawler::ClockwiseWraps : bigcrawler::CounterWraps) {
        if (w.Vx != vx || (w.Vy != bigcrawler::AnyVy && w.Vy != vy)) continue;
        const int column = bigcrawler::FlooredCell(Position.X + w.LookX);
        const int row = bigcrawler::FlooredCell(Position.Y + w.LookY);
        if (bigcrawler::CellOrSolid(grid, row, column) == collision::Solid) return;
        Position = {static_cast<float>(column) * foegrid::TileF + w.PlaceX,
                    static_cast<float>(row) * foegrid::TileF + w.PlaceY};
        SurfaceAngle = w.Angle;
        Velocity = {w.DirX * CrawlSpeed, w.DirY * CrawlSpeed};
        Position += Velocity;
        if (w.SetsLandingCue) LandingCueDone = true;
        if (clockwise) Show(Clock(), 0);  // the crawl starts again round a corner
        return;
    }
}

void BigCrawler::PlayfieldClamp() {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const float column = Position.X / foegrid::TileF;
    const bool onFloor = SurfaceAngle == 0.0f;
    if (column <= static_cast<float>(level->PlayfieldColumn + bigcrawler::TurnBackColumns)) {
        Velocity.X = bigcrawler::TurnBackSpeed;
        Facing = onFloor ? 1 : -1;
    }
    if (column >= static_cast<float>(level->PlayfieldColumn + level->PlayfieldWidth - bigcrawler::TurnBackColumns)) {
        Velocity.X = -bigcrawler::TurnBackSpeed;
        Facing = onFloor ? -1 : 1;
    }
}

// --- smoke ---

void BigCrawler::SpawnSmoke() {
    const fw::Vector2 p(bigcrawler::SnapOffEdge(Position.X), bigcrawler::SnapOffEdge(Position.Y));
    const float s = CrawlSpeed;
    const bool cw = Facing == 1;
    const bool ccw = Facing == -1;
    const fw::Vector2 v = Velocity;
    if ((cw && v.X == s) || (ccw && v.X == -s))
        bigcrawler::AddSmoke({p.X, Position.Y + HalfBody}, 0.0f);
    else if ((cw && v.X == -s) || (ccw && v.X == s))
        bigcrawler::AddSmoke({p.X, Position.Y - HalfBody}, fw::Pi);
    else if ((cw && v.Y == -s) || (ccw && v.Y == s))
        bigcrawler::AddSmoke({Position.X + HalfBody, p.Y}, -fw::PiOver2);
    else if ((cw && v.Y == s) || (ccw && v.Y == -s))
        bigcrawler::AddSmoke({Position.X - HalfBody, p.Y}, fw::PiOver2);
}

void BigCrawler::SpawnSmokeBig(int corner, int column, int row) {
    // The puffs on a cell's top edge in the upper corners smoke downward, as a ceiling puff does.
    struct Puff {
        float X, Y, Angle;
    };
    const float down = fw::Pi, up = 0.0f, right = fw::PiOver2, left = -fw::PiOver2;
    const Puff corners[4][4] = {
        {{8, 0, down}, {0, 8, right}, {22, 0, down}, {0, 22, right}},
        {{56, 0, down}, {64, 8, left}, {42, 0, down}, {64, 22, left}},
        {{56, 64, up}, {64, 56, left}, {42, 64, up}, {64, 42, left}},
        {{8, 64, up}, {0, 56, right}, {22, 64, up}, {0, 42, right}},
    };
    if (corner < 1 || corner > 4) return;
    const fw::Vector2 cell(static_cast<float>(column) * foegrid::TileF, static_cast<float>(row) * foegrid::TileF);
    for (const Puff& puff : corners[corner - 1]) bigcrawler::AddSmoke(cell + fw::Vector2(puff.X, puff.Y), puff.Angle);
}

// --- drawing ---

void BigCrawler::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const fw::Vector2 keep = Position;
    Position = at;
    Draw(batch);
    Position = keep;
}

void BigCrawler::Draw(fw::SpriteBatch& batch) {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    if (!Alive || !registry) return;
    const bool whole = Health > 0;
    auto crawl = [&](fw::Vector2 at, SheetCell cell, fw::SpriteEffects flip) {
        DrawFrame(batch, registry->Get(asset::AssetBigCrawlerSheet), CrawlSheet, at, cell,
                  {.Rotation = SurfaceAngle, .Effects = flip, .Depth = Depth});
    };
    if (HangFrames > 0 && whole) {
        // The clinging pose, drawn where it clung before the drop's shift.
        crawl(Position - fw::Vector2(0.0f, bigcrawler::HangDrawRise), ClingingPose, fw::SpriteEffects::None);
    } else if (Dropping && whole) {
        DrawFrame(batch, registry->Get(asset::AssetBigCrawlerDropSheet), DropSheet,
                  Position - fw::Vector2(0.0f, bigcrawler::DropDrawRise), {Frame, Row}, {.Depth = Depth});
    } else if (HangFrames > 0 || Dropping) {
        crawl(Position, {Frame, Row}, fw::SpriteEffects::None);
    } else {
        crawl(Position, {Frame, Row}, Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally);
    }
}

void BigCrawler::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    TextureRegistry* registry = GameState::TextureRegistryInstance.get();
    if (GameState::EffectPassMode <= 0 || !registry) return;
    const fw::Color faint = fx::GlowWhite(bigcrawler::FaintGlowAlpha);
    auto crawl = [&](fw::Vector2 at, SheetCell cell, fw::SpriteEffects flip) {
        DrawFrame(batch, registry->Get(asset::AssetBigCrawlerSheet), CrawlSheet, at, cell,
                  {.Colour = faint, .Rotation = SurfaceAngle, .Effects = flip, .Depth = 1.0f});
    };
    if (HangFrames > 0) {
        if (Health > 0)
            crawl(Position - fw::Vector2(0.0f, bigcrawler::HangDrawRise), ClingingPose, fw::SpriteEffects::None);
        else
            crawl(Position, {Frame, Row}, fw::SpriteEffects::None);
    } else if (Dropping) {
        DrawFrame(batch, registry->Get(asset::AssetBigCrawlerDropSheet), DropSheet,
                  Position - fw::Vector2(0.0f, bigcrawler::DropDrawRise), {Frame, Row},
                  {.Colour = faint, .Depth = 1.0f});
    } else {
        crawl(Position, {Frame, Row}, Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally);
    }
}

namespace {
namespace bigcrawler {

void TakeStartVelocity(BigCrawler& f) { f.StartVelocity = f.Velocity; }

}  // namespace bigcrawler
}  // namespace

const FoeProperties& BigCrawler::FileProperties() {
    static const FoeProperties Properties{{
        // It turns round and round the walls in play: the file keeps how it was placed.
        FoeProperty::OfPlaced(&BigCrawler::PlacedFacing, &BigCrawler::Facing)
            .File(key::KeyBigFoeDirection, Stored::Int)
            .Pressed(fw::Keys::W, edit::Negate())
            .ThenOnKey(+[](BigCrawler& f) {
                fw::Vector2& placed = f.PlacedVelocity.Of(f.Velocity);
                placed = -placed;
                f.Velocity = placed;
            })
            .Shows(panel::Line1, "Direction (W): "),
        FoeProperty::OfPlaced(&BigCrawler::PlacedSurface, &BigCrawler::SurfaceAngle)
            .File(key::KeyBigFoeOrientation, Stored::Decimal),
        // Its start velocity takes the whole velocity (the reader applies this name last).
        foefile::PlacedVelocity(Axis::Y)
            .ReadOnlyFile(key::KeyVelocityY, Stored::Speed)
            .ThenOnRead(bigcrawler::TakeStartVelocity),
    }};
    return Properties;
}

std::shared_ptr<Enemy> BigCrawler::PlacedFromPreview(const Enemy&, fw::Point at, const Level& level) {
    constexpr int Cell = Level::CellSize;
    constexpr float PlacedSpeed = 1.5f;
    const int y = at.Y / Cell * Cell + Cell / 2;
    const int column = at.X / Cell;
    const int row = y / Cell;
    const fw::Vector2 place(static_cast<float>(at.X), static_cast<float>(y));
    if (level.Collision(row + 1, column) == collision::Solid) {
        auto crawler = std::make_shared<BigCrawler>(place, 1, fw::Vector2(PlacedSpeed, 0.0f));
        crawler->SurfaceAngle = 0.0f;
        return crawler;
    }
    if (level.Collision(row - 1, column) == collision::Solid) {
        auto crawler = std::make_shared<BigCrawler>(place, 1, fw::Vector2(-PlacedSpeed, 0.0f));
        crawler->SurfaceAngle = fw::Pi;
        return crawler;
    }
    return nullptr;
}

}  // namespace game
