/*
 * Turns single values into the text the editor's panel shows, with floats going through the level
 * file's own formatter so both read alike.
 */
#include "editor/ReadoutText.h"

#include "level/LevelValues.h"

namespace game::editor {

std::string IntText(int value) { return std::to_string(value); }

// As the level-file saves write it.
std::string FloatText(float value) { return levelvalue::FloatText(value); }

std::string VectorText(fw::Vector2 value) { return "{X:" + FloatText(value.X) + " Y:" + FloatText(value.Y) + "}"; }

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace game::editor
