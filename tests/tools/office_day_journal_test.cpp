// The journal of a whole office day, every row checked against what the day did: two
// wagers taken, a game's scores entered, the date settled, an account edited, a score
// corrected and the date regraded, the open wager cancelled, the day's wagers purged.
#include <gtest/gtest.h>

#include "common/storage/unit_of_work.h"
#include "ledger/ledger.h"
#include "review/review.h"
#include "settle/settle.h"
#include "support/journal_rows.h"
#include "support/office_fixtures.h"
#include "support/wager_entry.h"
#include "wagers/wagers.h"

namespace tb::testing {
namespace {

void run_program(TestOffice& office, const Program& program, CallParameters params,
                 const std::vector<std::string>& script) {
  auto run = office.run([&](Platform& p) { program.call(p, params); }, script);
  ASSERT_FALSE(run.script_ended) << program.name << ' ' << params.code;
}

TEST(OfficeDayJournal, EveryRowTellsWhatTheDayDidWhoDidItAndWhen) {
  TestOffice office("2612221030");
  open_entry_office(office);
  const std::string date(kEntryDate);
  // 1001 takes BEARS -7 to win 100, 1004 GIANTS +1 to win 50.
  run_program(office, wagers::program(), {"  ", date, "3", ""},
              day_of_visits({{1001, {straight('3', 103, 100)}}, {1004, {straight('3', 105, 50)}}}));
  // BEARS 27, PACKERS 17: BEARS win by 10.
  run_program(office, ledger::program(), {"06", date, "3", " "}, {"Y", "103", "27", "17", "999"});
  run_program(office, settle::program(), {"  ", date, " ", " "}, full_run_script('D'));
  run_program(office, ledger::program(), {"09", date, "3", " "}, {"1002", "JONES", "250", "", "9999"});
  // BEARS' score corrected to 20: a win by 3, and the bet at -7 lost.
  run_program(office, ledger::program(), {"06", date, "3", " "}, {"Y", "103", "20", "", "999"});
  run_program(office, settle::program(), {"R", date, " ", " "}, {""});
  run_program(office, wagers::program(), {"C", date, "3", ""}, {"1004", "3", "105", "1", "Y", "", "9999"});
  run_program(office, review::program(), {"  ", date, "3", "C"}, {"1", ""});

  const std::vector<JournalChange> expected{
      {"wagers", "write", "CUSTFILE", "100126122131031",
       "wager_team_name=       >BEARS   wager_type=   >STR team_count= >0 side_choice= >0 stake=      >000100 "
       "entry_time=    >1030 sched_date_text=        >26/12/21 wager_line=    >-070 wager_total=    >0000 "
       "lay_odds=   >110 take_odds=  >10 result_amount=       >+000000 wager_status= >0"},
      {"wagers", "write", "LINEFILE", "3261221103",
       "wager=100126122131031 slot_line_action_1=000000>000100 straight_handle=0000000>0000100"},
      {"wagers", "write", "CUSTFILE", "100426122131051",
       "wager_team_name=       >GIANTS  wager_type=   >STR team_count= >0 side_choice= >0 stake=      >000050 "
       "entry_time=    >1030 sched_date_text=        >26/12/21 wager_line=    >+010 wager_total=    >0000 "
       "lay_odds=   >110 take_odds=  >10 result_amount=       >+000000 wager_status= >0"},
      {"wagers", "write", "LINEFILE", "3261221105",
       "wager=100426122131051 slot_line_action_1=000000>000050 straight_handle=0000000>0000050"},
      {"ledger", "score", "LINEFILE", "3261221103", "final_score=000>027"},
      {"ledger", "score", "LINEFILE", "3261221104", "final_score=000>017"},
      // The run: what it graded against (the baseball games have no score yet, but their
      // listed pitchers), the football totals (wagered 110 to win 100, won), account 1001's
      // posting with its wager; GIANTS' game has no score, 1004's bet stays open.
      {"settle", "games", "SCORFILE", "261221", "choice=D game=3103:027-017 game=6901:-/003-018 game=6905:-/033-048"},
      {"settle", "totals", "LINEFILE", "3000000000",
       "run_totals_1=000000000>000000110 run_totals_2=000000000>000000100"},
      {"settle", "grade", "CUSTFILE", "100100000000000",
       "date=261221 run=0000000007 ytd_amount=0000>0100 balance=+000000>+000100 as_of_date=261201>261221 "
       "last_activity=+000000>+000100 wager=31031:0>9:+000000>+000100:won"},
      {"ledger", "edit", "CUSTFILE", "100200000000000", "acct_name=ACCT1002  >JONES      balance=+000000>+000250"},
      {"ledger", "score", "LINEFILE", "3261221103", "final_score=027>020"},
      // The regrade: the +100 taken back and -110 posted, 210 off the balance.
      {"settle", "games", "SCORFILE", "261221", "choice=D game=3103:020-017 game=6901:-/003-018 game=6905:-/033-048"},
      {"settle", "regrade", "LINEFILE", "3000000000", "run_totals_2=000000100>00000011p"},
      {"settle", "regrade", "CUSTFILE", "100100000000000",
       "ytd_amount=0100>011p balance=+000100>-000110 last_activity=+000100>-000110"},
      {"settle", "regrade", "CUSTFILE", "100100000000000",
       "date=261221 run=0000000012 wager=31031:9>9:+000100>-000110:lost"},
      {"wagers", "cancel", "LINEFILE", "3261221105",
       "wager=100426122131051 slot_line_action_1=000050>000000 straight_handle=0000050>0000000"},
      {"wagers", "cancel", "CUSTFILE", "100426122131051", "wager_status=0>C"},
      {"review", "purge", "CUSTFILE", "", "through=261221 first=261221 last=261221 wagers=2 stakes=150"},
  };
  const std::vector<JournalChange> changes = journal_changes(office.office());
  EXPECT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < std::min(changes.size(), expected.size()); ++i)
    EXPECT_EQ(changes[i], expected[i]) << "row " << i + 1;
  const std::vector<JournalRow> rows = journal_rows(office.office());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].seq, digits_text(Amount(i + 1), 10)) << "numbered without a gap";
    EXPECT_EQ(rows[i].time, "261222103000") << "the clock's time";
    EXPECT_EQ(rows[i].user, "clerk");
    EXPECT_EQ(rows[i].terminal, "pts/7");
  }
}

}  // namespace
}  // namespace tb::testing
