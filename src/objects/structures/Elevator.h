// A car that travels between up to three stops on a drawn rail. The action button on the car at its
// first or last stop starts a ride: the door closes (1000 ms), the car travels 4 units a frame with
// the player held inside, the door opens (1000 ms). The level loader can also bring the player in
// riding one.
#pragma once

#include <array>
#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Player;

class Elevator : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int StateIdle = 0;
    static constexpr int StateClosing = 1;
    static constexpr int StateTravelling = 2;
    static constexpr int StateOpening = 3;
    static constexpr float DoorMs = 1000.0f;
    static constexpr float TravelStep = 4.0f;   // units a frame; within this of a stop it arrives
    static constexpr float StandAbove = 60.0f;  // a player on the idle car stands this far above its top
    static constexpr float RideAbove = 64.0f;   // ...and this far while it travels

    explicit Elevator(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Holds a riding player at the car's middle, animates the rail and car, and runs the ride.
    void Update(const fw::GameTime& gameTime) override;
    // Holds the player on the car; the action button there starts a ride.
    void OnTouch(const std::string& axis) override;

    // The car stands at stop `stop` (held to its stops) and counts it as its target.
    void StandAt(int stop);
    // The loader's arrival: the car starts at `atStop` travelling to `toStop` with the player inside.
    void ArriveWith(Player& player, int atStop, int toStop);

    std::shared_ptr<fw::Texture2D> DoorTexture;
    std::shared_ptr<fw::Texture2D> RailTexture;
    std::array<fw::Vector2, 3> Stops{};  // stop positions (car top-left), top to bottom
    fw::Vector2 Target;                  // stop the car travels to
    int TargetStop = 0;                  // index of Target in Stops
    // The editor carries the stops (and the car's target) with the car.
    void EditorMoved(fw::Vector2 delta) override {
        for (fw::Vector2& p : Stops) p += delta;
        Target += delta;
    }
    // The file keeps its first stop as its place: without stops in the file, it stands where placed.
    void PlacedFromFile() override { Stops.fill(Position); }
    // The car rides between its stops; the file keeps the first stop.
    fw::Vector2 FilePosition() const override { return Stops[0]; }
    SheetClock RailClock;  // the rail's frame, shown while it travels
    int State = StateIdle;
    float StateTimer = 0.0f;  // door time in ms, 0..1000
    int LastStop = 2;         // index of the last stop
    int StartStop = 0;        // stop given by the level file
    bool RideByPlayer = false;
    bool Enabled = true;  // false: the action button only refuses

private:
    int ClampStop(int stop) const;
    void StartRide(Player& p);
    void Travel(Player& p);
};

}  // namespace game
