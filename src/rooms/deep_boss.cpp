// The deep guardian's hall (and its second name): the fight among the six platforms.
#include <memory>

#include "dialogue/DialogueScripts.h"
#include "enemies/bosses/DeepWarden.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "objects/structures/RotatingPlatform.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/GameQuery.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SongNames.h"
#include "shell/StoryBeat.h"
#include "shell/TextNames.h"
#include "ui/Hud.h"

namespace game::rooms::deep_boss {

void Setup(Level& level, ProgressRecord& p, int) {
    if (FightAhead(p, StoryBeat::DeepGuardianTalkStarted, StoryBeat::DeepFightEnding)) {
        p.StoryProgress = StoryBeat::AtTheDeepGuardian;
        CloseGatesSplit(level, 1000.0f, 128);
        RemoveShops(level);
        auto boss = std::make_shared<DeepWarden>(fw::Vector2(748.0f, 530.0f));
        // Listed twice, so the foe loop runs it twice a frame; both entries share the one boss.
        AddFoe(level, boss);
        AddFoe(level, boss);
        ShowBoss(boss);
        if (MainGame::HudInstance) {
            MainGame::HudInstance->BossName = text::TextDeepWardenTitle;
            MainGame::HudInstance->BossMaxHealth = static_cast<float>(boss->Health);
        }
    } else {
        OpenGates(level);
    }
    // Six platforms on one centre, a sixth of a turn apart, standing still.
    for (int k = 0; k < 6; ++k) {
        auto platform = std::make_shared<RotatingPlatform>(fw::Vector2(872.0f, 450.0f));
        platform->StartAngle = platform->Angle = 60.0f * static_cast<float>(k);
        platform->Parameter.X = 0.0f;
        Add(level, platform);
    }
}

// Only under the first name: the talk starts over the fifth platform and the player hangs there.
void Frame(RoomFrame& f) {
    Level& level = f.Room;
    Player& p = f.Hero;
    int& story = f.Record.StoryProgress;
    if (story == StoryBeat::AtTheDeepGuardian && p.Position.X < 1350.0f && p.OnGround) {
        story = StoryBeat::DeepGuardianTalkStarted;
        fw::Vector2 point(872.0f, 450.0f);
        int platforms = 0;
        levelquery::ForEvery<RotatingPlatform>(level, [&](RotatingPlatform& r) {
            if (++platforms == 5) point = r.Position + fw::Vector2(96.0f, -128.0f);
        });
        p.ResetAbilities();
        DialogueScripts::Run(1006, point);
        p.ActivityTimer = 250;
        p.Suspended = true;
        PlaySong(song::SongBoss);
        ShutGatesAround(level, 640.0f);
    }
    if (p.Suspended) HoldCamera(fw::Vector2(960.0f, query::CameraPosition().Y));
}

}  // namespace game::rooms::deep_boss
