// Records and calls for the ledger's tests: teams of a schedule date, account masters and
// wagers as the office's files hold them, and the ledger run on the scripted terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/cust_record.h"
#include "common/line_record.h"
#include "common/small_records.h"
#include "ledger/ledger.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"

namespace tb::testing {

inline constexpr std::string_view kDate = "261221";

inline LineRecord team(char sport, int team_no, std::string_view name, int score = 0,
                       std::string_view date = kDate) {
  LineRecord record = new_team_record(Sport(sport), date, team_no, name);
  record.set(sport == '6' ? line::baseball_score : line::final_score, score);
  return record;
}

inline LineRecord baseball_team(int team_no, std::string_view name, int listed_pitcher, int score = 0) {
  LineRecord record = team('6', team_no, name, score);
  record.set(line::pitcher_no, listed_pitcher);
  return record;
}

inline PitcherRecord pitcher(int pitcher_no, std::string_view name) {
  PitcherRecord record;
  record.set(pitcher::pitcher_no, pitcher_no);
  record.set(pitcher::roster_no, pitcher::roster_of(pitcher_no));
  record.set(pitcher::pitcher_name, name);
  record.set(pitcher::team_name, "ROSTER");
  return record;
}

inline CustRecord account(int acct_no, std::string_view name, Amount balance, Amount ytd = 0,
                          std::string_view as_of = "261101", Amount last_activity = 0) {
  CustRecord record = new_master(acct_no, name, balance, ytd, as_of);
  record.set(cust::last_activity, last_activity);
  return record;
}

inline CustRecord wager(int acct_no, int team_no, int seq = 1) {
  CustRecord record;
  record.put_raw(cust::cust_key, wager_key(acct_no, kDate, Sport('1'), team_no, seq));
  record.set(cust::wager_type, "STR");
  record.set(cust::stake, 50);
  record.set(cust::result_amount, 0);
  record.set(cust::wager_status, "0");
  return record;
}

// Games of one sport and date: teams first, first+1, ... named TEAM101 and so on.
inline void put_games(TestOffice& office, char sport, int first_team, int games) {
  for (int t = first_team; t < first_team + 2 * games; ++t) office.put(team(sport, t, "TEAM" + std::to_string(t)));
}

inline TestOffice::Run run_ledger(TestOffice& office, std::string code, std::string sport, std::string mode,
                                  const std::vector<std::string>& script, std::string date = std::string(kDate)) {
  return office.run([&](Platform& p) { ledger(p, code, date, sport, mode); }, script);
}

// The screen row as text (trailing spaces removed).
inline std::string row(const TestOffice::Run& run, int r) { return run.screen.row_text(r); }

// The printed file's lines (split at line advances; a page advance stays in its line).
inline std::vector<std::string> printed_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace tb::testing
