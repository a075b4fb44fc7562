// The indexed files on SQLite behave as the programs' indexed files do: the statuses of
// every operation, byte-by-byte key order, positioning, and a pass that reads next while
// it rewrites, deletes and adds records visits every record in key order exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/test_office.h"

namespace tb {
namespace {

// SCORFILE records: a 4-byte key and 6 bytes after it.
std::string score(std::string_view key, std::string_view rest = "000000") {
  return std::string(key) + std::string(rest);
}

enum class Op { kRead, kStartEqual, kStartNotLess, kNext, kPrevious, kWrite, kRewrite, kErase, kEmpty };

struct Step {
  Op op;
  std::string key;       // the key given (write and rewrite: of the record given)
  std::string status;    // the status expected
  std::string returned;  // the key of the record a read returns
};

TEST(IndexedFile, OperationsAnswerWithTheirStatuses) {
  struct Case {
    const char* comment;
    std::vector<Step> steps;  // on a file holding 1101, 1103, 1105
  };
  const Case cases[] = {
      {"read by key", {{Op::kRead, "1103", "00", "1103"}}},
      {"read of an absent key", {{Op::kRead, "1102", "23", ""}}},
      {"read next from the open: the first record", {{Op::kNext, "", "00", "1101"}}},
      {"read by key, then next and past the end",
       {{Op::kRead, "1103", "00", "1103"}, {Op::kNext, "", "00", "1105"}, {Op::kNext, "", "10", ""}}},
      {"read previous across the first record",
       {{Op::kRead, "1103", "00", "1103"}, {Op::kPrevious, "", "00", "1101"}, {Op::kPrevious, "", "10", ""}}},
      {"start equal at an absent key", {{Op::kStartEqual, "1102", "23", ""}}},
      {"start equal, then read next returns that record",
       {{Op::kStartEqual, "1103", "00", ""}, {Op::kNext, "", "00", "1103"}, {Op::kNext, "", "00", "1105"}}},
      {"start not less than, between two records",
       {{Op::kStartNotLess, "1102", "00", ""}, {Op::kNext, "", "00", "1103"}}},
      {"read previous after start returns the record start found",
       {{Op::kStartNotLess, "1102", "00", ""}, {Op::kPrevious, "", "00", "1103"}, {Op::kPrevious, "", "00", "1101"}}},
      {"start not less than, past the last record", {{Op::kStartNotLess, "1106", "23", ""}}},
      {"a duplicate write is refused", {{Op::kWrite, "1103", "22", ""}, {Op::kRead, "1103", "00", "1103"}}},
      {"a new key is written", {{Op::kWrite, "1104", "00", ""}, {Op::kRead, "1104", "00", "1104"}}},
      {"a rewrite of an absent key is refused and writes nothing",
       {{Op::kRewrite, "1102", "23", ""}, {Op::kRead, "1102", "23", ""}}},
      {"a rewrite of a present key", {{Op::kRewrite, "1105", "00", ""}}},
      {"a delete of an absent key", {{Op::kErase, "1102", "23", ""}}},
      {"a delete, then the key is gone",
       {{Op::kErase, "1103", "00", ""}, {Op::kRead, "1103", "23", ""}, {Op::kStartEqual, "1103", "23", ""}}},
      {"empty removes every record", {{Op::kEmpty, "", "", ""}, {Op::kNext, "", "10", ""}}},
  };
  for (const auto& c : cases) {
    testing::TestOffice test;
    ScoreFile file(test.office());
    for (const char* key : {"1101", "1103", "1105"}) EXPECT_TRUE(file.write(ScoreRecord(score(key))).is_ok());
    file.rewind();
    int n = 0;
    for (const auto& step : c.steps) {
      ++n;
      ScoreRecord record(score("????"));
      FileStatus status = FileStatus::ok();
      switch (step.op) {
        case Op::kRead: status = file.read(step.key, record); break;
        case Op::kStartEqual: status = file.start(step.key); break;
        case Op::kStartNotLess: status = file.start(step.key, IndexedFile::StartMode::kNotLessThan); break;
        case Op::kNext: status = file.read_next(record); break;
        case Op::kPrevious: status = file.read_previous(record); break;
        case Op::kWrite: status = file.write(ScoreRecord(score(step.key, "111111"))); break;
        case Op::kRewrite: status = file.rewrite(ScoreRecord(score(step.key, "222222"))); break;
        case Op::kErase: status = file.erase(step.key); break;
        case Op::kEmpty: file.empty(); continue;
      }
      EXPECT_EQ(status.code(), step.status) << c.comment << ", step " << n;
      if (!step.returned.empty()) {
        EXPECT_EQ(record.raw(score::score_key), step.returned) << c.comment << ", step " << n;
      }
    }
  }
}

TEST(IndexedFile, KeysSortByteByByteWhateverTheBytes) {
  const std::vector<std::string> keys = {
      std::string("\xFF\x00\x01\x02", 4), "\x80" "abc", "\x7F" "zzz", "0000", " 000",
      std::string("\x00\x00\x00\x01", 4), "A\xC3\xA9z", "Aa00", "a000", std::string("\x81\x00zz", 4)};
  testing::TestOffice test;
  ScoreFile file(test.office());
  for (const auto& key : keys) ASSERT_TRUE(file.write(ScoreRecord(score(key))).is_ok());
  std::vector<std::string> expected = keys;
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
  });
  file.rewind();
  std::vector<std::string> forward, backward;
  ScoreRecord record;
  while (file.read_next(record).is_ok()) forward.emplace_back(record.raw(score::score_key));
  EXPECT_EQ(forward, expected) << "read next runs in unsigned byte order";
  backward.emplace_back(record.raw(score::score_key));
  while (file.read_previous(record).is_ok()) backward.emplace_back(record.raw(score::score_key));
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, expected) << "read previous runs the same order back";
}

// A pass over a file that reads next and changes the file as it goes, once through the file
// and once through the model of an indexed file: the next record is the first one whose
// key is greater than the current record's, whatever happened to the current record.
TEST(IndexedFile, ReadNextVisitsEveryRecordOnceWhileThePassChangesTheFile) {
  testing::TestOffice test;
  auto key_of = [](int n) { return "K" + digits_text(n, 3); };
  std::set<std::string> model;
  {
    ScoreFile file(test.office());
    for (int n = 0; n < 100; n += 2) {
      EXPECT_TRUE(file.write(ScoreRecord(score(key_of(n)))).is_ok());
      model.insert(key_of(n));
    }
  }
  ScoreFile pass(test.office()), other(test.office());
  std::vector<std::string> visited, expected;
  ScoreRecord record;
  while (pass.read_next(record).is_ok()) {
    std::string key(record.raw(score::score_key));
    visited.push_back(key);
    ASSERT_LT(visited.size(), 1000u) << "the pass does not move on";
    int n = std::stoi(key.substr(1));
    if (n % 2 == 1) continue;  // a record this pass added
    switch (n % 10) {
      case 0:  // rewrite the current record
        record.set(score::first_team_score, "999");
        ASSERT_TRUE(pass.rewrite(record).is_ok());
        break;
      case 2:  // delete the current record
        ASSERT_TRUE(pass.erase(key).is_ok());
        break;
      case 4:  // another file object deletes the record after it
        if (other.erase(key_of(n + 2)).is_ok()) model.erase(key_of(n + 2));
        break;
      case 8: {  // one added ahead (met next) and one behind (never met)
        ASSERT_TRUE(other.write(ScoreRecord(score(key_of(n + 1)))).is_ok());
        ASSERT_TRUE(other.write(ScoreRecord(score(key_of(n - 1)))).is_ok());
        model.insert(key_of(n + 1));
        break;
      }
      case 6: {  // a unit that deletes the next record and is rolled back changes nothing
        UnitOfWork unit(test.office());
        ASSERT_TRUE(other.erase(key_of(n + 2)).is_ok());
        break;
      }
    }
  }
  for (const auto& key : model) expected.push_back(key);
  EXPECT_EQ(visited, expected);
}

TEST(IndexedFile, AChangeDuringAPassIsOnDiskAtOnce) {
  testing::TestOffice test;
  ScoreFile pass(test.office());
  for (const char* key : {"1101", "1103", "1105"}) EXPECT_TRUE(pass.write(ScoreRecord(score(key))).is_ok());
  ScoreRecord record;
  ASSERT_TRUE(pass.read_next(record).is_ok());  // the pass now has a statement stepping
  record.set(score::first_team_score, "007");
  ASSERT_TRUE(pass.rewrite(record).is_ok());
  {
    UnitOfWork unit(test.office());
    ASSERT_TRUE(pass.write(ScoreRecord(score("1107"))).is_ok());
    unit.commit();
  }
  Office reader = Office::open(test.db_path());
  ScoreFile seen(reader);
  ScoreRecord back;
  ASSERT_TRUE(seen.read("1101", back).is_ok());
  EXPECT_EQ(back.raw(score::first_team_score), "007") << "a rewrite outside a unit";
  EXPECT_TRUE(seen.read("1107", back).is_ok()) << "a committed unit";
}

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
    for (int team = 1; team <= 200; team += 2) EXPECT_TRUE(setup.write(game(team, 0)).is_ok());
    ScoreFile pass(office.office()), other(office.office());
    ScoreRecord record;
    std::vector<Amount> visited;
    while (pass.read_next(record).is_ok()) {
      Amount team = record.get(score::team_no);
      visited.push_back(team);
      if (c.other_file_changes && team == 51) {
        EXPECT_TRUE(other.rewrite(game(101, 7)).is_ok());
      }
      if (team == 101 && c.other_file_changes) {
        EXPECT_EQ(record.get(score::first_team_score), "007") << c.comment;
      }
      record.put_raw(score::second_team_score, "999");
      EXPECT_TRUE(pass.rewrite(record).is_ok()) << c.comment;
    }
    EXPECT_EQ(visited.size(), 100u) << c.comment;
    for (std::size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(visited[i], Amount(2 * i + 1)) << c.comment;
  }
}

// A start stands on the record it found; whatever changes the file before the next read,
// the read returns the record standing there then.
TEST(IndexedFile, AChangeBetweenAStartAndTheNextReadIsSeen) {
  struct Case {
    const char* comment;
    std::function<FileStatus(ScoreFile& other)> change;  // after start not less than 1102
    std::string next;                                     // the record read next
  };
  const Case cases[] = {
      {"nothing changed: the record found", [](ScoreFile&) { return FileStatus::ok(); }, "1103000000"},
      {"the record found was deleted: the one after it", [](ScoreFile& other) { return other.erase("1103"); },
       "1105000000"},
      {"the record found was rewritten: the new one",
       [](ScoreFile& other) { return other.rewrite(ScoreRecord(score("1103", "222222"))); }, "1103222222"},
      {"a record was added between the key and the record found: still the record found",
       [](ScoreFile& other) { return other.write(ScoreRecord(score("1102", "111111"))); }, "1103000000"},
  };
  for (const auto& c : cases) {
    for (bool in_unit : {false, true}) {
      SCOPED_TRACE(std::string(c.comment) + (in_unit ? ", inside a unit" : ""));
      testing::TestOffice test;
      ScoreFile file(test.office()), other(test.office());
      for (const char* key : {"1101", "1103", "1105"}) EXPECT_TRUE(file.write(ScoreRecord(score(key))).is_ok());
      std::optional<UnitOfWork> unit;
      if (in_unit) unit.emplace(test.office());
      EXPECT_TRUE(file.start("1102", IndexedFile::StartMode::kNotLessThan).is_ok()) << c.comment;
      EXPECT_TRUE(c.change(other).is_ok()) << c.comment;
      ScoreRecord record;
      EXPECT_TRUE(file.read_next(record).is_ok()) << c.comment;
      EXPECT_EQ(record.bytes(), c.next) << c.comment << (in_unit ? ", inside a unit" : "");
    }
  }
}

}  // namespace
}  // namespace tb
