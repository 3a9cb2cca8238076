#include "enemies/bosses/DeepWarden.h"

#include <memory>
#include <string>

#include "combat/EffectSupport.h"
#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "enemies/LevelFoes.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "level/SceneryProp.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/StoryBeat.h"
#include "objects/features/ItemPickup.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deepwarden {

constexpr int DefeatedStoryBeat = StoryBeat::DeepGuardianDefeated;
constexpr float IdleFrameMs = 220.0f;
constexpr int IdleRow = 1;
constexpr int FirstIdleFrame = 5;
constexpr int LastIdleFrame = 6;
constexpr SheetAnimation IdlePose{.FrameMs = IdleFrameMs, .First = FirstIdleFrame, .Last = LastIdleFrame};
constexpr int FirstCounter = 12;  // appearances before the next draw: 12 to 15
constexpr int CounterEnd = 16;
constexpr float Gravity = 0.2f;
constexpr float FallCap = 5.0f;  // gravity adds while the fall is slower than this
constexpr float LandedSpeed = 1.0f;
constexpr float RidingSpeed = 4.0f;
constexpr int PlatformStrip = 16;  // a platform is tested as this high
constexpr int RideFrames = 2;
constexpr int SlamGroundFrame = 4;  // landing shows this slam frame
constexpr int SlamFallFrame = 2;    // gravity acts in the slam from this frame on
constexpr int BlastEvery = 50;      // dying frames between blasts
constexpr int LastBlast = 250;
constexpr int BigDebrisScatter = 64;

// Removes every entry whose kind name holds one of the fragments, stepping back after each removal.
template <class T>
void RemoveNamed(std::vector<std::shared_ptr<T>>& list, const char* a, const char* b) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const std::shared_ptr<T>& item = list[static_cast<size_t>(i)];
        if (!item) continue;
        if (item->Kind.find(a) == std::string::npos && (!b || item->Kind.find(b) == std::string::npos)) continue;
        list.erase(list.begin() + i);
        --i;
    }
}

}  // namespace deepwarden
}  // namespace

DeepWarden::DeepWarden(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindDeepWarden, fw::Vector2(64.0f, 64.0f), DefaultHealth, {0}, 0}) {
    Target = position;
    AppearCounter = GameState::SharedRandom.Next(deepwarden::FirstCounter, deepwarden::CounterEnd);
    ArmToggle = true;
    Texture = LoadSheet(asset::AssetDeepWardenBody);
    RingTexture = LoadSheet(asset::AssetDeepWardenRing);
    SlamTexture = LoadSheet(asset::AssetDeepWardenSlam);
    WarpTexture = LoadSheet(asset::AssetDeepWardenWarp);
    ArmTexture = LoadSheet(asset::AssetDeepWardenArm);
    FlashTexture = LoadSheet(asset::AssetDeepWardenFlash);
    Show(Clock(), deepwarden::FirstIdleFrame);
    // It faces nowhere until its first slam ends.
    Facing = 0;
    Flip = fw::SpriteEffects::None;
}

void DeepWarden::Update(const fw::GameTime& gameTime) {
    const int ms = ElapsedMs(gameTime);
    if (Dying > 0) {
        DyingUpdate(gameTime);
        return;
    }
    if (ActionIndex == Waiting) {
        Idle(ms);
        return;
    }
    if (RideTimer > 0) RideTimer -= 1;
    StepSequencer();
    RunClock(Clock(), static_cast<float>(ms));
    RunAction(gameTime);
    if (AppearCounter < 1)
        AppearCounter = GameState::SharedRandom.Next(deepwarden::FirstCounter, deepwarden::CounterEnd);
    if (!IsAction(DeepWardenAction::Ring)) Move();
    Flip = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

// Before the fight it idles on frames 5 and 6 of its second row; the base update does not run, so
// the flash stands still and it cannot die.
void DeepWarden::Idle(int ms) {
    Row = deepwarden::IdleRow;
    CurrentAction = static_cast<int>(DeepWardenAction::Rest);
    Advance(Clock(), deepwarden::IdlePose, static_cast<float>(ms));
}

void DeepWarden::OnActionStart(int) { Restart(Clock(), 0); }

void DeepWarden::TurnPlatforms(float speed) {
    if (Level* level = GameState::CurrentLevel.get())
        levelquery::ForEvery<RotatingPlatform>(*level, [speed](RotatingPlatform& p) { p.Parameter.X = speed; });
}

// Gravity in the actions that fall, then a vertical pass over the tiles, one over the platforms, and a
// horizontal pass that only pushes it out of walls. Only solid cells count; the window is clipped to
// the grid.
void DeepWarden::Move() {
    const bool slamHangs = IsAction(DeepWardenAction::Slam) && Frame < deepwarden::SlamFallFrame;
    const bool warping = IsAction(DeepWardenAction::Vanish) || IsAction(DeepWardenAction::Appear);
    if (!slamHangs && !warping) {
        Position.Y += Velocity.Y;
        if (Velocity.Y < deepwarden::FallCap) Velocity.Y += deepwarden::Gravity;
    }
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow cells = CellWindow::Around(Position, 2, 3, 3, 3, grid);
    OnGround = false;
    const fw::Rectangle box(fw::Trunc(Position.X) - Half, fw::Trunc(Position.Y) - Half, 2 * Half, 2 * Half);
    foegrid::ForEachCellMet(grid, cells, box, foegrid::IsSolid, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        if (Position.Y - static_cast<float>(Half) <= top) {
            if (IsAction(DeepWardenAction::Slam) && Frame < deepwarden::SlamGroundFrame)
                Show(Clock(), deepwarden::SlamGroundFrame);  // the slam meets the ground
            OnGround = true;
            Position.Y = top - static_cast<float>(Half);
            Velocity.Y = deepwarden::LandedSpeed;
        } else {
            Velocity.Y = 0.0f;
            Position.Y = top + static_cast<float>(foegrid::Tile + Half);
        }
    });
    PlatformPass();
    Position.X += Velocity.X;
    const fw::Rectangle side(fw::Trunc(Position.X) - Half, fw::Trunc(Position.Y) - Half, 2 * Half, 2 * Half);
    foegrid::ForEachCellMet(grid, cells, side, foegrid::IsSolid, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        const bool fromLeft = Position.X <= left;
        Position.X = fromLeft ? left - static_cast<float>(Half) : left + static_cast<float>(foegrid::Tile + Half);
        if ((fromLeft && Velocity.X > 0.0f) || (!fromLeft && Velocity.X < 0.0f)) Velocity.X = -Velocity.X;
    });
}

// It stands on any platform under its lower half and rides it at the offset it landed with.
void DeepWarden::PlatformPass() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const fw::Rectangle lower(fw::Trunc(Position.X) - Half, fw::Trunc(Position.Y), 2 * Half, Half);
    levelquery::ForEvery<RotatingPlatform>(*level, [&](RotatingPlatform& p) {
        const fw::Rectangle strip(fw::Trunc(p.Position.X), fw::Trunc(p.Position.Y), fw::Trunc(p.Size.X),
                                  deepwarden::PlatformStrip);
        if (!strip.Intersects(lower)) return;
        if (IsAction(DeepWardenAction::Slam) && Frame < deepwarden::SlamGroundFrame)
            Show(Clock(), deepwarden::SlamGroundFrame);  // the slam meets the platform
        OnGround = true;
        Position.Y = static_cast<float>(fw::Trunc(p.Position.Y) - Half);
        if (RideTimer == 0)
            RideOffset = fw::Trunc(p.Position.X) - fw::Trunc(Position.X);
        else
            Position.X = p.Position.X - static_cast<float>(RideOffset);
        Velocity.Y = deepwarden::RidingSpeed;
        RideTimer = deepwarden::RideFrames;
    });
}

// The frame's hit, except that damage counts only once the last damaging hit's flash has fallen below
// 50 ms; the cue, the heavy shots' bonus and the shot's end come either way.
void DeepWarden::TakeHit(Projectile& shot) {
    if (Health < 1 || ActionIndex < 0) return;
    if (HitFlash < FlashGuardMs) {
        Health -= shot.BossesTakeFixedDamage() ? DroppedShotDamage : shot.Damage;
        HitFlash = FrameHitFlashMs;
    }
    GameState::PlaySound(HitCue(), Position);
    if (shot.BossesStopItForBonus()) {
        shot.Alive = false;
        Health -= HeavyShotBonus;
        GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(shot.Position));
    } else {
        shot.SpawnImpactDebris(0, shot.Position);
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

// Harmless while it is a shimmer (vanishing, appearing) and while a slam still hangs in the air.
void DeepWarden::TouchPlayer() {
    if (IsAction(DeepWardenAction::Vanish) || IsAction(DeepWardenAction::Appear)) return;
    if (IsAction(DeepWardenAction::Slam) && Frame <= deepwarden::SlamFallFrame) return;
    if (Player* player = GameState::PlayerInstance.get()) player->TakeDamage(TouchDamage, 0, fw::Vector2(0.0f, 0.0f));
}

void DeepWarden::Die() {
    if (Dying > 0) return;  // once: the dying phase never calls it again
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(AchievementId());
    story::Take(deepwarden::DefeatedStoryBeat, story::ByFoe);
    Dying = 1;
    DeathPoint = Position;
    Level* level = GameState::CurrentLevel.get();
    if (level) {
        levelquery::ForEvery<RotatingPlatform>(*level, [](RotatingPlatform& p) {
            p.Parameter.X = 0.0f;
            p.ChargeTimer = 0;  // an armed platform no longer bursts
        });
    }
    ClearShots();
    if (level) KillFoesOfOtherKinds(*level, *this);
    if (GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = true;
    if (!level) return;
    deepwarden::RemoveNamed(level->Scenery, SceneryFragmentA, SceneryFragmentB);
    deepwarden::RemoveNamed(level->Decorations, DecorationFragment, nullptr);
    CollisionGrid& grid = level->Collision;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Columns(); ++c)
            if (grid(r, c) == collision::Hazard) grid.Set(r, c, collision::Empty);
}

bool DeepWarden::IsBlastFrame(int dying) const {
    return dying > 0 && dying <= deepwarden::LastBlast && dying % deepwarden::BlastEvery == 0;
}

std::vector<const char*> DeepWarden::AfterBurstCues() const { return {cue::CueDeepWardenWreck}; }

// The reward giver stands where the boss was; nothing throws it.
void DeepWarden::LeaveReward() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto shop = std::make_shared<ItemPickup>(Position);
    shop->ItemId = RewardOffer;
    level->Objects.push_back(shop);
}

std::vector<BossFrame::DebrisPiece> DeepWarden::Wreck() const {
    std::vector<DebrisPiece> pieces = {{520, 48, 48, true, deepwarden::BigDebrisScatter},
                                       {521, 48, 48, true, deepwarden::BigDebrisScatter}};
    for (int kind : {521, 522, 523, 524, 524, 525, 526, 526, 527}) pieces.push_back({kind, 32, 32, false, 0});
    return pieces;
}

}  // namespace game
