// A message pickup that shows a numbered note.
// The level reader creates it by kind name and sets the fields below; its behaviour is its own.
#pragma once

#include <string>

#include "objects/LevelObject.h"

namespace game {

class Talker : public LevelObject {
public:
    Talker(std::string title, std::string text, fw::Vector2 position);

    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int TextId = 0;      // number of its message
    int ExtraPages = 0;  // further entries shown, 0..4
    std::string Title;  // what the speech bubble shows of a page
    std::string Text;
};

}  // namespace game
