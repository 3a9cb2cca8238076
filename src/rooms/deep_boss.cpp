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
constexpr fw::Vector2 BossAt{748.0f, 530.0f};
// Gates left of this line open to the left, the others to the right; shut, their bars are this tall.
constexpr float GateSideSplitX = 1000.0f;
constexpr int GateBarHeight = 128;
// Six platforms turn about one centre, a sixth of a turn (degrees) apart; they stand still.
constexpr fw::Vector2 PlatformCentre{872.0f, 450.0f};
constexpr int Platforms = 6;
constexpr float PlatformStepDegrees = 60.0f;
// Standing left of this line, the player meets the guardian; the talk starts this far from the
// fifth platform (at the platforms' centre when there is none) and the gates shut around a line.
constexpr float MeetLeftOfX = 1350.0f;
constexpr int TalkPlatform = 5;
constexpr fw::Vector2 TalkFromPlatform{96.0f, -128.0f};
constexpr float GatesAroundX = 640.0f;
constexpr int TalkScript = 1006;
// While the player hangs in the talk the camera holds on this x.
constexpr float HeldCameraX = 960.0f;

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::DeepGuardianTalkStarted, StoryBeat::DeepFightEnding)) {
        story::Take(p, level, StoryBeat::AtTheDeepGuardian, story::OnArrival);
        CloseGatesSplit(level, GateSideSplitX, GateBarHeight);
        RemoveShops(level);
        auto boss = std::make_shared<DeepWarden>(BossAt);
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
    for (int k = 0; k < Platforms; ++k) {
        auto platform = std::make_shared<RotatingPlatform>(PlatformCentre);
        platform->StartAngle = platform->Angle = PlatformStepDegrees * static_cast<float>(k);
        platform->Parameter.X = 0.0f;  // its turning speed
        Add(level, platform);
    }
}

// Only under the first name: the talk starts over the fifth platform and the player hangs there.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    if (f.Record.StoryProgress == StoryBeat::AtTheDeepGuardian && p.Position.X < MeetLeftOfX && p.OnGround) {
        fw::Vector2 point = PlatformCentre;
        int platforms = 0;
        levelquery::ForEvery<RotatingPlatform>(level, [&](RotatingPlatform& r) {
            if (++platforms == TalkPlatform) point = r.Position + TalkFromPlatform;
        });
        BossArrival(f, StoryBeat::DeepGuardianTalkStarted, TalkScript, point);
        p.Suspended = true;
        ShutGatesAround(level, GatesAroundX);
    }
    if (p.Suspended) HoldCamera(fw::Vector2(HeldCameraX, query::CameraPosition().Y));
}

}  // namespace game::rooms::deep_boss
