// Parlays and teasers of sports 1 to 5 and 7. The first leg shows its team's position and
// takes the stake; every leg after it is typed on the next entry line. A teaser's legs are
// sides at its point type; a parlay's legs are sides, overs or unders. "5" on a leg changes
// only this wager's line or total, never the schedule.
#include "common/screen/field_entry.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/leg_share.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"

namespace tb::wagers {
namespace {

// `at`: the line or total the leg was shown at, where its share is counted.
AddToTeam share_adder(bool teaser, Amount share, Side side, Amount at) {
  if (teaser) return [share, at](LineRecord& team) { return add_teaser_share(team, share, at); };
  return [share, side, at](LineRecord& team) { return add_parlay_share(team, share, side, at); };
}

// The line or the total that applies to the leg, shown; the other position cleared.
void show_position(EntrySession& session, Side side, Amount line, Amount total) {
  show_marker(session, over_under_marker(side));
  if (side == Side::kSide) {
    show_line(session, line);
    clear_total(session);
  } else {
    clear_line(session);
    show_total(session, total);
  }
}

// A further leg's sport: one of the seven, and baseball only with baseball.
Sport further_leg_sport(EntrySession& session, Sport first) {
  for (;;) {
    Sport sport = accept_sport(session);
    clear_message_line(session.terminal);
    if (sport.is_known() && !sport.is_baseball() && !first.is_baseball()) return sport;
    show(session.terminal, message::kInvalidSport);
  }
}

// The further leg's team, asked from the sport again until it is on file.
LineRecord further_leg_team(EntrySession& session, Sport first, Sport& sport, int& team_no) {
  for (;;) {
    sport = further_leg_sport(session, first);
    team_no = accept_team_no(session);
    LineRecord team;
    if (session.lines.read(line_key(sport, session.sched_date, team_no), team).is_ok()) return team;
    show(session.terminal, message::kInvalidSport);
  }
}

struct Wager {
  CustRecord record;
  Sport sport;  // its first team's: the odds it is paid at and the warning amounts of every leg
  bool teaser;
  int point_type;
  Amount share;
  SharesInHand in_hand;  // the confirmed legs' shares, counted when the record is written
};

// A confirmed leg's share kept in hand, then the warning on what is on file and in hand.
// When it could not be counted the wager is abandoned, with nothing of it on file.
WriteOutcome confirm_leg(EntrySession& session, Wager& wager, Sport sport, int team_no, Side side, Amount at) {
  TeamShare share{sport, team_no, share_adder(wager.teaser, wager.share, side, at)};
  WriteOutcome outcome = session.writer().can_count(wager.in_hand, share);
  if (outcome == WriteOutcome::kActionFull) show_and_wait(session.terminal, message::kActionTooLarge);
  if (outcome != WriteOutcome::kWritten) return outcome;
  wager.in_hand.push_back(std::move(share));
  check_imbalance(session, wager.sport, sport, team_no, ActionCompared::kLine, wager.in_hand);
  return outcome;
}

// Leg entry j (1 for the second team): typed, stored, counted; kWritten unless abandoned.
WriteOutcome further_leg(EntrySession& session, Wager& wager, int j, bool last) {
  Sport sport{'0'};
  int team_no = 0;
  LineRecord team = further_leg_team(session, wager.sport, sport, team_no);
  CustRecord& record = wager.record;
  record.put_raw(cust::leg_sport(j), sport.code_text());
  record.set(cust::leg_team_no(j), team_no);
  record.set(cust::leg_team_name(j), record_team_name(team));
  show_team_name(session, team);
  Side side = Side::kSide;
  if (wager.teaser) {
    record.put_raw(cust::leg_side_choice(j), std::string(1, teaser_points_option(wager.point_type)));
  } else {
    side = ask_side_over_under(session);
    record.put_raw(cust::leg_side_choice(j), std::string(1, side_code(side)));
  }
  Amount line = current_line(team), total = current_total(team);
  record.set(cust::leg_line(j), side == Side::kSide ? line : total);
  show_position(session, side, line, total);
  if (!wager.teaser && side == Side::kSide && line == 0) show_marker(session, "P ");
  Amount at = side == Side::kSide ? line : total;
  if (WriteOutcome counted = confirm_leg(session, wager, sport, team_no, side, at); counted != WriteOutcome::kWritten)
    return counted;
  for (;;) {
    const FunctionKey key = ask_function_key(session);
    if (key == FunctionKey::kChangeLineOrTotal) {
      Amount changed = side == Side::kSide ? ask_new_line(session) : ask_new_total(session);
      record.set(cust::leg_line(j), changed);
      if (side == Side::kSide) show_line(session, changed);
      else show_total(session, changed);
    } else if (last || key == FunctionKey::kNextEntry) {
      return WriteOutcome::kWritten;
    }
  }
}

}  // namespace

AfterWager enter_parlay_or_teaser(EntrySession& session, FirstLeg& first, WagerChoice choice, int team_count) {
  bool teaser = choice == WagerChoice::kTeaser;
  show_type(session, teaser ? wager_type::kTeaser : wager_type::kParlay);
  Amount line = current_line(first.team), total = current_total(first.team);
  show_line(session, line);
  if (!teaser) show_total(session, total);
  Amount stake = accept_stake(session);
  Side side = teaser ? Side::kSide : ask_side_over_under(session);
  show_position(session, side, line, total);
  Wager wager{multi_team_record(session, first.sport, first.team_no, session.entry_list[first.list_index].seq,
                                record_team_name(first.team), teaser ? wager_type::kTeaser : wager_type::kParlay, stake, team_count),
              first.sport, teaser, first.point_type, leg_share(stake, team_count), {}};
  CustRecord& record = wager.record;
  record.put_raw(cust::side_choice, std::string(1, side_code(side)));
  record.set(cust::wager_line, side == Side::kSide ? line : 0);
  record.set(cust::wager_total, side == Side::kSide ? 0 : total);
  const SportOdds* odds = session.odds.find(first.sport);
  Odds paid = !odds ? Odds{} : teaser ? odds->teaser_for(first.point_type, team_count) : parlay_odds(*odds, team_count);
  record.set(cust::lay_odds, paid.lay10);
  record.set(cust::take_odds, paid.take);
  for (;;) {
    const FunctionKey key = ask_function_key(session);
    if (key == FunctionKey::kNextEntry) break;
    if (key != FunctionKey::kChangeLineOrTotal) continue;
    if (side == Side::kSide) {
      Amount changed = ask_new_line(session);
      record.set(cust::wager_line, changed);
      show_line(session, changed);
    } else {
      Amount changed = ask_new_total(session);
      record.set(cust::wager_total, changed);
      show_total(session, changed);
    }
  }
  ++session.entry_line;
  Amount at = side == Side::kSide ? line : total;
  if (WriteOutcome counted = confirm_leg(session, wager, first.sport, first.team_no, side, at);
      counted != WriteOutcome::kWritten)
    return after_wager(session, counted);
  for (int j = 1; j < team_count; ++j) {
    bool last = j == team_count - 1;
    if (WriteOutcome counted = further_leg(session, wager, j, last); counted != WriteOutcome::kWritten)
      return after_wager(session, counted);
    if (!last) ++session.entry_line;
  }
  return write_multi_team(session, record, first, wager.in_hand);
}

}  // namespace tb::wagers
