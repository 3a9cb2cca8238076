// A fixture that releases waves of flyers from one of its ends. It cannot be hurt, never dies and is
// harmless to touch; it waits while out of view.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"

namespace game {

class FlyerNest : public Enemy {
public:
    // The values its level file keeps and the editor tunes.
    static const FoeProperties& FileProperties();
    // Each end part, placed by its corner.
    static constexpr SpriteSheet PartSheet{.FrameWidth = 9, .FrameHeight = 18};
    static constexpr int UpdatesPerRelease = 30;
    static constexpr size_t FoeLimit = 200;           // no release while the level holds more foes
    static constexpr float RangeBeyondWidth = 28.0f;  // a flyer flies the nest's width and this

    explicit FlyerNest(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // No base update: it never dies.
    void Update(const fw::GameTime& gameTime) override;

    int ReleasesPerWave = 1;     // a level property can set it
    int ReleaseInterval = 2000;  // ms between waves; a level property can set it
    float IntervalTimer = 0.0f;  // ms since the last wave ended
    bool Releasing = false;
    int WaveCounter = 0;  // counts a running wave down

private:
    void DrawParts(fw::SpriteBatch& batch, fw::Vector2 at) const;
    void Release();
};

}  // namespace game
