// The collapse scene of one room: waits in the foe list until a dialogue action starts it; then the
// room rumbles, the ceiling comes down, a machine rises, runs up and crashes through the floor block,
// throwing the player upward, and rises again to stay. It cannot be hit or touched and never dies.
// The level setup creates it (with the floor block) whenever that room loads.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

class CollapseSequence : public Enemy {
public:
    static constexpr int Waiting = 0;
    static constexpr int Rumble = 1;
    static constexpr int CeilingDown = 2;
    static constexpr int Rising = 3;
    static constexpr int RunUp = 4;
    static constexpr int Falling = 5;
    static constexpr int Risen = 6;
    static constexpr float RestY = 360.0f;   // where the machine climbs to
    static constexpr float CrashY = 500.0f;  // the fall crashes at or below this

    explicit CollapseSequence(fw::Vector2 position);

    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // The scene plays on out of view, so its timeline never stalls.
    bool RunsOffView() const override { return true; }

    // The pictures: the machine rising (one row), the machine running (its second sheet, three rows
    // of seven frames, counted on from row to row), the ceiling slab's frames and the floor slab,
    // the slabs placed by their corners.
    static constexpr SpriteSheet MachineSheet{.FrameWidth = 128, .FrameHeight = 96, .Origin = {64.0f, 48.0f}};
    static constexpr SpriteSheet RunSheet{.FrameWidth = 128, .FrameHeight = 96, .Origin = {64.0f, 48.0f}, .Columns = 7};
    static constexpr SpriteSheet SlabSheet{.FrameWidth = 88, .FrameHeight = 76};
    static constexpr SpriteSheet FloorSheet{.WholeTexture = true};

    std::shared_ptr<fw::Texture2D> SlabTexture;   // the ceiling slab
    std::shared_ptr<fw::Texture2D> RunTexture;    // the machine's second sheet
    std::shared_ptr<fw::Texture2D> FloorTexture;  // the floor slab, drawn whole
    std::shared_ptr<fw::Texture2D> FlameTexture;  // the thruster flame some bosses share
    int State = Waiting;
    int StateTimer = 0;  // ms in the current step
    SheetClock Slab;     // the ceiling slab's frame

private:
    void StepIdleAnimation(int ms);
    void StepMachine(int ms);
    void StepRunUp(int ms);
    void CeilingFalls();
    void Crash();
};

}  // namespace game
