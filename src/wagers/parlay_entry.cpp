// Parlays and teasers of sports 1 to 5 and 7. The first leg shows its team's position and
// takes the stake; every leg after it is typed on the next entry line. A teaser's legs are
// sides at its point type; a parlay's legs are sides, overs or unders. "5" on a leg changes
// only this wager's line or total, never the schedule.
#include "common/screen/field_entry.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"

namespace tb::wagers {
namespace {

// The line or the total that applies to the leg, shown; the other position cleared.
void show_position(EntryDialog& dialog, Side side, Amount line, Amount total) {
  show_marker(dialog, over_under_marker(side));
  if (side == Side::kSide) {
    show_line(dialog, line);
    clear_total(dialog);
  } else {
    clear_line(dialog);
    show_total(dialog, total);
  }
}

// A further leg's sport: one of the seven, and baseball only with baseball.
Sport further_leg_sport(EntryDialog& dialog, Sport first) {
  for (;;) {
    Sport sport = accept_sport(dialog);
    clear_message_line(dialog.terminal);
    if (sport.is_known() && !sport.is_baseball() && !first.is_baseball()) return sport;
    show(dialog.terminal, message::kInvalidSport);
  }
}

// The further leg's team, asked from the sport again until it is on file and its game not
// scored.
LineRecord further_leg_team(EntrySession& session, Sport first) {
  for (;;) {
    Sport sport = further_leg_sport(session.dialog, first);
    int team_no = accept_team_no(session.dialog);
    LineRecord team;
    if (!session.files.lines.read(line_key(sport, session.files.sched_date, team_no), team).is_ok())
      show(session.dialog.terminal, message::kInvalidSport);
    else if (!game_scored_told(session, team))
      return team;
  }
}

// "5" on a leg: the line of a side or the total of an over or under, in this wager only.
void change_leg(EntryDialog& dialog, WagerTeam& leg) {
  if (leg.side == Side::kSide) {
    leg.taken_at = ask_new_line(dialog);
    show_line(dialog, leg.taken_at);
  } else {
    leg.taken_at = ask_new_total(dialog);
    show_total(dialog, leg.taken_at);
  }
}

// A further leg: typed, confirmed, then its function keys; kWritten unless abandoned.
WriteOutcome further_leg(EntrySession& session, WagerValue& wager, bool last) {
  EntryDialog& dialog = session.dialog;
  const bool teaser = wager.kind == WagerKind::kTeaser;
  LineRecord team = further_leg_team(session, wager.teams.front().sport);
  WagerTeam leg = wager_team(team);
  show_team_name(dialog, team);
  if (!teaser) leg.side = ask_side_over_under(dialog);
  Amount line = shown_line(team), total = shown_total(team);
  leg.taken_at = leg.counted_at = leg.side == Side::kSide ? line : total;
  show_position(dialog, leg.side, line, total);
  if (!teaser && leg.side == Side::kSide && line == 0) show_marker(dialog, "P ");
  if (WriteOutcome counted = confirm_leg(session, wager, leg); counted != WriteOutcome::kWritten) return counted;
  for (;;) {
    const FunctionKey key = ask_function_key(dialog, wager);
    if (key == FunctionKey::kChangeLineOrTotal) change_leg(dialog, wager.teams.back());
    else if (last || key == FunctionKey::kNextEntry) return WriteOutcome::kWritten;
  }
}

}  // namespace

AfterWager enter_parlay_or_teaser(EntrySession& session, FirstLeg& first, WagerChoice choice, int team_count) {
  EntryDialog& dialog = session.dialog;
  const bool teaser = choice == WagerChoice::kTeaser;
  show_type(dialog, teaser ? wager_type::kTeaser : wager_type::kParlay);
  Amount line = shown_line(first.team), total = shown_total(first.team);
  show_line(dialog, line);
  if (!teaser) show_total(dialog, total);
  WagerValue wager = session.files.new_wager(teaser ? WagerKind::kTeaser : WagerKind::kParlay);
  wager.team_count = team_count;
  wager.point_type = first.point_type;
  wager.stake = accept_stake(dialog);
  WagerTeam leg = wager_team(first.team);
  leg.side = teaser ? Side::kSide : ask_side_over_under(dialog);
  show_position(dialog, leg.side, line, total);
  leg.taken_at = leg.counted_at = leg.side == Side::kSide ? line : total;
  const SportOdds* odds = session.files.odds.find(first.sport);
  Odds paid = !odds ? Odds{} : teaser ? odds->teaser_for(first.point_type, team_count) : parlay_odds(*odds, team_count);
  wager.lay_odds = paid.lay10;
  wager.take_odds = paid.take;
  for (;;) {
    WagerValue read_back = wager;
    read_back.teams.push_back(leg);
    const FunctionKey key = ask_function_key(dialog, read_back);
    if (key == FunctionKey::kNextEntry) break;
    if (key == FunctionKey::kChangeLineOrTotal) change_leg(dialog, leg);
  }
  ++dialog.entry_line;
  if (WriteOutcome counted = confirm_leg(session, wager, leg); counted != WriteOutcome::kWritten)
    return after_wager(dialog, counted);
  for (int j = 1; j < team_count; ++j) {
    bool last = j == team_count - 1;
    if (WriteOutcome counted = further_leg(session, wager, last); counted != WriteOutcome::kWritten)
      return after_wager(dialog, counted);
    if (!last) ++dialog.entry_line;
  }
  return write_multi_team(session, wager, first);
}

}  // namespace tb::wagers
