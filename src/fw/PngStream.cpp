/*
 * Walks a PNG chunk by chunk, checking each and copying those needed for drawing into a second
 * stream. The header comes first, because PngRawSize works out from it the exact number of bytes
 * the image data must inflate to. The IDAT bodies are joined during the walk and inflated once at
 * the end against that number. A refusal returns its reason at once and can leave part of a stream
 * in the output, which is therefore of use only when the returned text is empty.
 */
#include "fw/PngStream.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <zlib.h>

namespace fw {
namespace {
namespace png_stream {

constexpr size_t SignatureBytes = 8;
constexpr size_t ChunkFrameBytes = 12;  // length, type, checksum
constexpr uint32_t MaxChunkLength = 0x7fffffffu;
constexpr size_t InflateStepBytes = 16384;

// PNG stores numbers with the high byte first: 00 00 01 02 reads as 258.
uint32_t Read32(const unsigned char* at) {
    return (static_cast<uint32_t>(at[0]) << 24) | (static_cast<uint32_t>(at[1]) << 16) |
           (static_cast<uint32_t>(at[2]) << 8) | static_cast<uint32_t>(at[3]);
}

bool IsChunk(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool TypeIsLetters(const unsigned char* type) {
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = type[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

int Channels(int colourType) {
    switch (colourType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette index
        case 4:
            return 2;  // grey and alpha
        case 6:
            return 4;  // RGBA
        default:
            return 0;
    }
}

bool DepthFits(int colourType, int bitDepth) {
    switch (colourType) {
        case 0:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
        case 3:
            return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        case 2:
        case 4:
        case 6:
            return bitDepth == 8 || bitDepth == 16;
        default:
            return false;
    }
}

size_t PassBytes(size_t width, size_t height, size_t bitsPerPixel) {
    // A pass without pixels has no rows either; without this test a width of 0 would still count a
    // filter byte for each row.
    if (width == 0 || height == 0) return 0;
    // Rows are padded to whole bytes: 10 pixels of 1 bit take 2 bytes, 3 with the filter byte.
    return height * (1 + (width * bitsPerPixel + 7) / 8);  // a filter byte leads each row
}

// Inflates the joined image data without keeping it, failing as soon as it would pass `limit`.
std::string CheckImageData(const std::vector<unsigned char>& zipped, size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "cannot start inflating the image data";
    // Overwritten in each round, since just the count matters; memory use does not grow with the
    // picture.
    std::array<unsigned char, InflateStepBytes> sink{};
    z.next_in = const_cast<unsigned char*>(zipped.data());
    z.avail_in = static_cast<uInt>(zipped.size());
    size_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = sink.data();
        z.avail_out = static_cast<uInt>(sink.size());
        status = inflate(&z, Z_NO_FLUSH);
        produced += sink.size() - z.avail_out;
        // Tested after each step, so the output passes the limit by at most one buffer of 16384
        // bytes.
        if (produced > limit) {
            inflateEnd(&z);
            return "image data larger than the picture's size";
        }
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // input ran out before the end
    }
    inflateEnd(&z);
    if (status == Z_STREAM_END) return produced == limit ? "" : "image data shorter than the picture's size";
    if (status == Z_DATA_ERROR) return "damaged image data";
    return "image data cut short";
}

}  // namespace png_stream
}  // namespace

size_t PngRawSize(unsigned width, unsigned height, int bitDepth, int colourType, int interlace) {
    const int channels = png_stream::Channels(colourType);
    if (channels == 0 || !png_stream::DepthFits(colourType, bitDepth) || (interlace != 0 && interlace != 1)) return 0;
    const size_t bits = static_cast<size_t>(channels) * static_cast<size_t>(bitDepth);
    if (interlace == 0) return png_stream::PassBytes(width, height, bits);
    // The seven passes of the interlaced layout: start column and row, then their steps.
    static constexpr int Passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    size_t total = 0;
    for (const auto& p : Passes) {
        // Counts the columns the pass touches, rounded up: in the second pass, starting at 4 with
        // step 8, width 5 gives (5 - 4 + 7) / 8 = 1. Width 4 gives none, and the test keeps the
        // unsigned subtraction from wrapping.
        const size_t w = width > static_cast<unsigned>(p[0]) ? (width - p[0] + p[2] - 1) / p[2] : 0;
        const size_t h = height > static_cast<unsigned>(p[1]) ? (height - p[1] + p[3] - 1) / p[3] : 0;
        total += png_stream::PassBytes(w, h, bits);
    }
    return total;
}

std::string CleanPngStream(const unsigned char* data, size_t size, std::vector<unsigned char>& out) {
    out.clear();
    if (data == nullptr || size < png_stream::SignatureBytes + png_stream::ChunkFrameBytes) return "not a PNG image";
    out.insert(out.end(), data, data + png_stream::SignatureBytes);
    std::vector<unsigned char> zipped;
    size_t rawSize = 0;
    bool sawHeader = false, sawEnd = false;
    for (size_t at = png_stream::SignatureBytes; !sawEnd;) {
        // at does not pass size, because the length check below bounds each step, so this
        // subtraction cannot wrap.
        if (size - at < png_stream::ChunkFrameBytes) return "a chunk is cut short";
        const uint32_t length = png_stream::Read32(data + at);
        const unsigned char* type = data + at + 4;
        // The length is compared with what remains, as adding it to at could wrap where size_t has
        // 32 bits.
        if (length > png_stream::MaxChunkLength || length > size - at - png_stream::ChunkFrameBytes)
            return "a chunk is cut short";
        if (!png_stream::TypeIsLetters(type)) return "a chunk has no valid name";
        const unsigned char* body = type + 4;
        // The checksum covers the type and the body but not the length field, hence 4 + length
        // bytes from the type on.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
        if (crc != png_stream::Read32(body + length)) return "chunk checksum mismatch";
        // This bit makes a letter lower case, and a lower-case first letter marks a chunk as
        // ancillary: IDAT is critical, tEXt is not.
        const bool critical = (type[0] & 0x20) == 0;
        if (!sawHeader) {
            if (!png_stream::IsChunk(type, "IHDR") || length != 13) return "a PNG image without its header chunk";
            // The 13 bytes are width and height, four each, then depth, colour type, compression,
            // filter method and interlace.
            rawSize = PngRawSize(png_stream::Read32(body), png_stream::Read32(body + 4), body[8], body[9], body[12]);
            if (rawSize == 0 || body[10] != 0 || body[11] != 0) return "an image format PNG does not have";
            sawHeader = true;
        } else if (png_stream::IsChunk(type, "IDAT")) {
            zipped.insert(zipped.end(), body, body + length);
        } else if (png_stream::IsChunk(type, "IEND")) {
            sawEnd = true;
        } else if (critical && !png_stream::IsChunk(type, "PLTE")) {
            // A second IHDR ends here too, since the header branch is taken once.
            return "an unknown critical chunk";
        } else if (!critical && !png_stream::IsChunk(type, "tRNS")) {
            at += png_stream::ChunkFrameBytes + length;  // ancillary: not needed to draw the picture
            continue;
        }
        // Copied whole with its checksum, which stays valid because nothing inside changes. Bytes
        // after IEND are left out, as the loop ends there.
        out.insert(out.end(), data + at, data + at + png_stream::ChunkFrameBytes + length);
        at += png_stream::ChunkFrameBytes + length;
    }
    // Catches both a file with no IDAT and one whose IDAT chunks are all of length 0.
    if (zipped.empty()) return "no image data";
    if (std::string problem = png_stream::CheckImageData(zipped, rawSize); !problem.empty()) return problem;
    return {};
}

}  // namespace fw
