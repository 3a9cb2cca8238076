/*
 * Opens a hatch while the player stands on it and sends out a GeneratedPlatform once it is fully
 * open. A touch does not open the hatch itself: it refills OpenTimer, and Update spends that timer
 * one frame at a time, so the opening goes on only while touches keep coming. When the timer runs
 * out the same frames play backwards, and at frame 0 the idle row takes over. Cooldown and
 * Occupied both hold the opening back, one after an emission and the other until the player has
 * left.
 */
#include "objects/structures/PlatformGenerator.h"

#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/OneWayLanding.h"
#include "objects/structures/GeneratedPlatform.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace platform_generator {
const fw::Vector2 Size{192.0f, 16.0f};
const fw::Vector2 Velocity{0.0f, -1.0f};      // upwards, one unit a frame
const fw::Vector2 EmitOffset{4.0f, 0.0f};     // the platform starts this far right of the hatch
const fw::Vector2 SpriteOffset{0.0f, -8.0f};  // the hatch's rim stands above the box
constexpr int ClosingCueFrame = 6;
constexpr int OpeningCueFrame = 1;
constexpr int OccupiedLift = 4;  // the occupied test's strip starts this far above the box
constexpr int OccupiedHeight = 16;
// The landing rule's numbers for these platforms.
constexpr OneWayRule Rule{-10.0f, 48, 16, 8};
constexpr float LandingSpeed = 4.0f;
constexpr float LandingFallTerm = 2.0f;
}  // namespace platform_generator
}  // namespace

PlatformGenerator::PlatformGenerator(fw::Vector2 position) {
    Kind = kind::KindPlatformGenerator;
    Position = position;
    // Parameter is the velocity handed to each platform sent out; the file properties can replace
    // this default.
    Parameter = platform_generator::Velocity;
    Size = platform_generator::Size;
    Depth = RandomDepth(80.0, 100, 100.0);
    Texture = LoadSheet(asset::AssetPlatformGenerator);
}

bool PlatformGenerator::LandPlayer(const LevelObject& platform) {
    Player* p = GameState::PlayerInstance.get();
    // Only the position and width of the object passed in are used, so the rule works the same for
    // a hatch and for a moving platform.
    if (!p || !oneway::Meets(*p, platform.Position, platform.Size.X, platform_generator::Rule)) return false;
    oneway::Land(*p, platform.Position.Y, platform_generator::LandingSpeed, platform_generator::LandingFallTerm);
    return true;
}

void PlatformGenerator::OnTouch(const std::string&) {
    // During the cooldown the hatch neither catches the player nor refills OpenTimer, so it starts
    // to close while the new platform leaves.
    if (Cooldown >= 1) return;
    if (LandPlayer(*this)) OpenTimer = OpenHoldFrames;
}

void PlatformGenerator::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(FrameMs(gameTime));
    if (Occupied) {
        // Taken in here: he is sent nowhere until he has stepped off and on again.
        const Player* p = GameState::PlayerInstance.get();
        const fw::Rectangle strip(static_cast<int>(Position.X),
                                  static_cast<int>(Position.Y) - platform_generator::OccupiedLift,
                                  static_cast<int>(platform_generator::Size.X), platform_generator::OccupiedHeight);
        // The strip reaches from 4 above the box to 12 below its top, so a player standing on it
        // still counts as present. A missing player also ends the occupation.
        if (!p || !p->Bounds().Intersects(strip)) Occupied = false;
        // This has to come before OpenTimer is read below, as a touch may have just set it to 3.
        // It is cleared even in the update that ends the occupation, so opening needs a fresh
        // touch.
        OpenTimer = 0;
    }
    // Counting down ahead of Open lets a cooldown set there last its full 20 updates.
    if (Cooldown > 0) --Cooldown;
    if (OpenTimer > 0) {
        Open(ms);
    } else if (Frame > 0) {
        if (Frame == platform_generator::ClosingCueFrame) GameState::PlaySound(cue::CueGeneratorHatch, Position);
        Advance(Clock(), HatchSheet.Animation.Reversed(), ms);
    } else if (StepDue(Clock(), IdlePlay, ms)) {
        StepFrame(Idle, IdlePlay);  // the idle row steps on the hatch's clock
    }
}

void PlatformGenerator::Open(float ms) {
    --OpenTimer;
    if (Frame == platform_generator::OpeningCueFrame) GameState::PlaySound(cue::CueGeneratorHatch, Position);
    // Nothing is sent out until the animation reports its end. A player who steps off earlier lets
    // the timer run out, and the hatch closes from the frame it had reached.
    if (!Advance(Clock(), HatchSheet, ms).Ended) return;
    Cooldown = CooldownFrames;
    GameState::PlaySound(cue::CueGeneratorEmit, Position);
    if (GameState::CurrentLevel)
        GameState::CurrentLevel->Objects.push_back(
            std::make_shared<GeneratedPlatform>(Position + platform_generator::EmitOffset, Parameter));
}

void PlatformGenerator::Draw(fw::SpriteBatch& batch) {
    // Frame 0 doubles as the mark for a shut hatch: it selects the idle row with its own frame
    // counter, while other frames come from the opening row.
    const SheetCell cell = Frame == 0 ? SheetCell{Idle.Frame, 1} : SheetCell{Frame, 0};
    DrawFrame(batch, Texture, HatchSheet, Position + platform_generator::SpriteOffset, cell, {.Depth = Depth});
}

void PlatformGenerator::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, HatchSheet, at + platform_generator::SpriteOffset, 0, {.Depth = Depth});
}

const ObjectPropertyList& PlatformGenerator::FileProperties() {
    constexpr float RiseStep = 1.0f;
    static const ObjectPropertyList Properties{{
        objectfile::KeptVector(objectfile::VectorKept::X),
        objectfile::KeptVector(objectfile::VectorKept::Y)
            .Held(fw::Keys::W, edit::UpDown(RiseStep))
            .Shows(panel::Line2, "Rise speed: "),
    }};
    return Properties;
}

}  // namespace game
