// The touches of one frame, in the order they first went down.
#pragma once

#include <cstddef>
#include <vector>

#include "fw/TouchLocation.h"

namespace fw {

class TouchCollection {
public:
    using const_iterator = std::vector<TouchLocation>::const_iterator;

    TouchCollection() = default;
    explicit TouchCollection(std::vector<TouchLocation> touches) : touches_(std::move(touches)) {}

    size_t size() const { return touches_.size(); }
    int Count() const { return static_cast<int>(touches_.size()); }
    bool empty() const { return touches_.empty(); }
    const TouchLocation& operator[](size_t i) const { return touches_[i]; }
    const_iterator begin() const { return touches_.begin(); }
    const_iterator end() const { return touches_.end(); }

    // The touch with that id, or nullptr.
    const TouchLocation* FindById(int id) const {
        for (const TouchLocation& t : touches_) {
            if (t.Id == id) return &t;
        }
        return nullptr;
    }

private:
    std::vector<TouchLocation> touches_;
};

}  // namespace fw
