// The pitcher rosters: each baseball team's fifteen pitchers under the numbers its roster
// owns. A roster is added with blank names under its team's name, named in Edit Roster,
// deleted whole, and all rosters are printed. Each change is one unit of work.
#include "setup/pitcher_rosters.h"

#include <array>

#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "setup/odds_screen.h"
#include "setup/prompts.h"
#include "setup/roster_print.h"
#include "setup/roster_rules.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

enum class RosterFunction { kAdd = '1', kDelete = '2', kEdit = '3', kPrint = '4' };

constexpr int kPitchers = pitcher::kPerRoster;
constexpr int kFirstPitcherRow = 7;
constexpr int kNameWidth = 10;

struct Roster {
  League league;
  int roster_no;
  std::string team_name;
  std::array<PitcherRecord, kPitchers> pitchers{};
};

std::string pitcher_key(int pitcher_no) { return digits_text(pitcher_no, pitcher::kKeyLength); }

// A digit of a form at column 24; the message row is cleared once it is given.
char ask_digit(Terminal& t, char& kept, int row, std::string_view taken) {
  const char answer = ask_until(t, row, 24, kept, taken);
  clear_message(t);
  return answer;
}

char ask_function(Terminal& t, char& kept) {
  t.put(13, 5, "Select Function", Emphasis::kBright);
  t.put(13, 24, "1 Add Roster");
  t.put(14, 24, "2 Delete Roster");
  t.put(15, 24, "3 Edit Roster");
  t.put(16, 24, "4 Print Rosters");
  t.put(17, 24, "9 Exit");
  return ask_digit(t, kept, 18, "12349");
}

char ask_league(Terminal& t, char& kept) {
  t.put(19, 5, "Select League", Emphasis::kBright);
  t.put(19, 24, "1 National");
  t.put(20, 24, "2 American");
  t.put(21, 24, "9 Exit");
  return ask_digit(t, kept, 22, "129");
}

// The roster number typed into three places and kept as two digits.
int ask_roster_no(Terminal& t, std::string& kept) {
  t.put(20, 38, "Enter Roster #", Emphasis::kBright);
  kept = accept_digits(t, 21, 43, 3, kept);
  return int(read_digits(kept) % 100);
}

void invalid_roster(Terminal& t, League league) {
  clear_message(t);
  t.put(kMessageRow, 1, "Invalid Team Number - ", Emphasis::kAlert);
  t.put(kMessageRow, 23, league_name(league), Emphasis::kAlert);
  t.put(kMessageRow, 31, " LEAGUE", Emphasis::kAlert);
}

// Every record of the roster removed; each number not on file is reported as it is met.
void delete_roster(SetupCall& call, PitcherFile& pitchers, int first) {
  UnitOfWork unit(call.office());
  for (int n = first; n < first + kPitchers; ++n)
    if (!pitchers.erase(pitcher_key(n)).is_ok()) show_message(call.terminal(), "Roster Does Not Exist");
  unit.commit();
}

bool is_set_up(PitcherFile& pitchers, int first) {
  PitcherRecord record;
  return pitchers.read(pitcher_key(first + kPitchers - 1), record).is_ok();
}

// Fifteen records with blank names under the team's name; a number already on file keeps
// its record.
void add_roster(SetupCall& call, PitcherFile& pitchers, const Roster& roster, int first) {
  UnitOfWork unit(call.office());
  for (int n = first; n < first + kPitchers; ++n) {
    PitcherRecord record;
    record.set(pitcher::pitcher_no, n);
    record.set(pitcher::roster_no, roster.roster_no);
    record.set(pitcher::pitcher_name, "");
    record.set(pitcher::team_name, roster.team_name);
    pitchers.write(record).not_tested();
  }
  unit.commit();
}

// The roster's fifteen records, or false when one of them is missing.
bool read_roster(PitcherFile& pitchers, Roster& roster, int first) {
  for (int i = 0; i < kPitchers; ++i)
    if (!pitchers.read(pitcher_key(first + i), roster.pitchers[i]).is_ok()) return false;
  roster.team_name = roster.pitchers[0].get(pitcher::team_name);
  return true;
}

void draw_roster(SetupCall& call, const Roster& roster) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  t.put(10, 50, "League:", Emphasis::kBright);
  t.put(10, 61, league_name(roster.league));
  t.put(12, 50, "Team:", Emphasis::kBright);
  t.put(12, 61, roster.team_name);
  t.put(14, 50, "Roster No:", Emphasis::kBright);
  t.put(14, 61, zero_suppressed(roster.roster_no, 2));
  for (int i = 0; i < kPitchers; ++i) {
    t.put(kFirstPitcherRow + i, 5, zero_suppressed(roster.pitchers[i].get(pitcher::pitcher_no), 3));
    t.put(kFirstPitcherRow + i, 11, roster.pitchers[i].get(pitcher::pitcher_name));
  }
  clear_message(t);
}

// The names typed in row order, then the record of each name the operator changed read
// again and rewritten with its new name only: a name renamed at another terminal since
// the form was shown stays unless this operator changed it too. A record gone missing
// ends the rewrite there.
void edit_names(SetupCall& call, PitcherFile& pitchers, const Roster& roster, int first) {
  Terminal& t = call.terminal();
  std::array<std::string, kPitchers> names;
  for (int i = 0; i < kPitchers; ++i)
    names[i] = accept_text(t, kFirstPitcherRow + i, 11, kNameWidth, roster.pitchers[i].get(pitcher::pitcher_name));
  UnitOfWork unit(call.office());
  for (int i = 0; i < kPitchers; ++i) {
    if (names[i] == roster.pitchers[i].get(pitcher::pitcher_name)) continue;
    PitcherRecord record;
    if (!pitchers.read(pitcher_key(first + i), record).is_ok()) break;
    record.set(pitcher::pitcher_name, names[i]);
    if (!pitchers.rewrite(record).is_ok()) break;
  }
  unit.commit();
}

// Add or Edit of one roster: true when it ended with the roster form (the function
// returns to the SETUP ODDS menu), false to go back to the function prompt.
bool add_or_edit(SetupCall& call, RosterFunction function, Roster& roster) {
  Terminal& t = call.terminal();
  const int first = pitcher::first_pitcher_of(roster.roster_no);
  PitcherFile pitchers(call.office());
  const bool set_up = is_set_up(pitchers, first);
  if (function == RosterFunction::kEdit && !set_up) {
    show_message(t, "Roster Not Setup");
    return false;
  }
  if (function == RosterFunction::kAdd && set_up) {
    show_message(t, "Roster Already Setup");
    return false;
  }
  if (function == RosterFunction::kAdd) {
    t.put(20, 54, "Enter Team Name", Emphasis::kBright);
    roster.team_name = accept_text(t, 21, 56, kNameWidth, "");
    add_roster(call, pitchers, roster, first);
  }
  const bool whole = read_roster(pitchers, roster, first);
  if (!whole) return false;
  draw_roster(call, roster);
  if (function == RosterFunction::kEdit) {
    edit_names(call, pitchers, roster, first);
  }
  enter_to_continue(t);
  return true;
}

}  // namespace

void pitcher_rosters(SetupCall& call) {
  Terminal& t = call.terminal();
  SetupState& state = call.state;
  for (;;) {
    const char function = ask_function(t, state.roster_function);
    if (function == kExit) return;
    if (function == char(RosterFunction::kPrint)) return print_rosters(call);
    Roster roster{};
    for (;;) {
      const char league = ask_league(t, state.league);
      if (league == kExit) return;
      roster.league = League(league - '0');
      roster.roster_no = ask_roster_no(t, state.roster_no);
      if (roster_in_league(roster.league, roster.roster_no)) break;
      invalid_roster(t, roster.league);
    }
    if (function == char(RosterFunction::kDelete)) {
      PitcherFile pitchers(call.office());
      delete_roster(call, pitchers, pitcher::first_pitcher_of(roster.roster_no));
      continue;
    }
    if (add_or_edit(call, RosterFunction(function), roster)) return;
  }
}

}  // namespace tb::setup
