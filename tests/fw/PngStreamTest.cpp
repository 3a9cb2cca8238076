// The image data size a PNG header promises, which caps the inflating of its data.
#include <gtest/gtest.h>

#include "fw/PngStream.h"

namespace fw {
namespace {

constexpr int Grey = 0;
constexpr int Rgb = 2;
constexpr int Palette = 3;

// Each row is a filter byte and its pixels' bits rounded up to whole bytes; pictures of fewer than
// eight bits a pixel end their rows inside a byte.
TEST(PngRawSize, RowsOfSmallPixelsAreRoundedUpToWholeBytes) {
    struct Case {
        unsigned width, height;
        int bitDepth, colourType, interlace;
        size_t bytes;
    };
    const Case cases[] = {
        {9, 2, 1, Grey, 0, 2 * (1 + 2)},     // 9 bits: 2 bytes a row
        {1, 1, 1, Palette, 0, 1 + 1},        // a single bit still takes a byte
        {5, 3, 2, Palette, 0, 3 * (1 + 2)},  // 10 bits
        {3, 1, 4, Grey, 0, 1 + 2},           // 12 bits
        {3, 3, 4, Grey, 1, 13},              // interlaced: passes of 1x1, 1x1, 2x1, 1x2 and 3x1 pixels
        {16, 2, 1, Grey, 0, 2 * (1 + 2)},    // whole bytes stay as they are
        {3, 2, 8, Rgb, 0, 2 * (1 + 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.bitDepth) +
                     " bits, interlace " + std::to_string(c.interlace));
        EXPECT_EQ(PngRawSize(c.width, c.height, c.bitDepth, c.colourType, c.interlace), c.bytes);
    }
}

}  // namespace
}  // namespace fw
