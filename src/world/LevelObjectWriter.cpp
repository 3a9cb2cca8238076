#include "world/LevelObjectWriter.h"

#include <charconv>
#include <cmath>

#include "names/KindNames.h"
#include "objects/LevelObject.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"

namespace game {

std::string LevelObjectWriter::FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    // The general form with seven significant digits: fixed from 0.0001 to below 10,000,000, an
    // exponent outside ("1E+07", "1E-05"); no trailing zeros, a point whatever the locale.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    std::string out(text, result.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string LevelObjectWriter::IntText(int value) { return std::to_string(value); }

std::string LevelObjectWriter::BoolText(bool value) { return value ? "True" : "False"; }

std::string LevelObjectWriter::IntListText(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + IntText(values[i]);
    return text;
}

std::string LevelObjectWriter::FileKind(const LevelObject& object) {
    // The ferry platform keeps a name of its own; the file knows it by its catalogue name.
    if (object.Kind == kind::KindFerryPlatformStored) return kind::KindCrumblingPlatform;
    if (!LevelObjectCatalog::Knows(object.Kind)) return {};
    return object.Kind;
}

std::vector<LevelObjectWriter::Property> LevelObjectWriter::Properties(const LevelObject& object) {
    // Box and depth, then the kind's values, its vector among them where its file keeps it.
    return kindfile::Write(LevelObjectCatalog::Values(object.Kind), object);
}

}  // namespace game
