// How setup is entered: "14" the menu straight away with the header date from the call,
// "15" one report by its option, any other code back to the caller at once; on its own,
// the date dialog first. The menu redraws on 0 and 8 and after every function.
#include <gtest/gtest.h>

#include "menu/office_menu.h"
#include "setup/setup_office.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

const std::string kHeader = row_of({{1, "TALLYBOOK"}, {24, "SETUP/REPORTS"}, {52, "Today's Date:"}, {67, "26/12/21"}});
// The legend is built from pieces at fixed columns, so a shifted piece fails the row comparison as
// surely as a changed word.
const std::string kLegend =
    row_of({{2, "1=NBA  2=NCAA HOOPS"}, {23, "3=NFL  4=NCAA"}, {37, "FOOTBALL"}, {47, "5=WFL  6=BASEBALL"}, {66, "7=HOCKEY"}});

TEST(SetupDispatch, CodeFourteenShowsTheMenuWithTheCallersDate) {
  TestOffice office;
  open_office(office);
  auto run = run_setup(office, "14", " ", {"8", "0", "9"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 18,27 width 1", "at 18,27 width 1",
                                                                    "at 18,27 width 1"}))
      << "no date dialog; 8 and 0 show the menu again, 9 returns";
  // Accept 2 is the menu as redrawn after the 8, so these rows check the repeated drawing and not
  // just the first one.
  auto rows = rows_at_accept_of(run.transcript, 2);
  EXPECT_EQ(rows[1], kHeader);
  EXPECT_EQ(rows[3], kLegend);
  EXPECT_EQ(rows[5], std::string(80, '-'));
  EXPECT_EQ(rows[7], row_of({{29, "SETUP ODDS"}}));
  EXPECT_EQ(rows[9], row_of({{27, "1 STRAIGHT"}}));
  EXPECT_EQ(rows[13], row_of({{27, "5 IMBALANCE AMOUNT SIGNAL"}}));
  EXPECT_EQ(rows[16], row_of({{27, "9 Exit"}}));
  // The 8 typed a moment earlier must not still be in the field.
  EXPECT_EQ(rows[17], row_of({{27, "0"}})) << "the choice is reset to 0 before it is asked";
  EXPECT_EQ(rows[22], std::string(80, '-'));
}

TEST(SetupDispatch, ReportByOption) {
  struct Case {
    std::string option;
    std::string first_accept;
    const char* comment;
  };
  const Case cases[] = {
      {"B", "at 10,28 width 1", "transaction listing: the date dialog"},
      {"C", "at 10,28 width 1", "action report: the date dialog"},
      {"X", "at 24,19 width 1", "profit and loss: the summary's Enter to Continue"},
      {"b", "at 24,19 width 1", "a lower-case b is profit and loss too"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    // The empty script stops setup at its first accept. That is enough to tell which report the
    // option chose, and it is why script_ended is expected to be true here.
    auto run = run_setup(office, "15", c.option, {});
    EXPECT_TRUE(run.script_ended) << c.comment;
    ASSERT_FALSE(accepts_of(run.transcript).empty()) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript)[0], c.first_accept) << c.comment;
  }
}

TEST(SetupDispatch, AnyOtherCodeReturnsAtOnce) {
  for (std::string code : {"13", "16", "  ", "1"}) {
    TestOffice office;
    open_office(office);
    // A valid report option is passed along to show that the code alone decides. With no answers
    // scripted, a false script_ended also means that nothing was asked.
    auto run = run_setup(office, code, "B", {});
    EXPECT_FALSE(run.script_ended) << code;
    EXPECT_TRUE(accepts_of(run.transcript).empty()) << code;
  }
}

TEST(SetupDispatch, OnItsOwnTheDateDialogThenTheMenu) {
  TestOffice office;
  open_office(office);
  setup::SetupState state;
  // The empty code and the final true start setup on its own. N refuses the date offered, 270105
  // replaces it and 9 leaves the menu.
  auto run = office.run([&](Platform& p) { setup::setup(p, state, "", "261221", " ", true); }, {"N", "270105", "9"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript),
            (std::vector<std::string>{"at 10,28 width 1", "at 12,19 width 6", "at 18,27 width 1"}));
  auto at_dialog = rows_at_accept_of(run.transcript, 1);
  EXPECT_EQ(at_dialog[7], row_of({{10, "Enter Date of Schedule"}}));
  EXPECT_EQ(at_dialog[9], row_of({{10, "Same Date ?  Y/N"}, {30, " Y Date Is "}, {41, "261221"}}));
  EXPECT_EQ(at_dialog[12], row_of({{10, " (Format YYMMDD)"}}));
  EXPECT_EQ(rows_at_accept_of(run.transcript, 3)[1],
            row_of({{1, "TALLYBOOK"}, {24, "SETUP/REPORTS"}, {52, "Today's Date:"}, {67, "27/01/05"}}))
      << "the date typed heads the menu";
}

TEST(SetupDispatch, AnswersKeptFromOneCallToTheNext) {
  TestOffice office;
  open_office(office);
  // One state is handed to all four calls below. The answers live in it between calls, so their
  // order matters.
  setup::SetupState state;
  // Choice 3 is the parlay odds. The 4 typed at accept 3 is the number of teams, and the two
  // Enters after it pass over the pair of odds.
  run_setup(office, "14", " ", {"3", "1", "4", "", "", "9", "9"}, &state);
  auto next = run_setup(office, "14", " ", {"3", "9", "9"}, &state);
  EXPECT_EQ(rows_at_accept_of(next.transcript, 1)[17], row_of({{27, "0"}})) << "the menu choice is reset";
  // Another sport is chosen and Enter is pressed at the number of teams, so the 4 can only come
  // from the state, not from this sport's earlier entries.
  run_setup(office, "14", " ", {"3", "2", "", "", "", "9", "9"}, &state);
  auto kept = run_setup(office, "14", " ", {"3", "2", "", "", "", "9", "9"}, &state);
  EXPECT_EQ(rows_at_accept_of(kept.transcript, 3)[20], row_of({{25, "4"}}))
      << "the parlay's number of teams shows the 4 of the first call";
  EXPECT_EQ(office.line("2000000000").raw(line::parlay_odds(4).lay), "000")
      << "Enter kept 4 teams and stored the zero-filled pair";
}

TEST(SetupDispatch, FromTheOfficeMenu) {
  struct Case {
    std::string choice;
    std::string first_accept;  // setup's first field
    const char* comment;
  };
  const Case cases[] = {
      {"14", "at 18,27 width 1", "the SETUP ODDS menu"},
      {"15B", "at 10,28 width 1", "the transaction listing's date dialog"},
      {"15C", "at 10,28 width 1", "the action report's date dialog"},
      {"15", "at 24,19 width 1", "the profit and loss summary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_office(office);
    // One choice is scripted: accept 1 is the office menu's own and accept 2 is the first field
    // setup asks for, where the script runs out. In "15B" the report option is typed right behind
    // the code.
    auto run = office.run([&](Platform& p) { office_menu(p, programs()); }, {c.choice});
    auto accepts = accepts_of(run.transcript);
    ASSERT_EQ(accepts.size(), 2u) << c.comment;
    EXPECT_EQ(accepts[1], c.first_accept) << c.comment;
  }
}

TEST(SetupDispatch, TheCommandLineWithNoCodeStartsItOnItsOwn) {
  TestOffice office;
  open_office(office);
  const Program* setup = find_program("setup");
  // This stops the test before the pointer is used below.
  ASSERT_NE(setup, nullptr);
  // With no arguments the code stays empty, which setup takes as being started on its own, and the
  // date comes from the office clock.
  CallParameters params = parameters_in_order(setup->order, {}, office.clock());
  EXPECT_EQ(params.code, "");
  auto run = office.run([&](Platform& p) { setup->call(p, params); }, {"Y", "9"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(accepts_of(run.transcript), (std::vector<std::string>{"at 10,28 width 1", "at 18,27 width 1"}));
  // The clock stands at 26/12/22, a day after the date the other tests pass in, so the header
  // shows which source was used. Index 66 is column 67, where the date begins.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[1].substr(66), "26/12/22") << "the clock's date, kept";
}

}  // namespace
}  // namespace tb::testing
