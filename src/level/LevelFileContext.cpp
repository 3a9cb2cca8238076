#include "level/LevelFileContext.h"

#include <utility>

#include "fw/Log.h"
#include "level/LevelValues.h"

namespace game {

LevelFileContext::LevelFileContext(std::string fileName) : fileName_(std::move(fileName)) {}

void LevelFileContext::BeginObject(const std::string& group, int index, const std::string& kind) {
    object_ = group + " object " + std::to_string(index) + " '" + kind + "'";
    property_.clear();
    text_.clear();
}

void LevelFileContext::BeginProperty(const std::string& name, const std::string& text) {
    property_ = name;
    text_ = text;
}

void LevelFileContext::EndProperty() {
    property_.clear();
    text_.clear();
}

void LevelFileContext::Warn(const std::string& problem) {
    ++warnings_;
    std::string line = "Level " + fileName_;
    if (!object_.empty()) line += ", " + object_;
    if (!property_.empty()) line += ", property '" + property_ + "'";
    fw::Log::Line(line + ": " + problem);
}

std::optional<int> LevelFileContext::Int() {
    if (auto v = levelvalue::ParseInt(text_)) return v;
    // A whole number edited by hand into a fraction ("6.5") still loads: the fraction is cut.
    auto d = levelvalue::ParseDecimal(text_);
    if (d && *d > -2147483648.0f && *d < 2147483648.0f) {
        const int whole = static_cast<int>(*d);
        Warn("value \"" + text_ + "\" is not a whole number; cut to " + std::to_string(whole));
        return whole;
    }
    Warn("value \"" + text_ + "\" is not an integer; ignored");
    return std::nullopt;
}

std::optional<int> LevelFileContext::Int(int min, int max) {
    auto v = Int();
    if (v && (*v < min || *v > max)) {
        Warn("value " + std::to_string(*v) + " is outside " + std::to_string(min) + " to " + std::to_string(max) +
             "; ignored");
        return std::nullopt;
    }
    return v;
}

std::optional<float> LevelFileContext::Decimal() {
    auto v = levelvalue::ParseDecimal(text_);
    if (!v) Warn("value \"" + text_ + "\" is not a decimal number; ignored");
    return v;
}

std::optional<bool> LevelFileContext::Bool() {
    auto v = levelvalue::ParseBool(text_);
    if (!v) Warn("value \"" + text_ + "\" is not true or false; ignored");
    return v;
}

std::optional<int> LevelFileContext::Byte() {
    if (auto v = levelvalue::ParseByte(text_)) return v;
    if (!levelvalue::ParseInt(text_)) {
        auto v = Int();  // a fraction is cut as for any whole number; garbage is logged there
        if (!v) return std::nullopt;
        if (*v >= 0 && *v <= 255) return v;
    }
    Warn("value \"" + text_ + "\" is not a number from 0 to 255; ignored");
    return std::nullopt;
}

std::optional<std::vector<int>> LevelFileContext::IntList() {
    auto v = levelvalue::ParseIntList(text_);
    if (!v) Warn("value \"" + text_ + "\" is not a list of integers; ignored");
    return v;
}

}  // namespace game
