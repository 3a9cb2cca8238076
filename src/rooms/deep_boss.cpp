// The deep guardian's hall (and its second name): the fight among the six platforms.
#include <memory>

#include "enemies/bosses/DeepWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "ui/Hud.h"

namespace game::rooms::deep_boss {

// Where the fight stands in the room's map (pixels).
constexpr fw::Vector2 kBossAt{748.0f, 530.0f};
// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float kGateSideSplitX = 1000.0f;
constexpr int kGateBarHeight = 128;
// Six platforms turn about one centre, a sixth of a turn (degrees) apart; they stand still.
constexpr fw::Vector2 kPlatformCentre{872.0f, 450.0f};
constexpr int kPlatforms = 6;
constexpr float kPlatformStepDegrees = 60.0f;
// Standing left of this line, the player meets the guardian; the talk starts this far from the
// fifth platform (at the platforms' centre when there is none) and the gates shut around a line.
constexpr float kMeetLeftOfX = 1350.0f;
constexpr int kTalkPlatform = 5;
constexpr fw::Vector2 kTalkFromPlatform{96.0f, -128.0f};
constexpr float kGatesAroundX = 640.0f;
constexpr int kTalkScript = 1006;
// While the player hangs in the talk the camera holds on this x.
constexpr float kHeldCameraX = 960.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::DeepGuardianTalkStarted, StoryBeat::DeepFightEnding)) {
        story::Take(p, level, StoryBeat::AtTheDeepGuardian, story::OnArrival);
        CloseGatesSplit(level, kGateSideSplitX, kGateBarHeight);
        RemoveShops(level);
        auto boss = std::make_shared<DeepWarden>(kBossAt);
        // Listed twice, so the foe loop runs it twice a frame; both entries share the one boss.
        AddFoe(level, boss);
        AddFoe(level, boss);
        ShowBoss(boss);
        if (GameState::HudInstance) {
            GameState::HudInstance->BossName = text::TextDeepWardenTitle;
            GameState::HudInstance->BossMaxHealth = static_cast<float>(boss->Health);
        }
    } else {
        OpenGates(level);
    }
    for (int k = 0; k < kPlatforms; ++k) {
        auto platform = std::make_shared<RotatingPlatform>(kPlatformCentre);
        platform->StartAngle = platform->Angle = kPlatformStepDegrees * static_cast<float>(k);
        platform->Parameter.X = 0.0f;  // its turning speed
        Add(level, platform);
    }
}

// Only under the first name: the talk starts over the fifth platform and the player hangs there.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheDeepGuardian && p.Position.X < kMeetLeftOfX && p.OnGround) {
        fw::Vector2 point = kPlatformCentre;
        int platforms = 0;
        levelquery::ForEvery<RotatingPlatform>(level, [&](RotatingPlatform& r) {
            if (++platforms == kTalkPlatform) point = r.Position + kTalkFromPlatform;
        });
        BossArrival(f, StoryBeat::DeepGuardianTalkStarted, kTalkScript, point);
        p.Suspended = true;
        ShutGatesAround(level, kGatesAroundX);
    }
    if (p.Suspended) HoldCamera(fw::Vector2(kHeldCameraX, query::CameraPosition().Y));
}

}  // namespace game::rooms::deep_boss
