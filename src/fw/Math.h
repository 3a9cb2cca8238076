// Value types shared by every part of the game: vectors, points, rectangles, colours and
// matrices, with the integer and row-vector rules the game's arithmetic was written against.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fw {

// Pi in double precision, for the angles worked out in double; Pi is its float.
constexpr double PiDouble = 3.14159265358979323846;
constexpr float Pi = static_cast<float>(PiDouble);
constexpr float TwoPi = 2.0f * Pi;
constexpr float PiOver2 = Pi / 2.0f;
constexpr float PiOver4 = Pi / 4.0f;

// A float as an int, its fraction dropped toward zero, for every input: NaN gives 0, and a value
// past either end of int's range (an infinity too) gives that end, INT_MIN or INT_MAX.
inline constexpr int Trunc(float value) {
    // Only NaN differs from itself. It has to leave here, because both range tests below are false
    // for it and the cast would then be undefined.
    if (!(value == value)) return 0;
    // The bound is 2 to the 31st, which a float holds exactly; INT_MAX it cannot hold. So the test
    // is >=, and the largest float that gets past it is 2147483520.
    if (value >= 2147483648.0f) return 2147483647;
    // The lower end is exact as a float and fits an int, so -2147483648 itself goes on to the
    // cast; hence < and not <=.
    if (value < -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}
inline float ToRadians(float degrees) { return degrees * (Pi / 180.0f); }
inline float ToDegrees(float radians) { return radians * (180.0f / Pi); }
// t is not limited to 0..1, so values outside it run past the ends: Lerp(10, 20, 1.5) gives 25.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and comes back as it was, so a caller that converts the result to an
// int must deal with NaN first.
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct Point {
    int X = 0;
    int Y = 0;
    constexpr Point() = default;
    constexpr Point(int x, int y) : X(x), Y(y) {}
    constexpr bool operator==(const Point&) const = default;
    // Plain int sums: the caller keeps them in range, since signed overflow is undefined.
    constexpr Point operator+(Point o) const { return {X + o.X, Y + o.Y}; }
    constexpr Point operator-(Point o) const { return {X - o.X, Y - o.Y}; }
    static constexpr Point Zero() { return {0, 0}; }
};

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}
    // Explicit, so that a lone float does not silently become a vector in a call or an expression.
    constexpr explicit Vector2(float v) : X(v), Y(v) {}
    constexpr bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator+(Vector2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {X * o.X, Y * o.Y}; }
    constexpr Vector2 operator/(float s) const { return {X / s, Y / s}; }
    // Divides component by component with no test for zero: under IEEE rules 1 / 0 gives infinity
    // and 0 / 0 gives NaN.
    constexpr Vector2 operator/(Vector2 o) const { return {X / o.X, Y / o.Y}; }
    Vector2& operator+=(Vector2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    Vector2& operator*=(float s) {
        X *= s;
        Y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        X /= s;
        Y /= s;
        return *this;
    }

    float Length() const { return std::sqrt(X * X + Y * Y); }
    // Spares the square root when lengths are only compared; the limit must then be squared as
    // well. (3, 4) gives 25, where Length gives 5.
    constexpr float LengthSquared() const { return X * X + Y * Y; }
    // A zero vector stays zero rather than turning into NaNs.
    void Normalize() {
        float l = Length();
        // A NaN length fails this test too, so such a vector is left as it was. (3, 4) has length
        // 5 and becomes (0.6, 0.8).
        if (l > 0.0f) {
            X /= l;
            Y /= l;
        }
    }
    // Works on its own copy of v, so the caller's vector keeps its length.
    static Vector2 Normalize(Vector2 v) {
        v.Normalize();
        return v;
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr float DistanceSquared(Vector2 a, Vector2 b) { return (a - b).LengthSquared(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    // The fw:: is needed: inside the struct the plain name finds this vector version, which hides
    // the float one.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {fw::Lerp(a.X, b.X, t), fw::Lerp(a.Y, b.Y, t)}; }
    static Vector2 Clamp(Vector2 v, Vector2 lo, Vector2 hi) {
        return {fw::Clamp(v.X, lo.X, hi.X), fw::Clamp(v.Y, lo.Y, hi.Y)};
    }
    // Chooses for X and Y separately, so the result can differ from both inputs: (1, 5) and (3, 2)
    // give (1, 2). Where a component is NaN the comparison is false and b's is taken.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.X < b.X ? a.X : b.X, a.Y < b.Y ? a.Y : b.Y}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.X > b.X ? a.X : b.X, a.Y > b.Y ? a.Y : b.Y}; }
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 UnitX() { return {1.0f, 0.0f}; }
    static constexpr Vector2 UnitY() { return {0.0f, 1.0f}; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr bool operator==(const Vector3&) const = default;
};

// Integer rectangle. Right and Bottom are exclusive: a rectangle at X of width W covers X..X+W-1.
struct Rectangle {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    constexpr Rectangle() = default;
    constexpr Rectangle(int x, int y, int w, int h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr bool operator==(const Rectangle&) const = default;

    constexpr int Left() const { return X; }
    constexpr int Right() const { return X + Width; }
    constexpr int Top() const { return Y; }
    constexpr int Bottom() const { return Y + Height; }
    constexpr Point Location() const { return {X, Y}; }
    constexpr Point Size() const { return {Width, Height}; }
    // The halves drop their fraction: X 10 with Width 5 gives 12.
    constexpr Point Center() const { return {X + Width / 2, Y + Height / 2}; }
    // True for the all-zero rectangle alone. One at X 5 with no width or height is not empty by
    // this test, although it contains no point.
    constexpr bool IsEmpty() const { return X == 0 && Y == 0 && Width == 0 && Height == 0; }

    constexpr bool Contains(int x, int y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }
    constexpr bool Contains(Point p) const { return Contains(p.X, p.Y); }
    // The edges are added as ints and then converted, and stay half-open: with X 0 and Width 10,
    // 9.5 is inside and 10.0 is not. Floats hold whole numbers exactly up to 16777216; edges
    // beyond that may round.
    constexpr bool Contains(float x, float y) const {
        return static_cast<float>(X) <= x && x < static_cast<float>(X + Width) && static_cast<float>(Y) <= y &&
               y < static_cast<float>(Y + Height);
    }
    constexpr bool Contains(Vector2 v) const { return Contains(v.X, v.Y); }
    // Exclusive edges are compared with each other here, so they may coincide, hence <= where the
    // point tests use <. A rectangle contains itself.
    constexpr bool Contains(const Rectangle& r) const {
        return X <= r.X && r.X + r.Width <= X + Width && Y <= r.Y && r.Y + r.Height <= Y + Height;
    }
    // Touching edges do not intersect.
    constexpr bool Intersects(const Rectangle& r) const {
        return r.Left() < Right() && Left() < r.Right() && r.Top() < Bottom() && Top() < r.Bottom();
    }
    static constexpr Rectangle Intersect(const Rectangle& a, const Rectangle& b) {
        // Without this return, rectangles that lie apart would give a negative size: spans 0..10
        // and 20..30 lead to l = 20 and r = 10, a width of -10.
        if (!a.Intersects(b)) return {};
        int l = std::max(a.X, b.X), t = std::max(a.Y, b.Y);
        int r = std::min(a.Right(), b.Right()), btm = std::min(a.Bottom(), b.Bottom());
        return {l, t, r - l, btm - t};
    }
    // The smallest rectangle around both, with any gap between them included. An all-zero
    // rectangle is not skipped but counts as a point at the origin: its union with (10, 10, 5, 5)
    // is (0, 0, 15, 15).
    static constexpr Rectangle Union(const Rectangle& a, const Rectangle& b) {
        int l = std::min(a.X, b.X), t = std::min(a.Y, b.Y);
        int r = std::max(a.Right(), b.Right()), btm = std::max(a.Bottom(), b.Bottom());
        return {l, t, r - l, btm - t};
    }
    constexpr void Offset(int dx, int dy) {
        X += dx;
        Y += dy;
    }
    constexpr void Offset(Point p) { Offset(p.X, p.Y); }
    // Moves each edge outward, so the size changes by twice the amount and the centre stays: (10,
    // 10, 20, 20) inflated by (2, 3) becomes (8, 7, 24, 26). Negative amounts shrink it, and
    // nothing stops the size from going below zero.
    constexpr void Inflate(int h, int v) {
        X -= h;
        Y -= v;
        Width += 2 * h;
        Height += 2 * v;
    }
    static constexpr Rectangle Empty() { return {}; }
};

// 8-bit RGBA colour. Named colours are the usual straight (non-premultiplied) values; the
// sprite batch's default blend expects premultiplied colour, as with Color * alpha.
struct Color {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    constexpr Color() = default;
    constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
    // Integer components are clamped to 0..255.
    static constexpr Color FromInts(int r, int g, int b, int a = 255) {
        // Clamped before narrowing, because the cast alone keeps just the low eight bits: 300
        // would turn into 44.
        return {static_cast<uint8_t>(Clamp(r, 0, 255)), static_cast<uint8_t>(Clamp(g, 0, 255)),
                static_cast<uint8_t>(Clamp(b, 0, 255)), static_cast<uint8_t>(Clamp(a, 0, 255))};
    }
    // Float components in 0..1; outside values are clamped (NaN counts as 0) before converting,
    // since converting a float beyond int's range is undefined.
    static constexpr Color FromFloats(float r, float g, float b, float a = 1.0f) {
        // Adding 0.5 rounds to the nearest step, so 0.5 gives 128. Scaling and Lerp below drop the
        // fraction instead, so the same halfway value comes out as 127 there.
        auto q = [](float f) { return f > 0.0f ? (f < 1.0f ? static_cast<int>(f * 255.0f + 0.5f) : 255) : 0; };
        return FromInts(q(r), q(g), q(b), q(a));
    }
    constexpr bool operator==(const Color&) const = default;
    // Every component, alpha included, is scaled and clamped: Color::White * 0.5f is
    // half-transparent white in premultiplied terms.
    constexpr Color operator*(float s) const {
        auto m = [s](uint8_t c) {
            // The product is cut, not rounded: 255 * 0.5 is 127.5 and gives 127. Factors above 1
            // brighten until a component reaches 255.
            float v = static_cast<float>(c) * s;
            // Written so that NaN gives 0 rather than an undefined conversion.
            return static_cast<uint8_t>(v > 0.0f ? (v >= 255.0f ? 255 : static_cast<int>(v)) : 0);
        };
        return {m(R), m(G), m(B), m(A)};
    }
    static constexpr Color Lerp(Color a, Color b, float t) {
        auto l = [t](uint8_t x, uint8_t y) {
            // Taken in float so that a falling component works as well: 200 to 100 at t = 0.25
            // gives 175. A t outside 0..1 runs past the ends until the clamp stops it.
            float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
            return v > 0.0f ? (v < 255.0f ? static_cast<int>(v) : 255) : 0;  // NaN and far values clamp
        };
        return FromInts(l(a.R, b.R), l(a.G, b.G), l(a.B, b.B), l(a.A, b.A));
    }
    // R goes in the lowest byte and A in the highest, so a little-endian machine stores the bytes
    // in the order R, G, B, A. Red() gives 0xFF0000FF.
    uint32_t PackedRGBA() const {
        return static_cast<uint32_t>(R) | (static_cast<uint32_t>(G) << 8) | (static_cast<uint32_t>(B) << 16) |
               (static_cast<uint32_t>(A) << 24);
    }

    static constexpr Color Transparent() { return {0, 0, 0, 0}; }
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Red() { return {255, 0, 0, 255}; }
    // Half strength, as in the web colour names; Lime is the full green.
    static constexpr Color Green() { return {0, 128, 0, 255}; }
    static constexpr Color Lime() { return {0, 255, 0, 255}; }
    static constexpr Color Blue() { return {0, 0, 255, 255}; }
    static constexpr Color Yellow() { return {255, 255, 0, 255}; }
    static constexpr Color Orange() { return {255, 165, 0, 255}; }
    static constexpr Color Gray() { return {128, 128, 128, 255}; }
    static constexpr Color DarkGray() { return {169, 169, 169, 255}; }
    static constexpr Color LightGray() { return {211, 211, 211, 255}; }
    static constexpr Color Cyan() { return {0, 255, 255, 255}; }
    static constexpr Color Magenta() { return {255, 0, 255, 255}; }
    static constexpr Color CornflowerBlue() { return {100, 149, 237, 255}; }
    static constexpr Color Gold() { return {255, 215, 0, 255}; }
    static constexpr Color Purple() { return {128, 0, 128, 255}; }
};
inline constexpr Color operator*(float s, Color c) { return c * s; }

// Row-major 4x4 matrix for row vectors (v * M), so A * B applies A first, then B.
struct Matrix {
    // Indexed as M[row][column]. A new matrix is the identity, which lets the Create functions
    // write only the entries that differ from it.
    float M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix Identity() { return Matrix{}; }
    static constexpr Matrix CreateTranslation(float x, float y, float z = 0.0f) {
        Matrix m;
        // With row vectors the offset belongs in the bottom row, where the vector's implied fourth
        // component of 1 picks it up.
        m.M[3][0] = x;
        m.M[3][1] = y;
        m.M[3][2] = z;
        return m;
    }
    static constexpr Matrix CreateTranslation(Vector3 v) { return CreateTranslation(v.X, v.Y, v.Z); }
    static constexpr Matrix CreateScale(float x, float y, float z = 1.0f) {
        Matrix m;
        m.M[0][0] = x;
        m.M[1][1] = y;
        m.M[2][2] = z;
        return m;
    }
    static constexpr Matrix CreateScale(float s) { return CreateScale(s, s, s); }
    // The row (c, s) is where the X axis ends up: a quarter turn takes (1, 0) to (0, 1), which
    // looks clockwise on a screen whose y points down.
    static Matrix CreateRotationZ(float radians) {
        Matrix m;
        float c = std::cos(radians), s = std::sin(radians);
        m.M[0][0] = c;
        m.M[0][1] = s;
        m.M[1][0] = -s;
        m.M[1][1] = c;
        return m;
    }
    // Maps (left, top)..(right, bottom) onto clip space, y down.
    static constexpr Matrix CreateOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                                        float zFar) {
        Matrix m;
        // For left 0, right 800, top 0 and bottom 600, x = 0 maps to -1 and x = 800 to 1, while y
        // = 0 maps to 1 and y = 600 to -1. Opposite edges must differ, or the divisions are by
        // zero.
        m.M[0][0] = 2.0f / (right - left);
        m.M[1][1] = 2.0f / (top - bottom);
        // Depth comes out in 0..1 and not -1..1: z = -zNear gives 0 and z = -zFar gives 1. The two
        // planes must differ.
        m.M[2][2] = 1.0f / (zNear - zFar);
        m.M[3][0] = (left + right) / (left - right);
        m.M[3][1] = (top + bottom) / (bottom - top);
        m.M[3][2] = zNear / (zNear - zFar);
        return m;
    }
    // The order of the factors matters: a scale by 2 times a translation by 10 takes x = 3 to 16,
    // the other way round to 26. The result is built in its own matrix, so a = a * b works.
    constexpr Matrix operator*(const Matrix& o) const {
        Matrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += M[i][k] * o.M[k][j];
                r.M[i][j] = s;
            }
        return r;
    }
    static constexpr Matrix Multiply(const Matrix& a, const Matrix& b) { return a * b; }
    constexpr bool operator==(const Matrix&) const = default;
    // General inverse; a singular matrix gives the identity.
    static Matrix Invert(const Matrix& m);
};

// Treats v as (X, Y, 0, 1): the z row drops out and the bottom row adds the translation. The
// fourth column is not read and nothing is divided by w, so this suits scales, turns and moves but
// not perspective.
inline constexpr Vector2 Transform(Vector2 v, const Matrix& m) {
    return {v.X * m.M[0][0] + v.Y * m.M[1][0] + m.M[3][0], v.X * m.M[0][1] + v.Y * m.M[1][1] + m.M[3][1]};
}
// The matrix turns (or shears) the plane: an upright box does not stay upright through it.
inline constexpr bool Turns(const Matrix& m) { return m.M[0][1] != 0.0f || m.M[1][0] != 0.0f; }

// Bit flags: FlipBoth is 1 | 2, so joining the two single flips with | gives exactly that value.
enum class SpriteEffects : uint8_t { None = 0, FlipHorizontally = 1, FlipVertically = 2, FlipBoth = 3 };
inline constexpr SpriteEffects operator|(SpriteEffects a, SpriteEffects b) {
    return static_cast<SpriteEffects>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
// True when v and f share at least one bit, so asking for FlipBoth is also true with a single flip
// set, and asking for None is false.
inline constexpr bool HasFlag(SpriteEffects v, SpriteEffects f) {
    return (static_cast<uint8_t>(v) & static_cast<uint8_t>(f)) != 0;
}

}  // namespace fw
