// What a wager risks and wins, read back at its function keys: from the menu it stands on
// row 20 ("Risk 110 To Win 100"), worked out by the rules settlement pays by, for every kind
// of wager; a round robin shows the sum over its parlays before it is accepted. Called
// directly, wager entry shows nothing there.
#include <gtest/gtest.h>

#include <algorithm>

#include "menu/office_menu.h"
#include "support/scripted_keys.h"
#include "support/wager_entry.h"
#include "tools/programs.h"

namespace tb::testing {
namespace {

const std::string kFunctionKeys = "at 18,76 width 1", kWagerChoice = "at 17,71 width 1";
const std::string kAcceptRoundRobin = "at 19,31 width 1", kIncludingAll = "at 19,35 width 1";

// Account 1001 takes `wager` through the menu's "01" and leaves with its recap of
// `recap_pages` pages.
TestOffice::Run from_menu(TestOffice& office, const Typed& wager, int recap_pages = 1) {
  Typed typed{"01", "1", "Y", "1001"};
  typed.insert(typed.end(), wager.begin(), wager.end());
  typed.push_back("9");
  typed.insert(typed.end(), recap_pages, "");
  typed.insert(typed.end(), {"9999", "99"});
  return office.run([&](Platform& p) { office_menu(p, programs()); }, typed);
}

// Row 20 at every accept `where`, in order.
std::vector<std::string> row_20_at(const TestOffice::Run& run, const std::string& where) {
  std::vector<std::string> rows;
  const std::vector<std::string> accepts = accepts_of(run.transcript);
  for (std::size_t n = 0; n < accepts.size(); ++n)
    if (accepts[n] == where) rows.push_back(rows_at_accept_of(run.transcript, int(n) + 1)[19]);
  return rows;
}

std::string risk_line(const std::string& risk, const std::string& win) {
  return row_of({{13, "Risk " + risk + " To Win " + win}});
}

// The entry office's odds (tests' control records): straight and totals 11.0/10 (NCAA
// football 10.5/10); 2-team parlays 10.0/26 in the NFL and 10.0/28 in the NBA, 3 teams
// 10.0/60 and 10.0/62, 5 teams 1.0/20 in the NFL; NFL 2-team teasers 11.0/10 at 6 points,
// 12.0/10 at 6.5.
TEST(RiskLine, EveryKindAtItsFunctionKeysByTheRulesSettlementPaysBy) {
  struct Case {
    Typed wager;
    std::vector<std::string> shown;  // row 20 at each function-key step
    const char* comment;
  };
  const Case cases[] = {
      {straight('1', 501, 100), {risk_line("110", "100")}, "a straight bet lays 11.0 to win 10"},
      {straight('3', 101, 25), {risk_line("27", "25")}, "25 at 11.0/10: 2.5 x 11.0 = 27.5, truncated"},
      {total('1', 502, 50, '2'), {risk_line("55", "50")}, "an under at the totals' odds"},
      {{"1", "1", "501", "100", "6", "10.5", "10", "7"},
       {risk_line("110", "100"), risk_line("105", "100")},
       "the overlay's odds shown as soon as they are typed"},
      {{"1", "1", "501", "100", "6", "", "", "7"},
       {risk_line("110", "100"), risk_line("0", "100")},
       "the overlay starts at 0.0 and 0: Enter twice stores odds that risk nothing, and says so"},
      {parlay({{'3', 101}, {'3', 103}}, 100), {risk_line("100", "260"), risk_line("100", "260")},
       "an NFL 2-team parlay at 10.0/26, the same at every leg"},
      {parlay({{'1', 501}, {'3', 103}}, 100), {risk_line("100", "280"), risk_line("100", "280")},
       "headed by an NBA team: the NBA's 10.0/28"},
      {parlay({{'3', 101}, {'3', 103}, {'3', 105}, {'1', 501}, {'1', 503}, {'7', 301}}, 10),
       std::vector<std::string>(6, risk_line("10", "390")),
       "6 teams: 1.0 to 39 (the 5-team 1.0/20 carried one leg at 11.0/10)"},
      {teaser({{'3', 101}, {'3', 103}}, '1', 100), {risk_line("100", "90"), risk_line("100", "90")},
       "a 6-point teaser at 11.0/10: 90.9 truncated"},
      {teaser({{'3', 101}, {'3', 103}}, '2', 100), {risk_line("100", "83"), risk_line("100", "83")},
       "6.5 points at 12.0/10"},
      {baseball_side(901, '0', 100), {risk_line("100", "120")}, "METS at +120"},
      {baseball_side(902, '1', 140), {risk_line("140", "100")}, "CUBS at -140"},
      {baseball_side(905, ' ', 110), {risk_line("110", "100")}, "DODGERS on the run line: 10 for 11"},
      {baseball_total(901, '0', 100, '1'), {risk_line("100", "76")}, "over 8.5 at the -130 posted for it"},
      {baseball_total(901, '0', 100, '2'), {risk_line("100", "110")}, "under: the price for the other side, +110"},
      {baseball_parlay({{'6', 901, '0'}, {'6', 905, '0'}}, 100),
       {risk_line("100", "120"), risk_line("100", "320")},
       "rolled over the legs typed: +120 makes 220.00, the run line 10/11 makes 420.00"},
  };
  for (const auto& c : cases) {
    TestOffice office("2612211030");
    open_entry_office(office);
    auto run = from_menu(office, c.wager);
    ASSERT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(row_20_at(run, kFunctionKeys), c.shown) << c.comment;
    EXPECT_EQ(row_20_at(run, kWagerChoice).back(), "") << c.comment << ": gone at the next wager choice";
  }
}

// NFL 101 first, then NBA 501 and 503: each parlay is paid at its first game's sport's odds.
TEST(RiskLine, ARoundRobinShowsTheSumOverItsParlaysBeforeItIsAccepted) {
  struct Case {
    char including_all;
    int recap_pages;
    std::string shown;
    const char* comment;
  };
  const Case cases[] = {
      {'N', 1, risk_line("30", "80"), "(101,501) 26 + (101,503) 26 + (501,503) 28"},
      {'Y', 2, risk_line("40", "140"), "and the 3-team parlay headed by 101 at 10.0/60: 60 more"},
  };
  for (const auto& c : cases) {
    TestOffice office("2612211030");
    open_entry_office(office);
    auto run = from_menu(office, round_robin({{'3', 101}, {'1', 501}, {'1', 503}}, 10, c.including_all),
                         c.recap_pages);
    ASSERT_FALSE(run.script_ended) << c.comment;
    const std::vector<std::string> accepts = accepts_of(run.transcript);
    const auto asked = std::find(accepts.begin(), accepts.end(), kIncludingAll);
    ASSERT_NE(asked, accepts.end());
    ASSERT_EQ(*(asked + 1), kAcceptRoundRobin);
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(asked - accepts.begin()) + 2)[19], c.shown) << c.comment;
  }
}

TEST(RiskLine, CalledDirectlyRow20StaysEmpty) {
  TestOffice office("2612211030");
  open_entry_office(office);
  std::string sport = "1";
  auto run = run_wagers(office, one_visit(1001, {straight('1', 501, 100), parlay({{'3', 101}, {'3', 103}}, 100)}),
                        sport);
  ASSERT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = accepts_of(run.transcript);
  for (std::size_t n = 0; n < accepts.size(); ++n)
    EXPECT_EQ(rows_at_accept_of(run.transcript, int(n) + 1)[19], "") << accepts[n];
}

}  // namespace
}  // namespace tb::testing
