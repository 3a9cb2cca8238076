/*
 * Turns the player's vertical touch into a prompt and, on the action button, into a trigger for
 * linked objects elsewhere in the level. The switch holds no reference to them: a touch searches
 * the current level for SwitchLinkedObjects whose LinkId equals its own. It keeps no busy flag
 * either, and reads that from the first match's Running.
 */
#include "objects/structures/LinkSwitch.h"

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LevelQuery.h"
#include "names/KindNames.h"
#include "objects/structures/SwitchLinkedObject.h"
#include "player/Player.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

LinkSwitch::LinkSwitch(fw::Vector2 position) {
    Kind = kind::KindLinkSwitch;
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
}

void LinkSwitch::OnTouch(const std::string& axis) {
    Player* p = GameState::PlayerInstance.get();
    const Level* level = GameState::CurrentLevel.get();
    if (!p || !level || axis != Player::AxisVertical) return;
    const int id = LinkId;
    // The first linked object of the number decides whether the switch is busy.
    auto first = levelquery::FirstWhere<SwitchLinkedObject>(
        *level, [id](const SwitchLinkedObject& o) { return o.LinkId == id; });
    // Returning before the prompt is set means a busy link neither shows the prompt nor reads the
    // button. With no match at all the prompt still shows, and pressing triggers nothing.
    if (first && first->Running) return;
    p->TalkPrompt = 1;
    if (!InputState::ActionSpacePressed()) return;
    levelquery::ForEvery<SwitchLinkedObject>(*level, [id](SwitchLinkedObject& o) {
        // Later matches are triggered whatever their own Running says, as only the first was
        // tested.
        if (o.LinkId == id) o.Trigger();
    });
}

void LinkSwitch::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void LinkSwitch::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    if (!GameState::BlankTexture) return;
    DrawFrame(batch, GameState::BlankTexture, PlainBox(64, 64), at, 0, {.Colour = fw::Color::Orange(), .Depth = Depth});
}

namespace {
namespace link_switch {
constexpr float BoxStep = 4.0f;
}  // namespace link_switch
}  // namespace

const ObjectPropertyList& LinkSwitch::FileProperties() {
    // File and editor take the same range from SheetCount, so changing that constant moves both
    // limits together.
    static const ObjectPropertyList Properties{{
        ObjectProperty::Of(&LinkSwitch::LinkId)
            .File(key::KeyLinkSwitchId, Stored::Held, 0, SwitchLinkedObject::SheetCount - 1)
            .Held(fw::Keys::C, edit::UpDown(1).Within(0, SwitchLinkedObject::SheetCount - 1))
            .Shows(panel::Line1, "Link: "),
        objectfile::Box(objectfile::BoxPart::Both)
            .Held(fw::Keys::E, edit::Point(link_switch::BoxStep, link_switch::BoxStep)),
    }};
    return Properties;
}

}  // namespace game
