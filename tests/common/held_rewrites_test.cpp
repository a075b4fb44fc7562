// A pass that rewrites or deletes the record it has just read, inside a unit of work, has its
// rewrites and deletes held and written in runs. Whatever else touches the file in between
// (the pass itself or another open file), every access sees every change made before it, the
// pass meets each record once in key order, a rollback takes the held changes back, and the
// unit's commit writes them all. Each case runs with runs of 1, 2 and 3 records and with the
// office's own, so every boundary of a run falls before, on and after the access in between.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/storage/indexed_file.h"
#include "support/beneath_the_files.h"
#include "common/storage/unit_of_work.h"
#include "support/test_office.h"

namespace tb {
namespace {

constexpr std::size_t kRunLimits[] = {1, 2, 3, 4096};

// SCORFILE records: a 4-byte key, then a 6-digit count of the pass's rewrites.
ScoreRecord counted(std::string_view key, std::string_view count) { return ScoreRecord(std::string(key) + std::string(count)); }

// K000, K002, ... K018, every count zero.
void fill(Office& office) {
  ScoreFile file(office);
  for (int n = 0; n <= 18; n += 2) ASSERT_TRUE(file.write(counted("K" + digits_text(n, 3), "000000")).is_ok());
}

// Every record of the file as key -> count, read through a second connection.
std::map<std::string, std::string> committed(const testing::TestOffice& test) {
  Office reader = Office::open(test.db_path());
  ScoreFile file(reader);
  std::map<std::string, std::string> records;
  ScoreRecord record;
  while (file.read_next(record).is_ok()) records[std::string(record.bytes().substr(0, 4))] = std::string(record.bytes().substr(4));
  return records;
}

// A pass: read next to the end, changing each record as `change` does; after the record
// `at`, once, the access in between. Returns the records it met.
using Change = std::function<void(ScoreFile& pass, std::string_view key, std::string_view count)>;
std::vector<std::string> changing_pass(ScoreFile& pass, std::string_view at, const std::function<void()>& between,
                                       const Change& change) {
  std::vector<std::string> visited;
  ScoreRecord record;
  bool done = false;
  while (pass.read_next(record).is_ok()) {
    std::string key(record.bytes().substr(0, 4));
    visited.push_back(key + std::string(record.bytes().substr(4)));
    if (visited.size() > 40) break;  // the pass does not move on
    change(pass, key, record.bytes().substr(4));
    if (key == at && !done) {
      done = true;
      between();
    }
  }
  return visited;
}

// The counting pass: each record rewritten with its count plus one.
std::vector<std::string> counting_pass(ScoreFile& pass, std::string_view at, const std::function<void()>& between) {
  return changing_pass(pass, at, between, [](ScoreFile& pass, std::string_view key, std::string_view count) {
    EXPECT_TRUE(pass.rewrite(counted(key, digits_text(std::stoi(std::string(count)) + 1, 6))).is_ok());
  });
}

// What one pass over a fresh file met, what the access in between returned, and the file
// its committed unit left.
struct PassRun {
  std::string seen;
  std::vector<std::string> visited;
  std::map<std::string, std::string> after;
};
using Pass = std::vector<std::string> (*)(ScoreFile& pass, std::string_view at, const std::function<void()>& between);
using Between = std::function<std::string(ScoreFile& pass, ScoreFile& other)>;

// The pass in one unit, with runs of `limit` records; after K004, `between` with a second
// file open on the same records.
PassRun run_pass(Pass pass_over, std::size_t limit, const Between& between) {
  testing::TestOffice test;
  fill(test.office());
  testing::set_held_run_limit(test.office(), limit);
  ScoreFile pass(test.office()), other(test.office());
  PassRun run;
  {
    UnitOfWork unit(test.office());
    run.visited = pass_over(pass, "K004", [&] { run.seen = between(pass, other); });
    unit.commit();
  }
  run.after = committed(test);
  return run;
}

std::map<std::string, std::string> all_counted_once() {
  std::map<std::string, std::string> records;
  for (int n = 0; n <= 18; n += 2) records["K" + digits_text(n, 3)] = "000001";
  return records;
}

// The visits of a pass over the ten records, each met once with count zero.
std::vector<std::string> each_once_from(int first) {
  std::vector<std::string> visits;
  for (int n = first; n <= 18; n += 2) visits.push_back("K" + digits_text(n, 3) + "000000");
  return visits;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A case of an access between the changes of a pass: after the pass changed K004, what
// happens and what it returns (the record read, as key and count, or the status), the
// records the pass met, and the changes to what the pass alone leaves (an empty count: the
// record is gone).
struct BetweenCase {
  const char* comment;
  Between between;
  std::string seen;
  std::vector<std::string> visited;
  std::map<std::string, std::string> after;
};

std::string read(ScoreFile& file, std::string_view key) {
  ScoreRecord record;
  return file.read(key, record).is_ok() ? std::string(record.bytes()) : "not found";
}

std::string next(ScoreFile& file) {
  ScoreRecord record;
  return file.read_next(record).is_ok() ? std::string(record.bytes()) : "end";
}

TEST(HeldRewrites, EveryAccessBetweenTheRewritesOfAPassSeesThem) {
  using Case = BetweenCase;
  const std::vector<std::string> first_three = {"K000000000", "K002000000", "K004000000"};
  const std::vector<std::string> all = each_once_from(0);
  const Case cases[] = {
      {"another file reads a record the pass rewrote",
       [&](ScoreFile&, ScoreFile& other) { return read(other, "K002"); }, "K002000001", all, {}},
      {"another file reads next from the start",
       [&](ScoreFile&, ScoreFile& other) { return next(other); }, "K000000001", all, {}},
      {"another file starts at the record just rewritten and reads it",
       [&](ScoreFile&, ScoreFile& other) { return other.start("K004").is_ok() ? next(other) : "23"; },
       "K004000001", all, {}},
      {"the pass reads an earlier record by key and goes on after it, meeting its last record again",
       [&](ScoreFile& pass, ScoreFile&) { return read(pass, "K002"); }, "K002000001",
       joined(first_three, joined({"K004000001"}, each_once_from(6))), {{"K004", "000002"}}},
      {"the pass reads back one record",
       [&](ScoreFile& pass, ScoreFile&) {
         ScoreRecord record;
         return pass.read_previous(record).is_ok() ? std::string(record.bytes()) : "10";
       },
       "K002000001", joined(first_three, joined({"K004000001"}, each_once_from(6))), {{"K004", "000002"}}},
      {"the pass starts back at a record it rewrote",
       [&](ScoreFile& pass, ScoreFile&) { return std::string(pass.start("K002").code()); }, "00",
       joined(first_three, joined({"K002000001", "K004000001"}, each_once_from(6))),
       {{"K002", "000002"}, {"K004", "000002"}}},
      {"the pass starts ahead of what it rewrote, past two records",
       [&](ScoreFile& pass, ScoreFile&) {
         return std::string(pass.start("K009", IndexedFile::StartMode::kNotLessThan).code());
       },
       "00", joined(first_three, each_once_from(10)), {{"K006", "000000"}, {"K008", "000000"}}},
      {"the pass rewrites its record a second time: the second one stays",
       [&](ScoreFile& pass, ScoreFile&) { return std::string(pass.rewrite(counted("K004", "000009")).code()); }, "00",
       all, {{"K004", "000009"}}},
      {"another file writes a record just ahead: the pass meets it",
       [&](ScoreFile&, ScoreFile& other) { return std::string(other.write(counted("K005", "000000")).code()); }, "00",
       joined(first_three, joined({"K005000000"}, each_once_from(6))), {{"K005", "000001"}}},
      {"another file writes a record behind: the pass never meets it",
       [&](ScoreFile&, ScoreFile& other) { return std::string(other.write(counted("K003", "000000")).code()); }, "00",
       all, {{"K003", "000000"}}},
      {"another file rewrites the next record: the pass meets the new one",
       [&](ScoreFile&, ScoreFile& other) { return std::string(other.rewrite(counted("K006", "000005")).code()); }, "00",
       joined(first_three, joined({"K006000005"}, each_once_from(8))), {{"K006", "000006"}}},
      {"another file rewrites a record the pass rewrote",
       [&](ScoreFile&, ScoreFile& other) { return std::string(other.rewrite(counted("K002", "000007")).code()); }, "00",
       all, {{"K002", "000007"}}},
      {"the pass deletes the next record",
       [&](ScoreFile& pass, ScoreFile&) { return std::string(pass.erase("K006").code()); }, "00",
       joined(first_three, each_once_from(8)), {{"K006", ""}}},
      {"another file deletes a record the pass rewrote",
       [&](ScoreFile&, ScoreFile& other) { return std::string(other.erase("K002").code()); }, "00", all,
       {{"K002", ""}}},
  };
  for (std::size_t limit : kRunLimits) {
    for (const auto& c : cases) {
      const PassRun run = run_pass(counting_pass, limit, c.between);
      std::string label = std::string(c.comment) + ", runs of " + std::to_string(limit);
      EXPECT_EQ(run.seen, c.seen) << label;
      EXPECT_EQ(run.visited, c.visited) << label;
      std::map<std::string, std::string> after = all_counted_once();
      for (const auto& [key, count] : c.after) {
        if (count.empty()) after.erase(key); else after[key] = count;
      }
      EXPECT_EQ(run.after, after) << label;
    }
  }
}

TEST(HeldRewrites, OnlyACommittedUnitKeepsThem) {
  struct Case {
    bool inner_commits, outer_commits;
    std::string k000, k008, k016;  // the counts after: before, inside and after the inner unit
    const char* comment;
  };
  const Case cases[] = {
      {true, true, "000001", "000001", "000001", "both units committed"},
      {false, true, "000001", "000000", "000001", "the inner unit rolled back takes back only its own rewrites"},
      {true, false, "000000", "000000", "000000", "the outer unit rolled back takes back everything"},
  };
  for (std::size_t limit : kRunLimits) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.comment) + ", runs of " + std::to_string(limit));
      testing::TestOffice test;
      fill(test.office());
      testing::set_held_run_limit(test.office(), limit);
      ScoreFile pass(test.office());
      ScoreRecord record;
      auto count_on = [&](int last) {
        while (pass.read_next(record).is_ok()) {
          std::string key(record.bytes().substr(0, 4));
          ASSERT_TRUE(pass.rewrite(counted(key, digits_text(std::stoi(std::string(record.bytes().substr(4))) + 1, 6))).is_ok());
          if (key == "K" + digits_text(last, 3)) return;
        }
      };
      {
        UnitOfWork outer(test.office());
        count_on(4);
        {
          UnitOfWork inner(test.office());
          count_on(10);
          if (c.inner_commits) inner.commit();
        }
        count_on(18);
        if (c.outer_commits) outer.commit();
      }
      std::map<std::string, std::string> after = committed(test);
      std::string label = std::string(c.comment) + ", runs of " + std::to_string(limit);
      EXPECT_EQ(after["K000"], c.k000) << label;
      EXPECT_EQ(after["K004"], c.k000) << label;
      EXPECT_EQ(after["K006"], c.k008) << label;
      EXPECT_EQ(after["K008"], c.k008) << label;
      EXPECT_EQ(after["K010"], c.k008) << label;
      EXPECT_EQ(after["K012"], c.k016) << label;
      EXPECT_EQ(after["K016"], c.k016) << label;
      EXPECT_EQ(after["K018"], c.k016) << label;
    }
  }
}

// The file object of the pass starts over, or goes away and another is opened, while its
// rewrites or deletes are held: the file read next from its start shows them.
TEST(HeldRewrites, AFileOpenedAfterThePassReadsItsRewrites) {
  struct Case {
    const char* comment;
    Change change;  // of each of the first three records
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"rewritten", [](ScoreFile& pass, std::string_view key, std::string_view) {
         ASSERT_TRUE(pass.rewrite(counted(key, "000001")).is_ok());
       },
       joined({"K000000001", "K002000001", "K004000001"}, each_once_from(6))},
      {"deleted", [](ScoreFile& pass, std::string_view key, std::string_view) { ASSERT_TRUE(pass.erase(key).is_ok()); },
       each_once_from(6)},
  };
  for (const auto& c : cases) {
    for (bool same_file : {true, false}) {
      testing::TestOffice test;
      fill(test.office());
      UnitOfWork unit(test.office());
      auto pass = std::make_unique<ScoreFile>(test.office());
      ScoreRecord record;
      for (int n = 0; n < 3 && pass->read_next(record).is_ok(); ++n)
        c.change(*pass, record.bytes().substr(0, 4), record.bytes().substr(4));
      if (same_file) {
        pass->rewind();
      } else {
        pass.reset();
        pass = std::make_unique<ScoreFile>(test.office());  // perhaps where the first one was
      }
      std::vector<std::string> seen;
      while (pass->read_next(record).is_ok()) seen.emplace_back(record.bytes());
      EXPECT_EQ(seen, c.expected) << c.comment << (same_file ? ", the pass rewound" : ", a new file");
      unit.commit();
    }
  }
}

// A held rewrite whose record is gone when its run is written (only a change behind the
// files' back could do it) fails the unit instead of being lost unseen.
TEST(HeldRewrites, ARewriteThatFindsNoRecordFailsTheUnit) {
  testing::TestOffice test;
  fill(test.office());
  {
    ScoreFile pass(test.office());
    UnitOfWork unit(test.office());
    ScoreRecord record;
    ASSERT_TRUE(pass.read_next(record).is_ok());
    ASSERT_TRUE(pass.read_next(record).is_ok());
    ASSERT_TRUE(pass.rewrite(counted("K002", "000001")).is_ok());
    testing::delete_behind_the_engine(test.office(), "SCORFILE", "K002");
    EXPECT_THROW(unit.commit(), StorageError);
  }
  std::map<std::string, std::string> expected;
  for (int n = 0; n <= 18; n += 2) expected["K" + digits_text(n, 3)] = "000000";
  EXPECT_EQ(committed(test), expected) << "the failed unit left the file as it was";
}

// The deleting pass (the purge): every record deleted but K006 and K012, so that a run's
// range spans records the pass keeps.
std::vector<std::string> deleting_pass(ScoreFile& pass, std::string_view at, const std::function<void()>& between) {
  return changing_pass(pass, at, between, [](ScoreFile& pass, std::string_view key, std::string_view) {
    if (key != "K006" && key != "K012") {
      EXPECT_TRUE(pass.erase(key).is_ok()) << key;
    }
  });
}

TEST(HeldDeletes, EveryAccessBetweenTheDeletesOfAPassSeesThem) {
  using Case = BetweenCase;
  auto code = [](FileStatus status) { return std::string(status.code()); };
  const std::vector<std::string> all = each_once_from(0);
  const std::vector<std::string> first_three = {"K000000000", "K002000000", "K004000000"};
  const Case cases[] = {
      {"another file reads the record just deleted",
       [&](ScoreFile&, ScoreFile& other) { return read(other, "K004"); }, "not found", all, {}},
      {"another file reads an earlier record the pass deleted",
       [&](ScoreFile&, ScoreFile& other) { return read(other, "K000"); }, "not found", all, {}},
      {"another file reads next from the start: the first record kept",
       [&](ScoreFile&, ScoreFile& other) { return next(other); }, "K006000000", all, {}},
      {"another file starts at the record just deleted",
       [&](ScoreFile&, ScoreFile& other) { return code(other.start("K004")); }, "23", all, {}},
      {"another file starts not less than a deleted record and reads the next one kept",
       [&](ScoreFile&, ScoreFile& other) {
         return other.start("K001", IndexedFile::StartMode::kNotLessThan).is_ok() ? next(other) : "23";
       },
       "K006000000", all, {}},
      {"the pass deletes its record a second time",
       [&](ScoreFile& pass, ScoreFile&) { return code(pass.erase("K004")); }, "23", all, {}},
      {"the pass rewrites the record it deleted",
       [&](ScoreFile& pass, ScoreFile&) { return code(pass.rewrite(counted("K004", "000009"))); }, "23", all, {}},
      {"the pass reads the record it deleted by key and goes on after it",
       [&](ScoreFile& pass, ScoreFile&) { return read(pass, "K004"); }, "not found", all, {}},
      {"the pass reads back: nothing before it is left",
       [&](ScoreFile& pass, ScoreFile&) {
         ScoreRecord record;
         return pass.read_previous(record).is_ok() ? std::string(record.bytes()) : "10";
       },
       "10", all, {}},
      {"the pass deletes an earlier record it deleted",
       [&](ScoreFile& pass, ScoreFile&) { return code(pass.erase("K002")); }, "23", all, {}},
      {"the pass starts ahead of what it deleted, past two records",
       [&](ScoreFile& pass, ScoreFile&) { return code(pass.start("K009", IndexedFile::StartMode::kNotLessThan)); },
       "00", joined(first_three, each_once_from(10)), {{"K008", "000000"}}},
      {"another file writes a record just ahead: the pass meets it",
       [&](ScoreFile&, ScoreFile& other) { return code(other.write(counted("K005", "000000"))); }, "00",
       joined(first_three, joined({"K005000000"}, each_once_from(6))), {}},
      {"another file writes the deleted record again: the pass, past it, leaves it",
       [&](ScoreFile&, ScoreFile& other) { return code(other.write(counted("K004", "000003"))); }, "00", all,
       {{"K004", "000003"}}},
      {"another file rewrites a record the pass deleted",
       [&](ScoreFile&, ScoreFile& other) { return code(other.rewrite(counted("K002", "000007"))); }, "23", all, {}},
      {"another file rewrites a record the pass keeps, ahead: the pass meets the new one",
       [&](ScoreFile&, ScoreFile& other) { return code(other.rewrite(counted("K006", "000005"))); }, "00",
       joined(first_three, joined({"K006000005"}, each_once_from(8))), {{"K006", "000005"}}},
      {"another file deletes a record the pass deleted",
       [&](ScoreFile&, ScoreFile& other) { return code(other.erase("K000")); }, "23", all, {}},
      {"another file deletes a record ahead: the pass never meets it",
       [&](ScoreFile&, ScoreFile& other) { return code(other.erase("K008")); }, "00",
       joined(first_three, joined({"K006000000"}, each_once_from(10))), {}},
  };
  for (std::size_t limit : kRunLimits) {
    for (const auto& c : cases) {
      const PassRun run = run_pass(deleting_pass, limit, c.between);
      std::string label = std::string(c.comment) + ", runs of " + std::to_string(limit);
      EXPECT_EQ(run.seen, c.seen) << label;
      EXPECT_EQ(run.visited, c.visited) << label;
      std::map<std::string, std::string> after = {{"K006", "000000"}, {"K012", "000000"}};
      for (const auto& [key, count] : c.after) {
        if (count.empty()) after.erase(key); else after[key] = count;
      }
      EXPECT_EQ(run.after, after) << label;
    }
  }
}

// A pass that rewrites some records and deletes others as it reads: every change lands,
// whatever the runs, and one record rewritten then deleted is gone.
TEST(HeldDeletes, RewritesAndDeletesOfOnePassAllLand) {
  for (std::size_t limit : kRunLimits) {
    testing::TestOffice test;
    fill(test.office());
    testing::set_held_run_limit(test.office(), limit);
    ScoreFile pass(test.office());
    std::vector<std::string> visited;
    {
      UnitOfWork unit(test.office());
      ScoreRecord record;
      while (pass.read_next(record).is_ok() && visited.size() < 40) {
        std::string key(record.bytes().substr(0, 4));
        visited.push_back(key);
        // K000, K004, K008, K012, K016 deleted (K008 after a rewrite); K002, K006... counted once.
        if (key == "K008") {
          EXPECT_TRUE(pass.rewrite(counted(key, "000005")).is_ok());
        }
        if (key == "K000" || key == "K004" || key == "K008" || key == "K012" || key == "K016") {
          EXPECT_TRUE(pass.erase(key).is_ok()) << key;
        }
        else
          EXPECT_TRUE(pass.rewrite(counted(key, "000001")).is_ok()) << key;
      }
      unit.commit();
    }
    std::string label = "runs of " + std::to_string(limit);
    EXPECT_EQ(visited, (std::vector<std::string>{"K000", "K002", "K004", "K006", "K008", "K010", "K012", "K014",
                                                 "K016", "K018"}))
        << label;
    const std::map<std::string, std::string> after = {
        {"K002", "000001"}, {"K006", "000001"}, {"K010", "000001"}, {"K014", "000001"}, {"K018", "000001"}};
    EXPECT_EQ(committed(test), after) << label;
  }
}

TEST(HeldDeletes, OnlyACommittedUnitKeepsThem) {
  struct Case {
    bool inner_commits, outer_commits;
    std::vector<std::string> left;
    const char* comment;
  };
  const Case cases[] = {
      {true, true, {}, "both units committed"},
      {false, true, {"K006", "K008", "K010"}, "the inner unit rolled back takes back only its own deletes"},
      {true, false, {"K000", "K002", "K004", "K006", "K008", "K010", "K012", "K014", "K016", "K018"},
       "the outer unit rolled back takes back everything"},
  };
  for (std::size_t limit : kRunLimits) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.comment) + ", runs of " + std::to_string(limit));
      testing::TestOffice test;
      fill(test.office());
      testing::set_held_run_limit(test.office(), limit);
      ScoreFile pass(test.office());
      ScoreRecord record;
      auto delete_up_to = [&](int last) {
        while (pass.read_next(record).is_ok()) {
          std::string key(record.bytes().substr(0, 4));
          ASSERT_TRUE(pass.erase(key).is_ok()) << key;
          if (key == "K" + digits_text(last, 3)) return;
        }
      };
      {
        UnitOfWork outer(test.office());
        delete_up_to(4);
        {
          UnitOfWork inner(test.office());
          delete_up_to(10);
          if (c.inner_commits) inner.commit();
        }
        delete_up_to(18);
        if (c.outer_commits) outer.commit();
      }
      std::vector<std::string> left;
      for (const auto& [key, count] : committed(test)) left.push_back(key);
      EXPECT_EQ(left, c.left) << c.comment << ", runs of " << limit;
    }
  }
}

// A held delete whose record is gone when its run is written (only a change behind the
// files' back could do it) fails the unit instead of counting a delete that never happened.
TEST(HeldDeletes, ADeleteThatFindsNoRecordFailsTheUnit) {
  testing::TestOffice test;
  fill(test.office());
  {
    ScoreFile pass(test.office());
    UnitOfWork unit(test.office());
    ScoreRecord record;
    ASSERT_TRUE(pass.read_next(record).is_ok());
    ASSERT_TRUE(pass.erase("K000").is_ok());
    ASSERT_TRUE(pass.read_next(record).is_ok());
    ASSERT_TRUE(pass.erase("K002").is_ok());
    testing::delete_behind_the_engine(test.office(), "SCORFILE", "K002");
    EXPECT_THROW(unit.commit(), StorageError);
  }
  std::map<std::string, std::string> expected;
  for (int n = 0; n <= 18; n += 2) expected["K" + digits_text(n, 3)] = "000000";
  EXPECT_EQ(committed(test), expected) << "the failed unit left the file as it was";
}

// Two files stand on the same record, read by both before either changed it; the first one
// deletes it: for the second it is gone, whether it deletes or rewrites it.
TEST(HeldDeletes, ARecordDeletedByOneFileIsGoneForAnotherStandingOnIt) {
  const std::function<FileStatus(ScoreFile&)> changes[] = {
      [](ScoreFile& second) { return second.erase("K000"); },
      [](ScoreFile& second) { return second.rewrite(counted("K000", "000004")); },
  };
  for (std::size_t limit : kRunLimits) {
    for (const auto& change : changes) {
      SCOPED_TRACE(std::string(&change == &changes[0] ? "deleted" : "rewritten") + " by the second, runs of " +
                   std::to_string(limit));
      testing::TestOffice test;
      fill(test.office());
      testing::set_held_run_limit(test.office(), limit);
      ScoreFile first(test.office()), second(test.office());
      ScoreRecord record;
      {
        UnitOfWork unit(test.office());
        ASSERT_TRUE(first.read_next(record).is_ok());
        ASSERT_TRUE(second.read_next(record).is_ok());
        ASSERT_TRUE(first.erase("K000").is_ok());
        EXPECT_EQ(change(second), FileStatus::not_found()) << "runs of " << limit;
        ASSERT_TRUE(second.read_next(record).is_ok());
        EXPECT_EQ(record.bytes(), "K002000000") << "runs of " << limit;
        unit.commit();
      }
      std::map<std::string, std::string> expected;
      for (int n = 2; n <= 18; n += 2) expected["K" + digits_text(n, 3)] = "000000";
      EXPECT_EQ(committed(test), expected) << "runs of " << limit;
    }
  }
}

}  // namespace
}  // namespace tb
