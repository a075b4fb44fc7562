// The action report and the transaction listing of one date on an office of a million
// account-file records: 10,000 accounts with 99 wagers each, 15 of them on the report date
// (150,000 wagers of every kind, most of them graded), the rest spread over six earlier
// dates. Prints the wall time of each report and the lines it printed.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "setup/setup.h"
#include "support/fresh_folder.h"
#include "support/record_builders.h"

namespace tb {
namespace {

using namespace tb::testing;

constexpr int kAccounts = 10'000;
constexpr int kWagersADate = 15;
constexpr int kOtherDates = 6;
constexpr int kOtherWagersADate = 14;  // 15 + 6 x 14 = 99 wagers an account
const std::string kOtherDateList[kOtherDates] = {"261215", "261216", "261217", "261218", "261219", "261220"};
constexpr std::string_view kReportDate = "261221";

// Wager k of an account on a date, kinds in turn; team k + 1 keeps every key apart.
CustRecord wager(int acct, std::string_view date, int k) {
  const WagerKey key{acct, date, 1};
  const int team = 2 * k + 1;
  const Amount stake = 10 + (acct * 13 + k * 7) % 500;
  const char sport = char('1' + (acct + k) % 5);
  CustRecord w;
  switch (k % 6) {
    case 0: w = straight_bet(key, sport, team, k % 2 ? 35 : -70, stake); break;
    case 1: w = total_bet(key, sport, team, k % 2 ? '1' : '2', 2155, stake); break;
    case 2: w = parlay(key, {sport, team, '0', -35}, {{sport, team + 2, '1', 455}, {sport, team + 4, '0', 70}}, stake, 100, 60); break;
    case 3: w = teaser(key, {sport, team, '0', -30}, {{sport, team + 2, '0', -80}}, '1', stake, 100, 18); break;
    case 4: w = baseball_side(key, team, "SAC", -140, 0, stake); break;
    default: w = baseball_parlay(key, {{team, '0', -1400}, {team + 2, '2', 85, -110}}, stake); break;
  }
  if (k % 4 != 3) {
    w.set(cust::result_amount, k % 2 ? stake : -stake);
    w.put_raw(cust::wager_status, "9");
  }
  return w;
}

void write_office(Office& office) {
  UnitOfWork unit(office);
  CustFile accounts(office);
  accounts.write(anchor_record()).not_tested();
  for (int acct = 1; acct <= kAccounts; ++acct) {
    accounts.write(account(acct, 0)).not_tested();
    for (const auto& date : kOtherDateList)
      for (int k = 0; k < kOtherWagersADate; ++k) accounts.write(wager(acct, date, k)).not_tested();
    for (int k = 0; k < kWagersADate; ++k) accounts.write(wager(acct, kReportDate, k)).not_tested();
  }
  unit.commit();
}

// One report of the date on the office, from its own call; prints its wall time and the
// lines it printed.
void time_report(Office& office, std::string_view title, std::string_view option,
                 const std::filesystem::path& print_folder) {
  std::istringstream script("Y\nY\n");
  ScriptedTerminal terminal(script);
  Clock clock = Clock::fixed("2612221200");
  Printer printer(print_folder, clock);
  Platform platform{office, terminal, printer, clock};
  setup::SetupState state;
  auto start = std::chrono::steady_clock::now();
  setup::setup(platform, state, "15", std::string(kReportDate), std::string(option));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  long lines = 0;
  for (const auto& job : std::filesystem::directory_iterator(print_folder)) {
    std::ifstream in(job.path());
    for (std::string line; std::getline(in, line);) ++lines;
  }
  std::cout << title << ": " << seconds << " s wall, " << lines << " printed lines\n";
}

}  // namespace
}  // namespace tb

int main() {
  using namespace tb;
  testing::FreshFolder folder;
  {
    Office office = Office::create(folder / "office.db");
    write_office(office);
  }
  const long records = 1 + kAccounts * (1L + kWagersADate + kOtherDates * kOtherWagersADate);
  std::cout << "office: " << records << " CUSTFILE records, " << long(kAccounts) * kWagersADate << " wagers on "
            << kReportDate << "\n";

  Office office = Office::open(folder / "office.db");
  time_report(office, "action report", "C", folder / "print-action");
  time_report(office, "transaction listing", "B", folder / "print-listing");
  return 0;
}
