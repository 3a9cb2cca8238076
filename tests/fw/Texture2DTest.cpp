#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "GlTestEnvironment.h"
#include "fw/DecodedImages.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace {

using fw::Color;

// Writes a PNG of straight (not premultiplied) RGBA pixels.
void WritePng(const std::filesystem::path& path, int w, int h, std::vector<Color> pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

TEST(Texture2D, PngIsPremultipliedAtLoad) {
    fwtest::TempDir dir;
    WritePng(dir.Path() / "p.png", 3, 1, {Color(255, 0, 0, 128), Color(0, 255, 0, 255), Color(200, 100, 50, 0)});
    auto tex = fw::Texture2D::FromFile("p", (dir.Path() / "p.png").string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Name(), "p");
    EXPECT_EQ(tex->Width(), 3);
    EXPECT_EQ(tex->Height(), 1);
    std::vector<Color> px = tex->GetData();
    EXPECT_TRUE(fwtest::Near(px[0], Color(128, 0, 0, 128), 1));
    EXPECT_EQ(px[1], Color(0, 255, 0, 255));
    EXPECT_EQ(px[2], Color(0, 0, 0, 0));
}

// Kept decoded images stand for the bytes they came from, not the file's name, and each texture
// owns its pixels; a refusal is never kept.
TEST(Texture2D, KeptDecodedImagesAreHandedOutOnlyForTheSameBytes) {
    fw::KeepDecodedImagesForTests(true);
    fwtest::TempDir dir;
    const std::string path = (dir.Path() / "k.png").string();
    WritePng(path, 2, 1, {Color(10, 20, 30, 255), Color(40, 50, 60, 255)});
    auto first = fw::Texture2D::FromFile("first", path);
    auto second = fw::Texture2D::FromFile("second", path);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Name(), "second");
    EXPECT_EQ(second->GetData(), first->GetData());
    first->SetData({Color::Black(), Color::Black()});
    EXPECT_EQ(second->GetData()[0], Color(10, 20, 30, 255));

    WritePng(path, 1, 2, {Color(70, 80, 90, 255), Color(0, 0, 0, 0)});
    auto rewritten = fw::Texture2D::FromFile("rewritten", path);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->Height(), 2);
    EXPECT_EQ(rewritten->GetData()[0], Color(70, 80, 90, 255));

    fwtest::LogCapture log;
    const unsigned char cut[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0,
                                 0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 1};
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(fw::Texture2D::FromImageBytes("cut", cut, sizeof cut));
    EXPECT_EQ(log.Count("cut"), 2);
    fw::KeepDecodedImagesForTests(false);
}

TEST(Texture2D, BadImageDataGivesNoTextureAndOneLine) {
    fwtest::LogCapture log;
    const unsigned char garbage[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    EXPECT_FALSE(fw::Texture2D::FromImageBytes("junk", garbage, sizeof garbage));
    // A PNG header announcing 100000 x 100000 pixels is refused before decoding.
    unsigned char huge[33] = {0x89, 'P',  'N',  'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                              1,    0x86, 0xA0, 0,   1,    0x86, 0xA0, 8,    6, 0, 0, 0,  0,   0,   0,   0};
    EXPECT_FALSE(fw::Texture2D::FromImageBytes("huge", huge, sizeof huge));
    EXPECT_EQ(log.Count("junk"), 1);
    EXPECT_EQ(log.Count("huge"), 1);
}

// Textures are PNGs: any other format is refused from its first bytes, before a decoder could
// allocate what its header announces.
TEST(Texture2D, OnlyPngsOfAcceptedSizeAreDecoded) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    std::vector<unsigned char> bmp(4096);
    SDL_RWops* out = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    ASSERT_EQ(SDL_SaveBMP_RW(surface, out, 0), 0);
    bmp.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    const std::string pnm = "P6\n60000 60000\n255\n.......";  // 27 bytes announcing 10 GB
    unsigned char noHeader[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'D', 'A', 'T', 0,
                                  0,    0,   2,   0,   0,    0,    2,    8,    6, 0, 0, 0,  0,   0,   0,   0};
    unsigned char zeroWide[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                  0,    0,   0,   0,   0,    0,    2,    8,    6, 0, 0, 0,  0,   0,   0,   0};
    struct Case {
        const char* Name;
        const void* Data;
        size_t Size;
        const char* Problem;
    } cases[] = {
        {"bmp", bmp.data(), bmp.size(), "not a PNG image"},
        {"pnm", pnm.data(), pnm.size(), "not a PNG image"},
        {"short", noHeader, 20, "not a PNG image"},
        {"chunk", noHeader, sizeof noHeader, "without its header chunk"},
        {"zero", zeroWide, sizeof zeroWide, "image size 0x2 is out of range"},
    };
    for (const Case& c : cases) {
        fwtest::LogCapture log;
        int w = -1, h = -1;
        EXPECT_NE(fw::Texture2D::CheckPngHeader(c.Data, c.Size, w, h).find(c.Problem), std::string::npos) << c.Name;
        EXPECT_FALSE(fw::Texture2D::FromImageBytes(c.Name, c.Data, c.Size)) << c.Name;
        EXPECT_EQ(log.Count(c.Name), 1) << c.Name;
        EXPECT_EQ(log.Count("refused"), 1) << c.Name;
    }
}

// Builds PNG files chunk by chunk, so that each can be damaged in one place.
struct PngBuilder {
    std::vector<unsigned char> Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static void Put32(std::vector<unsigned char>& v, uint32_t x) {
        for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<unsigned char>(x >> shift));
    }
    PngBuilder& Chunk(const char* type, const std::vector<unsigned char>& body, bool goodSum = true) {
        Put32(Bytes, static_cast<uint32_t>(body.size()));
        std::vector<unsigned char> typed(type, type + 4);
        typed.insert(typed.end(), body.begin(), body.end());
        Bytes.insert(Bytes.end(), typed.begin(), typed.end());
        const uint32_t sum = static_cast<uint32_t>(crc32(0L, typed.data(), static_cast<uInt>(typed.size())));
        Put32(Bytes, goodSum ? sum : sum ^ 1u);
        return *this;
    }
    PngBuilder& Header(uint32_t w, uint32_t h) {
        std::vector<unsigned char> body;
        Put32(body, w);
        Put32(body, h);
        body.insert(body.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
        return Chunk("IHDR", body);
    }
    static std::vector<unsigned char> Zip(size_t rawBytes, unsigned char value = 0x11) {
        std::vector<unsigned char> raw(rawBytes, value);
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        std::vector<unsigned char> out(size);
        compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
        out.resize(size);
        return out;
    }
};

// Damaged PNGs are refused from a walk of their chunks and one capped inflate, before the decoder
// sees them; what a picture does not need (text, colour profiles) is left out.
TEST(Texture2D, DamagedPngsAreRefusedWithTheirReason) {
    constexpr uint32_t W = 65, H = 64;
    const size_t raw = H * (1 + W * 4);
    const std::vector<unsigned char> zipped = PngBuilder::Zip(raw, 0);
    std::vector<unsigned char> badAdler = zipped;
    badAdler.back() ^= 0xff;
    const std::vector<unsigned char> cut(zipped.begin(), zipped.begin() + 20);
    const std::vector<unsigned char> junkText = {'k', 0, 0, 0x78, 0x9c, 0xff, 0xff, 0xff};
    struct Case {
        const char* Name;
        std::vector<unsigned char> Bytes;
        const char* Problem;  // empty: decodes
    } cases[] = {
        {"plain", PngBuilder().Header(W, H).Chunk("IDAT", zipped).Chunk("IEND", {}).Bytes, ""},
        {"withtext", PngBuilder().Header(W, H).Chunk("zTXt", junkText).Chunk("IDAT", zipped).Chunk("IEND", {}).Bytes,
         ""},
        {"badsum", PngBuilder().Header(W, H).Chunk("IDAT", zipped, false).Chunk("IEND", {}).Bytes, "checksum"},
        {"badadler", PngBuilder().Header(W, H).Chunk("IDAT", badAdler).Chunk("IEND", {}).Bytes, "damaged image data"},
        {"cutdata", PngBuilder().Header(W, H).Chunk("IDAT", cut).Chunk("IEND", {}).Bytes, "cut short"},
        {"bomb", PngBuilder().Header(W, H).Chunk("IDAT", PngBuilder::Zip(raw * 100)).Chunk("IEND", {}).Bytes,
         "larger than"},
        {"noend", PngBuilder().Header(W, H).Chunk("IDAT", zipped).Bytes, "cut short"},
        {"critical", PngBuilder().Header(W, H).Chunk("ABCD", {1}).Chunk("IDAT", zipped).Chunk("IEND", {}).Bytes,
         "unknown critical chunk"},
    };
    for (const Case& c : cases) {
        fwtest::LogCapture log;
        const auto tex = fw::Texture2D::FromImageBytes(c.Name, c.Bytes.data(), c.Bytes.size());
        if (*c.Problem == '\0') {
            ASSERT_TRUE(tex) << c.Name;
            EXPECT_EQ(tex->Width(), static_cast<int>(W)) << c.Name;
            continue;
        }
        EXPECT_FALSE(tex) << c.Name;
        EXPECT_EQ(log.Count(c.Name), 1) << c.Name;
        EXPECT_EQ(log.Count(c.Problem), 1) << c.Name;
    }
}

// A picture is decoded only up to the pixels the game's own art could need (its largest picture with a
// margin): a picture of exactly that many decodes, one of a row more is refused before the decoder
// runs, with one log line, and so is a picture of the largest sides.
TEST(Texture2D, PicturesPastTheDecodedLimitAreRefusedUndecoded) {
    constexpr uint32_t Wide = 6480;
    constexpr auto High = static_cast<uint32_t>(fw::Texture2D::MaxDecodedPixels / Wide);
    static_assert(int64_t{Wide} * High == fw::Texture2D::MaxDecodedPixels);
    const auto picture = [](uint32_t w, uint32_t h, bool honest) {
        const size_t raw = honest ? static_cast<size_t>(h) * (1 + w * 4) : 1;
        return PngBuilder().Header(w, h).Chunk("IDAT", PngBuilder::Zip(raw, 0)).Chunk("IEND", {}).Bytes;
    };
    const struct {
        const char* Name;
        std::vector<unsigned char> Bytes;
        bool Decoded;
    } cases[] = {
        {"at-the-limit", picture(Wide, High, true), true},
        {"a-row-more", picture(Wide, High + 1, true), false},
        {"largest-sides", picture(fw::Texture2D::MaxSize, fw::Texture2D::MaxSize, false), false},
    };
    for (const auto& c : cases) {
        fwtest::LogCapture log;
        const auto tex = fw::Texture2D::FromImageBytes(c.Name, c.Bytes.data(), c.Bytes.size());
        EXPECT_EQ(tex != nullptr, c.Decoded) << c.Name;
        EXPECT_EQ(log.Count("decodes to more than"), c.Decoded ? 0 : 1) << c.Name;
    }
}

// The game's own pictures stay within the limit by its margin: a larger one means the limit (and the
// largest picture it names) must grow with the art.
TEST(Texture2D, EveryShippedPictureIsWithinTheLargestTheLimitNames) {
    int pictures = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(EMBER_SOURCE_DIR) / "content")) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        unsigned char header[fw::Texture2D::PngHeaderBytes] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        int w = 0, h = 0;
        EXPECT_EQ(fw::Texture2D::CheckPngHeader(header, sizeof header, w, h), "") << entry.path();
        EXPECT_LE(int64_t{w} * h, fw::Texture2D::LargestShippedPixels) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 100);
}

TEST(Texture2D, SetDataNeedsTheExactPixelCount) {
    fwtest::LogCapture log;
    fw::Texture2D tex("t", 2, 2);
    tex.SetData({Color::Red()});
    EXPECT_EQ(tex.GetData(), std::vector<Color>(4, Color::Transparent()));
    EXPECT_EQ(log.Count("SetData"), 1);
    tex.SetData(std::vector<Color>(4, Color::Red()));
    EXPECT_EQ(tex.GetData(), std::vector<Color>(4, Color::Red()));
}

TEST(Texture2D, PlaceholderIsALargeMagentaAndBlackChecker) {
    auto p = fw::Texture2D::Placeholder("Missing/Thing");
    EXPECT_TRUE(p->IsPlaceholder());
    EXPECT_EQ(p->Name(), "Missing/Thing");
    EXPECT_GE(p->Width(), 2048);
    EXPECT_GE(p->Height(), 2048);
    std::vector<Color> px = p->GetData();
    EXPECT_EQ(fwtest::PixelAt(px, p->Width(), 0, 0), Color::Magenta());
    EXPECT_EQ(fwtest::PixelAt(px, p->Width(), 16, 0), Color::Black());
    EXPECT_EQ(fwtest::PixelAt(px, p->Width(), 16, 16), Color::Magenta());
    EXPECT_EQ(fwtest::PixelAt(px, p->Width(), 2047, 2047), Color::Magenta());
}

TEST(Texture2D, PlaceholderDrawsTheCheckerOverALargeSourceRectangle) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto target = std::make_shared<fw::RenderTarget2D>(device, 64, 64);
    device.SetRenderTarget(target);
    device.Clear(Color::Blue());
    auto p = fw::Texture2D::Placeholder("x");
    fw::SpriteBatch batch(&device);
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp);
    // 1600 texels squeezed into 64 pixels: one pixel per 25 texels.
    batch.Draw(p, fw::Rectangle(0, 0, 64, 64), fw::Rectangle(300, 200, 1600, 1600), Color::White());
    batch.End();
    device.SetRenderTarget(nullptr);
    int magenta = 0, black = 0, other = 0;
    for (Color c : target->GetData()) {
        if (c == Color::Magenta())
            ++magenta;
        else if (c == Color::Black())
            ++black;
        else
            ++other;
    }
    EXPECT_GT(magenta, 1000);
    EXPECT_GT(black, 1000);
    EXPECT_EQ(other, 0);
}

TEST(Texture2D, LoadsOnAWorkerThreadAndUploadsAtFirstDraw) {
    fwtest::TempDir dir;
    WritePng(dir.Path() / "w.png", 2, 2, std::vector<Color>(4, Color(0, 0, 255, 255)));
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    std::shared_ptr<fw::Texture2D> loaded;
    std::thread worker([&] { loaded = fw::Texture2D::FromFile("w", (dir.Path() / "w.png").string()); });
    worker.join();
    ASSERT_TRUE(loaded);
    auto target = std::make_shared<fw::RenderTarget2D>(device, 4, 4);
    device.SetRenderTarget(target);
    device.Clear(Color::Black());
    fw::SpriteBatch batch(&device);
    batch.Begin();
    batch.Draw(loaded, fw::Rectangle(0, 0, 4, 4), Color::White());
    batch.End();
    device.SetRenderTarget(nullptr);
    EXPECT_EQ(fwtest::PixelAt(target->GetData(), 4, 2, 2), Color(0, 0, 255, 255));
    // Dropped on another thread after the upload: the GL texture is deleted later, on this thread.
    std::thread dropper([t = std::move(loaded)]() mutable { t.reset(); });
    dropper.join();
    device.BeginFrame();
}

TEST(Texture2D, SetDataAfterADrawIsUploadedAgain) {
    fw::GraphicsDevice& device = fwtest::Gl::Device();
    auto tex = fw::Texture2D::FromPixels("changing", 1, 1, {Color::Red()});
    auto target = std::make_shared<fw::RenderTarget2D>(device, 2, 2);
    device.SetRenderTarget(target);
    fw::SpriteBatch batch(&device);
    for (Color c : {Color::Red(), Color::Lime()}) {
        tex->SetData({c});
        batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque);
        batch.Draw(tex, fw::Rectangle(0, 0, 2, 2), Color::White());
        batch.End();
        EXPECT_EQ(fwtest::PixelAt(target->GetData(), 2, 1, 1), c);
    }
    device.SetRenderTarget(nullptr);
}

// The shown part of a source: the texels that are not transparent black, a margin more, inside the
// source; the answer follows SetData. Sources it cannot or will not scan come back whole.
TEST(Texture2D, VisibleBoundsAreTheTexelsThatAreNotTransparentBlack) {
    std::vector<fw::Color> pixels(8 * 8, fw::Color::Transparent());
    pixels[3 * 8 + 2] = fw::Color(0, 0, 0, 1);  // alpha alone shows
    pixels[5 * 8 + 4] = fw::Color(9, 0, 0, 0);  // colour alone shows (additive or unpremultiplied)
    auto texture = fw::Texture2D::FromPixels("bounds", 8, 8, pixels);
    const struct {
        fw::Rectangle Source;
        int Margin;
        fw::Rectangle Expected;
    } cases[] = {
        {{0, 0, 8, 8}, 0, {2, 3, 3, 3}}, {{0, 0, 8, 8}, 1, {1, 2, 5, 5}},
        {{2, 3, 3, 3}, 4, {2, 3, 3, 3}},  // the margin stays inside the source
        {{3, 0, 5, 5}, 0, {4, 5, 0, 0}},  // nothing shows: width 0
        {{6, 6, 4, 4}, 0, {6, 6, 4, 4}},  // reaches outside the texture: whole
        {{0, 0, 0, 3}, 0, {0, 0, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source.X * 1000 + c.Source.Y * 100 + c.Source.Width * 10 + c.Source.Height);
        const fw::Rectangle got = texture->VisibleBounds(c.Source, c.Margin);
        if (c.Expected.Width == 0) {
            EXPECT_EQ(got.Width, 0);
        } else {
            EXPECT_EQ(got, c.Expected);
        }
    }
    std::vector<fw::Color> filled(8 * 8, fw::Color::White());
    texture->SetData(filled);
    EXPECT_EQ(texture->VisibleBounds({3, 0, 5, 5}, 0), fw::Rectangle(3, 0, 5, 5));
    auto placeholder = fw::Texture2D::Placeholder("missing");
    EXPECT_EQ(placeholder->VisibleBounds({0, 0, 16, 16}, 0), fw::Rectangle(0, 0, 16, 16));
    auto large =
        fw::Texture2D::FromPixels("large", 512, 512, std::vector<fw::Color>(512 * 512, fw::Color::Transparent()));
    EXPECT_EQ(large->VisibleBounds({0, 0, 512, 512}, 0), fw::Rectangle(0, 0, 512, 512));  // not worth a scan
}

// Drawn additively a texel shows only when it adds half a step to some channel at full colour:
// strongest channel x alpha of 128 or more (12 x 12 does, 11 x 11 does not; alpha counts too).
TEST(Texture2D, AdditiveVisibleBoundsLeaveOutTexelsTooFaintToAdd) {
    std::vector<fw::Color> pixels(8 * 8, fw::Color(11, 11, 11, 11));
    pixels[1 * 8 + 6] = fw::Color(12, 0, 0, 12);  // just enough
    pixels[6 * 8 + 1] = fw::Color(0, 0, 0, 12);   // alpha alone adds to the target's alpha
    pixels[4 * 8 + 4] = fw::Color(255, 0, 0, 0);  // no alpha: adds nothing
    pixels[7 * 8 + 7] = fw::Color(127, 0, 0, 1);  // a step short of half
    auto texture = fw::Texture2D::FromPixels("faint", 8, 8, pixels);
    const auto adds = fw::Texture2D::TexelShows::AddsHalfStep;
    EXPECT_EQ(texture->VisibleBounds({0, 0, 8, 8}, 0, adds), fw::Rectangle(1, 1, 6, 6));
    EXPECT_EQ(texture->VisibleBounds({2, 2, 3, 3}, 0, adds).Width, 0);
    EXPECT_EQ(texture->VisibleBounds({0, 0, 8, 8}, 0), fw::Rectangle(0, 0, 8, 8));  // the faint rim mixes
    pixels[7 * 8 + 7] = fw::Color(128, 0, 0, 1);
    texture->SetData(pixels);
    EXPECT_EQ(texture->VisibleBounds({0, 0, 8, 8}, 0, adds), fw::Rectangle(1, 1, 7, 7));
}

TEST(Texture2D, IsOpaqueOnlyWhenEveryTexelOfTheSourceIs) {
    std::vector<fw::Color> pixels(8 * 8, fw::Color::White());
    pixels[6 * 8 + 5] = fw::Color(200, 200, 200, 254);  // one texel a hair see-through
    auto texture = fw::Texture2D::FromPixels("opaque", 8, 8, pixels);
    const struct {
        fw::Rectangle Source;
        bool Opaque;
    } cases[] = {
        {{0, 0, 4, 4}, true},   {{4, 4, 4, 4}, false}, {{5, 6, 1, 1}, false},
        {{0, 0, 5, 8}, true},   {{0, 0, 0, 4}, false},  // empty
        {{6, 6, 4, 4}, false},                          // reaches outside the texture
        {{-1, 0, 2, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Source.X * 1000 + c.Source.Y * 100 + c.Source.Width * 10 + c.Source.Height);
        EXPECT_EQ(texture->IsOpaque(c.Source), c.Opaque);
        EXPECT_EQ(texture->IsOpaque(c.Source), c.Opaque);  // remembered, the same
    }
    // New pixels are scanned again.
    pixels[6 * 8 + 5] = fw::Color::Black();
    pixels[0] = fw::Color::Transparent();
    texture->SetData(pixels);
    EXPECT_TRUE(texture->IsOpaque({4, 4, 4, 4}));
    EXPECT_FALSE(texture->IsOpaque({0, 0, 4, 4}));
    // Pixels not known here: the placeholder and a render target are never taken as opaque.
    EXPECT_FALSE(fw::Texture2D::Placeholder("missing")->IsOpaque({0, 0, 16, 16}));
    auto target = std::make_shared<fw::RenderTarget2D>(fwtest::Gl::Device(), 8, 8, "opaque target");
    EXPECT_FALSE(target->IsOpaque({0, 0, 8, 8}));
}

}  // namespace
