// The imbalance warning with its exact comparisons, and the recap read back to the bettor:
// its lines by kind, a reserved entry without a record passed over, an empty visit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "common/storage/unit_of_work.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

using ::testing::Contains;

const std::string kWarningAccept = "at 19,40 width 1";

struct Taken {
  Typed typed;
  bool warns;
};

TEST(ImbalanceWarning, WarnsWhenTheSidesDifferByTheAmountOrMore) {
  struct Case {
    Amount straight_limit, total_limit;
    int acct_no;
    std::vector<Taken> wagers;
    const char* comment;
  } cases[] = {
      {500, 999999, 1001, {{straight('1', 501, 300), false}, {straight('1', 502, 800), true}, {straight('1', 501, 0), true}},
       "300 against 800 is 500, the amount itself: it warns, and a 0 stake after it warns again"},
      {500, 999999, 1001, {{straight('1', 501, 300), false}, {straight('1', 502, 799), false}},
       "300 against 799 is 499: no warning"},
      {0, 999999, 1001, {{straight('1', 501, 300), true}, {straight('1', 502, 300), false}},
       "an amount of 0 warns on any difference; equal sides never warn"},
      {0, 0, 101, {{layoff_straight('1', 501, 100), false}}, "a layoff account never sees it"},
      {999999, 50, 1001,
       {{total('1', 503, 200, '1'), true}, {total('1', 504, 100, '1'), true}, {total('1', 503, 250, '2'), true}},
       "over 200 + 100 against under 250 is 50, the totals amount"},
      {999999, 51, 1001,
       {{total('1', 503, 200, '1'), true}, {total('1', 504, 100, '1'), true}, {total('1', 503, 250, '2'), false}},
       "50 is below a totals amount of 51"},
      {0, 999999, 1001, {{baseball_side(902, '0', 100), true}, {baseball_side(901, '0', 100), false}},
       "baseball sides compare the actions at both teams' current money lines"},
      {999999, 0, 1001, {{baseball_total(901, '0', 50, '1'), true}, {baseball_total(902, '0', 50, '2'), false}},
       "baseball totals: over 50 against under 50 over both teams is even"},
      {0, 999999, 1001, {{parlay({{'1', 501}, {'3', 101}}, 100), true}},
       "a parlay's confirmed legs are checked one by one: LAKERS warns, then JETS"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office, c.straight_limit, c.total_limit);
    std::vector<Typed> typed;
    int warnings = 0;
    for (const Taken& wager : c.wagers) {
      typed.push_back(wager.typed);
      if (!wager.warns) continue;
      int legs = wager.typed[0] == "3" ? std::stoi(wager.typed[1]) : 1;
      if (legs == 1) {
        typed.back().push_back("");
      } else {
        // Each leg's warning comes after the leg is confirmed: the first after its key 7,
        // the second before its function keys.
        Typed& parlay_typed = typed.back();
        parlay_typed.insert(parlay_typed.begin() + 7, "");
        parlay_typed.insert(parlay_typed.end() - 1, "");
      }
      warnings += legs;
    }
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(c.acct_no, typed), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    EXPECT_THAT(accepts, Contains(kWarningAccept).Times(warnings)) << c.comment;
    auto first = std::find(accepts.begin(), accepts.end(), kWarningAccept);
    if (first != accepts.end()) {
      auto rows = rows_at_accept_of(run.transcript, int(first - accepts.begin()) + 1);
      EXPECT_EQ(rows[18], row_of({{13, "Amount Imbalance "}, {30, "This Game"}})) << c.comment;
    }
  }
}

// One sport's warning amounts set apart from the others', as `setup` keeps them.
void set_straight_imbalance(TestOffice& office, char sport, Amount amount) {
  UnitOfWork unit(office.office());
  LineFile lines(office.office());
  LineRecord control;
  ASSERT_TRUE(lines.read(control_key(Sport(sport)), control).is_ok());
  control.set(line::straight_imbalance, amount);
  ASSERT_TRUE(lines.rewrite(control).is_ok());
  unit.commit();
}

// Every leg of a parlay or teaser is warned of at the amount of the wager's sport, its first
// team's, whatever the sport of the leg's own team.
TEST(ImbalanceWarning, ALegIsWarnedAtTheAmountOfTheWagersSport) {
  struct Case {
    Typed wager;
    Amount nba_limit, nfl_limit;
    bool first_warns, second_warns;
    const char* comment;
  } cases[] = {
      {parlay({{'1', 501}, {'3', 101}}, 100), 999999, 0, false, false,
       "an NBA parlay: its NFL leg at the NBA's amount, no warning"},
      {parlay({{'1', 501}, {'3', 101}}, 100), 0, 999999, true, true,
       "an NBA parlay at an NBA amount of 0: both legs warn, the NFL one too"},
      {teaser({{'3', 102}, {'1', 503}}, '1', 100), 0, 999999, false, false,
       "an NFL teaser: its NBA leg at the NFL's amount, no warning"},
      {parlay({{'1', 501}, {'1', 502}}, 100), 50, 999999, true, false,
       "both teams of one game: the second leg's warning sees the first's share of 50, still in hand"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_entry_office(office);
    set_straight_imbalance(office, '1', c.nba_limit);
    set_straight_imbalance(office, '3', c.nfl_limit);
    Typed typed = c.wager;
    // The first leg's warning follows its key 7, the second's comes before its function keys.
    if (c.second_warns) typed.insert(typed.end() - 1, "");
    if (c.first_warns) typed.insert(typed.begin() + 7, "");
    std::string sport = "1";
    auto run = run_wagers(office, one_visit(1001, {typed}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    int expected = int(c.first_warns) + int(c.second_warns);
    EXPECT_THAT(accepts, Contains(kWarningAccept).Times(expected)) << c.comment;
  }
}

TEST(Recap, ShowsEachWagerAsItIsOnFile) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(office,
                        one_visit(1001, {straight('1', 501, 100),
                                         {"1", "1", "599"},  // its digit reserved, then "Invalid Team"
                                         total('1', 502, 1500, '1'),
                                         teaser({{'3', 102}, {'3', 103}}, '2', 20),
                                         baseball_side(902, '0', 140),
                                         baseball_total(901, '1', 130, '2')}),
                        sport);
  ASSERT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  int recap = int(accepts.size()) - 1;  // the "Enter to Continue" after it
  EXPECT_EQ(accepts[recap - 1], "at 19,31 width 1");
  auto rows = rows_at_accept_of(run.transcript, recap);
  EXPECT_EQ(rows[6], row_of({{3, "1"}, {9, "501"}, {16, "LAKERS"}, {28, "STR"}, {37, "100"}, {54, "- 4.5"}, {69, "10:30"}}));
  EXPECT_EQ(rows[7], row_of({{3, "1"}, {9, "502"}, {16, "CELTICS"}, {28, "TOT"}, {35, "1,500"}, {48, "OV"},
                              {62, "221.5"}, {69, "10:30"}}))
      << "the reserved entry without a record is passed over";
  EXPECT_EQ(rows[8], row_of({{3, "3"}, {9, "102"}, {16, "PATRIOT"}, {28, "TEA"}, {38, "20"}, {43, "2"}, {48, "6-"},
                              {54, "+ 3.5"}, {69, "10:30"}}))
      << "a teaser's line moved by its 6.5 points";
  EXPECT_EQ(rows[9], row_of({{3, "3"}, {9, "103"}, {16, "BEARS"}, {48, "6-"}, {54, "- 0.5"}}))
      << "its leg: no stake, type or count";
  EXPECT_EQ(rows[10], row_of({{3, "6"}, {9, "902"}, {16, "CUBS"}, {28, "SAC"}, {37, "140"}, {54, "-140"}, {69, "10:30"}}));
  EXPECT_EQ(rows[11], row_of({{3, "6"}, {9, "901"}, {16, "METS"}, {28, "TLP"}, {37, "130"}, {48, "UN"}, {55, "110"},
                               {64, "8.5"}, {69, "10:30"}}))
      << "under at the -130 posted for over: +110";
  EXPECT_EQ(rows[18], row_of({{13, "Enter to Continue"}}));
}

// A wager refused after its team was typed ("Game Action Full") names no record: the
// recap shows neither the wager taken next on that team, at the digit the refused one had
// found free, a second time, nor a wager another terminal wrote at that digit meanwhile.
TEST(Recap, AWagerNotTakenShowsNoRecordInItsPlace) {
  const std::string kTen = row_of({{3, "1"}, {9, "501"}, {16, "LAKERS"}, {28, "STR"}, {38, "10"}, {54, "- 4.5"}, {69, "10:30"}});
  Typed refused = straight('1', 501, 600000);
  refused.push_back("");  // "Game Action Full .. Wager Not Taken"
  std::string sport = "1";
  {
    TestOffice office;
    open_entry_office(office);
    auto run = run_wagers(office, one_visit(1001, {straight('1', 501, 600000), refused, straight('1', 501, 10)}), sport);
    ASSERT_FALSE(run.script_ended);
    EXPECT_FALSE(office.has_cust(wager_key(1001, kEntryDate, Sport('1'), 501, 3)));
    auto rows = rows_at_accept_of(run.transcript, int(accepts_of(run.transcript).size()) - 1);
    EXPECT_EQ(rows[6], row_of({{3, "1"}, {9, "501"}, {16, "LAKERS"}, {28, "STR"}, {33, "600,000"}, {54, "- 4.5"},
                                {69, "10:30"}}));
    EXPECT_EQ(rows[7], kTen) << "the wager after the refused one";
    EXPECT_EQ(rows[8], "") << "and only once";
  }
  {
    TestOffice office;
    open_entry_office(office);
    run_wagers(office, one_visit(1002, {straight('1', 501, 600000)}), sport);
    // While this terminal's operator chooses after the refusal, another one takes 10 on
    // LAKERS for the same bettor, at the first digit.
    auto run = office.run(
        [&](Platform& p) {
          CallParameters params{"  ", std::string(kEntryDate), sport, ""};
          wagers::take_wagers(p, params);
        },
        one_visit(1001, {refused}), [&](int n) {
          if (n != 9) return;
          CallParameters params{"  ", std::string(kEntryDate), sport, ""};
          auto other = office.run_elsewhere([&](Platform& p) { wagers::take_wagers(p, params); },
                                            one_visit(1001, {straight('1', 501, 10)}));
          EXPECT_FALSE(other.script_ended);
        });
    ASSERT_FALSE(run.script_ended);
    EXPECT_EQ(office.cust(wager_key(1001, kEntryDate, Sport('1'), 501, 1)).get(cust::stake), 10);
    auto accepts = accepts_of(run.transcript);
    ASSERT_EQ(accepts.size(), 11u);
    EXPECT_EQ(accepts[9], "at 19,31 width 1") << "the recap";
    auto rows = rows_at_accept_of(run.transcript, 10);
    EXPECT_EQ(rows[6], "") << "nothing was taken at this terminal";
  }
}

TEST(Recap, AFourTeamParlayTakesFourLinesAndAnEmptyVisitNone) {
  TestOffice office;
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(office, one_visit(1001, {parlay({{'1', 501}, {'1', 503}, {'3', 101, '2'}, {'3', 105}}, 40)}), sport);
  ASSERT_FALSE(run.script_ended);
  auto rows = rows_at_accept_of(run.transcript, int(accepts_of(run.transcript).size()) - 1);
  EXPECT_EQ(rows[6], row_of({{3, "1"}, {9, "501"}, {16, "LAKERS"}, {28, "PAR"}, {38, "40"}, {43, "4"}, {54, "- 4.5"},
                              {69, "10:30"}}));
  EXPECT_EQ(rows[7], row_of({{3, "1"}, {9, "503"}, {16, "KNICKS"}, {54, "+ 2.0"}}));
  EXPECT_EQ(rows[8], row_of({{3, "3"}, {9, "101"}, {16, "JETS"}, {48, "UN"}, {63, "44.5"}}));
  EXPECT_EQ(rows[9], row_of({{3, "3"}, {9, "105"}, {16, "GIANTS"}, {54, "+ 1.0"}}));
  EXPECT_EQ(rows[10], "");

  TestOffice empty;
  open_entry_office(empty);
  auto none = run_wagers(empty, one_visit(1001, {}), sport);
  const std::vector<std::string> expected{"at 10,28 width 1", "at 22,13 width 4", "at 17,71 width 1",
                                          "at 19,31 width 1", "at 22,13 width 4"};
  EXPECT_EQ(accepts_of(none.transcript), expected);
  auto shown = rows_at_accept_of(none.transcript, 4);
  for (int r = 7; r <= 14; ++r) EXPECT_EQ(shown[r - 1], "") << "row " << r;
  EXPECT_EQ(shown[21].substr(0, 16), std::string(16, ' ')) << "the account number field is cleared";
}

// The recap pages as the office's screen always has: a wager's line is shown, and when it
// stood on row 13 or lower the recap waits ("Enter to Continue") and starts again on row 7;
// a further leg goes no lower than row 13, else the page waits first and the leg goes on on
// row 7.
TEST(Recap, AWagerOnRow13OrLowerEndsItsPageAndLegsStopAtRow13) {
  const Typed kFiveStraights[] = {straight('1', 501, 1), straight('1', 502, 1), straight('1', 503, 1),
                                  straight('1', 504, 1), straight('3', 101, 1)};
  struct Case {
    std::vector<Typed> after_five;  // what is taken after the five straights on rows 7 to 11
    std::vector<std::vector<std::string>> pages;  // the team numbers on rows 7 to 14 at each wait
    const char* comment;
  } cases[] = {
      {{straight('3', 102, 1), straight('3', 103, 1), straight('3', 104, 1)},
       {{"501", "502", "503", "504", "101", "102", "103", ""}, {"104", "", "", "", "", "", "", ""}},
       "seven wagers to a page: the seventh on row 13, then the wait"},
      {{parlay({{'3', 102}, {'3', 103}, {'3', 105}, {'3', 106}}, 40)},
       {{"501", "502", "503", "504", "101", "102", "103", ""}, {"105", "106", "", "", "", "", "", ""}},
       "a parlay on row 12: its first leg on row 13, the next one on row 7 of the next page"},
      {{parlay({{'3', 102}, {'3', 103}}, 40), straight('3', 104, 1)},
       {{"501", "502", "503", "504", "101", "102", "103", "104"}, {"", "", "", "", "", "", "", ""}},
       "a wager after a leg on row 13 is shown on row 14 and ends the page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comment);
    TestOffice office;
    open_entry_office(office);
    std::vector<Typed> wagers(std::begin(kFiveStraights), std::end(kFiveStraights));
    wagers.insert(wagers.end(), c.after_five.begin(), c.after_five.end());
    std::string sport = "1";
    auto run = run_wagers(office, day_of_visits({{1001, wagers, int(c.pages.size())}}), sport);
    EXPECT_FALSE(run.script_ended) << c.comment;
    auto accepts = accepts_of(run.transcript);
    std::vector<int> waits;
    for (int n = 1; n <= int(accepts.size()); ++n)
      if (accepts[n - 1] == "at 19,31 width 1") waits.push_back(n);
    ASSERT_EQ(waits.size(), c.pages.size()) << c.comment << ": the pages' waits, the last the account's";
    for (std::size_t page = 0; page < c.pages.size(); ++page) {
      auto rows = rows_at_accept_of(run.transcript, waits[page]);
      EXPECT_EQ(rows[18], row_of({{13, "Enter to Continue"}})) << c.comment;
      for (int r = 7; r <= 14; ++r) {
        std::string team = rows[r - 1].size() >= 11 ? rows[r - 1].substr(8, 3) : "";
        EXPECT_EQ(team, c.pages[page][r - 7]) << c.comment << ": page " << page + 1 << " row " << r;
      }
    }
  }
}

}  // namespace
}  // namespace tb::testing
