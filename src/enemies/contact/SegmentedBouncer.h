// The segmented bouncing foe: a head that flies diagonally, bouncing off blocking cells and extending
// barriers, and a chain of segments that follow its path twelve steps apart. The head cannot be
// killed; the player's weapon shots cut the segments one by one, each releasing a ring of shots, and
// the foe dies when fewer than two are left. Updated and drawn wherever it is.
#pragma once

#include <vector>

#include "enemies/Enemy.h"

namespace game {

// Stored kind name: "BigFoe144".
class SegmentedBouncer : public Enemy {
public:
    static constexpr int FirstFragment = 340;  // its pieces' first sheet cell
    static constexpr int TrailLength = 200;    // head positions kept, oldest first
    static constexpr int SegmentSpacing = 12;  // movement steps between neighbouring segments
    static constexpr int StartSegments = 10;
    // Its sheet, rows of body, head and tail frames.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 16.0f}};
    static constexpr int BodyFrames = 7;
    static constexpr int SegmentBoxSize = 32;
    static constexpr int ShotBoxSize = 12;  // a shot's or grenade's box against a segment
    static constexpr int ViewInset = 128;   // shots this near the view's edge pass through segments
    static constexpr int TailClockMs = 240;
    static constexpr int TailStepMs = 40;
    static constexpr int BodyClockMs = 420;
    static constexpr int BodyStepMs = 60;
    // The segments' and the tail's cycles; neighbouring segments show consecutive frames.
    static constexpr SheetCycle BodyCycle{.FrameMs = BodyStepMs, .LengthMs = BodyClockMs, .Frames = BodyFrames};
    static constexpr SheetCycle TailCycle{.FrameMs = TailStepMs, .LengthMs = TailClockMs};
    // The head's turn: frames 1 and 2, then 0 again; at 0 the head stays still.
    static constexpr SheetAnimation Turning{.FrameMs = 80.0f, .Last = 2};
    static constexpr float FlashMs = 100.0f;
    static constexpr int HeadDamage = 10;
    static constexpr int SegmentDamage = 2;
    static constexpr int RestingHealth = 5;  // the head's health after a segment dies
    static constexpr int SegmentBurstDamage = 10;
    static constexpr float TailReach = 24.0f;  // the tail's distance from the last segment

    explicit SegmentedBouncer(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void Die() override;

    bool RunsOffView() const override { return true; }  // its parts move on out of view
    bool DrawnOffViewExactClass() const override;
    bool SkippedByMissiles() const override { return true; }
    bool TestsPlayerShotsItself() const override { return true; }

    // Segment k stands on this trail entry.
    static int TrailIndexOf(int segment) { return TrailLength - SegmentSpacing * (segment + 1); }
    // The 32 x 32 hit box centred on a trail entry.
    static fw::Rectangle SegmentBox(fw::Vector2 at);

    std::vector<fw::Vector2> Trail;  // always TrailLength entries
    std::vector<int> SegmentHealth;  // the segment nearest the head first
    SheetClock Tail;                 // the tail's cycle
    SheetClock Body;                 // the segments' cycle
    int SegmentCount = StartSegments;
    int PendingSteps = TrailLength;  // the first update lays the chain out along a real path

private:
    void Step(int elapsedMs);
    void TestSegment(int segment, int trailIndex);
    void KillSegment(int segment, int trailIndex, Projectile& shot);
};

}  // namespace game
