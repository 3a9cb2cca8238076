/*
 * Turns property texts into typed values and back. The integer, decimal and boolean parsers trim
 * the text first, then either consume what is left or answer nothing, so a caller never gets a
 * half-read number; only a decimal may leave a tail, after a comma. ParseByte and ParseIntList
 * build on ParseInt and so share its sign, space and range rules. The functions keep no state
 * between calls.
 */
#include "level/LevelValues.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game::levelvalue {

namespace {

// Returns a view into the caller's text, not a copy. The casts matter because isspace is undefined
// for a negative char.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Refusing an empty view is what makes the integer parsers reject blank text and a lone sign.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (!AllDigits(s)) return std::nullopt;
    int64_t value = 0;
    for (char c : s) {
        value = value * 10 + (c - '0');
        // Checked per digit, so a long text stops before the 64-bit value can overflow. The extra
        // 1 lets 2147483648 through, as the magnitude of the lowest int; the range test after the
        // sign is applied then refuses it when positive.
        if (value > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<unsigned> ParseUnsigned(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (!AllDigits(s)) return std::nullopt;
    uint64_t value = 0;
    for (char c : s) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

std::optional<float> ParseDecimal(std::string_view text) {
    std::string_view s = Trim(text);
    std::string cleaned;
    cleaned.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) cleaned += s[i++];
    bool digits = false;
    bool point = false;
    // Stops at the first character that is neither a digit nor the first point; "1.2.3" stops at
    // the second point and is refused by the end check below.
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            cleaned += c;
            digits = true;
        } else if (c == '.' && !point) {
            cleaned += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    // A comma ends the number: "1,2147483647" is a one with something after it, never a digit group.
    if (i < s.size() && s[i] == ',') s = s.substr(0, i);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        cleaned += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) cleaned += s[i++];
        size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') cleaned += s[i++];
        // An exponent mark needs at least one digit after it: "1e" and "1e+" give nothing.
        if (i == start) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    const char* first = cleaned.data();
    // from_chars accepts a leading minus but not a plus.
    if (*first == '+') ++first;
    double value = 0.0;
    auto [end, ec] = std::from_chars(first, cleaned.data() + cleaned.size(), value);
    if (ec != std::errc() || end != cleaned.data() + cleaned.size()) return std::nullopt;
    // Tested as a double, before narrowing: "1e39" fits a double but is beyond the largest float.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    // Only the first argument is lowered, so the second must be given in lower case.
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsIgnoringCase(s, "true")) return true;
    if (equalsIgnoringCase(s, "false")) return false;
    return std::nullopt;
}

std::optional<int> ParseByte(std::string_view text) {
    std::optional<int> v = ParseInt(text);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return v;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // An empty piece fails in ParseInt, so "1,,2", "1," and an empty text all give nothing.
        std::optional<int> v = ParseInt(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!v) return std::nullopt;
        values.push_back(*v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

std::string FloatText(float value) {
    // ParseDecimal has no reading for infinity or NaN, so these are written as a number it
    // accepts.
    if (!std::isfinite(value)) return "0";
    // The general form with seven significant digits: fixed from 0.0001 to below 10,000,000, an
    // exponent outside ("1E+07", "1E-05"); no trailing zeros, a point whatever the locale.
    char text[32];
    // Seven digits with sign, point and exponent fit well within the 32 characters.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    std::string out(text, result.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string IntText(int value) { return std::to_string(value); }

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string IntListText(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + IntText(values[i]);
    return text;
}

}  // namespace game::levelvalue
