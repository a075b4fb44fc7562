// Two terminals writing to one office: a unit takes the write lock when it starts, so a
// unit that has read never fails when it comes to write because another terminal wrote
// meanwhile; the other terminal's unit waits, and a wait that runs out tells its operator,
// who answers, and the unit waits again; it never ends the program.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "common/screen/files_in_use.h"
#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"

namespace tb::testing {
namespace {

TEST(UnitsAtTwoTerminals, TheSecondWaitsTellsItsOperatorAndNeitherFailsHalfway) {
  TestOffice office;
  std::atomic<bool> told{false}, done{false};
  std::string transcript_text;
  UnitOfWork first(office.office());
  ScoreFile scores(office.office());
  ScoreRecord record;
  EXPECT_FALSE(scores.read("3001", record).is_ok()) << "the first unit reads before it writes";

  std::thread other_terminal([&] {
    Office other = Office::open(office.db_path());
    std::stringstream script("\n"), transcript;  // the operator answers the message once
    ScriptedTerminal terminal(script, &transcript);
    terminal.put(24, 1, "1st Game # ?");
    other.when_files_busy([&] {
      told = true;
      files_in_use(terminal);
    });
    UnitOfWork unit(other);
    ScoreFile other_scores(other);
    EXPECT_TRUE(other_scores.write(ScoreRecord("3003010007")).is_ok());
    unit.commit();
    terminal.record("--- done ---");
    transcript_text = transcript.str();
    done = true;
  });
  while (!told && !done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(told) << "the other terminal's unit went ahead inside this one";
  EXPECT_NO_THROW({
    EXPECT_TRUE(scores.write(ScoreRecord("3001024020")).is_ok());
    first.commit();
  }) << "the unit that read first is refused its write";
  other_terminal.join();

  EXPECT_TRUE(scores.read("3001", record).is_ok());
  EXPECT_TRUE(scores.read("3003", record).is_ok()) << "the waiting unit wrote once the first one ended";
  EXPECT_EQ(accepts_of(transcript_text), std::vector<std::string>{"at 24,33 width 1"});
  EXPECT_EQ(rows_at_accept_of(transcript_text, 1)[23], row_of({{1, "Files In Use"}, {14, "... Enter to Retry"}}));
  const auto after = lines_of(transcript_text);
  EXPECT_EQ(after.back(), "1st Game # ?") << "the message line is put back as it stood";
}

}  // namespace
}  // namespace tb::testing
