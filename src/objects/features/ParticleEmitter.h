// An invisible box that keeps releasing smoke, sparks or small debris from random points inside
// it, a number of bursts per second, for as long as it is in the level.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

// What one burst releases (any other value releases debris).
struct ParticleEmitterMode {
    static constexpr int Smoke = 0;         // white smoke of the first smoke kind
    static constexpr int SmokeAlt = 1;      // white smoke of the second smoke kind
    static constexpr int Sparks = 2;        // one-pixel sparks flying in the emitter's direction
    static constexpr int Debris = 3;        // small tumbling pieces flying in that direction
    static constexpr int SmokeAltDark = 4;  // dark grey smoke of the second kind
};

class ParticleEmitter : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    ParticleEmitter(fw::Vector2 position, fw::Vector2 size);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Only in the level-object editor: the emitter is invisible in play.
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;

    int Rate = 1;          // bursts per second; 0 or less makes none
    int Count = 1;         // items per burst
    int ParticleRate = 1;  // handed to each particle (frames per second of smoke, fading of sparks)
    int Mode = ParticleEmitterMode::Debris;
    float Angle = 180.0f;     // direction of sparks and debris in degrees: 0 up, 90 right
    int Spread = 1;           // random deviation of that direction in degrees, never negative
    float BurstTimer = 0.0f;  // ms toward the next burst

private:
    void Release();
    fw::Vector2 Heading();
};

}  // namespace game
