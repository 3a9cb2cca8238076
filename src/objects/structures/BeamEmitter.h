// A small machine that travels a path (a line back and forth, or a rectangle either way round) and
// shoots up to four beams straight up, down, right and left. Each beam runs to the first solid cell
// its way and is cut short by the first arrow block in it; touching a beam gives the player the
// hazard reaction. The machine itself is harmless.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class BeamEmitter : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr float AnimationMs = 60.0f;
    static constexpr int LastBeamFrame = 5;
    static constexpr int LastBodyFrame = 2;
    // Path modes.
    static constexpr int ModeHorizontal = 0;
    static constexpr int ModeVertical = 1;
    static constexpr int ModeClockwise = 2;
    static constexpr int ModeAnticlockwise = 3;

    explicit BeamEmitter(fw::Vector2 position);

    void PlacedFromFile() override { Start = Position; }  // the centre of its path
    // A rectangle path starts at its top-left corner.
    void FinishReading(Level& level, LevelFileContext& context) override;
    bool DrawnOffView() const override { return true; }  // its beams reach far beyond its box

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawEditorMarks(fw::SpriteBatch& batch) override;
    // Animation, the path, then each beam: its length from the grid, cut by arrow blocks, its harm.
    void Update(const fw::GameTime& gameTime) override;

    // A beam's harmful strip for a length (16 wide, from the centre of the machine).
    fw::Rectangle BeamBox(int direction, int length) const;

    std::shared_ptr<fw::Texture2D> BeamTexture;
    std::shared_ptr<fw::Texture2D> GlowTexture;
    int UpLength = 0;
    int RightLength = 0;
    int DownLength = 0;
    int LeftLength = 0;
    bool BeamUp = true;
    bool BeamDown = true;
    bool BeamLeft = true;
    bool BeamRight = true;
    int Range = 200;   // half extent of the path (vertical for modes 1 to 3)
    int RangeX = 200;  // horizontal half extent of the rectangle path
    int Mode = ModeClockwise;
    fw::Vector2 Start;  // centre of its path
    // The file keeps its path centre; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { Start += delta; }
    fw::Vector2 FilePosition() const override { return Start; }
    SheetClock Beam;  // the beam's row

    // Beam directions, in the order the update works them.
    static constexpr int BeamUpward = 0;
    static constexpr int BeamDownward = 1;
    static constexpr int BeamRightward = 2;
    static constexpr int BeamLeftward = 3;

private:
    void Travel();
    void TravelRectangle(int turn);
    // The length up to the first stopping cell; false when no cell stops it (the length stays).
    bool LengthFromGrid(int direction, int row, int col, int& length) const;
    void CutByArrowBlocks(int direction, int& length) const;
    void Harm(int direction, int length) const;
    int& LengthOf(int direction);
    bool On(int direction) const;
};

}  // namespace game
