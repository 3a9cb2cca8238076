// A door that loads another level: the player opens it with the action button while standing in front
// of it, it plays its opening strip and then asks for the level change. An arriving player's door plays
// the strip backwards. A door that is not Enabled, or whose room the story keeps shut at its value (the
// story's rooms table, progress/StoryRooms.h), is drawn barred and answers a press with the buzz and
// the notice of a shut way (objects/ShutWay.h).
#pragma once

#include <string>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Player;

class LevelDoor : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: the preview's entry and box, leading back into the level it is placed in.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int PickSquare = 64;  // side of the square the editor picks it by
    LevelDoor(int entryId, std::string targetLevel, fw::Vector2 position, fw::Vector2 size);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;
    // The player's side contact meets the door where the camera's parallax shift puts it.
    fw::Rectangle SideContactBox() const override;

    // How far the camera shifts the door's contact box: (camera X - 640) x parallax, truncated.
    int ParallaxShift() const;
    // The player stands at the door (where a press of the action key opens it): his body's centre over its
    // drawn frame, at its height.
    bool InDoorway(const Player& player) const;
    // A player in the doorway means the door with the action key, whatever stands beside it; not while
    // the door waits for him to step off it.
    bool TakesTheActionFirst(const Player& player) const override { return !WaitForLeave && InDoorway(player); }
    // The editor picks a door by a 64x64 square at its drawn place.
    fw::Rectangle EditorPickBox() const override;
    // Shut: not Enabled, its room shut by the story at the story's value now, or a boss's fight holds the
    // room it stands in.
    bool Shut() const;
    // The sheet row drawn: a shut door stands barred, with a red light, while idle.
    int DrawnRow() const { return Shut() && AnimationRow == RowIdle ? RowShut : AnimationRow; }

    static constexpr int RowIdle = 0;
    static constexpr int RowOpening = 28;  // also the closing strip, read backwards
    static constexpr int RowShut = 56;     // drawn instead of the idle loop while the door is shut
    static constexpr int FrameWidth = 34;
    static constexpr int FrameHeight = 28;
    // Its frames from their corners; a strip's row (RowIdle, RowOpening, RowShut) is its top, in
    // sheet pixels.
    // Its idle strip loops at the rate the file gives (AnimationRate).
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = FrameWidth, .FrameHeight = FrameHeight, .Animation = {.Last = 7}};
    // The drawn door's stone frame across, from its position (its sheet drawn at scale 4 from 38 units
    // left, the frame on pixels 5 to 29 of its cell): a player whose body's centre stands over it is at
    // the door.
    static constexpr int FrameFromX = -38 + 4 * 5;
    static constexpr int FrameToX = -38 + 4 * 29;
    static constexpr int OpenedFrame = 8;             // the opening asks for the level change here
    static constexpr int ArrivalFrame = 11;           // the closing strip starts here
    static constexpr float StepMilliseconds = 71.0f;  // a strip step needs more than this
    // The opening strip runs up to the opened frame; read backwards it closes, down to its first.
    static constexpr SheetAnimation StripPlay{
        .FrameMs = StepMilliseconds, .First = 1, .Last = OpenedFrame, .End = SheetEnd::Hold};

    std::string TargetLevel;     // level loaded when the door has opened
    int EntryId = 0;             // entry id handed to the load; also how an arriving player finds this door
    float AnimationRate = 6.0f;  // idle frames per second
    SheetClock Door;             // its frame: 0..7 idle, 0..8 opening, 11 down to 1 closing
    int AnimationRow = RowIdle;  // sheet row y, which is also the state
    bool Closing = false;        // the closing strip after an arrival runs
    bool Enabled = true;         // the door reacts to the player (while the story opens its room)
    fw::Vector2 Parallax;        // only X is set: the door shifts by (camera X - 640) x it
    // A load that succeeds replaces this level and the door with it: a door still opening after its
    // request was served is here because the load failed. It shuts and waits until the player has left.
    bool Requested = false;     // the door asked for the level change
    bool WaitForLeave = false;  // its load failed, or he arrived in it: no prompt and no opening while he stays
    bool Touched = false;       // the player stood at the door during the last contact pass
    bool ToldShut = false;      // a press at the shut door has shown its notice since he came to it

private:
    // A press at a door the story keeps shut: it answers as a shut way does and stays shut.
    void Refuse(Player& player);
    // The opening strip has reached its opened frame.
    void Opened();
};

}  // namespace game
