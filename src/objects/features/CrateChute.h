// A hatch in a ceiling that lets a crate drop every few seconds while the player is below it and
// near. The crates are the foe list's falling crates; the chute only makes them.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class CrateChute : public LevelObject {
public:
    static constexpr SpriteSheet HatchSheet{.FrameWidth = 16, .FrameHeight = 8};  // shut, then open
    static constexpr int IntervalMs = 2400;                                       // between two crates
    static constexpr int OpenMs = 400;                                            // the hatch shows open after a drop
    static constexpr float ReachX = 640.0f;      // the player's centre within this to either side
    static constexpr float ReachBelow = 900.0f;  // and no further below its top

    explicit CrateChute(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override { DrawPreview(batch, Position); }
    void Update(const fw::GameTime& gameTime) override;

    int TickMs = 0;  // toward the next crate

private:
    bool PlayerNear() const;
};

}  // namespace game
