/*
 * Tests the loaded plug-in's entry through its text protocol. It checks found, missing and refused
 * answers, which texts get rewritten, how leading numbers and Mode are read, ending on extreme
 * inputs, emptying the previous answer, and staying out of the locale. Every test shares the one
 * library loaded for the process.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "answers.h"
#include "plugin.h"
#include "text_list.h"

namespace {

// Selects the first locale with a decimal comma that this system offers (glibc's and Windows'
// names) and returns its name; null, with the "C" locale selected, when there is none.
const char* select_comma_locale() {
  // A name is kept only if it both loads and really uses a comma as its decimal point.
  for (const char* name : {"de_DE.UTF-8", "de_DE", "German_Germany.1252", "German", "de-DE"}) {
    if (std::setlocale(LC_ALL, name) != nullptr &&
        std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
      return name;
    }
  }
  // A name that loaded but used a point would otherwise stay selected.
  std::setlocale(LC_ALL, "C");
  return nullptr;
}

class entry : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(conecalc::entry_beside_program(), nullptr) << "plug-in not found";
  }

  static std::string answer(TextList& texts) {
    return conecalc::entry_beside_program()(texts.get());
  }
};

struct ProtocolCase {
  TextList texts;
  std::string answer;
  std::vector<std::string> afterwards;  // empty: the texts are unchanged
};

TEST_F(entry, answers_and_changes_the_texts_it_examined) {
  // In the six-text case, the fifth text is converted before the list is refused, so only the
  // sixth keeps its comma. In the refused three-text cases, rewriting stops at the first length
  // that reads no number, and later texts stay as they were.
  ProtocolCase cases[] = {
      {{"10", "3", "0"}, "90.000000", {}},
      {{"10", "3", "0", "1"}, "90.000000", {}},
      {{"10,0", "3", "0"}, "90.000000", {"10.0", "3", "0"}},
      {{"10", "10", "5"}, "45.000003", {}},
      {{"10", "10", "5", "1"}, "54.955442", {}},
      {{"20", "10", "5", "1"}, "75.037369", {}},
      {{"100", "20", "101"}, "9.820650", {}},
      {{"10", "10", "15"}, kNoSolutionAnswer, {}},
      {{"100", "20", "101", "1"}, kNoSolutionAnswer, {}},
      {{"10,0", "10", "15,5", "2", "7,5", "8,5"}, kUsageAnswer,
       {"10.0", "10", "15.5", "2", "7.5", "8,5"}},
      {{"10,5", "", "0,5"}, kUsageAnswer, {"10.5", "", "0,5"}},
      {{"1,0", "abc", "0,5"}, kUsageAnswer, {"1.0", "abc", "0,5"}},
      {{"10", "3", "0", ""}, kUsageAnswer, {}},
      {{"10"}, kUsageAnswer, {}},
      {{"10,5", "3,5"}, kUsageAnswer, {}},
      {{}, kUsageAnswer, {}},
  };
  for (ProtocolCase& c : cases) {
    std::vector<std::string> before;
    for (std::size_t k = 0; k < c.texts.size(); ++k) before.push_back(c.texts[k]);
    const std::vector<std::string>& expected = c.afterwards.empty() ? before : c.afterwards;

    EXPECT_EQ(answer(c.texts), c.answer) << ::testing::PrintToString(before);
    for (std::size_t k = 0; k < c.texts.size(); ++k) {
      EXPECT_EQ(c.texts[k], expected[k]) << ::testing::PrintToString(before) << " text " << k + 1;
    }
  }
}

TEST_F(entry, refuses_a_length_or_mode_that_holds_no_number) {
  // A length is refused whether it ends before a digit or another character comes first. Mode is
  // refused only when it ends before a digit. A comma becomes a point, so "," and "-," end early
  // like "." and "-.".
  TextList cases[] = {
      {"  ", "3", "0"},  {"10", "+", "0"},   {"10", "3", "-"},    {"10", "3", "0", " "},
      {"10", "3", "0", "+"}, {".", "3", "0"}, {"10", ",", "0"},  {"10", "3", "-,"},
      {"abc", "3", "0"}, {"10", "inf", "0"}, {"10", "3", "nan"}, {"--10", "3", "0"},
      {"10", "3", "+.x"},
  };
  for (TextList& texts : cases) {
    EXPECT_EQ(answer(texts), kUsageAnswer) << ::testing::PrintToString(texts[0]) << ' '
                                           << ::testing::PrintToString(texts[2]);
  }
}

TEST_F(entry, reads_the_leading_number_of_each_text) {
  TextList cases[] = {
      {"10mm", " \t10", "5 cm"},
      {"1e1", "10.", "5,0,1"},
      {"10", "10", "5", "letters"},
  };
  // Each list reads as 10, 10 and 5, because reading stops at the first character outside the
  // grammar. A Mode of "letters" holds no number and counts as zero.
  for (TextList& texts : cases) EXPECT_EQ(answer(texts), "45.000003") << texts[0];

  TextList hexadecimal{"10", "3", "0x10"};  // reads as 0
  // With dim_l 0, the first point x = 0 balances exactly, so the angle is 90.
  EXPECT_EQ(answer(hexadecimal), "90.000000");
}

TEST_F(entry, selects_the_first_solver_only_for_a_mode_of_zero) {
  // Mode 0 finds a position here, every other Mode finds none.
  const char* zero_modes[] = {"0", "0,9", "-0", "letters", ",", "+.", "000000000000000000000"};
  // Only the digits decide, so values beyond any integer type still count as non-zero, and a
  // fraction after a zero is ignored.
  const char* other_modes[] = {"1", "-1", "1,9", "4294967296", "99999999999999999999999"};
  for (const char* mode : zero_modes) {
    TextList texts{"100", "20", "101", mode};
    EXPECT_EQ(answer(texts), "9.820650") << mode;
  }
  for (const char* mode : other_modes) {
    TextList texts{"100", "20", "101", mode};
    EXPECT_EQ(answer(texts), kNoSolutionAnswer) << mode;
  }
}

TEST_F(entry, ends_for_every_input) {
  TextList cases[] = {
      {"0", "10", "3"},           {"0", "10", "3", "1"},      {"0", "10", "0"},
      {"3e8", "4e8", "2e8"},      {"1e300", "1e300", "1e300"}, {"1e400", "1e400", "1e400"},
      {"1e400", "1", "1", "1"},   {"-1e400", "1", "1"},       {"1", "1e400", "1e400"},
      {"1e-400", "1", "1e-400"},  {"1e8", "3e8", "2e8", "7"},
  };
  for (TextList& texts : cases) {
    const std::string a = answer(texts);
    EXPECT_TRUE(a == kNoSolutionAnswer || is_angle(a)) << a;
  }
  // Both distances equal half of dim_b at x = 0, so the first point is the answer.
  TextList zero_width{"0", "10", "0"};
  EXPECT_EQ(answer(zero_width), "90.000000");
}

TEST_F(entry, empties_an_earlier_answer_when_the_next_call_begins) {
  TextList found{"10", "10", "5"};
  // The pointer is kept across the next call to show that a failing call empties the buffer it
  // points to.
  const char* kept = conecalc::entry_beside_program()(found.get());
  ASSERT_STREQ(kept, "45.000003");

  TextList failing{"10"};
  EXPECT_EQ(conecalc::entry_beside_program()(failing.get()), kUsageAnswer);
  EXPECT_STREQ(kept, "");
}

TEST_F(entry, neither_follows_nor_changes_the_host_locale) {
  const char* const comma_locale = select_comma_locale();
  if (comma_locale == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma can be selected here (on Debian, "
                    "tools/install-deps generates de_DE.UTF-8)";
  }
  const std::string before = std::setlocale(LC_ALL, nullptr);

  // The call turns the commas into points; a reader or printer that followed the locale would
  // stop each length at its point or print a comma. Every fraction changes the answer here.
  TextList texts{"10,5", "9.5", "5,25"};
  EXPECT_EQ(answer(texts), "55.493211") << comma_locale;
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  std::setlocale(LC_ALL, "C");
}

}  // namespace
