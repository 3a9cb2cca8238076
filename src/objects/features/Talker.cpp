/*
 * Carries a collectable message from level loading to its finding. Loading adds it to the level's
 * totals, and it is taken out when its id is already collected or enough ids are. In play it
 * animates until the vertical touch pass or the riding player's box reaches it. Either way the
 * message is offered through GameState, the id is recorded, a notice and a sound are given, and
 * Alive is cleared so that it is found once. The property list at the end ties its fields to level
 * file keys and editor keys.
 */
#include "objects/features/Talker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"
#include "progress/TextTable.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace talker {

constexpr SpriteSheet NoteSheet{
    .FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = Talker::StepMs, .Last = Talker::FrameCount - 1}};
// Found ids beyond which the achievements come, found by touch or from the vehicle alike.
constexpr int NoteFirstLimit = 39;
constexpr int NoteSecondLimit = 79;
const fw::Color NoteWhite(255, 255, 255, 255);

}  // namespace talker
}  // namespace

Talker::Talker(std::string title, std::string text, fw::Vector2 position)
    : Title(std::move(title)), Text(std::move(text)) {
    Kind = kind::KindTalker;
    Position = position;
    Size = {64.0f, 64.0f};
    Depth = RandomDepth(70.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetTextItem);
}

// The total rises before the progress record is looked at, so the item counts even without one.
// Alive is not consulted, so an item taken out as already collected still counts in both numbers.
void Talker::FinishReading(Level& level, LevelFileContext&) {
    level.TextItemCount += 1;
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    if (!progress) return;
    const std::vector<int>& found = progress->CollectedNotes;
    if (std::find(found.begin(), found.end(), TextId) != found.end()) level.TextItemsFound += 1;
}

// Once nearly every message is found, no message is placed any more.
bool Talker::RestoreSavedState(const ProgressRecord& progress, const std::string&) {
    // The comparison is strict: 89 collected ids still leave the item in place, 90 take it out.
    if (static_cast<int>(progress.CollectedNotes.size()) > PlacedLimit) Alive = false;
    return true;
}

void Talker::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, talker::NoteSheet, at, 0, {.Colour = talker::NoteWhite, .Depth = Depth});
}

void Talker::Draw(fw::SpriteBatch& batch) {
    // Drops the fraction for drawing only, so 10.7 draws at 10 while Position keeps its value.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, talker::NoteSheet, at, Frame, {.Colour = talker::NoteWhite, .Depth = Depth});
}

void Talker::Update(const fw::GameTime& gameTime) {
    // A found item must stop here, or the riding player's box could find it a second time.
    if (!Alive) return;
    Advance(Clock(), talker::NoteSheet, FrameMs(gameTime));
    const Player* p = GameState::PlayerInstance.get();
    if (!p || !p->Riding) return;
    // The box is not centred on the position: with the player at (100, 100) it runs from 84 to 180
    // on both axes, 16 to the left and above but 80 to the right and below.
    const fw::Rectangle reach(static_cast<int>(p->Position.X) - VehicleReach,
                              static_cast<int>(p->Position.Y) - VehicleReach, VehicleBox, VehicleBox);
    if (reach.Intersects(ContactBox())) FoundFromVehicle();
}

void Talker::OnTouch(const std::string& axis) {
    if (Alive && axis == Player::AxisVertical) FoundByTouch();
}

void Talker::OfferMessage() const {
    GameState::NoteNumber = TextId;
    // ExtraPages is a public field that code can set past the range kept by the file and the
    // editor key, so it is clamped again: 6 becomes 4.
    GameState::NoteExtraLines = std::clamp(ExtraPages, 0, MaxExtraPages);
    GameState::NoteTimer = MessageMs;
    std::string title;
    std::string text;
    TextTable::Build(TextId, title, text);
    // Of the two strings handed to Build only the title is kept; the text is dropped on return.
    GameState::NoteText = title;
}

// A missing record, an id of 0 or less, or an id already held ends it early, so the achievements
// are checked only when the list has just grown.
void Talker::Record() const {
    ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    if (!progress || TextId <= 0) return;
    std::vector<int>& found = progress->CollectedNotes;
    if (std::find(found.begin(), found.end(), TextId) != found.end()) return;
    found.push_back(TextId);
    const int count = static_cast<int>(found.size());
    if (!GameState::AchievementsInstance) return;
    // The count includes the id just added, so the 40th find is the first to pass 39. Each later
    // new id asks for the check again.
    if (count > talker::NoteFirstLimit) GameState::AchievementsInstance->Check(Achievement::Collected40Notes);
    if (count > talker::NoteSecondLimit) GameState::AchievementsInstance->Check(Achievement::Collected80Notes);
}

void Talker::FoundByTouch() {
    OfferMessage();
    Record();
    // Read after Record, so the number includes this find: with 11 ids held, a new one shows 12.
    // An id already held leaves it unchanged, and without a progress record it shows 0.
    const size_t count =
        GameState::ProgressRecordInstance ? GameState::ProgressRecordInstance->CollectedNotes.size() : 0;
    if (Notices* notices = Notices::Current())
        notices->ShowNotification(std::string(text::TextFoundLeadIn) + std::to_string(count) + text::TextFoundEnding,
                                  talker::NoteWhite);
    GameState::PlaySound(cue::CueTextItemFound, Position);
    Alive = false;
}

// The notice here is a fixed text without a count, so Record may come after it, unlike in
// FoundByTouch.
void Talker::FoundFromVehicle() {
    OfferMessage();
    if (Notices* notices = Notices::Current()) notices->ShowNotification(text::TextFoundFromVehicle, talker::NoteWhite);
    GameState::PlaySound(cue::CueTextItemRideBy, Position);
    Record();
    Alive = false;
}

namespace {
namespace talker {

constexpr float NoteBoxStep = 16.0f;
constexpr int NoteIdStep = 1;
constexpr int NoteIdStepShift = 10;

// A note already collected in this slot is not placed again.
void GoneOnceCollected(Talker& t, LevelFileContext&) {
    if (objectfile::NoteCollected(t.TextId)) t.Alive = false;
}

std::string NoteBoxText(Talker& t) {
    return "W: " + levelvalue::IntText(fw::Trunc(t.Size.X)) + " H: " + levelvalue::IntText(fw::Trunc(t.Size.Y));
}

}  // namespace talker
}  // namespace

const ObjectPropertyList& Talker::FileProperties() {
    // Built on the first call and shared by all talkers from then on, so its entries may refer to
    // members and functions but never to one particular object.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&Talker::TextId)
            .File(key::KeyTalkerNote, Stored::Int)
            .ThenOnRead(talker::GoneOnceCollected)
            .Held(fw::Keys::N, edit::UpDown(talker::NoteIdStep, talker::NoteIdStepShift))
            .Shows(panel::Line2, "Text: "),
        objectfile::Box(objectfile::BoxPart::Both)
            .Held(fw::Keys::E, edit::Point(talker::NoteBoxStep, talker::NoteBoxStep))
            .ShowsMade(panel::Line1, "", talker::NoteBoxText),
        ObjectProperty::Of(&Talker::ExtraPages)
            .File(key::KeyTalkerExtraLines, Stored::Int, 0, MaxExtraPages)
            .Held(fw::Keys::W, edit::UpDown(1).Within(0, MaxExtraPages))
            .Shows(panel::Line3, "More lines: "),
    }};
    return Properties;
}

// The new item has TextId 0 until an id is set, and Record ignores it while that lasts.
std::shared_ptr<LevelObject> Talker::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    return std::make_shared<Talker>(std::string(), std::string(), at);
}

}  // namespace game
