/*
 * Lets crawlers out of a strip in waves. While the camera is near, Update throws a spark, animates
 * the strip and either counts up to the next wave or runs WaveStep. WaveStep picks a spot and a
 * direction, counts the rise and calls Release to put the crawler in the level. ReleaseOffset,
 * ReleaseCountdown and Facing carry the rising crawler between these steps and Draw, and they have
 * room for just one at a time.
 */
#include "enemies/spawners/CrawlerHatch.h"

#include "combat/Particle.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/spawners/SpawnerWindow.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace crawlerhatch {
constexpr float StripRise = 4.0f;  // the strip's segments are drawn from this far above the centre
constexpr float CapWidth = 64.0f;  // one segment in world units
constexpr float SparkDepth = 70.6456f;
constexpr float ReleaseSpeed = 1.5f;
constexpr float LetOutRise = 32.0f;  // a released crawler's centre above the strip's centre line
constexpr float RiserDepthBelow = 3.76f;
}  // namespace crawlerhatch

}  // namespace

CrawlerHatch::CrawlerHatch(fw::Vector2 position) {
    KindName = kind::KindCrawlerHatch;
    Position = SpawnPosition = position;
    Size = {192.0f, 16.0f};
    Depth = 93.0f + static_cast<float>(GameState::SharedRandom.Next(0, 100)) / 100.0f;
    Health = 10;
    Facing = 1;
    Texture = LoadSheet(asset::AssetCrawlerRising);
    LeftCapTexture = LoadSheet(asset::AssetHatchLeft);
    RightCapTexture = LoadSheet(asset::AssetHatchRight);
    MiddleTexture = LoadSheet(asset::AssetHatchMiddle);
}

// Draws a strip 192 wide whatever Size.X holds: the ends start at -96 and 32 with one middle piece
// at -32, all on the first frame.
void CrawlerHatch::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, LeftCapTexture, SegmentSheet, at + fw::Vector2(-96.0f, -crawlerhatch::StripRise), 0,
              {.Depth = Depth});
    DrawFrame(batch, MiddleTexture, SegmentSheet, at + fw::Vector2(-32.0f, -crawlerhatch::StripRise), 0,
              {.Depth = Depth});
    DrawFrame(batch, RightCapTexture, SegmentSheet, at + fw::Vector2(32.0f, -crawlerhatch::StripRise), 0,
              {.Depth = Depth});
}

void CrawlerHatch::DrawStrip(fw::SpriteBatch& batch, fw::Color colour, float depth) const {
    const float w = Size.X;
    auto segment = [&](const std::shared_ptr<fw::Texture2D>& texture, fw::Vector2 offset) {
        DrawFrame(batch, texture, SegmentSheet, Position + offset, Frame, {.Colour = colour, .Depth = depth});
    };
    segment(LeftCapTexture, {-w / 2.0f, -crawlerhatch::StripRise});
    // The two ends take 128 units and each middle piece 64. A width of 320 gives three middles at
    // -96, -32 and 32 between ends at -160 and 96. The pieces meet without a gap only when the
    // width is 128 plus a whole multiple of 64.
    const int middles = (static_cast<int>(w) - 128) / 64;
    for (int i = 0; i < middles; ++i)
        segment(MiddleTexture, {-(w - 128.0f) / 2.0f + 64.0f * static_cast<float>(i), -crawlerhatch::StripRise});
    segment(RightCapTexture, {w / 2.0f - crawlerhatch::CapWidth, -crawlerhatch::StripRise});
}

void CrawlerHatch::Draw(fw::SpriteBatch& batch) {
    const float w = Size.X;
    DrawStrip(batch, fw::Color::White(), Depth);
    if (ReleaseCountdown > 0) {
        // The crawler comes up through the slit: its foot stays on the strip, more of it shows.
        const fw::Vector2 at =
            Position - fw::Vector2(w / 2.0f, 0.0f) +
            fw::Vector2(static_cast<float>(ReleaseOffset), 32.0f - static_cast<float>(ReleaseCountdown));
        // At a countdown of 20 the picture sits 12 units below the strip's centre and shows 5
        // texture rows more than its base height; the integer division adds a row every fourth
        // update.
        DrawFrame(batch, Texture,
                  RiserSheet.WithFrameSize(RiserSheet.FrameWidth, RiserSheet.FrameHeight + ReleaseCountdown / 4), at, 0,
                  {.Effects = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally,
                   .Depth = Depth - crawlerhatch::RiserDepthBelow});
    }
}

void CrawlerHatch::Update(const fw::GameTime& gameTime) {
    // Away from the camera the hatch stands still, its interval and a half-risen crawler included,
    // and goes on from there later.
    if (!spawner::NearCamera(Position)) return;
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    Sparks();
    Advance(Clock(), SegmentSheet, static_cast<float>(ms));
    if (Releasing) {
        WaveStep();
    } else if (IntervalTimer >= static_cast<float>(ReleaseInterval)) {
        Releasing = true;
        // Each release uses two counts, and the extra one lets the last crawler out before the
        // wave closes. For three crawlers the counter starts at 7: a rise begins at 6, 4 and 2,
        // and the step to 1 ends the wave.
        WaveCounter = 2 * ReleasesPerWave + 1;
    } else {
        IntervalTimer += static_cast<float>(ms);
    }
}

void CrawlerHatch::Sparks() {
    fw::Random& random = GameState::SharedRandom;
    const int half = static_cast<int>(Size.X) / 2;
    const float x = static_cast<float>(random.Next(-half, half));
    const float rise = -0.5f - static_cast<float>(random.NextDouble());
    const float fade = static_cast<float>(random.Next(222, 300));
    const int rate = random.Next(4, 10);
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + fw::Vector2(x, -crawlerhatch::StripRise), fw::Vector2(0.0f, rise), 1, 1, fade,
        fw::Color(0, 255, 0, 255), 1, kind::KindParticleFleck, crawlerhatch::SparkDepth, rate));
}

// Each wave announces a crawler every other half-step, lets it rise and then out, one at a time.
void CrawlerHatch::WaveStep() {
    // Releasing stays set here, so once the supply is used up no new interval is counted, while
    // the strip goes on sparking.
    if (ReleasesLeft < 1) return;  // spent
    const Level* level = GameState::CurrentLevel.get();
    // Setting the counter to 2 makes the next count close the wave, so the rest of it is dropped,
    // not postponed.
    if (level && level->Foes.size() > FoeLimit) WaveCounter = 2;  // a rising crawler still comes out
    if (ReleaseCountdown >= 1) {
        if (++ReleaseCountdown == RiseUpdates) Release();
        return;
    }
    --WaveCounter;
    fw::Random& random = GameState::SharedRandom;
    if (WaveCounter % 2 == 0) {
        // The offset is measured from the strip's left end and keeps the crawler's centre 32 units
        // inside either end: at a width of 192 it runs from 32 to about 160.
        ReleaseOffset = random.Next(0, static_cast<int>(Size.X) - 64) + 32;
        ReleaseCountdown = 1;
        if (const Camera* camera = GameState::CameraInstance.get())
            GameState::PlaySound(cue::CueCrawlerRise, camera->Position);  // always heard
        // Chosen when the rise starts and read again in Release, so the rising picture and the
        // released crawler face the same way.
        Facing = random.Next(0, 2) == 1 ? 1 : -1;
    }
    if (WaveCounter < 2) {
        Releasing = false;
        IntervalTimer = 0.0f;
    }
}

void CrawlerHatch::Release() {
    Level* level = GameState::CurrentLevel.get();
    if (level) {
        const fw::Vector2 at = Position - fw::Vector2(Size.X / 2.0f, 0.0f) +
                               fw::Vector2(static_cast<float>(ReleaseOffset), -crawlerhatch::LetOutRise);
        auto crawler = std::make_shared<BigCrawler>(
            at, Facing, fw::Vector2(Facing == 1 ? crawlerhatch::ReleaseSpeed : -crawlerhatch::ReleaseSpeed, 0.0f));
        fw::Random& random = GameState::SharedRandom;
        const int whole = random.Next(65, 80);
        crawler->Depth = static_cast<float>(whole) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
        level->Foes.push_back(crawler);
    }
    --ReleasesLeft;
    ReleaseOffset = 0;
    ReleaseCountdown = 0;
}

void CrawlerHatch::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (GameState::EffectPassMode <= 0) return;
    // Sharing DrawStrip keeps the glow on the strip's current width and frame.
    DrawStrip(batch, fw::Color::White() * 0.5f, 1.0f);
}

const FoeProperties& CrawlerHatch::FileProperties() {
    static const FoeProperties Properties{
        {
            foefile::VentWidth(),
            foefile::ReleaseCount(&CrawlerHatch::ReleasesPerWave, key::KeyCrawlerHatchCount),
            foefile::ReleaseInterval(&CrawlerHatch::ReleaseInterval, key::KeyCrawlerHatchInterval),
            foefile::ReleaseSupply(&CrawlerHatch::ReleasesLeft, key::KeyCrawlerHatchSupply),
        },
        true};
    return Properties;
}

}  // namespace game
