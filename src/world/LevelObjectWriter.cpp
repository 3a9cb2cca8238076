#include "world/LevelObjectWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "level/KindNames.h"
#include "level/LevelKeys.h"
#include "objects/LevelObject.h"
#include "objects/features/StripHazard.h"
#include "objects/structures/FadingPlatform.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"

namespace game {

namespace LevelObjectWriterFile {
namespace {

using WOut = std::vector<LevelObjectWriter::Property>;
using WWriter = std::function<void(const LevelObject&, WOut&)>;

// A value the reader takes as a whole number: the fraction is dropped (and the value held to the
// int range) rather than written in a form that would not load back.
int WWhole(float v) { return LevelObjectWriter::WholeNumber(v); }

struct WPut {
    WOut& out;
    void Int(const char* key, int v) const { out.emplace_back(key, LevelObjectWriter::IntText(v)); }
    void WholeOf(const char* key, float v) const { Int(key, WWhole(v)); }
    void Float(const char* key, float v) const { out.emplace_back(key, LevelObjectWriter::FloatText(v)); }
    void Bool(const char* key, bool v) const { out.emplace_back(key, LevelObjectWriter::BoolText(v)); }
    void Text(const char* key, const std::string& v) const { out.emplace_back(key, v); }
    void Point(const char* x, const char* y, fw::Vector2 p) const {
        WholeOf(x, p.X);
        WholeOf(y, p.Y);
    }
};

// A writer row for the objects of class T.
template <class T>
WWriter WFor(void (*write)(const T&, const WPut&)) {
    return [write](const LevelObject& o, WOut& out) {
        if (const T* t = dynamic_cast<const T*>(&o)) write(*t, WPut{out});
    };
}

using namespace key;

const std::unordered_map<std::string, WWriter>& WWriters() {
    static const std::unordered_map<std::string, WWriter> table{
        {kind::KindFadingPlatform, WFor<FadingPlatform>([](const FadingPlatform& f, const WPut& p) {
             p.Point(KeyFadeHomeX, KeyFadeHomeY, f.Home);
         })},
        {kind::KindStripHazard,
         WFor<StripHazard>([](const StripHazard& s, const WPut& p) { p.Int(KeyStripSetting, s.Group); })},
    };
    return table;
}

}  // namespace
}  // namespace LevelObjectWriterFile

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

int LevelObjectWriter::WholeNumber(float v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483520.0f) return 2147483520;
    if (v <= -2147483520.0f) return -2147483520;
    return static_cast<int>(v);
}

std::string LevelObjectWriter::FileKind(const LevelObject& object) {
    // The ferry platform keeps a name of its own; the file knows it by its catalogue name.
    if (object.Kind == kind::KindFerryPlatformStored) return kind::KindCrumblingPlatform;
    if (!LevelObjectCatalog::Knows(object.Kind)) return {};
    return object.Kind;
}

std::vector<LevelObjectWriter::Property> LevelObjectWriter::Properties(const LevelObject& object) {
    using namespace LevelObjectWriterFile;
    WOut out;
    const WPut p{out};
    // A size of 0 or less is nothing: written as 0, which the reader takes.
    p.Int(key::KeyBoxWidth, std::max(0, WWhole(object.Size.X)));
    p.Int(key::KeyBoxHeight, std::max(0, WWhole(object.Size.Y)));
    p.Float(key::KeyDepth, object.Depth);
    // The kind's values, its vector among them where its file keeps it.
    for (const ObjectProperty& p : LevelObjectCatalog::Properties(object.Kind).Values) kindfile::Write(p, object, out);
    const auto& table = WWriters();
    auto it = table.find(object.Kind);
    if (it != table.end()) it->second(object, out);
    return out;
}

}  // namespace game
