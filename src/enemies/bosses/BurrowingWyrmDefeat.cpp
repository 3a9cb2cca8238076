// The wyrm's defeat: it climbs out of the floor, sheds its segments one by one with a flash each, and
// then blows apart, taking every foe of the hall with it and leaving its reward.
#include <memory>

#include "combat/FlashEffect.h"
#include "combat/TumblingDebris.h"
#include "enemies/bosses/BurrowingWyrm.h"
#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/SongNames.h"
#include "objects/structures/Shutter.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace wyrmdefeat {

constexpr float ShedClimbOutSpeed = 4.0f;
constexpr float ShedMs = 200.0f;
constexpr float ShedLowestShedY = 340.0f;
constexpr int ShedPieces = 10;
constexpr int ShedFoePieces = 10;
constexpr int ShedBlastPieces = 80;
constexpr int ShedDebrisSide = 8;
constexpr int ShedDebrisFirstKind = 31;
constexpr int ShedDebrisKinds = 9;
constexpr float ShedShutterFromX = 1280.0f;
constexpr float ShedSegmentSpacing = 32.0f;

float ShedR(int min, int max) { return static_cast<float>(GameState::SharedRandom.Next(min, max)); }

// One 8 x 8 piece of the wreck: the spin, depth and kind are drawn in that order.
void ShedAddWreckPiece(fw::Vector2 at, fw::Vector2 velocity, int spinRange) {
    fw::Random& random = GameState::SharedRandom;
    const float spin = ShedR(-spinRange, spinRange);
    const float depth = ShedR(52, 70) + static_cast<float>(random.Next(1000)) / 1000.0f;
    const int kind = ShedDebrisFirstKind + random.Next(ShedDebrisKinds);
    GameState::Debris.push_back(
        std::make_shared<TumblingDebris>(at, velocity, ShedDebrisSide, ShedDebrisSide, spin, depth, kind));
}

}  // namespace wyrmdefeat
}  // namespace

// Runs on each update of the defeat. During the climb the early return also keeps the shed clock
// from being stepped, so no segment is lost before the wyrm is up.
void BurrowingWyrm::StepDefeat() {
    ShakeTime = ShakeStart;
    Frame = GameState::SharedRandom.Next(2);  // its own rule: a random frame
    // A wyrm beaten while down climbs out first.
    if (Position.Y > RisenY) {
        Position.Y -= wyrmdefeat::ShedClimbOutSpeed;
        return;
    }
    if (StepDue(Clock(), SheetAnimation{.FrameMs = wyrmdefeat::ShedMs})) {
        // Each due tick sheds one segment and the first tick that finds none left explodes: five
        // segments go in five ticks and the sixth, about 1.2 s in, ends it. The check also ensures
        // that ShedSegment has something to pop.
        if (Segments.empty()) {
            Explode();
            return;
        }
        ShedSegment();
    }
    BodyDebris();
    if (Position.Y < wyrmdefeat::ShedLowestShedY) Position.Y = wyrmdefeat::ShedLowestShedY;
}

void BurrowingWyrm::ShedSegment() {
    // Counted before the pop, so the flash sits on the last segment: with 3 left, 32 * 3 - 32 = 64
    // below Position. BodyDebris, run later in the same update, then finds 2 left and drops its
    // pieces from the same height, 2 * 32 = 64.
    const float n = static_cast<float>(Segments.size());
    const float dx = wyrmdefeat::ShedR(-20, 20);
    GameState::TimedEffects.push_back(std::make_shared<FlashEffect>(
        Position + fw::Vector2(dx, wyrmdefeat::ShedSegmentSpacing * n - wyrmdefeat::ShedSegmentSpacing)));
    Segments.pop_back();
    const fw::Vector2 heard = query::CameraPosition();
    GameState::PlaySound(cue::CueWyrmShed, heard);
    GameState::PlaySound(cue::CueWyrmShedCrack, heard);
}

// Pieces fall from the body's lower end while segments are left.
void BurrowingWyrm::BodyDebris() const {
    if (Segments.empty()) return;
    const fw::Vector2 at =
        Position + fw::Vector2(0.0f, wyrmdefeat::ShedSegmentSpacing * static_cast<float>(Segments.size()));
    for (int i = 0; i < wyrmdefeat::ShedPieces; ++i) {
        // Separate statements fix the order of the two draws; C++ may evaluate call arguments in
        // either order.
        const float vx = wyrmdefeat::ShedR(-8, 8);
        const float vy = wyrmdefeat::ShedR(-8, -5);
        wyrmdefeat::ShedAddWreckPiece(at, fw::Vector2(vx, vy), 18);
    }
}

void BurrowingWyrm::Explode() {
    if (Notices* notices = Notices::Current()) notices->BossBarVisible = false;
    Alive = false;
    Level* level = GameState::CurrentLevel.get();
    if (level) {
        // The hall's exit past the middle now opens from the other side.
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            auto* shutter = dynamic_cast<Shutter*>(level->Objects[i].get());
            if (shutter && shutter->Position.X > wyrmdefeat::ShedShutterFromX) {
                // Negating the side means a second call would turn it back. The break limits the
                // change to the first shutter found past the line.
                shutter->Side = -shutter->Side;
                break;
            }
        }
        for (size_t i = 0; i < level->Foes.size(); ++i) {
            // The copied pointer holds the foe for the whole pass. Foes are only marked dead here,
            // not erased, so the index stays valid; empty slots are skipped.
            const std::shared_ptr<Enemy> foe = level->Foes[i];
            if (!foe) continue;
            foe->Alive = false;
            for (int piece = 0; piece < wyrmdefeat::ShedFoePieces; ++piece) {
                const float ox = wyrmdefeat::ShedR(-16, 16);
                const float oy = wyrmdefeat::ShedR(-16, 16);
                const float vx = wyrmdefeat::ShedR(-8, 8);
                const float vy = wyrmdefeat::ShedR(-8, -5);
                wyrmdefeat::ShedAddWreckPiece(foe->Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), 18);
            }
        }
    }
    for (int piece = 0; piece < wyrmdefeat::ShedBlastPieces; ++piece) {
        const float ox = wyrmdefeat::ShedR(-32, 32);
        const float oy = wyrmdefeat::ShedR(-32, 32);
        const float vx = wyrmdefeat::ShedR(-12, 12);
        const float vy = wyrmdefeat::ShedR(-12, 12);
        // These pieces fly downwards as well as up and may spin ten times as fast as those of the
        // foes, 180 against 18.
        wyrmdefeat::ShedAddWreckPiece(Position + fw::Vector2(ox, oy), fw::Vector2(vx, vy), 180);
    }
    GameState::PlaySound(cue::CueWyrmExplode, query::CameraPosition());
    ThrowRewardGiver(RewardOffer, RewardSplitX);
    fw::MediaPlayer::Stop();
    // The old song is already stopped, so without a content manager CurrentSong becomes null and
    // no music follows.
    GameState::CurrentSong =
        GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), song::SongVictory) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
    GameState::PlaySound(cue::CueBossDefeat, Position);
    // Gives the player control again as the last step, once the reward and the music are set
    // going.
    if (GameState::PlayerInstance) GameState::PlayerInstance->ControlsLocked = false;
}

}  // namespace game
