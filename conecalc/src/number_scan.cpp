#include "number_scan.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace conecalc {
namespace {

bool is_space(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

const char* skip_space(const char* p) noexcept {
  while (is_space(*p)) ++p;
  return p;
}

// Far beyond any double's decimal exponent; longer exponents change nothing but must not
// overflow.
constexpr long long kExponentLimit = 1'000'000'000;

}  // namespace

LengthReading read_length(const char* text) noexcept {
  const char* p = skip_space(text);
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;

  // The number is 0.d... times ten to `magnitude`, where d is its first non-zero digit: that
  // tells overflow from underflow when the conversion reports a value out of range.
  const char* const mantissa = p;
  bool seen_digit = false;
  bool seen_point = false;
  bool seen_nonzero = false;
  long long magnitude = 0;
  for (;; ++p) {
    if (is_digit(*p)) {
      seen_digit = true;
      if (*p != '0') seen_nonzero = true;
      if (seen_nonzero && !seen_point) ++magnitude;
      if (!seen_nonzero && seen_point) --magnitude;
    } else if (*p == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) {
    return {*p == '\0' ? ScanResult::EndedEarly : ScanResult::NoNumber, 0.0};
  }

  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    const bool negative_exponent = *q == '-';
    if (*q == '+' || *q == '-') ++q;
    if (is_digit(*q)) {
      long long exponent = 0;
      for (; is_digit(*q); ++q) {
        if (exponent < kExponentLimit) exponent = exponent * 10 + (*q - '0');
      }
      magnitude += negative_exponent ? -exponent : exponent;
      p = q;
    }
  }

  double value = 0.0;
  if (std::from_chars(mantissa, p, value).ec == std::errc::result_out_of_range) {
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return {ScanResult::Number, negative ? -value : value};
}

ModeReading read_mode(const char* text) noexcept {
  const char* p = skip_space(text);
  if (*p == '+' || *p == '-') ++p;
  if (!is_digit(*p)) {
    return {*p == '\0' ? ScanResult::EndedEarly : ScanResult::NoNumber, false};
  }
  bool is_zero = true;
  for (; is_digit(*p); ++p) {
    if (*p != '0') is_zero = false;
  }
  return {ScanResult::Number, is_zero};
}

}  // namespace conecalc
