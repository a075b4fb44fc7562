// Several terminals on one office at once, each the real program on its own script: two
// settlements of one date, score entry of that date and of the next, account add and
// account editing, all started together, then one settlement more. Whatever order their
// units fall in, every balance equals what was posted to it, once; nothing typed is lost;
// no program ends in an error. A score entry killed while open leaves no claim behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "common/date_claim.h"
#include "common/indexed_file.h"
#include "common/unit_of_work.h"
#include "support/cli.h"
#include "support/killed_program.h"
#include "support/record_builders.h"
#include "support/test_office.h"

extern char** environ;

namespace tb::testing {
namespace {

constexpr std::string_view kNextDate = "261222";
constexpr int kSettledAccounts = 20;       // 0001..0020, each with a winning and a losing bet
constexpr int kFirstEdited = 21, kLastEdited = 25;  // no wagers: their balances are typed
constexpr int kFirstAdded = 31, kLastAdded = 35;

Amount opening_balance(int acct) { return 1000 + acct; }

// Football game 001/002 of the run date won 24-20 by the -3.5 favourite; two games of the
// next date not yet scored. Accounts 0001..0020 bet 100 on 001 (wins +100) and 100 on 002
// (loses -110); accounts 0021..0025 have no wager.
void build_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  LineFile lines(office);
  CustFile accounts(office);
  for (char sport = '1'; sport <= '7'; ++sport) ASSERT_TRUE(lines.write(control_record(sport)).is_ok());
  ASSERT_TRUE(lines.write(team_line('3', kRunDate, 1, 24)).is_ok());
  ASSERT_TRUE(lines.write(team_line('3', kRunDate, 2, 20)).is_ok());
  for (int team = 1; team <= 4; ++team) ASSERT_TRUE(lines.write(team_line('3', kNextDate, team, 0)).is_ok());
  ASSERT_TRUE(accounts.write(anchor_record()).is_ok());
  for (int acct = 1; acct <= kLastEdited; ++acct) {
    ASSERT_TRUE(accounts.write(account(acct, opening_balance(acct), 50)).is_ok());
    if (acct > kSettledAccounts) continue;
    ASSERT_TRUE(accounts.write(straight_bet({.acct_no = acct}, '3', 1, -35, 100)).is_ok());
    ASSERT_TRUE(accounts.write(straight_bet({.acct_no = acct}, '3', 2, 35, 100)).is_ok());
  }
  unit.commit();
}

struct AtTerminal {
  std::string name;
  std::vector<std::string> params;  // the program and its parameters
  std::vector<std::string> script;
};

std::vector<AtTerminal> the_terminals() {
  const std::string run_date(kRunDate), next_date(kNextDate);
  const std::vector<std::string> settle_script{"D", "", "", "", "Y", "Y", "P", ""};
  AtTerminal edit{"edit", {"ledger", "09", run_date, "1", "E"}, {}};
  for (int acct = kFirstEdited; acct <= kLastEdited; ++acct)
    edit.script.insert(edit.script.end(), {std::to_string(acct), "", std::to_string(acct * 100), ""});
  edit.script.push_back("9999");
  AtTerminal add{"add", {"ledger", "08", run_date, "1", " "}, {}};
  for (int acct = kFirstAdded; acct <= kLastAdded; ++acct)
    add.script.insert(add.script.end(), {std::to_string(acct), "NEW", std::to_string(acct * 100), ""});
  add.script.push_back("9999");
  return {
      {"settle", {"settle", "  ", run_date, " ", " "}, settle_script},
      {"settle-again", {"settle", "  ", run_date, " ", " "}, settle_script},
      // The run date's game typed again as it stands: refused or not, the scores are the same.
      {"scores", {"ledger", "06", run_date, "3", " "}, {"Y", "1", "24", "20", "999"}},
      {"next-scores", {"ledger", "06", next_date, "3", " "}, {"Y", "1", "7", "3", "3", "10", "14", "999"}},
      add,
      edit,
  };
}

std::vector<std::string> environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 13) != "TALLYBOOK_NOW") env.emplace_back(*e);
  env.emplace_back("TALLYBOOK_NOW=2612221030");
  return env;
}

pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& err,
            posix_spawn_file_actions_t* more = nullptr) {
  posix_spawn_file_actions_t own;
  posix_spawn_file_actions_t* actions = more ? more : &own;
  if (!more) posix_spawn_file_actions_init(&own);
  posix_spawn_file_actions_addopen(actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> strings = args, env = environment();
  std::vector<char*> argv, envp;
  for (auto& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, TALLYBOOK_BINARY, actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  if (!more) posix_spawn_file_actions_destroy(&own);
  return pid;
}

std::vector<std::string> command(const std::filesystem::path& db, const std::filesystem::path& folder,
                                 const AtTerminal& t) {
  std::vector<std::string> args{TALLYBOOK_BINARY, "--db", db.string(), "--printer", (folder / "print").string(),
                                "--script", (folder / (t.name + ".script")).string(),
                                "--screens", (folder / (t.name + ".screens")).string()};
  args.insert(args.end(), t.params.begin(), t.params.end());
  return args;
}

CustRecord read_cust(Office& office, std::string_view key) {
  CustFile file(office);
  CustRecord record;
  EXPECT_TRUE(file.read(key, record).is_ok()) << "no record " << key;
  return record;
}

LineRecord read_line(Office& office, std::string_view key) {
  LineFile file(office);
  LineRecord record;
  EXPECT_TRUE(file.read(key, record).is_ok()) << "no record " << key;
  return record;
}

void check_office(const std::filesystem::path& db, int round) {
  Office office = Office::open(db);
  for (int acct = 1; acct <= kSettledAccounts; ++acct) {
    CustRecord master = read_cust(office, master_key(acct));
    // +100 and -110 posted once: a second posting would make it -20.
    EXPECT_EQ(master.get(cust::balance), opening_balance(acct) - 10) << "round " << round << " account " << acct;
    EXPECT_EQ(master.get(cust::ytd_amount), 40) << "round " << round << " account " << acct;
    EXPECT_EQ(read_cust(office, wager_key(acct, kRunDate, Sport('3'), 1, 1)).raw(cust::wager_status), "9");
    EXPECT_EQ(read_cust(office, wager_key(acct, kRunDate, Sport('3'), 2, 1)).raw(cust::wager_status), "9");
  }
  for (int acct = kFirstEdited; acct <= kLastEdited; ++acct)
    EXPECT_EQ(read_cust(office, master_key(acct)).get(cust::balance), acct * 100) << "round " << round << " edited " << acct;
  for (int acct = kFirstAdded; acct <= kLastAdded; ++acct)
    EXPECT_EQ(read_cust(office, master_key(acct)).get(cust::balance), acct * 100) << "round " << round << " added " << acct;
  // One run's totals in the football control record: 20 x (110 + 110) wagered, 20 x -10.
  LineRecord football = read_line(office, control_key(Sport('3')));
  EXPECT_EQ(football.get(line::run_totals(line::kStraightWagered)), 4400) << "round " << round;
  EXPECT_EQ(football.get(line::run_totals(line::kStraightResult)), -200) << "round " << round;
  const int next_scores[] = {7, 3, 10, 14};
  for (int team = 1; team <= 4; ++team)
    EXPECT_EQ(read_line(office, line_key(Sport('3'), kNextDate, team)).get(line::final_score), next_scores[team - 1])
        << "round " << round << " team " << team;
  EXPECT_EQ(read_line(office, line_key(Sport('3'), kRunDate, 1)).get(line::final_score), 24);
}

TEST(SeveralTerminals, EveryBalanceEqualsItsPostingsAndNothingTypedIsLost) {
  constexpr int kRounds = 4;
  for (int round = 1; round <= kRounds; ++round) {
    auto folder = fresh_folder();
    auto db = folder / "office.db";
    build_office(db);
    const auto terminals = the_terminals();
    for (const auto& t : terminals) {
      std::ofstream script(folder / (t.name + ".script"));
      for (const auto& line : t.script) script << line << '\n';
    }
    std::vector<pid_t> pids;
    for (const auto& t : terminals) pids.push_back(spawn(command(db, folder, t), folder / (t.name + ".err")));
    for (std::size_t i = 0; i < pids.size(); ++i) {
      ASSERT_GT(pids[i], 0) << terminals[i].name;
      int status = -1;
      waitpid(pids[i], &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "round " << round << ": " << terminals[i].name << " ended with " << status << ": "
          << file_bytes(folder / (terminals[i].name + ".err"));
    }
    // Score entry of the run date may have kept both settlements away: one more run, alone,
    // settles what is left, and posts nothing a second time.
    const AtTerminal last{"settle-last", terminals[0].params, terminals[0].script};
    {
      std::ofstream script(folder / (last.name + ".script"));
      for (const auto& line : last.script) script << line << '\n';
    }
    int status = -1;
    waitpid(spawn(command(db, folder, last), folder / (last.name + ".err")), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << file_bytes(folder / (last.name + ".err"));
    check_office(db, round);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
}

TEST(SeveralTerminals, AKilledScoreEntryLeavesNoClaimOnItsDate) {
  auto folder = fresh_folder();
  auto db = folder / "office.db", transcript = folder / "scores.screens";
  build_office(db);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  pid_t pid = spawn({TALLYBOOK_BINARY, "--db", db.string(), "--script", "-", "--screens", transcript.string(),
                     "ledger", "06", std::string(kRunDate), "3", " "},
                    folder / "scores.err", &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(write(fds[1], "Y\n", 2), 2);  // the date kept: the entry is open, waiting for a team
  ASSERT_TRUE(wait_for([&] { return file_bytes(transcript).find("at 9,10 width 3") != std::string::npos; }));
  {
    Office office = Office::open(db);
    DateClaim settling(office, DateWork::kSettlement, kRunDate);
    ASSERT_FALSE(settling.held());
    EXPECT_EQ(settling.in_the_way(), DateWork::kScoreEntry);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fds[1]);
  Office office = Office::open(db);
  EXPECT_TRUE(DateClaim(office, DateWork::kSettlement, kRunDate).held()) << "the killed entry's claim went with it";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace tb::testing
