#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/LevelFoes.h"
#include "level/Level.h"

namespace game {
namespace {

// Each death is written to a shared record; a foe built with a follower appends it to the level as
// it dies, as the nests and carriers do.
class FoeListRecorded : public Enemy {
public:
    FoeListRecorded(std::string name, std::vector<std::string>& deaths) : Name(std::move(name)), deaths_(deaths) {}
    void Die() override {
        deaths_.push_back(Name);
        if (Follower && Into) {
            Into->Foes.push_back(Follower);
            Follower.reset();
        }
    }
    std::string Name;
    std::shared_ptr<Enemy> Follower;
    Level* Into = nullptr;

private:
    std::vector<std::string>& deaths_;
};

class FoeListMinion : public FoeListRecorded {
    using FoeListRecorded::FoeListRecorded;
};
class FoeListBoss : public FoeListRecorded {
    using FoeListRecorded::FoeListRecorded;
};

class LevelFoesTest : public ::testing::Test {
protected:
    template <class T>
    std::shared_ptr<T> Add(const std::string& name) {
        auto foe = std::make_shared<T>(name, deaths);
        level.Foes.push_back(foe);
        return foe;
    }
    Level level;
    std::vector<std::string> deaths;
};

TEST_F(LevelFoesTest, EveryFoeOfAnotherKindDiesInListOrderAndTheBossesKindIsSpared) {
    auto boss = Add<FoeListBoss>("boss");
    Add<FoeListMinion>("a");
    level.Foes.push_back(nullptr);  // an empty entry is passed over
    Add<FoeListBoss>("twin");       // a second boss of the same kind
    Add<FoeListRecorded>("b");
    level.Foes.push_back(boss);  // the boss listed twice
    KillFoesOfOtherKinds(level, *boss);
    EXPECT_EQ(deaths, (std::vector<std::string>{"a", "b"}));
}

TEST_F(LevelFoesTest, AFoeAppendedByADeathIsReachedInTheSameWalk) {
    auto boss = Add<FoeListBoss>("boss");
    auto nest = Add<FoeListMinion>("nest");
    nest->Into = &level;
    nest->Follower = std::make_shared<FoeListMinion>("hatchling", deaths);
    Add<FoeListMinion>("c");
    KillFoesOfOtherKinds(level, *boss);
    EXPECT_EQ(deaths, (std::vector<std::string>{"nest", "c", "hatchling"}));
    EXPECT_EQ(level.Foes.size(), 4u);
}

TEST_F(LevelFoesTest, TheStepRunsOnEachOtherKindOnceAndAnEmptyListIsQuiet) {
    auto boss = std::make_shared<FoeListBoss>("boss", deaths);
    int steps = 0;
    ForEachFoeOfOtherKind(level, *boss, [&](Enemy&) { ++steps; });
    EXPECT_EQ(steps, 0);
    level.Foes.push_back(boss);
    Add<FoeListMinion>("a");
    Add<FoeListMinion>("b");
    std::vector<Enemy*> met;
    ForEachFoeOfOtherKind(level, *boss, [&](Enemy& foe) { met.push_back(&foe); });
    EXPECT_EQ(met, (std::vector<Enemy*>{level.Foes[1].get(), level.Foes[2].get()}));
    EXPECT_TRUE(deaths.empty());  // the walk alone kills nothing
}

}  // namespace
}  // namespace game
