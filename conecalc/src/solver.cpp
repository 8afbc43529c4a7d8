/*
 * Finds where a segment of length dim_l, with one end on each axis, balances two distances from a
 * rectangle's centre. It scans in steps and narrows the range at each change of sign. solve_mode0
 * and solve_mode1 each build an evaluator that maps x to the second coordinate and the distance
 * difference. Each hands its evaluator to the shared scan, which owns the range, the step and the
 * stop rules.
 */
#include "solver.h"

#include <cmath>

namespace conecalc {
namespace {

struct Point {
  double second;     // y or z
  double dist_diff;  // difference of the two distances from the reference centre
};

// Every operation rounds to double in the order written: the results are bit-exact by design.
template <class Evaluate>
bool scan(double* x_out, double* second_out, double x_start, double x_upper, double tolerance,
          double dim_a, double dim_b, double dim_l, Evaluate evaluate) noexcept {
  // A segment longer than the diagonal cannot fit: with dim_a 10, dim_b 10 and dim_l 15, 225
  // exceeds 200 and no scan runs.
  if (dim_l * dim_l > dim_a * dim_a + dim_b * dim_b) return false;

  double x = x_start;
  for (;;) {
    if (x_upper > dim_a) x_upper = dim_a;
    if (x < 0.0) x = 0.0;
    // Each pass walks what is left of the range in a thousand steps. A sign change shrinks the
    // range to the last step, so the next pass is a thousand times finer.
    const double step = (x_upper - x) * 0.001;
    bool first_point = true;
    bool first_negative = false;
    for (;;) {
      if (!(x <= x_upper)) return false;  // past the bound, or a NaN on either side
      const Point here = evaluate(x);
      if (std::fabs(tolerance) >= std::fabs(here.dist_diff)) {
        *x_out = x;
        *second_out = here.second;
        return true;
      }
      const bool negative = here.dist_diff < 0.0;
      // The first point of each pass sets the sign to compare against. A refining pass restarts at
      // the point before the change, so that point is evaluated again.
      if (first_point) {
        first_negative = negative;
        first_point = false;
      } else if (negative != first_negative) {
        x_upper = x;
        x = x - step;
        break;
      }
      // A step too small to move x would evaluate the same point forever.
      const double next = x + step;
      if (next == x) return false;
      x = next;
    }
  }
}

}  // namespace

bool solve_mode0(double* x_out, double* y_out, double x_start, double x_upper,
                 double tolerance, double dim_a, double dim_b, double dim_l) noexcept {
  const double l_squared = dim_l * dim_l;
  const double half_a = dim_a / 2.0;
  const double half_b = dim_b / 2.0;
  return scan(x_out, y_out, x_start, x_upper, tolerance, dim_a, dim_b, dim_l,
              [=](double x) noexcept {
                const double y = std::sqrt(l_squared - x * x);
                const double p = half_a - x;
                const double q = half_b - y;
                return Point{y, std::sqrt(p * p + half_b * half_b) -
                                    std::sqrt(q * q + half_a * half_a)};
              });
}

bool solve_mode1(double* x_out, double* z_out, double x_start, double x_upper,
                 double tolerance, double dim_a, double dim_b, double dim_l) noexcept {
  const double l_squared = dim_l * dim_l;
  const double half_a = dim_a / 2.0;
  const double half_b = dim_b / 2.0;
  return scan(x_out, z_out, x_start, x_upper, tolerance, dim_a, dim_b, dim_l,
              [=](double x) noexcept {
                const double z = dim_l - std::sqrt(l_squared - x * x);
                const double half_z = z / 2.0;
                const double p = half_a - x;
                const double q = half_b - half_z;
                const double r = (half_z + half_b) - dim_l;
                return Point{z, std::sqrt(p * p + q * q) - std::sqrt(r * r + half_a * half_a)};
              });
}

}  // namespace conecalc
