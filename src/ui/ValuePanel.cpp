/*
 * Keeps one line position for each of three text files and shows a page of the file that Page
 * selects. Update moves the position behind Page and clamps it, and Draw turns that same position
 * into rows and a page number. No text is held between frames: each row goes back to the file
 * through FileLine. With Page outside 1 to 3 nothing is scrolled, and Draw leaves only the
 * backdrop and the close prompt.
 */
#include "ui/ValuePanel.h"

#include <algorithm>
#include <fstream>

#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AssetNames.h"
#include "names/TextNames.h"
#include "shared/GameState.h"
#include "shared/InputState.h"
#include "ui/MenuDrawing.h"

namespace game {

namespace {
namespace value_panel {

constexpr float DepthPanelGlyph = 110.33f;

}  // namespace value_panel
}  // namespace

// Members are built in the header's declaration order, third to first, and the list is written to
// match.
ValuePanel::ValuePanel()
    : ThirdFile(asset::AssetPanelFile3), SecondFile(asset::AssetPanelFile2), FirstFile(asset::AssetPanelFile1) {}

void ValuePanel::ClampValues() {
    FirstLine = std::clamp(FirstLine, 0, FirstLineCap);
    SecondLine = std::clamp(SecondLine, 0, SecondLineCap);
    ThirdLine = std::clamp(ThirdLine, 0, ThirdLineCap);
}

void ValuePanel::Update(const fw::GameTime&) {
    if (InputState::CancelPressed()) {
        IsOpen = false;
        Page = 0;
    }
    // Chosen after the cancel check: cancel has set Page to 0, so a direction pressed in the same
    // frame finds no value to move.
    int* value = Page == 1 ? &FirstLine : (Page == 2 ? &SecondLine : (Page == 3 ? &ThirdLine : nullptr));
    int step = 0;
    if (InputState::RightPressed()) {
        step = LinesPerPage;
    } else if (InputState::LeftPressed()) {
        step = -LinesPerPage;
    } else if (InputState::DownPressed()) {
        step = PageStep;
    } else if (InputState::UpPressed()) {
        step = -PageStep;
    }
    if (step != 0 && value) *value += step;
    // A step may overshoot either end and is pulled back here. From 7110 in the first file, right
    // gives 7125, cut to 7124; left then gives 7109, so positions need not be multiples of
    // fifteen.
    if (step != 0) ClampValues();
}

std::string ValuePanel::FileLine(const std::string& path, int index) {
    std::ifstream file(path);
    std::string line;
    for (int i = 0; i <= std::max(index, 0); ++i) {
        // A file that did not open fails on the first read, so it ends here just as an index past
        // the end does.
        if (!std::getline(file, line)) return std::string();
    }
    return line;
}

void ValuePanel::Draw(fw::SpriteBatch& batch) {
    menu::DrawBackdrop(batch);
    if (Page >= 1 && Page <= 3) {
        const char* titles[3] = {text::TextPanelTitle1, text::TextPanelTitle2, text::TextPanelTitle3};
        const char* suffixes[3] = {text::TextPanelPageSuffix1, text::TextPanelPageSuffix2, text::TextPanelPageSuffix3};
        const std::string* files[3] = {&FirstFile, &SecondFile, &ThirdFile};
        const int v = Page == 1 ? FirstLine : (Page == 2 ? SecondLine : ThirdLine);
        const std::string root = GameState::Content ? GameState::Content->RootDirectory() + "/" : std::string();
        menu::DrawTitle(batch, titles[Page - 1]);
        // Line i sits at a fixed row of the page; the value picks which lines fill it.
        for (int i = 0; i < LinesPerPage; ++i)
            menu::DrawText(batch, GameState::SmallFont, FileLine(root + *files[Page - 1], v - 1 + i),
                           fw::Vector2(160.0f, 160.0f + LineSpacing * static_cast<float>(i)), fw::Color::White(),
                           menu::DepthText, 3.0f);
        // Integer division gives the page: position 15 shows page 2, and the first file's cap of
        // 7124 shows page 475.
        const std::string number =
            std::string(text::TextPanelPagePrefix) + std::to_string(v / LinesPerPage + 1) + suffixes[Page - 1];
        menu::DrawText(batch, GameState::SmallFont, number, fw::Vector2(170.0f, 590.0f), fw::Color::Yellow(),
                       menu::DepthText, 3.0f);
    }
    if (InputState::PadActive) {
        menu::DrawPicture(batch, GameState::PauseButtonTexture, fw::Rectangle(0, 48, 16, 16),
                          fw::Vector2(1022.0f, 572.0f), fw::Color::White(), value_panel::DepthPanelGlyph, 4.0f);
    } else {
        menu::DrawPicture(batch, GameState::PauseButtonTexture, fw::Rectangle(144, 0, 16, 16),
                          fw::Vector2(1022.0f, 568.0f), fw::Color::White(), value_panel::DepthPanelGlyph, 4.0f);
    }
    menu::DrawText(batch, GameState::DialogueFont, text::TextMenuClose, fw::Vector2(1090.0f, 592.0f),
                   fw::Color::White());
}

}  // namespace game
