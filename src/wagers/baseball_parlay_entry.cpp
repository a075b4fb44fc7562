// Baseball parlays of 2 to 4 teams: every leg a side at its team's current money line (the
// run line when the money line is zero), with its pitcher condition, all legs in the
// baseball leg table. Each leg's share goes to the team's parlay and straight handles and
// to the action at its money line when the leg is confirmed.
#include "wagers/entry_fields.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"
#include "wagers/leg_share.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"
#include "wagers/pitcher_condition.h"

namespace tb::wagers {
namespace {

// Stored in tenths: the money line times ten, or the run line.
Amount leg_price(const LineRecord& team) {
  Amount money_line = team.get(line::ml_price(current_ml_slot(team)));
  return money_line != 0 ? money_line * 10 : team.get(line::run_line);
}

void show_price(EntrySession& session, const LineRecord& team) {
  Amount money_line = team.get(line::ml_price(current_ml_slot(team)));
  std::string shown = money_line != 0 ? price_form(money_line) : run_line_form(team.get(line::run_line));
  session.terminal.put(session.entry_line, entry_col::kLine, shown);
}

// Leg entry j (1 for the first team) filled from the team: price and pitcher condition.
void store_leg(EntrySession& session, CustRecord& record, int j, const LineRecord& team) {
  show_price(session, team);
  ListedPitchers required = pitchers_required(listed_pitchers(session, team), ask_pitcher_condition(session, false));
  record.put_raw(cust::bb_leg_sport(j), kBaseball.code_text());
  record.set(cust::bb_leg_team_no(j), team.get(line::team_no));
  record.set(cust::bb_leg_team_name(j), team.get(line::team_name).substr(0, 4));
  record.put_raw(cust::bb_leg_side_choice(j), std::string(1, side_code(Side::kSide)));
  record.set(cust::bb_leg_price(j), leg_price(team));
  record.set(cust::bb_leg_even_pitcher(j), required.home);
  record.set(cust::bb_leg_odd_pitcher(j), required.visitor);
}

AddToTeam share_adder(Amount share) {
  return [share](LineRecord& team) { return add_baseball_parlay_share(team, share); };
}

// As for the other parlays: the share kept in hand, then the warning on what is on file and
// in hand; the wager abandoned when it cannot be counted.
WriteOutcome confirm_leg(EntrySession& session, SharesInHand& in_hand, int team_no, Amount share) {
  TeamShare counted{kBaseball, team_no, share_adder(share)};
  WriteOutcome outcome = session.writer().can_count(in_hand, counted);
  if (outcome == WriteOutcome::kActionFull) show_and_wait(session.terminal, message::kActionTooLarge);
  if (outcome != WriteOutcome::kWritten) return outcome;
  in_hand.push_back(std::move(counted));
  check_imbalance(session, kBaseball, kBaseball, team_no, ActionCompared::kLine, in_hand);
  return outcome;
}

// Only another baseball team on file is a further leg; anything else is asked again.
LineRecord further_leg_team(EntrySession& session, int& team_no) {
  for (;;) {
    Sport sport = accept_sport(session);
    clear_message_line(session.terminal);
    if (sport.is_baseball()) {
      team_no = accept_team_no(session);
      LineRecord team;
      if (session.lines.read(line_key(sport, session.sched_date, team_no), team).is_ok()) return team;
    }
    show(session.terminal, message::kInvalidSport);
  }
}

// The function keys of a leg: baseball changes no price here, so only 7 (or, on the last
// leg, any key) goes on.
void until_confirmed(EntrySession& session, bool last) {
  for (;;) {
    const FunctionKey key = ask_function_key(session);
    if (key == FunctionKey::kNextEntry ||
        (last && key != FunctionKey::kChangeLineOrTotal && key != FunctionKey::kOverlayOdds))
      return;
  }
}

}  // namespace

AfterWager enter_baseball_parlay(EntrySession& session, FirstLeg& first, int team_count) {
  show_type(session, wager_type::kParlay);
  CustRecord record = multi_team_record(session, first.sport, first.team_no,
                                        session.entry_list[first.list_index].seq, record_team_name(first.team),
                                        wager_type::kParlay, 0, team_count);
  store_leg(session, record, 1, first.team);
  Amount stake = accept_stake(session);
  record.set(cust::stake, stake);
  record.put_raw(cust::bb_parlay_tail, "+000000");
  Amount share = leg_share(stake, team_count);
  until_confirmed(session, false);
  ++session.entry_line;
  SharesInHand in_hand;
  if (WriteOutcome first_counted = confirm_leg(session, in_hand, first.team_no, share);
      first_counted != WriteOutcome::kWritten)
    return after_wager(session, first_counted);
  for (int j = 2; j <= team_count; ++j) {
    bool last = j == team_count;
    int team_no = 0;
    LineRecord team = further_leg_team(session, team_no);
    show_team_name(session, team);
    store_leg(session, record, j, team);
    if (WriteOutcome leg_counted = confirm_leg(session, in_hand, team_no, share); leg_counted != WriteOutcome::kWritten)
      return after_wager(session, leg_counted);
    until_confirmed(session, last);
    if (!last) ++session.entry_line;
  }
  return write_multi_team(session, record, first, in_hand);
}

}  // namespace tb::wagers
