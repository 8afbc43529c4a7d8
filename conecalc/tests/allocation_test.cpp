// Counts every allocation of the process while the plug-in answers: the entry must allocate
// nothing, whatever its outcome. glibc lets the program's own malloc stand in for everyone's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>

#include "plugin.h"
#include "text_list.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
std::atomic<long> allocations{0};
}

extern "C" {
void* malloc(std::size_t size) {
  ++allocations;
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  ++allocations;
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
  ++allocations;
  return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  ++allocations;
  return __libc_memalign(alignment, size);
}
}

namespace {

TEST(entry, allocates_nothing) {
  ASSERT_NE(conecalc::entry_beside_program(), nullptr);
  TextList cases[] = {
      {"10", "10", "5"},       {"20", "10", "5", "1"}, {"100,0", "20", "30"},
      {"1e400", "1", "1"},     {"10", "abc", "5"},     {"10"},
      {"1", "2", "3", "4", "5"},
  };
  // Warm up: the first call may resolve symbols lazily.
  conecalc::entry_beside_program()(cases[0].get());

  const long before = allocations.load();
  for (TextList& texts : cases) conecalc::entry_beside_program()(texts.get());
  EXPECT_EQ(allocations.load() - before, 0);

  // The count must be able to see an allocation at all.
  void* volatile probe = std::malloc(16);
  std::free(probe);
  EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
