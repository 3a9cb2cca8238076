/*
 * Runs a wave cycle that pushes BigCrawler foes into the current level. Near the camera, Update
 * either counts IntervalTimer up to ReleaseInterval or counts WaveCounter down, calling Release at
 * multiples of UpdatesPerRelease. Away from the camera both counts stand still, so an interrupted
 * wave resumes where it stopped. Once ReleasesLeft is spent the waves still run, but add nothing.
 */
#include "enemies/spawners/CrawlerHive.h"

#include "enemies/contact/BigCrawler.h"
#include "enemies/spawners/SpawnerWindow.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace crawlerhive {

constexpr float ReleaseSpeed = 1.5f;

}  // namespace crawlerhive
}  // namespace

CrawlerHive::CrawlerHive(fw::Vector2 position) {
    KindName = kind::KindCrawlerHive;
    Position = SpawnPosition = position;
    Size = {128.0f, 146.0f};
    // Drawn in its own statement because C++ leaves the order of two calls within one sum open,
    // and both take from the shared random sequence.
    const int whole = GameState::SharedRandom.Next(0, 10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    Health = 10;
    Texture = LoadSheet(asset::AssetCrawlerHive);
}

void CrawlerHive::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PictureSheet, at, 0, {.Depth = Depth});
}

void CrawlerHive::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void CrawlerHive::Update(const fw::GameTime& gameTime) {
    if (!spawner::NearCamera(Position)) return;
    if (Releasing) {
        const Level* level = GameState::CurrentLevel.get();
        if (level && level->Foes.size() > FoeLimit) WaveCounter = 2;  // ends the wave without a release
        --WaveCounter;
        // With the default two releases the counter starts at 61: the wave's first update brings
        // it to 60 and releases, 30 releases again, and 29 ends the wave. Ending there keeps it
        // from reaching 0, which is also a multiple of 30.
        if (ReleasesLeft >= 1 && WaveCounter % UpdatesPerRelease == 0) Release();
        if (WaveCounter <= UpdatesPerRelease - 1) {
            Releasing = false;
            IntervalTimer = 0.0f;
        }
    } else if (IntervalTimer >= static_cast<float>(ReleaseInterval)) {
        Releasing = true;
        WaveCounter = UpdatesPerRelease * ReleasesPerWave + 1;
    } else {
        IntervalTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    }
}

// A crawler already falling from above the mouth; it lands and crawls off clockwise.
void CrawlerHive::Release() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    auto crawler = std::make_shared<BigCrawler>(Position + fw::Vector2(0.0f, -ReleaseRise), -1,
                                                fw::Vector2(crawlerhive::ReleaseSpeed, 0.0f));
    crawler->Dropping = true;
    crawler->Row = BigCrawler::AttackState;
    Show(*crawler, 1);  // released dropping: the fall from its second frame
    fw::Random& random = GameState::SharedRandom;
    const int whole = random.Next(0, 5);
    crawler->Depth = Depth - static_cast<float>(whole) - static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    level->Foes.push_back(crawler);
    // Spent only once a crawler has joined the level; the early return without a level leaves the
    // budget untouched.
    --ReleasesLeft;
}

const FoeProperties& CrawlerHive::FileProperties() {
    static const FoeProperties Properties{
        {
            foefile::ReleaseCount(&CrawlerHive::ReleasesPerWave, key::KeyCrawlerHiveCount),
            foefile::ReleaseInterval(&CrawlerHive::ReleaseInterval, key::KeyCrawlerHiveInterval),
            foefile::ReleaseSupply(&CrawlerHive::ReleasesLeft, key::KeyCrawlerHiveSupply),
        },
        true};
    return Properties;
}

}  // namespace game
