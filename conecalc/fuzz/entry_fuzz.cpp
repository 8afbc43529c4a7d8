// Feeds the entry text lists cut from the input at zero bytes, each text in its own exactly
// sized allocation so that the sanitizer sees any read or write outside it. Every answer must be
// an angle with six decimals between 0 and 90 or one of the two error texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "answers.h"
#include "conecalc/conecalc.h"

namespace {

constexpr std::size_t kMaxTexts = 7;

bool is_error_text(std::string_view answer) {
  return answer == kUsageAnswer || answer == kNoSolutionAnswer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::unique_ptr<char[]>> texts;
  std::vector<char*> list;
  const char* const bytes = reinterpret_cast<const char*>(data);
  std::size_t begin = 0;
  while (begin <= size && texts.size() < kMaxTexts) {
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
