/*
 * Builds the print lines of one wager and the two amounts it adds to the report's totals.
 * action_lines reads stake and result, then starts a first line with type and amounts. A baseball
 * parlay hands that line to add_baseball_legs; any other wager completes it with its own team and
 * line figure before its further legs follow. The columns and the returned amounts come from the
 * same values, so the printed lines agree with the totals.
 */
#include "setup/action_lines.h"

#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/records/wager_figures.h"
#include "setup/action_line_forms.h"

namespace tb::setup {
namespace {

constexpr int kAcctCol = 5;
constexpr int kNameCol = 13;
constexpr int kGameCol = 25;
constexpr int kTeamCol = 32;
constexpr int kTypeCol = 42;
// Leg figures start one column before the detail line's: 48 against 49.
constexpr int kLegLineCol = 48;
constexpr int kLineCol = 49;
constexpr int kOverUnderCol = 55;
constexpr int kWageredCol = 59;
constexpr int kWonLostCol = 68;

PrintLine leg_start(Amount team_no, std::string_view team_name) {
  return PrintLine().at(kGameCol, zero_suppressed(team_no, 3)).at(kTeamCol, team_name);
}

void put_amounts(PrintLine& line, Amount wagered, Amount won_lost) {
  // A figure too wide for its field starts left of it, so the column returned with the text is
  // used, not the constant.
  const PlacedFigure wagered_text = wagered_figure(wagered, kWageredCol);
  const PlacedFigure won_lost_text = won_lost_figure(won_lost, kWonLostCol);
  line.at(wagered_text.col, wagered_text.text).at(won_lost_text.col, won_lost_text.text);
}

// The line column of a wager's first team, sports other than baseball.
void put_first_line(PrintLine& line, const CustRecord& wager) {
  const Side side = side_of(wager.get(cust::side_choice)[0]);
  if (wager_kind(wager) == WagerKind::kTeaser) {
    line.at(kLineCol, teaser_line_text(wager.get(cust::wager_line) + shown_teaser_points(wager)));
  } else if (side != Side::kSide) {
    line.at(kLineCol, total_line_text(wager.get(cust::wager_total))).at(kOverUnderCol, over_under_marker(side));
  } else {
    line.at(kLineCol, side_line_text(wager.get(cust::wager_line)));
  }
}

// A straight bet, a total or the first line of a baseball parlay: sport 6's own columns.
void put_baseball_line(PrintLine& line, const CustRecord& wager) {
  if (wager_kind(wager) == WagerKind::kBaseballTotal) {
    const Side side = side_of(wager.get(cust::side_choice)[0]);
    line.at(kLineCol, baseball_total_text(wager.get(cust::bb_line))).at(kOverUnderCol, over_under_marker(side));
  } else {
    line.at(kLineCol, money_line_text(wager.get(cust::ml_price)));
  }
}

void add_further_legs(WagerLines& w, const CustRecord& wager) {
  const bool teaser = wager_kind(wager) == WagerKind::kTeaser;
  // Leg 1 here is the wager's second team; the first already stands on the detail line.
  for (int j = 1; j <= further_leg_count(wager); ++j) {
    PrintLine line = leg_start(wager.get(cust::leg_team_no(j)), wager.get(cust::leg_team_name(j)));
    Amount tenths = wager.get(cust::leg_line(j));
    // A teaser leg shows its line with the points added and gets no over/under marker.
    if (teaser) tenths += shown_teaser_points(wager);
    else line.at(kOverUnderCol, over_under_marker(side_of(wager.get(cust::leg_side_choice(j))[0])));
    w.lines.push_back(line.at(kLegLineCol, leg_line_text(tenths)));
  }
}

// Every team of a baseball parlay on a line of its own; a total leg shows its whole-run
// figure with ".0".
void add_baseball_legs(WagerLines& w, const CustRecord& wager, PrintLine first) {
  for (int j = 1; j <= baseball_leg_count(wager); ++j) {
    // Leg 1 continues the line that already holds type and amounts; later legs start blank, so the
    // amounts print once.
    PrintLine line = j == 1 ? first : PrintLine();
    line.at(kGameCol, zero_suppressed(wager.get(cust::bb_leg_team_no(j)), 3))
        .at(kTeamCol, wager.get(cust::bb_leg_team_name(j)));
    const Side side = side_of(wager.get(cust::bb_leg_side_choice(j))[0]);
    // A total is held in whole runs but the leg form takes tenths: 8 becomes 80 and prints as 8.0.
    if (side != Side::kSide)
      line.at(kLegLineCol, leg_line_text(10 * wager.get(cust::bb_leg_total_price(j))))
          .at(kOverUnderCol, over_under_marker(side));
    else
      line.at(kLegLineCol, leg_line_text(wager.get(cust::bb_leg_price(j))));
    w.lines.push_back(line);
  }
}

}  // namespace

WagerLines action_lines(const CustRecord& wager, std::string_view acct_name, bool first_line_of_account) {
  WagerLines w;
  const Amount acct = wager.get(cust::acct_no);
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  const WagerKind kind = wager_kind(wager);
  w.wagered = wager.get(cust::stake);
  w.won_lost = wager.get(cust::result_amount);
  // Reversed before the amounts are placed, so a result of 500 both prints and counts as -500.
  if (is_layoff_account(int(acct))) w.won_lost = -w.won_lost;

  PrintLine first;
  if (first_line_of_account) first.at(kAcctCol, zero_suppressed(acct, 4)).at(kNameCol, acct_name);
  first.at(kTypeCol, wager.get(cust::wager_type));
  put_amounts(first, w.wagered, w.won_lost);
  // Returns before the wager's own game and team are placed, since each leg brings its own.
  if (kind == WagerKind::kBaseballParlay) {
    add_baseball_legs(w, wager, first);
    return w;
  }
  first.at(kGameCol, zero_suppressed(wager.get(cust::team_no), 3)).at(kTeamCol, wager.get(cust::wager_team_name));
  if (sport.is_baseball()) put_baseball_line(first, wager);
  else put_first_line(first, wager);
  w.lines.push_back(first);
  // A wager with a zero stake prints its detail line alone.
  if (w.wagered != 0) add_further_legs(w, wager);
  return w;
}

PrintLine action_totals_line(std::string_view caption, Amount wagered, Amount won_lost) {
  PrintLine line;
  put_amounts(line.at(kTeamCol, caption), wagered, won_lost);
  return line;
}

}  // namespace tb::setup
