#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "angle.h"
#include "six_decimals.h"

namespace {

// The exact values assume an arc tangent that rounds correctly, as glibc's does; elsewhere
// the printed six decimals must still agree.
#ifdef _WIN32
constexpr bool kExactAtan = false;
#else
constexpr bool kExactAtan = true;
#endif

void expect_angle(double actual, double expected, const char* printed) {
  if (kExactAtan) {
    EXPECT_EQ(actual, expected);
  }
  EXPECT_EQ(six_decimals(actual), printed);
}

TEST(angle_mode0, is_exactly_90_when_x_is_zero) {
  EXPECT_EQ(conecalc::angle_mode0(0.0, 7.5), 90.0);
  EXPECT_EQ(conecalc::angle_mode0(0.0, 0.0), 90.0);
  EXPECT_EQ(conecalc::angle_mode0(-0.0, 1.0), 90.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(conecalc::angle_mode1(0.0, 3.0, 3.0), 90.0);
  EXPECT_EQ(conecalc::angle_mode1(-0.0, nan, nan), 90.0);
}

TEST(angle_mode0, converts_with_the_cut_pi_in_its_order_of_operations) {
  EXPECT_EQ(conecalc::angle_mode0(2.0, 0.0), 0.0);
  expect_angle(conecalc::angle_mode0(1.0, 1.0), 45.00000000001137, "45.000000");
  expect_angle(conecalc::angle_mode0(3.0, 4.0), 53.1301023541694, "53.130102");
  // Not clamped: above 90 for steep quotients, up to an infinite one.
  expect_angle(conecalc::angle_mode0(1.0, 1.0e13), 90.000000000017, "90.000000");
  expect_angle(conecalc::angle_mode0(std::numeric_limits<double>::denorm_min(), 1.0),
               90.00000000002274, "90.000000");
}

TEST(angle_mode1, measures_the_rise_below_the_fixed_end) {
  EXPECT_EQ(conecalc::angle_mode1(2.0, 5.0, 5.0), 0.0);
  expect_angle(conecalc::angle_mode1(3.0, 1.0, 5.0), 53.1301023541694, "53.130102");
}

TEST(angle_mode0, is_nan_for_a_nan_x) {
  EXPECT_TRUE(std::isnan(conecalc::angle_mode0(std::numeric_limits<double>::quiet_NaN(), 1.0)));
}

}  // namespace
