#include "objects/features/TalkingNpc.h"

#include <cstdio>
#include <string>

#include "dialogue/DialogueScripts.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/TalkSupport.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace talking_npc {

constexpr float WalkStep = 2.0f;
constexpr int FastLook = 25;       // walks twice as fast
constexpr int LastPlainLook = 28;  // looks above wait long and wrap by pose
constexpr float LongWaitUpdates = 600.0f;

// Looks 29..42 by pose: the last frame before the wrap; negative for a wrap that also ends the wait.
// 0 means the pose has no wrap of its own: such a frame goes back to 0 at once, so the drawn cell never
// leaves the sheet.
constexpr int PoseWraps[14][6] = {
    {1, 3, 12 - 100, 12 - 100, 0, 0},                          // 29
    {9 - 100, 3 - 100, 0, 0, 0, 0},                            // 30
    {1, 3 - 100, 7 - 100, 0, 0, 0},                            // 31
    {1, 3 - 100, 6 - 100, 7 - 100, 0, 0},                      // 32
    {4 - 100, 1 - 100, 4 - 100, 0, 0, 0},                      // 33
    {1 - 100, 3 - 100, 10 - 100, 7 - 100, 0, 0},               // 34
    {1 - 100, 3 - 100, 14 - 100, 13 - 100, 0, 0},              // 35
    {1 - 100, 3 - 100, 10 - 100, 7 - 100, 0, 0},               // 36
    {1 - 100, 3 - 100, 10 - 100, 7 - 100, 0, 0},               // 37
    {1 - 100, 3 - 100, 5 - 100, 6 - 100, 14 - 100, 12 - 100},  // 38
    {1 - 100, 3 - 100, 11 - 100, 13 - 100, 14 - 100, 0},       // 39
    {1 - 100, 3 - 100, 11 - 100, 6 - 100, 5 - 100, 0},         // 40
    {1 - 100, 3 - 100, 5 - 100, 14 - 100, 0, 0},               // 41
    {1 - 100, 3 - 100, 8 - 100, 13 - 100, 0, 0},               // 42
};
constexpr int EndsWait = -100;

// The last frame of a plain look's pose (looks 0..28).
int PlainLastFrame(int look, int pose) {
    if (look >= 10 && look <= 14) return (pose == 0 || pose == 2) ? 1 : 7;
    if (look == 17) return pose == 2 ? 1 : 3;
    return 1;
}

// The last frame of a look's pose, and whether wrapping past it ends the wait.
struct PoseFrames {
    int Last = 0;
    bool EndsTheWait = false;
};

PoseFrames FramesOf(int look, int pose) {
    if (look >= 0 && look <= LastPlainLook) return {PlainLastFrame(look, pose)};
    if (look > LastPlainLook && look < TalkingNpc::LookCount && pose >= 0 && pose < 6) {
        const int wrap = PoseWraps[look - LastPlainLook - 1][pose];
        if (wrap < 0) return {wrap - EndsWait, true};
        return {wrap};
    }
    return {};  // a look or pose outside the tables shows its first frame
}

// Where a look's frame lies: the look's sheet (a column per frame, a row per pose, drawn from the
// frame's corner), the cell shown, how far the corner stands above and left of the position, and
// whether the frame mirrors to face left.
struct WaypointCell {
    SpriteSheet Sheet;
    SheetCell Cell;
    fw::Vector2 Offset;
    bool Flips;
};

constexpr SpriteSheet TalkerSmallLook{.FrameWidth = 16, .FrameHeight = 16};
constexpr SpriteSheet TalkerLargeLook{.FrameWidth = 32, .FrameHeight = 32};

WaypointCell CellFor(const TalkingNpc& n) {
    const int f = n.Frame;
    const int p = n.Pose;
    if (n.HoldPose) return {TalkerLargeLook, {0, 1}, {32.0f, 64.0f}, false};
    switch (n.Look) {
        case 14:
            return {{.FrameWidth = 16, .FrameHeight = 20}, {f, p}, {0.0f, 16.0f}, true};
        case 15:
        case 16:
            return {{.FrameWidth = 25, .FrameHeight = 25}, {f, p}, {18.0f, 28.0f}, true};
        case 17:
            return {TalkerLargeLook, {f, p == 1 && n.Facing != 1 ? 2 : p}, {32.0f, 64.0f}, false};
        case 25:
            return {{.FrameWidth = 17, .FrameHeight = 17}, {f, p}, {4.0f, 4.0f}, true};
        case 33:
            return {{.FrameWidth = 25, .FrameHeight = 17}, {f, p}, {13.0f, 4.0f}, true};
        default:
            break;
    }
    float off = -1.0f;
    switch (n.Look) {
        case 26:
            off = 32;
            break;
        case 29:
            off = 16;
            break;
        case 30:
            off = 13;
            break;
        case 31:
        case 35:
            off = 20;
            break;
        case 32:
            off = 3;
            break;
        case 34:
        case 36:
        case 37:
            off = 31;
            break;
        default:
            if (n.Look >= 38 && n.Look <= 42) off = 32;
            break;
    }
    if (off >= 0.0f) return {TalkerLargeLook, {f, p}, {off, 64.0f}, true};
    return {TalkerSmallLook, {f, p}, {0.0f, 0.0f}, true};
}

}  // namespace talking_npc
}  // namespace

TalkingNpc::TalkingNpc() {
    Kind = kind::KindTalkingNpc;
    Size = {64.0f, 64.0f};
    Depth = 65.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
}

const std::shared_ptr<fw::Texture2D>& TalkingNpc::Sheet() {
    if (sheetLook_ != Look && GameState::Content) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", SheetOf(Look));
        sheet_ = GameState::Content->LoadTexture(std::string(asset::AssetCharacterSheetFolder) + number);
        sheetLook_ = Look;
    }
    return sheet_;
}

void TalkingNpc::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Sheet(), talking_npc::TalkerSmallLook, at, {Frame, Pose},
              {.Colour = fw::Color(255, 255, 255, 255), .Depth = Depth});
}

void TalkingNpc::Draw(fw::SpriteBatch& batch) {
    const talking_npc::WaypointCell c = talking_npc::CellFor(*this);
    const bool flip = c.Flips && Facing == -1;
    DrawFrame(batch, Sheet(), c.Sheet, Position - c.Offset, c.Cell,
              {.Colour = fw::Color(255, 255, 255, 255),
               .Effects = flip ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
               .Depth = Depth});
}

void TalkingNpc::OnTouch(const std::string& axis) {
    if (!talk::TalkGate(axis, TalkCooldown) || Talking || ScriptCount < 1) return;
    GameState::PlayerInstance->TalkPrompt = talk::PromptTalk;
    if (InputState::ActionSpacePressed()) Talk();
}

void TalkingNpc::Talk() {
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Talked100Times);
    if (GameState::PlayerInstance) GameState::PlayerInstance->ResetAbilities();
    Talking = true;
    // A count beyond the table still cycles inside it.
    const int count = talk::UsableCount(ScriptCount, MaxScripts);
    if (ScriptIndex < 0 || ScriptIndex >= count) ScriptIndex = 0;
    DialogueScripts::Run(ScriptIds[static_cast<size_t>(ScriptIndex)], Position);
    ScriptIndex += 1;
    if (ScriptIndex > count - 1) ScriptIndex = 0;
}

void TalkingNpc::StepAnimation(int ms) {
    const talking_npc::PoseFrames pose = talking_npc::FramesOf(Look, Pose);
    // A rate of 0 or less stands still, its clock running on.
    const float frameMs = AnimFps > 0.0f ? 1000.0f / AnimFps : NeverMs;
    if (Advance(Clock(), SheetAnimation{.FrameMs = frameMs, .Last = pose.Last}, ms).Ended && pose.EndsTheWait)
        WaitTimer = 0.0f;
    if (Look < 29 && Pose == 2 && Frame > 1) Frame = 0;  // its own rule: the early looks' pose 2 shows two
}

// Stands in its first walk cell facing the player until both boxes are empty. True while talking.
bool TalkingNpc::TalkingStance() {
    if (!Talking) return false;
    Pose = 1;
    Show(Clock(), 0);
    if (talk::BoxesEmpty(true)) {
        Talking = false;
        WaitTimer = 0.0f;
        TalkCooldown = talk::CooldownMs;
    }
    if (const Player* p = GameState::PlayerInstance.get()) Facing = p->Position.X > Position.X ? 1 : -1;
    return true;
}

// The player's whole small box must lie inside the square around the character.
void TalkingNpc::TryProximityScript() {
    if (AutoScriptId == 0 || AutoScriptDone || !talk::NothingShowing()) return;
    if (!talk::PlayerBoxInside(talk::ProximitySquare(Position, AutoScriptRadius))) return;
    GameState::PlayerInstance->ResetAbilities();
    Talking = true;
    AutoScriptDone = true;
    DialogueScripts::Run(AutoScriptId, Position);
}

void TalkingNpc::Walk() {
    if (WaypointIndex < 0 || WaypointIndex > 2) WaypointIndex = 0;
    const float target = Waypoints[static_cast<size_t>(WaypointIndex)].X;
    const float step = Look == talking_npc::FastLook ? 2.0f * talking_npc::WalkStep : talking_npc::WalkStep;
    if (Position.X > target) {
        Position.X -= step;
        Facing = -1;
        Pose = 1;
    }
    if (Position.X < target) {
        Position.X += step;
        Facing = 1;
        Pose = 1;
    }
    if (Position.X == target) {
        Pose = WaypointPoses[static_cast<size_t>(WaypointIndex)];
        WaypointIndex = GameState::SharedRandom.Next(3);
        WaitTimer = static_cast<float>(GameState::SharedRandom.Next(30, 120));
        if (Look > talking_npc::LastPlainLook) WaitTimer = talking_npc::LongWaitUpdates;
        Restart(Clock(), 0);
    }
}

void TalkingNpc::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (TalkCooldown > 0.0f) TalkCooldown -= static_cast<float>(ms);
    StepAnimation(ms);
    if (TalkingStance()) return;
    TryProximityScript();
    if (WaitTimer >= 1.0f) {
        WaitTimer -= 1.0f;
        return;
    }
    Walk();
}

namespace {
namespace talking_npc {
constexpr int PoseApart = 40;
constexpr int FrameRateLine = 135;

// Q, W or E on walk point I: Up and Down the pose taken there, Left and Right its x (the only
// coordinate it walks by).
template <size_t I>
void WalkPointKeys(TalkingNpc& n, const EditArrows& k) {
    const float step = edit::Nudge(k.Shift);
    if (k.Up) n.WaypointPoses[I] += 1;
    if (k.Down) n.WaypointPoses[I] -= 1;
    if (k.Left) n.Waypoints[I].X -= step;
    if (k.Right) n.Waypoints[I].X += step;
}

ObjectProperty WalkPointAt(size_t i, const char* x, const char* y) {
    return ObjectProperty::Of(&TalkingNpc::Waypoints, i).File(x, y, Stored::Whole);
}

ObjectProperty PoseAt(size_t i, const char* name, fw::Keys key, void (*keys)(TalkingNpc&, const EditArrows&),
                      const char* label) {
    return ObjectProperty::Of(&TalkingNpc::WaypointPoses, i)
        .File(name, Stored::Held)
        .Held(key, keys)
        .Shows(panel::Line2 + PoseApart * static_cast<int>(i), label);
}
}  // namespace talking_npc
}  // namespace

const ObjectPropertyList& TalkingNpc::FileProperties() {
    using namespace key;
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            ObjectProperty::Of(&TalkingNpc::Look)
                .File(KeyTalkLook, Stored::Held, 0, LookCount - 1)
                .Held(fw::Keys::N, edit::UpDown(1).Within(0, LookCount - 1))
                .Shows(panel::Line1, "Look: "),
            // Its frames last 1000 / rate ms: at least one a second.
            ObjectProperty::OfPlaced(&TalkingNpc::PlacedAnimFps, &TalkingNpc::AnimFps)
                .File(KeyTalkAnimRate, Stored::Whole, 1, LevelFileContext::MaxFrames)
                .Held(fw::Keys::F, edit::UpDown(1.0f).Within(1.0, 1e30))
                .Shows(talking_npc::FrameRateLine, "Frame rate: "),
        }};
        const auto scripts = objectfile::CharacterScripts<TalkingNpc>(
            {KeyTalkScriptCount,
             KeyTalkProximityScript,
             {KeyTalkScript1, KeyTalkScript2, KeyTalkScript3, KeyTalkScript4, KeyTalkScript5}},
            {panel::Line5, panel::Line6, talking_npc::PoseApart}, objectfile::ScriptIdKeys);
        list.Values.insert(list.Values.end(), scripts.begin(), scripts.end());
        list.Values.insert(
            list.Values.end(),
            {talking_npc::WalkPointAt(0, KeyTalkWaypoint1X, KeyTalkWaypoint1Y),
             talking_npc::WalkPointAt(1, KeyTalkWaypoint2X, KeyTalkWaypoint2Y),
             talking_npc::WalkPointAt(2, KeyTalkWaypoint3X, KeyTalkWaypoint3Y),
             talking_npc::PoseAt(0, KeyTalkPose1, fw::Keys::Q, talking_npc::WalkPointKeys<0>, "Pose 1: "),
             talking_npc::PoseAt(1, KeyTalkPose2, fw::Keys::W, talking_npc::WalkPointKeys<1>, "Pose 2: "),
             talking_npc::PoseAt(2, KeyTalkPose3, fw::Keys::E, talking_npc::WalkPointKeys<2>, "Pose 3: "),
             objectfile::NearRadius<TalkingNpc>(KeyTalkProximityRange),
             // Added to the kind's rows later, the stretch of the story it stands in is written after
             // all of them, as the settings file keeps its dash key after its older fields.
             ObjectProperty::Of(&TalkingNpc::FirstStory).File(KeyTalkFromStory, Stored::Int, 0, StoryBeat::StoryEnded),
             ObjectProperty::Of(&TalkingNpc::LastStory).File(KeyTalkToStory, Stored::Int, 0, StoryBeat::StoryEnded)});
        using K = fw::Keys;
        TryLettersInOrder(list.Values, {K::N, K::Q, K::W, K::E, K::F, K::T, K::Y, K::H, K::I, K::O, K::P, K::X, K::B});
        return list;
    }();
    return Properties;
}

std::shared_ptr<LevelObject> TalkingNpc::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    auto npc = std::make_shared<TalkingNpc>();
    npc->Position = npc->PlacedAt = at;
    npc->Waypoints.fill(at);
    npc->WaypointPoses.fill(0);
    return npc;
}

}  // namespace game
