// The pitcher rosters through the baseball options: added with blank names, named in row
// order, deleted whole, refused outside their league, and printed three rosters a page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "setup/setup_office.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

// SETUP ODDS 7, the baseball options 2, then the roster function, league and number.
std::vector<std::string> roster_script(std::vector<std::string> typed) {
  // Each string answers one accept in turn. A script that runs dry before setup returns sets
  // script_ended, so these tests expect it to be false.
  std::vector<std::string> script{"7", "2"};
  script.insert(script.end(), typed.begin(), typed.end());
  script.push_back("9");  // the SETUP ODDS menu
  return script;
}

// Reads from a newly opened PitcherFile up to the first status that is not ok. One record buffer
// serves every read, so its bytes are copied into a string before the next read overwrites them.
std::vector<std::string> pitcher_records(TestOffice& office) {
  PitcherFile pitchers(office.office());
  std::vector<std::string> records;
  PitcherRecord record;
  while (pitchers.read_next(record).is_ok()) records.emplace_back(record.bytes());
  return records;
}

// Pitcher n of a roster as Add Roster writes it: number, roster, blank name, team.
std::string added(int n, const std::string& roster, const std::string& team) {
  // added(16, "02", "CUBS") gives "016", "02", ten blanks and "CUBS" padded to ten, 25 characters
  // in all. The number may have at most three digits and the team at most ten characters, since
  // the padding lengths are unsigned subtractions.
  std::string number = std::to_string(n);
  return std::string(3 - number.size(), '0') + number + roster + std::string(10, ' ') + team +
         std::string(10 - team.size(), ' ');
}

void put_roster(TestOffice& office, int roster, const std::string& team) {
  // Roster r owns the fifteen numbers from 15 * (r - 1) + 1 to 15 * r, so roster 5 is pitchers 61
  // to 75.
  for (int n = 15 * (roster - 1) + 1; n <= 15 * roster; ++n) {
    PitcherRecord record = pitcher(n, "P" + std::to_string(n));
    record.set(pitcher::team_name, team);
    office.put(record);
  }
}

TEST(PitcherRosters, AddRosterTwoThenAgain) {
  TestOffice office;
  open_office(office);
  // After 7 and 2 come function 1 (add), league 1, roster 2, the team name, and Enter to leave the
  // finished form. With the closing 9 that makes eight answers, matching the eight accepts listed
  // below.
  auto run = run_setup(office, "14", " ", roster_script({"1", "1", "2", "CUBS", ""}));
  EXPECT_FALSE(run.script_ended);
  const std::vector<std::string> accepts = {"at 18,27 width 1", "at 11,24 width 1", "at 18,24 width 1",
                                            "at 22,24 width 1", "at 21,43 width 3", "at 21,56 width 10",
                                            "at 24,19 width 1", "at 18,27 width 1"};
  EXPECT_EQ(accepts_of(run.transcript), accepts) << "Add Roster ends with the SETUP ODDS menu";
  // rows_at_accept_of counts accepts from 1 and returns rows indexed from 0, so form[6] is screen
  // row 7. Pitchers 16 to 30 fill rows 7 to 21, while the league, team and roster number share
  // those rows from column 50.
  auto form = rows_at_accept_of(run.transcript, 7);
  EXPECT_EQ(form[6], row_of({{6, "16"}}));
  EXPECT_EQ(form[9], row_of({{6, "19"}, {50, "League:"}, {61, "NATIONAL"}}));
  EXPECT_EQ(form[11], row_of({{6, "21"}, {50, "Team:"}, {61, "CUBS"}}));
  EXPECT_EQ(form[13], row_of({{6, "23"}, {50, "Roster No:"}, {62, "2"}}));
  EXPECT_EQ(form[20], row_of({{6, "30"}}));
  std::vector<std::string> expected;
  for (int n = 16; n <= 30; ++n) expected.push_back(added(n, "02", "CUBS"));
  EXPECT_EQ(pitcher_records(office), expected) << "pitcher 016 is the first of roster 02";

  // The same roster is asked for again on the same files. The refusal comes straight after the
  // roster number, before any team name, so the 9 is typed at the function prompt and leaves it.
  auto again = run_setup(office, "14", " ", roster_script({"1", "1", "2", "9"}));
  EXPECT_FALSE(again.script_ended);
  EXPECT_EQ(rows_at_accept_of(again.transcript, 6)[23], "Roster Already Setup");
  EXPECT_EQ(accepts_of(again.transcript)[5], "at 18,24 width 1") << "back to the function prompt";
  EXPECT_EQ(pitcher_records(office), expected);
}

// Each case opens its own office, so a roster added by one case cannot make a later one fail as
// already set up.
TEST(PitcherRosters, LeaguesAndTheirRosterNumbers) {
  struct Case {
    std::string league, roster;
    std::string message;  // empty: taken
    const char* comment;
  };
  const Case cases[] = {
      {"1", "13", "Invalid Team Number - NATIONAL LEAGUE", "13 is American"},
      {"1", "0", "Invalid Team Number - NATIONAL LEAGUE", "there is no roster 00"},
      {"2", "12", "Invalid Team Number - AMERICAN LEAGUE", "12 is National"},
      {"2", "27", "Invalid Team Number - AMERICAN LEAGUE", "there is no roster 27"},
      {"1", "12", "", "the last National roster"},
      {"2", "26", "", "the last American roster"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_office(office);
    // What follows the roster number depends on the outcome. A taken number needs a team name and
    // an Enter, while a refused one goes back to the league prompt, where 9 leaves.
    const std::vector<std::string> after = c.message.empty() ? std::vector<std::string>{"TEAM", ""}
                                                             : std::vector<std::string>{"9"};
    std::vector<std::string> typed{"1", c.league, c.roster};
    typed.insert(typed.end(), after.begin(), after.end());
    auto run = run_setup(office, "14", " ", roster_script(typed));
    EXPECT_FALSE(run.script_ended) << c.comment;
    if (c.message.empty()) {
      // The five answers 7, 2, 1, league and roster use up accepts 1 to 5, so the sixth accept,
      // index 5 here, shows which way the number was judged.
      EXPECT_EQ(accepts_of(run.transcript)[5], "at 21,56 width 10") << c.comment << ": the team name is asked";
    } else {
      EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[23], c.message) << c.comment;
      EXPECT_EQ(accepts_of(run.transcript)[5], "at 22,24 width 1") << c.comment << ": back to the league";
    }
  }
  TestOffice office;
  open_office(office);
  // The top of the range: roster 26 starts at 15 * 25 + 1 = 376 and ends at 390, so the record
  // count and both ends pin the number arithmetic.
  run_setup(office, "14", " ", roster_script({"1", "2", "26", "TIGERS", ""}));
  auto records = pitcher_records(office);
  ASSERT_EQ(records.size(), 15u);
  EXPECT_EQ(records.front(), added(376, "26", "TIGERS"));
  EXPECT_EQ(records.back(), added(390, "26", "TIGERS"));
}

TEST(PitcherRosters, EditNamesInRowOrder) {
  TestOffice office;
  open_office(office);
  put_roster(office, 5, "REDS");
  std::vector<std::string> typed{"3", "1", "5"};
  // The second name is left as a bare Enter among typed ones, which shows that a kept name does
  // not shift the later answers to the wrong pitcher.
  for (int i = 1; i <= 15; ++i) typed.push_back(i == 2 ? "" : "NAME" + std::to_string(i));
  typed.push_back("");
  auto run = run_setup(office, "14", " ", roster_script(typed));
  EXPECT_FALSE(run.script_ended);
  auto accepts = accepts_of(run.transcript);
  // Five answers reach the form, fifteen go to names, one leaves the form and one leaves the menu:
  // 22. The size is asserted first because indexes 5 and 19, the first and last names, are read
  // next.
  ASSERT_EQ(accepts.size(), 22u);
  EXPECT_EQ(accepts[5], "at 7,11 width 10");
  EXPECT_EQ(accepts[19], "at 21,11 width 10");
  EXPECT_EQ(rows_at_accept_of(run.transcript, 6)[6], row_of({{6, "61"}, {11, "P61"}}));
  auto records = pitcher_records(office);
  ASSERT_EQ(records.size(), 15u);
  EXPECT_EQ(records[0], "06105NAME1     REDS      ");
  EXPECT_EQ(records[1], "06205P62       REDS      ") << "Enter keeps the name shown";
  EXPECT_EQ(records[14], "07505NAME15    REDS      ");
}

// Edit Roster of roster 05 typing `typed` over pitchers 61 to 75 in row order ("" keeps the
// name shown), then "Enter to Continue".
std::vector<std::string> edit_script(const std::map<int, std::string>& typed) {
  std::vector<std::string> script{"3", "1", "5"};
  // A pitcher missing from the map gets a bare Enter, so the script has fifteen name answers
  // whatever is changed. Keys outside 61 to 75 would be ignored.
  for (int n = 61; n <= 75; ++n) script.push_back(typed.count(n) ? typed.at(n) : "");
  script.push_back("");
  return roster_script(script);
}

// Two terminals edit roster 05: the other saves while this one's names are on the form.
// This one's save writes only the names its operator changed, onto the roster as it stands.
TEST(PitcherRosters, AnEditWritesOnlyTheNamesItChanged) {
  struct Case {
    // New names by pitcher number, typed at this terminal and at the other one.
    std::map<int, std::string> here, elsewhere;
    std::map<int, std::string> names;  // on file after both, where not "P<n>"
    const char* comment;
  };
  const Case cases[] = {
      {{{61, "NEW61"}}, {{63, "OTHER"}}, {{61, "NEW61"}, {63, "OTHER"}}, "each keeps the other's rename"},
      {{{63, "P63"}}, {{63, "OTHER"}}, {{63, "OTHER"}}, "a name typed as it was shown is no change"},
      {{{63, "MINE"}}, {{63, "OTHER"}}, {{63, "MINE"}}, "the same pitcher renamed at both: the later save"},
  };
  for (const Case& c : cases) {
    TestOffice office;
    open_office(office);
    put_roster(office, 5, "REDS");
    // Answers 7, 2, 3, 1 and 5 take accepts 1 to 5. A new prompt on the way to the form would move
    // this number, which the check after the run catches.
    const int first_name = 6;  // the accept of pitcher 61's name
    auto run = office.run(
        [](Platform& p) {
          // Each terminal has its own SetupState, so the two sessions meet in the office's files
          // and not through remembered answers.
          setup::SetupState state;
          setup::setup(p, state, "14", std::string(kSetupDate), " ");
        },
        edit_script(c.here), [&](int n) {
          // The callback gets the number of each accept. Acting at the first name puts the other
          // terminal's whole edit after this form was filled from the file and before this
          // terminal saves.
          if (n != first_name) return;
          // The other session runs to its end inside the callback, so the order of the two saves
          // is fixed and the test needs no threads or timing.
          auto other = office.run_elsewhere(
              [](Platform& p) {
                setup::SetupState state;
                setup::setup(p, state, "14", std::string(kSetupDate), " ");
              },
              edit_script(c.elsewhere));
          EXPECT_FALSE(other.script_ended) << c.comment << ": the other terminal did not finish";
        });
    EXPECT_FALSE(run.script_ended) << c.comment;
    EXPECT_EQ(accepts_of(run.transcript)[first_name - 1], "at 7,11 width 10") << c.comment;
    std::vector<std::string> expected;
    for (int n = 61; n <= 75; ++n) {
      // Pitchers absent from the case's names must still hold what put_roster wrote, so all
      // fifteen records are compared and a stale name written back would show.
      const std::string name = c.names.count(n) ? c.names.at(n) : "P" + std::to_string(n);
      expected.push_back("0" + std::to_string(n) + "05" + name + std::string(10 - name.size(), ' ') + "REDS      ");
    }
    EXPECT_EQ(pitcher_records(office), expected) << c.comment;
  }
}

TEST(PitcherRosters, EditOrDeleteOfARosterNeverAdded) {
  TestOffice office;
  open_office(office);
  put_roster(office, 1, "BRAVES");
  // The whole file is kept for comparison, so a refused edit or delete that touched another
  // roster's records would also fail.
  const auto before = pitcher_records(office);
  auto edit = run_setup(office, "14", " ", roster_script({"3", "1", "5", "9"}));
  EXPECT_FALSE(edit.script_ended);
  EXPECT_EQ(rows_at_accept_of(edit.transcript, 6)[23], "Roster Not Setup");
  auto erase = run_setup(office, "14", " ", roster_script({"2", "1", "5", "9"}));
  EXPECT_FALSE(erase.script_ended);
  EXPECT_EQ(rows_at_accept_of(erase.transcript, 6)[23], "Roster Does Not Exist");
  EXPECT_EQ(pitcher_records(office), before);
  // The delete that must succeed, on the roster that exists. Row 24 is where the refusals above
  // appeared, so a blank there at the same accept means that nothing was refused.
  auto removed = run_setup(office, "14", " ", roster_script({"2", "1", "1", "9"}));
  EXPECT_EQ(rows_at_accept_of(removed.transcript, 6)[23], "") << "every record was there";
  EXPECT_TRUE(pitcher_records(office).empty());
}

// A roster's lines: the first with roster number and team.
std::vector<std::string> roster_lines(int roster, const std::string& team) {
  std::vector<std::string> lines;
  for (int n = 15 * (roster - 1) + 1; n <= 15 * roster; ++n) {
    const std::string number = std::to_string(n), name = "P" + number;
    // The pitcher number is right-aligned to end in column 40: 1 starts at 41 - 1 = 40 and 16 at
    // 41 - 2 = 39. The roster number and team stand on the first of the fifteen lines and are not
    // repeated.
    if (n == 15 * (roster - 1) + 1)
      lines.push_back(row_of({{13, std::to_string(roster)}, {22, team}, {41 - int(number.size()), number}, {50, name}}));
    else
      lines.push_back(row_of({{41 - int(number.size()), number}, {50, name}}));
  }
  return lines;
}

TEST(PitcherRosters, PrintedThreeRostersAPage) {
  TestOffice office;
  open_office(office);
  // Four rosters are the fewest that reach a second page: three fill the first and the fourth must
  // carry over.
  put_roster(office, 1, "BRAVES");
  put_roster(office, 2, "CUBS");
  put_roster(office, 3, "REDS");
  put_roster(office, 4, "METS");
  auto run = run_setup(office, "14", " ", roster_script({"4"}));
  EXPECT_FALSE(run.script_ended);
  const std::string title =
      row_of({{1, "TALLYBOOK"}, {24, "PITCHING ROSTERS"}, {54, "As Of Date:"}, {67, "26/12/21"}});
  const std::string heads = row_of({{10, "ROSTER #"}, {22, "TEAM NAME"}, {36, "PITCHER #"}, {50, "PITCHER NAME"}});
  std::vector<std::string> expected{"", "", "", title, "", "", heads};
  auto add = [&](const std::vector<std::string>& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
  add(roster_lines(1, "BRAVES"));
  add({"", ""});
  add(roster_lines(2, "CUBS"));
  add({"", ""});
  add(roster_lines(3, "REDS"));
  // The form feed is a line of its own and replaces the first of the three blank lines that open
  // page one, so the title is the fourth line on both pages. One blank line, not two, follows the
  // last roster of a page.
  add({"", "\f", "", "", title, "", "", heads});
  add(roster_lines(4, "METS"));
  add({""});  // the file's closing newline
  auto jobs = office.printed();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(print_lines(jobs[0]), expected) << "roster 04 starts a new page under the headings";

  TestOffice empty;
  open_office(empty);
  // Roster 2 is on file but roster 1 is not. The listing starts from pitcher 001, so records
  // further on do not cause a print job.
  put_roster(empty, 2, "CUBS");
  run_setup(empty, "14", " ", roster_script({"4"}));
  EXPECT_TRUE(empty.printed().empty()) << "no pitcher 001: nothing is printed";
}

TEST(PitcherRosters, APrintThatFailsIsToldOnTheMessageLine) {
  TestOffice office;
  open_office(office);
  put_roster(office, 1, "BRAVES");
  // The stream is a temporary, closed at the end of this statement, so the plain file is in place
  // before setup tries to use that name as a folder.
  std::ofstream(office.folder() / "print") << "a file where the print folder belongs";
  // The "x" answers the pause after the failure message. Without it the closing 9 would be used up
  // there and the menu would find the script empty.
  auto run = run_setup(office, "14", " ", roster_script({"4", "x"}));
  EXPECT_FALSE(run.script_ended) << "one character after the message, and the menus go on";
  const std::string told = "\nPrint Failed ... Print Folder Not Usable\n";
  EXPECT_THAT(run.transcript, HasSubstr(told));
  EXPECT_EQ(office.printer().failed_jobs().size(), 1u);
}

}  // namespace
}  // namespace tb::testing
