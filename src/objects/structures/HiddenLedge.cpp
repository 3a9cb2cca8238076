#include "objects/structures/HiddenLedge.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
constexpr OneWayRule HiddenRule{-10.0f, 56, 11, 7};
constexpr float HiddenLandingSpeed = 4.0f;
constexpr float HiddenLandingFallTerm = 1.0f;
constexpr int HiddenDropFrames = 3;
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
    if (!p || p->DropThroughB >= 1 || IgnoreTimer >= 1 || !oneway::Meets(*p, Position, Size.X, HiddenRule)) return;
    oneway::Land(*p, Position.Y, HiddenLandingSpeed, HiddenLandingFallTerm);
    if (!oneway::DropKeysPressed()) return;
    p->DropThroughB = HiddenDropFrames;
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
constexpr float WidthStep = 4.0f, WidthStepShift = 32.0f;
}  // namespace

const ObjectPropertyList& HiddenLedge::FileProperties() {
    static const ObjectPropertyList properties{{
        objectfile::Box(objectfile::BoxPart::Width)
            .Held(fw::Keys::W, edit::LeftRight(WidthStep, WidthStepShift))
            .Shows(panel::Line1, "Width: "),
    }};
    return properties;
}

}  // namespace game
