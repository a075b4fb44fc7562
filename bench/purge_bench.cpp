// Wager deletion on an office of 1,000,000 account-file records: 10,000 accounts, each with
// 90 wagers of 26/12/01 to 26/12/09 and 9 of 26/12/20, purged up to 26/12/15 (900,000
// records in one unit of work). Prints the wall time of the purge as the operator runs it,
// and of a bare SQL DELETE of the same rows on a copy of the same office.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "review/review.h"
#include "support/fresh_folder.h"
#include "support/record_builders.h"

namespace tb {
namespace {

constexpr int kAccounts = 10'000;
constexpr int kOldWagers = 90;
constexpr int kNewWagers = 9;
constexpr std::string_view kWorkingDate = "261215";

void write_accounts(Office& office) {
  UnitOfWork unit(office);
  CustFile accounts(office);
  accounts.write(anchor_record()).not_tested();
  for (int acct = 1; acct <= kAccounts; ++acct) {
    accounts.write(testing::account(acct, 1000)).not_tested();
    for (int w = 0; w < kOldWagers; ++w) {
      const std::string date = "26120" + std::to_string(w / 10 + 1);
      accounts.write(testing::straight_bet({.acct_no = acct, .date = date}, '3', w % 10 + 1, -35, 100)).not_tested();
    }
    for (int seq = 1; seq <= kNewWagers; ++seq)
      accounts.write(testing::straight_bet({.acct_no = acct, .date = "261220", .seq = seq}, '3', 1, -35, 100))
          .not_tested();
  }
  unit.commit();
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The purge as the office runs it: "1" to continue, Enter after the count.
double purge_by_review(const std::filesystem::path& db, const std::filesystem::path& folder) {
  Office office = Office::open(db);
  std::istringstream script("1\n\n");
  ScriptedTerminal terminal(script);
  Clock clock = Clock::fixed("2612221200");
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock};
  auto start = std::chrono::steady_clock::now();
  review::review(platform, {"  ", std::string(kWorkingDate), "3", "C"});
  const double seconds = seconds_since(start);
  std::cout << terminal.screen().row_text(10) << "\n";
  return seconds;
}

// The same rows by one statement, with the office's own journal settings.
double purge_by_sql(const std::filesystem::path& db) {
  sqlite3* connection = nullptr;
  sqlite3_open(db.c_str(), &connection);
  sqlite3_exec(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -262144",
               nullptr, nullptr, nullptr);
  auto start = std::chrono::steady_clock::now();
  // The keys are blobs: their date bytes compare as text once cast.
  const std::string sql = "DELETE FROM CUSTFILE WHERE CAST(substr(key, 5, 6) AS TEXT) <> '000000' AND "
                          "CAST(substr(key, 5, 6) AS TEXT) <= '" + std::string(kWorkingDate) + "'";
  sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr);
  if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    std::cout << "bare SQL failed: " << sqlite3_errmsg(connection) << "\n";
  const int deleted = sqlite3_changes(connection);
  sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
  const double seconds = seconds_since(start);
  std::cout << "bare SQL deleted " << deleted << " records\n";
  sqlite3_close(connection);
  return seconds;
}

}  // namespace
}  // namespace tb

int main() {
  using namespace tb;
  testing::FreshFolder folder;
  {
    Office office = Office::create(folder / "office.db");
    write_accounts(office);
  }
  std::filesystem::copy_file(folder / "office.db", folder / "copy.db");
  std::cout << "office: " << 1 + kAccounts * (1 + kOldWagers + kNewWagers) << " CUSTFILE records, "
            << kAccounts * kOldWagers << " dated on or before " << kWorkingDate << "\n";
  const double review_seconds = purge_by_review(folder / "office.db", folder.path());
  const double sql_seconds = purge_by_sql(folder / "copy.db");
  std::cout << "purge: " << review_seconds << " s wall; bare SQL DELETE: " << sql_seconds << " s ("
            << review_seconds / sql_seconds << "x)\n";
  return 0;
}
