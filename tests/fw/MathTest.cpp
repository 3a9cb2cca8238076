/*
 * Pins down the arithmetic of the rectangles, colours, matrices, vectors and float-to-int
 * conversion that the rest of the framework builds on. Most tests walk a table of cases and print
 * the failing input, so a new edge case is usually one more row. Integer and colour results are
 * compared exactly, while transformed points go through ExpectNear because trigonometry and
 * inversion leave rounding behind. The tests share no state and can run in any order.
 */
#include <limits>

#include <gtest/gtest.h>

#include "fw/Math.h"

namespace {

using fw::Color;
using fw::Matrix;
using fw::Rectangle;
using fw::Vector2;

// A rectangle covers X up to but not including X + Width. The last column of `a` is 9, so a
// neighbour starting at 10 shares an edge but no pixel.
TEST(RectangleTest, IntersectsExcludesTouchingEdges) {
    const Rectangle a(0, 0, 10, 10);
    struct Case {
        Rectangle b;
        bool intersects;
    } cases[] = {
        {{10, 0, 5, 5}, false},                          // touches the right edge
        {{-5, 0, 5, 5}, false},                          // touches the left edge
        {{0, 10, 5, 5}, false},                          // touches the bottom edge
        {{0, -5, 5, 5}, false},                          // touches the top edge
        {{10, 10, 5, 5}, false},                         // touches a corner
        {{9, 9, 5, 5}, true},                            // one pixel of overlap
        {{-5, -5, 6, 6}, true},   {{2, 2, 3, 3}, true},  // inside
        {{-1, -1, 12, 12}, true},                        // around
        {{20, 20, 5, 5}, false},
    };
    for (const auto& c : cases) {
        // Asked both ways round, since the answer must not depend on which rectangle is the
        // receiver.
        EXPECT_EQ(a.Intersects(c.b), c.intersects) << c.b.X << "," << c.b.Y;
        EXPECT_EQ(c.b.Intersects(a), c.intersects) << c.b.X << "," << c.b.Y;
    }
}

TEST(RectangleTest, IntersectGivesTheOverlapOrEmpty) {
    struct Case {
        Rectangle a, b, expected;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {}},
        {{0, 0, 10, 10}, {-3, 9, 4, 4}, {0, 9, 1, 1}},
    };
    for (const auto& c : cases) {
        // The overlap runs from the larger left and top to the smaller right and bottom. {-3, 9,
        // 4, 4} spans x -3 to 1 and y 9 to 13, which cut to 0..10 leaves {0, 9, 1, 1}. Rectangles
        // that only touch must give the default rectangle, not a strip of zero width at the shared
        // edge.
        EXPECT_EQ(Rectangle::Intersect(c.a, c.b), c.expected);
        EXPECT_EQ(Rectangle::Intersect(c.b, c.a), c.expected);
    }
    EXPECT_TRUE(Rectangle::Intersect({0, 0, 10, 10}, {10, 0, 5, 5}).IsEmpty());
    // The union is the bounding box, gap included: left 0, top -1, right 5 + 2 = 7, bottom 2,
    // hence 7 by 3.
    EXPECT_EQ(Rectangle::Union({0, 0, 2, 2}, {5, -1, 2, 2}), Rectangle(0, -1, 7, 3));
}

// With this rectangle the columns inside are 10 to 39 and the rows 20 to 59.
TEST(RectangleTest, ContainsIncludesLeftTopExcludesRightBottom) {
    const Rectangle r(10, 20, 30, 40);
    struct Case {
        int x, y;
        bool inside;
    } points[] = {{10, 20, true}, {39, 59, true}, {40, 20, false}, {10, 60, false}, {9, 30, false}, {25, 19, false}};
    for (const auto& p : points) {
        EXPECT_EQ(r.Contains(p.x, p.y), p.inside) << p.x << "," << p.y;
        EXPECT_EQ(r.Contains(fw::Point(p.x, p.y)), p.inside) << p.x << "," << p.y;
    }
    // Fractions count as they are: rounding 39.99 to 40 before the comparison would put the point
    // outside.
    EXPECT_TRUE(r.Contains(Vector2(39.99f, 59.99f)));
    EXPECT_FALSE(r.Contains(Vector2(40.0f, 30.0f)));
    EXPECT_FALSE(r.Contains(Vector2(9.99f, 30.0f)));

    // For a whole rectangle the far edges may coincide, so r contains itself. {39, 59, 1, 1} ends
    // exactly at 40 and 60 and fits; one more column ends at 41 and does not.
    EXPECT_TRUE(r.Contains(r));
    EXPECT_TRUE(r.Contains(Rectangle(10, 20, 1, 1)));
    EXPECT_TRUE(r.Contains(Rectangle(39, 59, 1, 1)));
    EXPECT_FALSE(r.Contains(Rectangle(39, 59, 2, 1)));
    EXPECT_FALSE(r.Contains(Rectangle(9, 20, 5, 5)));
    EXPECT_EQ(r.Center(), fw::Point(25, 40));
}

// Scaling drops the fraction, so 255 * 0.5 = 127.5 becomes 127, and alpha is scaled with the rest.
// Each component clamps on its own: doubling 200 gives 255 while 100 still gives 200.
TEST(ColorTest, ScalingClampsEveryComponent) {
    struct Case {
        Color c;
        float s;
        Color expected;
    } cases[] = {
        {Color::White(), 0.5f, {127, 127, 127, 127}},
        {Color::White(), 1.0f, Color::White()},
        {Color::White(), 0.0f, Color::Transparent()},
        {Color(100, 200, 50, 255), 2.0f, {200, 255, 100, 255}},
        {Color(100, 200, 50, 255), -1.0f, Color::Transparent()},
        {Color(10, 20, 30, 40), 1000.0f, {255, 255, 255, 255}},
        {Color::White(), std::numeric_limits<float>::infinity(), Color::White()},
        {Color::White(), std::numeric_limits<float>::quiet_NaN(), Color::Transparent()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.c * c.s, c.expected) << c.s;
        EXPECT_EQ(c.s * c.c, c.expected) << c.s;
    }
}

TEST(ColorTest, FromFloatsAndIntsClamp) {
    EXPECT_EQ(Color::FromInts(-5, 300, 128, 999), Color(0, 255, 128, 255));
    // Here the half rounds up: 0.5 * 255 = 127.5 becomes 128, unlike the 127 that scaling gives.
    EXPECT_EQ(Color::FromFloats(0.0f, 0.5f, 1.0f, 2.0f), Color(0, 128, 255, 255));
    EXPECT_EQ(Color::FromFloats(-1.0f, 1e10f, std::numeric_limits<float>::quiet_NaN(), -1e10f), Color(0, 255, 0, 0));
}

// Both ends are opaque, so alpha stays 255 for every ordinary t. NaN is not pulled to either end:
// it gives zero in all four components, alpha included.
TEST(ColorTest, LerpClampsOutsideTheEnds) {
    struct Case {
        float t;
        Color expected;
    } cases[] = {
        {0.0f, Color::Black()},
        {1.0f, Color::White()},
        {0.5f, {127, 127, 127, 255}},
        {2.0f, Color::White()},
        {-1.0f, {0, 0, 0, 255}},
        {1e12f, Color::White()},
        {std::numeric_limits<float>::quiet_NaN(), Color::Transparent()},
    };
    for (const auto& c : cases) EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), c.t), c.expected) << c.t;
}

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.X, b.X, eps);
    EXPECT_NEAR(a.Y, b.Y, eps);
}

TEST(MatrixTest, ProductAppliesTheLeftMatrixFirst) {
    const Matrix translate = Matrix::CreateTranslation(10.0f, 0.0f);
    const Matrix scale = Matrix::CreateScale(2.0f);
    // The point (1, 1) moves to (11, 1) and doubles to (22, 2); the other order doubles to (2, 2)
    // first and then moves to (12, 2). Swapping the factors anywhere changes where things are
    // drawn.
    ExpectNear(fw::Transform(Vector2(1, 1), translate * scale), {22, 2});  // translate, then scale
    ExpectNear(fw::Transform(Vector2(1, 1), scale * translate), {12, 2});  // scale, then translate
    ExpectNear(fw::Transform(Vector2(1, 0), Matrix::CreateRotationZ(fw::PiOver2)), {0, 1});
    ExpectNear(fw::Transform(Vector2(3, 4), Matrix::Identity()), {3, 4});
    EXPECT_EQ(Matrix::Multiply(translate, scale), translate * scale);
}

TEST(MatrixTest, OrthographicMapsTheScreenOntoClipSpace) {
    // Bottom is 720 and top is 0, which flips Y: screen rows grow downward while clip space grows
    // upward, so the top-left pixel corner lands on (-1, 1).
    const Matrix m = Matrix::CreateOrthographicOffCenter(0, 1280, 720, 0, 0, 1);
    ExpectNear(fw::Transform(Vector2(0, 0), m), {-1, 1});
    ExpectNear(fw::Transform(Vector2(1280, 720), m), {1, -1});
    ExpectNear(fw::Transform(Vector2(640, 360), m), {0, 0});
}

TEST(MatrixTest, InvertRoundTrips) {
    const Matrix m =
        Matrix::CreateScale(2.0f, 3.0f) * Matrix::CreateRotationZ(0.7f) * Matrix::CreateTranslation(5.0f, -7.0f, 1.5f);
    const Matrix inv = Matrix::Invert(m);
    const Matrix product = m * inv;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(product.M[i][j], i == j ? 1.0f : 0.0f, 1e-5f) << i << "," << j;
    for (Vector2 v : {Vector2(0, 0), Vector2(100, -50), Vector2(-3.5f, 12)})
        ExpectNear(fw::Transform(fw::Transform(v, m), inv), v, 1e-3f);
    // A matrix that needs row exchanges to invert.
    Matrix swap;
    // The zeros on the diagonal leave no pivot without an exchange. Swapping two axes twice
    // restores them, so the matrix is its own inverse. Only these four elements are set; the
    // others must already be those of the identity, or the matrix would be singular.
    swap.M[0][0] = 0;
    swap.M[0][1] = 1;
    swap.M[1][0] = 1;
    swap.M[1][1] = 0;
    EXPECT_EQ(Matrix::Invert(swap), swap);
}

TEST(MatrixTest, SingularMatrixInvertsToIdentity) {
    // A zero scale on X makes the determinant zero, and the caller gets a usable matrix instead of
    // infinities or NaN.
    EXPECT_EQ(Matrix::Invert(Matrix::CreateScale(0.0f, 1.0f)), Matrix::Identity());
}

TEST(Vector2Test, NormalizeKeepsZeroAndUnitLengths) {
    // Dividing by a length of zero would turn both components into NaN, so the zero vector has to
    // come back unchanged.
    Vector2 zero;
    zero.Normalize();
    EXPECT_EQ(zero, Vector2::Zero());
    ExpectNear(Vector2::Normalize(Vector2(3, 4)), {0.6f, 0.8f});
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
}

// Every float has an int: the fraction goes toward zero, NaN is 0, and past the range's ends (the
// infinities too) the end itself, so that a value read from a file can never make it undefined.
TEST(TruncTest, EveryFloatHasAnInt) {
    // Most has no exact float. Just below 2^31 floats lie 128 apart, so the one after 2147483520
    // is 2147483648, already out of range. Least is exact, and the next float below it is
    // -2147483904.
    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int expected;
    } cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {2.9f, 2},
        {-2.9f, -2},
        {0.5f, 0},
        {-0.5f, 0},
        {2147483520.0f, 2147483520},  // the largest float inside the range
        {-2147483648.0f, Least},      // the range's low end is a float
        {2147483648.0f, Most},
        {-2147483904.0f, Least},
        {3.0e38f, Most},
        {-3.0e38f, Least},
        {Inf, Most},
        {-Inf, Least},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(fw::Trunc(c.value), c.expected) << c.value;
}

}  // namespace
