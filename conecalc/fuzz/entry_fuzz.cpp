// Feeds the entry text lists cut from the input at zero bytes, each text in its own exactly
// sized allocation so that the sanitizer sees any read or write outside it. Every answer must be
// an angle with six decimals between 0 and 90 or one of the two error texts.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "conecalc/conecalc.h"

namespace {

constexpr std::size_t max_texts = 7;

bool is_error_text(std::string_view answer) {
  return answer == "@ERROR@ USAGE : alpha = tellerfeder ( dim_a , dim_b , dim_l [ , Mode  ] )" ||
         answer == "@ERROR@ NO SOLUTION FOUND";
}

bool is_angle(std::string_view answer) {
  const std::size_t point = answer.find('.');
  if (point == std::string_view::npos || point == 0 || answer.size() - point != 7) return false;
  if (answer.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  double value = -1.0;
  std::from_chars(answer.data(), answer.data() + answer.size(), value);
  return value >= 0.0 && value <= 90.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::unique_ptr<char[]>> texts;
  std::vector<char*> list;
  const char* const bytes = reinterpret_cast<const char*>(data);
  std::size_t begin = 0;
  while (begin <= size && texts.size() < max_texts) {
    const void* const zero = std::memchr(bytes + begin, '\0', size - begin);
    const std::size_t end =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size;
    texts.emplace_back(new char[end - begin + 1]);
    std::memcpy(texts.back().get(), bytes + begin, end - begin);
    texts.back()[end - begin] = '\0';
    list.push_back(texts.back().get());
    begin = end + 1;
  }
  list.push_back(nullptr);

  const std::string_view answer = tellerfeder_kx_a(list.data());
  if (!is_error_text(answer) && !is_angle(answer)) std::abort();
  return 0;
}
