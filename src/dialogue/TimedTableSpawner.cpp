#include "dialogue/TimedTableSpawner.h"

#include <string>

#include "enemies/bosses/FinalFortress.h"
#include "fw/Log.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "objects/structures/PillarPlatform.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace timedtablespawner {

constexpr float TileSize = 64.0f;                              // world units per tile
constexpr SheetAnimation Blink{.FrameMs = 300.0f, .Last = 1};  // its two frames in turn

// Heights in tiles (the arena floor is row 14): each row lifts a different stretch of pillars so the
// boss's next anchor always has a step below it. Column 0 is spare: the pillars count from 1.
constexpr std::array<std::array<int, TimedTableSpawner::Columns>, TimedTableSpawner::Rows> Heights{{
    {14, 14, 13, 12, 11, 12, 13, 14, 14, 14},
    {14, 11, 12, 13, 14, 14, 14, 13, 12, 11},
    {14, 14, 14, 14, 13, 12, 11, 12, 13, 14},
    {14, 12, 13, 14, 13, 11, 13, 14, 13, 12},
}};

// Where the boss waits during each row, and whether it skips its sweep and fans there.
struct RowForBoss {
    fw::Vector2 Anchor;
    bool SkipSweepAndFans;
};
constexpr RowForBoss BossRows[TimedTableSpawner::Rows] = {
    {{832.0f, 448.0f}, true},
    {{640.0f, 512.0f}, false},
    {{448.0f, 448.0f}, true},
    {{640.0f, 512.0f}, false},
};

}  // namespace timedtablespawner
}  // namespace

TimedTableSpawner::TimedTableSpawner(fw::Vector2 position) {
    Kind = kind::KindTimedTableSpawner;
    Position = position;
    Table = timedtablespawner::Heights;
}

void TimedTableSpawner::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    Advance(Clock(), timedtablespawner::Blink, static_cast<float>(ms));
    if (Countdown < Idle) Countdown -= ms;
    if (Countdown > 0) return;
    Step();
}

void TimedTableSpawner::Step() {
    Level* level = GameState::CurrentLevel.get();
    const int row = Phase;
    if (level) {
        levelquery::ForEvery<PillarPlatform>(*level, [&](PillarPlatform& pillar) {
            // A column outside the table is a bad level value: that pillar stays where it is.
            if (pillar.Column < 0 || pillar.Column >= Columns) {
                fw::Log::Line(std::string(log::LogTableColumnOutside) + std::to_string(pillar.Column));
                return;
            }
            const float target = static_cast<float>(Table[row][pillar.Column]) * timedtablespawner::TileSize;
            if (pillar.Home.Y == target) return;
            pillar.Countdown = WarningMs;
            pillar.Home.Y = target;
        });
        bool first = true;
        for (size_t i = 0; i < level->Foes.size(); ++i) {
            auto* boss = dynamic_cast<FinalFortress*>(level->Foes[i].get());
            if (!boss) continue;
            boss->Anchor = timedtablespawner::BossRows[row].Anchor;
            if (first) boss->SkipSweepAndFans = timedtablespawner::BossRows[row].SkipSweepAndFans;
            first = false;
        }
    }
    Countdown = Idle;
    Phase = (Phase + 1) % Rows;
}

}  // namespace game
