// What a level file's readers share while one file is read: the file's name for log lines, the
// object and property being read, and the value parsers that log what they reject. A rejected
// value leaves the field it was meant for unchanged; the file still loads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelFileContext {
public:
    // Bounds that the readers hold values to, because a kind loops over, divides by or indexes
    // with them: frame counts and frame rates, and frame sizes in texture pixels.
    static constexpr int MaxFrames = 1000;
    static constexpr int MaxCellPixels = 4096;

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

    const std::string& Text() const { return text_; }
    // A whole number; a fraction (a file edited by hand) is cut toward zero with a log line.
    std::optional<int> Int();
    // An integer that must lie in [min, max]; outside it the value is rejected.
    std::optional<int> Int(int min, int max);
    std::optional<float> Decimal();
    std::optional<bool> Bool();
    std::optional<int> Byte();
    std::optional<std::vector<int>> IntList();

private:
    std::string fileName_;
    std::string object_;
    std::string property_;
    std::string text_;
    int warnings_ = 0;
};

}  // namespace game
