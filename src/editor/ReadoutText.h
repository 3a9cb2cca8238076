// The editor read-outs' value texts: integers in decimal, floats in the short general form (at most
// seven significant digits: 6 for 6.0, 52.5, 0.01), vectors as the framework writes them
// ("{X:1 Y:2}"), booleans as the level file's words.
#pragma once

#include <string>

#include "fw/Math.h"

namespace game::editor {

std::string IntText(int value);
std::string FloatText(float value);
std::string VectorText(fw::Vector2 value);
std::string BoolText(bool value);

}  // namespace game::editor
