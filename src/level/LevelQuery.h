// Finding a level's objects by their class, for the code whose steps name a class of object: the
// level load, the per-level setup and the per-level scripts ("the first sliding door", "every
// camera zone"). A rule of a kind is never written with these: it is a query of the kind itself.
// Each is a family test: an object of a class derived from T counts as a T.
#pragma once

#include <cstddef>
#include <memory>

#include "level/Level.h"

namespace game::levelquery {

// The first object of class T that the predicate accepts, or null.
template <class T, class Pred>
std::shared_ptr<T> FirstWhere(const Level& level, Pred pred) {
    for (size_t i = 0; i < level.Objects.size(); ++i)
        if (auto o = std::dynamic_pointer_cast<T>(level.Objects[i]); o && pred(*o)) return o;
    return nullptr;
}

// The first object of class T, or null.
template <class T>
std::shared_ptr<T> First(const Level& level) {
    return FirstWhere<T>(level, [](const T&) { return true; });
}

// Calls f on every object of class T, in list order; the size is read again at every step.
template <class T, class F>
void ForEvery(const Level& level, F&& f) {
    for (size_t i = 0; i < level.Objects.size(); ++i)
        if (auto o = std::dynamic_pointer_cast<T>(level.Objects[i])) f(*o);
}

// Removes every object of class T that the predicate picks, never skipping its neighbour.
template <class T, class Pred>
void RemoveEvery(Level& level, Pred pred) {
    auto& list = level.Objects;
    for (size_t i = 0; i < list.size();) {
        auto o = std::dynamic_pointer_cast<T>(list[i]);
        if (o && pred(*o))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace game::levelquery
