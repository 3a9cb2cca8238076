#include "objects/structures/LevelDoor.h"

#include <utility>

#include "dialogue/DialogueQuery.h"
#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "objects/ShutWay.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/StoryRooms.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace level_door {

// The door's sheet is drawn at scale 4 from this far up and left of its position (LevelDoor::FrameFromX
// and FrameToX name its frame's span from there).
const fw::Vector2 DrawnFrom(38.0f, 48.0f);
constexpr int DoorwayExtraHeight = 2;  // the doorway reaches this far below the door's box

}  // namespace level_door
}  // namespace

LevelDoor::LevelDoor(int entryId, std::string targetLevel, fw::Vector2 position, fw::Vector2 size)
    : TargetLevel(std::move(targetLevel)), EntryId(entryId) {
    Kind = kind::KindLevelDoor;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetDoorSheet);
    Position = position;
    Size = size;
    Depth = 50.0102f;
}

int LevelDoor::ParallaxShift() const { return static_cast<int>((query::CameraPosition().X - 640.0f) * Parallax.X); }

fw::Rectangle LevelDoor::EditorPickBox() const {
    return {static_cast<int>(Position.X) - ParallaxShift(), static_cast<int>(Position.Y), PickSquare, PickSquare};
}

fw::Rectangle LevelDoor::SideContactBox() const {
    fw::Rectangle box = ContactBox();
    box.X -= ParallaxShift();
    return box;
}

bool LevelDoor::InDoorway(const Player& player) const {
    const int x = static_cast<int>(Position.X) - ParallaxShift();
    const int frameLeft = x + FrameFromX;
    const int frameRight = x + FrameToX;
    const int centre = static_cast<int>(player.Position.X) + static_cast<int>(playertuning::BodyHalf);
    const int top = static_cast<int>(player.Position.Y);
    const int doorTop = static_cast<int>(Position.Y);
    const bool level = top + playertuning::BodySize > doorTop &&
                       top < doorTop + static_cast<int>(Size.Y) + level_door::DoorwayExtraHeight;
    return level && centre >= frameLeft && centre < frameRight;
}

void LevelDoor::OnTouch(const std::string& axis) {
    if (axis != Player::AxisHorizontal) return;
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (Shut()) {
        Refuse(*p);
        return;
    }
    const int s = ParallaxShift();
    const bool inDoorway = InDoorway(*p);
    if (inDoorway) Touched = true;
    if (WaitForLeave) return;
    // While a dialogue shows, the action key reads its lines: it never takes the player out by a door.
    if (query::DialogueOpen()) return;
    if (inDoorway && p->OnGround && AnimationRow != RowOpening) {
        p->TalkPrompt = 1;
        if (InputState::ActionSpacePressed()) {
            AnimationRow = RowOpening;
            Show(Door, 0);
            p->LookHoldTimer = 0;
            p->TalkPrompt = 0;
            p->Frozen = true;
            GameState::PlaySound(cue::CueDoorOpen, Position);
        }
    } else if (AnimationRow == RowOpening) {
        // Opening or closing: the player is drawn in front of the doorway.
        const float t = Position.X - static_cast<float>(s);
        if (p->Position.X < t) p->Position.X += 0.5f;
        if (p->Position.X > t) p->Position.X -= 0.5f;
    }
}

bool LevelDoor::Shut() const {
    if (!Enabled || story::ShutNow(TargetLevel)) return true;
    // A boss's fight holds its arena: no door lets the player out of it while the fight's bar shows.
    const Notices* notices = Notices::Current();
    return notices && notices->BossBarVisible;
}

// No prompt and no opening, as for any door that is shut; only the press is answered, so that a shut
// door and a missed press do not look and sound the same: the buzz, and the first time the notice.
void LevelDoor::Refuse(Player& player) {
    if (!player.OnGround || query::DialogueOpen() || !InDoorway(player)) return;
    if (!InputState::ActionSpacePressed()) return;
    if (ToldShut) {
        shutway::Buzz(Position);
    } else {
        shutway::Tell(Position);
        ToldShut = true;
    }
}

void LevelDoor::Update(const fw::GameTime& gameTime) {
    // The level objects update before the player's contact passes: Touched tells of the last frame.
    // A player who has no contact pass yet (a continue's arrival) still holds the door while he
    // stands in its doorway.
    const Player* player = GameState::PlayerInstance.get();
    const bool atTheDoor = player && InDoorway(*player);
    if (!Touched && !atTheDoor) WaitForLeave = false;
    if (!atTheDoor) ToldShut = false;
    Touched = false;
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (AnimationRow == RowIdle) {
        const float idleMs = static_cast<float>(1000.0 / static_cast<double>(AnimationRate));
        Advance(Door, BodySheet.Animation.WithFrameMs(idleMs), ms);
    } else if (AnimationRow == RowOpening && Closing) {
        if (Advance(Door, StripPlay.Reversed(), ms).Ended) {
            AnimationRow = RowIdle;
            Show(Door, 0);
            Closing = false;
        }
    } else if (AnimationRow == RowOpening) {
        // While the level change is pending the strip waits, its time running on.
        const SheetAnimation opening = StripPlay.WithFrameMs(GameState::SwitchPending ? NeverMs : StripPlay.FrameMs);
        if (Advance(Door, opening, ms) && Door.Frame >= OpenedFrame) Opened();
    }
}

// The level change is asked for, once.
void LevelDoor::Opened() {
    if (Requested) {
        // The request was served and this level is still here: the load failed.
        fw::Log::Line(std::string(log::LogDoorWaitsForLeave) + TargetLevel);
        Requested = false;
        WaitForLeave = true;
        AnimationRow = RowIdle;
        Show(Door, 0);
        if (GameState::PlayerInstance) GameState::PlayerInstance->Frozen = false;
        return;
    }
    // A name that could leave the level folder never reaches the load: the door shuts again and lets
    // the player go.
    if (!Level::IsSafeLevelName(TargetLevel)) {
        fw::Log::Line(std::string(log::LogUnsafeTarget) + TargetLevel);
        AnimationRow = RowIdle;
        Show(Door, 0);
        if (GameState::PlayerInstance) GameState::PlayerInstance->Frozen = false;
        return;
    }
    GameState::NextLevelName = TargetLevel;
    GameState::NextEntryId = EntryId;
    GameState::SwitchPending = true;
    Requested = true;
}

void LevelDoor::Draw(fw::SpriteBatch& batch) {
    fw::Vector2 o(0.0f, 0.0f);
    const fw::Vector2 camera = query::CameraPosition();
    if (const Level* level = GameState::CurrentLevel.get()) {
        if (level->PlayfieldWidth > 21) o.X = (camera.X - 640.0f) * Parallax.X;
        if (level->PlayfieldHeight > 11) o.Y = (camera.Y - 360.0f) * Parallax.Y;
    }
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, DrawnRow()}), Position - o - level_door::DrawnFrom, Door.Frame,
              {.Depth = Depth});
}

void LevelDoor::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, BodySheet, at - level_door::DrawnFrom, Door.Frame, {.Depth = Depth});
}

const ObjectPropertyList& LevelDoor::FileProperties() {
    static const ObjectPropertyList Properties{
        .Values = {
            ObjectProperty::Of(&LevelDoor::EntryId)
                .File(key::KeyDoorEntryId, Stored::Int)
                .Held(fw::Keys::N, objectfile::EntryIdKeys)
                .Shows(panel::Line1, "Entry: "),
            ObjectProperty::Of(&LevelDoor::TargetLevel)
                .File(key::KeyDoorLevel, Stored::Text)
                .Pressed(fw::Keys::K, objectfile::TakeCurrentLevel)
                .Shows(panel::Line2, "To: "),
            ObjectProperty::Of(&LevelDoor::Enabled).File(key::KeyDoorUsable, Stored::Bool),
            // The file keeps its sideways factor alone.
            ObjectProperty::Of(&LevelDoor::Parallax)
                .FileDecimal(key::KeyDoorParallaxX, nullptr, -LevelFileContext::MaxFactor, LevelFileContext::MaxFactor)
                .Held(fw::Keys::A, edit::ParallaxKeys)
                .TriedFirst()
                .Shows(panel::Line3, "Parallax: "),
        }};
    return Properties;
}

std::shared_ptr<LevelObject> LevelDoor::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows&) {
    const auto* door = dynamic_cast<const LevelDoor*>(&preview);
    return std::make_shared<LevelDoor>(door ? door->EntryId : 0, level.Name, at, preview.Size);
}

}  // namespace game
