// A walk on the server asks for its records a batch at a time, never one a record, and a
// walk that skips ahead (an account's other dates) does not ask again for what its batch
// holds: the server's own count of index scans on the file shows how often it was asked.
#include <gtest/gtest.h>

#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/test_office.h"

namespace tb::testing {
namespace {

// The scans the server counted on the score file, once every connection to it has ended.
long scans_of_scores(const ServerDatabase& database) {
  database.exec("SELECT pg_stat_force_next_flush()");
  return std::stol(database.value("SELECT coalesce(idx_scan, 0) FROM pg_stat_user_tables WHERE relname = 'scorfile'"));
}

TEST(ServerWalk, RecordsComeABatchAtATime) {
  ServerDatabase database;
  const struct {
    const char* comment;
    int step;          // each walk starts at every step-th record (1: reads next only)
    long most_asked;   // index scans the walk may cost at most
  } cases[] = {
      {"read next over 5,000 records", 1, 8},
      {"a start every tenth record, each ahead of the batch's last", 10, 12},
  };
  for (const auto& c : cases) {
    { Office office = Office::create(database.address()); }
    long before = 0;
    {
      Office office = Office::open(database.address());
      ScoreFile scores(office);
      UnitOfWork unit(office);
      for (int n = 0; n < 5000; ++n) ASSERT_TRUE(scores.write(ScoreRecord(digits_text(n, 4) + "000000")).is_ok());
      unit.commit();
    }
    before = scans_of_scores(database);
    {
      Office office = Office::open(database.address());
      ScoreFile scores(office);
      ScoreRecord record;
      int met = 0;
      for (int n = 0; n < 5000; n += c.step) {
        if (c.step > 1) {
          ASSERT_TRUE(scores.start(digits_text(n, 4)).is_ok()) << c.comment;
        }
        ASSERT_TRUE(scores.read_next(record).is_ok()) << c.comment;
        EXPECT_EQ(record.bytes().substr(0, 4), digits_text(n, 4)) << c.comment;
        ++met;
      }
      EXPECT_EQ(met, 5000 / c.step) << c.comment;
    }
    EXPECT_LE(scans_of_scores(database) - before, c.most_asked) << c.comment;
    remove_office_files(database.address());
  }
}

}  // namespace
}  // namespace tb::testing
