// The records of a test office in the office's own terms, the one place tests and benches
// build them: sport control records, games with their scores and pitchers, pitchers,
// accounts, and wagers of every kind as the entry program writes them (status "0", result
// "+000000"). The offices built of them are in office_fixtures.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/records/cust_record.h"
#include "common/records/line_record.h"
#include "common/records/small_records.h"

namespace tb::testing {

inline constexpr std::string_view kRunDate = "261221";

// The odds of the control records of these tests (LAY in tenths, TK). Football (sport 3),
// which most expectations use:
//   straight 11.0/10, total 11.0/10, parlays 2: 10.0/26, 3: 10.0/60, 4: 1.0/10, 5: 1.0/20,
//   teaser table A 2..6: 11.0/10, 10.0/18, 10.0/30, 10.0/45, 10.0/60; table B and C the
//   same with LAY 12.0 and 13.0 for two teams.
// Every other sport s differs, so that a rule reading the wrong sport's record shows: each
// parlay and teaser TK is football's lowered by s - 3 (NBA: 2 teams 10.0/28, teaser A 2..6
// 11.0/12, 10.0/20, 10.0/32, 10.0/47, 10.0/62; NCAA football: 10.0/25, teaser A 11.0/9,
// 10.0/17, ...), and NCAA football (sport 4) lays 10.5 to take 10 straight.
// `collect_flags`: straight, total, parlay, teaser ("Y" a tie loses).
LineRecord control_record(char sport, std::string_view collect_flags = "NNNN");

// A team line record of `date` with its final score (baseball: `baseball_score`) and pitcher.
LineRecord team_line(char sport, std::string_view date, int team_no, int score, int pitcher_no = 0);
ScoreRecord score_record(char sport, int odd_team, int first_score, int second_score);

// A team named `name` as the schedule gives it, with its final score (baseball: its runs).
LineRecord team(char sport, int team_no, std::string_view name, int score = 0, std::string_view date = kRunDate);
LineRecord baseball_team(int team_no, std::string_view name, int listed_pitcher, int score = 0);
PitcherRecord pitcher(int pitcher_no, std::string_view name);

// An account named ACCTnnnn, or by `name` with the date of its last activity.
CustRecord account(int acct_no, Amount balance, Amount ytd = 0, std::string_view as_of = "261201");
CustRecord account(int acct_no, std::string_view name, Amount balance, Amount ytd = 0,
                   std::string_view as_of = "261101", Amount last_activity = 0);

struct WagerKey {
  int acct_no = 1;
  std::string_view date = kRunDate;
  int seq = 1;
};

CustRecord straight_bet(WagerKey key, char sport, int team_no, Amount line_tenths, Amount stake,
                        Amount lay10 = 110, Amount take = 10);
// `choice` "1" over, "2" under.
CustRecord total_bet(WagerKey key, char sport, int team_no, char choice, Amount total_tenths, Amount stake,
                     Amount lay10 = 110, Amount take = 10);

struct Leg {
  char sport;
  int team_no;
  char choice;  // parlays: "0" side, "1" over, "2" under
  Amount line;  // spread or total in tenths
};
// The first team is `first`; the others go into the leg entries.
CustRecord parlay(WagerKey key, Leg first, const std::vector<Leg>& others, Amount stake, Amount lay10,
                  Amount take);
CustRecord teaser(WagerKey key, Leg first, const std::vector<Leg>& others, char option, Amount stake, Amount lay10,
                  Amount take);

struct Pitchers {
  int odd = 0, even = 0;
};
// `type` "SAC", "SLP", "SLV", "SLH"; `ml_price` 0 for a run-line bet on `run_line_tenths`.
CustRecord baseball_side(WagerKey key, int team_no, std::string_view type, Amount ml_price, Amount run_line_tenths,
                         Amount stake, Pitchers pitchers = {});
// `type` "TAC" or "TLP".
CustRecord baseball_total(WagerKey key, int team_no, std::string_view type, char choice, Amount total_tenths,
                          Amount price, Amount stake, Pitchers pitchers = {});

struct BaseballLeg {
  int team_no;
  char choice;               // "0" side, "1" over, "2" under
  Amount price;              // side: money line x 10 or run line in tenths; total: the total in tenths
  Amount total_price = 0;    // a total's price
  Pitchers pitchers = {};
};
CustRecord baseball_parlay(WagerKey key, const std::vector<BaseballLeg>& legs, Amount stake);

// A team of a schedule with the action wager entry has taken on it: the lines it has
// carried in slot order with the stakes at each, and the totals with their over and under
// stakes (baseball: its money-line and total slots).
struct LineAction {
  Amount line;    // a spread in tenths; baseball: the money line
  Amount action;  // the stakes taken at it
};

struct TotalAction {
  Amount total;  // in tenths
  Amount over, under;
};

// Slots 1 up hold `lines` and `totals` in order, with their counts of slots in use; the
// current slots are the last ones used.
LineRecord team_with_action(char sport, std::string_view date, int team_no, std::string_view name,
                            const std::vector<LineAction>& lines, const std::vector<TotalAction>& totals = {});

// A wager as settlement leaves it: graded ("8") or posted ("9") with its won (+) or lost
// (-) amount; "5" the zero-stake status wager entry writes.
CustRecord with_status(CustRecord wager, char status, Amount result = 0);

}  // namespace tb::testing
