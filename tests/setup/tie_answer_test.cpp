/*
 * Runs collect_flag over a table of typed letters and expects the letter to store, or nullopt
 * where the answer is refused.
 */
#include "setup/tie_answer.h"

#include <gtest/gtest.h>

namespace tb::setup {
namespace {

struct TieCase {
  char answer;
  std::optional<char> flag;
  const char* comment;
};

TEST(TieAnswer, OnlyCapitalCOrN) {
  const TieCase cases[] = {
      {'C', 'Y', "collect is stored as Y"},
      {'N', 'N', "no collect"},
      {'c', std::nullopt, "lower case is refused"},
      {'n', std::nullopt, "lower case is refused"},
      {'Y', std::nullopt, "the stored letter is no answer"},
      {' ', std::nullopt, "Enter alone asks again"},
  };
  // The row's comment is printed on a failure, since the loop would otherwise not tell which
  // letter failed.
  for (const auto& c : cases) EXPECT_EQ(collect_flag(c.answer), c.flag) << c.comment;
}

}  // namespace
}  // namespace tb::setup
