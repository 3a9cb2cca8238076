// A 2D texture. Pixels are decoded on whatever thread loads them; the OpenGL texture is made on
// the GL thread at first use, so loading on a worker thread never touches OpenGL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "fw/Math.h"

namespace fw {

class Texture2D {
public:
    // Largest width or height accepted from a file or a caller.
    static constexpr int MaxSize = 8192;
    // The most pixels a picture read from a file may decode to: the largest picture the game ships
    // (the vehicle's sheets, 1620 x 684) with a margin of four. An honest 8192 x 8192 file of a few
    // hundred kilobytes would decode to 256 MiB; a few of them as title pictures, to gigabytes.
    static constexpr int64_t LargestShippedPixels = int64_t{1620} * 684;
    static constexpr int64_t DecodedPixelsMargin = 4;
    static constexpr int64_t MaxDecodedPixels = LargestShippedPixels * DecodedPixelsMargin;
    // Logical size of the missing-texture placeholder: any source rectangle the game draws fits.
    static constexpr int PlaceholderSize = 2048;

    // Transparent black texture of the given size (sizes are clamped to 1..MaxSize).
    Texture2D(std::string name, int width, int height);
    // Texture from pixels taken as they are (premultiplied, as the batch expects); a pixel count that
    // does not match the size gives a transparent texture and a log line.
    Texture2D(std::string name, int width, int height, std::vector<Color> pixels);
    virtual ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> FromPixels(const std::string& name, int width, int height,
                                                 std::vector<Color> pixels);
    // A PNG from memory or a file, converted to RGBA and premultiplied. Data that is not a PNG, a
    // PNG whose header announces a size outside 1..MaxSize or more than MaxDecodedPixels, and
    // undecodable data give nullptr and one log line; nothing is decoded before the header passed.
    static std::shared_ptr<Texture2D> FromImageBytes(const std::string& name, const void* data, size_t size);
    static std::shared_ptr<Texture2D> FromFile(const std::string& name, const std::string& path);
    // Empty when the bytes begin as a PNG of a size we accept (set in width and height); otherwise
    // what is wrong with them.
    static std::string CheckPngHeader(const void* data, size_t size, int& width, int& height);
    // The signature and the header chunk's length, type, width and height.
    static constexpr size_t PngHeaderBytes = 24;
    // The visible magenta and black checker that stands in for a missing texture.
    static std::shared_ptr<Texture2D> Placeholder(const std::string& name);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rectangle Bounds() const { return {0, 0, width_, height_}; }
    bool IsPlaceholder() const { return placeholder_; }

    // Pixels, rows from the top. A render target reads them back from the GPU (GL thread only).
    virtual std::vector<Color> GetData() const;
    // Replaces all pixels (count must be Width * Height, otherwise a log line and no change).
    virtual void SetData(const std::vector<Color>& pixels);

    // Which texels change the target: under blends that mix with it every texel but transparent
    // black (all four channels 0); drawn additively and point-sampled only a texel that adds half a
    // step (of 255) or more to some channel at full colour, since less rounds away on an 8-bit target.
    enum class TexelShows { NotTransparentBlack, AddsHalfStep };
    // The smallest part of `source` outside which no texel shows, grown by `margin` texels and kept
    // inside `source`: drawing only that part blends the same picture for fewer pixels. Empty
    // (width 0) when nothing shows; `source` itself when the pixels are not known here (render
    // targets, the placeholder) or the source reaches outside the texture. Remembered per source
    // rectangle until SetData.
    Rectangle VisibleBounds(const Rectangle& source, int margin,
                            TexelShows shows = TexelShows::NotTransparentBlack) const;
    // True when every texel of `source` is fully opaque (alpha 255), so a sprite of it hides what
    // lies under it; false when some texel is not, or the pixels are not known here (render
    // targets, the placeholder), or the source is empty or reaches outside the texture.
    // Remembered per source rectangle until SetData.
    bool IsOpaque(const Rectangle& source) const;
    // True when every texel is opaque white, so that a sprite of it shows its colour alone; false
    // when the pixels are not known here (render targets, the placeholder). Remembered until SetData.
    bool IsPlainWhite() const;

    // Framework internals, GL thread only: the GL texture name (uploaded on first call), and the size
    // of that GL texture, which differs from Width/Height only for the placeholder (whose small
    // checker repeats over its logical size).
    unsigned GlTexture() const;
    int GlWidth() const { return placeholder_ ? PlaceholderTile : width_; }
    int GlHeight() const { return placeholder_ ? PlaceholderTile : height_; }

protected:
    struct RenderTargetTag {};
    // For render targets: the GL texture already exists, no CPU pixels.
    Texture2D(RenderTargetTag, std::string name, int width, int height, unsigned glTexture);
    void SetGlTexture(unsigned glTexture) const { glTexture_ = glTexture; }

private:
    static constexpr int PlaceholderTile = 32;
    std::string name_;
    int width_ = 1;
    int height_ = 1;
    bool placeholder_ = false;
    mutable std::mutex mutex_;
    std::vector<Color> pixels_;
    mutable std::unordered_map<uint64_t, Rectangle> visibleBounds_[2];  // by TexelShows, packed source
    mutable std::unordered_map<uint64_t, bool> opaque_;                 // by packed source rectangle
    mutable int8_t plainWhite_ = -1;                                    // -1 until scanned
    mutable bool dirty_ = true;
    mutable unsigned glTexture_ = 0;
    mutable uint64_t glGeneration_ = 0;
};

}  // namespace fw
