// The office menu: every registered function listed by its code, the parameters asked
// and passed, the program called in-process and the menu back when it returns.
#include "menu/office_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "ledger/ledger_run.h"
#include "menu/menu_screen.h"
#include "support/office_fixtures.h"
#include "support/process.h"
#include "support/wager_entry.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Places on the screen, not values: kSport and kDate are the fields where the menu asks for them,
// in the form accepts_of reports. Comparing these lists shows which questions were asked and in
// what order.
const std::string kChoice = "at 24,12 width 4", kSport = "at 24,9 width 1", kDate = "at 24,17 width 6";

// The registry decides which programs the menu lists and can call. Most tests take the full one; a
// test with a program of its own passes another.
TestOffice::Run run_menu(TestOffice& office, const std::vector<std::string>& typed,
                         const std::vector<const Program*>& registry = programs()) {
  return office.run([&](Platform& p) { office_menu(p, registry); }, typed);
}

// The office's clock is set to 26/12/22, 10:30, and the menu takes both today's date and the
// schedule date from it when no games are on file.
TEST(OfficeMenu, ListsTheFunctionsAndWhereTheOfficeIs) {
  TestOffice office("2612221030");
  auto run = run_menu(office, {"99"});
  EXPECT_FALSE(run.script_ended);
  auto rows = rows_at_accept_of(run.transcript, 1);
  EXPECT_EQ(rows[1], row_of({{1, "TALLYBOOK"}, {24, "OFFICE MENU"}, {52, "TODAYS DATE"}, {65, "26/12/22"}}));
  EXPECT_EQ(rows[4], row_of({{52, "Schedule Date"}, {67, "26/12/22"}}));
  // These rows start at screen row 7. Each program's name stands one column left of its function
  // codes, and the two halves of the screen are filled independently, so a row may hold a heading
  // on one side and a function on the other.
  const std::vector<std::string> listed{
      row_of({{2, "WAGERS"}, {42, "SETTLE"}}),
      row_of({{3, "01"}, {8, "WAGER ENTRY"}, {43, "S"}, {48, "SETTLE WAGERS"}}),
      row_of({{3, "01C"}, {8, "CANCEL A WAGER"}, {43, "SR"}, {48, "REGRADE A DATE"}}),
      "",
      row_of({{2, "LEDGER"}, {42, "REVIEW"}}),
      row_of({{3, "06"}, {8, "ENTER FINAL SCORES"}, {43, "11"}, {48, "LINE ANALYSIS"}}),
      row_of({{3, "07D"}, {8, "VERIFY ENTERED SCORES"}, {43, "12"}, {48, "ACCOUNT ACTIVITY"}}),
      row_of({{3, "07P"}, {8, "PRINT FINAL SCORES"}, {43, "13"}, {48, "WAGER DELETION"}}),
      row_of({{3, "08"}, {8, "ACCOUNT FILE ADD"}}),
      row_of({{3, "09V"}, {8, "ACCOUNT FILE VERIFY"}, {42, "SETUP"}}),
      row_of({{3, "09D"}, {8, "ACCOUNT DELETION"}, {43, "14"}, {48, "SETUP ODDS"}}),
      row_of({{3, "09"}, {8, "ACCOUNT EDITING"}, {43, "15B"}, {48, "TRANSACTION LISTING"}}),
      row_of({{3, "10"}, {8, "ACCOUNT FILE PRINT"}, {43, "15C"}, {48, "ACTION REPORT"}}),
  };
  for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(rows[6 + i], listed[i]);
  // 99 and 02 belong to no registered program. They share the row with 15, the last function of
  // the right column, which leaves the two rows below for the paths.
  EXPECT_EQ(rows[19], row_of({{3, "99"}, {8, "LEAVE TALLYBOOK"}, {25, "02"}, {30, "DAY'S BOARD"}, {43, "15"},
                              {48, "PROFIT AND LOSS"}}))
      << "the menu's own functions beside the right column's last";
  // A path begins at column 11 and is fitted to 70 characters, which ends it at column 80.
  EXPECT_EQ(rows[20], row_of({{2, "Office"}, {11, fitted_path(office.db_path().string(), 70)}}));
  EXPECT_EQ(rows[21], row_of({{2, "Printer"}, {11, fitted_path(office.printer().directory().string(), 70)}}));
  EXPECT_EQ(rows[23], "Function ?");
}

// Eight answers for eight accepts: choice, sport, the Y to the date, the team number, the two
// scores, 999 to end and 99 at the menu. An answer more or less would shift the list of places
// below.
TEST(OfficeMenu, IntoFinalScoreEntryAndBack) {
  TestOffice office("2612211030");
  put_games(office, '3', 101, 1);
  auto run = run_menu(office, {"06", "3", "Y", "101", "21", "14", "999", "99"});
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> expected{kChoice,          kSport,           "at 10,23 width 1", "at 9,10 width 3",
                                          "at 9,35 width 3", "at 10,35 width 3", "at 12,10 width 3",  kChoice};
  EXPECT_EQ(accepts_of(run.transcript), expected);
  // One team number was typed, yet both records of the game change: 21 goes to 101 and 14 to 102.
  EXPECT_EQ(office.line(line_key(Sport('3'), "261221", 101)).get(line::final_score), 21) << "today's date, sport 3";
  EXPECT_EQ(office.line(line_key(Sport('3'), "261221", 102)).get(line::final_score), 14);
  auto back = rows_at_accept_of(run.transcript, 8);
  EXPECT_EQ(back[1].substr(23, 11), "OFFICE MENU") << "the menu is drawn again";
  // The sport answered for the function is still the menu's when it comes back.
  EXPECT_EQ(back[3].substr(24, 3), "NFL");
}

// Case and inner spaces make no difference, but the whole code has to match: 09 opens account
// editing even though 09V and 09D begin the same way.
TEST(OfficeMenu, ChoicesAreReadWithoutSpacesInUpperCase) {
  const std::pair<std::string, const char*> cases[] = {
      {"07p", "PRINT FINAL SCORES"}, {"07 P", "PRINT FINAL SCORES"}, {"09v", "ACCOUNT FILE VERIFY"},
      {"09", "ACCOUNT EDITING"},
  };
  for (const auto& [typed, title] : cases) {
    TestOffice office;
    // The script runs out inside the function, so the screen left standing is the function's own,
    // with its title on row 2 from column 24. That is how the test tells which one was opened.
    auto run = run_menu(office, {typed, "1"});
    EXPECT_TRUE(run.script_ended);
    EXPECT_EQ(run.screen.text_at(2, 24, std::string_view(title).size()), title) << typed;
  }
}

// 55 brings the menu's question back, 06 goes on to the sport. There 8 and 0 are refused, each
// costing one more accept at the same place, before 6 is taken; Y, 999 and 99 then end the
// function and the menu.
TEST(OfficeMenu, UnknownChoiceAndSportAreAskedAgain) {
  TestOffice office;
  auto run = run_menu(office, {"55", "06", "8", "0", "6", "Y", "999", "99"});
  const std::vector<std::string> expected{kChoice, kChoice, kSport, kSport, kSport,
                                          "at 10,23 width 1", "at 9,2 width 3", kChoice};
  EXPECT_EQ(accepts_of(run.transcript), expected) << "sports 8 and 0 are asked again; 6 is baseball";
  // The message shares row 24 with the question and starts at column 18, clear of the
  // four-character answer at columns 12 to 15.
  EXPECT_EQ(rows_at_accept_of(run.transcript, 2)[23].substr(17), "Invalid Function ... Re-Enter");
}

// The first call types a date; the second answers the date question with Enter, which takes the
// date offered. Both printouts must carry 26/11/30, though the clock says 26/12/22.
TEST(OfficeMenu, AsksTheScheduleDateWhereTheFunctionNeedsIt) {
  TestOffice office("2612221030");
  office.put(account(1, "A", 5));
  auto run = run_menu(office, {"10", "261130", "1", "2", "10", "", "1", "2", "99"});
  EXPECT_FALSE(run.script_ended);
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(printed_lines(jobs[0])[0].substr(70), "26/11/30");
  EXPECT_EQ(printed_lines(jobs[1])[0].substr(70), "26/11/30") << "the menu keeps the date typed";
  EXPECT_EQ(accepts_of(run.transcript)[0], kChoice);
  EXPECT_EQ(accepts_of(run.transcript)[1], kDate);
}

// A run of the menu that ends waiting in the settlement, with the date it should then show.
struct SettleDateCase {
  std::vector<std::string> typed;
  std::string shown;  // the run date as the settlement's dialog shows it, YY MM DD
  const char* comment;
};

// The date reaches the settlement as a call parameter. In the second case 10 is entered just to
// type a date and left by 9999, so the date has to outlast a function that was ended without
// finishing its work.
TEST(OfficeMenu, SettleIsCalledWithTheMenusScheduleDate) {
  const SettleDateCase cases[] = {
      {{"S"}, "26 12 22", "today's date when none was typed"},
      {{"10", "261130", "9999", "s"}, "26 11 30", "the date typed for another function stays the menu's"},
  };
  for (const auto& c : cases) {
    TestOffice office("2612221030");
    auto run = run_menu(office, c.typed);
    // True is what is wanted here: nothing is scripted for the settlement, so the run stops at its
    // Debit/Credit answer and the screen can be read there.
    EXPECT_TRUE(run.script_ended) << c.comment << ": the run waits in its own dialog";
    EXPECT_EQ(accepts_of(run.transcript).back(), "at 8,41 width 1") << c.comment << ": the Debit/Credit answer";
    EXPECT_EQ(run.screen.text_at(3, 63, 8), c.shown) << c.comment;
    EXPECT_EQ(run.screen.text_at(10, 41, 8), c.shown) << c.comment << ": the date fields offer it";
  }
}

// The settlement run shows only its answers; from the menu its prompts stand beside them.
TEST(OfficeMenu, SettlementComesWithTheMenusPromptsBesideItsAnswers) {
  TestOffice office("2612221030");
  auto run = run_menu(office, {"S"});
  EXPECT_EQ(accepts_of(run.transcript).back(), "at 8,41 width 1");
  // Prompt and answer share a row: the label at column 48, the date at 63. On row 10 the field is
  // at 41, clear of a prompt that starts at 10. If either moved alone, one would overwrite the
  // other.
  EXPECT_EQ(run.screen.row_text(3), row_of({{48, "Run Date"}, {63, "26 12 22"}}));
  EXPECT_EQ(run.screen.row_text(8), row_of({{10, "Results Entered As (D/C)"}, {54, "Debit"}, {61, "Credit"}}));
  EXPECT_EQ(run.screen.row_text(10), row_of({{10, "Run Date  YY MM DD"}, {41, "26 12 22"}, {59, "26/12/22"}}));
  EXPECT_EQ(run.screen.row_text(13), row_of({{10, "Load The Scores ?  (Y)"}}));
  EXPECT_EQ(run.screen.row_text(17), row_of({{10, "P=Process C=Cancel"}}));
}

// A program that hands back another sport, as `wagers` hands back the last one typed.
const FunctionTable kChangerFunctions{{"W", "TAKE WAGERS", "", "", true, {Ask::kSport}}};
// The order names three parameters, each with the value used when none is given. The menu's call
// is read back through it, so a program sees just what its own order lists.
const CallOrder kChangerOrder{{Parameter::kCode, " "}, {Parameter::kSchedDate, ""}, {Parameter::kSport, "1"}};

// The program keeps a reference to the caller's vector, which must outlive every call of it.
Program sport_changer(std::vector<std::string>& seen) {
  return {"changer", kChangerOrder,
          [&seen](Platform&, CallParameters& p) {
            // The copy is made before the sport is overwritten, so it holds what the menu passed
            // and not what is handed back.
            seen = in_call_order(kChangerOrder, p);
            p.sport = "7";
          },
          &kChangerFunctions};
}

// W is called with sport 4 and hands back 7. Then 06 asks for the sport at accept 4, where Enter
// takes the one offered: that screen must show 7 in the field and HOCKEY above.
TEST(OfficeMenu, KeepsTheSportAProgramHandsBack) {
  TestOffice office("2612221030");
  std::vector<std::string> seen;
  const Program changing = sport_changer(seen);
  // The office menu is full: the further program stands beside the ledger alone.
  std::vector<const Program*> registry{&ledger::program()};
  // The registry holds pointers, so the program has to stay alive until the menu has ended.
  registry.push_back(&changing);
  auto run = run_menu(office, {"w", "4", "06", "", "Y", "999", "99"}, registry);
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(seen, (std::vector<std::string>{" ", "261222", "4"})) << "only the parameters it has are passed";
  auto at_sport = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(at_sport[23].substr(8, 1), "7") << "the sport handed back is offered";
  EXPECT_EQ(at_sport[3].substr(68, 6), "HOCKEY");
  // The same place counted two ways: index 3 and offset 68 from 0 are row 4 and column 69 from 1.
  EXPECT_EQ(at_sport[3].substr(68, 6), run.screen.text_at(4, 69, 6));
  auto listed = rows_at_accept_of(run.transcript, 1);
  auto changer = std::find_if(listed.begin(), listed.end(),
                              [](const std::string& row) { return row.find(" CHANGER") != std::string::npos; });
  // The two ASSERTs guard the iterator. If the name were not found, or stood on the last row,
  // reading the row at or after it would go past the end of the list.
  ASSERT_THAT(listed, Contains(HasSubstr(" CHANGER"))) << "a further program is listed with its functions";
  ASSERT_NE(changer + 1, listed.end());
  std::size_t col = changer->find(" CHANGER");
  // Relative to the blank before the name, the code is two places in and the title seven, the same
  // steps as in the built-in lists: name at column 2, code at 3, title at 8.
  EXPECT_EQ((changer + 1)->substr(col, 18), "  W    TAKE WAGERS") << "its functions stand under its name";
}

// Wager entry draws only its fields; from the menu it comes with the menu's form around
// them, once the date dialog is answered, and the sport it hands back stays on the menu.
TEST(OfficeMenu, WagerEntryComesWithTheMenusFormAroundItsFields) {
  // The answers up to Y belong to the menu and the date dialog. Accept 3 is that dialog, accept 8
  // takes the stake of 25, and accept 13 is the menu again.
  TestOffice office("2612211030");
  open_entry_office(office);
  auto run = run_menu(office, {"01", "3", "Y", "1001", "1", "3", "101", "25", "7", "9", "", "9999", "99"});
  // An ASSERT, because the checks below read screens by accept number, and a run that stopped
  // early would not have them all.
  ASSERT_FALSE(run.script_ended);
  auto dialog = rows_at_accept_of(run.transcript, 3);
  EXPECT_EQ(dialog[5], "") << "no form during the date dialog";
  EXPECT_EQ(dialog[16], "");
  auto stake = rows_at_accept_of(run.transcript, 8);
  EXPECT_EQ(stake[2], row_of({{56, "Schedule Date"}, {70, "26/12/21"}}));
  EXPECT_EQ(stake[5], row_of({{2, "SP"}, {9, "TM#"}, {16, "TEAM NAME"}, {28, "TYP"}, {34, "AMOUNT"}, {42, "#"},
                              {44, "PT"}, {48, "OU"}, {54, "LINE"}, {62, "TOTAL"}, {69, "TIME"}}));
  // Read while the stake is being asked, so AMOUNT is still 0 although 25 is the next answer.
  EXPECT_EQ(stake[6], row_of({{3, "3"}, {9, "101"}, {16, "JETS"}, {28, "STR"}, {39, "0"}, {54, "+ 3.0"}}))
      << "the entry line itself as the program writes it";
  EXPECT_EQ(stake[16],
            row_of({{3, "1=Straight 2=Total 3=Parlay 4=Teaser 5=Round Robin 8=Board 9=Recap"}, {71, "1"}}));
  EXPECT_EQ(stake[20], row_of({{13, "ACCT"}, {22, "NAME"}, {34, "YTD"}, {43, "BALANCE"}, {57, "LAST ACT."}}));
  auto back = rows_at_accept_of(run.transcript, 13);
  EXPECT_EQ(back[3].substr(24, 3), "NFL") << "the sport typed at the counter is the menu's now";
  // The form is drawn around a working entry: the wager typed through it is on file under its
  // account, date, sport and team.
  EXPECT_TRUE(office.has_cust(wager_key(1001, kEntryDate, Sport('3'), 101, 1)));
}

// Account activity draws only its fields; from the menu its wager lines come with column
// headings on row 6, over every account alike.
TEST(OfficeMenu, AccountActivityComesWithHeadingsOverItsWagerLines) {
  // Account 1 has one wager and account 2 has none. Accept 4 shows the first account and accept 5
  // the second, so the headings are seen both above a wager and above an empty list.
  TestOffice office("2612211030");
  open_office(office);
  put_games(office, '3', 101, 1);
  office.put(account(1, "SMITH", 0));
  office.put(straight_bet({.acct_no = 1}, '3', 101, -35, 100));
  office.put(account(2, "JONES", 0));
  auto run = run_menu(office, {"12", "Y", "1", "2", "9999", "99"});
  ASSERT_FALSE(run.script_ended);
  const std::string headings = row_of({{2, "SP"}, {9, "TM#"}, {16, "TEAM NAME"}, {28, "TYP"}, {34, "AMOUNT"}, {43, "#"},
                                       {47, "PT/OU"}, {55, "LINE"}, {65, "RESULT"}, {73, "TIME"}});
  auto shown = rows_at_accept_of(run.transcript, 4);
  EXPECT_EQ(shown[5], headings);
  // Each field lies under its heading, numbers set to the right: the stake of 100 ends at column
  // 39, under the last letter of AMOUNT. The line of -35 tenths is shown as - 3.5.
  EXPECT_EQ(shown[6], row_of({{3, "3"}, {9, "101"}, {16, "TEAM101"}, {28, "STR"}, {37, "100"}, {43, "0"},
                              {54, "- 3.5"}, {70, "0"}, {73, "10:30"}}))
      << "each heading over its field";
  EXPECT_EQ(rows_at_accept_of(run.transcript, 5)[5], headings) << "and over the next account";
}

// Runs the built program as a process of its own, once with no word after the options and once
// with "menu". Both must come to the office menu and end with status 0 on the scripted 99.
TEST(OfficeMenu, CommandLineWithoutAProgramRunsTheMenu) {
  TestOffice office;
  const auto script = office.folder() / "script.txt";
  // The stream is a temporary, so it is closed at the end of this statement and the script is on
  // disk before the program starts.
  std::ofstream(script) << "99\n";
  for (const std::string words : {"", "menu"}) {
    std::vector<std::string> args = {TALLYBOOK_BINARY, "--db", office.db_path().string(), "--script", script.string(),
                                     "--screens", (office.folder() / "screens.txt").string()};
    // With no word nothing is added; an empty argument would be a different command line from one
    // that stops after the options.
    if (!words.empty()) args.push_back(words);
    Ended menu = run_to_end({.args = args});
    EXPECT_EQ(menu.status, 0) << words << "\n" << menu.output;
    std::ifstream screens(office.folder() / "screens.txt");
    // The extra parentheses round the first iterator keep this from being read as the declaration
    // of a function.
    std::string text((std::istreambuf_iterator<char>(screens)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("OFFICE MENU")) << words;
  }
}

}  // namespace
}  // namespace tb::testing
