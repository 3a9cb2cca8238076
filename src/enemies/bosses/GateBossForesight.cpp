// The gate boss's foresight of its own fight: its step (GateBossFight.cpp) run on a copy of its
// state, with a sink that records what the frames ahead make instead of making it.
#include <limits>

#include "enemies/bosses/GateBoss.h"
#include "fw/GameTime.h"

namespace game {

namespace {
namespace gatebossahead {

// An aim taken ahead is at where the player will be: its angle is not known here.
constexpr float UnknownAngle = std::numeric_limits<float>::quiet_NaN();

class Recorder : public GateBoss::Sink {
public:
    explicit Recorder(GateBoss::Outlook& outlook) : out(outlook) {}
    int T = 0;  // the frame ahead being stepped

    void Sound(const char*, fw::Vector2) override {}
    void Shake(float, float) override {}
    float AimFrom(fw::Vector2 from) override {
        out.Aims.push_back({T, from, 0, -1});
        return UnknownAngle;
    }
    // Rays of the cycle under way fire along the angle it has; those of an aim ahead belong to it.
    void BeamRay(fw::Vector2, float) override {
        if (out.Aims.empty()) {
            out.BeamFires.push_back(T);
            return;
        }
        GateBoss::ComingAim& aim = out.Aims.back();
        if (aim.FireTo < aim.FireFrom) aim.FireFrom = T;
        aim.FireTo = T;
    }
    void Bomb(fw::Vector2 from, fw::Vector2 velocity) override { out.Throws.push_back({T, from, velocity}); }
    void Missile(fw::Vector2, int) override {}
    int Random(int min, int) override { return min; }  // not met: the foresight stops at the volley
    void RideGate(int, float) override {}
    void DetonateOnGates() override {}
    void GatesToRest() override {}
    void StompOn(fw::Rectangle) override {}
    void Dust(fw::Vector2, float) override {}
    void UnknownAction(int) override {}

private:
    GateBoss::Outlook& out;
};

}  // namespace gatebossahead
}  // namespace

GateBoss::Outlook GateBoss::Ahead(int frames) const {
    Outlook out;
    gatebossahead::Recorder recorder(out);
    Fight fight = FightNow();
    const Setting setting = SettingNow();
    const int ms = fw::TargetElapsedTime.Milliseconds();
    // Before the fight and while it dies, its table stands; in its missile action, it holds.
    bool held = ActionIndex == Waiting || Dying > 0 || CurrentAction == Missiles;
    out.Frames.push_back({fight.Position, fight.CurrentAction, fight.Facing});
    for (recorder.T = 1; recorder.T <= frames; ++recorder.T) {
        if (!held) {
            Step(fight, setting, recorder, ms);
            held = fight.CurrentAction == Missiles;
        }
        out.Frames.push_back({fight.Position, fight.CurrentAction, fight.Facing});
    }
    return out;
}

}  // namespace game
