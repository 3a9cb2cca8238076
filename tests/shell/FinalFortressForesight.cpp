// The final fortress plan's foresight, compiled optimised with the rest of the fights' foresight:
// every set of the wheel's keys is weighed against every ray at every frame of the fight.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "FinalFortressFight.h"

namespace game::test::fortressfight {

void AddBeams(careful::Harm& harm, const FinalFortress& f, int horizon) {
    using Firings = std::vector<std::vector<FinalFortress::BeamFiring>>;
    auto byFrame = std::make_shared<Firings>(static_cast<size_t>(horizon) + 1);
    for (const FinalFortress::BeamFiring& s : f.BeamFiringsAhead(horizon, FrameMsWhole))
        (*byFrame)[static_cast<size_t>(s.Frame)].push_back(s);
    const bool sweep = f.IsAction(FinalFortressAction::Sweep);
    harm.Fire([byFrame, sweep](int t, const Box& hit) {
        for (const int fired : {t, t - 1}) {
            if (fired < 1 || fired >= static_cast<int>(byFrame->size())) continue;
            for (const FinalFortress::BeamFiring& s : (*byFrame)[static_cast<size_t>(fired)]) {
                const float doubt =
                    sweep ? 0.0f : std::min(AimDoubtMost, AimDoubtPerFrame * static_cast<float>(s.Frame));
                if (careful::RayMeets(s.From, s.Angle, hit.Grown(doubt))) return true;
            }
        }
        return false;
    });
}

void AddShell(careful::Harm& harm, const FusedShell& shell) {
    const int burstIn = std::max(0, (shell.Fuse + FrameMsWhole - 1) / FrameMsWhole) + 1;
    const fw::Vector2 at = shell.Position + shell.Velocity * static_cast<float>(burstIn - 1);
    harm.Fire([at, burstIn](int t, const Box& hit) {
        const float r = FusedShell::FragmentSpeed * static_cast<float>(t - burstIn - FragmentsLeaveAfter + 1);
        if (r < 0.0f) return false;
        // The nearest and farthest points of his box from the burst.
        const float nx = std::clamp(at.X, hit.L, hit.R), ny = std::clamp(at.Y, hit.T, hit.B);
        const float near = std::hypot(nx - at.X, ny - at.Y);
        const float fx = std::max(std::abs(at.X - hit.L), std::abs(at.X - hit.R));
        const float fy = std::max(std::abs(at.Y - hit.T), std::abs(at.Y - hit.B));
        const float far = std::hypot(fx, fy);
        return near <= r + FragmentHalf && far >= r - FragmentHalf;
    });
}

std::vector<PillarTop> PillarTops() {
    std::vector<PillarTop> tops;
    levelquery::ForEvery<PillarPlatform>(*GameState::CurrentLevel, [&](const PillarPlatform& p) {
        const int still = p.Countdown >= 1 ? (p.Countdown - 1) / FrameMsWhole : 0;
        tops.push_back(
            {{p.Position.X, p.Position.X + p.Size.X, p.Position.Y, 0.0f, &PillarPlatform::Landing}, p.Home.Y, still});
    });
    return tops;
}

std::function<void(int, std::vector<careful::Ledge>&)> PillarLedges() {
    return [tops = PillarTops()](int t, std::vector<careful::Ledge>& out) {
        for (const PillarTop& top : tops) {
            careful::Ledge at = top.Now;
            const float slid = static_cast<float>(std::max(0, t - top.StillFrames));
            at.Top = top.Home > at.Top ? std::min(top.Home, at.Top + slid) : std::max(top.Home, at.Top - slid);
            out.push_back(at);
        }
    };
}

std::vector<careful::Keys> WheelKeys(bool inAir) {
    static constexpr int switchFrames[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20};
    static constexpr int jumpStarts[] = {0, 2, 4, 7, 10, 14, 18, 24};
    static constexpr int jumpHolds[] = {4, 10, 40};
    std::vector<careful::Keys> all;
    for (int first = -1; first <= 1; ++first)
        for (int then = -1; then <= 1; ++then)
            for (int k : switchFrames) {
                if (first == then && k != switchFrames[0]) continue;
                all.push_back(careful::Keys{first, first == then ? 0 : k, then, -1, 0, inAir});
                if (inAir) continue;
                for (int start : jumpStarts)
                    for (int hold : jumpHolds)
                        all.push_back(careful::Keys{first, first == then ? 0 : k, then, start, hold, false});
            }
    return all;
}

int FirstOpenHarm(const careful::Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes) {
    int first = INT_MAX;
    for (size_t t = 1; t < path.size() && first == INT_MAX; ++t)
        if (OpenToHarm(path, t) && careful::HarmAt(harm, path, moverBoxes, t)) first = static_cast<int>(t);
    for (const auto& chaser : harm.Chasers) first = std::min(first, chaser(path));
    return first;
}

int HarmedFrames(const careful::Harm& harm, const Path& path, const std::vector<std::vector<Box>>& moverBoxes) {
    int frames = 0;
    for (size_t t = 1; t < path.size(); ++t)
        if (OpenToHarm(path, t) && careful::HarmAt(harm, path, moverBoxes, t)) ++frames;
    return frames;
}

careful::Choice ChooseInTheWheel(const careful::Body& now, const careful::Ground& ground, const careful::Harm& harm,
                                 const careful::Placing& placing, int horizon) {
    const auto moverBoxes = careful::MoverBoxes(harm, horizon);
    careful::Choice best;
    bool any = false;
    int bestHarmed = 0;
    double bestScore = 0.0;
    std::vector<careful::Ledge> ledges;
    Path path;
    for (const careful::Keys& keys : WheelKeys(!now.OnGround)) {
        careful::Foresee(now, keys, ground, horizon, path, ledges);
        const int first = FirstOpenHarm(harm, path, moverBoxes);
        const int harmed = first == INT_MAX ? 0 : HarmedFrames(harm, path, moverBoxes);
        if (any && harmed > bestHarmed) continue;
        const double score = placing(path, keys);
        if (any && harmed == bestHarmed && (first < best.FirstHarm || (first == best.FirstHarm && score <= bestScore)))
            continue;
        any = true;
        bestHarmed = harmed;
        best.Chosen = keys;
        best.FirstHarm = first;
        best.Foreseen = path;
        bestScore = score;
    }
    return best;
}

}  // namespace game::test::fortressfight
