// The warp menu: a map of the eight warp destinations, opened at a warp station. A tap selects a
// listed destination (unlocked, its room open in the story) and a second tap (or confirm) travels there; the direction inputs step
// through the destinations. The unlock flags are progress, saved with the slot.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "fw/GameTime.h"
#include "fw/Math.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class WarpMenu {
public:
    static constexpr int DestinationCount = 8;
    static constexpr int ButtonSize = 50;
    static constexpr int BlinkPeriodMs = 1000;
    static constexpr int BlinkShownMs = 800;  // highlight and marker show for this part of a period

    WarpMenu();

    // One frame of the open menu: taps, direction steps and confirm.
    void Update(const fw::GameTime& gameTime);
    // Travels to the selected destination unless it is the current level: the player rises out of
    // the level, which then changes to the destination's warp station.
    void Travel();
    void Draw(fw::SpriteBatch& batch);

    // The touch button of a destination on the virtual screen.
    fw::Rectangle Button(int destination) const;
    // The destination the story points to next, or -1 (a station whose room the story keeps shut at
    // that value is none).
    int MarkedDestination(int storyProgress) const;
    // The menu lists a destination (its icon, its button, a step onto it, travel to it) while it is
    // unlocked and the story opens its room at the story's value now.
    bool Listed(int destination) const;

    std::shared_ptr<fw::Texture2D> MapTexture;
    std::shared_ptr<fw::Texture2D> IconTexture;
    std::array<std::string, DestinationCount> LevelNames;
    std::array<std::string, DestinationCount> DisplayNames;
    // One flag per destination, in menu order; saved with the slot.
    std::array<bool, DestinationCount> Unlocked{};
    std::array<fw::Vector2, DestinationCount> IconOffsets;  // from the screen centre
    bool IsOpen = false;
    int BlinkTimer = 0;  // ms, 0..999
    int Selected = 0;    // 0..7

private:
    void StepSelection();
};

}  // namespace game
