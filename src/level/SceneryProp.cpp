#include "level/SceneryProp.h"

#include <algorithm>
#include <cmath>

#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "level/LoopFrame.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

namespace SceneryPropFile {
namespace {

// A texture holds two rows of 15 cells: cell c of 15 or more is column c - 15 of the second row.
fw::Rectangle CellSource(int cell, int width, int height) {
    if (cell < 15) return {cell * width, 0, width, height};
    return {(cell - 15) * width, height, width, height};
}

}  // namespace
}  // namespace SceneryPropFile

SceneryProp::SceneryProp() : Kind(kind::KindSceneryDefault) {}

int SceneryProp::LastFrame() const { return Frames.size() >= 3 ? static_cast<int>(Frames.size()) - 1 : SheetCells - 1; }

void SceneryProp::Update(const fw::GameTime& gameTime) {
    if (PauseCounter > 0) {
        --PauseCounter;
    } else {
        FrameTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
        if (Rotating) Rotation += RotationSpeed;
        if (Rotation > 360.0f) Rotation = 0.0f;
        // A rate of 0 (or less) never steps: the frame threshold is endless.
        if (FramesPerSecond > 0.0f && static_cast<double>(FrameTimer) > 1000.0 / static_cast<double>(FramesPerSecond)) {
            FrameTimer = 0.0f;
            const bool passedEnd =
                StepLoopFrame(Frame, PlayingBackwards, FrameCount, PingPong, RandomFrameChance, MainGame::SharedRandom);
            // A pausing prop rests a while each time it completes its loop.
            if (passedEnd && Kind == kind::KindSceneryPausing) PauseCounter = MainGame::SharedRandom.Next(5, 100);
        }
    }
    Effects = fw::SpriteEffects::None;
    if (FlipHorizontal) Effects = Effects | fw::SpriteEffects::FlipHorizontally;
    if (FlipVertical) Effects = Effects | fw::SpriteEffects::FlipVertically;
}

fw::Vector2 SceneryProp::ParallaxShift(fw::Vector2 parallax, fw::Vector2 cameraPosition, int playfieldWidth,
                                       int playfieldHeight) {
    fw::Vector2 shift;
    if (playfieldWidth > 21)
        shift.X = static_cast<float>(std::trunc((static_cast<double>(cameraPosition.X) - 640.0) * parallax.X));
    if (playfieldHeight > 11)
        shift.Y = static_cast<float>(std::trunc((static_cast<double>(cameraPosition.Y) - 360.0) * parallax.Y));
    return shift;
}

void SceneryProp::Draw(fw::SpriteBatch& batch) {
    if (PauseCounter >= 1) return;
    DrawPosition = DrawAt(batch, Position);
}

void SceneryProp::DrawInEditor(fw::SpriteBatch& batch, fw::Vector2 at) { DrawAt(batch, at); }

fw::Vector2 SceneryProp::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at) {
    ParallaxOffset = {};
    std::shared_ptr<Level> level = MainGame::CurrentLevel;
    std::shared_ptr<Camera> camera = MainGame::CameraInstance;
    if (level && camera)
        ParallaxOffset = ParallaxShift(Parallax, camera->Position, level->PlayfieldWidth, level->PlayfieldHeight);

    int hw = FrameWidth / 2;
    int hh = FrameHeight / 2;
    fw::Vector2 turn;
    if (Rotation == 90.0f || Rotation == 270.0f)
        turn = {static_cast<float>(4 * hh - 4 * hw), static_cast<float>(4 * hw - 4 * hh)};
    fw::Vector2 position = fw::Vector2(std::trunc(at.X), std::trunc(at.Y)) - ParallaxOffset + turn + DrawOffset +
                           fw::Vector2(static_cast<float>(4 * hw), static_cast<float>(4 * hh));

    // A frame past the last shows the last (a frame list shorter than the frame count, a start
    // frame or list entry from a hand-edited file); the cell never leaves the texture.
    int cell = std::clamp(Frame, 0, LastFrame());
    if (Frames.size() >= 3) cell = Frames[static_cast<size_t>(cell)];
    cell = std::clamp(cell, 0, SheetCells - 1);
    int shade = 255 - std::clamp(Shade, 0, 255);
    fw::Color colour = fw::Color::FromInts(shade, shade, shade, 255) * (static_cast<float>(Alpha) / 255.0f);
    batch.Draw(Texture.get(), position, SceneryPropFile::CellSource(cell, FrameWidth, FrameHeight), colour,
               static_cast<float>(static_cast<double>(Rotation) * 3.14159265358979323846 / 180.0),
               fw::Vector2(static_cast<float>(hw), static_cast<float>(hh)), 4.0f, Effects, Depth);
    return position;
}

void SceneryProp::OnTouch(Player& player, const std::string& axis) {
    if (!Solid) return;
    if (axis == key::KeyY) {
        if (player.Position.Y > Position.Y) {
            // From below: the head stops at the prop's bottom and an upward speed is capped.
            player.Position.Y = Position.Y + static_cast<float>(4 * CollisionHeight);
            if (player.Velocity.Y < -12.0f) player.Velocity.Y = -12.0f;
        } else {
            player.OnGround = true;
            player.DoubleJumpUsed = false;
            player.Boosting = false;
            player.Velocity.Y = 0.0f;
            player.FallTerm = 1.0f;
            player.Position.Y = Position.Y - 64.0f;
            if (!player.WasOnGround) player.SpawnLandingDust();
        }
        return;
    }
    const bool airborne = !player.OnGround && !player.Boosting;
    if (airborne) {
        if (player.Velocity.Y > -4.0f) player.Velocity.Y = -4.0f;  // a small bounce off the side
        if (player.Velocity.Y > -12.0f) {
            player.DoubleJumpUsed = false;
            player.ActivityTimer = 0;
        }
    }
    if (player.Position.X > Position.X) {
        player.Position.X = Position.X + static_cast<float>(4 * CollisionWidth) - 8.0f;
        player.Velocity.X = 0.0f;
        if (airborne && player.Velocity.Y > -12.0f) player.WallLeft = true;
    } else {
        if (airborne && player.Velocity.Y > -12.0f) player.WallRight = true;
        bool holdsRight =
            InputState::KeyDown(InputState::RightKey) || InputState::CurrentPadState.ThumbSticks.Left.X > 0.4f;
        player.Position.X = Position.X - 64.0f + (player.OnGround || holdsRight ? 8.0f : 7.0f);
        player.Velocity.X = 0.0f;
    }
}

}  // namespace game
