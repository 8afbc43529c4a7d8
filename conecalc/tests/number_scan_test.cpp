#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_scan.h"

namespace {

using conecalc::scan_result;

constexpr double infinity = std::numeric_limits<double>::infinity();

struct length_case {
  const char* text;
  scan_result result;
  double value;
};

TEST(read_length, reads_the_decimal_grammar_and_ignores_the_rest) {
  const length_case cases[] = {
      {"10", scan_result::number, 10.0},
      {" \t\n\v\f\r7", scan_result::number, 7.0},
      {"12mm", scan_result::number, 12.0},
      {"1.5.25", scan_result::number, 1.5},
      {".5", scan_result::number, 0.5},
      {"5.", scan_result::number, 5.0},
      {"+2.5", scan_result::number, 2.5},
      {"-.5e1", scan_result::number, -5.0},
      {"1E-2", scan_result::number, 0.01},
      {"1e", scan_result::number, 1.0},
      {"1e+", scan_result::number, 1.0},
      {"1e+x", scan_result::number, 1.0},
      {"0x10", scan_result::number, 0.0},
      {"3 4", scan_result::number, 3.0},
      {"0.1", scan_result::number, 0.1},
      {"1.7976931348623157e308", scan_result::number, 1.7976931348623157e308},
  };
  for (const length_case& c : cases) {
    const conecalc::length_reading r = conecalc::read_length(c.text);
    EXPECT_EQ(r.result, c.result) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
}

TEST(read_length, tells_a_text_that_ended_early_from_one_without_a_number) {
  const length_case cases[] = {
      {"", scan_result::ended_early, 0}, {"   ", scan_result::ended_early, 0},
      {"+", scan_result::ended_early, 0}, {" -", scan_result::ended_early, 0},
      {".", scan_result::ended_early, 0}, {"+.", scan_result::ended_early, 0},
      {"-.", scan_result::ended_early, 0}, {"abc", scan_result::no_number, 0},
      {"inf", scan_result::no_number, 0}, {"INFINITY", scan_result::no_number, 0},
      {"nan", scan_result::no_number, 0}, {"--1", scan_result::no_number, 0},
      {"+-1", scan_result::no_number, 0}, {"-.x", scan_result::no_number, 0},
      {"..5", scan_result::no_number, 0}, {"e5", scan_result::no_number, 0},
  };
  for (const length_case& c : cases) {
    EXPECT_EQ(conecalc::read_length(c.text).result, c.result) << '"' << c.text << '"';
  }
}

TEST(read_length, saturates_beyond_the_range_of_a_double) {
  const std::string zeros(400, '0');
  const length_case cases[] = {
      {"1e400", scan_result::number, infinity},
      {"-1e400", scan_result::number, -infinity},
      {"1.7976931348623159e308", scan_result::number, infinity},
      {"1e99999999999999999999999", scan_result::number, infinity},
      {"1e-400", scan_result::number, 0.0},
      {"1e-99999999999999999999999", scan_result::number, 0.0},
      {"4e-320", scan_result::number, 3.999955468730732e-320},
      {"3e-324", scan_result::number, 4.9406564584124654e-324},
      {"0e99999999999", scan_result::number, 0.0},
  };
  for (const length_case& c : cases) {
    const conecalc::length_reading r = conecalc::read_length(c.text);
    EXPECT_EQ(r.result, c.result) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
  EXPECT_TRUE(std::signbit(conecalc::read_length("-1e-400").value));

  // Where the digits sit decides overflow or underflow, not the written exponent alone.
  EXPECT_EQ(conecalc::read_length(("1" + zeros + "e-50").c_str()).value, infinity);
  EXPECT_EQ(conecalc::read_length(("0." + zeros + "1e50").c_str()).value, 0.0);
  EXPECT_EQ(conecalc::read_length(("1" + zeros + "e-500").c_str()).value, 1e-100);
}

TEST(read_mode, tells_only_whether_the_digits_are_zero) {
  struct mode_case {
    const char* text;
    scan_result result;
    bool is_zero;
  };
  const mode_case cases[] = {
      {"0", scan_result::number, true},
      {" -0", scan_result::number, true},
      {"000000000000000000000000", scan_result::number, true},
      {"0.9", scan_result::number, true},
      {"1", scan_result::number, false},
      {"-1", scan_result::number, false},
      {"1.9", scan_result::number, false},
      {"4294967296", scan_result::number, false},
      {"99999999999999999999999999", scan_result::number, false},
      {"", scan_result::ended_early, false},
      {" +", scan_result::ended_early, false},
      {"-", scan_result::ended_early, false},
      {".", scan_result::no_number, false},
      {"+.", scan_result::no_number, false},
      {".5", scan_result::no_number, false},
      {"abc", scan_result::no_number, false},
  };
  for (const mode_case& c : cases) {
    const conecalc::mode_reading r = conecalc::read_mode(c.text);
    EXPECT_EQ(r.result, c.result) << '"' << c.text << '"';
    if (c.result == scan_result::number) {
      EXPECT_EQ(r.is_zero, c.is_zero) << c.text;
    }
  }
}

}  // namespace
