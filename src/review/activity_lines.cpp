/*
 * Turns a wager or master record into texts with their columns, which account_activity puts on a
 * row; nothing here touches the screen or keeps state. A wager gives one line of its own and one
 * for each further leg, and baseball has its own pair of builders, as its prices, totals and
 * pitchers sit in other fields. The caller picks the pair by the wager's sport, then asks for the
 * number of further legs and builds that many lines. Leg numbers differ: baseball's further lines
 * start at leg 2, the others' at leg 1.
 */
#include "review/activity_lines.h"

#include <algorithm>
#include <string>

#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/records/wager_figures.h"
#include "review/figures.h"

namespace tb::review {
namespace {

constexpr int kAmountWidth = 9;
constexpr int kFigureWidth = 6;
constexpr int kMoneyLineWidth = 4;
constexpr int kMarkerCol = 48;
constexpr int kFigureCol = 53;
constexpr int kMoneyLineCol = 55;
constexpr int kPitcherCol = 79;

std::string text(std::string_view bytes) { return std::string(bytes); }

bool is_teaser(const CustRecord& wager) { return wager_kind(wager) == WagerKind::kTeaser; }

// A further team's line begins as its wager's does: who, what kind, a stake of zero.
RowTexts leg_start(const CustRecord& wager, std::string_view sport, std::string_view team_no,
                   std::string_view team_name) {
  // The columns are wager_start's, so legs line up under their wager; the team count at column 43
  // is left out.
  return {{3, text(sport)}, {9, text(team_no)}, {16, text(team_name)},
          {28, text(wager.get(cust::wager_type))}, {31, shown_amount(0, kAmountWidth)}};
}

RowTexts wager_start(const CustRecord& wager) {
  return {{3, text(wager.get(cust::sport_code))}, {9, text(wager.raw(cust::team_no))},
          {16, text(wager.get(cust::wager_team_name))}, {28, text(wager.get(cust::wager_type))},
          {31, shown_amount(wager.get(cust::stake), kAmountWidth)}, {43, text(wager.raw(cust::team_count))}};
}

// For a wager's own line alone: the result covers the whole wager, and its legs show none. A
// stored time of 0930 becomes 09:30.
void add_result_and_time(RowTexts& texts, const CustRecord& wager) {
  const std::string_view time = wager.raw(cust::entry_time);
  texts.push_back({62, shown_amount(wager.get(cust::result_amount), kAmountWidth)});
  texts.push_back({73, text(time.substr(0, 2)) + ":" + text(time.substr(2, 2))});
}

// A spread or total in tenths at column 53; an open teaser's line moved by its points.
std::string figure(const CustRecord& wager, Side side, Amount line, Amount total) {
  // Teasers are tested first, so even an over or under shows its line plus the points: a line of
  // -35 with 60 points gives 25, or 2.5.
  if (is_teaser(wager)) return line_figure(line + shown_teaser_points(wager), kFigureWidth);
  if (side != Side::kSide) return total_figure(total, kFigureWidth);
  return line_figure(line, kFigureWidth);
}

std::string marker(const CustRecord& wager, Side side) {
  return text(is_teaser(wager) ? teaser_marker(wager) : over_under_marker(side));
}

}  // namespace

RowTexts master_line_texts(const CustRecord& master) {
  return {{22, text(master.get(cust::acct_name))},
          {34, edit_number(master.get(cust::ytd_amount), {.width = 5, .is_signed = true})},
          {43, shown_amount(master.get(cust::balance), kAmountWidth)},
          {57, shown_amount(master.get(cust::last_activity), kAmountWidth)},
          {58, edited_date(master.get(cust::as_of_date))}};
}

bool shows_negative_balance(const CustRecord& master) { return master.get(cust::balance) < 0; }

RowTexts wager_line_texts(const CustRecord& wager) {
  RowTexts texts = wager_start(wager);
  const Side side = side_of(wager.get(cust::side_choice)[0]);
  // No action takes the place of the over/under or teaser mark, and it shows on the wager's line
  // only, since the leg lines don't test for it.
  texts.push_back({kMarkerCol, shows_no_action(wager) ? text(kNoActionMarker) : marker(wager, side)});
  texts.push_back({kFigureCol, figure(wager, side, wager.get(cust::wager_line), wager.get(cust::wager_total))});
  add_result_and_time(texts, wager);
  return texts;
}

int further_legs(const CustRecord& wager) { return further_leg_count(wager); }

RowTexts leg_line_texts(const CustRecord& wager, int j) {
  RowTexts texts = leg_start(wager, wager.get(cust::leg_sport(j)), wager.raw(cust::leg_team_no(j)),
                             wager.get(cust::leg_team_name(j)));
  const Side side = side_of(wager.get(cust::leg_side_choice(j))[0]);
  const Amount line = wager.get(cust::leg_line(j));
  texts.push_back({kMarkerCol, marker(wager, side)});
  // A leg has one field for its spread or its total, so it is passed as both and figure picks the
  // format.
  texts.push_back({kFigureCol, figure(wager, side, line, line)});
  return texts;
}

RowTexts baseball_wager_line_texts(const CustRecord& wager) {
  RowTexts texts = wager_start(wager);
  texts.push_back({kMarkerCol, text(shows_no_action(wager) ? kNoActionMarker
                                                           : over_under_marker(side_of(wager.get(cust::side_choice)[0])))});
  if (wager_kind(wager) == WagerKind::kBaseballTotal) {
    texts.push_back({kFigureCol, total_figure(wager.get(cust::bb_line), kFigureWidth)});
  } else {
    // Two columns further right and two narrower than a total, so both fields end at column 58.
    texts.push_back({kMoneyLineCol, price_figure(wager.get(cust::ml_price), kMoneyLineWidth)});
    texts.push_back({kPitcherCol, text(pitcher_marker(wager.get(cust::even_pitcher), wager.get(cust::odd_pitcher)))});
  }
  add_result_and_time(texts, wager);
  return texts;
}

// The count takes in the leg on the wager's own line: 3 gives 2 further lines, for legs 2 and 3,
// and 0 is held at 0 instead of -1.
int baseball_further_legs(const CustRecord& wager) { return std::max(baseball_leg_count(wager) - 1, 0); }

// A side's price is its money line times ten, or its run line in tenths: shown in tenths.
RowTexts baseball_leg_line_texts(const CustRecord& wager, int j) {
  RowTexts texts = leg_start(wager, wager.get(cust::bb_leg_sport(j)), wager.raw(cust::bb_leg_team_no(j)),
                             wager.get(cust::bb_leg_team_name(j)));
  const Side side = side_of(wager.get(cust::bb_leg_side_choice(j))[0]);
  const Amount price = wager.get(cust::bb_leg_price(j));
  texts.push_back({kMarkerCol, text(over_under_marker(side))});
  // A money line of -150 is held as -1500 and a run line of 1.5 as 15, so one format in tenths
  // serves both.
  texts.push_back({kFigureCol, side != Side::kSide ? total_figure(price, kFigureWidth)
                                                   : line_figure(price, kFigureWidth)});
  texts.push_back({kPitcherCol, text(pitcher_marker(wager.get(cust::bb_leg_even_pitcher(j)),
                                                    wager.get(cust::bb_leg_odd_pitcher(j))))});
  return texts;
}

}  // namespace tb::review
