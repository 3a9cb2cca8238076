// The one rule of where a continue lands, through a reader that stands in for the maps: the place
// when the story lets him in there and its map loads, the camp otherwise, nowhere when the camp's map
// does not load either.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "world/ContinueLanding.h"

namespace game {
namespace {

using B = StoryBeat;
using Where = ContinueLanding::Where;
using Reason = ContinueLanding::Reason;

// Maps for the names it holds (an empty room each), none for the others; it keeps every name asked.
struct Maps {
    std::set<std::string> Loading;
    std::vector<std::string> Asked;
    ContinueLanding::MapReader Reader() {
        return [this](const std::string& name) -> std::shared_ptr<Level> {
            Asked.push_back(name);
            if (!Loading.count(name)) return nullptr;
            auto level = std::make_shared<Level>();
            level->Name = name;
            return level;
        };
    }
};

TEST(ContinueLandingTest, ThePlaceWhenOpenAndLoadingTheCampOtherwiseAndNowhereWithoutTheCamp) {
    const fw::Vector2 at(300.0f, 500.0f);
    const std::string camp = levelname::LevelNameStart;
    struct Case {
        const char* What;
        std::string Place;
        int Story;
        std::set<std::string> Loading;
        Where Landing;
        Reason Why;
        const char* Notice;
    };
    const Case cases[] = {
        {"an open room",
         "mossy_steps.tmx",
         B::NewGame,
         {"mossy_steps.tmx", camp},
         Where::AtThePlace,
         Reason::Nothing,
         nullptr},
        {"a room of the player's own",
         "my_room.tmx",
         B::NewGame,
         {"my_room.tmx"},
         Where::AtThePlace,
         Reason::Nothing,
         nullptr},
        {"a room shut at the value",
         "terminal.tmx",
         B::NewGame,
         {"terminal.tmx", camp},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         text::TextRespawnInCamp},
        {"a screen's level",
         levelname::LevelNameCredits,
         B::StoryEnded,
         {levelname::LevelNameCredits, camp},
         Where::InTheCamp,
         Reason::ShutOrScreen,
         text::TextRespawnInCamp},
        {"a map that does not load",
         "mossy_steps.tmx",
         B::NewGame,
         {camp},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         text::TextCampInsteadOfUnloadable},
        {"no map at all",
         "no_such_room.tmx",
         B::NewGame,
         {camp},
         Where::InTheCamp,
         Reason::MapDoesNotLoad,
         text::TextCampInsteadOfUnloadable},
        {"a shut room and no camp",
         "terminal.tmx",
         B::NewGame,
         {"terminal.tmx"},
         Where::Nowhere,
         Reason::ShutOrScreen,
         text::TextRespawnInCamp},
        {"a map that does not load and no camp",
         "mossy_steps.tmx",
         B::NewGame,
         {},
         Where::Nowhere,
         Reason::MapDoesNotLoad,
         text::TextCampInsteadOfUnloadable},
        {"the camp, which does not load",
         camp,
         B::NewGame,
         {},
         Where::Nowhere,
         Reason::MapDoesNotLoad,
         text::TextCampInsteadOfUnloadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Maps maps{c.Loading, {}};
        const ContinueLanding l = ContinueLanding::Of(c.Place, at, c.Story, maps.Reader());
        EXPECT_EQ(l.Landing, c.Landing);
        EXPECT_EQ(l.Why, c.Why);
        EXPECT_EQ(l.Notice() ? std::string(l.Notice()) : "", c.Notice ? std::string(c.Notice) : "");
        EXPECT_EQ(l.Map != nullptr, c.Landing != Where::Nowhere);
        EXPECT_EQ(l.LevelName, c.Landing == Where::AtThePlace ? c.Place : c.Landing == Where::InTheCamp ? camp : "");
        if (c.Landing == Where::AtThePlace) EXPECT_EQ(l.Position, at);
        // No map is read twice, and a shut room's is never read.
        EXPECT_EQ(std::set<std::string>(maps.Asked.begin(), maps.Asked.end()).size(), maps.Asked.size());
        EXPECT_EQ(std::count(maps.Asked.begin(), maps.Asked.end(), "terminal.tmx"), 0);
    }
}

// The map read is the one a load of the place at that value builds: its story variant's.
TEST(ContinueLandingTest, TheMapLookedAtIsThePlacesStoryVariant) {
    Maps maps{{levelname::LevelNameDescentRoom}, {}};
    const ContinueLanding l =
        ContinueLanding::Of(levelname::LevelNameEncounterRoom, {100.0f, 100.0f}, B::StoryEnded, maps.Reader());
    EXPECT_EQ(maps.Asked, (std::vector<std::string>{levelname::LevelNameDescentRoom}));
    EXPECT_EQ(l.Landing, Where::AtThePlace);
    EXPECT_EQ(l.LevelName, levelname::LevelNameEncounterRoom);
}

}  // namespace
}  // namespace game
