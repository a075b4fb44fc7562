// What the menu tells a newcomer: how each function ends, on a row the function never
// writes; the sport codes; the date it offers when the clock's date has no games; the print
// file a printing function wrote.
#include <gtest/gtest.h>

#include "common/records/cust_record.h"
#include "ledger/ledger_run.h"
#include "menu/menu_screen.h"
#include "menu/office_menu.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

const std::string kChoice = "at 24,12 width 4";

TestOffice::Run run_menu(TestOffice& office, const std::vector<std::string>& typed,
                         const std::vector<const Program*>& registry = programs()) {
  return office.run([&](Platform& p) { office_menu(p, registry); }, typed);
}

struct WayOutCase {
  std::vector<std::string> typed;  // the choice, the menu's questions, the function's answers, its way out
  int shown_from;                  // the first accept that shows it: the function's own first, or the
                                   // first after its date dialog for wager entry, whose form comes then
  std::string way_out;             // as row 1 shows it, ending at column 80
};

TEST(MenuHints, EveryFunctionShowsItsWayOutWhileItRunsAndEndsByIt) {
  const WayOutCase cases[] = {
      {{"01", "3", "Y", "9999"}, 4, "9999 Ends"},
      {{"06", "3", "Y", "999"}, 3, "999 Ends Entry"},
      {{"07D", "3", "Y", "999"}, 3, "999 Ends"},
      {{"07P", "3", "Y", "999"}, 3, "999 Ends"},
      {{"08", "9999"}, 2, "9999 Ends"},
      {{"09V", "9999"}, 2, "9999 Ends"},
      {{"09D", "9999"}, 2, "9999 Ends"},
      {{"09", "9999"}, 2, "9999 Ends"},
      {{"10", "", "9999"}, 3, "9999 Ends"},
      {{"11", "3", "Y", "999"}, 3, "999 Ends"},
      {{"12", "Y", "9999"}, 2, "9999 Ends"},
      {{"13", "9"}, 2, "9 Exits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    TestOffice office("2612211030");
    for (char sport : std::string("1234567")) office.put(control_record(sport));
    put_games(office, '3', 101, 1);
    std::vector<std::string> typed = c.typed;
    typed.push_back("99");
    auto run = run_menu(office, typed);
    const std::string& choice = c.typed[0];
    EXPECT_FALSE(run.script_ended) << choice << ": the way out ends the function, 99 the menu";
    auto accepts = accepts_of(run.transcript);
    ASSERT_EQ(accepts.size(), typed.size()) << choice;
    EXPECT_EQ(accepts.back(), kChoice) << choice << ": the menu is back";
    // From the function's first accept to the one that took the way out.
    // Right of the start marker that wager entry, account activity and the settlement write.
    for (int n = c.shown_from; n < int(typed.size()); ++n) {
      const std::string top = rows_at_accept_of(run.transcript, n)[0];
      EXPECT_EQ(top.size(), 80u) << choice << " at accept " << n << ": " << top;
      EXPECT_EQ(top.substr(80 - c.way_out.size() - 1), " " + c.way_out) << choice << " at accept " << n;
    }
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(typed.size()))[0], "") << choice << ": gone with the call";
  }
}

TEST(MenuHints, TheSportQuestionListsTheCodes) {
  TestOffice office;
  auto run = run_menu(office, {"06"});
  EXPECT_EQ(run.screen.row_text(24),
            "Sport ? 1  1=NBA 2=NCAA HOOPS 3=NFL 4=NCAA FOOTBALL 5=WFL 6=BASEBALL 7=HOCKEY");
}

// The settlement's way out stands beside the menu's prompts from the first answer to the key
// after "Processing Complete".
TEST(MenuHints, TheSettlementsWayOutStandsToTheEndOfAPostedRun) {
  TestOffice office("2612211030");
  for (char sport : std::string("1234567")) office.put(control_record(sport));
  office.put(anchor_record());
  office.put(account(1001, "SMITH", 0));
  office.put(team('3', 101, "JETS", 21));
  office.put(team('3', 102, "PATRIOTS", 14));
  auto run = run_menu(office, {"S", "D", "", "", "", "Y", "Y", "P", "", "99"});
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(accepts_of(run.transcript)[8], "at 24,35 width 1") << "the any key after the run";
  for (int n = 2; n <= 9; ++n) {
    auto rows = rows_at_accept_of(run.transcript, n);
    EXPECT_EQ(rows[0].substr(54), "C At Process/Cancel Leaves") << n;
    EXPECT_EQ(rows[16].substr(9, 18), "P=Process C=Cancel") << n << ": the menu's prompt it points at";
  }
  EXPECT_EQ(rows_at_accept_of(run.transcript, 9)[23].substr(14, 19), "Processing Complete");
}

struct DateCase {
  const char* comment;
  std::vector<std::string> dates;  // the dates with games on file
  std::string offered;             // as the menu shows it
  bool said;                       // the menu says it is the latest on file
};

TEST(MenuHints, TheDateOfferedIsTodayOrElseTheLatestOnFile) {
  const DateCase cases[] = {
      {"games today", {"261220", "261222", "261223"}, "26/12/22", false},
      {"none today: the latest, not the nearest", {"261219", "261221", "261220"}, "26/12/21", true},
      {"an empty office", {}, "26/12/22", false},
  };
  for (const auto& c : cases) {
    TestOffice office("2612221030");
    for (const auto& date : c.dates) {
      office.put(team('1', 501, "A", 0, date));
      office.put(team('3', 101, "B", 0, date));
    }
    auto rows = rows_at_accept_of(run_menu(office, {"99"}).transcript, 1);
    EXPECT_EQ(rows[4].substr(66), c.offered) << c.comment;
    EXPECT_EQ(rows[4].starts_with(" No games on file for today: the latest"), c.said) << c.comment;
  }
}

TEST(MenuHints, ADateTypedIsTheOperatorsNoLongerTheLatestOnFile) {
  TestOffice office("2612221030");
  office.put(account(1, "A", 5));
  office.put(team('1', 501, "A", 0, "261221"));
  auto run = run_menu(office, {"10", "261130", "9999", "99"});
  auto rows = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(rows[4], row_of({{52, "Schedule Date"}, {67, "26/11/30"}}));
}

// A printing function that wrote nothing, beside the ledger's.
const FunctionTable kSilentFunctions{{"Q", "PRINT NOTHING", "", "", true, {}, "", true}};
const Program kSilent{"silent", {}, [](Platform&, CallParameters&) {}, &kSilentFunctions};

TEST(MenuHints, APrintingFunctionTellsItsPrintFileWhenItReturns) {
  TestOffice office("2612211030");
  put_games(office, '3', 101, 1);
  std::vector<const Program*> registry = programs();
  registry.push_back(&kSilent);
  auto run = run_menu(office, {"07P", "3", "Y", "101", "999", "Q", "06", "3", "Y", "999", "07P", "3", "Y", "999", "99"},
                      registry);
  EXPECT_FALSE(run.script_ended);
  ASSERT_EQ(office.printed().size(), 1u) << "the second printout printed nothing and left no file";
  std::string job;
  for (const auto& entry : std::filesystem::directory_iterator(office.printer().directory()))
    job = std::filesystem::absolute(entry.path()).string();
  EXPECT_EQ(rows_at_accept_of(run.transcript, 1)[2], "") << "nothing printed yet";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[2], row_of({{2, "Print File"}, {14, fitted_path(job, 67)}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 7)[2], row_of({{2, "Print File"}, {14, "none written"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 11)[2], "") << "score entry prints nothing";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 15)[2], row_of({{2, "Print File"}, {14, "none written"}}))
      << "a printout ended before its first game prints nothing, not the file before";
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

// A function not marked as printing that prints now and then, as setup's odds functions
// print the pitcher rosters.
const FunctionTable kAsideFunctions{{"R", "ROSTERS ASIDE", "", "", true}};
const Program kAside{"aside", {},
                     [](Platform& platform, CallParameters&) {
                       PrintJob job = platform.printer.open("rosters");
                       job.write_then_advance("ROSTER 1");
                       job.close();
                     },
                     &kAsideFunctions};

TEST(MenuHints, AnyFunctionThatPrintedTellsItsPrintFile) {
  TestOffice office("2612211030");
  std::vector<const Program*> registry = programs();
  registry.push_back(&kAside);
  auto run = run_menu(office, {"R", "99"}, registry);
  ASSERT_EQ(office.printed().size(), 1u);
  std::string job;
  for (const auto& entry : std::filesystem::directory_iterator(office.printer().directory()))
    job = std::filesystem::absolute(entry.path()).string();
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[2], row_of({{2, "Print File"}, {14, fitted_path(job, 67)}}));
}

}  // namespace
}  // namespace tb::testing
