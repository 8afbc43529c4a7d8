// The exported entry: the text protocol around the solvers. No setlocale here: on Windows the
// run-time's locale may be the host's own, and on Linux it is process-wide. The number texts
// are scanned and printed by locale-independent code instead.
#include "conecalc/conecalc.h"

#include <charconv>
#include <cstddef>

#include "angle.h"
#include "number_scan.h"
#include "solver.h"

namespace {

// The answer of the last successful call; emptied at the start of every call.
char result_text[128];

constexpr char kUsageText[] =
    "@ERROR@ USAGE : alpha = tellerfeder ( dim_a , dim_b , dim_l [ , Mode  ] )";
constexpr char kNoSolutionText[] = "@ERROR@ NO SOLUTION FOUND";

constexpr double kTolerance = 1e-7;

void commas_to_points(char* text) noexcept {
  for (; *text != '\0'; ++text) {
    if (*text == ',') *text = '.';
  }
}

}  // namespace

extern "C" CONECALC_API const char* CONECALC_CALL tellerfeder_kx_a(char** texts) noexcept {
  using conecalc::ScanResult;

  result_text[0] = '\0';
  bool mode_is_zero = true;

  std::size_t count = 0;
  while (texts[count] != nullptr) ++count;
  if (count < 3) return kUsageText;

  double lengths[3] = {};
  for (std::size_t k = 0; k < count; ++k) {
    // A fifth text too, on purpose: the call turns commas into points in every text it
    // examines, and it examines the fifth before finding that there are too many.
    commas_to_points(texts[k]);
    if (k == 4) return kUsageText;
    if (k < 3) {
      const conecalc::LengthReading length = conecalc::read_length(texts[k]);
      // The solvers need three numbers: a length without one is refused like a missing one.
      if (length.result != ScanResult::Number) return kUsageText;
      lengths[k] = length.value;
    } else {
      const conecalc::ModeReading mode = conecalc::read_mode(texts[k]);
      if (mode.result == ScanResult::EndedEarly) return kUsageText;
      mode_is_zero = mode.result == ScanResult::NoNumber || mode.is_zero;
    }
  }

  const double dim_a = lengths[0];
  const double dim_b = lengths[1];
  const double dim_l = lengths[2];
  double x_out = 0.0;
  double second_out = 0.0;
  double alpha = 0.0;
  if (mode_is_zero) {
    if (!conecalc::solve_mode0(&x_out, &second_out, 0.0, dim_l, kTolerance, dim_a, dim_b, dim_l)) {
      return kNoSolutionText;
    }
    alpha = conecalc::angle_mode0(x_out, second_out);
  } else {
    if (!conecalc::solve_mode1(&x_out, &second_out, 0.0, dim_l, kTolerance, dim_a, dim_b, dim_l)) {
      return kNoSolutionText;
    }
    alpha = conecalc::angle_mode1(x_out, second_out, dim_l);
  }

  // Bounded: the terminator always lands inside the buffer.
  const std::to_chars_result printed =
      std::to_chars(result_text, result_text + sizeof result_text - 1, alpha,
                    std::chars_format::fixed, 6);
  *printed.ptr = '\0';
  return result_text;
}
