/*
 * Shows a drone hovering by a pad until a touch swaps it for a GeneratedObject in the current
 * level. Parameter.X carries the whole state: the touch sets it, and animation, drawing and later
 * touches read it through Used(). ResetForPlayerRespawn clears it, which brings the hovering drone
 * back.
 */
#include "objects/features/ObjectGenerator.h"

#include <memory>

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "objects/features/GeneratedObject.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace object_generator {
// Added to the pad's position, while HoverAt is subtracted: a pad at (100, 200) hovers its drone
// at (84, 148) and releases it at (144, 204).
const fw::Vector2 DroneStart{44.0f, 4.0f};
const fw::Vector2 HoverAt{16.0f, 52.0f};  // the waiting drone hovers up and left of the pad
const fw::Color NoticeColour(60, 188, 252);
}  // namespace object_generator
}  // namespace

ObjectGenerator::ObjectGenerator(fw::Vector2 position) {
    Kind = kind::KindObjectGenerator;
    Texture = LoadSheet(asset::AssetGeneratorPad);
    ChildTexture = LoadSheet(asset::AssetDrone);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
}

void ObjectGenerator::Update(const fw::GameTime& gameTime) {
    if (Used()) return;
    Advance(Clock(), DroneSheet, FrameMs(gameTime));
}

void ObjectGenerator::OnTouch(const std::string&) {
    if (Used()) return;
    if (Notices* notices = Notices::Current())
        notices->ShowNotification(text::TextDroneReleased, object_generator::NoticeColour);
    // Set whether or not there is a notice display or a level, so a touch that lasts several
    // frames releases one drone.
    Parameter.X = 1.0f;
    GameState::PlaySound(cue::CueDroneRelease, Position);
    if (Level* level = GameState::CurrentLevel.get())
        level->Objects.push_back(std::make_shared<GeneratedObject>(Position + object_generator::DroneStart));
}

void ObjectGenerator::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, PadSheet, Position, 0, {.Depth = Depth});
    if (!Used())
        DrawFrame(batch, ChildTexture, DroneSheet, Position - object_generator::HoverAt, Frame,
                  {.Depth = Depth - 0.1f});
}

void ObjectGenerator::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PadSheet, at, 0, {.Depth = Depth});
}

}  // namespace game
