/*
 * Ties the gate boss's fight to the running game: it turns what a fight step asks for into shots,
 * bombs, sounds, gate moves and dust, and draws the result. In the fight, Update copies the boss's
 * state into a Fight, lets the step change that copy while calling back into a Spawner, then
 * writes the copy back. Before the fight and while the boss dies, the shared boss frame runs
 * instead. Drawing reads the stored state afterwards, so the beam and muzzle flash follow the
 * timers and frames the step left.
 */
#include "enemies/bosses/GateBoss.h"

#include "combat/AimedRay.h"
#include "combat/GateBossMissile.h"
#include "combat/Particle.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "player/GateBossBomb.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gateboss {

// Must match the number of entries below. Any entry left out at the end would be filled with zero,
// which is Beam.
constexpr int TableLength = 9;
const int ActionTable[TableLength] = {GateBoss::Beam,       GateBoss::Idle,     GateBoss::Walk,
                                      GateBoss::FirstThrow, GateBoss::Missiles, GateBoss::Walk,
                                      GateBoss::Rise,       GateBoss::Descend,  GateBoss::Taunt};

constexpr float BeamShotSpeed = 24.0f;
// Depth offsets like this one are added to the boss's own depth: at the fight depth of 74.749 a
// bomb gets 77.517 and a missile 77.749.
constexpr float BombDepthAbove = 2.768f;
constexpr float MissileDepthAbove = 3.0f;
constexpr int StompDamage = 3;
constexpr int DustPerSide = 9;
constexpr float BeamDepthAbove = 0.24f;
constexpr float FlashDepthAbove = 0.1f;
constexpr int BeamGlowAfterFrame = 10;
constexpr float BeamMuzzleGlowReach = 12.0f;  // ahead of its centre, along its facing
constexpr float BeamGlowMs = 600.0f;          // the beam shines while its timer is below this

fw::Vector2 PlayerCorner() {
    return GameState::PlayerInstance ? GameState::PlayerInstance->Position : fw::Vector2(0.0f, 0.0f);
}

// What its fight makes, made in the game.
class Spawner : public GateBoss::Sink {
public:
    explicit Spawner(GateBoss& boss) : boss(boss) {}

    void Sound(const char* cue, fw::Vector2 at) override { GameState::PlaySound(cue, at); }
    void Shake(float strength, float decay) override {
        if (GameState::CameraInstance) GameState::CameraInstance->Shake(strength, decay);
    }
    // The angle is taken first and does not depend on the marker. The marker goes to the player's
    // centre, the corner plus half a body each way, and is left out when no level is loaded.
    float AimFrom(fw::Vector2 from) override {
        const float angle = BossFrame::AimAtPlayerFrom(from);
        if (Level* level = GameState::CurrentLevel.get())
            level->Objects.push_back(std::make_shared<OneShotEffect>(
                PlayerCorner() + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf)));
        return angle;
    }
    void BeamRay(fw::Vector2 from, float angle) override {
        const fw::Vector2 velocity = Enemy::DirectionFromAngle(angle) * BeamShotSpeed;
        GameState::Projectiles.push_back(std::make_shared<AimedRay>(from, velocity));
        // Draws a new tint count only once the old one has run down below 1, so the rays of one
        // burst do not keep restarting it.
        if (GameState::TintCounter1 < 1) GameState::TintCounter1 = GameState::SharedRandom.Next(50, 90);
    }
    void Bomb(fw::Vector2 from, fw::Vector2 velocity) override {
        auto bomb = std::make_shared<GateBossBomb>();
        bomb->Position = from;
        bomb->Velocity = velocity;
        bomb->Depth = boss.Depth + BombDepthAbove;
        GameState::ThrownObjects.push_back(bomb);
    }
    void Missile(fw::Vector2 from, int facing) override {
        // The heading is in degrees: facing 1 gives 90, facing -1 gives 270.
        const float heading = 180.0f - 90.0f * static_cast<float>(facing);
        auto missile = std::make_shared<GateBossMissile>(from, fw::Vector2(static_cast<float>(facing), 0.0f), heading);
        missile->Depth = boss.Depth + MissileDepthAbove;
        GameState::Projectiles.push_back(missile);
    }
    int Random(int min, int max) override { return GameState::SharedRandom.Next(min, max); }
    void RideGate(int facing, float by) override {
        // The gate ridden is the one at its back: the left one when it faces right (1). Y grows
        // downwards, so a negative step lifts the gate. A missing gate is skipped.
        if (const auto& gate = facing == 1 ? boss.LeftGate : boss.RightGate) gate->Position.Y += by;
    }
    void DetonateOnGates() override {
        if (boss.LeftGate) boss.LeftGate->DetonateThrownObjects();
        if (boss.RightGate) boss.RightGate->DetonateThrownObjects();
    }
    void GatesToRest() override {
        // Sets the height outright, wherever the ride ended, so small errors cannot add up from
        // one ride to the next.
        if (boss.LeftGate) boss.LeftGate->Position.Y = GateBoss::GateRestY;
        if (boss.RightGate) boss.RightGate->Position.Y = GateBoss::GateRestY;
    }
    void StompOn(fw::Rectangle body) override {
        if (Player* player = GameState::PlayerInstance.get())
            if (player->BossHitBox().Intersects(body)) player->TakeDamage(StompDamage, 0, fw::Vector2(0.0f, 0.0f));
    }
    void Dust(fw::Vector2 centre, float foot) override;
    void UnknownAction(int action) override { boss.LogUnknownAction(action); }

private:
    // During a step this object still holds the state from before it, since the step changes a
    // copy. Points and facing therefore arrive as arguments, and only the depth, the gates and the
    // log are taken from here.
    GateBoss& boss;
};

void Spawner::Dust(fw::Vector2 centre, float foot) {
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < DustPerSide; ++i) {
        for (int side = -1; side <= 1; side += 2) {
            // The flecks start 20 units from the centre and lie 4 apart, so the ninth is 52 out on
            // each side.
            const fw::Vector2 at = centre + fw::Vector2(static_cast<float>(side * (4 * i + 20)), foot);
            // Flecks drift away from the centre, left ones leftwards and right ones rightwards.
            // Each draw has its own statement, which fixes the order of the draws; as arguments of
            // one call their order would be unspecified.
            const float vx = static_cast<float>(side < 0 ? random.Next(-3, 0) : random.Next(0, 3));
            const float vy = static_cast<float>(random.Next(-1, 0));
            const int width = random.Next(1, 5);
            const int height = random.Next(1, 5);
            const int g = random.Next(100, 255);
            const float alpha = static_cast<float>(random.Next(100, 200));
            // Unlike the bombs and missiles, dust takes an absolute depth, not one relative to the
            // boss.
            const float depth = static_cast<float>(random.Next(21, 75)) + 0.03f;
            const auto grey = static_cast<uint8_t>(g);
            GameState::Particles.push_back(std::make_shared<Particle>(at, fw::Vector2(vx, vy), width, height, alpha,
                                                                      fw::Color(grey, grey, grey, 255), 1,
                                                                      kind::KindParticleFleck, depth, 20));
        }
    }
}

}  // namespace gateboss
}  // namespace

GateBoss::GateBoss(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindGateBoss,
                                {96.0f, 104.0f},
                                DefaultHealth,
                                std::vector<int>(gateboss::ActionTable, gateboss::ActionTable + gateboss::TableLength),
                                Idle}) {
    Texture = LoadSheet(asset::AssetGateBossSheet);
    FlashTexture = LoadSheet(asset::AssetGateBossFlash);
    BeamTexture = LoadSheet(asset::AssetGateBossBeam);
    FlashRowOffset = FlashRows;
}

// Builds an independent copy: the frame's part first, then this class's own fields, in the order
// of Fight's bases. Changing it does not touch the boss.
GateBoss::Fight GateBoss::FightNow() const { return {FightStateNow(), static_cast<const GateBossFields&>(*this)}; }

// The result refers to the boss's action list and the level's grid without owning them, so use it
// only while both live.
GateBoss::Setting GateBoss::SettingNow() const {
    const Level* level = GameState::CurrentLevel.get();
    return {Actions, Health, MaxHealth, Size, level ? &level->Collision : nullptr};
}

// Before the fight and while it dies, the frame's common steps; in the fight, one step of its state.
void GateBoss::Update(const fw::GameTime& gameTime) {
    if (Dying > 0 || ActionIndex == Waiting) {
        BossFrame::Update(gameTime);
        return;
    }
    Fight fight = FightNow();
    gateboss::Spawner spawner(*this);
    Step(fight, SettingNow(), spawner, ElapsedMs(gameTime));
    KeepFightState(fight);
    // Copies back the second half of the state. KeepFightState takes a FightState and so cannot
    // cover these fields; without this line the beam timer, volley slots and the rest would start
    // each frame from their old values.
    static_cast<GateBossFields&>(*this) = fight;
    Depth = FightDepth;
    Flip = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    // Goes straight to the base enemy's update, passing over BossFrame::Update, because the step
    // above has already done the fight's work for this frame.
    Enemy::Update(gameTime);
}

void GateBoss::DyingExtras(const fw::GameTime&) {
    // Lowers each raised gate by 4 units a call: from 260 it takes 79 calls to reach 576. A gate
    // whose distance is not a multiple of 4 ends slightly below rest, by less than one step.
    for (const auto& gate : {LeftGate, RightGate})
        if (gate && gate->Position.Y < GateRestY) gate->Position.Y += GateStep;
}

std::vector<BossFrame::DebrisPiece> GateBoss::Wreck() const {
    return {{110, 48, 48, true},  {111, 48, 48, true},  {112, 48, 48, true},  {113, 48, 48, true},
            {114, 32, 52, false}, {115, 64, 64, false}, {116, 48, 48, false}, {117, 28, 24, false},
            {118, 64, 52, false}, {119, 56, 12, false}};
}

void GateBoss::Draw(fw::SpriteBatch& batch) {
    // The sheet has nine rows, 0 to 8, but Rise is 9 and Descend 10. Used directly, they would
    // land in the white copies, so both show the Hold row.
    const int row = (CurrentAction == Rise || CurrentAction == Descend) ? Hold : CurrentAction;
    const int flash = HitFlash > 0.0f ? FlashRows : 0;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)) - 28.0f,
                         static_cast<float>(static_cast<int>(Position.Y)) - 64.0f);
    DrawFrame(batch, Texture, BodySheet.MovedDown(flash), at, {Frame, row}, {.Effects = Flip, .Depth = Depth});
    // The resting value of -100 and the 0 set on death both fail this test, so no beam is drawn
    // then.
    if (BeamTimer > 0.0f && BeamTimer < static_cast<float>(BeamFireMs)) {
        // Flickers between about half and double brightness. This draws from the shared generator
        // that the fight also uses, so drawing the beam moves on the fight's random sequence.
        const float glow = static_cast<float>(GameState::SharedRandom.Next(50, 200)) / 100.0f;
        const fw::Vector2 muzzle(static_cast<float>(static_cast<int>(Position.X)) + MuzzleAhead * Facing,
                                 static_cast<float>(static_cast<int>(Position.Y)));
        DrawFrame(batch, BeamTexture, BeamSheet, muzzle, 0,
                  {.Colour = fw::Color::White() * glow,
                   .Rotation = BeamAngle - fw::Pi / 2.0f,
                   .Depth = Depth + gateboss::BeamDepthAbove});
    }
    if (Dying == 0 && MuzzleFlashFrame > -1)
        DrawFrame(batch, FlashTexture, FlashSheet, MuzzlePoint, MuzzleFlashFrame,
                  {.Effects = Flip, .Depth = Depth + gateboss::FlashDepthAbove});
}

void GateBoss::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    // The flare shows from frame 11 of the beam action, whether or not the beam is firing; the
    // strip also needs the timer between 0 and 600, the same window in which Draw shows the beam.
    if (CurrentAction != Beam || Frame <= gateboss::BeamGlowAfterFrame) return;
    const fw::Vector2 muzzle(gateboss::BeamMuzzleGlowReach * static_cast<float>(Facing), 0.0f);
    if (BeamTimer > 0.0f && BeamTimer < gateboss::BeamGlowMs)
        GlowTextures::DrawBeamStrip(batch, BeamTexture, foegrid::Truncated(Position) + muzzle, BeamAngle);
    renderer.DrawFlarePair(batch, Position + muzzle);
}

}  // namespace game
