#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fw {

// A PNG is walked before it reaches the decoder, so that damaged or hostile files fail in a
// bounded amount of work: every chunk's checksum is checked, only the chunks a picture needs are
// kept (no ancillary compressed text or colour profiles to inflate), and the image data is inflated
// once with its output capped at what the header's size and format can hold.
// Answers an empty text and the cleaned stream in `out`, or the reason the file is refused.
std::string CleanPngStream(const unsigned char* data, size_t size, std::vector<unsigned char>& out);

// Bytes the image data inflates to for a header's size and format, or 0 when the format is not one a
// PNG can have.
size_t PngRawSize(unsigned width, unsigned height, int bitDepth, int colourType, int interlace);

}  // namespace fw
