// The two scans for the segment's position. Both are pure: they read their arguments and
// write only the two outputs, and only when they find a position.
#pragma once

namespace conecalc {

// Segment from (x, 0) to (0, y), y = sqrt(dim_l^2 - x^2); balances the distances of both ends
// from the rectangle's centre. Scans x from x_start (raised to 0) up to the smaller of
// x_upper and dim_a in passes of a thousandth of the range, refining at the first change of
// sign, and returns true at the first point whose difference lies within |tolerance|, after
// writing x_out and then y_out. Returns false, outputs untouched, when the segment is longer
// than the diagonal, the range is exhausted, or the scan can no longer advance.
bool solve_mode0(double* x_out, double* y_out, double x_start, double x_upper,
                 double tolerance, double dim_a, double dim_b, double dim_l) noexcept;

// The same scan for the segment from (x, z) to (0, dim_l), z = dim_l - sqrt(dim_l^2 - x^2),
// against the rectangle whose lower side is raised to z; writes x_out and then z_out.
bool solve_mode1(double* x_out, double* z_out, double x_start, double x_upper,
                 double tolerance, double dim_a, double dim_b, double dim_l) noexcept;

}  // namespace conecalc
