// What the two jet vents share: a base and a jet column drawn from one frame index, the frame steps
// of idling, erupting and dying down, the particles from the mouth, and the contact rules by the way
// the vent points (1 up, 2 right, 3 down, 4 left). The kinds give the clock that starts and ends an
// eruption and the way they point.
#pragma once

#include <memory>

#include "objects/LevelObject.h"

namespace game {

class Player;

class JetVentBase : public LevelObject {
public:
    static constexpr int PhaseIdle = 0;
    static constexpr int PhaseErupting = 1;
    static constexpr int PhaseDyingDown = 2;
    // Its frames from their corners, turned with the vent: the base and the column of air above it,
    // one frame index for both. Idle it loops its first two.
    static constexpr SpriteSheet BaseSheet{
        .FrameWidth = 44, .FrameHeight = 32, .Animation = {.FrameMs = 50.0f, .Last = 1}};
    static constexpr SpriteSheet ColumnSheet{.FrameWidth = 31, .FrameHeight = 91};

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The frame step, the kind's clock, then the particles.
    void Update(const fw::GameTime& gameTime) override;
    // The base is solid at its rims and from the side; the column and the mouth give the hazard.
    void OnTouch(const std::string& axis) override;

    // The way the vent points, 1..4; any other value is neither drawn nor touched.
    virtual int Orientation() const = 0;
    // The column blazes (frames 5, 6 and 7 harm).
    bool Erupting() const { return Vent.Frame >= 5 && Vent.Frame <= 7; }

    std::shared_ptr<fw::Texture2D> ColumnTexture;
    SheetClock Vent;  // the frame, 0..8, of the base and the column
    int Phase = PhaseIdle;

protected:
    // The vent at position with its kind name and the shared box, depth and sheets.
    JetVentBase(fw::Vector2 position, const char* kindName);
    // The kind's clock: starts and ends the eruption.
    virtual void StepPhaseClock(float ms) = 0;

private:
    void StepFrames(float ms);
    void EmitParticles();
    // An upright vent's touch, or (hanging) that of one hanging from the ceiling.
    void TouchUpOrDown(const std::string& axis, Player& p, bool hanging);
    void TouchSideways(const std::string& axis, Player& p, bool baseOnRight);
};

}  // namespace game
