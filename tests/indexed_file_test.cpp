#include "common/indexed_file.h"

#include <gtest/gtest.h>

#include "support/test_office.h"

namespace tb {
namespace {

ScoreRecord game(int team, int score) {
  return ScoreRecord(std::string(1, '3').append(digits_text(team, 3)).append(digits_text(score, 3)).append("000"));
}

// A pass that rewrites each record as it reads it must meet every record once, in key
// order, whoever else changes the file meanwhile.
TEST(IndexedFilePass, RewritingAsItGoesVisitsEveryRecordOnce) {
  struct Case {
    bool other_file_changes;  // a second open file rewrites a record ahead of the pass
    const char* comment;
  };
  const Case cases[] = {
      {false, "the pass alone: its own rewrites keep it stepping"},
      {true, "another file's rewrite ahead is seen when the pass gets there"},
  };
  for (const auto& c : cases) {
    testing::TestOffice office;
    ScoreFile setup(office.office());
    for (int team = 1; team <= 200; team += 2) setup.write(game(team, 0));
    ScoreFile pass(office.office()), other(office.office());
    pass.open_input_output();
    ScoreRecord record;
    std::vector<Amount> visited;
    while (pass.read_next(record).is_ok()) {
      Amount team = record.get(score::team_no);
      visited.push_back(team);
      if (c.other_file_changes && team == 51) other.rewrite(game(101, 7));
      if (team == 101 && c.other_file_changes) {
        EXPECT_EQ(record.get(score::first_team_score), "007") << c.comment;
      }
      record.put_raw(score::second_team_score, "999");
      ASSERT_TRUE(pass.rewrite(record).is_ok());
    }
    ASSERT_EQ(visited.size(), 100u) << c.comment;
    for (std::size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(visited[i], Amount(2 * i + 1)) << c.comment;
  }
}

}  // namespace
}  // namespace tb
