/*
 * Turns the value text of the current property into numbers, flags and lists, and logs a value
 * that is rejected or changed. The parsers take no text argument: they read what BeginProperty
 * stored, so that call has to come first. The whole-number readers share WholeNumber and differ in
 * what they do outside their range: Int with bounds gives nothing, Held gives the nearest end. Log
 * lines go through Warn, which adds the current object and property and counts them.
 */
#include "level/LevelFileContext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "fw/Log.h"
#include "level/LevelValues.h"

namespace game {

LevelFileContext::LevelFileContext(std::string fileName) : fileName_(std::move(fileName)) {}

void LevelFileContext::BeginObject(const std::string& group, int index, const std::string& kind) {
    object_ = group + " object " + std::to_string(index) + " '" + kind + "'";
    // Dropped so that a problem with the object itself is not logged under the last object's
    // property.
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

namespace {
namespace level_file_context {

std::string Shown(float value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals, so 0.5 arrives as 0.500000 and is cut to 0.5. The point
    // stops the trimming: 100.000000 ends as 100, not as 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace level_file_context
}  // namespace

void LevelFileContext::UnknownKind(const std::string& kind) {
    // The set is keyed by the kind name alone, so the same name in another group adds neither a
    // line nor a count.
    if (!unknownKinds_.insert(kind).second) return;
    Warn("kind '" + kind + "' is unknown; it loads as a plain, inert one (logged once per file)");
}

std::optional<int> LevelFileContext::Int() {
    auto v = WholeNumber();
    if (!v) return std::nullopt;
    return HeldToMagnitude(*v);
}

std::optional<int> LevelFileContext::HeldToMagnitude(long long value) {
    // Compared while still a long long, so a value too wide for int cannot wrap in the cast:
    // 5000000 becomes 4194304.
    if (value <= MaxMagnitude && value >= -MaxMagnitude) return static_cast<int>(value);
    const int held = value > 0 ? MaxMagnitude : -MaxMagnitude;
    Warn("value " + text_ + " is beyond any level; taken as " + std::to_string(held));
    return held;
}

// A whole number as written, or cut from a decimal (beyond the int range too: the callers hold it).
std::optional<long long> LevelFileContext::WholeNumber() {
    if (auto v = levelvalue::ParseInt(text_)) return *v;
    auto d = levelvalue::ParseDecimal(text_);
    if (!d) {
        Warn("value \"" + text_ + "\" is not an integer; ignored");
        return std::nullopt;
    }
    constexpr double Far = 1.0e15;  // far beyond every bound, exact as a whole number
    // Clamped before the cast, because converting a double that long long cannot hold is
    // undefined. The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    const double value = std::clamp(static_cast<double>(*d), -Far, Far);
    const long long whole = static_cast<long long>(value);
    if (text_.find(',') != std::string::npos)
        Warn("a comma ends the number; read as " + std::to_string(whole));
    else if (static_cast<double>(whole) != value)
        Warn("value \"" + text_ + "\" is not a whole number; cut to " + std::to_string(whole));
    return whole;
}

std::optional<int> LevelFileContext::Int(int min, int max) {
    auto v = WholeNumber();
    if (!v) return std::nullopt;
    // Tested after the cut: with bounds 0 and 10, 10.9 passes as 10 while 12 is rejected.
    if (*v < min || *v > max) {
        Warn("value " + text_ + " is outside " + std::to_string(min) + " to " + std::to_string(max) + "; ignored");
        return std::nullopt;
    }
    return HeldToMagnitude(*v);
}

std::optional<int> LevelFileContext::Held(int min, int max) {
    auto v = WholeNumber();
    if (!v) return std::nullopt;
    // The ends are narrowed first, so Held(1, INT_MAX) turns 5000000 into 4194304, and 0 into 1.
    const int low = std::max(min, -MaxMagnitude);
    const int high = std::min(max, MaxMagnitude);
    if (*v >= low && *v <= high) return static_cast<int>(*v);
    Warn(text_ + " is outside " + std::to_string(low) + ".." + std::to_string(high) + "; the nearest end is taken");
    return *v < low ? low : high;
}

std::optional<float> LevelFileContext::Decimal() {
    constexpr float Limit = static_cast<float>(MaxMagnitude);
    return Decimal(-Limit, Limit);
}

std::optional<float> LevelFileContext::Decimal(float min, float max) {
    auto v = levelvalue::ParseDecimal(text_);
    if (!v) {
        Warn("value \"" + text_ + "\" is not a decimal number; ignored");
        return v;
    }
    // Returning from here skips the comma line below, so one value gets one log line.
    if (*v < min || *v > max) {
        const float held = *v < min ? min : max;
        Warn("value " + text_ + " is outside " + level_file_context::Shown(min) + " to " +
             level_file_context::Shown(max) + "; taken as " + level_file_context::Shown(held));
        return held;
    }
    if (text_.find(',') != std::string::npos) Warn("a comma ends the number; read as " + level_file_context::Shown(*v));
    return v;
}

std::optional<bool> LevelFileContext::Bool() {
    auto v = levelvalue::ParseBool(text_);
    if (!v) Warn("value \"" + text_ + "\" is not true or false; ignored");
    return v;
}

std::optional<int> LevelFileContext::Byte() {
    if (auto v = levelvalue::ParseByte(text_)) return v;
    // A plain integer such as 300 goes straight to the rejection. 12.7 is cut to 12 by Int and
    // accepted; 300.5 is cut to 300 and then rejected, with two log lines.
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
