/*
 * Runs a hive as a two-phase timer: it waits ReleaseInterval milliseconds, then counts a wave down
 * in updates, letting out crawlers at even steps while the supply lasts. Both phases stand still
 * while the hive is away from the camera. A released crawler joins the current level's foes and
 * uses up one of ReleasesLeft.
 */
#include "enemies/foes2/Foe162.h"

#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/SpawnerWindow.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace Foe162File {
namespace {

constexpr float kHvHiveCrawlSpeed = 1.5f;

}  // namespace
}  // namespace Foe162File

Foe162::Foe162(fw::Vector2 position) {
    KindName = kind::KindFoe162;
    Position = SpawnPosition = position;
    Size = {128.0f, 146.0f};
    const int whole = MainGame::SharedRandom.Next(0, 10);
    // Next leaves out its upper bound, so the depth runs from 65.00 to 74.99.
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(MainGame::SharedRandom.Next(0, 100)) / 100.0f;
    Health = 10;
    Texture = LoadSheet(asset::AssetCrawlerHive);
}

void Foe162::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    batch.Draw(Texture, at, fw::Rectangle(0, 0, PictureWidth, PictureHeight), fw::Color::White(), 0.0f,
               fw::Vector2(PictureWidth / 2.0f, PictureHeight / 2.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void Foe162::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void Foe162::Update(const fw::GameTime& gameTime) {
    if (!spawner::NearCamera(Position)) return;
    if (Releasing) {
        const Level* level = MainGame::CurrentLevel.get();
        if (level && level->Foes.size() > FoeLimit) WaveCounter = 2;  // ends the wave without a release
        --WaveCounter;
        // A spent supply only stops the releases; waves keep running their full length.
        if (ReleasesLeft >= 1 && WaveCounter % UpdatesPerRelease == 0) Release();
        if (WaveCounter <= UpdatesPerRelease - 1) {
            Releasing = false;
            IntervalTimer = 0.0f;
        }
    } else if (IntervalTimer >= static_cast<float>(ReleaseInterval)) {
        Releasing = true;
        // With two releases per wave and n updates per release, the counter starts at 2n + 1,
        // releases at 2n and n, and ends the wave at n - 1. The extra 1 is taken off before the
        // first test.
        WaveCounter = UpdatesPerRelease * ReleasesPerWave + 1;
    } else {
        IntervalTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    }
}

// A crawler already falling from above the mouth; it lands and crawls off clockwise.
void Foe162::Release() {
    Level* level = MainGame::CurrentLevel.get();
    if (!level) return;
    auto crawler = std::make_shared<BigFoe158>(Position + fw::Vector2(0.0f, -ReleaseRise), -1,
                                               fw::Vector2(Foe162File::kHvHiveCrawlSpeed, 0.0f));
    // Dropping also makes RunsOffView true, so the crawler goes on falling out of view.
    crawler->Dropping = true;
    crawler->Row = BigFoe158::AttackState;
    crawler->Frame = 1;
    fw::Random& random = MainGame::SharedRandom;
    const int whole = random.Next(0, 5);
    // Less than 5 is taken off, and never a negative amount, so its depth never exceeds the
    // hive's.
    crawler->Depth = Depth - static_cast<float>(whole) - static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    level->Foes.push_back(crawler);
    --ReleasesLeft;
}

const FoeProperties& Foe162::FileProperties() {
    static const FoeProperties properties{
        {
            foefile::ReleaseCount(&Foe162::ReleasesPerWave, key::KeyFoe162Count),
            foefile::ReleaseInterval(&Foe162::ReleaseInterval, key::KeyFoe162Interval),
            foefile::ReleaseSupply(&Foe162::ReleasesLeft, key::KeyFoe162Supply),
        },
        true};
    return properties;
}

}  // namespace game
