// The answers the plug-in may give, as its tests and its fuzz target expect them.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

inline const std::string kUsageAnswer =
    "@ERROR@ USAGE : alpha = tellerfeder ( dim_a , dim_b , dim_l [ , Mode  ] )";
inline const std::string kNoSolutionAnswer = "@ERROR@ NO SOLUTION FOUND";

// Six decimals between 0.000000 and 90.000000, as every number answer must be.
inline bool is_angle(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point == 0 || text.size() - point != 7) return false;
  if (text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  double value = -1.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value >= 0.0 && value <= 90.0;
}
