#include "combat/DebrisCloud.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "combat/TumblingDebris.h"
#include "fw/GraphicsDevice.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"

namespace game {

namespace {
namespace debris_cloud {

// Texels kept clear around a judged pixel centre: far more than the rasterizer's snapping of the
// corners and the rounding of the interpolated texture coordinates, far less than a texel.
constexpr double MarginTexels = 1.0 / 16.0;
// Pixel coordinates beyond this are off any viewport: a nearly edge-on row of texels is cut here.
constexpr double FarPixels = 1.0e6;

// Bits first..last of a mask row (0 <= first <= last < 64).
uint64_t Bits(int first, int last) {
    const int count = last - first + 1;
    return (count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
}

// The texels [Left, Right) x [Top, Bottom) of a frame.
struct TexelBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The box of the texels that show; false when none does.
bool ShownBox(const TexelMask& m, TexelBox& box) {
    if (m.EdgesBleed) {
        box = {0, 0, m.Width, m.Height};
        return true;
    }
    uint64_t columns = 0;
    box.Top = m.Height;
    for (int y = 0; y < m.Height; ++y) {
        if (m.Shows[static_cast<size_t>(y)] == 0) continue;
        box.Top = std::min(box.Top, y);
        box.Bottom = y + 1;
        columns |= m.Shows[static_cast<size_t>(y)];
    }
    if (columns == 0) return false;
    box.Left = std::countr_zero(columns);
    box.Right = 64 - std::countl_zero(columns);
    return true;
}

// An affine map of the plane: (X.X x + X.Y y + X0, Y.X x + Y.Y y + Y0).
struct Affine {
    double XX, XY, X0, YX, YY, Y0;
    std::pair<double, double> At(double x, double y) const { return {XX * x + XY * y + X0, YX * x + YY * y + Y0}; }
    // False when it flattens the plane.
    bool Inverse(Affine& inverse) const {
        const double det = XX * YY - XY * YX;
        if (det == 0.0 || !std::isfinite(det)) return false;
        inverse = {YY / det, -XY / det, 0.0, -YX / det, XX / det, 0.0};
        inverse.X0 = -(inverse.XX * X0 + inverse.XY * Y0);
        inverse.Y0 = -(inverse.YX * X0 + inverse.YY * Y0);
        return true;
    }
    // This map after `first`.
    Affine After(const Affine& first) const {
        return {XX * first.XX + XY * first.YX, XX * first.XY + XY * first.YY, XX * first.X0 + XY * first.Y0 + X0,
                YX * first.XX + YY * first.YX, YX * first.XY + YY * first.YY, YX * first.X0 + YY * first.Y0 + Y0};
    }
};

// Where the viewport's pixel coordinates fall on a piece's frame, in texels: the batch's transform
// undone, then the piece's placing (its origin at its position, turned and scaled) undone.
bool PixelsToTexels(const CloudPiece& p, const fw::Matrix& toPixels, Affine& map) {
    const Affine worldToPixels{toPixels.M[0][0], toPixels.M[1][0], toPixels.M[3][0],
                               toPixels.M[0][1], toPixels.M[1][1], toPixels.M[3][1]};
    const double c = std::cos(p.Rotation), s = std::sin(p.Rotation), k = p.Scale;
    const Affine texelsToWorld{c * k, -s * k, p.Position.X - (c * p.Origin.X - s * p.Origin.Y) * k,
                               s * k, c * k,  p.Position.Y - (s * p.Origin.X + c * p.Origin.Y) * k};
    Affine pixelsToWorld, worldToTexels;
    if (!worldToPixels.Inverse(pixelsToWorld) || !texelsToWorld.Inverse(worldToTexels)) return false;
    map = worldToTexels.After(pixelsToWorld);
    return true;
}

// The pixel centres of a row whose texel point lies in [low, high] along one axis of the frame, as
// centre x coordinates.
void Narrow(double perPixel, double atZero, double low, double high, double& first, double& last) {
    if (perPixel == 0.0) {
        if (atZero < low || atZero > high) last = -FarPixels;
        return;
    }
    double a = (low - atZero) / perPixel, b = (high - atZero) / perPixel;
    if (a > b) std::swap(a, b);
    first = std::max(first, a);
    last = std::min(last, b);
}

// The pixels of a row that a piece may reach, [First, Last] (empty when Last < First), and the texel
// point of the first one's centre.
struct RowRun {
    int First, Last;
    float U, V;
};

// The viewport's pixels that a piece's box of texels, grown by the margin, may reach, row by row from
// FirstRow; along a row the texel point moves by (StepU, StepV) a pixel.
struct Reach {
    const TexelMask* Mask = nullptr;
    Affine Map{};
    TexelBox Box;
    int FirstRow = 0;
    std::vector<RowRun> Rows;
    float StepU = 0.0f, StepV = 0.0f;
    // Finds the reach of a piece on a viewport of `pixels`; false when its transform flattens it or
    // nothing of it shows.
    bool Find(const CloudPiece& p, const fw::Matrix& toPixels, fw::Point pixels);

private:
    RowRun RunOf(int y, int width) const;
};

RowRun Reach::RunOf(int y, int width) const {
    const double centre = y + 0.5;
    double low = -FarPixels, high = FarPixels;
    Narrow(Map.XX, Map.XY * centre + Map.X0, Box.Left - MarginTexels, Box.Right + MarginTexels, low, high);
    Narrow(Map.YX, Map.YY * centre + Map.Y0, Box.Top - MarginTexels, Box.Bottom + MarginTexels, low, high);
    if (high < low) return {0, -1, 0.0f, 0.0f};
    const int first = std::max(static_cast<int>(std::ceil(std::max(low, -FarPixels) - 0.5)), 0);
    const int last = std::min(static_cast<int>(std::floor(std::min(high, FarPixels) - 0.5)), width - 1);
    const auto [u, v] = Map.At(first + 0.5, centre);
    return {first, last, static_cast<float>(u), static_cast<float>(v)};
}

bool Reach::Find(const CloudPiece& p, const fw::Matrix& toPixels, fw::Point pixels) {
    Mask = p.Mask;
    Affine texelsToPixels{};
    if (!ShownBox(*p.Mask, Box) || !PixelsToTexels(p, toPixels, Map) || !Map.Inverse(texelsToPixels)) return false;
    double top = FarPixels, bottom = -FarPixels;
    const double m = MarginTexels;
    for (const double u : {Box.Left - m, Box.Right + m})
        for (const double v : {Box.Top - m, Box.Bottom + m}) {
            const double y = texelsToPixels.At(u, v).second;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    FirstRow = std::max(static_cast<int>(std::ceil(std::max(top, -FarPixels) - 0.5)), 0);
    const int lastRow = std::min(static_cast<int>(std::floor(std::min(bottom, FarPixels) - 0.5)), pixels.Y - 1);
    Rows.clear();
    for (int y = FirstRow; y <= lastRow; ++y) Rows.push_back(RunOf(y, pixels.X));
    StepU = static_cast<float>(Map.XX);
    StepV = static_cast<float>(Map.YX);
    return true;
}

// The floor of a texel coordinate, which lies well inside (-FloorOffset, FloorOffset) near a frame.
constexpr float FloorOffset = 1024.0f;
int FloorNear(float t) { return static_cast<int>(t + FloorOffset) - static_cast<int>(FloorOffset); }

// The texel columns (or rows) within the margin of a coordinate: one, or two across an edge.
struct Near {
    explicit Near(float t)
        : Low(FloorNear(t - static_cast<float>(MarginTexels))), High(FloorNear(t + static_cast<float>(MarginTexels))) {}
    int Low, High;
};

// Some texel of the columns and rows shows (those off the frame show nothing).
bool AnyShows(const TexelMask& m, Near u, Near v) {
    if (m.EdgesBleed && (u.Low < 0 || v.Low < 0 || u.High >= m.Width || v.High >= m.Height)) return true;
    uint64_t bits = 0;
    if (u.Low >= 0 && u.Low < m.Width) bits |= uint64_t{1} << u.Low;
    if (u.High >= 0 && u.High < m.Width) bits |= uint64_t{1} << u.High;
    const bool low = v.Low >= 0 && v.Low < m.Height, high = v.High >= 0 && v.High < m.Height;
    return (low && (m.Shows[static_cast<size_t>(v.Low)] & bits) != 0) ||
           (high && (m.Shows[static_cast<size_t>(v.High)] & bits) != 0);
}

// Every texel of the columns and rows lies on the frame and is opaque.
bool AllOpaque(const TexelMask& m, Near u, Near v) {
    if (u.Low < 0 || v.Low < 0 || u.High >= m.Width || v.High >= m.Height) return false;
    const uint64_t bits = (uint64_t{1} << u.Low) | (uint64_t{1} << u.High);
    return (m.Opaque[static_cast<size_t>(v.Low)] & bits) == bits &&
           (m.Opaque[static_cast<size_t>(v.High)] & bits) == bits;
}

// The viewport's pixels that opaque texels of the pieces judged so far replace, a bit each.
class ReplacedPixels {
public:
    explicit ReplacedPixels(fw::Point pixels)
        : words_((pixels.X + 63) / 64), bits_(static_cast<size_t>(words_) * pixels.Y, 0) {}
    // Every pixel that the piece changes is replaced.
    bool Hides(const Reach& r) const;
    // Marks the pixels that the piece's opaque texels replace.
    void Replace(const Reach& r);

private:
    uint64_t* Row(int y) { return bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_); }
    const uint64_t* Row(int y) const { return bits_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_); }
    static bool At(const uint64_t* row, int x) { return (row[x >> 6] >> (x & 63) & 1) != 0; }
    static bool AllAt(const uint64_t* row, int first, int last);

    int words_;
    std::vector<uint64_t> bits_;
};

bool ReplacedPixels::AllAt(const uint64_t* row, int first, int last) {
    for (int word = first >> 6; word <= last >> 6; ++word) {
        const int from = std::max(first, word * 64) - word * 64, to = std::min(last, word * 64 + 63) - word * 64;
        const uint64_t bits = Bits(from, to);
        if ((row[word] & bits) != bits) return false;
    }
    return true;
}

// Along a row the texel point moves by the map's first column for each pixel.
bool ReplacedPixels::Hides(const Reach& r) const {
    for (size_t k = 0; k < r.Rows.size(); ++k) {
        const RowRun& run = r.Rows[k];
        const uint64_t* row = Row(r.FirstRow + static_cast<int>(k));
        if (run.Last < run.First || AllAt(row, run.First, run.Last)) continue;
        float u = run.U, v = run.V;
        for (int x = run.First; x <= run.Last; ++x, u += r.StepU, v += r.StepV)
            if (!At(row, x) && AnyShows(*r.Mask, Near(u), Near(v))) return false;
    }
    return true;
}

void ReplacedPixels::Replace(const Reach& r) {
    for (size_t k = 0; k < r.Rows.size(); ++k) {
        const RowRun& run = r.Rows[k];
        uint64_t* row = Row(r.FirstRow + static_cast<int>(k));
        if (run.Last < run.First || AllAt(row, run.First, run.Last)) continue;
        float u = run.U, v = run.V;
        for (int x = run.First; x <= run.Last; ++x, u += r.StepU, v += r.StepV)
            if (!At(row, x) && AllOpaque(*r.Mask, Near(u), Near(v))) row[x >> 6] |= uint64_t{1} << (x & 63);
    }
}

// Not transparent black: drawn, it changes the pixel under it.
bool Shows(fw::Color c) { return c.R != 0 || c.G != 0 || c.B != 0 || c.A != 0; }

bool ShowsAt(const std::vector<fw::Color>& pixels, int width, int x, int y) {
    return Shows(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

// Some texel of the sheet in the ring just outside the frame shows.
bool RingShows(const std::vector<fw::Color>& pixels, int width, const fw::Rectangle& frame) {
    const int height = width > 0 ? static_cast<int>(pixels.size() / static_cast<size_t>(width)) : 0;
    const auto onSheet = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    for (int x = frame.X - 1; x <= frame.Right(); ++x)
        for (const int y : {frame.Y - 1, frame.Bottom()})
            if (onSheet(x, y) && ShowsAt(pixels, width, x, y)) return true;
    for (int y = frame.Y; y < frame.Bottom(); ++y)
        for (const int x : {frame.X - 1, frame.Right()})
            if (onSheet(x, y) && ShowsAt(pixels, width, x, y)) return true;
    return false;
}

// Two pieces with this key are sent as the same corners and read the same texels at every pixel.
using SameQuad = std::tuple<const TexelMask*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>;

SameQuad QuadOf(const CloudPiece& p) {
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    return {p.Mask,           bits(p.Position.X), bits(p.Position.Y), bits(p.Origin.X),
            bits(p.Origin.Y), bits(p.Scale),      bits(p.Rotation)};
}

}  // namespace debris_cloud
}  // namespace

TexelMask DebrisCloud::MaskOf(const std::vector<fw::Color>& pixels, int width, const fw::Rectangle& frame) {
    TexelMask mask;
    const bool onSheet = frame.X >= 0 && frame.Y >= 0 && frame.Width > 0 && frame.Height > 0 &&
                         frame.Right() <= width &&
                         static_cast<size_t>(frame.Bottom()) * static_cast<size_t>(width) <= pixels.size();
    if (!onSheet || frame.Width > TexelMask::MaxSide || frame.Height > TexelMask::MaxSide) return mask;
    mask.Width = frame.Width;
    mask.Height = frame.Height;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x) {
            const fw::Color c = pixels[static_cast<size_t>(frame.Y + y) * static_cast<size_t>(width) +
                                       static_cast<size_t>(frame.X + x)];
            const uint64_t bit = uint64_t{1} << x;
            if (debris_cloud::Shows(c)) mask.Shows[static_cast<size_t>(y)] |= bit;
            if (c.A == 255) mask.Opaque[static_cast<size_t>(y)] |= bit;
        }
    mask.EdgesBleed = debris_cloud::RingShows(pixels, width, frame);
    mask.ShownOpaque = !mask.EdgesBleed;
    for (int y = 0; y < frame.Height; ++y)
        mask.ShownOpaque =
            mask.ShownOpaque && (mask.Shows[static_cast<size_t>(y)] & ~mask.Opaque[static_cast<size_t>(y)]) == 0;
    return mask;
}

// From the top piece down: a piece is hidden when every pixel it changes is replaced already, or when
// a later piece drawn in full alpha, every shown texel of which is opaque, is sent as the same quad of
// the same frame; one that shows and is drawn in full alpha then replaces the pixels of its opaque
// texels.
std::vector<bool> DebrisCloud::Hidden(const std::vector<CloudPiece>& sendingOrder, const fw::Matrix& toPixels,
                                      fw::Point pixels) {
    using namespace debris_cloud;
    std::vector<bool> hidden(sendingOrder.size(), false);
    if (pixels.X <= 0 || pixels.Y <= 0) return hidden;
    ReplacedPixels replaced(pixels);
    std::set<SameQuad> solidAbove;
    Reach reach;
    for (size_t k = sendingOrder.size(); k-- > 0;) {
        const CloudPiece& piece = sendingOrder[k];
        if (!piece.Mask || !reach.Find(piece, toPixels, pixels)) continue;
        if (solidAbove.contains(QuadOf(piece)) || replaced.Hides(reach)) {
            hidden[k] = true;
            continue;
        }
        if (!piece.FullAlpha) continue;
        replaced.Replace(reach);
        if (piece.Mask->ShownOpaque) solidAbove.insert(QuadOf(piece));
    }
    return hidden;
}

namespace {
namespace debris_cloud {

// The batch sends sprites in this order of the list's indexes: sorted by depth, the list's order
// among equal depths; false when it sends them in an order not known here (by texture, or a depth
// that is not a number).
bool SendingOrder(const fw::SpriteBatch& batch, const std::vector<std::shared_ptr<TumblingDebris>>& pieces,
                  std::vector<size_t>& order) {
    order.resize(pieces.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (const auto& piece : pieces)
        if (std::isnan(piece->Depth)) return false;
    const auto depth = [&](size_t i) { return pieces[i]->Depth; };
    switch (batch.SortMode()) {
        case fw::SpriteSortMode::Deferred:
        case fw::SpriteSortMode::Immediate:
            return true;
        case fw::SpriteSortMode::FrontToBack:
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth(a) < depth(b); });
            return true;
        case fw::SpriteSortMode::BackToFront:
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth(a) > depth(b); });
            return true;
        case fw::SpriteSortMode::Texture:
            break;
    }
    return false;
}

// The frames' masks, read once per sheet and frame.
class FrameMasks {
public:
    const TexelMask* Of(const DebrisLook& look) {
        const fw::Texture2D* sheet = look.Sheet.get();
        if (sheet->IsPlaceholder()) return nullptr;
        const fw::Rectangle& f = look.Frame;
        const auto key = std::make_tuple(sheet, f.X, f.Y, f.Width, f.Height);
        auto found = masks_.find(key);
        if (found == masks_.end()) {
            auto pixels = pixels_.find(sheet);
            if (pixels == pixels_.end()) pixels = pixels_.emplace(sheet, sheet->GetData()).first;
            const bool known =
                pixels->second.size() == static_cast<size_t>(sheet->Width()) * static_cast<size_t>(sheet->Height());
            found =
                masks_.emplace(key, known ? DebrisCloud::MaskOf(pixels->second, sheet->Width(), f) : TexelMask{}).first;
        }
        return found->second.Width > 0 ? &found->second : nullptr;
    }

private:
    std::map<const fw::Texture2D*, std::vector<fw::Color>> pixels_;
    std::map<std::tuple<const fw::Texture2D*, int, int, int, int>, TexelMask> masks_;
};

}  // namespace debris_cloud
}  // namespace

void DebrisCloud::Draw(fw::SpriteBatch& batch, const std::vector<std::shared_ptr<TumblingDebris>>& pieces) {
    using namespace debris_cloud;
    std::vector<DebrisLook> looks(pieces.size());
    std::vector<bool> drawn(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) drawn[i] = pieces[i]->Look(looks[i]);
    std::vector<size_t> order;
    const bool judged = pieces.size() > 1 && batch.OpaqueTexelsReplace() &&
                        batch.Sampler() == fw::SamplerState::PointClamp && SendingOrder(batch, pieces, order);
    if (judged) {
        FrameMasks masks;
        std::vector<CloudPiece> sent;
        std::vector<size_t> sentIndex;
        for (size_t i : order) {
            if (!drawn[i]) continue;
            const DebrisLook& look = looks[i];
            sent.push_back({.Position = pieces[i]->Position,
                            .Origin = look.Sprite.Frames.Origin,
                            .Scale = TumblingDebris::DrawScale,
                            .Rotation = look.Rotation,
                            .FullAlpha = look.Colour.A == 255,
                            .Mask = masks.Of(look)});
            sentIndex.push_back(i);
        }
        const fw::Viewport viewport = batch.Device()->GetViewport();
        const std::vector<bool> hidden = Hidden(sent, batch.BeginTransform(), {viewport.Width, viewport.Height});
        for (size_t k = 0; k < sent.size(); ++k)
            if (hidden[k]) drawn[sentIndex[k]] = false;
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        if (drawn[i]) pieces[i]->Draw(batch, looks[i]);
}

}  // namespace game
