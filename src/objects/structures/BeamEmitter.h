// An emitter that travels a path casting beams.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class BeamEmitter : public LevelObject {
public:
    explicit BeamEmitter(fw::Vector2 position);

    void PlacedFromFile() override { Start = Position; }  // the centre of its path
    void FinishReading(Level& level, LevelFileContext& context) override;
    bool DrawnOffView() const override { return true; }  // its beams reach far beyond its box

    fw::Vector2 Start;  // centre of its path
    bool BeamUp = true;
    bool BeamDown = true;
    bool BeamLeft = true;
    bool BeamRight = true;
    int Range = 200;   // half extent of the path (vertical for modes 1 to 3)
    int RangeX = 200;  // horizontal half extent of the rectangle path
    int Mode = 2;      // 0 horizontal, 1 vertical, 2 rectangle clockwise, 3 anticlockwise
};

}  // namespace game
