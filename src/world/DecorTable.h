// The decoration catalogue's tables: the decoration editor's kind list, and the kinds that
// DecorCatalog::Create configures (frame cell size in texture pixels, frame rate, frame count) in the
// order Create compares them, with the number of cells each texture holds
// (content/decor/<name>.png: cells of W x H side by side, 15 per row, at most two rows; the kind
// KindSceneryPropAsDecor draws from content/props/ instead).
#pragma once

#include <array>

#include "names/KindNames.h"

namespace game {

struct DecorKindRow {
    const char* Name;
    int FrameWidth;
    int FrameHeight;
    float FramesPerSecond;  // the constructor's 4 unless the kind sets it
    int FrameCount;         // 0: a still picture
    int FrameListLength;    // 0: no frame list
    int Cells;              // cells the texture holds
};

inline constexpr std::array<const char*, 37> DecorEditorNames{
    kind::KindDecor00, kind::KindDecor01, kind::KindDecor02,
    kind::KindDecor03, kind::KindDecor04, kind::KindDecor05,
    kind::KindDecor06, kind::KindDecor06, kind::KindDecor08,
    kind::KindDecor09, kind::KindDecor10, kind::KindDecor11,
    kind::KindDecor12, kind::KindDecor13, kind::KindDecor14,
    kind::KindDecor15, kind::KindDecor16, kind::KindDecor17,
    kind::KindDecor18, kind::KindDecor19, kind::KindDecor20,
    kind::KindDecor21, kind::KindDecor22, kind::KindDecor23,
    kind::KindDecor24, kind::KindDecor25, kind::KindSceneryPropAsDecor,
    kind::KindDecor27, kind::KindDecor28, kind::KindDecor29,
    kind::KindDecor30, kind::KindDecor31, kind::KindSceneryMistBand,
    kind::KindDecor33, kind::KindDecor34, kind::KindDecor35,
    kind::KindDecor36,
};

inline constexpr std::array<DecorKindRow, 36> DecorKindRows{{
    {kind::KindDecor31, 28, 36, 4.0f, 0, 0, 1},    {kind::KindDecor30, 80, 80, 4.0f, 0, 0, 1},
    {kind::KindDecor29, 40, 40, 4.0f, 0, 0, 1},    {kind::KindDecor28, 32, 47, 15.0f, 10, 0, 10},
    {kind::KindDecor23, 80, 80, 4.0f, 1, 0, 1},    {kind::KindDecor24, 80, 80, 1.0f, 3, 0, 3},
    {kind::KindDecor25, 37, 144, 4.0f, 0, 0, 1},   {kind::KindSceneryPropAsDecor, 60, 80, 4.0f, 0, 0, 1},
    {kind::KindDecor27, 66, 86, 4.0f, 0, 0, 1},    {kind::KindSceneryMistBand, 160, 48, 15.0f, 26, 26, 26},
    {kind::KindDecor22, 80, 80, 15.0f, 16, 0, 16}, {kind::KindDecor21, 80, 80, 15.0f, 0, 0, 1},
    {kind::KindDecor20, 30, 18, 15.0f, 0, 0, 1},   {kind::KindDecor19, 93, 47, 0.0f, 0, 0, 1},
    {kind::KindDecor18, 42, 91, 0.0f, 0, 0, 1},    {kind::KindDecorExtra, 72, 69, 0.0f, 0, 0, 1},
    {kind::KindDecor17, 162, 74, 0.0f, 0, 0, 1},   {kind::KindDecor15, 71, 43, 0.0f, 0, 0, 1},
    {kind::KindDecor14, 54, 127, 0.0f, 0, 0, 1},   {kind::KindDecor13, 41, 41, 4.0f, 0, 0, 1},
    {kind::KindDecor12, 82, 92, 4.0f, 0, 0, 1},    {kind::KindDecor09, 68, 43, 4.0f, 0, 0, 1},
    {kind::KindDecor10, 90, 77, 4.0f, 0, 0, 1},    {kind::KindDecor11, 94, 53, 4.0f, 0, 0, 1},
    {kind::KindDecor06, 15, 7, 4.0f, 0, 0, 1},     {kind::KindDecor08, 39, 39, 4.0f, 10, 0, 10},
    {kind::KindDecor05, 92, 57, 4.0f, 0, 0, 1},    {kind::KindDecor04, 17, 22, 4.0f, 0, 0, 1},
    {kind::KindDecor03, 90, 54, 4.0f, 0, 0, 1},    {kind::KindDecor02, 87, 56, 4.0f, 0, 0, 1},
    {kind::KindDecor01, 46, 155, 4.0f, 0, 0, 1},   {kind::KindDecor00, 138, 49, 4.0f, 0, 0, 1},
    {kind::KindDecor33, 46, 64, 4.0f, 0, 0, 1},    {kind::KindDecor34, 46, 64, 4.0f, 0, 0, 1},
    {kind::KindDecor35, 46, 64, 4.0f, 0, 0, 1},    {kind::KindDecor36, 46, 64, 4.0f, 0, 0, 1},
}};

// The frame list of KindSceneryMistBand: the cell shown for animation frame i (0..25).
inline constexpr int DecorFrameListCell(int i) { return i; }

}  // namespace game
