/*
 * Keeps a one-way landing test that a drop shuts for a while. OnTouch lands the player when
 * neither his own drop count nor the ledge's timer is running, then looks for the drop keys in the
 * same call, so a drop here starts from a landing. Update runs the timer down, and at 0 the ledge
 * can land him again. Size.X is the width of the landing test, and it is the property the editor
 * changes.
 */
#include "objects/structures/HiddenLedge.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hidden_ledge {
constexpr OneWayRule Rule{-10.0f, 56, 11, 7};
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 1.0f;
constexpr int DropFrames = 3;
}  // namespace hidden_ledge
}  // namespace

HiddenLedge::HiddenLedge(fw::Vector2 position) {
    Kind = kind::KindTintedPlatform;
    Texture = LoadSheet(asset::AssetZoneMarker);
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Depth = 80.0f;
}

void HiddenLedge::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->DropThroughB >= 1 || IgnoreTimer >= 1 || !oneway::Meets(*p, Position, Size.X, hidden_ledge::Rule))
        return;
    oneway::Land(*p, Position.Y, hidden_ledge::LandingSpeed, hidden_ledge::LandingFallTerm);
    if (!oneway::DropKeysPressed()) return;
    // Both counts shut the test at the top, so the next touch does not put him straight back: 3 on
    // the player, 30 on this ledge.
    p->DropThroughB = hidden_ledge::DropFrames;
    p->Position.Y += DropStep;
    IgnoreTimer = IgnoreFrames;
}

void HiddenLedge::Update(const fw::GameTime&) {
    if (IgnoreTimer >= 1) --IgnoreTimer;
}

void HiddenLedge::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void HiddenLedge::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, SizeBox(), at, 0, {.Colour = fw::Color::Blue(), .Depth = Depth});
}

namespace {
namespace hidden_ledge {
constexpr float WidthStep = 4.0f, WidthStepShift = 32.0f;
}  // namespace hidden_ledge
}  // namespace

const ObjectPropertyList& HiddenLedge::FileProperties() {
    static const ObjectPropertyList Properties{{
        objectfile::Box(objectfile::BoxPart::Width)
            .Held(fw::Keys::W, edit::LeftRight(hidden_ledge::WidthStep, hidden_ledge::WidthStepShift))
            .Shows(panel::Line1, "Width: "),
    }};
    return Properties;
}

}  // namespace game
