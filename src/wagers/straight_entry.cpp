// Straight bets and totals of sports 1 to 5 and 7: the team's current line or total, the
// stake, over or under, then the function keys until the wager is written.
#include "common/screen/field_entry.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/game_changes.h"
#include "wagers/line_slots.h"
#include "wagers/single_wager.h"

namespace tb::wagers {
namespace {

// "6=Overlay Odds": the odds of this wager alone; a sign typed with LAY is ignored.
void overlay_odds(EntrySession& session, CustRecord& record) {
  Terminal& terminal = session.terminal;
  clear_message_line(terminal);
  terminal.put(kMessageLine, ask::kNewLay.col, ask::kNewLay.text, ask::kNewLay.emphasis);
  terminal.put(kMessageLine, ask::kNewTake.col, ask::kNewTake.text, ask::kNewTake.emphasis);
  Amount lay = accept_signed(terminal, kMessageLine, ask::kNewLayCol, 4, 0, 1);
  Amount take = accept_number(terminal, kMessageLine, ask::kNewTakeCol, 2, 0);
  record.set(cust::lay_odds, lay < 0 ? -lay : lay);
  record.set(cust::take_odds, take);
}

// `offered`: the game's line as this terminal last knew it, where the stake is counted; it
// follows a change made here, not one refused.
void change_line(EntrySession& session, CustRecord& record, const FirstLeg& leg, Amount& offered) {
  Amount new_line = ask_new_line(session);
  record.set(cust::wager_line, new_line);
  show_line(session, new_line);
  if (change_line_of_game(session, leg.sport, leg.team_no, new_line)) offered = new_line;
}

void change_total(EntrySession& session, CustRecord& record, const FirstLeg& leg, Amount& offered) {
  Amount new_total = ask_new_total(session);
  record.set(cust::wager_total, new_total);
  show_total(session, new_total);
  if (change_total_of_game(session, leg.sport, leg.team_no, new_total)) offered = new_total;
}

}  // namespace

AfterWager enter_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice) {
  bool straight = choice == WagerChoice::kStraight;
  std::string_view type = straight ? wager_type::kStraight : wager_type::kTotal;
  show_type(session, type);
  Amount line = current_line(leg.team), total = current_total(leg.team);
  if (straight) show_line(session, line);
  else show_total(session, total);
  Amount stake = accept_stake(session);
  CustRecord record = single_wager_record(session, leg, type, stake);
  record.set(cust::wager_line, straight ? line : 0);
  record.set(cust::wager_total, straight ? 0 : total);
  const SportOdds* odds = session.odds.find(leg.sport);
  Odds taken = odds ? (straight ? odds->straight : odds->total) : Odds{};
  record.set(cust::lay_odds, taken.lay10);
  record.set(cust::take_odds, taken.take);
  Side side = Side::kSide;
  if (!straight) {
    side = ask_over_under(session);
    show_marker(session, over_under_marker(side));
  }
  record.put_raw(cust::side_choice, std::string(1, side_code(side)));
  Amount offered = straight ? line : total;
  for (;;) {
    const FunctionKey key = ask_function_key(session);
    if (key == FunctionKey::kChangeLineOrTotal && straight) change_line(session, record, leg, offered);
    else if (key == FunctionKey::kChangeLineOrTotal) change_total(session, record, leg, offered);
    else if (key == FunctionKey::kOverlayOdds) overlay_odds(session, record);
    else if (key == FunctionKey::kNextEntry || key == FunctionKey::kRecapAndExit) break;
  }
  bool layoff = session.layoff();
  AddToTeam add = straight
                      ? AddToTeam([&](LineRecord& team) { return add_straight_stake(team, stake, layoff, offered); })
                      : AddToTeam([&](LineRecord& team) { return add_total_stake(team, stake, side, offered); });
  return write_single_wager(session, record, leg, add,
                            straight ? ActionCompared::kLine : ActionCompared::kOverAndUnder);
}

}  // namespace tb::wagers
