/*
 * Runs a flying character that can be talked to and shot to pieces. Update has two modes: while
 * Talking is set, the drone bobs in place and waits for the dialogue boxes to empty; otherwise it
 * flies its waypoints and looks for a player near enough to start the automatic script.
 * Conversations begin there or from OnTouch through Talk, and both ways set Talking. OnShot counts
 * Health down and hands over to Wreck, which throws out the pieces. Position is the corner of the
 * 64-unit body, so the body, its burst and its debris are placed by adding DroneCentre.
 */
#include "objects/features/ShootableNpc.h"

#include <algorithm>

#include "combat/DeathBurstEffect.h"
#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "dialogue/DialogueScripts.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "objects/features/WaypointFlight.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace shootable_npc {

constexpr float DroneBobLimit = 4.0f;
constexpr float DroneArrivedSquared = 0.1f;
const fw::Vector2 DroneCentre(32.0f, 32.0f);
// Measured from the centre: (32 - 28, 32 + 28) is (4, 60) from Position, the offset DrawGlow
// writes out directly, so the two must change together.
const fw::Vector2 DroneStripOffset(-28.0f, 28.0f);

// The pieces it breaks into: sprite, the two sizes, the X velocity's range (end excluded), the Y velocity.
struct DronePiece {
    int Sprite, W, H, VxLow, VxHigh, Vy;
};
// The first row, for example, flies left and up, with an X velocity of -10 to -6 and a Y velocity
// of -4.
constexpr DronePiece DronePieces[] = {
    {10, 36, 36, -10, -5, -4}, {11, 36, 36, 5, 10, -4}, {12, 36, 36, -6, 6, -3}, {13, 36, 36, -6, 6, -4},
    {14, 36, 36, 4, 6, -4},    {15, 36, 12, 4, 6, -4},  {16, 36, 12, -3, 3, -4}, {17, 12, 12, -6, 6, -3},
    {18, 12, 12, -6, 6, -3},   {19, 12, 12, -6, 6, -3},
};

}  // namespace shootable_npc
}  // namespace

// Target and the three waypoints all begin at the given position, so a new drone has nowhere to
// fly. FinishReading sets Target again, to follow the Position it has after loading.
ShootableNpc::ShootableNpc(fw::Vector2 position) : Target(position) {
    Kind = kind::KindShootableNpc;
    Position = PlacedAt = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(65.0, 100, 100.0);
    Waypoints = {position, position, position};
    Texture = LoadSheet(asset::AssetShootableNpcBody);
    StripSheet = LoadSheet(asset::AssetShootableNpcStrip);
}

// It starts where it was placed.
void ShootableNpc::FinishReading(Level&, LevelFileContext&) { Target = Position; }

void ShootableNpc::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, DroneBody, at + shootable_npc::DroneCentre, {0, 1}, {.Depth = Depth});
}

void ShootableNpc::Draw(fw::SpriteBatch& batch) {
    const fw::SpriteEffects flip = FacingLeft == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, Texture, DroneBody, Position + shootable_npc::DroneCentre + Bob, {Body.Frame, Row},
              {.Effects = flip, .Depth = Depth});
    DrawFrame(batch, StripSheet, EyeStrip,
              Position + shootable_npc::DroneCentre + shootable_npc::DroneStripOffset + Bob, Strip.Frame,
              {.Effects = flip, .Depth = Depth});
}

void ShootableNpc::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    fw::Random& random = GameState::SharedRandom;
    // Counted down ahead of the Talking branch, so the cooldown also runs during a conversation.
    if (TalkCooldown > 0.0f) TalkCooldown -= static_cast<float>(ms);
    // The bob is kept apart from Position and added only when drawing, so the trigger square does
    // not sway with it.
    Bob.Y += BobSpeed;
    if (Bob.Y > shootable_npc::DroneBobLimit || Bob.Y < -shootable_npc::DroneBobLimit) BobSpeed = -BobSpeed;
    Advance(Strip, EyeStrip, ms);
    if (Talking) {
        // StepDue only tells when a frame's time is up; the frame is then drawn at random instead
        // of advanced. Next leaves out its upper end, so Row becomes 0 or 1.
        if (StepDue(Body, DroneBody.Animation, ms)) {
            Row = random.Next(0, 2);
            Body.Frame = random.Next(0, DroneBody.Animation.Count());  // its own rule: a random frame
        }
        if (talk::BoxesEmpty(true)) Talking = false;
        // Returning here skips the flight and the facing rule below, so the drone stays put and
        // keeps the facing Talk gave it.
        return;
    }
    if (Advance(Body, DroneBody, ms)) Row = random.Next(0, 2);
    if (AutoScriptId != 0 && !AutoScriptDone && talk::NothingShowing() &&
        talk::PlayerBoxTouches(talk::ProximitySquare(Position, AutoScriptRadius))) {
        // Flight below still runs in this update; the drone halts from the next one on.
        Talking = true;
        AutoScriptDone = true;
        DialogueScripts::Run(AutoScriptId, Position);
        TalkCooldown = talk::CooldownMs;
    }
    Fly();
    FacingLeft = Parameter.X > 0.0f ? 0 : 1;
}

void ShootableNpc::Fly() {
    waypointflight::Step(*this, GlideFactor, fw::Vector2(MaxGlide, MaxGlide), shootable_npc::DroneArrivedSquared);
}

void ShootableNpc::OnTouch(const std::string& axis) {
    if (!talk::TalkGate(axis, TalkCooldown) || Talking) return;
    GameState::PlayerInstance->TalkPrompt = talk::PromptTalk;
    // The count is tested before Talk, which needs at least one script to choose from.
    if (ScriptCount >= 1 && InputState::ActionSpacePressed()) Talk();
}

void ShootableNpc::Talk() {
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Talked100Times);
    Talking = true;
    const int count = talk::UsableCount(ScriptCount, MaxScripts);
    // The index may lie outside the range when the count has become smaller; it then starts over
    // at the first script.
    if (ScriptIndex < 0 || ScriptIndex >= count) ScriptIndex = 0;
    DialogueScripts::Run(ScriptIds[static_cast<size_t>(ScriptIndex)], Position);
    // Moved on after the run, ready for the next talk: with three scripts the order is 0, 1, 2,
    // then 0 again.
    ScriptIndex = ScriptIndex + 1 > count - 1 ? 0 : ScriptIndex + 1;
    FacingLeft = talk::FacingToPlayer(Position.X) == 1 ? 0 : 1;
}

void ShootableNpc::OnShot(Projectile& shot) {
    // A wrecked drone ignores further shots, so Wreck cannot run twice when two arrive together.
    if (!Alive) return;
    // Each shot costs one point whatever its kind: from a Health of 3, two shots play the hit cue
    // and the third wrecks it.
    Health -= 1;
    if (Health >= 1) {
        GameState::PlaySound(cue::CueHoverNpcHit, Position);
        shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
        return;
    }
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    Wreck();
}

void ShootableNpc::Wreck() {
    Alive = false;
    GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position + shootable_npc::DroneCentre));
    GameState::PlaySound(cue::CueHoverNpcDeath, Position);
    fw::Random& random = GameState::SharedRandom;
    for (const shootable_npc::DronePiece& piece : shootable_npc::DronePieces) {
        // Each random number is drawn in its own statement, which fixes the order of the draws;
        // among call arguments that order would be unspecified. Depth falls between 52 and 69.999,
        // the whole part and the thousandths being drawn separately.
        const float spin = static_cast<float>(random.Next(-18, 18));
        const int depthWhole = random.Next(52, 70);
        const float depth = static_cast<float>(depthWhole) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
        const float vx = static_cast<float>(random.Next(piece.VxLow, piece.VxHigh));
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(Position + shootable_npc::DroneCentre,
                                                                     fw::Vector2(vx, static_cast<float>(piece.Vy)),
                                                                     piece.W, piece.H, spin, depth, piece.Sprite));
    }
}

// Its eyes shine, bobbing with it.
void ShootableNpc::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFrame(batch, renderer.EyesGlow, EyeStrip, Position + fw::Vector2(4.0f, 60.0f) + Bob, Strip.Frame,
              {.Colour = fx::GlowWhite(255), .Depth = 1.0f});
}

const ObjectPropertyList& ShootableNpc::FileProperties() {
    using namespace key;
    // The lambda runs once, on the first call, because the list is put together from several
    // parts; later calls return the same list.
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{ObjectProperty{}.ShowsText(panel::Line2, "Scripts: T, Y H I O P")}};
        const auto scripts = objectfile::CharacterScripts<ShootableNpc>(
            {KeyShootScriptCount,
             KeyShootProximityScript,
             {KeyShootScript1, KeyShootScript2, KeyShootScript3, KeyShootScript4, KeyShootScript5}},
            {panel::Line7 - panel::HalfLine, panel::Line7, panel::HalfLine}, objectfile::ScriptIdKeysByFive);
        const auto walks =
            objectfile::WalkPointsAndPoses<ShootableNpc>({KeyShootWaypoint1X, KeyShootWaypoint1Y, KeyShootWaypoint2X,
                                                          KeyShootWaypoint2Y, KeyShootWaypoint3X, KeyShootWaypoint3Y},
                                                         {KeyShootPose1, KeyShootPose2, KeyShootPose3});
        list.Values.insert(list.Values.end(), scripts.begin(), scripts.end());
        list.Values.insert(list.Values.end(), walks.begin(), walks.end());
        list.Values.push_back(objectfile::NearRadius<ShootableNpc>(KeyShootProximityRange));
        using K = fw::Keys;
        // Comes after the last insertion, so that the ordering is given every entry.
        TryLettersInOrder(list.Values,
                          {K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B});
        return list;
    }();
    return Properties;
}

}  // namespace game
