// What a level file's readers share while one file is read: the file's name for log lines, the
// object and property being read, and the value parsers that log what they reject. A rejected
// value leaves the field it was meant for unchanged; the file still loads.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class LevelFileContext {
public:
    // Bounds that the readers hold values to, because a kind loops over, divides by or indexes
    // with them: frame counts and frame rates, and frame sizes in texture pixels.
    static constexpr int MaxFrames = 1000;
    static constexpr int MaxCellPixels = 4096;
    // Every number of a level file is held to this magnitude, far beyond any level (in map pixels
    // or world units), so that what the kinds make of it (positions, sums, products with frame
    // counts) stays inside int.
    static constexpr int MaxMagnitude = 1 << 22;
    // Speeds (units per frame) and scale factors (parallax, zoom) are held tighter: a position
    // moved by one every frame, or multiplied by one, must stay inside int too.
    static constexpr float MaxSpeed = 256.0f;
    static constexpr float MaxFactor = 16.0f;
    // A level object's two per-kind numbers: a speed for most kinds, a code for some (a marked
    // checkpoint's 999).
    static constexpr float MaxVector = 1024.0f;

    explicit LevelFileContext(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The object now being read: its group, its place in the group (from 1) and its kind name.
    void BeginObject(const std::string& group, int index, const std::string& kind);
    // The property now being read, with its value text.
    void BeginProperty(const std::string& name, const std::string& text);
    void EndProperty();

    // One log line naming the file, the object and the property being read, then the problem.
    void Warn(const std::string& problem);
    int WarningCount() const { return warnings_; }
    // One log line the first time this file names a kind its group does not know; the object
    // still loads as the group's plain one.
    void UnknownKind(const std::string& kind);

    const std::string& Text() const { return text_; }
    // A whole number; a fraction (a file edited by hand) is cut toward zero with a log line. It is
    // held to MaxMagnitude, with a log line.
    std::optional<int> Int();
    // An integer that must lie in [min, max]; outside it the value is rejected.
    std::optional<int> Int(int min, int max);
    // An integer held to [min, max] (and to MaxMagnitude): outside, the nearest end, with a log line.
    std::optional<int> Held(int min, int max);
    // A finite decimal held to MaxMagnitude, with a log line.
    std::optional<float> Decimal();
    // A finite decimal held to [min, max], with a log line.
    std::optional<float> Decimal(float min, float max);
    // A speed in units per frame, held to MaxSpeed either way.
    std::optional<float> Speed() { return Decimal(-MaxSpeed, MaxSpeed); }
    // A level object's per-kind number, held to MaxVector either way.
    std::optional<float> Vector() { return Decimal(-MaxVector, MaxVector); }
    // A scale factor (parallax), held to MaxFactor either way.
    std::optional<float> Factor() { return Decimal(-MaxFactor, MaxFactor); }
    // A share from 0 to 1 (a smoothing step).
    std::optional<float> Share() { return Decimal(0.0f, 1.0f); }
    std::optional<bool> Bool();
    std::optional<int> Byte();
    std::optional<std::vector<int>> IntList();

private:
    std::optional<long long> WholeNumber();
    std::optional<int> HeldToMagnitude(long long value);

    std::string fileName_;
    std::string object_;
    std::string property_;
    std::string text_;
    std::set<std::string> unknownKinds_;
    int warnings_ = 0;
};

}  // namespace game
