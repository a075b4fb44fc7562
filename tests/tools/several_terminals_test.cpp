// Several terminals on one office at once, each the real program on its own script: two
// settlements of one date, score entry of that date and of the next, account add and
// account editing, wager entry of the date at two terminals on the same games, all started
// together, a settlement more while the wagers are being taken, then one more alone.
// Whatever order their units fall in, every balance equals what was posted to it, once;
// every counter holds the stakes written; no day is graded half entered; nothing typed is
// lost; no program ends in an error. A score entry killed while open leaves no claim behind.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <random>
#include <thread>

#include "common/storage/date_claim.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "support/cli.h"
#include "support/killed_program.h"
#include "support/process.h"
#include "support/record_builders.h"
#include "support/scripted_keys.h"
#include "support/test_office.h"
#include "support/wager_entry.h"
#include "tools/office_tools.h"

namespace tb::testing {
namespace {

constexpr std::string_view kNextDate = "261222";
constexpr int kSettledAccounts = 20;       // 0001..0020, each with a winning and a losing bet
constexpr int kFirstEdited = 21, kLastEdited = 25;  // no wagers: their balances are typed
constexpr int kFirstAdded = 31, kLastAdded = 35;
constexpr int kFirstBettor = 41, kLastBettor = 60;  // both wager entries serve each of them

// The NBA games of the run date the two wager entries take wagers on, scored once every
// terminal has ended (wager entry takes no wager on a scored game), before the last
// settlement: LAKERS -4.5 win 110-100 and cover, the total 221.5 goes under (210); KNICKS +2
// lose 90-100.
constexpr std::string_view kNbaSchedule =
    "sport,date,team,name,line,total,money_line,run_line,total_price,price_side,pitcher\n"
    "1,261221,501,LAKERS,-4.5,221.5,,,,,\n"
    "1,261221,502,CELTICS,+4.5,221.5,,,,,\n"
    "1,261221,503,KNICKS,+2,210,,,,,\n"
    "1,261221,504,BULLS,-2,210,,,,,\n";
constexpr std::pair<int, Amount> kNbaScores[] = {{501, 110}, {502, 100}, {503, 90}, {504, 100}};

// What each bettor bets at each of the two wager entries. The first: LAKERS to win 30,
// under in CELTICS to win 20, a parlay of 10 on LAKERS and KNICKS. The second: CELTICS to
// win 50, over in LAKERS to win 10, a parlay of 20 on CELTICS and BULLS. Both parlays lose.
std::vector<Typed> first_entry_wagers() {
  return {straight('1', 501, 30), total('1', 502, 20, '2'), parlay({{'1', 501}, {'1', 503}}, 10)};
}
std::vector<Typed> second_entry_wagers() {
  return {straight('1', 502, 50), total('1', 501, 10, '1'), parlay({{'1', 502}, {'1', 504}}, 20)};
}

Amount opening_balance(int acct) { return 1000 + acct; }

// Football game 001/002 of the run date won 24-20 by the -3.5 favourite; two games of the
// next date not yet scored. Accounts 0001..0020 bet 100 on 001 (wins +100) and 100 on 002
// (loses -110); accounts 0021..0025 have no wager.
void build_office(const std::filesystem::path& db) {
  Office office = Office::create(db);
  UnitOfWork unit(office);
  LineFile lines(office);
  CustFile accounts(office);
  for (char sport = '1'; sport <= '7'; ++sport) {
    LineRecord control = control_record(sport);
    // No imbalance warning stops the wager entries' scripts.
    control.set(line::straight_imbalance, 999999);
    control.set(line::total_imbalance, 999999);
    ASSERT_TRUE(lines.write(control).is_ok());
  }
  ASSERT_TRUE(lines.write(team_line('3', kRunDate, 1, 24)).is_ok());
  ASSERT_TRUE(lines.write(team_line('3', kRunDate, 2, 20)).is_ok());
  for (int team = 1; team <= 4; ++team) ASSERT_TRUE(lines.write(team_line('3', kNextDate, team, 0)).is_ok());
  ASSERT_TRUE(accounts.write(anchor_record()).is_ok());
  for (int acct = kFirstBettor; acct <= kLastBettor; ++acct)
    ASSERT_TRUE(accounts.write(account(acct, opening_balance(acct), 0)).is_ok());
  for (int acct = 1; acct <= kLastEdited; ++acct) {
    ASSERT_TRUE(accounts.write(account(acct, opening_balance(acct), 50)).is_ok());
    if (acct > kSettledAccounts) continue;
    ASSERT_TRUE(accounts.write(straight_bet({.acct_no = acct}, '3', 1, -35, 100)).is_ok());
    ASSERT_TRUE(accounts.write(straight_bet({.acct_no = acct}, '3', 2, 35, 100)).is_ok());
  }
  unit.commit();
  std::istringstream nba{std::string(kNbaSchedule)};
  load_schedule(office, nba);
}

void score_nba_games(const std::filesystem::path& db) {
  Office office = Office::open(db);
  UnitOfWork scoring(office);
  LineFile lines(office);
  for (auto [team_no, score] : kNbaScores) {
    LineRecord team;
    ASSERT_TRUE(lines.read(line_key(Sport('1'), kRunDate, team_no), team).is_ok());
    team.set(line::final_score, score);
    ASSERT_TRUE(lines.rewrite(team).is_ok());
  }
  scoring.commit();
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
  std::vector<Visit> first, second;
  for (int acct = kFirstBettor; acct <= kLastBettor; ++acct) {
    first.push_back({acct, first_entry_wagers()});
    second.push_back({acct, second_entry_wagers()});
  }
  return {
      {"settle", {"settle", "  ", run_date, " ", " "}, settle_script},
      {"settle-again", {"settle", "  ", run_date, " ", " "}, settle_script},
      // The run date's game typed again as it stands: refused or not, the scores are the same.
      {"scores", {"ledger", "06", run_date, "3", " "}, {"Y", "1", "24", "20", "999"}},
      {"next-scores", {"ledger", "06", next_date, "3", " "}, {"Y", "1", "7", "3", "3", "10", "14", "999"}},
      add,
      edit,
      {"wagers", {"wagers", "  ", run_date, "1"}, day_of_visits(first)},
      {"wagers-again", {"wagers", "  ", run_date, "1"}, day_of_visits(second)},
  };
}

// The program at a terminal of its own, the clock pinned, its standard error into `err`.
std::unique_ptr<Process> start(const std::vector<std::string>& args, const std::filesystem::path& err) {
  return std::make_unique<Process>(
      Command{.args = args, .environment = {"TALLYBOOK_NOW=2612221030"}, .error_file = err});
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

// A bettor's wagers on one NBA team, by kind and stake, as written (each digit 1 to 9).
std::multiset<std::pair<std::string, Amount>> wagers_on(Office& office, int acct, int team_no) {
  CustFile file(office);
  std::multiset<std::pair<std::string, Amount>> found;
  for (int seq = 1; seq <= 9; ++seq) {
    CustRecord wager;
    if (!file.read(wager_key(acct, kRunDate, Sport('1'), team_no, seq), wager).is_ok()) continue;
    found.insert({std::string(wager.get(cust::wager_type)), wager.get(cust::stake)});
    EXPECT_EQ(wager.raw(cust::wager_status), "9") << "account " << acct << " team " << team_no << " seq " << seq
                                                  << ": every wager written is settled";
  }
  return found;
}

// A wager entry refused at its start (a settlement held the date) writes nothing; one that
// ran writes every wager of its script. `first`, `second`: whether each ran.
void check_wagers(Office& office, int round, bool first, bool second) {
  using Kinds = std::multiset<std::pair<std::string, Amount>>;
  for (int acct = kFirstBettor; acct <= kLastBettor; ++acct) {
    Kinds lakers, celtics;
    if (first) {
      lakers.insert({"STR", 30});
      lakers.insert({"PAR", 10});
      celtics.insert({"TOT", 20});
    }
    if (second) {
      lakers.insert({"TOT", 10});
      celtics.insert({"STR", 50});
      celtics.insert({"PAR", 20});
    }
    EXPECT_EQ(wagers_on(office, acct, 501), lakers) << "round " << round << " account " << acct;
    EXPECT_EQ(wagers_on(office, acct, 502), celtics) << "round " << round << " account " << acct;
    // The first's wins 30 + 20 and loses its parlay of 10; the second's loses 55, 11 and 20.
    Amount net = (first ? 40 : 0) - (second ? 86 : 0);
    CustRecord master = read_cust(office, master_key(acct));
    EXPECT_EQ(master.get(cust::balance), opening_balance(acct) + net) << "round " << round << " account " << acct;
    EXPECT_EQ(master.get(cust::ytd_amount), net) << "round " << round << " account " << acct;
  }
  const Amount n = kLastBettor - kFirstBettor + 1, a = first ? n : 0, b = second ? n : 0;
  // Every stake in its team's counters; a parlay's stake shared out over its two legs.
  LineRecord lakers = read_line(office, line_key(Sport('1'), kRunDate, 501));
  EXPECT_EQ(lakers.get(line::straight_handle), 30 * a) << "round " << round;
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), 30 * a + 5 * a) << "round " << round;
  EXPECT_EQ(lakers.get(line::parlay_handle), 5 * a) << "round " << round;
  EXPECT_EQ(lakers.get(line::total_handle), 10 * b) << "round " << round;
  EXPECT_EQ(lakers.get(line::slot_total_action(1)), 10 * b) << "round " << round << ": the overs";
  LineRecord celtics = read_line(office, line_key(Sport('1'), kRunDate, 502));
  EXPECT_EQ(celtics.get(line::straight_handle), 50 * b) << "round " << round;
  EXPECT_EQ(celtics.get(line::slot_line_action(1)), 50 * b + 10 * b) << "round " << round;
  EXPECT_EQ(celtics.get(line::parlay_handle), 10 * b) << "round " << round;
  EXPECT_EQ(celtics.get(line::total_handle), 20 * a) << "round " << round;
  EXPECT_EQ(celtics.get(line::slot_total_action(5)), 20 * a) << "round " << round << ": the unders";
  LineRecord knicks = read_line(office, line_key(Sport('1'), kRunDate, 503));
  EXPECT_EQ(knicks.get(line::parlay_handle), 5 * a) << "round " << round;
  EXPECT_EQ(knicks.get(line::slot_line_action(1)), 5 * a) << "round " << round;
  LineRecord bulls = read_line(office, line_key(Sport('1'), kRunDate, 504));
  EXPECT_EQ(bulls.get(line::parlay_handle), 10 * b) << "round " << round;
  EXPECT_EQ(bulls.get(line::slot_line_action(1)), 10 * b) << "round " << round;
  // Each wager in the NBA totals once, whichever run graded it: laid 33 to win 30, 55 to
  // win 50, 22 to win 20 and 11 to win 10.
  LineRecord nba = read_line(office, control_key(Sport('1')));
  EXPECT_EQ(nba.get(line::run_totals(line::kStraightWagered)), 33 * a + 55 * b) << "round " << round;
  EXPECT_EQ(nba.get(line::run_totals(line::kStraightResult)), 30 * a - 55 * b) << "round " << round;
  EXPECT_EQ(nba.get(line::run_totals(line::kTotalWagered)), 22 * a + 11 * b) << "round " << round;
  EXPECT_EQ(nba.get(line::run_totals(line::kTotalResult)), 20 * a - 11 * b) << "round " << round;
  EXPECT_EQ(nba.get(line::run_totals(line::kParlayResult)), -10 * a - 20 * b) << "round " << round;
}

// Whether a wager entry took its wagers: one that found its date being settled says so and ends.
bool took_wagers(const std::filesystem::path& folder, const std::string& name) {
  return file_bytes(folder / (name + ".screens")).find("This Date Is Being Settled") == std::string::npos;
}

// A settlement beside the wager entries was told what held its date, or graded what was
// whole when it ran: the football bets (+100 and -110 for each of 20 accounts) unless the
// other settlement had them. The wager entries' days are not scored yet (the last settlement,
// alone, grades them): any other sum is a wager graded on a game without its score, or a
// posting twice. This Run shows the sum the other way.
void check_settlement_run(const std::filesystem::path& transcript, int round) {
  const std::string screens = file_bytes(transcript);
  const auto accepts = accepts_of(screens);
  ASSERT_TRUE(accepts.size() == 6 || accepts.size() == 8) << "round " << round << ": " << transcript;
  if (accepts.size() == 6) {
    EXPECT_EQ(accepts[5].substr(0, 6), "at 24,") << "round " << round << ": refused at its date";
    return;
  }
  std::string shown = rows_at_accept_of(screens, 8)[17];
  ASSERT_EQ(shown.substr(53, 9), "This Run:") << "round " << round;
  shown = shown.substr(62);
  std::erase(shown, ',');
  std::erase(shown, ' ');
  const Amount moved = -std::stol(shown);
  EXPECT_TRUE(moved == 0 || moved == -200) << "round " << round << ": a run moved the balances by " << moved;
}

void check_office(const std::filesystem::path& db, int round, bool first_wagers, bool second_wagers) {
  Office office = Office::open(db);
  check_wagers(office, round, first_wagers, second_wagers);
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

void write_script(const std::filesystem::path& folder, const AtTerminal& t) {
  std::ofstream script(folder / (t.name + ".script"));
  for (const auto& line : t.script) script << line << '\n';
}

// Waits until a wager entry has served a quarter of its bettors, or both were told their
// date was being settled and ended; true in the first case.
bool wager_entry_under_way(const std::filesystem::path& folder) {
  auto accounts_asked = [&](const std::string& name) {
    const std::string screens = file_bytes(folder / (name + ".screens"));
    std::size_t count = 0;
    for (std::size_t at = screens.find("at 22,13 width 4"); at != std::string::npos;
         at = screens.find("at 22,13 width 4", at + 1))
      ++count;
    return count;
  };
  const std::size_t quarter = (kLastBettor - kFirstBettor + 1) / 4;
  bool half_way = false;
  EXPECT_TRUE(wait_for([&] {
    half_way = accounts_asked("wagers") > quarter || accounts_asked("wagers-again") > quarter;
    return half_way || (!took_wagers(folder, "wagers") && !took_wagers(folder, "wagers-again"));
  }));
  return half_way;
}

TEST(SeveralTerminals, EveryBalanceEqualsItsPostingsAndNothingTypedIsLost) {
  constexpr int kRounds = 4;
  for (int round = 1; round <= kRounds; ++round) {
    FreshFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    auto db = folder / "office.db";
    build_office(db);
    auto terminals = the_terminals();
    const AtTerminal during{"settle-during-wagers", terminals[0].params, terminals[0].script};
    for (const auto& t : terminals) write_script(folder, t);
    write_script(folder, during);
    std::vector<std::unique_ptr<Process>> running;
    for (const auto& t : terminals) running.push_back(start(command(db, folder, t), folder / (t.name + ".err")));
    // One more settlement while a wager entry is part way through its day (when one runs).
    if (wager_entry_under_way(folder)) {
      terminals.push_back(during);
      running.push_back(start(command(db, folder, during), folder / (during.name + ".err")));
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
      const int status = running[i]->wait().status;
      EXPECT_EQ(status, 0)
          << "round " << round << ": " << terminals[i].name << " ended with " << status << ": "
          << file_bytes(folder / (terminals[i].name + ".err"));
    }
    // Score entry of the run date may have kept both settlements away: one more run, alone,
    // settles what is left (the NBA days, scored now), and posts nothing a second time.
    score_nba_games(db);
    const AtTerminal last{"settle-last", terminals[0].params, terminals[0].script};
    write_script(folder, last);
    EXPECT_EQ(start(command(db, folder, last), folder / (last.name + ".err"))->wait().status, 0)
        << file_bytes(folder / (last.name + ".err"));
    check_settlement_run(folder / "settle.screens", round);
    check_settlement_run(folder / "settle-again.screens", round);
    if (terminals.back().name == during.name) check_settlement_run(folder / (during.name + ".screens"), round);
    check_office(db, round, took_wagers(folder, "wagers"), took_wagers(folder, "wagers-again"));
  }
}

TEST(SeveralTerminals, AKilledScoreEntryLeavesNoClaimOnItsDate) {
  FreshFolder folder;
  auto db = folder / "office.db", transcript = folder / "scores.screens";
  build_office(db);
  auto entry = start({TALLYBOOK_BINARY, "--db", db.string(), "--script", "-", "--screens", transcript.string(),
                      "ledger", "06", std::string(kRunDate), "3", " "},
                     folder / "scores.err");
  ASSERT_TRUE(entry->type("Y\n"));  // the date kept: the entry is open, waiting for a team
  ASSERT_TRUE(wait_for([&] { return file_bytes(transcript).find("at 9,10 width 3") != std::string::npos; }));
  {
    Office office = Office::open(db);
    DateClaim settling(office, DateWork::kSettlement, kRunDate);
    ASSERT_FALSE(settling.held());
    EXPECT_EQ(settling.in_the_way(), DateWork::kScoreEntry);
  }
  entry->kill_now();
  Office office = Office::open(db);
  EXPECT_TRUE(DateClaim(office, DateWork::kSettlement, kRunDate).held()) << "the killed entry's claim went with it";
}

}  // namespace
}  // namespace tb::testing
