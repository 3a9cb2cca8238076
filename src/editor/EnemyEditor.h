// The developer editor's foe mode (F4; runs only while the development flag is cleared). While it is
// on it drives its own view over the frozen level, selects foes with the right mouse button, tunes,
// moves, deletes and copies them from the keyboard, places foes of the kind chosen with the wheel
// (and pastes copies) with the left button, and writes the level's foes back into the level file
// with S.
#pragma once

#include <memory>

#include "editor/ObjectProperties.h"
#include "fw/Math.h"
#include "gameplay/EditorMode.h"

namespace game {

class Enemy;
class Level;

class EnemyEditor : public EditorMode {
public:
    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawKindMarks(fw::SpriteBatch& batch) override;

    // The box a foe is picked by: its size about its centre, truncated toward zero.
    static fw::Rectangle FoeBox(const Enemy& foe);

    // The foe the read-out describes: the preview with nothing selected, the one selected foe, or
    // the focused one of several (none without a focus).
    static Enemy* ReadoutSubject(Level& level);
    // The read-out of a foe: its class lines, then its range, depth, kind name and position.
    static editor::ReadoutLines Readout(const Enemy& foe);

private:
    void SelectionKeys(Level& level);
    void KindAndPreviewKeys();
    void PlaceOrPaste(Level& level);
    static void Copy(Level& level);
};

}  // namespace game
