// Reading the argument texts as the "C" conventions read "%lf" and "%d", without touching any
// locale: the grammar is scanned here and the digits are converted by std::from_chars.
#pragma once

namespace conecalc {

enum class ScanResult {
  Number,       // a number was read
  NoNumber,     // some other character came before the first digit
  EndedEarly,   // the text ended before its number had begun
};

struct LengthReading {
  ScanResult result;
  double value;  // only meaningful for ScanResult::Number
};

struct ModeReading {
  ScanResult result;
  bool is_zero;  // only meaningful for ScanResult::Number
};

// Reads a decimal length after leading white space: sign, digits with at most one point, then
// an exponent. The rest of the text is ignored. Hexadecimal, infinity and NaN spellings are no
// numbers. Beyond the range of a double the value is infinity with its sign; below the
// smallest subnormal it is the correctly rounded value, zero with its sign.
LengthReading read_length(const char* text) noexcept;

// Reads an optional sign and decimal digits after leading white space and tells only whether
// they denote zero, so that no digit count can overflow into a wrong answer.
ModeReading read_mode(const char* text) noexcept;

}  // namespace conecalc
