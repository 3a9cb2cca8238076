#include "editor/ReadoutText.h"

#include <cstdio>

namespace game::editor {

std::string IntText(int value) { return std::to_string(value); }

std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

std::string VectorText(fw::Vector2 value) { return "{X:" + FloatText(value.X) + " Y:" + FloatText(value.Y) + "}"; }

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace game::editor
