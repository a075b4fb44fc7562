// Baseball straight bets and totals: the money line of the team's current slot (the run
// line when that money line is zero) or the game's current total at its posted price, the
// pitcher condition, the stake, and for a total the side with its price. Baseball takes no
// line changes and no odds overlay here: keys 5 and 6 bring the function keys back.
#include "wagers/entry_fields.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_screen.h"
#include "wagers/line_slots.h"
#include "wagers/pitcher_condition.h"
#include "wagers/single_wager.h"
#include "wagers/total_price.h"

namespace tb::wagers {
namespace {

void set_pitchers(CustRecord& record, const ListedPitchers& pitchers) {
  record.set(cust::even_pitcher, pitchers.home);
  record.set(cust::odd_pitcher, pitchers.visitor);
}

void until_written(EntrySession& session) {
  for (;;) {
    const FunctionKey key = ask_function_key(session);
    if (key == FunctionKey::kNextEntry || key == FunctionKey::kRecapAndExit) return;
  }
}

void put_price(EntrySession& session, Amount price) {
  session.terminal.put(session.entry_line, entry_col::kLine, price_form(price));
}

AfterWager enter_baseball_straight(EntrySession& session, FirstLeg& leg) {
  ListedPitchers listed = listed_pitchers(session, leg.team);
  Amount money_line = leg.team.get(line::ml_price(current_ml_slot(leg.team)));
  Amount run_line = leg.team.get(line::run_line);
  PitcherCondition condition = PitcherCondition::kBothListed;
  if (money_line == 0) {
    session.terminal.put(session.entry_line, entry_col::kLine, run_line_form(run_line));
  } else {
    put_price(session, money_line);
    condition = ask_pitcher_condition(session, false);
  }
  std::string_view type = baseball_side_type(condition);
  show_type(session, type);
  Amount stake = accept_stake(session);
  CustRecord record = single_wager_record(session, leg, type, stake);
  set_pitchers(record, pitchers_required(listed, condition));
  record.set(cust::ml_price, money_line);
  if (money_line == 0) record.set(cust::bb_line, run_line);
  until_written(session);
  bool layoff = session.layoff();
  return write_single_wager(
      session, record, leg, [&](LineRecord& team) { return add_baseball_side_stake(team, stake, layoff); },
      ActionCompared::kLine);
}

AfterWager enter_baseball_total(EntrySession& session, FirstLeg& leg) {
  ListedPitchers listed = listed_pitchers(session, leg.team);
  Amount total = leg.team.get(line::bb_total(current_bb_total_slot(leg.team)));
  int price_entry = current_total_price(leg.team);
  Amount posted_price = leg.team.get(line::total_price(price_entry));
  int posted_side = int(leg.team.get(line::total_price_side(price_entry)));
  session.terminal.put(session.entry_line, entry_col::kTotal, baseball_total_form(total));
  put_price(session, posted_price);
  session.terminal.put(session.entry_line, entry_col::kMarker, std::to_string(posted_side));
  show_type(session, baseball_total_type(PitcherCondition::kBothListed));
  PitcherCondition condition = ask_pitcher_condition(session, true);
  std::string_view type = baseball_total_type(condition);
  show_type(session, type);
  Amount stake = accept_stake(session);
  Side side = ask_over_under(session);
  show_marker(session, over_under_marker(side));
  Amount price = price_for_side(posted_price, posted_side, side == Side::kOver ? 1 : 2);
  put_price(session, price);
  CustRecord record = single_wager_record(session, leg, type, stake);
  record.put_raw(cust::side_choice, std::string(1, side_code(side)));
  set_pitchers(record, pitchers_required(listed, condition));
  record.set(cust::bb_line, total);
  record.set(cust::bb_total_price, price);
  until_written(session);
  return write_single_wager(
      session, record, leg, [&](LineRecord& team) { return add_baseball_total_stake(team, stake, side); },
      ActionCompared::kOverAndUnder);
}

}  // namespace

AfterWager enter_baseball_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice) {
  return choice == WagerChoice::kStraight ? enter_baseball_straight(session, leg) : enter_baseball_total(session, leg);
}

}  // namespace tb::wagers
