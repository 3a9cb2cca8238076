/*
 * Launches a sweeping band when the player enters the trigger square and removes bands when the
 * player enters the reset square. Update does both, with a cooldown between launches, and
 * LaunchBand turns the spawn line and the velocity into a band across the playfield. The three
 * points and the velocity come from the level file, and FinishReading brings them into range
 * before use. The rest serves the editor: markers, the property list and placing.
 */
#include "objects/features/TouchSpawner.h"

#include <algorithm>
#include <memory>

#include "dialogue/DialogueQuery.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/features/TouchSpawnedObject.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace touch_spawner {
// Coordinates lose their fractions here, so both squares sit on whole units.
fw::Rectangle Square(fw::Vector2 corner) {
    return {static_cast<int>(corner.X), static_cast<int>(corner.Y), TouchSpawner::SquareSize, TouchSpawner::SquareSize};
}
}  // namespace touch_spawner
}  // namespace

TouchSpawner::TouchSpawner(fw::Vector2 position) {
    Kind = kind::KindTouchSpawner;
    Texture = LoadSheet(asset::AssetBandCap);
    Position = position;
    Parameter = fw::Vector2(1.0f, 0.0f);
    Size = fw::Vector2(40.0f, 40.0f);
    Depth = 99.999f;
    // Until a file or the editor says otherwise, the band starts at the spawner itself.
    SpawnPoint = position;
}

void TouchSpawner::FinishReading(Level&, LevelFileContext& context) {
    bool clamped = false;
    // Clamps one value in place and remembers whether it changed, so that several bad values lead
    // to a single warning.
    const auto keep = [&clamped](float& v, float limit) {
        const float kept = std::clamp(v, -limit, limit);
        clamped = clamped || kept != v;
        v = kept;
    };
    // Pointers, so that the clamping changes the members and not copies of them.
    for (fw::Vector2* point : {&TriggerPoint, &ResetPoint, &SpawnPoint}) {
        keep(point->X, WorldLimit);
        keep(point->Y, WorldLimit);
    }
    keep(Parameter.X, SpeedLimit);
    keep(Parameter.Y, SpeedLimit);
    if (clamped) context.Warn("a square, spawn line or band speed lies out of range; kept within it");
}

fw::Rectangle TouchSpawner::TriggerSquare() const { return touch_spawner::Square(TriggerPoint); }
fw::Rectangle TouchSpawner::ResetSquare() const { return touch_spawner::Square(ResetPoint); }

void TouchSpawner::Update(const fw::GameTime&) {
    // Counts updates, not milliseconds, and stands still during a dialogue.
    if (Cooldown > 0 && !query::DialogueOpen()) --Cooldown;
    const Player* player = GameState::PlayerInstance.get();
    Level* level = GameState::CurrentLevel.get();
    if (!player || !level) return;
    // Wider than the box the band hurts with.
    const fw::Rectangle body(static_cast<int>(player->Position.X) + 6, static_cast<int>(player->Position.Y), 58, 64);
    if (body.Intersects(ResetSquare())) {
        // Clears every band in the level, including those of other spawners. They are only marked
        // dead, which leaves the list intact while it is walked.
        for (size_t i = 0; i < level->Objects.size(); ++i)
            if (auto* band = dynamic_cast<TouchSpawnedObject*>(level->Objects[i].get())) band->Alive = false;
    }
    // Tested after the reset, so a player in both squares clears the old bands and the new one
    // survives. Staying in the trigger square launches another band each time the cooldown runs
    // out.
    if (!body.Intersects(TriggerSquare()) || Cooldown >= 1) return;
    Cooldown = CooldownFrames;
    LaunchBand();
}

// Across the whole playfield, at its spawn line.
void TouchSpawner::LaunchBand() const {
    // Dereferenced without a check: Update has already returned if there is no level.
    Level& level = *GameState::CurrentLevel;
    const fw::Rectangle field = level.PlayfieldBounds();
    const float thickness = TouchSpawnedObject::Thickness;
    // The same test as the band's Horizontal(), so shape and movement agree. In a field starting
    // at X 64 and 1280 wide, a velocity of (0, 2) gives a band of 1280 by 32 from X 64 at the
    // spawn line's Y.
    if (Parameter.Y != 0.0f)
        TouchSpawnedObject::Launch(level, fw::Vector2(static_cast<float>(field.X), SpawnPoint.Y),
                                   fw::Vector2(static_cast<float>(field.Width), thickness), Parameter, Position);
    else
        TouchSpawnedObject::Launch(level, fw::Vector2(SpawnPoint.X, static_cast<float>(field.Y)),
                                   fw::Vector2(thickness, static_cast<float>(field.Height)), Parameter, Position);
}

void TouchSpawner::DrawEditorMarks(fw::SpriteBatch& batch) {
    // The marks are this one texture tinted, so without it there is nothing to draw.
    if (!GameState::BlankTexture) return;
    const auto square = [&](fw::Vector2 at, int side, fw::Color colour) {
        DrawFrame(batch, GameState::BlankTexture, PlainBox(side, side), at, 0, {.Colour = colour, .Depth = Depth});
    };
    // Green marks the trigger, red the reset square and pink the spawner itself.
    square(TriggerPoint, SquareSize, fw::Color::FromInts(0, 255, 0, 100));
    square(ResetPoint, SquareSize, fw::Color::FromInts(255, 0, 0, 100));
    square(Position, 40, fw::Color::FromInts(255, 192, 203, 255));
}

// A marker strip as high as the view.
void TouchSpawner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, TouchSpawnedObject::PreviewBand, fw::Vector2(at.X, query::CameraPosition().Y - 360.0f), 0,
              {.Depth = Depth});
}

namespace {
namespace touch_spawner {
// The editing step for the band velocity, the same on both axes.
constexpr float BandStep = 1.0f;
}  // namespace touch_spawner
}  // namespace

const ObjectPropertyList& TouchSpawner::FileProperties() {
    // Built once and shared. The trigger, the reset point and the velocity each have a key to hold
    // and a panel line; the spawn point is stored in the file but has neither here.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&TouchSpawner::TriggerPoint)
            .File(key::KeySpawnStartX, key::KeySpawnStartY, Stored::Decimal)
            .Held(fw::Keys::W, edit::NudgedPoint())
            .Shows(panel::Line1, "Trigger: "),
        ObjectProperty::Of(&TouchSpawner::ResetPoint)
            .File(key::KeySpawnStopX, key::KeySpawnStopY, Stored::Decimal)
            .Held(fw::Keys::E, edit::NudgedPoint())
            .Shows(panel::Line2, "Clear: "),
        ObjectProperty::Of(&TouchSpawner::SpawnPoint).File(key::KeySpawnLineX, key::KeySpawnLineY, Stored::Decimal),
        objectfile::KeptVector(objectfile::VectorKept::Both)
            .Held(fw::Keys::R, edit::Point(touch_spawner::BandStep, touch_spawner::BandStep))
            .Shows(panel::Line3, "Band velocity: "),
    }};
    return Properties;
}

std::shared_ptr<LevelObject> TouchSpawner::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    constexpr float TriggerReach = 196.0f, ResetReach = 400.0f;
    auto spawner = std::make_shared<TouchSpawner>(at);
    // Placed at (500, 300), the trigger goes to (696, 300) and the reset square to (900, 300). The
    // constructor's velocity points right, so the band sweeps from the spawner toward both.
    spawner->TriggerPoint = at + fw::Vector2(TriggerReach, 0.0f);
    spawner->ResetPoint = at + fw::Vector2(ResetReach, 0.0f);
    return spawner;
}

}  // namespace game
