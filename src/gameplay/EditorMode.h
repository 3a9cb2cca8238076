// What the four developer editor modes share (scenery, decorations, level objects, foes): the
// on switch, the view they move independently of the camera, the kind they place, the corner of the
// mouse selection, and the three operations the gameplay screen and MainGame call on each. They run
// only while the development flag is cleared. The gameplay screen reaches the editors only through
// this interface.
#pragma once

#include <array>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class EditorMode {
public:
    EditorMode() = default;
    virtual ~EditorMode() = default;
    EditorMode(const EditorMode&) = delete;
    EditorMode& operator=(const EditorMode&) = delete;

    // Writes the mode's group of the current level back into the level file.
    virtual void Save() = 0;
    // One frame of the mode; nothing happens while it is off.
    virtual void Update(const fw::GameTime& gameTime) = 0;
    // Draws the mode's overlay into the gameplay screen's overlay batch while the mode is on.
    virtual void Draw(fw::SpriteBatch& batch) = 0;
    // Asks the kinds this mode edits for the marks only an editor shows of them, into the level
    // pass's batch while the mode is on, so that the marks sort by depth among the tiles and the
    // kinds as before. The base mode edits no such kind.
    virtual void DrawKindMarks(fw::SpriteBatch& /*batch*/) {}

    bool Enabled = false;                  // the mode is on
    int KindIndex = 0;                     // the kind a click places, an index into the mode's kind list
    fw::Vector2 DragStart{0.0f, 0.0f};     // world point where the current mouse selection began
    fw::Vector2 ViewPosition{0.0f, 0.0f};  // the view's centre, given to the camera every frame
    fw::Vector2 HomeView{0.0f, 0.0f};      // where the view goes back to (Space with the period key)
    float Zoom = 1.0f;                     // given to the camera every frame
    fw::Vector2 PanAnchor{0.0f, 0.0f};     // mouse position (screen units) of the last mouse-pan step
};

// The modes' places in EditorModes(), the order of their keys F1 to F4.
enum EditorModeSlot : int { SceneryModeSlot, DecorModeSlot, LevelObjectModeSlot, EnemyModeSlot, EditorModeCount };

using EditorModeArray = std::array<EditorMode*, EditorModeCount>;

// Where the gameplay screen finds the modes: the editors give them (they know their own types), the
// application registers them at start-up and at every reset of the shared state.
class EditorModeSet {
public:
    EditorModeSet() = default;
    virtual ~EditorModeSet() = default;
    EditorModeSet(const EditorModeSet&) = delete;
    EditorModeSet& operator=(const EditorModeSet&) = delete;

    // The modes in their slots' order, each null while it does not exist (before the content loads).
    virtual EditorModeArray Modes() const = 0;
};

// Makes EditorModes() ask this set from now on (null: no modes).
void RegisterEditorModes(const EditorModeSet* set);

// The four modes of the registered set, all null while none is registered.
EditorModeArray EditorModes();

}  // namespace game
