// Wager deletion on the scripted terminal: every wager of the working date and before goes,
// whatever its status, the masters stay, two-digit years compare as text, and the count of
// records deleted is shown in four digits.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "review_run.h"
#include "support/office_fixtures.h"
#include "support/record_builders.h"

namespace tb::testing {
namespace {

// The accept of the choice 1, 2 or 9. It comes back after a wrong answer and after a changed date,
// so a test lists it once for each time it is asked.
const std::string kChoiceAt = "at 24,33 width 1";

// Keys come back in the order the file reads them, and the tests compare them as whole lists, so
// an expected list has to be in ascending key order. Masters and the anchor are included along
// with the wagers.
std::vector<std::string> cust_keys(TestOffice& office) {
  CustFile file(office.office());
  std::vector<std::string> keys;
  CustRecord record;
  while (file.read_next(record).is_ok()) keys.emplace_back(record.get(cust::cust_key));
  return keys;
}

// The count is set flush right, its last digit in column 63 whatever its length: "4" starts at 64
// - 1 = 63, a four-digit count at 60. The caller gives the count without leading blanks.
std::string result_row(std::string_view date, std::string count) {
  return row_of({{15, "All Action For"}, {30, std::string(date)}, {39, "And Prior, Deleted"}, {57, "("},
                 {64 - int(count.size()), count}, {65, "Records)"}});
}

// Account 1 and 2 with wagers around the 15th of December 26.
void december(TestOffice& office) {
  // Writes the anchor, key 000000000000001, which sorts below every account. With it the office
  // holds nine records: the anchor, two masters and six wagers.
  open_office(office);
  office.put(account(1, 100));
  office.put(account(2, -50));
  // The six wagers differ in status, kind, sport and stake, so a purge that looked at more than
  // the date would miscount. By date they are one each of 261101 and 261214, two of 261215 and two
  // of 261216.
  office.put(with_status(straight_bet({.acct_no = 1, .date = "261214"}, '3', 101, -35, 100), '9', 100));
  office.put(straight_bet({.acct_no = 1, .date = "261215"}, '3', 101, -35, 100));
  office.put(straight_bet({.acct_no = 1, .date = "261216"}, '3', 101, -35, 100));
  office.put(with_status(total_bet({.acct_no = 2, .date = "261215"}, '1', 5, '1', 2155, 40), '8', -44));
  office.put(with_status(straight_bet({.acct_no = 2, .date = "261101", .seq = 2}, '7', 3, 15, 0), '5'));
  office.put(straight_bet({.acct_no = 2, .date = "261216", .seq = 3}, '1', 6, 20, 10));
}

TEST(WagerDeletion, TheFifteenthAndBeforeGoTheSixteenthAndTheMastersStay) {
  TestOffice office;
  december(office);
  auto run = run_review(office, "1", "C", {"1", ""}, "261215");
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{kChoiceAt, "at 24,19 width 1"}));
  // A key is account (4 digits), date (6), sport (1), team (3) and sequence (1): 0001 261216 3 101
  // 1 is account 1's bet of the 16th. The masters have zeros after the account.
  const std::vector<std::string> kept{
      "000000000000001", "000100000000000", "000126121631011", "000200000000000", "000226121610063",
  };
  EXPECT_EQ(cust_keys(office), kept) << "open, graded, posted and zero-stake wagers alike";

  EXPECT_EQ(row_at(run, 1, 2), row_of({{1, "TALLYBOOK"}, {24, "WAGER DELETION"}, {52, "Date & Prior"}, {67, "26/12/15"}}));
  // The question has "for" and "and" in small letters where the result has capitals, so result_row
  // cannot serve for this row.
  EXPECT_EQ(row_at(run, 1, 10), row_of({{15, "All Action for"}, {30, "26/12/15"}, {39, "and Prior to be Deleted"}}));
  EXPECT_EQ(row_at(run, 1, 24), row_of({{1, "1"}, {2, "=Continue"}, {12, "2"}, {13, "=Change Date"}, {26, "9"},
                                        {27, "=Exit"}}));
  // Four go: 261101, 261214 and both of 261215.
  EXPECT_EQ(row_at(run, 2, 10), result_row("26/12/15", "4"));
  EXPECT_EQ(row_at(run, 2, 24), "Enter to Continue");
}

// One purge by date text. Working_date has to be no later than the date in now, compared as text,
// or the run would stop at the refusal instead of deleting.
struct YearCase {
  std::string_view now;  // the clock: no purge date may pass it
  std::string_view working_date, shown;
  std::vector<std::string_view> dates;  // of account 1's wagers
  std::vector<std::string_view> kept;
  std::string_view count;
  const char* comment;
};

TEST(WagerDeletion, TwoDigitYearsCompareAsText) {
  const YearCase kCases[] = {
      {"9912311030", "991215", "99/12/15", {"000101", "981231", "991215", "991216"}, {"991216"}, "3",
       "99/12/15 takes the years 00 to 98 with it"},
      {"2612221030", "001231", "00/12/31", {"000101", "001231", "010101", "990101"}, {"010101", "990101"}, "2",
       "a date in 00 keeps 01 to 99"},
      {"2612221030", "261215", "26/12/15", {"261116", "261215", "261301", "270101"}, {"261301", "270101"}, "2",
       "month and day compare as text too"},
  };
  for (const auto& c : kCases) {
    TestOffice office(c.now);
    open_office(office);
    office.put(account(1, 0));
    int team = 1;
    // The team moves on by two for each wager, 3, 5, 7 and so on, so the keys differ by team as
    // well as by date.
    for (auto date : c.dates) office.put(straight_bet({.acct_no = 1, .date = date}, '3', team += 2, 10, 10));
    auto run = run_review(office, "3", "C", {"1", ""}, std::string(c.working_date));
    std::vector<std::string> dates;
    // Leaves out the anchor, whose account is 0000, and account 1's master, whose date digits are
    // zeros; only wager dates are compared.
    for (const auto& key : cust_keys(office))
      if (key.substr(0, 4) == "0001" && key.substr(4, 6) != "000000") dates.push_back(key.substr(4, 6));
    EXPECT_EQ(dates, std::vector<std::string>(c.kept.begin(), c.kept.end())) << c.comment;
    EXPECT_EQ(row_at(run, 2, 10), result_row(c.shown, std::string(c.count))) << c.comment;
  }
}

TEST(WagerDeletion, NothingOnOrBeforeTheDateReportsZero) {
  TestOffice office;
  december(office);
  // The earliest wager is of 261101, one day after this date in the calendar and the next higher
  // as text, so the scan finds nothing to delete.
  auto run = run_review(office, "1", "C", {"1", ""}, "261031");
  EXPECT_EQ(row_at(run, 2, 10), result_row("26/10/31", "0"));
  EXPECT_EQ(cust_keys(office).size(), 9u);
}

TEST(WagerDeletion, AChangedDateIsTheOnePurgedAndTheCallersStays) {
  TestOffice office;
  december(office);
  // Each answer meets one accept, in order: 5 is asked again, 2 opens the date dialog, N turns
  // down the date shown, 261214 replaces it, 1 purges and the blank leaves the result.
  auto run = run_review(office, "1", "C", {"5", "2", "N", "261214", "1", ""}, "261222");
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts{kChoiceAt, kChoiceAt, "at 10,28 width 1", "at 12,17 width 6", kChoiceAt,
                                         "at 24,19 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "an answer other than 1, 2 or 9 is asked again";
  EXPECT_EQ(row_at(run, 3, 10), row_of({{10, "Same Date ?  Y/N"}, {28, "Y"}, {30, " Y Date Is"}, {41, "261222"}}))
      << "the dialog over cleared rows";
  EXPECT_EQ(row_at(run, 5, 2), row_of({{1, "TALLYBOOK"}, {24, "WAGER DELETION"}, {52, "Date & Prior"}, {67, "26/12/14"}}));
  EXPECT_EQ(row_at(run, 6, 10), result_row("26/12/14", "2"));
  // Nine less the wagers of 261101 and 261214.
  EXPECT_EQ(cust_keys(office).size(), 7u);
}

// A purge date past today's would take every wager on file, open ones too: the years compare
// as text, so 91 comes after 26. It is refused with a message and the date is asked again.
TEST(WagerDeletion, APurgeDateLaterThanTodayIsRefusedAndAskedAgain) {
  const std::string kRefused = "Date Later Than Today ... Re-Enter";
  struct Case {
    std::string passed;
    std::vector<std::string> script;  // up to the refusal's answer
    const char* comment;
  };
  const Case cases[] = {
      {"261215", {"2", "N", "911215", "1", ""}, "a year past today's, typed"},
      {"261215", {"2", "N", "961215", "1", ""}, "96 mistyped for 26"},
      {"261223", {"1", ""}, "the caller's date, a day after today"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;  // today: 26/12/22
    december(office);
    std::vector<std::string> script = c.script;
    // After the refusal the program goes straight to the date dialog, not to the choice, so the
    // answers start with N; then come the new date, 1 to purge and a blank to leave the result.
    for (const char* typed : {"N", "261215", "1", ""}) script.push_back(typed);
    auto run = run_review(office, "1", "C", script, c.passed);
    EXPECT_FALSE(run.script_ended) << c.comment;
    // The refusal waits at the last answer of the case's script. row_at counts accepts from 1 and
    // the accepts vector from 0, so the same accept is refusal in one and refusal - 1 in the
    // other.
    const int refusal = int(c.script.size());
    EXPECT_EQ(row_at(run, refusal, 24), kRefused) << c.comment;
    const auto accepts = accepts_of(run.transcript);
    ASSERT_EQ(accepts.size(), c.script.size() + 4) << c.comment;
    // The message is 34 characters long, so column 35 is the blank and 36 the answer.
    EXPECT_EQ(accepts[refusal - 1], "at 24,36 width 1") << c.comment << ": a blank, then one character";
    EXPECT_EQ(accepts[refusal], "at 10,28 width 1") << c.comment << ": the date asked again";
    EXPECT_EQ(row_at(run, refusal + 1, 24), "") << c.comment << ": the message line cleared";
    EXPECT_EQ(row_at(run, refusal + 4, 10), result_row("26/12/15", "4")) << c.comment;
    const std::vector<std::string> kept{
        "000000000000001", "000100000000000", "000126121631011", "000200000000000", "000226121610063",
    };
    EXPECT_EQ(cust_keys(office), kept) << c.comment << ": only the date typed again was purged";
  }
}

// Today itself is no date past today: its wagers go.
TEST(WagerDeletion, TodaysDateIsTaken) {
  TestOffice office("2612161030");
  december(office);
  // The clock stands at the purge date itself, the highest date accepted. All six wagers are of
  // the 16th or before, so all six go.
  auto run = run_review(office, "1", "C", {"1", ""}, "261216");
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(row_at(run, 2, 10), result_row("26/12/16", "6"));
}

TEST(WagerDeletion, NineLeavesWithEveryRecordInPlace) {
  TestOffice office;
  december(office);
  // The date passed is later than today's 26/12/22, yet 9 leaves without the refusal: the date is
  // held against the clock once 1 is chosen, not on entry.
  auto run = run_review(office, "1", "C", {"9"}, "261231");
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(cust_keys(office).size(), 9u);
}

// An office that has lost its anchor still purges: the scan starts at the first key above it.
TEST(WagerDeletion, WithoutTheAnchorTheScanStartsAtTheFirstKeyAboveIt) {
  TestOffice office;
  office.put(account(1, 0));
  office.put(straight_bet({.acct_no = 1, .date = "261201"}, '3', 1, 10, 10));
  // No open_office here, so the first key on file is account 1's master.
  auto run = run_review(office, "3", "C", {"1", ""}, "261215");
  EXPECT_EQ(row_at(run, 2, 10), result_row("26/12/15", "1"));
  EXPECT_EQ(cust_keys(office), std::vector<std::string>{"000100000000000"});
}

// 10,001 records deleted: the four-digit count shows the low digits, all are gone.
TEST(WagerDeletion, TheCountKeepsFourDigits) {
  TestOffice office;
  open_office(office);
  {
    UnitOfWork unit(office.office());
    CustFile file(office.office());
    for (int acct = 1; acct <= 1112; ++acct) {
      ASSERT_TRUE(file.write(account(acct, 0)).is_ok());
      // The sequence is one digit of the key, so an account takes nine wagers of the same date and
      // team. Accounts 1 to 1111 hold 9,999, and account 1112 gets the last two, (1112 - 1) * 9 +
      // 2 = 10,001.
      for (int seq = 1; seq <= 9 && (acct - 1) * 9 + seq <= 10'001; ++seq)
        ASSERT_TRUE(file.write(straight_bet({.acct_no = acct, .date = "261201", .seq = seq}, '3', 1, 10, 10)).is_ok());
    }
    unit.commit();
  }
  auto run = run_review(office, "3", "C", {"1", ""}, "261215");
  // 10,001 loses its leading digit and leaves 0001, shown as 1 with its zeros blanked.
  EXPECT_EQ(row_at(run, 2, 10), result_row("26/12/15", "1"));
  // The anchor and the 1,112 masters. This proves that the records beyond the 9,999th went too,
  // which the count on the screen cannot tell.
  EXPECT_EQ(cust_keys(office).size(), 1u + 1112u);
}

}  // namespace
}  // namespace tb::testing
