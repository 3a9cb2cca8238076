/*
 * Loads PNG images into premultiplied RGBA pixel stores, answers questions about those pixels and
 * uploads them to OpenGL when they are first needed. Image bytes pass a header check and a stream
 * cleaning before SDL_image decodes them, and the result becomes a texture whose pixels stay in
 * memory. GlTexture creates the GL texture lazily and uploads again after SetData or when the GL
 * context's generation has changed. The scans for visible bounds, opacity and plain white are
 * remembered per texture until SetData clears them. One mutex per texture guards the pixels, the
 * remembered scans and the upload state.
 */
#include "fw/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include "fw/DecodedImages.h"
#include "fw/GlThread.h"
#include "fw/Log.h"
#include "fw/PngStream.h"

namespace fw {
namespace {
namespace texture {

// Loads may start on several threads: call_once lets one of them run IMG_Init while the others
// wait for it to finish.
void InitImageOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

// Built byte by byte, so the result does not depend on the machine's byte order or on the address
// being aligned: 00 00 01 02 gives 258.
uint32_t BigEndian32(const unsigned char* at) {
    return (static_cast<uint32_t>(at[0]) << 24) | (static_cast<uint32_t>(at[1]) << 16) |
           (static_cast<uint32_t>(at[2]) << 8) | static_cast<uint32_t>(at[3]);
}

// Decoded images kept by their bytes, while a test process asks for it.
struct DecodedImage {
    int Width = 0;
    int Height = 0;
    // Already premultiplied, since they are stored after FromImageBytes has converted them.
    std::vector<Color> Pixels;
};
// Once this many bytes are held, further images are simply not kept; nothing is evicted to make
// room.
constexpr size_t MaxKeptDecodedBytes = size_t(512) << 20;
// Atomic because it is read before keptMutex is taken, so ordinary loads never touch the lock.
std::atomic<bool> keepDecoded{false};
std::mutex keptMutex;
// Keyed by a copy of the whole encoded file, so two different images can never be mistaken for
// each other, whatever their hashes. Guarded by keptMutex, as is keptBytes.
std::unordered_map<std::string, std::shared_ptr<const DecodedImage>> kept;
size_t keptBytes = 0;

// Null means not kept, and the caller decodes as usual. The shared pointer keeps the pixels alive
// for the caller after the lock is released.
std::shared_ptr<const DecodedImage> KeptImage(const void* data, size_t size) {
    if (!keepDecoded) return nullptr;
    const std::lock_guard<std::mutex> lock(keptMutex);
    const auto found = kept.find(std::string(static_cast<const char*>(data), size));
    return found != kept.end() ? found->second : nullptr;
}

// The cost counted is the decoded pixels plus the encoded bytes that serve as the key. When two
// threads decode the same image, the second emplace changes nothing and its bytes are not counted
// again.
void KeepImage(const void* data, size_t size, int width, int height, const std::vector<Color>& pixels) {
    if (!keepDecoded) return;
    const size_t bytes = pixels.size() * sizeof(Color) + size;
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (keptBytes + bytes > MaxKeptDecodedBytes) return;
    const auto image = std::make_shared<const DecodedImage>(DecodedImage{width, height, pixels});
    if (kept.emplace(std::string(static_cast<const char*>(data), size), image).second) keptBytes += bytes;
}

// A checkerboard of squares of `cell` pixels, starting with magenta at the corner and repeating
// every two cells. With a cell of 8, pixel (8, 0) gives 1 + 0, odd, so black; pixel (8, 8) gives 1
// + 1, even, so magenta.
Color PlaceholderPixel(int x, int y, int cell) {
    bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
    return magenta ? Color(255, 0, 255, 255) : Color(0, 0, 0, 255);
}

}  // namespace texture
}  // namespace

// Sizes outside 1 to MaxSize are clamped and logged, never refused, so the texture has at least
// one pixel and its store matches the clamped size.
Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::clamp(width, 1, MaxSize)), height_(std::clamp(height, 1, MaxSize)) {
    if (width != width_ || height != height_)
        Log::Line("Texture " + name_ + ": size " + std::to_string(width) + "x" + std::to_string(height) + " clamped");
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Transparent());
}

// Fitting pixels are taken over as they are: no transparent store is made first only to be dropped.
Texture2D::Texture2D(std::string name, int width, int height, std::vector<Color> pixels)
    : name_(std::move(name)), width_(std::clamp(width, 1, MaxSize)), height_(std::clamp(height, 1, MaxSize)) {
    if (width == width_ && height == height_ &&
        pixels.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        pixels_ = std::move(pixels);
        return;
    }
    if (width != width_ || height != height_)
        Log::Line("Texture " + name_ + ": size " + std::to_string(width) + "x" + std::to_string(height) + " clamped");
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Transparent());
    Log::Line("Texture " + name_ + ": " + std::to_string(pixels.size()) + " pixels do not fit " +
              std::to_string(width) + "x" + std::to_string(height) + "; left transparent");
}

// Wraps a GL texture that already exists and belongs to the current context generation. No pixels
// are held, so GlTexture has nothing to upload, GetData returns an empty list and the scans fall
// back to their cautious answers. The size is taken as given, without clamping.
Texture2D::Texture2D(RenderTargetTag, std::string name, int width, int height, unsigned glTexture)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      dirty_(false),
      glTexture_(glTexture),
      glGeneration_(GlThread::Generation()) {}

// The name goes along with the generation it was made in, because a replaced context can hand out
// the same number for another texture. It is 0 when the texture was never drawn.
Texture2D::~Texture2D() { GlThread::Delete(GlThread::Kind::Texture, glTexture_, glGeneration_); }

// Never returns null: pixels that do not fit the size give a transparent texture and a log line.
std::shared_ptr<Texture2D> Texture2D::FromPixels(const std::string& name, int width, int height,
                                                 std::vector<Color> pixels) {
    return std::make_shared<Texture2D>(name, width, height, std::move(pixels));
}

// Returns an empty string when the image may be decoded, else the reason it is refused. Width and
// height are 0 when the header cannot be read, but hold the announced size when only that size is
// the problem.
std::string Texture2D::CheckPngHeader(const void* data, size_t size, int& width, int& height) {
    static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char Header[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    width = height = 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (bytes == nullptr || size < PngHeaderBytes || std::memcmp(bytes, Signature, 8) != 0) return "not a PNG image";
    // A PNG's first chunk must be IHDR with 13 bytes of content, which puts the width at byte 16
    // and the height at byte 20.
    if (std::memcmp(bytes + 8, Header, 8) != 0) return "a PNG image without its header chunk";
    const uint32_t w = texture::BigEndian32(bytes + 16), h = texture::BigEndian32(bytes + 20);
    // Capped so that the conversion to int stays positive: an announced 4294967295 is reported as
    // 1073741824. The checks below use the uncapped values.
    width = static_cast<int>(std::min<uint32_t>(w, 1u << 30));
    height = static_cast<int>(std::min<uint32_t>(h, 1u << 30));
    if (w < 1 || h < 1 || w > static_cast<uint32_t>(MaxSize) || h > static_cast<uint32_t>(MaxSize))
        return "image size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
    // Two sides can each be within MaxSize and still multiply to too many pixels, so the product
    // has its own limit, computed in 64 bits.
    if (static_cast<int64_t>(w) * static_cast<int64_t>(h) > MaxDecodedPixels)
        return "image size " + std::to_string(w) + "x" + std::to_string(h) + " decodes to more than " +
               std::to_string(MaxDecodedPixels) + " pixels";
    return {};
}

// Returns null, with a log line, for anything that cannot be decoded. The order matters: the
// header is checked before the stream is cleaned, and both before SDL_image allocates for the
// announced size.
std::shared_ptr<Texture2D> Texture2D::FromImageBytes(const std::string& name, const void* data, size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Line("Texture " + name + ": no image data");
        return nullptr;
    }
    // Skips the checks below, since an image is kept only after the same bytes have passed them
    // all.
    if (const auto image = texture::KeptImage(data, size))
        return std::make_shared<Texture2D>(name, image->Width, image->Height, image->Pixels);
    // Only PNGs of a size we would draw are decoded: another format's decoder would allocate
    // whatever its header announces before anything could check it.
    int announcedW = 0, announcedH = 0;
    if (std::string problem = CheckPngHeader(data, size, announcedW, announcedH); !problem.empty()) {
        Log::Line("Texture " + name + ": " + problem + "; refused");
        return nullptr;
    }
    std::vector<unsigned char> clean;
    if (std::string problem = CleanPngStream(static_cast<const unsigned char*>(data), size, clean); !problem.empty()) {
        Log::Line("Texture " + name + ": " + problem + "; refused");
        return nullptr;
    }
    texture::InitImageOnce();
    // SDL reads from this memory without copying it, so `clean` must outlive rw.
    SDL_RWops* rw = SDL_RWFromConstMem(clean.data(), static_cast<int>(clean.size()));
    SDL_Surface* loaded = rw != nullptr ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW does not close its source, so it is closed here whether or not the decoding
    // worked.
    if (rw != nullptr) SDL_RWclose(rw);
    if (loaded == nullptr) {
        Log::Line("Texture " + name + ": cannot decode image: " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 names the byte order R, G, B, A in memory on any machine, which the p[0] to p[3]
    // reads below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Line("Texture " + name + ": cannot convert image: " + SDL_GetError());
        return nullptr;
    }
    // Checks the surface actually produced, before the pixel store is allocated from its size.
    if (rgba->w < 1 || rgba->h < 1 || rgba->w > MaxSize || rgba->h > MaxSize) {
        Log::Line("Texture " + name + ": image size " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) +
                  " is out of range");
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    std::vector<Color> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, not by width x 4, because a surface may pad its rows.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        Color* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w);
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            // Adding 127 before dividing by 255 rounds to the nearest step: red 200 at alpha 128
            // gives 25727 / 255 = 100. Alpha 255 leaves a colour as it is and alpha 0 makes it
            // black.
            unsigned a = p[3];
            // Premultiplied at load, as the content pipeline of the original platform did.
            out[x] = Color(static_cast<uint8_t>((p[0] * a + 127) / 255), static_cast<uint8_t>((p[1] * a + 127) / 255),
                           static_cast<uint8_t>((p[2] * a + 127) / 255), static_cast<uint8_t>(a));
        }
    }
    SDL_UnlockSurface(rgba);
    int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    // Must come before the pixels are moved into the texture. The key is the original data, not
    // the cleaned stream, because that is what the lookup above is given.
    texture::KeepImage(data, size, w, h, pixels);
    return std::make_shared<Texture2D>(name, w, h, std::move(pixels));
}

// Turning it off stops lookups and additions but drops nothing: images kept earlier are found
// again once it is turned on.
void KeepDecodedImagesForTests(bool on) { texture::keepDecoded = on; }

// A file that cannot be opened gives null without a log line; the other failures are logged.
std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the size test below refuses along with empty files.
    std::streamoff length = in.tellg();
    // A texture file above 256 MB is not one of ours.
    if (length <= 0 || length > (std::streamoff(1) << 28)) {
        Log::Line("Texture " + name + ": file " + path + " has an unusable size");
        return nullptr;
    }
    in.seekg(0, std::ios::beg);
    std::vector<char> bytes(static_cast<size_t>(length));
    if (!in.read(bytes.data(), length)) {
        Log::Line("Texture " + name + ": file " + path + " could not be read");
        return nullptr;
    }
    return FromImageBytes(name, bytes.data(), bytes.size());
}

std::shared_ptr<Texture2D> Texture2D::Placeholder(const std::string& name) {
    // One small repeating tile; the sprite batch samples it with wrapping over the logical size.
    std::vector<Color> tile(static_cast<size_t>(PlaceholderTile) * PlaceholderTile);
    for (int y = 0; y < PlaceholderTile; ++y)
        for (int x = 0; x < PlaceholderTile; ++x)
            tile[static_cast<size_t>(y) * PlaceholderTile + static_cast<size_t>(x)] =
                texture::PlaceholderPixel(x, y, PlaceholderTile / 2);
    auto texture = std::make_shared<Texture2D>(name, PlaceholderTile, PlaceholderTile, std::move(tile));
    // From here on the logical size differs from the stored tile, so width_ x height_ no longer
    // describes pixels_. Methods that index pixels_ by the logical size must test placeholder_
    // first.
    texture->width_ = PlaceholderSize;
    texture->height_ = PlaceholderSize;
    texture->placeholder_ = true;
    return texture;
}

// A placeholder's pixels are computed for its full logical size, with the same cell as the tile,
// so they match what wrapped sampling shows. Other textures return a copy taken under the lock.
std::vector<Color> Texture2D::GetData() const {
    if (placeholder_) {
        std::vector<Color> all(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                all[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
                    texture::PlaceholderPixel(x, y, PlaceholderTile / 2);
        return all;
    }
    std::lock_guard lock(mutex_);
    return pixels_;
}

// Replaces all pixels at once; the count must match exactly, as a texture never changes its size.
// Nothing is uploaded here, so no GL context is needed: the next GlTexture call does it.
void Texture2D::SetData(const std::vector<Color>& pixels) {
    if (placeholder_) {
        Log::Line("Texture " + name_ + ": the placeholder keeps its pixels");
        return;
    }
    std::lock_guard lock(mutex_);
    if (pixels.size() != pixels_.size()) {
        Log::Line("Texture " + name_ + ": SetData with " + std::to_string(pixels.size()) + " pixels for " +
                  std::to_string(width_) + "x" + std::to_string(height_) + " ignored");
        return;
    }
    pixels_ = pixels;
    // The remembered answers describe the old pixels, so all three kinds go together with them,
    // under the same lock.
    for (auto& bounds : visibleBounds_) bounds.clear();
    opaque_.clear();
    plainWhite_ = -1;
    dirty_ = true;
}

namespace {
namespace texture {

bool TransparentBlack(Color c) { return c.R == 0 && c.G == 0 && c.B == 0 && c.A == 0; }

// The product is compared with 128 instead of dividing by 255. Texel (12, 12, 12, 12) gives 144
// and shows; (11, 11, 11, 11) gives 121 and does not.
bool Shows(Color c, Texture2D::TexelShows shows) {
    if (shows == Texture2D::TexelShows::NotTransparentBlack) return !TransparentBlack(c);
    // Added at full colour a channel brings channel x alpha / 255 steps; below half a step it rounds away.
    constexpr int HalfStepTimes255 = 128;
    return std::max({c.R, c.G, c.B, c.A}) * c.A >= HalfStepTimes255;
}

// The bounds of the texels of `source` that show; width 0 when there are none.
Rectangle ScanVisible(const std::vector<Color>& pixels, int width, const Rectangle& source,
                      Texture2D::TexelShows shows) {
    // The edges start inside out so that the first texel found sets all four. For X 10 and Width
    // 4, left starts at 14 and right at 9; a single texel at x 12 makes both 12, a width of 1. If
    // none shows, right stays below left.
    int left = source.X + source.Width, right = source.X - 1, top = source.Y + source.Height, bottom = source.Y - 1;
    for (int y = source.Y; y < source.Y + source.Height; ++y) {
        const Color* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = source.X; x < source.X + source.Width; ++x) {
            if (!Shows(row[x], shows)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {source.X, source.Y, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Stops at the first texel that is not fully opaque, so only opaque sources cost a full scan.
bool ScanOpaque(const std::vector<Color>& pixels, int width, const Rectangle& source) {
    for (int y = source.Y; y < source.Y + source.Height; ++y) {
        const Color* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = source.X; x < source.X + source.Width; ++x)
            if (row[x].A != 255) return false;
    }
    return true;
}

// Sizes are at most MaxSize (14 bits), so the four values pack without overlap.
uint64_t PackedRectangle(const Rectangle& r) {
    // Negative values would spread into the other fields when widened, so callers check the
    // rectangle against the texture first.
    return static_cast<uint64_t>(r.X) | (static_cast<uint64_t>(r.Y) << 16) | (static_cast<uint64_t>(r.Width) << 32) |
           (static_cast<uint64_t>(r.Height) << 48);
}

// Remembered scans per texture: past this many the memory starts again.
constexpr size_t MostRemembered = 4096;

}  // namespace texture
}  // namespace

// The part of source that shows, widened by margin but never beyond source. Returning source
// itself means nothing could be trimmed; a width of 0 means nothing shows, and the margin does not
// widen that.
Rectangle Texture2D::VisibleBounds(const Rectangle& source, int margin, TexelShows shows) const {
    // Large sources (backgrounds, scrolled views) would cost a scan per new rectangle for little.
    constexpr int64_t LargestScannedTexels = 128 * 128;
    // The area is computed in 64 bits so that large sides cannot overflow. A 128 x 128 source is
    // still scanned, a 129 x 128 one is returned whole.
    if (placeholder_ || static_cast<int64_t>(source.Width) * source.Height > LargestScannedTexels ||
        source.Width <= 0 || source.Height <= 0 || source.X < 0 || source.Y < 0 || source.X + source.Width > width_ ||
        source.Y + source.Height > height_)
        return source;
    std::lock_guard lock(mutex_);
    // A render target holds no pixels, so there is nothing to scan.
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return source;
    // The two ways of showing can give different bounds for the same rectangle, so each has its
    // own memory.
    auto& remembered = visibleBounds_[shows == TexelShows::AddsHalfStep ? 1 : 0];
    const uint64_t key = texture::PackedRectangle(source);
    auto found = remembered.find(key);
    // Forgetting answers costs only new scans, while animated sources could otherwise grow the
    // memory without end.
    if (found == remembered.end() && remembered.size() >= texture::MostRemembered) remembered.clear();
    if (found == remembered.end())
        found = remembered.emplace(key, texture::ScanVisible(pixels_, width_, source, shows)).first;
    // Bounds are remembered without the margin, so calls with different margins share one scan.
    const Rectangle& seen = found->second;
    if (seen.Width == 0 || margin <= 0) return seen;
    // With source X 0 and Width 16, seen X 4 and Width 6, a margin of 2 gives 2 to 12; a margin of
    // 6 is cut to 0 to 16.
    const int left = std::max(seen.X - margin, source.X);
    const int top = std::max(seen.Y - margin, source.Y);
    const int right = std::min(seen.X + seen.Width + margin, source.X + source.Width);
    const int bottom = std::min(seen.Y + seen.Height + margin, source.Y + source.Height);
    return {left, top, right - left, bottom - top};
}

// False also covers rectangles outside the texture, placeholders and textures without pixels, so
// true always rests on a scan of the pixels. Unlike VisibleBounds, it has no size limit on what it
// scans.
bool Texture2D::IsOpaque(const Rectangle& source) const {
    if (placeholder_ || source.Width <= 0 || source.Height <= 0 || source.X < 0 || source.Y < 0 ||
        source.X + source.Width > width_ || source.Y + source.Height > height_)
        return false;
    std::lock_guard lock(mutex_);
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
    const uint64_t key = texture::PackedRectangle(source);
    auto found = opaque_.find(key);
    if (found != opaque_.end()) return found->second;
    if (opaque_.size() >= texture::MostRemembered) opaque_.clear();
    return opaque_.emplace(key, texture::ScanOpaque(pixels_, width_, source)).first->second;
}

bool Texture2D::IsPlainWhite() const {
    if (placeholder_) return false;
    std::lock_guard lock(mutex_);
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) || pixels_.empty()) return false;
    // -1 means not yet scanned, 0 no and 1 yes; SetData puts it back to -1.
    if (plainWhite_ < 0)
        plainWhite_ = std::all_of(pixels_.begin(), pixels_.end(), [](Color c) { return c == Color::White(); }) ? 1 : 0;
    return plainWhite_ == 1;
}

// Must run where the GL context is current. When it creates or uploads, it leaves this texture
// bound to GL_TEXTURE_2D on the active unit; when the texture is up to date, it makes no GL call
// here.
unsigned Texture2D::GlTexture() const {
    std::lock_guard lock(mutex_);
    uint64_t generation = GlThread::Generation();
    if (glTexture_ != 0 && glGeneration_ == generation && !dirty_) return glTexture_;
    if (glTexture_ == 0 || glGeneration_ != generation) {
        // First use, or the context was replaced since the last upload.
        glGenTextures(1, &glTexture_);
        // The old name is overwritten without being deleted, as it belonged to the replaced
        // context. Marking the texture dirty makes the upload below fill the new one.
        glGeneration_ = generation;
        dirty_ = true;
        glBindTexture(GL_TEXTURE_2D, glTexture_);
        // GL's default minifying filter expects mipmaps, and only level 0 is uploaded, so without
        // this the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (dirty_ && !pixels_.empty()) {
        glBindTexture(GL_TEXTURE_2D, glTexture_);
        // The rows are tightly packed, and an alignment left by other code could break that: at 8,
        // a row of 3 pixels (12 bytes) would be read as 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The pixels are handed over raw, so Color must stay four bytes in the order R, G, B, A,
        // and the size given must be that of pixels_, which for a placeholder is the tile.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GlWidth(), GlHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    dirty_ = false;
    return glTexture_;
}

}  // namespace fw
