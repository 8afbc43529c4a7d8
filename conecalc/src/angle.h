// The segment's inclination to side dim_a, in degrees, from a position that a solver found.
#pragma once

namespace conecalc {

// 90 when x_out is zero (either sign), else the arc tangent of y_out / x_out in degrees.
// Not clamped: a quotient above about 2.5e12 gives slightly more than 90.
double angle_mode0(double x_out, double y_out) noexcept;

// angle_mode0(x_out, dim_l - z_out); z_out and dim_l are not used when x_out is zero.
double angle_mode1(double x_out, double z_out, double dim_l) noexcept;

}  // namespace conecalc
