// The live lists' walk: every entry updated once by index, reading the size afresh so entries
// appended by an update run in the same pass, and an entry whose update left it dead taken out of
// the list by the end of that pass, the order of the others kept.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Survivors move down over the dead as the walk goes, and the list is cut to them at its end, so
// the pass stays linear however many die (erasing each at once moved the whole tail every time).
// Until the cut, the dead of this pass wait behind the survivors already walked: an update that
// looks at its own list sees them with their alive flags down.
// Entries are shared pointers (or any handle that dereferences to the entry and swaps).
template <typename Handle, typename Step, typename Dead>
void WalkAndPrune(std::vector<Handle>& list, Step step, Dead dead) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        step(*list[i]);
        if (i >= list.size()) break;
        if (dead(*list[i])) continue;
        using std::swap;
        if (kept != i) swap(list[kept], list[i]);
        ++kept;
    }
    if (kept < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// A list that holds more than `most` loses its oldest entries (those at its front) in one cut.
template <typename T>
void DropOldestBeyond(std::vector<std::shared_ptr<T>>& list, size_t most) {
    if (list.size() > most) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - most));
}

// A list whose entries together cover more than `most` (each entry's share as `cover` answers it)
// keeps only its newest entries that fit, counted from its back, and loses the older ones in one cut.
template <typename T, typename Cover>
void DropOldestBeyondCover(std::vector<std::shared_ptr<T>>& list, double most, Cover cover) {
    double covered = 0.0;
    size_t keepFrom = list.size();
    for (; keepFrom > 0; --keepFrom) {
        covered += static_cast<double>(cover(*list[keepFrom - 1]));
        if (covered > most) break;
    }
    if (keepFrom > 0) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(keepFrom));
}

}  // namespace game
