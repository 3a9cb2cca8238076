// The crawler hive: a mound that drops big crawlers from above itself in timed waves while the camera
// is near it. It cannot be hit, does not hurt, and is never removed.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

// Stored kind name: "Foe162".
class CrawlerHive : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    static constexpr int UpdatesPerRelease = 30;
    static constexpr size_t FoeLimit = 200;      // no release while the level holds more foes
    static constexpr float ReleaseRise = 64.0f;  // crawlers start this far above its centre
    static constexpr SpriteSheet PictureSheet{.FrameWidth = 32, .FrameHeight = 38, .Origin = {16.0f, 19.0f}};

    explicit CrawlerHive(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // No base update: it never dies.
    void Update(const fw::GameTime& gameTime) override;
    bool SkippedByMissiles() const override { return true; }

    int ReleaseInterval = 6000;  // ms from a wave's end to the next; a level property can set it
    float IntervalTimer = 0.0f;  // ms since the last wave ended
    int ReleasesPerWave = 2;     // a level property can set it
    bool Releasing = false;
    int WaveCounter = 0;     // updates of the running wave, counted down
    int ReleasesLeft = 500;  // the whole budget; a level property can set it

private:
    void Release();
};

}  // namespace game
