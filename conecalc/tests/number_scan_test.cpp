/*
 * Tests read_length and read_mode directly. Each table pairs a text with its expected result and,
 * for numbers, an exact value compared bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_scan.h"

namespace {

using conecalc::ScanResult;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct LengthCase {
  const char* text;
  ScanResult result;
  double value;
};

TEST(read_length, reads_the_decimal_grammar_and_ignores_the_rest) {
  // A number ends at the first character outside sign, digits, one point and a complete exponent.
  // "1e+x" gives 1 because an exponent without digits is not taken, and "0x10" gives the 0 before
  // the x.
  const LengthCase cases[] = {
      {"10", ScanResult::Number, 10.0},
      {" \t\n\v\f\r7", ScanResult::Number, 7.0},
      {"12mm", ScanResult::Number, 12.0},
      {"1.5.25", ScanResult::Number, 1.5},
      {".5", ScanResult::Number, 0.5},
      {"5.", ScanResult::Number, 5.0},
      {"+2.5", ScanResult::Number, 2.5},
      {"-.5e1", ScanResult::Number, -5.0},
      {"1E-2", ScanResult::Number, 0.01},
      {"1e", ScanResult::Number, 1.0},
      {"1e+", ScanResult::Number, 1.0},
      {"1e+x", ScanResult::Number, 1.0},
      {"0x10", ScanResult::Number, 0.0},
      {"3 4", ScanResult::Number, 3.0},
      {"0.1", ScanResult::Number, 0.1},
      {"1.7976931348623157e308", ScanResult::Number, 1.7976931348623157e308},
  };
  for (const LengthCase& c : cases) {
    const conecalc::LengthReading r = conecalc::read_length(c.text);
    EXPECT_EQ(r.result, c.result) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
}

TEST(read_length, tells_a_text_that_ended_early_from_one_without_a_number) {
  // The result is EndedEarly when only white space, a sign or a lone point comes before the end.
  // It is NoNumber when some other character comes first, such as a second sign, a second point, a
  // letter or an exponent.
  const LengthCase cases[] = {
      {"", ScanResult::EndedEarly, 0}, {"   ", ScanResult::EndedEarly, 0},
      {"+", ScanResult::EndedEarly, 0}, {" -", ScanResult::EndedEarly, 0},
      {".", ScanResult::EndedEarly, 0}, {"+.", ScanResult::EndedEarly, 0},
      {"-.", ScanResult::EndedEarly, 0}, {"abc", ScanResult::NoNumber, 0},
      {"inf", ScanResult::NoNumber, 0}, {"INFINITY", ScanResult::NoNumber, 0},
      {"nan", ScanResult::NoNumber, 0}, {"--1", ScanResult::NoNumber, 0},
      {"+-1", ScanResult::NoNumber, 0}, {"-.x", ScanResult::NoNumber, 0},
      {"..5", ScanResult::NoNumber, 0}, {"e5", ScanResult::NoNumber, 0},
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(conecalc::read_length(c.text).result, c.result) << '"' << c.text << '"';
  }
}

TEST(read_length, saturates_beyond_the_range_of_a_double) {
  const std::string zeros(400, '0');
  // 4e-320 lies in the subnormal range and gives the nearest representable value. 3e-324 rounds up
  // to the smallest subnormal instead of down to zero.
  const LengthCase cases[] = {
      {"1e400", ScanResult::Number, kInfinity},
      {"-1e400", ScanResult::Number, -kInfinity},
      {"1.7976931348623159e308", ScanResult::Number, kInfinity},
      {"1e99999999999999999999999", ScanResult::Number, kInfinity},
      {"1e-400", ScanResult::Number, 0.0},
      {"1e-99999999999999999999999", ScanResult::Number, 0.0},
      {"4e-320", ScanResult::Number, 3.999955468730732e-320},
      {"3e-324", ScanResult::Number, 4.9406564584124654e-324},
      {"0e99999999999", ScanResult::Number, 0.0},
  };
  for (const LengthCase& c : cases) {
    const conecalc::LengthReading r = conecalc::read_length(c.text);
    EXPECT_EQ(r.result, c.result) << c.text;
    EXPECT_EQ(r.value, c.value) << c.text;
  }
  // The reader negates the underflowed zero, so the sign survives as negative zero.
  EXPECT_TRUE(std::signbit(conecalc::read_length("-1e-400").value));

  // Where the digits sit decides overflow or underflow, not the written exponent alone.
  EXPECT_EQ(conecalc::read_length(("1" + zeros + "e-50").c_str()).value, kInfinity);
  // Four hundred zeros after the point bring magnitude to -400; adding 50 leaves -350, below zero,
  // so an out-of-range result becomes 0.
  EXPECT_EQ(conecalc::read_length(("0." + zeros + "1e50").c_str()).value, 0.0);
  // Here magnitude is 401 - 500 = -99, that is 0.1 times ten to -99. The value 1e-100 is in range
  // and converts normally.
  EXPECT_EQ(conecalc::read_length(("1" + zeros + "e-500").c_str()).value, 1e-100);
}

TEST(read_mode, tells_only_whether_the_digits_are_zero) {
  struct ModeCase {
    const char* text;
    ScanResult result;
    bool is_zero;
  };
  // A fraction is never read, so "0.9" counts as zero and ".5" holds no number. A point or letter
  // before any digit gives NoNumber, while a sign followed by the end gives EndedEarly.
  const ModeCase cases[] = {
      {"0", ScanResult::Number, true},
      {" -0", ScanResult::Number, true},
      {"000000000000000000000000", ScanResult::Number, true},
      {"0.9", ScanResult::Number, true},
      {"1", ScanResult::Number, false},
      {"-1", ScanResult::Number, false},
      {"1.9", ScanResult::Number, false},
      {"4294967296", ScanResult::Number, false},
      {"99999999999999999999999999", ScanResult::Number, false},
      {"", ScanResult::EndedEarly, false},
      {" +", ScanResult::EndedEarly, false},
      {"-", ScanResult::EndedEarly, false},
      {".", ScanResult::NoNumber, false},
      {"+.", ScanResult::NoNumber, false},
      {".5", ScanResult::NoNumber, false},
      {"abc", ScanResult::NoNumber, false},
  };
  for (const ModeCase& c : cases) {
    const conecalc::ModeReading r = conecalc::read_mode(c.text);
    EXPECT_EQ(r.result, c.result) << '"' << c.text << '"';
    if (c.result == ScanResult::Number) {
      EXPECT_EQ(r.is_zero, c.is_zero) << c.text;
    }
  }
}

}  // namespace
