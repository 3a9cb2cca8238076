/*
 * Supplies the neutral behaviour a kind gets when it does not override an operation, plus helpers
 * for sheets, use records, random depths and integer boxes. Position and size stay floats; the
 * integer rectangles are worked out from them on each call, so there is no cached box to refresh
 * after a move. The objectfile functions declare how box, depth and vector are stored, with Box as
 * the base that the height and area forms refine.
 */
#include "objects/LevelObject.h"

#include "fw/ContentManager.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "objects/ObjectFileProperties.h"
#include "progress/ProgressRecord.h"
#include "shared/GameState.h"

namespace game {

void LevelObject::DrawPreview(fw::SpriteBatch&, fw::Vector2) {}
void LevelObject::Draw(fw::SpriteBatch&) {}
void LevelObject::Update(const fw::GameTime&) {}
void LevelObject::Activate() {}
void LevelObject::OnShot(Projectile&) {}
void LevelObject::DrawGlow(fw::SpriteBatch&, const GlowTextures&) {}
void LevelObject::OnTouch(const std::string&) {}
void LevelObject::OnAreaHit() {}
void LevelObject::FinishReading(Level&, LevelFileContext&) {}
// True is the neutral answer here: false would leave out of the level every kind that does not
// override this.
bool LevelObject::RestoreSavedState(const ProgressRecord&, const std::string&) { return true; }
void LevelObject::OnBombBlast() {}
ShotScan LevelObject::ReactToShot(Projectile&, const fw::Rectangle&) { return ShotScan::Continue; }
ShotRole LevelObject::RoleForShots() const { return ShotRole::None; }
ThrownRole LevelObject::RoleForThrown() const { return ThrownRole::None; }
void LevelObject::Disarm() {}

std::shared_ptr<fw::Texture2D> LevelObject::LoadSheet(const char* asset) {
    return GameState::Content ? GameState::Content->LoadTexture(asset) : nullptr;
}

void LevelObject::RecordUsed() const {
    // Without a progress record or a current level, nothing is recorded. The position is the one
    // at the time of the call, so an object that has moved is recorded where it stands now.
    if (GameState::ProgressRecordInstance && GameState::CurrentLevel)
        GameState::ProgressRecordInstance->RecordUsedObject(GameState::CurrentLevel->Name, Kind, Position);
}

// Next(range) gives 0 to range - 1, so a base of 0.5, a range of 100 and a divisor of 1000 give
// 0.5 to 0.599.
float LevelObject::RandomDepth(double base, int range, double divisor) {
    return static_cast<float>(base + static_cast<double>(GameState::SharedRandom.Next(range)) / divisor);
}

fw::Rectangle LevelObject::ContactBox() const {
    // A box of no size (the editor can shrink one to 0 or below) touches nothing: an empty box
    // far outside every playfield, since a zero-wide box inside another would still count as met.
    if (!(Size.X > 0.0f) || !(Size.Y > 0.0f)) return {NowhereCoordinate, NowhereCoordinate, 0, 0};
    return TruncatedBox();
}

fw::Rectangle LevelObject::EditorPickBox() const { return TruncatedBox(); }

fw::Rectangle LevelObject::TruncatedBox() const {
    return {static_cast<int>(Position.X), static_cast<int>(Position.Y), static_cast<int>(Size.X),
            static_cast<int>(Size.Y)};
}

fw::Vector2 LevelObject::TileBodyCentre() const {
    return {static_cast<float>(fw::Trunc(Position.X) + TileBodyHalf),
            static_cast<float>(fw::Trunc(Position.Y) + TileBodyHalf)};
}

bool LevelObject::TakeRiderHit(fw::Vector2, int) { return false; }

// The file declarations of the values every object has.
namespace objectfile {

ObjectProperty Box(BoxPart part) {
    using namespace key;
    ObjectProperty p;
    if (part == BoxPart::Both)
        p = ObjectProperty::Of(&LevelObject::Size).File(KeyBoxWidth, KeyBoxHeight, Stored::Whole, 0, MaxExtent);
    else if (part == BoxPart::Width)
        p = ObjectProperty::Of(&LevelObject::Size, Axis::X).File(KeyBoxWidth, Stored::Whole, 0, MaxExtent);
    else
        p = ObjectProperty::Of(&LevelObject::Size, Axis::Y).File(KeyBoxHeight, Stored::Whole, 0, MaxExtent);
    return p.WrittenFrom(0);
}

ObjectProperty ShownHeight(int line) { return Box(BoxPart::Height).Shows(line, "Height: "); }

// Both sides share one declaration because a single held key tunes width and height together.
ObjectProperty AreaSize() {
    constexpr float Step = 4.0f, StepShift = 32.0f;
    return Box(BoxPart::Both).Held(fw::Keys::W, edit::Point(Step, StepShift));
}

// Built on the first call and kept until the program ends, so callers get a reference to the same
// list each time.
const ObjectPropertyList& Common() {
    static const ObjectPropertyList Shared{{
        Box(BoxPart::Width),
        Box(BoxPart::Height),
        ObjectProperty::Of(&LevelObject::Depth).File(key::KeyDepth, Stored::Decimal),
        KeptVector(VectorKept::Y).ReadNotWritten(),
        KeptVector(VectorKept::X).ReadNotWritten(),
    }};
    return Shared;
}

}  // namespace objectfile

}  // namespace game
