// A one-way platform that rests at both of its stations at once (shown and landable at each) and,
// when the player lands on one, carries him to the other and rests again. Particles stream down
// from under it all the time.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Player;

class FerryPlatform : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    FerryPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Travelling: one stream particle and an eased step; at rest: finds a player arriving on either
    // station (and sets off with him), two stream particles.
    void Update(const fw::GameTime& gameTime) override;
    // Lands the player on the moving platform or on a station, where a landing sets it off.
    void OnTouch(const std::string& axis) override;

    fw::Vector2 PointA;
    fw::Vector2 PointB;
    // The editor carries both ends of its path with it.
    void EditorMoved(fw::Vector2 delta) override {
        PointA += delta;
        PointB += delta;
    }
    // The file keeps its first end as its place: without ends in the file, it stands where placed.
    void PlacedFromFile() override { PointA = PointB = Position; }
    // It travels in play; the file keeps the station it starts at.
    fw::Vector2 FilePosition() const override { return PointA; }
    int Speed = 2;       // largest step per frame on each axis
    int Direction = -1;  // -1 heading for B, 1 heading for A
    bool Travelling = false;
    int Countdown = 0;  // a landing at rest sets it off only while this is below 1

    static constexpr int StayFrames = 20;  // he must be off it this long before it leaves again

private:
    bool MayLand(const Player& player) const;
    // At rest: the station under his feet, A before B, becomes the platform's place; answers
    // whether one did.
    bool ArriveAtStation(const Player& player);
    // Jump with Down held: he drops through it (and through the one-way cells) for a while.
    static void DropKeys(Player& player);
    void Stream(fw::Vector2 from, fw::Vector2 velocity);
};

}  // namespace game
