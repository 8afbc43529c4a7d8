// Prints a double as the plug-in prints its answers.
#pragma once

#include <charconv>
#include <string>

inline std::string six_decimals(double value) {
  char text[400];
  const std::to_chars_result printed =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  return std::string(text, printed.ptr);
}
