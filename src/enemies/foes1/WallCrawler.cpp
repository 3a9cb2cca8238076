/*
 * Stores the crawler's kind name and starts it at its spawn point.
 */
#include "enemies/foes1/WallCrawler.h"

#include "level/KindNames.h"

namespace game {

WallCrawler::WallCrawler(fw::Vector2 position) {
    KindName = kind::KindWallCrawler;
    Position = position;
    SpawnPosition = position;
}

}  // namespace game
