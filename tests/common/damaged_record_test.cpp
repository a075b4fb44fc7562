// A record of another length than its file's is found only in a damaged office: reading it
// is a storage failure that says so, never a record cut or padded to fit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "common/storage/indexed_file.h"
#include "common/storage/sequential_file.h"
#include "support/sqlite_office.h"
#include "support/test_office.h"

namespace tb {
namespace {

using ::testing::HasSubstr;

// SCORFILE: a 4-byte key in a 10-byte record. SOUTLN: records without keys.
void store_raw(testing::TestOffice& office, const std::string& sql) {
  // The SQL goes straight to the engine and not through the file classes, so a row can hold a key
  // or record whose length is not the one its file expects.
  testing::sqlite_engine(office.office()).exec(sql.c_str());
}

// Runs one read and hands back the text of the StorageError it throws.
std::string failure_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const StorageError& e) {
    return e.what();
  }
  // An empty text means the read ended without a StorageError; the substring checks of the callers
  // then fail, so undetected damage cannot pass as a good read.
  return "";
}

// Three cases damage the record and leave the key whole; the last has a full 10-byte record under
// a 2-byte key, so key and record lengths must each be checked.
TEST(DamagedRecord, AStoredRecordOfTheWrongLengthIsReportedAsDamage) {
  struct Case {
    const char* stored;  // SQL values (key, record) for SCORFILE
    const char* key;
    const char* found;
    const char* comment;
  } const cases[] = {
      {"(CAST('3001' AS BLOB), CAST('3001' AS BLOB))", "3001", "a SCORFILE record of 4 bytes where 10 belong",
       "cut short"},
      {"(CAST('3001' AS BLOB), x'')", "3001", "a SCORFILE record of 0 bytes where 10 belong", "empty"},
      {"(CAST('3001' AS BLOB), CAST('30010240201' AS BLOB))", "3001", "a SCORFILE record of 11 bytes where 10 belong",
       "one byte too long"},
      {"(CAST('30' AS BLOB), CAST('3001024020' AS BLOB))", "30", "a SCORFILE key of 2 bytes where 4 belong",
       "a short key"},
  };
  for (const auto& c : cases) {
    // A new office for each case leaves the damaged row alone in SCORFILE, so read_next has no
    // other record to meet first.
    testing::TestOffice office;
    store_raw(office, std::string("INSERT INTO SCORFILE (key, record) VALUES ") + c.stored);
    ScoreFile scores(office.office());
    ScoreRecord record;
    // The walk and the keyed read must both notice the damage; the keyed read asks for the key as
    // stored, even the short one.
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"read next", [&] { scores.read_next(record).not_tested(); }},
        {"read by key", [&] { scores.read(c.key, record).not_tested(); }},
    };
    for (const auto& [how, read] : reads) {
      // Puts the walk back at the start, so that neither way of reading depends on where the one
      // before it left the file.
      scores.rewind();
      const std::string message = failure_of(read);
      EXPECT_THAT(message, HasSubstr("the office at " + office.db_path().string() + " is damaged"))
          << c.comment << ", " << how;
      EXPECT_THAT(message, HasSubstr(c.found)) << c.comment << ", " << how;
    }
  }
}

TEST(DamagedRecord, ASequentialRecordOfTheWrongLengthIsReportedAsDamage) {
  testing::TestOffice office;
  store_raw(office, "INSERT INTO SOUTLN (record) VALUES (x'')");
  SequentialFile listing(office.office(), kListingFileKind);
  // The read gets only a pointer, so the buffer must already have the full record length of the
  // file kind.
  std::string record(kListingFileKind.record_length, ' ');
  const std::string message = failure_of([&] { listing.read(record.data()).not_tested(); });
  EXPECT_THAT(message, HasSubstr("is damaged"));
  EXPECT_THAT(message, HasSubstr("a SOUTLN record of 0 bytes where " +
                                 std::to_string(kListingFileKind.record_length) + " belong"));
}

}  // namespace
}  // namespace tb
