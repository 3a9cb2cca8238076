// A text item: a small floating scroll that stands for one entry of the game's message table.
// Touched (or ridden through in the vehicle) it is found for good: its id joins the slot's found
// messages, a notification counts them, and for the next few seconds the player can open the
// message. The speech bubble's lines are Talkers too, made with a title and a text and never placed
// in a level.
#pragma once

#include <string>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Talker : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: with no title or text of its own yet.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int FrameCount = 8;
    static constexpr int StepMs = 150;
    static constexpr int MessageMs = 4000;  // the found message can be opened this long
    static constexpr int MaxExtraPages = 4;
    static constexpr int PlacedLimit = 89;   // more found messages than this: none is placed
    static constexpr int VehicleReach = 16;  // the vehicle's box reaches this far round the player
    static constexpr int VehicleBox = 96;

    Talker(std::string title, std::string text, fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // The vertical pass finds it.
    void OnTouch(const std::string& axis) override;
    // Counts itself among the level's text items (and the found ones).
    void FinishReading(Level& level, LevelFileContext& context) override;
    bool RestoreSavedState(const ProgressRecord& progress, const std::string& levelName) override;

    int TextId = 0;      // its message's number in the message table; 0 or less is never recorded
    int ExtraPages = 0;  // further entries shown, 0..4
    std::string Title;   // what the speech bubble shows of a page
    std::string Text;

private:
    void FoundByTouch();
    void FoundFromVehicle();
    // Sets the message the player may open now.
    void OfferMessage() const;
    // Records the id once; past 39 and 79 found ids the two achievements, whichever way it was found.
    void Record() const;
};

}  // namespace game
