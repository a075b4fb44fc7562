/*
 * Builds the line, customer, pitcher and score records that tests put in an office or compare
 * with. Wagers and team lines start from the program's own new-record functions, and the builders
 * then set the fields that their kind of bet or game needs. Wagers share one first step before
 * lines, odds or legs are added; action on a team line is filled in slot by slot, with baseball
 * kept in fields of its own.
 */
#include "support/record_builders.h"

#include <algorithm>

#include "common/records/display_edit.h"

namespace tb::testing {
namespace {

void set_odds(LineRecord& record, line::OddsField field, Amount lay10, Amount take) {
  record.set(field.lay, lay10);
  record.set(field.take, take);
}

// Every wager built here starts with this call. The team name is made from the number, so team 101
// is `TEAM101`.
CustRecord new_wager(WagerKey key, char sport, int team_no, std::string_view type, Amount stake) {
  const std::string name = "TEAM" + digits_text(team_no, 3);
  CustRecord wager = new_wager_record({key.acct_no, key.date, Sport(sport), team_no, key.seq, name, type, stake, 1030});
  // Both are zeroed, as a straight bet later sets only the line and a total bet only the total.
  wager.set(cust::wager_line, 0);
  wager.set(cust::wager_total, 0);
  return wager;
}

void set_wager_odds(CustRecord& wager, Amount lay10, Amount take) {
  wager.set(cust::lay_odds, lay10);
  wager.set(cust::take_odds, take);
}

// The first leg lies in the wager's own fields and the others in leg slots counted from 1. Three
// teams in all give a team count of 3 but fill leg slots 1 and 2 only.
CustRecord multi_team(WagerKey key, std::string_view type, Leg first, const std::vector<Leg>& others,
                      Amount stake, Amount lay10, Amount take) {
  CustRecord wager = new_wager(key, first.sport, first.team_no, type, stake);
  wager.set(cust::team_count, Amount(others.size() + 1));
  wager.put_raw(cust::side_choice, std::string(1, first.choice));
  // With choice `1` or `2` the first leg's number is a total, with another choice a line. The
  // later legs have one line field for both.
  if (first.choice == '1' || first.choice == '2') wager.set(cust::wager_total, first.line);
  else wager.set(cust::wager_line, first.line);
  set_wager_odds(wager, lay10, take);
  for (int j = 1; j <= int(others.size()); ++j) {
    const Leg& leg = others[j - 1];
    wager.put_raw(cust::leg_sport(j), std::string(1, leg.sport));
    wager.set(cust::leg_team_no(j), leg.team_no);
    wager.set(cust::leg_team_name(j), "TEAM" + digits_text(leg.team_no, 3));
    wager.put_raw(cust::leg_side_choice(j), std::string(1, leg.choice));
    wager.set(cust::leg_line(j), leg.line);
  }
  return wager;
}

void set_lines(LineRecord& team, const std::vector<LineAction>& lines) {
  for (int k = 1; k <= int(lines.size()); ++k) {
    team.set(line::slot_line(k), lines[k - 1].line);
    team.set(line::slot_line_action(k), lines[k - 1].action);
  }
  team.set(line::line_slots_used, Amount(lines.size()));
  team.set(line::cur_line_slot, std::max<Amount>(Amount(lines.size()), 1));
}

void set_totals(LineRecord& team, const std::vector<TotalAction>& totals) {
  for (int k = 1; k <= int(totals.size()); ++k) {
    team.set(line::slot_total(k), totals[k - 1].total);
    team.set(line::slot_total_action(k), totals[k - 1].over);
    // Over and under share one run of action fields: the unders come after `kTotalSlots` overs, so
    // the under of total 2 is in field 2 + `kTotalSlots`.
    team.set(line::slot_total_action(k + int(line::kTotalSlots)), totals[k - 1].under);
  }
  team.set(line::total_slots_used, Amount(totals.size()));
  team.set(line::cur_total_slot, std::max<Amount>(Amount(totals.size()), 1));
}

// Baseball has its own fields for prices and totals, with over and under action apart; the `line`
// of a `LineAction` holds the price here. Empty lists again give 0 slots used and current slot 1.
void set_baseball(LineRecord& team, const std::vector<LineAction>& prices, const std::vector<TotalAction>& totals) {
  for (int k = 1; k <= int(prices.size()); ++k) {
    team.set(line::ml_price(k), prices[k - 1].line);
    team.set(line::ml_action(k), prices[k - 1].action);
  }
  for (int k = 1; k <= int(totals.size()); ++k) {
    team.set(line::bb_total(k), totals[k - 1].total);
    team.set(line::bb_over_action(k), totals[k - 1].over);
    team.set(line::bb_under_action(k), totals[k - 1].under);
  }
  team.set(line::cur_ml_slot, std::max<Amount>(Amount(prices.size()), 1));
  team.set(line::ml_slots_used, Amount(prices.size()));
  team.set(line::cur_bb_total_slot, std::max<Amount>(Amount(totals.size()), 1));
  team.set(line::bb_total_slots_used, Amount(totals.size()));
}

}  // namespace

LineRecord control_record(char sport, std::string_view collect_flags) {
  LineRecord record;
  record.put_raw(line::line_key, control_key(Sport(sport)));
  // The offset is 0 for sport `3`, 4 for `7` and -2 for `1`, so their two-team parlay takes are
  // 26, 22 and 28. As the take differs by sport, a rule that looks up another sport's parlay or
  // teaser odds shows.
  const Amount lower = sport - '3';  // football's takes, lowered for the other sports
  const Amount straight_lay = sport == '4' ? 105 : 110;
  set_odds(record, line::straight_odds, straight_lay, 10);
  set_odds(record, line::total_odds, 110, 10);
  set_odds(record, line::parlay_odds(2), 100, 26 - lower);
  set_odds(record, line::parlay_odds(3), 100, 60 - lower);
  set_odds(record, line::parlay_odds(4), 10, 10 - lower);
  set_odds(record, line::parlay_odds(5), 10, 20 - lower);
  // Only the two-team lay depends on the teaser type; from three teams up it is 100 for each type.
  const Amount two_team_lay[] = {110, 120, 130};
  for (int type = 1; type <= 3; ++type) {
    set_odds(record, line::teaser_odds(type, 2), two_team_lay[type - 1], 10 - lower);
    set_odds(record, line::teaser_odds(type, 3), 100, 18 - lower);
    set_odds(record, line::teaser_odds(type, 4), 100, 30 - lower);
    set_odds(record, line::teaser_odds(type, 5), 100, 45 - lower);
    set_odds(record, line::teaser_odds(type, 6), 100, 60 - lower);
  }
  record.set(line::straight_imbalance, 0);
  record.set(line::total_imbalance, 0);
  for (int k = 1; k <= int(line::kRunTotals); ++k) record.set(line::run_totals(k), 0);
  record.set(line::collect_on_ties, collect_flags);
  return record;
}

// The pitcher number is written for baseball only and ignored for other sports, so one call serves
// them all.
LineRecord team_line(char sport, std::string_view date, int team_no, int score, int pitcher_no) {
  LineRecord record = team(sport, team_no, "TEAM" + digits_text(team_no, 3), score, date);
  if (Sport(sport).is_baseball()) record.set(line::pitcher_no, pitcher_no);
  return record;
}

// The record is one run of digits, each number three wide: sport `3`, team 101 and scores 110 and
// 104 give `3101110104`.
ScoreRecord score_record(char sport, int odd_team, int first_score, int second_score) {
  return ScoreRecord(std::string(1, sport) + digits_text(odd_team, 3) + digits_text(first_score, 3) +
                     digits_text(second_score, 3));
}

LineRecord team(char sport, int team_no, std::string_view name, int score, std::string_view date) {
  LineRecord record = new_team_record(Sport(sport), date, team_no, name);
  // Baseball keeps its score in a separate field, so the sport picks which one is written.
  record.set(Sport(sport).is_baseball() ? line::baseball_score : line::final_score, score);
  return record;
}

LineRecord baseball_team(int team_no, std::string_view name, int listed_pitcher, int score) {
  LineRecord record = team('6', team_no, name, score);
  record.set(line::pitcher_no, listed_pitcher);
  return record;
}

PitcherRecord pitcher(int pitcher_no, std::string_view name) {
  PitcherRecord record;
  record.set(pitcher::pitcher_no, pitcher_no);
  // Worked out from the pitcher number, so the two agree.
  record.set(pitcher::roster_no, pitcher::roster_of(pitcher_no));
  record.set(pitcher::pitcher_name, name);
  record.set(pitcher::team_name, "ROSTER");
  return record;
}

CustRecord account(int acct_no, Amount balance, Amount ytd, std::string_view as_of) {
  return new_master(acct_no, "ACCT" + digits_text(acct_no, 4), balance, ytd, as_of);
}

CustRecord account(int acct_no, std::string_view name, Amount balance, Amount ytd, std::string_view as_of,
                   Amount last_activity) {
  CustRecord record = new_master(acct_no, name, balance, ytd, as_of);
  record.set(cust::last_activity, last_activity);
  return record;
}

CustRecord straight_bet(WagerKey key, char sport, int team_no, Amount line_tenths, Amount stake, Amount lay10,
                        Amount take) {
  CustRecord wager = new_wager(key, sport, team_no, "STR", stake);
  wager.set(cust::wager_line, line_tenths);
  set_wager_odds(wager, lay10, take);
  return wager;
}

CustRecord total_bet(WagerKey key, char sport, int team_no, char choice, Amount total_tenths, Amount stake,
                     Amount lay10, Amount take) {
  CustRecord wager = new_wager(key, sport, team_no, "TOT", stake);
  wager.put_raw(cust::side_choice, std::string(1, choice));
  wager.set(cust::wager_total, total_tenths);
  set_wager_odds(wager, lay10, take);
  return wager;
}

CustRecord parlay(WagerKey key, Leg first, const std::vector<Leg>& others, Amount stake, Amount lay10,
                  Amount take) {
  return multi_team(key, "PAR", first, others, stake, lay10, take);
}

CustRecord teaser(WagerKey key, Leg first, const std::vector<Leg>& others, char option, Amount stake,
                  Amount lay10, Amount take) {
  // A copy, because each leg's own choice is overwritten with the option.
  std::vector<Leg> legs = others;
  for (Leg& leg : legs) leg.choice = option;  // a teaser's legs carry the points option
  // With `0` here, `multi_team` files the first leg's number as a line, whatever choice the caller
  // gave.
  first.choice = '0';
  return multi_team(key, "TEA", first, legs, stake, lay10, take);
}

CustRecord baseball_side(WagerKey key, int team_no, std::string_view type, Amount ml_price, Amount run_line_tenths,
                         Amount stake, Pitchers pitchers) {
  CustRecord wager = new_wager(key, '6', team_no, type, stake);
  wager.set(cust::even_pitcher, pitchers.even);
  wager.set(cust::odd_pitcher, pitchers.odd);
  wager.set(cust::ml_price, ml_price);
  wager.set(cust::bb_line, run_line_tenths);
  wager.set(cust::bb_total_price, 0);
  return wager;
}

CustRecord baseball_total(WagerKey key, int team_no, std::string_view type, char choice, Amount total_tenths,
                          Amount price, Amount stake, Pitchers pitchers) {
  // The total goes in where a side has its run line, so `bb_line` holds it, and the side price is
  // 0. This call also zeroes the total price, so the real one has to be set after it.
  CustRecord wager = baseball_side(key, team_no, type, 0, total_tenths, stake, pitchers);
  wager.put_raw(cust::side_choice, std::string(1, choice));
  wager.set(cust::bb_total_price, price);
  return wager;
}

// Unlike in `multi_team`, the first leg gets a numbered slot too, so three legs fill slots 1 to 3;
// it also gives the wager its own team number. `legs` must not be empty, since `front` is read
// from it.
CustRecord baseball_parlay(WagerKey key, const std::vector<BaseballLeg>& legs, Amount stake) {
  CustRecord wager = new_wager(key, '6', legs.front().team_no, "PAR", stake);
  wager.set(cust::team_count, Amount(legs.size()));
  for (int j = 1; j <= int(legs.size()); ++j) {
    const BaseballLeg& leg = legs[j - 1];
    wager.put_raw(cust::bb_leg_sport(j), "6");
    wager.set(cust::bb_leg_team_no(j), leg.team_no);
    wager.set(cust::bb_leg_team_name(j), "T" + digits_text(leg.team_no, 3));
    wager.put_raw(cust::bb_leg_side_choice(j), std::string(1, leg.choice));
    wager.set(cust::bb_leg_price(j), leg.price);
    wager.set(cust::bb_leg_even_pitcher(j), leg.pitchers.even);
    wager.set(cust::bb_leg_odd_pitcher(j), leg.pitchers.odd);
    wager.set(cust::bb_leg_total_price(j), leg.total_price);
  }
  wager.put_raw(cust::bb_parlay_tail, "+000000");
  return wager;
}

LineRecord team_with_action(char sport, std::string_view date, int team_no, std::string_view name,
                            const std::vector<LineAction>& lines, const std::vector<TotalAction>& totals) {
  LineRecord team = new_team_record(Sport(sport), date, team_no, name);
  if (sport == '6') {
    set_baseball(team, lines, totals);
  } else {
    set_lines(team, lines);
    set_totals(team, totals);
  }
  return team;
}

// Works on its own copy, so one open wager can be used to build several settled ones.
CustRecord with_status(CustRecord wager, char status, Amount result) {
  wager.put_raw(cust::wager_status, std::string(1, status));
  wager.set(cust::result_amount, result);
  return wager;
}

}  // namespace tb::testing
