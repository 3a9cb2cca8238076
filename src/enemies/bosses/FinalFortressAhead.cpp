// The final fortress's foresight of its own fight: its step (FinalFortressFight.cpp) run on a copy of
// its state while nothing new comes up, with a sink that records what the pods fire instead of
// firing it.
#include <cmath>
#include <limits>

#include "enemies/bosses/FinalFortress.h"
#include "fw/GameTime.h"

namespace game {

namespace {
namespace fortressahead {

// An aim taken ahead is at where the player will be: its angle is not known here.
constexpr float UnknownAngle = std::numeric_limits<float>::quiet_NaN();

struct Seen {
    std::vector<FinalFortress::BeamFiring> Beams;
    std::vector<FinalFortress::GunFiring> Guns;
};

// A draw ahead is not known: no new target, no new drift, no launcher started.
class Recorder : public FinalFortress::Sink {
public:
    explicit Recorder(Seen& seen) : out(seen) {}
    int T = 0;  // the frame ahead being stepped

    void Sound(const char*, fw::Vector2) override {}
    void LoopCue(bool) override {}
    void RedFlash() override {}
    void Hatches(bool) override {}
    void PokeArenaSpawner() override {}
    fw::Vector2 NewTarget(fw::Vector2, int, int, fw::Vector2 current) override { return current; }
    void NewDrift(int&, fw::Vector2&) override {}
    int MissilePod(fw::Vector2) override { return -1; }
    void Missile(int, fw::Vector2) override {}
    float BeamAim(int, fw::Vector2) override { return UnknownAngle; }
    void BeamRay(int pod, fw::Vector2 from, float angle) override {
        if (!std::isnan(angle)) out.Beams.push_back({T, pod, from, angle});
    }
    void Gun(int pod, fw::Vector2 from, int) override { out.Guns.push_back({T, pod, from}); }
    void Minions() override {}
    void Exhaust(fw::Vector2, float) override {}
    void UnknownAction(int) override {}

private:
    Seen& out;
};

}  // namespace fortressahead
}  // namespace

FinalFortress::Outlook FinalFortress::Ahead(int frames, int frameMs) const {
    fortressahead::Seen seen;
    fortressahead::Recorder recorder(seen);
    Fight fight = FightNow();
    const Setting setting{Actions, LowHealth(), false};
    Outlook out;
    out.Track.push_back(fight.Position);
    for (recorder.T = 1; recorder.T <= frames; ++recorder.T) {
        Step(fight, setting, recorder, frameMs);
        out.Track.push_back(fight.Position);
    }
    out.Beams = std::move(seen.Beams);
    out.Guns = std::move(seen.Guns);
    return out;
}

std::vector<fw::Vector2> FinalFortress::TrackAhead(int frames) const {
    return Ahead(frames, fw::TargetElapsedTime.Milliseconds()).Track;
}

std::vector<FinalFortress::BeamFiring> FinalFortress::BeamFiringsAhead(int frames, int frameMs) const {
    return Ahead(frames, frameMs).Beams;
}

std::vector<FinalFortress::GunFiring> FinalFortress::GunFiringsAhead(int frames, int frameMs) const {
    return Ahead(frames, frameMs).Guns;
}

int FinalFortress::NextAction() const {
    fortressahead::Seen seen;
    fortressahead::Recorder recorder(seen);
    Fight fight = FightNow();
    TakeNextAction(fight, Setting{Actions, LowHealth()}, recorder);
    return fight.CurrentAction;
}

}  // namespace game
