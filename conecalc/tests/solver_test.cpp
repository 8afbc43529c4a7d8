#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "six_decimals.h"
#include "solver.h"

namespace {

constexpr double kTolerance = 1e-7;
constexpr double kUntouched = -123.0;

struct Outcome {
  bool found = false;
  double x = kUntouched;
  double second = kUntouched;
};

// Runs a solver as the entry does: from 0 up to dim_l.
Outcome solve(int mode, double dim_a, double dim_b, double dim_l, double x_start = 0.0,
              double tol = kTolerance) {
  Outcome o;
  const auto solver = mode == 0 ? conecalc::solve_mode0 : conecalc::solve_mode1;
  o.found = solver(&o.x, &o.second, x_start, dim_l, tol, dim_a, dim_b, dim_l);
  return o;
}

struct FoundCase {
  int mode;
  double dim_a, dim_b, dim_l;
  const char* x;
  const char* second;
};

TEST(solver, finds_the_first_balanced_point_in_scan_order) {
  const FoundCase cases[] = {
      {0, 10, 10, 5, "3.535534", "3.535534"},    // three passes
      {1, 20, 10, 5, "1.290945", "0.169528"},    // found in the second pass
      {0, 100, 20, 101, "99.519995", "17.227029"},  // bound limited to dim_a
  };
  for (const FoundCase& c : cases) {
    const Outcome o = solve(c.mode, c.dim_a, c.dim_b, c.dim_l);
    ASSERT_TRUE(o.found) << c.mode << ' ' << c.dim_a << ' ' << c.dim_b << ' ' << c.dim_l;
    EXPECT_EQ(six_decimals(o.x), c.x);
    EXPECT_EQ(six_decimals(o.second), c.second);
  }
}

TEST(solver, finds_an_exact_balance_at_the_start_without_a_step) {
  struct ExactCase {
    int mode;
    double dim_a, dim_b, dim_l, x_start, second;
  };
  const ExactCase cases[] = {
      {0, 10, 3, 0, 0.0, 0.0},      {1, 10, 3, 0, 0.0, 0.0},
      {0, 0, 10, 0, 0.0, 0.0},      {1, 0, 10, 0, 0.0, 0.0},
      {0, 10, -4, 0, 0.0, 0.0},     // a negative dim_b is accepted
      {0, 10, 10, 10, 0.0, 10.0},   // both ends on corners, although x = y would balance too
      {1, 10, 10, 10, 0.0, 0.0},
      {0, 10, 10, 10, -5.0, 10.0},  // a negative start is raised to 0
  };
  for (const ExactCase& c : cases) {
    const Outcome o = solve(c.mode, c.dim_a, c.dim_b, c.dim_l, c.x_start);
    ASSERT_TRUE(o.found) << c.mode << ' ' << c.dim_a << ' ' << c.dim_b << ' ' << c.dim_l;
    EXPECT_EQ(o.x, 0.0);
    EXPECT_EQ(o.second, c.second);
  }
}

TEST(solver, reports_not_found_and_leaves_the_outputs_untouched) {
  struct MissingCase {
    int mode;
    double dim_a, dim_b, dim_l;
  };
  const MissingCase cases[] = {
      {0, 10, 10, 15}, {1, 10, 10, 15},           // longer than the diagonal
      {0, 1, 1, std::sqrt(2.0)},                  // the squares decide, in double precision
      {0, 3, 4, 5},    {1, 3, 4, 5},              // the balance on the bound is stepped over
      {0, 100, 20, 30},                           // no change of sign over the range
      {1, 100, 20, 101},                          // nor here, with 1001 points
      {0, -1, 10, 5},  {1, 10, 10, -1},           // the bound lies below the start
      {0, 0, 10, 3},   {1, 0, 10, 3},             // a step of zero never advances
      {0, 3e8, 4e8, 2e8},                         // refined until the step no longer moves x
  };
  for (const MissingCase& c : cases) {
    const Outcome o = solve(c.mode, c.dim_a, c.dim_b, c.dim_l);
    EXPECT_FALSE(o.found) << c.mode << ' ' << c.dim_a << ' ' << c.dim_b << ' ' << c.dim_l;
    EXPECT_EQ(o.x, kUntouched);
    EXPECT_EQ(o.second, kUntouched);
  }
}

TEST(solver, ends_for_infinite_and_nan_lengths) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {inf, -inf, nan, 1e300, 1e-300, 1e8, 0.0, 1.0};
  for (int mode = 0; mode < 2; ++mode) {
    for (double a : values) {
      for (double b : values) {
        for (double l : values) {
          const Outcome o = solve(mode, a, b, l);
          if (o.found) {
            EXPECT_GE(o.x, 0.0);
            EXPECT_FALSE(std::isnan(o.second));
          }
        }
      }
    }
  }
}

TEST(solver, uses_the_magnitude_of_a_negative_tolerance) {
  const Outcome positive = solve(0, 10, 10, 5);
  const Outcome negative = solve(0, 10, 10, 5, 0.0, -kTolerance);
  ASSERT_TRUE(negative.found);
  EXPECT_EQ(negative.x, positive.x);
  EXPECT_EQ(negative.second, positive.second);
}

}  // namespace
