// The settlement run on an office of about a million account-file records: 9,000
// accounts with 111 wagers each over 5 dates, about 150,000 of them open on the run date,
// every kind of wager, every game scored. Prints the wall time of the run and the open
// wagers settled per second.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>

#include "common/display_edit.h"
#include "common/indexed_file.h"
#include "common/scripted_terminal.h"
#include "common/unit_of_work.h"
#include "benches.h"
#include "settle/settle.h"
#include "support/record_builders.h"

namespace tb {
namespace {

constexpr int kAccounts = 9000;
constexpr int kWagersPerAccount = 111;
constexpr int kDates = 5;
constexpr int kTeams = 40;  // 20 games per sport and date
const std::string kDateList[kDates] = {"261217", "261218", "261219", "261220", "261221"};
const std::string& kRunDate = kDateList[kDates - 1];

void write_schedule(LineFile& lines) {
  for (char sport = '1'; sport <= '7'; ++sport) lines.write(testing::control_record(sport)).not_tested();
  for (char sport = '1'; sport <= '7'; ++sport)
    for (const auto& date : kDateList)
      for (int team = 1; team <= kTeams; ++team) {
        LineRecord record = new_team_record(Sport(sport), date, team, "TEAM" + digits_text(team, 3));
        int score = 10 + (team * 7) % 23;
        if (sport == '6') {
          record.set(line::baseball_score, score % 12);
          record.set(line::pitcher_no, team);
        } else {
          record.set(line::final_score, score);
        }
        lines.write(record).not_tested();
      }
}

CustRecord base_wager(int acct, const std::string& date, char sport, int team, std::string_view type, Amount stake) {
  CustRecord w = new_wager_record({acct, date, Sport(sport), team, 1, "TEAM", type, stake, 1200});
  w.set(cust::wager_line, 0);
  w.set(cust::wager_total, 0);
  w.set(cust::lay_odds, 110);
  w.set(cust::take_odds, 10);
  return w;
}

int leg_team(int team, int m) { return (team - 1 + 2 * m) % kTeams + 1; }

// Wager k of a date: kinds in turn, team k + 1, so every key is different.
CustRecord wager(int acct, const std::string& date, int k) {
  int team = k + 1;
  Amount stake = 10 + (acct * 13 + k * 7) % 500;
  const char football_sports[] = {'1', '2', '3', '4', '5', '7'};
  char sport = football_sports[(acct + k) % 6];
  switch (k % 11) {
    case 0: {
      CustRecord w = base_wager(acct, date, sport, team, "STR", stake);
      w.set(cust::wager_line, (k % 2 ? 35 : -70));
      return w;
    }
    case 1: {
      CustRecord w = base_wager(acct, date, sport, team, "TOT", stake);
      w.put_raw(cust::side_choice, k % 2 ? "1" : "2");
      w.set(cust::wager_total, 305);
      return w;
    }
    case 2:
    case 3: {
      bool teaser = k % 11 == 3;
      char s = teaser ? char('1' + (acct + k) % 5) : sport;
      int n = 2 + (acct + k) % 5;
      CustRecord w = base_wager(acct, date, s, team, teaser ? "TEA" : "PAR", stake);
      w.set(cust::team_count, n);
      w.set(cust::wager_line, -35);
      w.set(cust::lay_odds, 100);
      w.set(cust::take_odds, 26);
      for (int j = 1; j < n; ++j) {
        w.put_raw(cust::leg_sport(j), std::string(1, s));
        w.set(cust::leg_team_no(j), leg_team(team, j));
        w.put_raw(cust::leg_side_choice(j), teaser ? "0" : std::to_string(j % 3));
        w.set(cust::leg_line(j), j % 3 ? 305 : 15);
      }
      return w;
    }
    case 10: {
      CustRecord w = base_wager(acct, date, '6', team, "PAR", stake);
      int n = 2 + (acct + k) % 3;
      w.set(cust::team_count, n);
      for (int j = 1; j <= n; ++j) {
        int t = leg_team(team, j - 1);
        w.put_raw(cust::bb_leg_sport(j), "6");
        w.set(cust::bb_leg_team_no(j), t);
        w.put_raw(cust::bb_leg_side_choice(j), j == 3 ? "1" : "0");
        w.set(cust::bb_leg_price(j), j == 3 ? 85 : (j % 2 ? 1500 : -15));
        w.set(cust::bb_leg_even_pitcher(j), 0);
        w.set(cust::bb_leg_odd_pitcher(j), j == 2 ? (t % 2 ? t : t - 1) : 0);
        w.set(cust::bb_leg_total_price(j), -110);
      }
      w.put_raw(cust::bb_parlay_tail, "+000000");
      return w;
    }
    default: {
      const char* types[] = {"SAC", "SLP", "SLV", "SLH", "TAC", "TLP"};
      std::string_view type = types[k % 11 - 4];
      CustRecord w = base_wager(acct, date, '6', team, type, stake);
      int odd = team % 2 ? team : team - 1;
      w.set(cust::odd_pitcher, odd);
      w.set(cust::even_pitcher, k % 4 == 0 ? odd : odd + 1);  // some pitcher changes
      w.set(cust::ml_price, type[0] == 'S' && k % 3 ? -140 : 0);
      w.set(cust::bb_line, type[0] == 'S' ? -15 : 85);
      w.set(cust::bb_total_price, -110);
      if (type[0] == 'T') w.put_raw(cust::side_choice, k % 2 ? "1" : "2");
      return w;
    }
  }
}

// Returns the number of wagers left open on the run date.
long write_accounts(CustFile& accounts) {
  accounts.write(anchor_record()).not_tested();
  long open = 0;
  std::vector<CustRecord> records;
  for (int acct = 1; acct <= kAccounts; ++acct) {
    records.clear();
    records.push_back(new_master(acct, "ACCOUNT", 1000 + acct % 700, 0, "261201"));
    for (int i = 0; i < kWagersPerAccount; ++i) {
      int d = i % kDates, k = i / kDates;
      CustRecord w = wager(acct, kDateList[d], k);
      // A quarter of the run date's wagers, and every earlier one, were settled before.
      if (d != kDates - 1 || k % 4 == 3) {
        w.put_raw(cust::wager_status, "9");
        w.set(cust::result_amount, -w.get(cust::stake));
      } else {
        ++open;
      }
      records.push_back(w);
    }
    std::sort(records.begin(), records.end(),
              [](const CustRecord& a, const CustRecord& b) { return a.bytes() < b.bytes(); });
    for (const auto& r : records) accounts.write(r).not_tested();
  }
  return open;
}

}  // namespace
}  // namespace tb

int settle_bench() {
  using namespace tb;
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / ("tallybook-bench-" + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  long open = 0;
  {
    Office office = Office::create(folder / "office.db");
    UnitOfWork unit(office);
    LineFile lines(office);
    CustFile accounts(office);
    write_schedule(lines);
    open = write_accounts(accounts);
    unit.commit();
  }
  long records = 1 + kAccounts * (1L + kWagersPerAccount);
  std::cout << "office: " << records << " CUSTFILE records, " << open << " open on " << kRunDate << "\n";

  Office office = Office::open(folder / "office.db");
  std::istringstream script("D\n\n\n\nY\nY\nP\n\n");
  ScriptedTerminal terminal(script);
  Clock clock = Clock::fixed("2612221200");
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock};
  auto start = std::chrono::steady_clock::now();
  settle::settle(platform, {"  ", kRunDate, " ", " "});
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  CustFile accounts(office);
  CustRecord r;
  long still_open = 0;
  accounts.open_input_output();
  while (accounts.read_next(r).is_ok())
    if (r.get(cust::wager_date) == kRunDate && r.get(cust::wager_status) == "0") ++still_open;
  std::cout << "settle: " << seconds << " s wall, " << long((open - still_open) / seconds)
            << " wagers/s (" << open - still_open << " graded, " << still_open << " left open)\n";
  std::cout << terminal.screen().row_text(22) << "\n";
  for (int row = 17; row <= 19; ++row) std::cout << terminal.screen().row_text(row) << "\n";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return 0;
}
