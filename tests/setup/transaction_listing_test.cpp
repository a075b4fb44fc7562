// The transaction listing, line by line at its columns: the day's wagers through SOUTLN,
// blanks for a repeated account, subtotals and the final line.
#include <gtest/gtest.h>

#include "common/storage/sequential_file.h"
#include "support/sqlite_office.h"
#include "setup/setup_office.h"

namespace tb::testing {
namespace {

// row_of sets each text at its column, counted from 1. The date is kSetupDate, 261221, shown with
// slashes, so this title fits only runs that list that day.
const std::string kTitle = row_of({{6, "TALLYBOOK"}, {30, "TRANSACTION LISTING"}, {64, "FOR:"}, {69, "26/12/21"}});
const std::string kColumns =
    row_of({{7, "TIME"}, {15, "ACCT"}, {23, "NAME"}, {35, "TYP"}, {43, "AMOUNT"}, {53, "TM #"}, {59, "NAME"}});

// Works on its own copy of the wager and hands it back. The time is a plain number, hour times 100
// plus minutes: 915 prints as 09:15. Wagers not passed through here print 10:30 in these tests.
CustRecord at_time(CustRecord wager, Amount hhmm) {
  wager.set(cust::entry_time, hhmm);
  return wager;
}

// Reads the extract through a ListingFile of its own until the first status that is not OK, and
// returns the raw bytes of each record. An empty extract gives an empty vector.
std::vector<std::string> listing_records(TestOffice& office) {
  ListingFile listing(office.office());
  std::vector<std::string> records;
  ListingRecord record;
  while (listing.read(record).is_ok()) records.emplace_back(record.bytes());
  return records;
}

// Accounts 1 and 2 have wagers of the date, mixed with ones that must drop out: a cancelled wager,
// one of the day before and an account whose only wager is for the day after. The amounts differ,
// so a wager let in by mistake would show in a subtotal.
TEST(TransactionListing, WagersOfTheDateWithSubtotalsAndTheFinalLine) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(at_time(straight_bet({1}, '1', 101, -35, 100), 915));
  office.put(total_bet({1}, '1', 103, '1', 2155, -150));
  office.put(with_status(straight_bet({1, kRunDate, 2}, '1', 103, 0, 400), 'C'));
  office.put(parlay({1}, {'3', 201, '0', 70}, {{'3', 203, '0', -30}}, 0, 100, 26));
  // Dated one day early; its 777 must reach neither the rows nor the subtotal of account 1.
  office.put(straight_bet({1, "261220"}, '1', 101, -35, 777));
  office.put(account(2, 0));
  office.put(straight_bet({2}, '1', 105, 0, -1500));
  office.put(teaser({2}, {'3', 301, '0', -30}, {{'3', 303, '0', -80}}, '1', 250, 100, 18));
  // Account 3 has no wager of the date, so it gets no row and no subtotal of its own.
  office.put(account(3, 0));
  office.put(straight_bet({3, "261222"}, '1', 101, 0, 999));
  // The first Y keeps the offered date, the second answers the question on the bottom line. A
  // script that ran out early would set script_ended.
  auto run = run_setup(office, "15", "B", {"Y", "Y"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", "at 24,16 width 1"}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23], "Are You Sure ?   (Y/N)");
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  // Amounts end in column 48, so the start column is 49 less the length: 100 starts at 46 and
  // -1,500 at 43. Account 2 comes to -1500 + 250 = -1250, and the final line to -50 - 1250 =
  // -1300.
  const std::vector<std::string> expected{
      "", "", "", kTitle, "", "", kColumns,
      row_of({{6, "09:15"}, {18, "1"}, {23, "ACCT0001"}, {35, "STR"}, {46, "100"}, {53, "101"}, {59, "TEAM101"}}),
      row_of({{6, "10:30"}, {35, "TOT"}, {45, "-150"}, {53, "103"}, {59, "TEAM103"}}),
      row_of({{6, "10:30"}, {35, "PAR"}, {48, "0"}, {59, "TEAM201"}}),
      "", row_of({{35, "***"}, {46, "-50"}}),
      row_of({{6, "10:30"}, {18, "2"}, {23, "ACCT0002"}, {35, "STR"}, {43, "-1,500"}, {53, "105"}, {59, "TEAM105"}}),
      row_of({{6, "10:30"}, {35, "TEA"}, {46, "250"}, {59, "TEAM301"}}),
      "", row_of({{35, "***"}, {43, "-1,250"}}),
      "", row_of({{35, "FNL"}, {43, "-1,300"}}), ""};  // the file's closing newline
  EXPECT_EQ(print_lines(jobs[0]), expected)
      << "+100 and -150 make -50, the cancelled 400 is no wager; a repeated account is blank; PAR and TEA have no "
         "game number";
  const std::vector<std::string> extract = listing_records(office);
  // Three wagers of account 1 and two of account 2; the subtotals and the final line are printed
  // but not stored.
  ASSERT_EQ(extract.size(), 5u);
  // The parts are time 0915, account 0001, the name filled to ten characters, STR, the amount
  // 000100, game 101 and the team. The account stands in the second record too, though its printed
  // row leaves it blank.
  EXPECT_EQ(extract[0], "09150001ACCT0001  STR000100101TEAM101");
  EXPECT_EQ(extract[1], "10300001ACCT0001  TOT00015p103TEAM103") << "the stake keeps its sign in the last digit";
}

// Each wager fits six digits but the sums do not: account 1 comes to -999,999 twice and -851,152,
// which is -2,851,150.
TEST(TransactionListing, TotalsBeyondSixDigitsPrintWholeAndGrowLeft) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(straight_bet({1}, '1', 101, 0, -999'999));
  office.put(straight_bet({1}, '1', 103, 0, -999'999));
  office.put(straight_bet({1}, '1', 105, 0, -851'152));
  office.put(account(2, 0));
  // Four times 999,999 is 3,999,996; with the 85,721 below that makes 4,085,717. Less the
  // 2,851,150 of account 1, the final line is 1,234,567.
  for (int team : {101, 103, 105, 107}) office.put(straight_bet({2}, '1', team, 0, 999'999));
  office.put(straight_bet({2}, '1', 109, 0, 85'721));
  run_setup(office, "15", "B", {"Y", "Y"});
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> expected{
      "", "", "", kTitle, "", "", kColumns,
      row_of({{6, "10:30"}, {18, "1"}, {23, "ACCT0001"}, {35, "STR"}, {41, "-999,999"}, {53, "101"}, {59, "TEAM101"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {41, "-999,999"}, {53, "103"}, {59, "TEAM103"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {41, "-851,152"}, {53, "105"}, {59, "TEAM105"}}),
      "", row_of({{35, "***"}, {39, "-2,851,150"}}),
      row_of({{6, "10:30"}, {18, "2"}, {23, "ACCT0002"}, {35, "STR"}, {42, "999,999"}, {53, "101"}, {59, "TEAM101"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {42, "999,999"}, {53, "103"}, {59, "TEAM103"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {42, "999,999"}, {53, "105"}, {59, "TEAM105"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {42, "999,999"}, {53, "107"}, {59, "TEAM107"}}),
      row_of({{6, "10:30"}, {35, "STR"}, {43, "85,721"}, {53, "109"}, {59, "TEAM109"}}),
      "", row_of({{35, "***"}, {40, "4,085,717"}}),
      "", row_of({{35, "FNL"}, {40, "1,234,567"}}), ""};  // the file's closing newline
  EXPECT_EQ(print_lines(jobs[0]), expected)
      << "a subtotal or total of seven digits keeps its last column and every digit: -2,851,150 "
         "one column left of the field, 1,234,567 in it, where the sign's blank was";
}

// The extract is one unit: a day of many wagers reaches the disk in one commit, not one
// commit (and one disk sync) a wager.
TEST(TransactionListing, TheExtractCommitsOnceHoweverManyWagersTheDayHas) {
  // Declared outside the loop because each office's commit hook keeps a pointer into it, so the
  // counters must outlive the offices.
  int commits_of[2] = {};
  const int wagers_of[2] = {1, 40};
  for (int i = 0; i < 2; ++i) {
    TestOffice office;
    open_office(office);
    office.put(account(1, 0));
    for (int n = 0; n < wagers_of[i]; ++n) office.put(straight_bet({1}, '1', 101 + n, -35, 100));
    // Hooked in after the records are put, so that only commits from here on count. The lambda
    // adds one and then yields 0 through the comma operator; any other value would make SQLite
    // turn the commit into a rollback.
    sqlite3_commit_hook(testing::sqlite_engine(office.office()).db(), [](void* count) { return ++*static_cast<int*>(count), 0; },
                        &commits_of[i]);
    run_setup(office, "15", "B", {"Y", "Y"});
    // Shows that the extract really holds every wager; without this, a run that wrote nothing
    // would also pass the commit counts.
    EXPECT_EQ(listing_records(office).size(), std::size_t(wagers_of[i]));
  }
  EXPECT_EQ(commits_of[1], commits_of[0]) << "40 wagers commit as often as one";
  // With the equality above, this holds the day of 40 wagers to one commit at most as well.
  EXPECT_LE(commits_of[0], 1);
}

// The only wager is of the day before. The headings still print, with one subtotal and the final
// line both at 0, and the extract is left empty. The lower-case y is taken as a yes.
TEST(TransactionListing, AnEmptyDatePrintsZeroTotals) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(straight_bet({1, "261220"}, '1', 101, 0, 100));
  run_setup(office, "15", "B", {"Y", "y"});
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  const std::vector<std::string> expected{"", "", "", kTitle, "", "", kColumns,
                                          "", row_of({{35, "***"}, {48, "0"}}),
                                          "", row_of({{35, "FNL"}, {48, "0"}}), ""};
  EXPECT_EQ(print_lines(jobs[0]), expected);
  EXPECT_TRUE(listing_records(office).empty());
}

// Answers other than yes must leave both the printer and the earlier extract alone, so an extract
// is planted first and looked for after each run.
TEST(TransactionListing, NotSurePrintsNothingAndKeepsTheExtract) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(straight_bet({1}, '1', 101, 0, 100));
  {
    // The inner block ends this ListingFile's life before setup runs. The planted record has
    // account 9 at 08:00, which the office's own wager could not produce, so a rewritten extract
    // could not pass for it.
    ListingFile listing(office.office());
    listing.empty();
    listing.write(ListingRecord("08000009ACCT0009  STR000050101TEAM101")).not_tested();
  }
  // The three runs share one office, so the planted record has to survive all of them; x stands
  // for a letter that is neither yes nor no.
  for (std::string answer : {"n", "N", "x"}) {
    run_setup(office, "15", "B", {"Y", answer});
    EXPECT_TRUE(office.printed().empty()) << answer;
    EXPECT_EQ(listing_records(office), std::vector<std::string>{"08000009ACCT0009  STR000050101TEAM101"}) << answer;
  }
}

// The first page takes 7 lines of headings and 53 wagers, 60 in all, so 55 wagers leave two for
// the second page.
TEST(TransactionListing, APageOfSixtyLinesThenTheHeadingsAgain) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  for (int team = 101; team < 101 + 55; ++team) office.put(straight_bet({1}, '1', team, 0, 10));
  run_setup(office, "15", "B", {"Y", "Y"});
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  auto lines = print_lines(jobs[0]);
  // The headings stand on lines 4 and 7; wagers 1 to 53 on lines 8 to 60 of the first page,
  // the page advance right after the 53rd: the 54th would pass line 60.
  ASSERT_EQ(lines.size(), 7u + 53 + 6 + 2 + 4 + 1) << "the last with the file's closing newline";
  EXPECT_EQ(lines[59], row_of({{6, "10:30"}, {35, "STR"}, {47, "10"}, {53, "153"}, {59, "TEAM153"}}) + "\f");
  // Only two blank lines precede the title here, against three on the first page, which is why the
  // second set of headings takes 6 lines and not 7.
  EXPECT_EQ(lines[62], kTitle) << "the headings again at the top of the new page";
  EXPECT_EQ(lines[65], kColumns);
  // The account and name stay blank on the new page: only a change of account brings them back,
  // not a page advance.
  EXPECT_EQ(lines[66], row_of({{6, "10:30"}, {35, "STR"}, {47, "10"}, {53, "154"}, {59, "TEAM154"}}));
  EXPECT_EQ(lines[69], row_of({{35, "***"}, {46, "550"}}));
}

// The control records are put one by one and no anchor follows them; the first wager must still be
// found and printed.
TEST(TransactionListing, AnOfficeWithoutItsAnchorIsReadFromItsFirstRecord) {
  TestOffice office;
  for (char s = '1'; s <= '7'; ++s) office.put(control_record(s));
  office.put(account(1, 0));
  office.put(straight_bet({1}, '1', 101, 0, 100));
  run_setup(office, "15", "B", {"Y", "Y"});
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  auto lines = print_lines(jobs[0]);
  // Stops the test before index 7 is read from a listing that is too short.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[7],
            row_of({{6, "10:30"}, {18, "1"}, {23, "ACCT0001"}, {35, "STR"}, {46, "100"}, {53, "101"}, {59, "TEAM101"}}));
}

// Setup is called with 261221 but the only wager is of 261222, so the row appears only if the
// typed date replaces the one passed in.
TEST(TransactionListing, ADateTypedInTheDialog) {
  TestOffice office;
  open_office(office);
  office.put(account(1, 0));
  office.put(straight_bet({1, "261222"}, '1', 101, 0, 100));
  // N turns down the offered date, the next entry is the new one, and Y answers the last question.
  run_setup(office, "15", "B", {"N", "261222", "Y"});
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  auto lines = print_lines(jobs[0]);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[3], row_of({{6, "TALLYBOOK"}, {30, "TRANSACTION LISTING"}, {64, "FOR:"}, {69, "26/12/22"}}));
  EXPECT_EQ(lines[7],
            row_of({{6, "10:30"}, {18, "1"}, {23, "ACCT0001"}, {35, "STR"}, {46, "100"}, {53, "101"}, {59, "TEAM101"}}));
}

}  // namespace
}  // namespace tb::testing
