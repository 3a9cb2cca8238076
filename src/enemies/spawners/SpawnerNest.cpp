#include "enemies/spawners/SpawnerNest.h"

#include "enemies/shooters/LevelGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace spawnernest {

constexpr float HalfSize = 96.0f;   // the nest's corner lies this far up and left of its centre
constexpr float InnerLeft = 12.0f;  // the inner part stands inset under the lid...
constexpr float InnerTop = 60.0f;   // ...and this far below the corner when shut
constexpr float LidDepthStep = 5.0f;
constexpr float StandDepthStep = 5.2f;
constexpr int MinionEmergeMin = 30;  // updates
constexpr int MinionEmergeMax = 100;

float Whole(int n) { return static_cast<float>(n); }

}  // namespace spawnernest
}  // namespace

SpawnerNest::SpawnerNest(fw::Vector2 position) {
    KindName = kind::KindSpawnerNest;
    Position = SpawnPosition = position;
    Size = {192.0f, 192.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    Texture = LoadSheet(asset::AssetSpawnerNestInner);
    LidTexture = LoadSheet(asset::AssetSpawnerNestLid);
    StandTexture = LoadSheet(asset::AssetSpawnerNestStand);
}

void SpawnerNest::DrawParts(fw::SpriteBatch& batch, fw::Vector2 at) const {
    const fw::Vector2 corner = at - fw::Vector2(spawnernest::HalfSize, spawnernest::HalfSize);
    const float lift = static_cast<float>(LidOpening);
    // The inner part rises out of the stand as the lid lifts: more of it shows, its foot stays put.
    DrawFrame(batch, Texture, InnerSheet.WithFrameSize(InnerSheet.FrameWidth, LidOpening / 4 + InnerSheet.FrameHeight),
              corner + fw::Vector2(spawnernest::InnerLeft, spawnernest::InnerTop - lift), 0, {.Depth = Depth});
    DrawFrame(batch, LidTexture, LidSheet, corner + fw::Vector2(0.0f, -lift), 0,
              {.Depth = Depth + spawnernest::LidDepthStep});
    DrawFrame(batch, StandTexture, StandSheet, corner + fw::Vector2(0.0f, spawnernest::HalfSize), 0,
              {.Depth = Depth + spawnernest::StandDepthStep});
}

void SpawnerNest::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawParts(batch, at); }

void SpawnerNest::Draw(fw::SpriteBatch& batch) { DrawParts(batch, Position); }

void SpawnerNest::Update(const fw::GameTime& gameTime) {
    if (LidOpening >= 1 && LidOpening <= LidOpen - 1) {
        LidOpening += LidRising ? LidStep : -LidStep;
        return;
    }
    if (LidOpening == LidOpen) {
        if (--HoldFrames == HoldEnd) {
            LidRising = false;
            LidOpening = LidOpen - LidStep;
            IntervalTimer = 0.0f;
        }
        return;
    }
    if (IntervalTimer < static_cast<float>(ReleaseInterval)) {
        IntervalTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
        return;
    }
    IntervalTimer = 0.0f;
    const Level* level = GameState::CurrentLevel.get();
    // A crowded level: the lid stays shut and the nest tries again a full interval later.
    if (!level || level->Foes.size() > MaxFoesBeforeRelease) return;
    LidOpening = LidStep;
    LidRising = true;
    HoldFrames = HoldStart;
    for (int k = 0; k < ReleasesPerWave; ++k) Release();
}

void SpawnerNest::Release() const {
    fw::Random& random = GameState::SharedRandom;
    const float x = spawnernest::Whole(random.Next(-40, 60));
    const float y = spawnernest::Whole(random.Next(-60, 20));
    auto gunner = std::make_shared<LevelGunner>(Position + fw::Vector2(x, y));
    // It will wander well to one side of the nest, above it more often than below.
    const float b =
        random.Next(0, 5) >= 3 ? spawnernest::Whole(random.Next(40, 100)) : spawnernest::Whole(random.Next(-180, -120));
    const float a = random.Next(0, 5) >= 3 ? spawnernest::Whole(random.Next(180, 240))
                                           : spawnernest::Whole(random.Next(-240, -180));
    gunner->SpawnPosition = Position + fw::Vector2(a, b);
    const float whole = spawnernest::Whole(random.Next(0, 5));
    gunner->Depth = Depth + whole + spawnernest::Whole(random.Next(0, 100)) / 100.0f;
    gunner->EmergeFrames = random.Next(spawnernest::MinionEmergeMin, spawnernest::MinionEmergeMax);
    GameState::CurrentLevel->Foes.push_back(gunner);
}

const FoeProperties& SpawnerNest::FileProperties() {
    static const FoeProperties Properties{{
        foefile::ReleaseCount(&SpawnerNest::ReleasesPerWave, key::KeyNestCount),
        foefile::ReleaseInterval(&SpawnerNest::ReleaseInterval, key::KeyNestInterval),
    }};
    return Properties;
}

}  // namespace game
