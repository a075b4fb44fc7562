// Two terminals taking wagers on the same games of one office at the same time: two
// `tallybook wagers` processes, each serving the same fifty accounts on the same teams.
// Every stake must be in its team's counters and every wager under its own key: no stake
// lost to a counter read before the other terminal's write, no sequence digit taken twice.
#include <gtest/gtest.h>

#include <fstream>

#include "support/office_fixtures.h"
#include "support/process.h"
#include "support/wager_entry.h"

namespace tb::testing {
namespace {

constexpr int kFirstAccount = 2001;
constexpr int kAccounts = 50;
constexpr int kStraightsPerVisit = 4;  // two terminals: 8 of the 9 digits of an account on a team

struct Terminal {
  Amount straight_stake;
  Amount total_stake;
  char over_under;
};

// One terminal's day: every account, four straight bets on LAKERS and a total on CELTICS.
Typed day_at(const Terminal& terminal) {
  std::vector<Visit> visits;
  for (int acct = kFirstAccount; acct < kFirstAccount + kAccounts; ++acct) {
    std::vector<Typed> wagers(kStraightsPerVisit, straight('1', 501, terminal.straight_stake));
    wagers.push_back(total('1', 502, terminal.total_stake, terminal.over_under));
    visits.push_back({acct, wagers});
  }
  return day_of_visits(visits);
}

Command wagers_on(const std::filesystem::path& db, const std::filesystem::path& script) {
  return {.args = {TALLYBOOK_BINARY, "--db", db.string(), "--script", script.string(), "wagers", "  ",
                   std::string(kEntryDate), "1"}};
}

TEST(TwoTerminals, EveryStakeIsCountedAndEveryWagerKeptUnderItsOwnKey) {
  TestOffice office;
  open_entry_office(office);
  for (int acct = kFirstAccount; acct < kFirstAccount + kAccounts; ++acct) office.put(account(acct, 0));
  const Terminal first{3, 2, '1'}, second{7, 5, '2'};
  std::filesystem::path scripts[2] = {office.folder() / "first.txt", office.folder() / "second.txt"};
  int i = 0;
  for (const Terminal& terminal : {first, second}) {
    std::ofstream out(scripts[i++]);
    for (const std::string& line : day_at(terminal)) out << line << '\n';
  }
  Process a(wagers_on(office.db_path(), scripts[0]));
  Process b(wagers_on(office.db_path(), scripts[1]));
  const Ended first_ended = a.wait(), second_ended = b.wait();
  EXPECT_EQ(first_ended.status, 0) << first_ended.output;
  EXPECT_EQ(second_ended.status, 0) << second_ended.output;

  Amount straights = kAccounts * kStraightsPerVisit;
  LineRecord lakers = office.line(line_key(Sport('1'), kEntryDate, 501));
  EXPECT_EQ(lakers.get(line::straight_handle), straights * (3 + 7));
  EXPECT_EQ(lakers.get(line::slot_line_action(1)), straights * (3 + 7));
  LineRecord celtics = office.line(line_key(Sport('1'), kEntryDate, 502));
  EXPECT_EQ(celtics.get(line::total_handle), kAccounts * (2 + 5));
  EXPECT_EQ(celtics.get(line::slot_total_action(1)), kAccounts * 2) << "the first terminal's overs";
  EXPECT_EQ(celtics.get(line::slot_total_action(5)), kAccounts * 5) << "the second terminal's unders";
  for (int acct = kFirstAccount; acct < kFirstAccount + kAccounts; ++acct) {
    Amount stakes = 0;
    for (int seq = 1; seq <= 2 * kStraightsPerVisit; ++seq)
      stakes += office.cust(wager_key(acct, kEntryDate, Sport('1'), 501, seq)).get(cust::stake);
    EXPECT_EQ(stakes, kStraightsPerVisit * (3 + 7)) << "account " << acct << ": four wagers of each terminal";
    EXPECT_FALSE(office.has_cust(wager_key(acct, kEntryDate, Sport('1'), 501, 9))) << acct;
    EXPECT_TRUE(office.has_cust(wager_key(acct, kEntryDate, Sport('1'), 502, 2))) << acct;
  }
}

}  // namespace
}  // namespace tb::testing
