/*
 * Takes a hovering character through drifting, panel opening, talk and panel closing. The action
 * on touch, or the player coming near, sets Appearing and a small PanelLevel; Update then calls
 * Open until the panel is full and a script starts, waits for the dialogue boxes to empty, and
 * calls Close until the panel is gone. PanelLevel, Appearing, Talking and Leaving together give
 * the phase, and Update's early returns hold the flight still meanwhile. Once closed, it drifts on
 * or heads for the edge that ExitDirection names.
 */
#include "objects/features/WanderingNpc.h"

#include <algorithm>

#include "combat/EffectSupport.h"
#include "dialogue/DialogueScripts.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "objects/features/WaypointFlight.h"
#include "player/Player.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace wandering_npc {

constexpr float LanternBobLimit = 4.0f;
// Held against the square of each axis's step, not the distance left: a step under about 0.32,
// which at a glide share of 0.05 means some 6 units from the target.
constexpr float LanternArrivedSquared = 0.1f;
constexpr float LanternGlideFactor = 0.05f;
constexpr float LanternVerticalShare = 0.8f;  // of the speed cap
constexpr float LanternPanelShownFrom = 0.25f;
constexpr float LanternPanelAlphaScale = 300.0f;
constexpr float LanternReopenedLevel = 0.98f;
const fw::Vector2 LanternCentre(32.0f, 32.0f);

}  // namespace wandering_npc
}  // namespace

WanderingNpc::WanderingNpc(fw::Vector2 position) : Target(position) {
    Kind = kind::KindWanderingNpc;
    Position = PlacedAt = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(65.0, 100, 100.0);
    Waypoints = {position, position, position};
    Texture = LoadSheet(asset::AssetWanderingNpcBody);
    PanelSheet = LoadSheet(asset::AssetWanderingNpcPanel);
}

// It starts where it was placed.
void WanderingNpc::FinishReading(Level&, LevelFileContext&) { Target = Position; }

void WanderingNpc::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at + wandering_npc::LanternCentre + Bob, {Body.Frame, Row}, {.Depth = Depth});
}

void WanderingNpc::Draw(fw::SpriteBatch& batch) {
    const fw::SpriteEffects flip = Facing != 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, Texture, BodySheet, Position + wandering_npc::LanternCentre + Bob, {Body.Frame, Row},
              {.Effects = flip, .Depth = Depth});
    // The panel shows only from level 0.25, when the beam has finished growing, so closing fades
    // the panel first and shrinks the beam after. Its alpha runs from 0 there to 225 at level 1.
    if (PanelLevel <= wandering_npc::LanternPanelShownFrom) return;
    const int alpha =
        static_cast<int>((PanelLevel - wandering_npc::LanternPanelShownFrom) * wandering_npc::LanternPanelAlphaScale);
    const fw::Vector2 at = Position + fw::Vector2(PanelReach * static_cast<float>(Facing) + 32.0f, 28.0f) + Bob;
    DrawFrame(batch, PanelSheet, PanelSheetCell, at, 0,
              {.Colour = fw::Color::FromInts(255, 255, 255, alpha), .Effects = flip, .Depth = Depth});
}

// The order matters: Open and Close move PanelLevel first, and the tests after them read the new
// level to choose between talking, holding still and flying.
void WanderingNpc::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (!Talking && Appearing) Open();
    if (Leaving && !Appearing) Close();
    // The cooldown stands still while the panel is open, so one set by the proximity opening is
    // still above zero when Open looks at it.
    if (Cooldown > 0.0f && PanelLevel < CloseStep) Cooldown -= static_cast<float>(ms);
    Bob.Y += BobSpeed;
    if (Bob.Y > wandering_npc::LanternBobLimit || Bob.Y < -wandering_npc::LanternBobLimit) BobSpeed = -BobSpeed;
    if (Talking && !Leaving) {
        if (StepDue(Body, BodySheet.Animation, ms)) {
            Body.Frame = GameState::SharedRandom.Next(0, BodySheet.Animation.Count());  // its own rule: random
            Row = 0;
        }
        if (talk::BoxesEmpty(true)) {
            // Appearing has to be cleared here: Close waits for that, and once Close clears
            // Talking, a flag left set would open the panel again.
            Appearing = false;
            PanelLevel = wandering_npc::LanternReopenedLevel;
            Leaving = true;
        }
        return;
    }
    // While the panel opens or closes it neither flies nor looks for the player, so the panel
    // stays where it was opened.
    if (PanelLevel > CloseStep || Leaving) {
        Advance(Body, BodySheet.Animation.WithFrameMs(NeverMs), ms);  // unseen, it steps as soon as it shows again
        return;
    }
    // The row taken at a waypoint lasts until Advance returns true; then the body goes back to row
    // 0.
    if (Advance(Body, BodySheet, ms)) Row = 0;
    // AutoScriptDone is set only when the script starts, in Open. Until then it is the level,
    // raised to CloseStep below, that keeps this test from passing again.
    if (AutoScriptId != 0 && !AutoScriptDone && PanelLevel < CloseStep && talk::NothingShowing() &&
        talk::PlayerBoxTouches(talk::ProximitySquare(Position, AutoScriptRadius))) {
        Cooldown = talk::CooldownMs;
        Appearing = true;
        PanelLevel = CloseStep;
    }
    Fly();
    // With no player it faces left; at an equal X it faces right.
    const Player* p = GameState::PlayerInstance.get();
    Facing = p && p->Position.X >= Position.X ? 1 : -1;
}

// The panel fades in; once open, the pending proximity script or the talk runs.
void WanderingNpc::Open() {
    Facing = talk::FacingToPlayer(Position.X);
    if (PanelLevel < 1.0f) PanelLevel += OpenStep;
    if (PanelLevel < 1.0f) return;
    // Cooldown tells the two openings apart: above zero, the proximity script runs and is marked
    // done for good; otherwise the next script of the list runs.
    if (Cooldown > 0.0f) {
        Talking = true;
        AutoScriptDone = true;
        Facing = talk::FacingToPlayer(Position.X);
        DialogueScripts::Run(AutoScriptId, Position + fw::Vector2(PanelReach * static_cast<float>(Facing), 0.0f));
    } else {
        // Talk places its script point by Facing, so the side is settled first; it then stays the
        // same until the panel has closed.
        Facing = talk::FacingToPlayer(Position.X);
        Talk();
    }
    PanelLevel = 1.0f;
}

// Takes about 49 updates from 0.98. The talk flags fall only at the end, so no new opening can
// begin while the panel is still fading.
void WanderingNpc::Close() {
    if (PanelLevel > 0.0f) PanelLevel -= CloseStep;
    if (PanelLevel > 0.0f) return;
    Leaving = false;
    Talking = false;
    if (ExitDirection.X != 0.0f || ExitDirection.Y != 0.0f) LeaveThePlayfield();
}

// An axis whose sign is 0 keeps its present coordinate, so it leaves straight across one edge, or
// towards a corner if both signs are set.
void WanderingNpc::LeaveThePlayfield() {
    fw::Vector2 exit = Position;
    const Level* level = GameState::CurrentLevel.get();
    const float right =
        level ? static_cast<float>((level->PlayfieldColumn + level->PlayfieldWidth) * Level::CellSize) : Position.X;
    const float bottom =
        level ? static_cast<float>((level->PlayfieldRow + level->PlayfieldHeight) * Level::CellSize) : Position.Y;
    if (ExitDirection.X > 0.0f) exit.X = right + LeaveMargin;
    if (ExitDirection.Y > 0.0f) exit.Y = bottom + LeaveMargin;
    if (ExitDirection.X < 0.0f) exit.X = -LeaveMargin;
    if (ExitDirection.Y < 0.0f) exit.Y = -LeaveMargin;
    // With all three waypoints at the exit, whichever one the flight draws next leads back there,
    // and so it stays outside.
    Waypoints = {exit, exit, exit};
    Target = exit;
    WaitTimer = 10.0f;
    SpeedCap = LeaveSpeedCap;
}

void WanderingNpc::Fly() {
    // At the cap of 3 it moves at full speed while over 60 units away across, or 48 up or down
    // (2.4 / 0.05), and slows down inside that.
    const float cap = static_cast<float>(SpeedCap);
    waypointflight::Step(*this, wandering_npc::LanternGlideFactor,
                         fw::Vector2(cap, wandering_npc::LanternVerticalShare * cap),
                         wandering_npc::LanternArrivedSquared);
}

void WanderingNpc::OnTouch(const std::string& axis) {
    if (!talk::TalkGate(axis, Cooldown) || Talking || PanelLevel >= Closed) return;
    GameState::PlayerInstance->TalkPrompt = talk::PromptTalk;
    // The prompt shows even with no scripts; only the opening needs one.
    if (ScriptCount < 1 || !InputState::ActionSpacePressed()) return;
    Appearing = true;
    // This starting level is already above Closed, so a second touch cannot restart the opening.
    PanelLevel = CloseStep;
    Facing = talk::FacingToPlayer(Position.X);
}

void WanderingNpc::Talk() {
    Talking = true;
    const int count = talk::UsableCount(ScriptCount, MaxScripts);
    if (ScriptIndex < 0 || ScriptIndex >= count) ScriptIndex = 0;
    DialogueScripts::Run(ScriptIds[static_cast<size_t>(ScriptIndex)],
                         Position + fw::Vector2(PanelReach * static_cast<float>(Facing), 0.0f));
    // One script a talk, in turn: with three, the index goes 0, 1, 2, 0.
    ScriptIndex = ScriptIndex + 1 > count - 1 ? 0 : ScriptIndex + 1;
}

// Its lamp's beam grows from nothing to full size, pointing the way it faces.
void WanderingNpc::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (PanelLevel <= 0.0f) return;
    // The beam grows to the pixel scale while the panel opens.
    const float scale = PanelLevel < 0.25f ? PanelLevel * 16.0f : PixelScale;
    // The beam's origin is on its left edge, so half a turn swings it about the lantern to the
    // other side.
    const float rotation = Facing == 1 ? 0.0f : fw::Pi;
    for (int k = 0; k < 2; ++k)
        DrawFrame(batch, renderer.NpcBeamGlow, BeamGlowSheet.WithScale(scale),
                  Position + fw::Vector2(32.0f, 32.0f) + Bob, 0,
                  {.Colour = fx::GlowWhite(250), .Rotation = rotation, .Depth = 1.0f});
}

namespace {
namespace wandering_npc {
constexpr int LeavesLine = 5;
}  // namespace wandering_npc
}  // namespace

const ObjectPropertyList& WanderingNpc::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{ObjectProperty{}.ShowsText(panel::Line2, "Leaving: K")}};
        const auto scripts = objectfile::CharacterScripts<WanderingNpc>(
            {KeyWanderScriptCount,
             KeyWanderProximityScript,
             {KeyWanderScript1, KeyWanderScript2, KeyWanderScript3, KeyWanderScript4, KeyWanderScript5}},
            {panel::Line7 - panel::HalfLine, panel::Line7, panel::HalfLine}, objectfile::ScriptIdKeysByFive);
        const auto walks = objectfile::WalkPointsAndPoses<WanderingNpc>(
            {KeyWanderWaypoint1X, KeyWanderWaypoint1Y, KeyWanderWaypoint2X, KeyWanderWaypoint2Y, KeyWanderWaypoint3X,
             KeyWanderWaypoint3Y},
            {KeyWanderPose1, KeyWanderPose2, KeyWanderPose3});
        list.Values.insert(list.Values.end(), scripts.begin(), scripts.end());
        list.Values.insert(list.Values.end(), walks.begin(), walks.end());
        // The signs of the side it leaves by: K and the arrows, one step a press.
        list.Values.push_back(ObjectProperty::Of(&WanderingNpc::ExitDirection)
                                  .File(KeyWanderLeaveX, KeyWanderLeaveY, Stored::Whole)
                                  .Held(fw::Keys::K, edit::Point(1.0f, 1.0f))
                                  .Shows(wandering_npc::LeavesLine, "Leaves toward: "));
        list.Values.push_back(objectfile::NearRadius<WanderingNpc>(KeyWanderProximityRange));
        using K = fw::Keys;
        // Comes last because it works on the list it is given: a property pushed after it would
        // not be among them.
        TryLettersInOrder(list.Values,
                          {K::K, K::Q, K::W, K::E, K::A, K::F, K::G, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B});
        return list;
    }();
    return Properties;
}

}  // namespace game
