/*
 * Checks which writes survive when one unit of work is nested in another and either may end
 * without a commit. Each case opens an outer unit, writes one score, then opens an inner unit in
 * its own block and writes a second. Leaving a block without commit undoes that unit's work, and
 * an inner commit still depends on the outer one. Both blocks close before the scores are read
 * back.
 */
#include "common/storage/unit_of_work.h"

#include <gtest/gtest.h>

#include "common/storage/indexed_file.h"
#include "support/test_office.h"

namespace tb {
namespace {

TEST(UnitOfWork, OnlyWhatIsCommittedReachesTheFiles) {
  struct Case {
    bool inner_commits, outer_commits;
    bool outer_kept, inner_kept;
    const char* comment;
  };
  const Case cases[] = {
      {true, true, true, true, "both committed"},
      {false, true, true, false, "an inner unit left uncommitted takes back only its own work"},
      {true, false, false, false, "the outer unit left uncommitted takes back everything"},
  };
  for (const auto& c : cases) {
    testing::TestOffice office;
    {
      UnitOfWork outer(office.office());
      ScoreFile scores(office.office());
      EXPECT_TRUE(scores.write(ScoreRecord("3001024020")).is_ok());
      {
        UnitOfWork inner(office.office());
        EXPECT_TRUE(scores.write(ScoreRecord("3003010007")).is_ok());
        if (c.inner_commits) inner.commit();
      }
      if (c.outer_commits) outer.commit();
    }
    // Opened after the outer unit has ended, so the reads show what the office kept and not work
    // still pending.
    ScoreFile scores(office.office());
    ScoreRecord record;
    EXPECT_EQ(scores.read("3001", record).is_ok(), c.outer_kept) << c.comment;
    EXPECT_EQ(scores.read("3003", record).is_ok(), c.inner_kept) << c.comment;
  }
}

}  // namespace
}  // namespace tb
