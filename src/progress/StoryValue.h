// The story's progress value as the progress record keeps it. Anything may read it as an int; nothing
// but the story's steps (progress/StorySteps.cpp) can write it: it has no assignment from an int, no
// increment and no address of an int, so a change the step table does not declare cannot be written.
#pragma once

namespace game {

class StoryWriter;

class StoryValue {
public:
    StoryValue() = default;
    StoryValue(const StoryValue&) = default;
    operator int() const { return value; }

private:
    // Defined in progress/StorySteps.cpp only, where every write of the story is made.
    friend class StoryWriter;
    StoryValue& operator=(const StoryValue&) = default;
    int value = 0;
};

}  // namespace game
