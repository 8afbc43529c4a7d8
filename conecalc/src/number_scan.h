// Reading the argument texts as the "C" conventions read "%lf" and "%d", without touching any
// locale: the grammar is scanned here and the digits are converted by std::from_chars.
#pragma once

namespace conecalc {

enum class scan_result {
  number,       // a number was read
  no_number,    // some other character came before the first digit
  ended_early,  // the text ended before its number had begun
};

struct length_reading {
  scan_result result;
  double value;  // only meaningful for scan_result::number
};

struct mode_reading {
  scan_result result;
  bool is_zero;  // only meaningful for scan_result::number
};

// Reads a decimal length after leading white space: sign, digits with at most one point, then
// an exponent. The rest of the text is ignored. Hexadecimal, infinity and NaN spellings are no
// numbers. Beyond the range of a double the value is infinity with its sign; below the
// smallest subnormal it is the correctly rounded value, zero with its sign.
length_reading read_length(const char* text) noexcept;

// Reads an optional sign and decimal digits after leading white space and tells only whether
// they denote zero, so that no digit count can overflow into a wrong answer.
mode_reading read_mode(const char* text) noexcept;

}  // namespace conecalc
