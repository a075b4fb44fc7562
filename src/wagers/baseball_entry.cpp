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

void until_written(EntryDialog& dialog, const WagerValue& wager) {
  for (;;) {
    const FunctionKey key = ask_function_key(dialog, wager);
    if (key == FunctionKey::kNextEntry || key == FunctionKey::kRecapAndExit) return;
  }
}

void put_price(EntryDialog& dialog, Amount price) {
  dialog.terminal.put(dialog.entry_line, entry_col::kLine, price_form(price));
}

AfterWager enter_baseball_straight(EntrySession& session, FirstLeg& leg) {
  EntryDialog& dialog = session.dialog;
  ListedPitchers listed = listed_pitchers(session.files, leg.team);
  WagerValue wager = single_wager(session, leg, WagerKind::kBaseballSide);
  WagerTeam& team = wager.teams.front();
  team.price = leg.team.get(line::ml_price(current_ml_slot(leg.team)));
  team.taken_at = leg.team.get(line::run_line);
  wager.condition = PitcherCondition::kBothListed;
  if (team.price == 0) {
    dialog.terminal.put(dialog.entry_line, entry_col::kLine, run_line_form(team.taken_at));
  } else {
    put_price(dialog, team.price);
    wager.condition = ask_pitcher_condition(dialog, false);
  }
  show_type(dialog, baseball_side_type(wager.condition));
  wager.stake = accept_stake(dialog);
  team.pitchers = pitchers_required(listed, wager.condition);
  until_written(dialog, wager);
  return write_single_wager(session, wager, leg);
}

AfterWager enter_baseball_total(EntrySession& session, FirstLeg& leg) {
  EntryDialog& dialog = session.dialog;
  ListedPitchers listed = listed_pitchers(session.files, leg.team);
  WagerValue wager = single_wager(session, leg, WagerKind::kBaseballTotal);
  WagerTeam& team = wager.teams.front();
  team.taken_at = leg.team.get(line::bb_total(current_bb_total_slot(leg.team)));
  int price_entry = current_total_price_entry(leg.team);
  Amount posted_price = leg.team.get(line::total_price(price_entry));
  int posted_side = int(leg.team.get(line::total_price_side(price_entry)));
  dialog.terminal.put(dialog.entry_line, entry_col::kTotal, baseball_total_form(team.taken_at));
  put_price(dialog, posted_price);
  dialog.terminal.put(dialog.entry_line, entry_col::kMarker, std::to_string(posted_side));
  show_type(dialog, baseball_total_type(PitcherCondition::kBothListed));
  wager.condition = ask_pitcher_condition(dialog, true);
  show_type(dialog, baseball_total_type(wager.condition));
  wager.stake = accept_stake(dialog);
  team.side = ask_over_under(dialog);
  show_marker(dialog, over_under_marker(team.side));
  team.price = price_for_side(posted_price, posted_side, team.side == Side::kOver ? 1 : 2);
  put_price(dialog, team.price);
  team.pitchers = pitchers_required(listed, wager.condition);
  until_written(dialog, wager);
  return write_single_wager(session, wager, leg);
}

}  // namespace

AfterWager enter_baseball_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice) {
  return choice == WagerChoice::kStraight ? enter_baseball_straight(session, leg) : enter_baseball_total(session, leg);
}

}  // namespace tb::wagers
