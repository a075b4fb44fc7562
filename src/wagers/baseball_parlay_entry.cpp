// Baseball parlays of 2 to 4 teams: every leg a side at its team's current money line (the
// run line when the money line is zero), with its pitcher condition, all legs in the
// baseball leg table. Each leg's share goes to the team's parlay and straight handles and
// to the action at its money line when the leg is confirmed.
#include "wagers/entry_fields.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"
#include "wagers/pitcher_condition.h"

namespace tb::wagers {
namespace {

// The team as a leg takes it: its price shown, its pitcher condition asked.
WagerTeam baseball_leg(EntrySession& session, const LineRecord& team) {
  EntryDialog& dialog = session.dialog;
  WagerTeam leg = wager_team(team);
  leg.price = team.get(line::ml_price(current_ml_slot(team)));
  leg.taken_at = team.get(line::run_line);
  std::string shown = leg.price != 0 ? price_form(leg.price) : run_line_form(leg.taken_at);
  dialog.terminal.put(dialog.entry_line, entry_col::kLine, shown);
  const PitcherCondition condition = ask_pitcher_condition(dialog, false);
  leg.pitchers = pitchers_required(listed_pitchers(session.files, team), condition);
  return leg;
}

// Only another baseball team on file, its game not scored, is a further leg; anything else
// is asked again.
LineRecord further_leg_team(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  for (;;) {
    Sport sport = accept_sport(dialog);
    clear_message_line(dialog.terminal);
    if (sport.is_baseball()) {
      int team_no = accept_team_no(dialog);
      LineRecord team;
      if (session.files.lines.read(line_key(sport, session.files.sched_date, team_no), team).is_ok()) {
        if (!game_scored_told(session, team)) return team;
        continue;
      }
    }
    show(dialog.terminal, message::kInvalidSport);
  }
}

// The function keys of a leg: baseball changes no price here, so only 7 (or, on the last
// leg, any key) goes on.
void until_confirmed(EntryDialog& dialog, const WagerValue& read_back, bool last) {
  for (;;) {
    const FunctionKey key = ask_function_key(dialog, read_back);
    if (key == FunctionKey::kNextEntry ||
        (last && key != FunctionKey::kChangeLineOrTotal && key != FunctionKey::kOverlayOdds))
      return;
  }
}

}  // namespace

AfterWager enter_baseball_parlay(EntrySession& session, FirstLeg& first, int team_count) {
  EntryDialog& dialog = session.dialog;
  show_type(dialog, wager_type::kParlay);
  WagerValue wager = session.files.new_wager(WagerKind::kBaseballParlay);
  wager.team_count = team_count;
  WagerTeam first_leg = baseball_leg(session, first.team);
  wager.stake = accept_stake(dialog);
  WagerValue with_first = wager;
  with_first.teams.push_back(first_leg);
  until_confirmed(dialog, with_first, false);
  ++dialog.entry_line;
  if (WriteOutcome counted = confirm_leg(session, wager, first_leg); counted != WriteOutcome::kWritten)
    return after_wager(dialog, counted);
  for (int j = 2; j <= team_count; ++j) {
    bool last = j == team_count;
    LineRecord team = further_leg_team(session);
    show_team_name(dialog, team);
    if (WriteOutcome counted = confirm_leg(session, wager, baseball_leg(session, team));
        counted != WriteOutcome::kWritten)
      return after_wager(dialog, counted);
    until_confirmed(dialog, wager, last);
    if (!last) ++dialog.entry_line;
  }
  return write_multi_team(session, wager, first);
}

}  // namespace tb::wagers
