// The platforms the player jumps through: the landing rule of each kind with its own numbers, and the
// drop-through timers and each kind's own states that keep him from landing. Each kind's cycle is in its
// own file beside this one (the carry bridge, the shuttles, the collapsing and hidden ledges, the raft).
#include <functional>
#include <memory>

#include "OneWayPlatformTestSupport.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/EffectPlatform.h"
#include "objects/structures/FadingPlatform.h"
#include "objects/structures/FerryPlatform.h"
#include "objects/structures/HiddenLedge.h"
#include "objects/structures/OscillatingPlatform.h"

namespace game::platformtest {
namespace {

// Builds platforms of each kind at one spot, sets the player against them by hand and calls
// OnTouch once to see whether he lands. LandingRows gives the first test each kind's feet box,
// strip and speed limit, from which it works out the player heights on either side of landing. The
// second test keeps him at a height where he would land and sets one blocking timer or platform
// state at a time. Since the fixture's player is shared, his fields must be set again before each
// touch.
struct LandingRow {
    const char* Kind;
    // Makes a new platform on each call, so a state changed by one landing cannot reach the next
    // case.
    std::function<std::shared_ptr<LevelObject>()> Make;
    float RiseLimit;  // he lands only rising slower than this
    // Measured down from the player's Position.Y to the top of his feet box; the box overlaps the
    // strip, which starts at the platform's Position.Y, when he lands.
    int FeetOffset;
    int FeetHeight;
    int StripHeight;
    float SpeedSet;  // his vertical speed on landing
};

// Ferry has two rows because its feet offset depends on Travelling: 50 on the move, 54 at rest, so
// the edge height is 704 in one and 700 in the other.
std::vector<LandingRow> LandingRows() {
    return {
        {"carry",
         [] {
             auto p = std::make_shared<CarryPlatform>(PlatformAt);
             p->Size.X = 128.0f;
             return p;
         },
         -10.0f, 56, 11, 7, 4.0f},
        {"oscillating", [] { return std::make_shared<OscillatingPlatform>(PlatformAt, PlatformAt, 3); }, -8.0f, 50, 14,
         7, 4.0f},
        {"ferry travelling",
         [] {
             auto p = std::make_shared<FerryPlatform>(PlatformAt, PlatformAt + fw::Vector2(600.0f, -300.0f), 3);
             p->Travelling = true;
             return p;
         },
         -10.0f, 50, 14, 7, 4.0f},
        {"ferry at rest",
         [] { return std::make_shared<FerryPlatform>(PlatformAt, PlatformAt + fw::Vector2(600.0f, -300.0f), 3); },
         -10.0f, 54, 14, 7, 4.0f},
        {"fading", [] { return std::make_shared<FadingPlatform>(PlatformAt); }, -10.0f, 56, 11, 10, 0.0f},
        {"hidden", [] { return std::make_shared<HiddenLedge>(PlatformAt); }, -10.0f, 56, 11, 7, 4.0f},
        {"raft", [] { return std::make_shared<EffectPlatform>(PlatformAt); }, -10.0f, 54, 14, 7, 0.0f},
    };
}

TEST_F(OneWayPlatformTest, EachKindLandsThePlayerByItsOwnNumbers) {
    for (const auto& row : LandingRows()) {
        // Player Y at which his feet box's bottom lies on the strip's top edge.
        const float onEdge = PlatformAt.Y - static_cast<float>(row.FeetOffset + row.FeetHeight);
        // The lowest Y that still overlaps, by one unit. For carry it is 768 + 7 - 1 - 56 = 718:
        // the feet box's top is at 774 and the strip ends at 775. The upper edge is 768 - 67 =
        // 701, so he lands from 702 to 718.
        const float deepest = PlatformAt.Y + static_cast<float>(row.StripHeight - 1 - row.FeetOffset);
        const struct {
            const char* What;
            float Y;
            float Vy;
            bool Hovering;
            bool Lands;
        } cases[] = {
            {"feet resting on the strip's top edge", onEdge, 3.0f, false, false},
            {"feet one unit into the strip", onEdge + 1.0f, 3.0f, false, true},
            {"feet box's top one unit above the strip's bottom", deepest, 3.0f, false, true},
            {"feet box's top on the strip's bottom edge", deepest + 1.0f, 3.0f, false, false},
            {"rising at the limit", onEdge + 1.0f, row.RiseLimit, false, false},
            {"rising just slower than the limit", onEdge + 1.0f, row.RiseLimit + 0.1f, false, true},
            {"rising at -9 (only the oscillating platform's limit is -8)", onEdge + 1.0f, -9.0f, false,
             row.RiseLimit < -9.0f},
            {"hovering", onEdge + 1.0f, 3.0f, true, false},
        };
        for (const auto& c : cases) {
            auto platform = row.Make();
            player->Position = {PlatformAt.X - 8.0f, c.Y};
            player->Velocity = {0.0f, c.Vy};
            player->Boosting = c.Hovering;
            player->OnGround = false;
            // This and the fall term start at values a landing must change, so the checks below
            // cannot pass on leftovers.
            player->DoubleJumpUsed = true;
            player->FallTerm = 6.0f;
            platform->OnTouch(Player::AxisHorizontal);  // either pass lands him
            EXPECT_EQ(player->OnGround, c.Lands) << row.Kind << ": " << c.What;
            // A landing that was expected but missed is already reported above; going on would
            // only add failures that follow from it.
            if (!c.Lands || !player->OnGround) continue;
            EXPECT_FALSE(player->DoubleJumpUsed) << row.Kind;
            EXPECT_FLOAT_EQ(player->Velocity.Y, row.SpeedSet) << row.Kind;
            EXPECT_FLOAT_EQ(player->FallTerm, 1.0f) << row.Kind;
            // The landing snaps him to Y 704 however deep his feet were, from 702 as well as from
            // 718.
            EXPECT_FLOAT_EQ(player->Position.Y, PlatformAt.Y - 64.0f) << row.Kind;
        }
    }
}

TEST_F(OneWayPlatformTest, TheDropTimersAndEachKindsOwnStatesGateTheLanding) {
    const struct {
        const char* Kind;
        std::function<std::shared_ptr<LevelObject>()> Make;
        bool DropTimerStopsIt;  // the 3-frame drop-through timer
        bool LockStopsIt;       // the 10-frame one-way lock
    } rows[] = {
        {"carry", [] { return std::make_shared<CarryPlatform>(PlatformAt); }, false, false},
        {"oscillating", [] { return std::make_shared<OscillatingPlatform>(PlatformAt, PlatformAt, 3); }, true, false},
        {"ferry", [] { return std::make_shared<FerryPlatform>(PlatformAt, PlatformAt, 3); }, true, true},
        {"fading", [] { return std::make_shared<FadingPlatform>(PlatformAt); }, false, false},
        {"hidden", [] { return std::make_shared<HiddenLedge>(PlatformAt); }, true, false},
        {"raft", [] { return std::make_shared<EffectPlatform>(PlatformAt); }, false, false},
    };
    for (const auto& row : rows) {
        for (int gate = 0; gate < 2; ++gate) {
            auto platform = row.Make();
            // At Y 708 and falling at 3 he meets the landing rule of every kind, so only the gate
            // can refuse him.
            StandOn(*platform, -8.0f);
            // Exactly one timer runs in each round, at 1, the smallest running count; the other is
            // cleared because the previous round left it set.
            player->DropThroughB = gate == 0 ? 1 : 0;
            player->DropThrough = gate == 1 ? 1 : 0;
            // The vertical pass here complements the horizontal one in the landing test.
            platform->OnTouch(Player::AxisVertical);
            const bool stopped = gate == 0 ? row.DropTimerStopsIt : row.LockStopsIt;
            EXPECT_EQ(player->OnGround, !stopped) << row.Kind << (gate == 0 ? " drop timer" : " lock");
        }
    }
    // Each kind's own states: a collapsed ledge, a hidden ledge just dropped through, a dropping or
    // exploded raft.
    auto fading = std::make_shared<FadingPlatform>(PlatformAt);
    fading->State = FadingPlatform::Collapsed;
    auto hidden = std::make_shared<HiddenLedge>(PlatformAt);
    hidden->IgnoreTimer = 1;
    auto dropping = std::make_shared<EffectPlatform>(PlatformAt);
    dropping->State = EffectPlatform::Dropping;
    auto exploded = std::make_shared<EffectPlatform>(PlatformAt);
    exploded->State = -1;
    for (const std::shared_ptr<LevelObject>& platform :
         std::initializer_list<std::shared_ptr<LevelObject>>{fading, hidden, dropping, exploded}) {
        StandOn(*platform, -8.0f);
        // The last round above leaves DropThrough at 1; with both timers cleared, a refusal comes
        // from the platform's own state.
        player->DropThrough = player->DropThroughB = 0;
        platform->OnTouch(Player::AxisVertical);
        EXPECT_FALSE(player->OnGround) << platform->Kind;
    }
}

}  // namespace
}  // namespace game::platformtest
