#include "objects/structures/LevelExitZone.h"

#include <utility>

#include "fw/ContentManager.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LogNames.h"
#include "objects/ShutWay.h"
#include "player/Player.h"
#include "progress/StoryRooms.h"
#include "shared/Camera.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

LevelExitZone::LevelExitZone(int entryId, std::string targetLevel, fw::Vector2 position)
    : TargetLevel(std::move(targetLevel)), EntryId(entryId) {
    Kind = kind::KindLevelExitZone;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetExitMarker);
    Position = position;
    Size = fw::Vector2(64.0f, 192.0f);
    Depth = 50.0102f;
}

bool LevelExitZone::Holds(const Player& p) const {
    const int mouth = ShutShaft() ? Level::CellSize : 0;
    const fw::Rectangle probe(static_cast<int>(p.Position.X) + 60, static_cast<int>(p.Position.Y), 4, 66);
    const fw::Rectangle zone(static_cast<int>(Position.X) + 40, static_cast<int>(Position.Y) - mouth,
                             static_cast<int>(Size.X) - 30, static_cast<int>(Size.Y) + 2 + mouth);
    return probe.Intersects(zone);
}

bool LevelExitZone::ShutShaft() const { return WayOut() == Way::Down && story::ShutNow(TargetLevel); }

fw::Rectangle LevelExitZone::SideContactBox() const {
    fw::Rectangle box = ContactBox();
    if (ShutShaft()) {
        box.Y -= Level::CellSize;
        box.Height += Level::CellSize;
    }
    return box;
}

void LevelExitZone::WaitUntilLeft(const Player& p) {
    HoldFrom(p);
    Touched = true;  // the next update keeps the wait while he still stands in it
}

void LevelExitZone::HoldFrom(const Player& p) {
    WaitForLeave = true;
    HeldAt = p.Position;
}

void LevelExitZone::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p) return;
    if (!Holds(*p)) {
        if (!p->Scripted) return;
        if (!WaitForLeave) fw::Log::Line(std::string(log::LogExitCarried) + TargetLevel);
    }
    Touched = true;
    // Into a room the story keeps shut the zone asks nothing: it holds the player where he met it, as
    // a wall (or a floor) would, until he turns back, and tells him the way is shut.
    if (story::ShutNow(TargetLevel)) {
        if (!WaitForLeave) {
            fw::Log::Line(std::string(log::LogExitShutByStory) + TargetLevel);
            HoldFrom(*p);
            shutway::Tell(Position);
        }
        HoldShut(*p);
        return;
    }
    if (Requested && !GameState::SwitchPending) {
        // Still in this level after asking: the load failed and brought this level back.
        fw::Log::Line(std::string(log::LogExitWaitsForLeave) + TargetLevel);
        Requested = false;
        HoldFrom(*p);
    }
    if (WaitForLeave) {
        HoldShut(*p);
        return;
    }
    p->LookHoldTimer = 0;
    p->TalkPrompt = 0;
    // A name that could leave the level folder never reaches the load; the player stays in the room.
    if (!Level::IsSafeLevelName(TargetLevel)) {
        if (!SoundPlayed) fw::Log::Line(std::string(log::LogUnsafeTarget) + TargetLevel);
        SoundPlayed = true;
        return;
    }
    GameState::NextLevelName = TargetLevel;
    GameState::NextEntryId = EntryId;
    GameState::SwitchPending = true;
    Requested = true;
    if (!SoundPlayed) {
        SoundPlayed = true;
        const fw::Vector2 camera = query::CameraPosition(Position);
        GameState::PlaySound(cue::CueDoorOpen, camera);
    }
}

LevelExitZone::Way LevelExitZone::WayOut() const {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return Way::Left;
    // Exits stand at the room's edges. One within a cell of the playfield's bottom or top, and of
    // neither side, leads down or up (a shaft's foot, a ladder's top); every other leads out toward the
    // nearer side.
    const fw::Rectangle field = level->PlayfieldBounds();
    const auto near = [](float gap) { return gap <= static_cast<float>(Level::CellSize); };
    const float left = Position.X - static_cast<float>(field.X);
    const float right = static_cast<float>(field.X + field.Width) - (Position.X + Size.X);
    const float top = Position.Y - static_cast<float>(field.Y);
    const float bottom = static_cast<float>(field.Y + field.Height) - (Position.Y + Size.Y);
    if (!near(left) && !near(right)) {
        if (near(bottom)) return Way::Down;
        if (near(top)) return Way::Up;
    }
    return right < left ? Way::Right : Way::Left;
}

void LevelExitZone::HoldShut(Player& p) const {
    const Way way = WayOut();
    if (way == Way::Left || way == Way::Right) {
        if (way == Way::Right ? p.Position.X > HeldAt.X : p.Position.X < HeldAt.X) {
            p.Position.X = HeldAt.X;
            p.Velocity.X = 0.0f;
        }
        return;
    }
    if (way == Way::Down ? p.Position.Y > HeldAt.Y : p.Position.Y < HeldAt.Y) {
        p.Position.Y = HeldAt.Y;
        p.Velocity.Y = 0.0f;
        // Held as on a floor: off a ladder he stands there and can walk or jump back.
        if (way == Way::Down && !p.Climbing) p.OnGround = true;
    }
}

void LevelExitZone::Update(const fw::GameTime&) {
    // The level objects update before the player's contact passes: Touched tells of the last frame.
    // A player who still stands in the zone keeps the wait too: in the frames after a load the level
    // runs before his own passes do.
    const Player* p = GameState::PlayerInstance.get();
    if (!Touched && !(p && Holds(*p))) WaitForLeave = false;
    Touched = false;
}

void LevelExitZone::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void LevelExitZone::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!Texture) return;
    DrawFrame(batch, Texture, SizeBox(), at, 0, {.Colour = fw::Color(0, 0, 0, 150), .Depth = Depth});
}

namespace {
namespace level_exit_zone {

constexpr float HeightStep = 64.0f;

// B: the player arrives on its right, or on its left.
void ArrivalSideKeys(int& side, const EditArrows&) { side = side == 1 ? -1 : 1; }

}  // namespace level_exit_zone
}  // namespace

const ObjectPropertyList& LevelExitZone::FileProperties() {
    static const ObjectPropertyList Properties{
        .Values = {
            ObjectProperty::Of(&LevelExitZone::EntryId)
                .File(key::KeyExitEntryId, Stored::Int)
                .Held(fw::Keys::N, objectfile::EntryIdKeys)
                .Shows(panel::Line1, "Entry: "),
            ObjectProperty::Of(&LevelExitZone::TargetLevel)
                .File(key::KeyExitLevel, Stored::Text)
                .Pressed(fw::Keys::K, objectfile::TakeCurrentLevel)
                .Shows(panel::Line2, "To: "),
            ObjectProperty::Of(&LevelExitZone::Side)
                .File(key::KeyExitArrivalSide, Stored::Int)
                .Pressed(fw::Keys::B, level_exit_zone::ArrivalSideKeys)
                .Shows(panel::Line3, "Arrive side: "),
            objectfile::ShownHeight(panel::Line4).Held(fw::Keys::W, edit::UpDown(-level_exit_zone::HeightStep)),
        }};
    return Properties;
}

std::shared_ptr<LevelObject> LevelExitZone::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                              const EditArrows&) {
    const auto* exit = dynamic_cast<const LevelExitZone*>(&preview);
    return std::make_shared<LevelExitZone>(exit ? exit->EntryId : 0, level.Name, at);
}

}  // namespace game
