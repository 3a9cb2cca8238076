// The pause menu: a list of five items (achievements, the text log, the area map, the item grid and
// the sound page) over the frozen level, and the page of the item chosen, then a sixth row that
// leaves play for the title (chosen twice: once to ask, once to go). Touch works as on the phone;
// the keyboard and a controller move a highlight through the list and each page, confirm chooses,
// and the pause action, cancel or the close button go back one step.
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

class PauseMenu {
public:
    // Pages by item number (also the index of their label).
    static constexpr int ItemGameCenter = 0;
    static constexpr int ItemTextLog = 1;
    static constexpr int ItemMap = 2;
    static constexpr int ItemGrid = 3;
    static constexpr int ItemSound = 4;
    static constexpr int ItemCount = 5;
    // The row under the five items: back to the title, the game saved as quitting saves it.
    static constexpr int ItemQuit = 5;
    static constexpr int ListRows = 6;
    static constexpr int ListScrollTop = 200;  // the text log's first row at rest
    static constexpr int ListRowHeight = 30;
    static constexpr int ListScrollsAbove = 10;  // the text log scrolls with more entries than this
    static constexpr int GridColumns = 6;
    static constexpr int GridCells = 24;
    static constexpr int IconsPerRow = 10;
    static constexpr int IconSize = 22;
    static constexpr int VolumeStep = 10;

    PauseMenu();

    // Shows the item list with every selection cleared and pauses the song; the text log keeps its
    // scroll position.
    void Open();
    // One frame of the open menu.
    void Update(const fw::GameTime& gameTime);
    // Draws the open menu into the overlay batch; keeps the item grid's first row in step with its
    // selection.
    void Draw(fw::SpriteBatch& batch);

    // The item grid's touch cell of an index (left, top, 90 x 90) for the current first cell.
    fw::Rectangle GridCell(int index) const;
    // Whether the item grid's page currently shows (the label rule the update and draw share).
    bool OnPage(int item) const;
    // The text a key binding shows, from the name of its key (the title's options page shows the
    // same).
    std::string KeyDisplayName(const std::string& keyName) const;

    std::shared_ptr<fw::Texture2D> IconSheet;
    std::array<std::string, 6> Labels;
    bool IsOpen = false;
    int Page = 0;  // the item whose page is (or was last) shown
    int ListSelection = 0;
    int ListFirstRow = 0;
    int GridSelection = 0;
    int GridFirst = 0;  // a multiple of six
    int AwaitedBinding = 0;
    int MenuDepth = 0;     // 0 the item list, 1 a page
    int HighlightRow = 0;  // keyboard and controller: the highlighted item, or the sound page's row
    int ChoiceIndex = 0;
    int RefusalTimer = 0;  // ms
    bool AwaitingKey = false;
    bool QuitAsked = false;  // the quit row was chosen once: choosing it again leaves
    float AwaitBlinkTime = 0.0f;
    int BlinkTimer = 0;  // ms, 0..999
    float DragAccumulator = 0.0f;
    int ListScroll = ListScrollTop;  // screen y of the text log's first row, never above 200

private:
    // Steps of Update.
    bool Close(fw::Vector2 tap);
    void ChooseItem(int item);
    void ChooseQuit();
    void ItemList(fw::Vector2 tap);
    void TextLogPage(fw::Vector2 tap);
    void GridPage(fw::Vector2 tap);
    void SoundPage(fw::Vector2 tap);
    void ChangeMusic(int step);
    void ChangeSound(int step);
    void ClampListScroll();

    // Sections of Draw.
    void DrawItemList(fw::SpriteBatch& batch) const;
    void DrawTextLog(fw::SpriteBatch& batch) const;
    void DrawGrid(fw::SpriteBatch& batch);
    void DrawSound(fw::SpriteBatch& batch) const;
};

}  // namespace game
