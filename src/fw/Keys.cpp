/*
 * Translates between key codes and their names in both directions. One table indexed by key code
 * is built on first use from the list of single names plus the numbered runs, and an empty entry
 * marks a code without a name. KeyName indexes it directly, while KeyFromName searches it and then
 * falls back to decimal codes.
 */
#include "fw/Keys.h"

#include <array>
#include <cctype>
#include <charconv>

namespace fw {

namespace {
namespace keys {

struct NamedKey {
    Keys key;
    const char* name;
};

// Keys whose names are not part of a numbered run (letters, digits, F-keys, number pad).
constexpr NamedKey SingleNames[] = {
    {Keys::None, "None"},
    {Keys::Back, "Back"},
    {Keys::Tab, "Tab"},
    {Keys::Enter, "Enter"},
    {Keys::Pause, "Pause"},
    {Keys::CapsLock, "CapsLock"},
    {Keys::Escape, "Escape"},
    {Keys::Space, "Space"},
    {Keys::PageUp, "PageUp"},
    {Keys::PageDown, "PageDown"},
    {Keys::End, "End"},
    {Keys::Home, "Home"},
    {Keys::Left, "Left"},
    {Keys::Up, "Up"},
    {Keys::Right, "Right"},
    {Keys::Down, "Down"},
    {Keys::Select, "Select"},
    {Keys::Print, "Print"},
    {Keys::Execute, "Execute"},
    {Keys::PrintScreen, "PrintScreen"},
    {Keys::Insert, "Insert"},
    {Keys::Delete, "Delete"},
    {Keys::Help, "Help"},
    {Keys::LeftWindows, "LeftWindows"},
    {Keys::RightWindows, "RightWindows"},
    {Keys::Apps, "Apps"},
    {Keys::Sleep, "Sleep"},
    {Keys::Multiply, "Multiply"},
    {Keys::Add, "Add"},
    {Keys::Separator, "Separator"},
    {Keys::Subtract, "Subtract"},
    {Keys::Decimal, "Decimal"},
    {Keys::Divide, "Divide"},
    {Keys::NumLock, "NumLock"},
    {Keys::Scroll, "Scroll"},
    {Keys::LeftShift, "LeftShift"},
    {Keys::RightShift, "RightShift"},
    {Keys::LeftControl, "LeftControl"},
    {Keys::RightControl, "RightControl"},
    {Keys::LeftAlt, "LeftAlt"},
    {Keys::RightAlt, "RightAlt"},
    {Keys::VolumeMute, "VolumeMute"},
    {Keys::VolumeDown, "VolumeDown"},
    {Keys::VolumeUp, "VolumeUp"},
    {Keys::MediaNextTrack, "MediaNextTrack"},
    {Keys::MediaPreviousTrack, "MediaPreviousTrack"},
    {Keys::MediaStop, "MediaStop"},
    {Keys::MediaPlayPause, "MediaPlayPause"},
    {Keys::OemSemicolon, "OemSemicolon"},
    {Keys::OemPlus, "OemPlus"},
    {Keys::OemComma, "OemComma"},
    {Keys::OemMinus, "OemMinus"},
    {Keys::OemPeriod, "OemPeriod"},
    {Keys::OemQuestion, "OemQuestion"},
    {Keys::OemTilde, "OemTilde"},
    {Keys::OemOpenBrackets, "OemOpenBrackets"},
    {Keys::OemPipe, "OemPipe"},
    {Keys::OemCloseBrackets, "OemCloseBrackets"},
    {Keys::OemQuotes, "OemQuotes"},
    {Keys::Oem8, "Oem8"},
    {Keys::OemBackslash, "OemBackslash"},
};

using NameTable = std::array<std::string, KeyCodeLimit>;

// The loops count up from D0, NumPad0, A and F1, so those enumerators must stay consecutive in
// Keys. A new key outside these runs needs a line in SingleNames, or it shows as a number.
NameTable BuildNames() {
    NameTable names;
    for (const NamedKey& k : SingleNames) names[static_cast<size_t>(k.key)] = k.name;
    for (int i = 0; i < 10; ++i) {
        names[static_cast<size_t>(static_cast<int>(Keys::D0) + i)] = "D" + std::to_string(i);
        names[static_cast<size_t>(static_cast<int>(Keys::NumPad0) + i)] = "NumPad" + std::to_string(i);
    }
    for (int i = 0; i < 26; ++i)
        names[static_cast<size_t>(static_cast<int>(Keys::A) + i)] = std::string(1, static_cast<char>('A' + i));
    // Function keys count from 1, hence i + 1: F1 is 112, so i = 4 fills entry 116 with "F5".
    for (int i = 0; i < 24; ++i)
        names[static_cast<size_t>(static_cast<int>(Keys::F1) + i)] = "F" + std::to_string(i + 1);
    return names;
}

// A function-local static is built once, on the first call, so code running during static
// initialisation can use it too.
const NameTable& Names() {
    static const NameTable Table = BuildNames();
    return Table;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace keys
}  // namespace

// The range test comes first because the code indexes the table; codes outside it fall through to
// the decimal form, as unnamed ones do.
std::string KeyName(Keys key) {
    int code = static_cast<int>(key);
    if (code >= 0 && code < KeyCodeLimit && !keys::Names()[static_cast<size_t>(code)].empty())
        return keys::Names()[static_cast<size_t>(code)];
    return std::to_string(code);
}

// Names are tried before numbers, and no name is all digits, so the two cannot clash. A bare digit
// is a code, not a digit key: "D7" gives code 55, while "7" gives code 7.
std::optional<Keys> KeyFromName(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const keys::NameTable& names = keys::Names();
    for (int code = 0; code < KeyCodeLimit; ++code) {
        const std::string& name = names[static_cast<size_t>(code)];
        // Unnamed codes are skipped and go through the decimal path below, which is how the "7"
        // that KeyName writes for code 7 is read back.
        if (!name.empty() && keys::EqualsIgnoringCase(name, text)) return static_cast<Keys>(code);
    }
    int code = -1;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be used and the code must fit a keyboard state, so "65x", "-1" and "256"
    // give nothing.
    if (err == std::errc() && end == text.data() + text.size() && code >= 0 && code < KeyCodeLimit)
        return static_cast<Keys>(code);
    return std::nullopt;
}

}  // namespace fw
