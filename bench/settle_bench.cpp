// The settlement run on an office of about a million account-file records (9,000 accounts
// with 111 wagers each over 5 dates, about 150,000 of them open on the run date, every kind
// of wager, every game scored), beside the same office walked and rewritten by a bare SQLite
// loop in the same run: each round runs both on fresh copies of the office. Then the same
// office on a PostgreSQL server of the benchmark's own (at its durable defaults), settled
// beside a bare libpq loop doing the loop's work, the server's checkpoint after each counted.
// Prints every round, the medians and the ratios of the runs to the loops and of the server's
// run to the file's; the CPU seconds beside the wall time vary less on a shared machine.
// `tallybook_settle_bench [ROUNDS [FOLDER]]`: FOLDER keeps the office as built (office.db),
// so the exports after a run can be compared across builds.
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/records/display_edit.h"
#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "settle/settle.h"
#include "support/fresh_folder.h"
#include "support/record_builders.h"
#include "support/server_office.h"
#include "support/test_cluster.h"

namespace tb::bench {
namespace {

constexpr std::string_view kRunDate = "261221";

constexpr int kAccounts = 9000;
constexpr int kWagersPerAccount = 111;
constexpr int kDates = 5;
constexpr int kTeams = 40;  // 20 games per sport and date
const std::string kDateList[kDates] = {"261217", "261218", "261219", "261220", std::string(kRunDate)};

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

struct BenchOffice {
  long records = 0;  // in CUSTFILE
  long open = 0;     // wagers open on the run date
};

// Creates the office at `db` (a new file) and closes it.
BenchOffice build_bench_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  LineFile lines(office);
  CustFile accounts(office);
  write_schedule(lines);
  BenchOffice built;
  built.open = write_accounts(accounts);
  unit.commit();
  built.records = 1 + kAccounts * (1L + kWagersPerAccount);
  return built;
}

void exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  return stmt;
}

void update(sqlite3* db, sqlite3_stmt* stmt, const CustRecord& record) {
  std::string_view bytes = record.bytes();
  sqlite3_bind_blob(stmt, 1, bytes.data(), int(cust::kKeyLength), SQLITE_STATIC);
  sqlite3_bind_blob(stmt, 2, bytes.data(), int(bytes.size()), SQLITE_STATIC);
  if (sqlite3_step(stmt) != SQLITE_DONE || sqlite3_changes(db) != 1) throw std::runtime_error(sqlite3_errmsg(db));
  sqlite3_reset(stmt);
}

// One walk in key order; `change` says whether the record is rewritten and changes it.
// SQLite may return a row rewritten under the statement once more: it is stepped over.
template <class Change>
long walk(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* rewrite, Change change) {
  long rewrites = 0;
  CustRecord record;
  std::string last_key;
  while (sqlite3_step(select) == SQLITE_ROW) {
    std::string_view key(static_cast<const char*>(sqlite3_column_blob(select, 0)), std::size_t(sqlite3_column_bytes(select, 0)));
    if (!last_key.empty() && key <= last_key) continue;
    last_key.assign(key);
    record = CustRecord(std::string_view(static_cast<const char*>(sqlite3_column_blob(select, 1)),
                                         std::size_t(sqlite3_column_bytes(select, 1))));
    if (!change(record)) continue;
    update(db, rewrite, record);
    ++rewrites;
  }
  sqlite3_reset(select);
  return rewrites;
}

// The floor the run is measured against: the same office walked and rewritten by a plain
// SQLite loop, with the office's own settings (log mode, sync, page cache) and none of the
// office's rules. One transaction: a walk of the account file rewriting each open wager of
// the run date by key, a second walk rewriting each of them again and each account's
// master, then the commit.
class BareSqliteLoop {
 public:
  explicit BareSqliteLoop(const std::filesystem::path& db);
  BareSqliteLoop(const BareSqliteLoop&) = delete;
  BareSqliteLoop& operator=(const BareSqliteLoop&) = delete;
  ~BareSqliteLoop();
  // The transaction, from its start to its commit; returns the records rewritten.
  long walk_and_rewrite(std::string_view run_date);

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* rewrite_ = nullptr;
};

BareSqliteLoop::BareSqliteLoop(const std::filesystem::path& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    throw std::runtime_error("cannot open " + path.string());
  exec(db_, "PRAGMA journal_mode = WAL");
  exec(db_, "PRAGMA synchronous = NORMAL");
  exec(db_, "PRAGMA cache_size = -262144");
  select_ = prepare(db_, "SELECT key, record FROM CUSTFILE ORDER BY key");
  rewrite_ = prepare(db_, "UPDATE CUSTFILE SET record = ?2 WHERE key = ?1");
}

BareSqliteLoop::~BareSqliteLoop() {
  sqlite3_finalize(select_);
  sqlite3_finalize(rewrite_);
  sqlite3_close(db_);
}

long BareSqliteLoop::walk_and_rewrite(std::string_view run_date) {
  long rewrites = 0;
  exec(db_, "BEGIN");
  auto is_run_wager = [&](const CustRecord& r) { return r.get(cust::wager_date) == run_date; };
  rewrites += walk(db_, select_, rewrite_, [&](CustRecord& r) {
    if (!is_run_wager(r) || r.get(cust::wager_status)[0] != cust::kOpen) return false;
    r.put_raw(cust::wager_status, std::string(1, cust::kGraded));
    return true;
  });
  rewrites += walk(db_, select_, rewrite_, [&](CustRecord& r) {
    if (r.get(cust::wager_date) == "000000" && r.get(cust::acct_no) > 0) {
      r.set(cust::balance, r.get(cust::balance) + 1);
      return true;
    }
    if (!is_run_wager(r) || r.get(cust::wager_status)[0] != cust::kGraded) return false;
    r.put_raw(cust::wager_status, std::string(1, cust::kPosted));
    return true;
  });
  exec(db_, "COMMIT");
  return rewrites;
}

// The floor of the server's run: the bare loop's work through libpq, one transaction. Each
// walk is an ordered scan fetched in batches of a few thousand records; the records it
// changes are held and rewritten in batches of as many (UPDATE ... FROM unnest, prepared)
// while the scan goes on.
class BareLibpqLoop {
 public:
  explicit BareLibpqLoop(const std::string& database) : link_(database) {
    link_.prepare("scan", "SELECT key, record FROM custfile WHERE key > $1 ORDER BY key LIMIT 4096", 1);
    link_.prepare("rewrite",
                  "UPDATE custfile AS t SET record = u.record FROM unnest($1::bytea[], $2::bytea[]) AS u(key, record)"
                  " WHERE t.key = u.key",
                  2);
  }
  long walk_and_rewrite(std::string_view run_date) {
    long rewrites = 0;
    link_.exec("BEGIN");
    auto is_run_wager = [&](const CustRecord& r) { return r.get(cust::wager_date) == run_date; };
    rewrites += walk([&](CustRecord& r) {
      if (!is_run_wager(r) || r.get(cust::wager_status)[0] != cust::kOpen) return false;
      r.put_raw(cust::wager_status, std::string(1, cust::kGraded));
      return true;
    });
    rewrites += walk([&](CustRecord& r) {
      if (r.get(cust::wager_date) == "000000" && r.get(cust::acct_no) > 0) {
        r.set(cust::balance, r.get(cust::balance) + 1);
        return true;
      }
      if (!is_run_wager(r) || r.get(cust::wager_status)[0] != cust::kGraded) return false;
      r.put_raw(cust::wager_status, std::string(1, cust::kPosted));
      return true;
    });
    link_.exec("COMMIT");
    return rewrites;
  }

 private:
  template <class Change>
  long walk(Change change) {
    long rewrites = 0;
    std::string last_key;
    std::vector<std::string> held;
    auto flush = [&] {
      if (held.empty()) return;
      PQclear(link_.query("rewrite", {tb::bench::bytea_array(held, cust::kKeyLength), tb::bench::bytea_array(held)}));
      rewrites += long(held.size());
      held.clear();
    };
    for (;;) {
      PGresult* rows = link_.query("scan", {last_key});
      const int n = PQntuples(rows);
      for (int i = 0; i < n; ++i) {
        CustRecord record(std::string_view(PQgetvalue(rows, i, 1), std::size_t(PQgetlength(rows, i, 1))));
        if (change(record)) held.emplace_back(record.bytes());
        if (held.size() >= 4096) flush();
      }
      if (n > 0) last_key.assign(PQgetvalue(rows, n - 1, 0), std::size_t(PQgetlength(rows, n - 1, 0)));
      PQclear(rows);
      if (n < 4096) break;
    }
    flush();
    return rewrites;
  }

  PgLink link_;
};

// CPU seconds of this process so far (user and system): on a shared machine they vary less
// than the wall time.
double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Timed {
  double wall = 0, cpu = 0;
};

template <class Work>
Timed timed(Work work) {
  double cpu = cpu_seconds();
  auto start = std::chrono::steady_clock::now();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpu_seconds() - cpu};
}

struct SettleRun {
  Timed time;
  long still_open = 0;
  std::vector<std::string> figures;  // the answers on the screen at the end
};

SettleRun settle_office(const std::filesystem::path& folder, const std::filesystem::path& db) {
  Office office = Office::open(db);
  std::istringstream script("D\n\n\n\nY\nY\nP\n\n");
  ScriptedTerminal terminal(script);
  Clock clock = Clock::fixed("2612221200");
  Printer printer(folder / "print", clock);
  Platform platform{office, terminal, printer, clock};
  SettleRun run;
  run.time = timed([&] { settle::settle(platform, {"  ", std::string(kRunDate), " ", " "}); });
  CustFile accounts(office);
  CustRecord r;
  while (accounts.read_next(r).is_ok())
    if (r.get(cust::wager_date) == kRunDate && r.get(cust::wager_status) == "0") ++run.still_open;
  for (int row : {22, 17, 18, 19}) run.figures.push_back(terminal.screen().row_text(row));
  return run;
}

void copy_file_office(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::remove(to);
  std::filesystem::copy_file(from, to);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace
}  // namespace tb::bench

int main(int argc, char** argv) {
  using namespace tb::bench;
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  bool keep = argc > 2;
  std::optional<tb::testing::FreshFolder> fresh;
  if (!keep) fresh.emplace();
  auto folder = keep ? std::filesystem::path(argv[2]) : fresh->path();
  std::filesystem::create_directories(folder);
  auto built = folder / "office.db", run_db = folder / "run.db";
  BenchOffice office = build_bench_office(built);
  std::cout << "office: " << office.records << " CUSTFILE records, " << office.open << " open on " << kRunDate << "\n";

  std::vector<double> settle_wall, settle_cpu, loop_wall, loop_cpu;
  for (int round = 1; round <= rounds; ++round) {
    copy_file_office(built, run_db);
    SettleRun run = settle_office(folder, run_db);
    copy_file_office(built, run_db);
    long rewrites = 0;
    Timed loop;
    {
      BareSqliteLoop bare(run_db);
      loop = timed([&] { rewrites = bare.walk_and_rewrite(kRunDate); });
    }
    settle_wall.push_back(run.time.wall);
    settle_cpu.push_back(run.time.cpu);
    loop_wall.push_back(loop.wall);
    loop_cpu.push_back(loop.cpu);
    std::cout << "round " << round << ": settle " << run.time.wall << " s (cpu " << run.time.cpu << " s; "
              << office.open - run.still_open << " graded, " << run.still_open << " left open), bare SQLite loop "
              << loop.wall << " s (cpu " << loop.cpu << " s; " << rewrites << " rewrites)" << std::endl;
    if (round == 1)
      for (const auto& row : run.figures) std::cout << row << "\n";
  }
  double settle = median(settle_wall), bare = median(loop_wall);
  std::cout << "median of " << rounds << ": settle " << settle << " s (cpu " << median(settle_cpu)
            << " s), bare SQLite loop " << bare << " s (cpu " << median(loop_cpu) << " s), settle / loop "
            << settle / bare << "\n";

  BenchCluster cluster;
  load_server_office(built, "bench_built");
  std::cout << "the same office on the server (durable defaults, its checkpoint after each run counted)\n";
  std::vector<double> server_wall, server_cpu, libpq_wall;
  for (int round = 1; round <= rounds; ++round) {
    copy_database("bench_built", "bench_run");
    SettleRun run;
    Timed checkpoint;
    {
      run = settle_office(folder, server_address("bench_run"));
      checkpoint = timed([] { PgLink("bench_run").exec("CHECKPOINT"); });
    }
    copy_database("bench_built", "bench_run");
    long rewrites = 0;
    Timed loop;
    {
      BareLibpqLoop bare_loop("bench_run");
      loop = timed([&] {
        rewrites = bare_loop.walk_and_rewrite(kRunDate);
        PgLink("bench_run").exec("CHECKPOINT");
      });
    }
    server_wall.push_back(run.time.wall + checkpoint.wall);
    server_cpu.push_back(run.time.cpu);
    libpq_wall.push_back(loop.wall);
    std::cout << "round " << round << ": settle " << run.time.wall << " s + checkpoint " << checkpoint.wall
              << " s (cpu " << run.time.cpu << " s; " << office.open - run.still_open << " graded, " << run.still_open
              << " left open), bare libpq loop " << loop.wall << " s with its checkpoint (" << rewrites
              << " rewrites)" << std::endl;
    if (round == 1)
      for (const auto& row : run.figures) std::cout << row << "\n";
  }
  double server = median(server_wall), libpq = median(libpq_wall);
  std::cout << "median of " << rounds << ": settle on the server " << server << " s (cpu " << median(server_cpu)
            << " s), bare libpq loop " << libpq << " s, settle / loop " << server / libpq
            << ", server / office file " << server / settle << "\n";
  tb::testing::cluster_exec("postgres", "DROP DATABASE IF EXISTS bench_run WITH (FORCE)");
  std::error_code ec;
  std::filesystem::remove(run_db, ec);
  std::filesystem::remove(std::filesystem::path(run_db.string() + "-wal"), ec);
  std::filesystem::remove(std::filesystem::path(run_db.string() + "-shm"), ec);
  return 0;
}
