// The game binary, headless: a new game from the title, the player walks left from the camp's warp
// station through the market's door, where the market's own station unlocks itself; he talks to
// Sabine, its keeper, whose last line opens the route to the old tower; then he steps onto the
// station and opens the warp menu. The story keeps the old tower shut until the road to the deep, so
// the menu does not list it, and the keys that would pick it take him nowhere.
#include <string>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "TestFiles.h"

namespace {

using testfiles::ReadText;

TEST(CampMarketRunTest, TalksToTheWarpKeeperButANewGamesMenuKeepsTheOldTowerShut) {
    const gamebinary::NewGame game("objects-camp-market");
    const std::string input =
        "# left from the camp's station to the market's door, and in\n"
        "400 key down Left\n464 key up Left\n480 key tap Space\n"
        "# right to Sabine, talk: three lines, two presses each, then one spare\n"
        "655 key down Right\n711 key up Right\n725 key tap Space\n"
        "755 key tap Space\n775 key tap Space\n795 key tap Space\n815 key tap Space\n"
        "835 key tap Space\n855 key tap Space\n"
        "# back onto the station, open the menu, two up to the old tower, go\n"
        "925 key down Left\n959 key up Left\n970 key tap Space\n"
        "980 key tap Up\n995 key tap Up\n1015 key tap Enter\n";
    ASSERT_EQ(game.Run(input, 1290, {{745, "talking.png"}, {1005, "menu.png"}, {1285, "tower.png"}}), 0)
        << game.Output();
    const std::string log = game.Log();
    const size_t market = log.find("level loaded: camp_market.tmx");
    ASSERT_NE(market, std::string::npos) << log;
    EXPECT_EQ(log.find("level loaded: old_tower.tmx", market), std::string::npos) << log;
    EXPECT_EQ(log.find("loading level:", market + 1), std::string::npos) << "no level after the market" << log;
    const std::string talking = ReadText(game.Dir / "talking.png");
    const std::string menu = ReadText(game.Dir / "menu.png");
    EXPECT_GT(talking.size(), 1000u);
    EXPECT_NE(talking, menu) << "the menu opens";
}

}  // namespace
