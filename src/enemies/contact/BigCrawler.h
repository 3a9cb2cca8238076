// The big armoured crawler: it creeps round the solid cells of the grid, floors, walls and ceilings,
// clockwise (facing 1) or counter-clockwise (-1). On a floor it turns toward a player level with it
// and lobs shots at him; on a ceiling it waits for him to pass below, drops, and crawls on from where
// it lands. Every shot hurts it; it breaks up into tumbling debris over ten frames.
//
// Its state lives in Row (also the sheet row): outside a drop 0 attack, 1 break-up, 2 crawl; during a
// drop 0 fall, 1 landing (or breaking up). It keeps running out of view while it drops.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class Level;

class CollisionGrid;

// Stored kind name: "BigFoe158".
class BigCrawler : public Enemy {
public:
    // What a room asks of its crawlers (level/RoomRules.h).
    struct Rules {
        bool DropsFromFar = false;  // on a ceiling it drops on a player up to FarDropRange below
    };

    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // It stands in the middle of its cell row on the floor below, walking right, or else under the
    // ceiling above, walking left; with neither it has nothing to cling to and none is placed.
    // The foe a click of the foe editor places from the preview at `at`.
    static std::shared_ptr<Enemy> PlacedFromPreview(const Enemy& preview, fw::Point at, const Level& level);
    static constexpr int AttackState = 0;   // also the fall during a drop
    static constexpr int BreakUpState = 1;  // also the landing during a drop
    static constexpr int CrawlState = 2;

    static constexpr int StartHealth = 8;
    static constexpr int ContactDamage = 4;
    static constexpr float FlashMs = 100.0f;
    static constexpr int HangUpdates = 30;     // a drop clings this long before it falls
    static constexpr float FallStep = 20.0f;   // world units per update while it falls
    static constexpr float DropShift = 10.0f;  // the body lets go of the ceiling this far
    static constexpr float NearDropRange = 400.0f;
    static constexpr float FarDropRange = 800.0f;  // where the room asks it (Rules)
    static constexpr size_t ShotCrowd = 50;        // no attack of its own while this many shots fly
    // Its pictures, each turned about its frame's centre: the crawl sheet (a row per state; the
    // clinging pose is a break-up frame) and the drop's sheet (a row per state of the drop).
    static constexpr SpriteSheet CrawlSheet{.FrameWidth = 48, .FrameHeight = 48, .Origin = {24.0f, 24.0f}};
    static constexpr SpriteSheet DropSheet{.FrameWidth = 58, .FrameHeight = 71, .Origin = {29.0f, 35.0f}};
    static constexpr SheetCell ClingingPose{2, BreakUpState};

    BigCrawler(fw::Vector2 position, int direction, fw::Vector2 velocity);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // In the lit rooms a faint copy of its picture: the clinging, dropping or crawling pose.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;
    // Every shot is stopped and every hit counts; it restarts the attack (or the fall) animation.
    void TakeHit(Projectile& shot) override;
    void Update(const fw::GameTime& gameTime) override;
    void TouchPlayer() override;
    // An explosion breaks it up at once, except in the one frame where it is already starting to.
    void OnAreaHit() override;
    bool RunsOffView() const override { return Dropping; }
    // A crawler placed on a floor moves the way its direction says, whatever velocity it was made with.
    void PropertiesRead() override;

    // Alive off and the kill counted.
    void Finish();
    // One puff on the side it clings to.
    void SpawnSmoke();
    // Four puffs in one corner (1 top left, 2 top right, 3 bottom right, 4 bottom left) of the cell.
    void SpawnSmokeBig(int corner, int column, int row);

    fw::Vector2 StartVelocity;
    float WanderTimer = 1000.0f;    // ms to the next chance of a turn-around
    bool LandingCueDone = false;    // a landing makes no crash while set
    float SurfaceAngle = 0.0f;      // the side its surface is on: 0 below, pi above, -pi/2 right, pi/2 left
    PlacedValue<int> PlacedFacing;  // its direction and surface as placed: the file keeps these
    PlacedValue<float> PlacedSurface;
    bool SecondDropCueDone = false;  // each drop cue sounds at a foe's first drop only
    bool FirstDropCueDone = false;
    bool Dropping = false;  // hanging, falling or landing
    int HangFrames = 0;     // updates left before the fall
    float CrawlSpeed = 1.5f;
    int ShotCooldown = 0;  // updates; no attack starts while above 0
    int TurnCooldown = 0;  // updates; no turn toward the player and no attack start while above 0

private:
    void AttackStep();
    void FireLobbedShot();
    void BreakUpStep();
    void DebrisPairs(int pairs);
    bool CrawlStep();
    void FacePlayerSteps();
    void TurnAround();
    void DropTrigger();
    void WanderStep(int ms);
    void DropStep();
    // The break-up's step while it drops: debris (and loot, falling) at its middle frames, gone at its end.
    void BreakUpDropping(bool withLoot);
    void TileStep();
    void LandingPass(const CollisionGrid& grid);
    void CrawlPass(const CollisionGrid& grid);
    void WallHit(int column, int row, bool horizontally);
    void CornerWrap(const CollisionGrid& grid);
    void PlayfieldClamp();
    bool FellBelowPlayfield() const;
};

}  // namespace game
