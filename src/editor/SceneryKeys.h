// The scenery mode's attribute keys: one chain of rows, each a held or pressed letter that tunes one
// attribute of a prop with the arrow keys (the period key resets it); only the first row whose
// letter matches acts in a frame. The same rows tune the selected props, the one focused prop, the
// copied props waiting to be pasted and the preview, with small differences per target.
#pragma once

namespace game {

class SceneryProp;

namespace editor {

enum class SceneryTarget {
    Selected,  // every selected prop (whole-selection editing)
    Focused,   // the one focused prop
    Ghost,     // a copied prop in the clipboard
    Preview,   // the catalogue's preview
};

inline constexpr float SceneryResetRate = 6.0f;  // the F row's period key
inline constexpr float SceneryDepthTop = 99.0f;  // the slash row steps up only below this
inline constexpr float SceneryDepthBottom = 2.0f;

// Runs the chain on one prop for this frame; true when a row acted (its letter matched).
bool RunSceneryAttributeKeys(SceneryProp& prop, SceneryTarget target);

}  // namespace editor
}  // namespace game
