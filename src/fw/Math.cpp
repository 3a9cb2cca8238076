/*
 * Inverts a 4x4 matrix by Gauss-Jordan elimination: the source sits beside an identity in a 4x8
 * table, and the row steps that turn the left half into the identity turn the right half into the
 * inverse.
 */
#include "fw/Math.h"

namespace fw {

Matrix Matrix::Invert(const Matrix& src) {
    float a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = src.M[i][j];
            a[i][j + 4] = (i == j) ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        // The largest entry left in the column becomes the divisor, which limits rounding error.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12f) return Matrix{};
        if (pivot != c)
            for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
        // Copied first, since the loop overwrites a[c][c] on the way.
        float d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            float f = a[r][c];
            if (f == 0.0f) continue;
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.M[i][j] = a[i][j + 4];
    return out;
}

}  // namespace fw
