// Wager entry on an office of about a million account-file records: 2,000 straight bets
// typed through the scripted terminal (500 accounts, four bets and a recap each; the
// straight handles must hold their 23,000 at the end), against
// one unit of work that rewrites one record of the same office, alone and with the log
// synced to the disk after it (the floor of a durable commit). Then the same office and the
// same day on a PostgreSQL server of the benchmark's own, whose every commit is durable.
// Prints each in ms.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/fresh_folder.h"
#include "support/record_builders.h"
#include "support/server_office.h"
#include "wagers/wagers.h"

namespace tb {
namespace {

constexpr int kAccounts = 9000;
constexpr int kWagersPerAccount = 110;  // 10 earlier dates, 11 teams each
constexpr int kTeams = 40;
constexpr int kVisits = 500;
constexpr int kFirstVisited = 1001;  // ordinary accounts: no layoff caution to answer
constexpr int kBetsPerVisit = 4;
constexpr int kUnits = 200;
const std::string kDate = "261221";

void write_schedule(LineFile& lines) {
  for (char sport = '1'; sport <= '7'; ++sport) {
    LineRecord control = testing::control_record(sport);
    control.set(line::straight_imbalance, 999999);
    control.set(line::total_imbalance, 999999);
    lines.write(control).not_tested();
  }
  for (int team = 1; team <= kTeams; ++team) {
    LineRecord record = new_team_record(Sport('1'), kDate, team, "TEAM" + digits_text(team, 3));
    record.set(line::slot_line(1), team % 2 ? -35 : 35);
    record.set(line::slot_total(1), 2105);
    lines.write(record).not_tested();
  }
}

void write_accounts(CustFile& accounts) {
  accounts.write(anchor_record()).not_tested();
  for (int acct = 1; acct <= kAccounts; ++acct) {
    accounts.write(testing::account(acct, 1000)).not_tested();
    for (int i = 0; i < kWagersPerAccount; ++i) {
      std::string date = "2612" + digits_text(1 + i / 11, 2);
      accounts.write(testing::straight_bet({acct, date, 1}, '1', 1 + i % 11, -35, 10 + i)).not_tested();
    }
  }
}

std::string typed_day() {
  std::ostringstream script;
  script << "Y\n";
  for (int acct = kFirstVisited; acct < kFirstVisited + kVisits; ++acct) {
    script << acct << "\n";
    for (int bet = 0; bet < kBetsPerVisit; ++bet)
      script << "1\n1\n" << (acct * kBetsPerVisit + bet) % kTeams + 1 << "\n" << 10 + bet << "\n7\n";
    script << "9\n\n";
  }
  script << "9999\n";
  return script.str();
}

double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One unit that rewrites one account master; with `sync`, the log is then synced to disk.
double unit_ms(Office& office, const std::filesystem::path& wal, bool sync) {
  CustFile accounts(office);
  int fd = sync ? ::open(wal.c_str(), O_RDONLY) : -1;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kUnits; ++i) {
    UnitOfWork unit(office);
    CustRecord master;
    accounts.read(master_key(1 + i), master).not_tested();
    master.set(cust::balance, master.get(cust::balance) + 1);
    accounts.rewrite(master).not_tested();
    unit.commit();
    if (sync && fd >= 0) ::fdatasync(fd);
  }
  double each = ms_since(start) / kUnits;
  if (fd >= 0) ::close(fd);
  return each;
}

// The typed day on the office: ms a wager, and the straight handles it left.
double typed_day_ms(Office& office, const std::filesystem::path& folder, Amount& handles) {
  std::istringstream script(typed_day());
  ScriptedTerminal terminal(script);
  Clock clock = Clock::fixed("2612211200");
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock};
  CallParameters params{"  ", kDate, "1", ""};
  auto start = std::chrono::steady_clock::now();
  wagers::take_wagers(platform, params);
  double wager = ms_since(start) / (kVisits * kBetsPerVisit);
  LineFile lines(office);
  handles = 0;
  LineRecord team;
  for (int t = 1; t <= kTeams; ++t)
    if (lines.read(line_key(Sport('1'), kDate, t), team).is_ok()) handles += team.get(line::straight_handle);
  return wager;
}

}  // namespace
}  // namespace tb

int main() {
  using namespace tb;
  testing::FreshFolder folder;
  {
    Office office = Office::create(folder / "office.db");
    UnitOfWork unit(office);
    LineFile lines(office);
    CustFile accounts(office);
    write_schedule(lines);
    write_accounts(accounts);
    unit.commit();
  }
  std::cout << "wagers office: " << 1 + kAccounts * (1L + kWagersPerAccount) << " CUSTFILE records\n";
  // The same office on the server, loaded before the day is typed on the file.
  bench::BenchCluster cluster;
  bench::load_server_office(folder / "office.db", "wagers_office");
  Office office = Office::open(folder / "office.db");
  const auto wal = folder / "office.db-wal";
  double unit = unit_ms(office, wal, false);
  double durable = unit_ms(office, wal, true);

  Amount handles = 0;
  double wager = typed_day_ms(office, folder.path(), handles);
  std::cout << "one unit changing one record: " << unit << " ms; with the log synced to disk (a durable commit): "
            << durable << " ms\n";
  // The office commits without waiting for the disk; a synced wager would cost the sync
  // plus what the wager does beyond a bare unit.
  std::cout << "a straight bet typed, its unit and counters (recaps included): " << wager << " ms, "
            << wager - unit << " ms beyond a bare unit, so about " << durable + wager - unit
            << " ms synced; " << handles << " in the straight handles (23000 typed)\n";

  Office server = Office::open(bench::server_address("wagers_office"));
  const double server_unit = unit_ms(server, {}, false);
  Amount server_handles = 0;
  const double server_wager = typed_day_ms(server, folder.path(), server_handles);
  std::cout << "on the server: one unit changing one record (a durable commit): " << server_unit
            << " ms; a straight bet typed: " << server_wager << " ms, " << server_wager - server_unit
            << " ms beyond its one commit; " << server_handles << " in the straight handles (23000 typed)\n";
  return 0;
}
