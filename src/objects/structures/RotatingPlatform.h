// A jump-through platform that travels on a circle round a fixed centre, hanging from a chain drawn
// from a hub there, and carries a player standing on it. A boss fight may charge it: a charged
// platform shows a blinking sign and bursts into shots when its charge runs out or the player lands.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class RotatingPlatform : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: its pivot to the left of the click; the lowest digit key from 2 to 6
    // held makes that many platforms share the pivot, evenly spaced, the others appended first, each a
    // little deeper than the last.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr float RadiusBase = 60.0f;  // radius = RadiusBase + RadiusStep x RadiusSteps
    static constexpr float RadiusStep = 32.0f;
    static constexpr float Lift = 12.0f;       // the platform rides this far above its orbit point
    static constexpr float RiseLimit = -8.0f;  // rising this fast or faster he passes up through it
    static constexpr int StandFrames = 2;

    explicit RotatingPlatform(fw::Vector2 position);

    // (sin a, -cos a): 0 points up, a quarter turn right (radians).
    static fw::Vector2 DirectionFromAngle(float radians);

    void PlacedFromFile() override { Centre = Position; }  // where the file put it

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The orbit step and the charge's countdown.
    void Update(const fw::GameTime& gameTime) override;
    // The landing and carrying, in the vertical pass only.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> ChainTexture;
    std::shared_ptr<fw::Texture2D> HubTexture;
    std::shared_ptr<fw::Texture2D> WarningTexture;
    fw::Vector2 Centre;  // orbit centre
    // The file keeps its orbit centre; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { Centre += delta; }
    fw::Vector2 FilePosition() const override { return Centre; }
    float Angle = 0.0f;       // degrees, 0 straight up, clockwise
    int RadiusSteps = 6;      // radius = 60 + 32 x steps
    int RiderOffset = 0;      // platform X - player X while he rides
    int StandTimer = 0;       // frames he counts as standing
    float StartAngle = 0.0f;  // degrees
    int ChargeTimer = 0;      // ms until it bursts; 0 uncharged

private:
    float Radius() const { return RadiusBase + RadiusStep * static_cast<float>(RadiusSteps); }
    void Burst();
};

}  // namespace game
