// The chained maw's foresight of its own fight: its step (ChainedMawFight.cpp) run on a copy of its
// state, with a sink that records what the frames ahead make instead of making it.
#include <limits>

#include "enemies/bosses/ChainedMaw.h"
#include "fw/GameTime.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace mawahead {

// An aim taken ahead is at where the player will be: its angle is not known here.
constexpr float UnknownAngle = std::numeric_limits<float>::quiet_NaN();

// What the action under way makes in the frames ahead, recorded to its end; the player is taken to
// stay where he stands.
class Recorder : public ChainedMaw::Sink {
public:
    Recorder(ChainedMaw::Outlook& outlook, fw::Vector2 player) : out(outlook), playerCorner(player) {}
    int T = 0;           // the frame ahead being stepped
    bool Ended = false;  // the action under way has ended: what it makes is over

    void Sound(const char*, fw::Vector2) override {}
    void Shake(float, float) override {}
    bool PlayerRightOf(float x) override { return playerCorner.X > x; }
    float BeamAim(int beam, fw::Vector2) override {
        if (!Ended) (beam == 1 ? out.FirstAim : out.SecondAim) = T;
        return UnknownAngle;
    }
    void BeamRay(int beam, fw::Vector2, float) override {
        if (!Ended) (beam == 1 ? out.FirstBeam : out.SecondBeam).push_back(T);
    }
    void VolleyShot(fw::Vector2 from, fw::Vector2 velocity) override {
        if (!Ended) out.Shots.push_back({T, from, velocity, false, {}});
    }
    void AimedShot(fw::Vector2 from, fw::Vector2 aimedFrom) override {
        if (!Ended) out.Shots.push_back({T, from, {}, true, aimedFrom});
    }
    void Recoil() override {}
    void MuzzleFlash(fw::Vector2) override {}
    void Crate() override {}
    void Minion(fw::Vector2) override {}
    void ShudderSmoke(fw::Vector2) override {}
    int Random(int, int) override { return 0; }  // a jolt ahead is not known: taken as none
    void UnknownAction(int) override {}

private:
    ChainedMaw::Outlook& out;
    fw::Vector2 playerCorner;
};

}  // namespace mawahead
}  // namespace

fw::Vector2 ChainedMaw::MuzzleAt(fw::Vector2 centre) {
    return fw::Vector2(static_cast<float>(static_cast<int>(centre.X)), static_cast<float>(static_cast<int>(centre.Y))) +
           MuzzleOffset;
}

fw::Rectangle ChainedMaw::MouthAt(fw::Vector2 centre, bool grenade) {
    return {static_cast<int>(centre.X) + MouthLeft, static_cast<int>(centre.Y) + MouthTop,
            grenade ? MouthWidthGrenade : MouthWidth, MouthHeight};
}

bool ChainedMaw::TakesBombIn(int action, bool grenade) {
    const int a = action;
    return a == Roar || a == Beams || a == Volleys || (!grenade && (a == Minions || a == AimedShots));
}

ChainedMaw::Outlook ChainedMaw::Ahead(int frames) const {
    Outlook out;
    const Player* player = GameState::PlayerInstance.get();
    mawahead::Recorder recorder(out, player ? player->Position : fw::Vector2(0.0f, 0.0f));
    Fight fight = FightNow();
    // What it takes after the action under way waits on where the player stands then: the copy's
    // table holds that action alone, so that it goes on.
    const std::vector<int> goingOn{CurrentAction};
    const Setting setting{goingOn, SpawnPosition};
    const int ms = fw::TargetElapsedTime.Milliseconds();
    // Before the fight and while it dies, it holds.
    const bool held = ActionIndex == Waiting || Dying > 0;
    out.Centres.push_back(fight.Position);
    for (recorder.T = 1; recorder.T <= frames; ++recorder.T) {
        if (!held) {
            recorder.Ended = recorder.Ended || (fight.ActionDone && recorder.T > 1);
            Step(fight, setting, recorder, ms);
        }
        out.Centres.push_back(fight.Position);
    }
    return out;
}

}  // namespace game
