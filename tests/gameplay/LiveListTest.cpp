// The live lists' walk: order, the removal right after the update that killed an entry, entries
// appended during the walk, and a cost that grows with the list, not with the list times its dead.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/LiveList.h"

namespace {

struct Entry {
    int Id = 0;
    int Updates = 0;
    bool Alive = true;
    bool DiesAtFirstUpdate = false;
    bool Spawns = false;
};

using List = std::vector<std::shared_ptr<Entry>>;

List Make(std::initializer_list<int> ids) {
    List list;
    for (int id : ids) list.push_back(std::make_shared<Entry>(Entry{id}));
    return list;
}

std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const auto& e : list) ids.push_back(e->Id);
    return ids;
}

TEST(LiveListTest, DeadAreRemovedAfterTheirOwnUpdateAndTheOthersKeepTheirOrder) {
    List list = Make({1, 2, 3, 4, 5, 6});
    for (int id : {2, 3, 6}) list[static_cast<size_t>(id - 1)]->DiesAtFirstUpdate = true;
    std::vector<std::shared_ptr<Entry>> held(list.begin(), list.end());
    std::vector<int> order;
    game::WalkAndPrune(
        list,
        [&](Entry& e) {
            order.push_back(e.Id);
            ++e.Updates;
            if (e.DiesAtFirstUpdate) e.Alive = false;
        },
        [](const Entry& e) { return !e.Alive; });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));  // two dead in a row: both updated, both gone
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 4, 5}));
    for (const auto& e : held) EXPECT_EQ(e->Updates, 1) << e->Id;  // the dying update, and no other

    // An entry dead before the walk still gets its update first, then goes.
    list[1]->Alive = false;
    game::WalkAndPrune(
        list, [](Entry& e) { ++e.Updates; }, [](const Entry& e) { return !e.Alive; });
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 5}));
    EXPECT_EQ(held[3]->Updates, 2);
}

TEST(LiveListTest, EntriesAppendedDuringTheWalkRunInTheSamePass) {
    List list = Make({1, 2, 3});
    list[0]->Spawns = true;
    list[1]->DiesAtFirstUpdate = true;
    int next = 10;
    game::WalkAndPrune(
        list,
        [&](Entry& e) {
            ++e.Updates;
            if (e.DiesAtFirstUpdate) e.Alive = false;
            if (e.Spawns && next < 12) {
                auto spawned = std::make_shared<Entry>(Entry{next++});
                spawned->Spawns = true;
                spawned->DiesAtFirstUpdate = next == 12;  // the second one spawned dies at once
                list.push_back(spawned);
            }
        },
        [](const Entry& e) { return !e.Alive; });
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 10}));
    for (const auto& e : list) EXPECT_EQ(e->Updates, 1) << e->Id;
}

// An entry handle that counts how often it is moved: the removal's work, whatever the machine's speed.
struct CountedHandle {
    static inline long Moves = 0;
    std::shared_ptr<Entry> Ptr;
    explicit CountedHandle(std::shared_ptr<Entry> p) : Ptr(std::move(p)) {}
    CountedHandle(const CountedHandle&) = delete;
    CountedHandle& operator=(const CountedHandle&) = delete;
    CountedHandle(CountedHandle&& o) noexcept : Ptr(std::move(o.Ptr)) { ++Moves; }
    CountedHandle& operator=(CountedHandle&& o) noexcept {
        Ptr = std::move(o.Ptr);
        ++Moves;
        return *this;
    }
    Entry& operator*() const { return *Ptr; }
};

// Twenty thousand entries with a tenth dying: one sweep moves each survivor down at most once (a swap
// is three moves), where erasing each dead one at once would move the tail every time (some twenty
// million moves).
TEST(LiveListTest, ManyDeadAreRemovedInOneSweep) {
    constexpr int Count = 20000;
    std::vector<CountedHandle> list;
    list.reserve(Count);
    for (int i = 0; i < Count; ++i) list.emplace_back(std::make_shared<Entry>(Entry{i}));
    int seen = 0;
    CountedHandle::Moves = 0;
    game::WalkAndPrune(
        list,
        [&seen](Entry& e) {
            if (++seen % 10 == 0) e.Alive = false;
        },
        [](const Entry& e) { return !e.Alive; });
    ASSERT_EQ(list.size(), static_cast<size_t>(Count - Count / 10));
    EXPECT_EQ((*list[8]).Id, 8);
    EXPECT_EQ((*list[9]).Id, 10);
    EXPECT_EQ((*list.back()).Id, Count - 2);
    EXPECT_LE(CountedHandle::Moves, 3L * (Count - Count / 10));
}

}  // namespace
