// A small flyer released by a nest: it crosses a fixed distance in a straight line, dives once on a
// player below to drop a bomb, and vanishes quietly at the end of its run.
#pragma once

#include <memory>

#include "enemies/Enemy.h"

namespace game {

class Flyer : public Enemy {
public:
    // Its pictures: the body (a row of frames per mode), its rotor strip, and for the editor the
    // corner of the body's sheet.
    // The body steps through its recovering frames (2 to 4) and then cruises again (frame 0).
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32,
                                           .FrameHeight = 32,
                                           .Origin = {16.0f, 16.0f},
                                           .Box = {36.0f, 36.0f},
                                           .Animation = {.FrameMs = 100.0f, .Last = 4}};
    static constexpr SpriteSheet RotorSheet{
        .FrameWidth = 13, .FrameHeight = 5, .Origin = {6.0f, 2.0f}, .Animation = {.FrameMs = 40.0f, .Last = 7}};
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 9, .FrameHeight = 9, .Origin = {4.0f, 4.0f}};
    static constexpr float CruiseSpeed = 4.0f;   // units per update
    static constexpr float DiveReach = 156.0f;   // the player's x must lie strictly within this
    static constexpr int DiveFrames = 15;        // DropTimer at the dive's start
    static constexpr int RecoverCooldown = 100;  // updates before the next dive may start
    static constexpr float BombSpeed = 5.0f;
    static constexpr int ContactDamage = 2;
    static constexpr float FlashMs = 60.0f;

    // Frame is the mode: cruising, diving, then three recovering frames.
    static constexpr int Cruising = 0;
    static constexpr int Diving = 1;
    static constexpr int FirstRecovering = 2;

    explicit Flyer(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // No base update: its flash never counts down; it dies at the end of the update that finds its
    // health gone.
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    std::shared_ptr<fw::Texture2D> RotorTexture;
    float RangeLeft = 0.0f;  // distance still to fly; its nest sets it
    SheetClock Rotor;
    int DropTimer = 0;  // dive timing and its cooldown, updates

private:
    void Dive();
};

}  // namespace game
