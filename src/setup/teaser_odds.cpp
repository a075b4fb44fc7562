// Teaser odds: per sport family and point type, 2 to 6 teams. Basketball (NBA, NCAA
// HOOPS) teases 4, 4½ or 5 points, football (NFL, NCAA FOOTBALL, WFL) 6, 6½ or 7; the
// sport chosen must belong to the family chosen.
#include <optional>

#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/odds_functions.h"
#include "setup/parlay_form.h"
#include "setup/prompts.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

constexpr char kFootball = '1';
constexpr char kBaskets = '2';
constexpr int kMostTeams = 6;
constexpr int kHockeyRow = 18;

// Indexed by the point type less one; the dash in the middle title stands for the half point.
constexpr std::string_view kBasketballTitles[] = {"4 POINT TEASER", "4- POINT TEASER", "5 POINT TEASER"};
constexpr std::string_view kFootballTitles[] = {"6 POINT TEASER", "6- POINT TEASER", "7 POINT TEASER"};
constexpr SportRow kBasketballRows[] = {{Sport('1'), 11}, {Sport('2'), 12}};
constexpr SportRow kFootballRows[] = {{Sport('3'), 14}, {Sport('4'), 15}, {Sport('5'), 16}};
constexpr Sport kTeaserSports[] = {Sport('1'), Sport('2'), Sport('3'), Sport('4'), Sport('5')};


// The header must come first because it clears the screen. The parlay form is then widened by a
// column for 6 teams, and the hockey row is blanked last, as hockey is not among the teaser
// sports.
void draw_form(SetupCall& call) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  draw_parlay_form(t, "TEASER ODDS");
  t.put(9, lay_col_for(kMostTeams) + 1, "6 TMS", Emphasis::kBright);
  t.put(10, lay_col_for(kMostTeams) + 1, "LAY  TK", Emphasis::kBright);
  t.clear_row(kHockeyRow);
}

constexpr Message kFamilyPrompt{{1, "1=Football, 2=Baskets, 9=Exit", Emphasis::kBright}, {}, 31};
constexpr Message kBasketballPoints{{1, "1=4 Pts, 2=4- Pts, 3=5 Pts", Emphasis::kBright}, {}, 28};
constexpr Message kFootballPoints{{1, "1=6 Pts, 2=6- Pts, 3=7 Pts", Emphasis::kBright}, {}, 28};

// Three pieces side by side on the message row, so that only the middle one is in the alert style;
// then it waits for the operator.
void family_mismatch(Terminal& t) {
  clear_message(t);
  t.put(kMessageRow, 1, "Sport Selected", Emphasis::kBright);
  t.put(kMessageRow, 16, "Invalid For Point Type.", Emphasis::kAlert);
  t.put(kMessageRow, 40, "Re-Select", Emphasis::kBright);
  wait_for_answer(t, 50);
}

// Shows the whole family, not just the chosen sport. A sport whose record cannot be read keeps an
// empty row and the others still appear.
void show_table(Terminal& t, LineFile& lines, std::span<const SportRow> rows, int point_type) {
  LineRecord control;
  for (const SportRow& r : rows) {
    if (!lines.read(control_key(r.sport), control).is_ok()) continue;
    for (int teams = 2; teams <= kMostTeams; ++teams)
      show_odds(t, r.row, lay_col_for(teams), take_col_for(teams),
                odds_of(control, line::teaser_odds(point_type, teams)));
  }
}

// 2 to 6 teams, asked again until one of them is typed; 9 leaves, as at every prompt of
// the form, so that an operator who came only to look at the table writes nothing.
std::optional<int> ask_teams(Terminal& t) {
  for (;;) {
    const char answer = accept_answer(t, kTeamsEntryRow, kTeamsCol, '0');
    if (answer == kExit) return std::nullopt;
    // A letter or a blank gives a number outside 2 to 6 as well, so it is simply asked again.
    const int teams = answer - '0';
    if (teams >= 2 && teams <= kMostTeams) return teams;
  }
}

}  // namespace

void teaser_odds(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  SetupState& state = call.state;
  draw_form(call);
  if (controls_on_file(t, lines, kTeaserSports)) {
    // The redraw sits in the loop header so that a continue passes through it too: each new round
    // starts on a form without the last title, odds or message.
    for (;; draw_form(call)) {
      const Sport sport(select_sport(t));
      if (sport.code() == kExit) break;
      if (!sport.takes_teasers()) continue;
      // The answer is left in the state, which outlives the call, and is read from there below.
      if (ask_until(t, kFamilyPrompt, state.family, "129") == kExit) break;
      const bool baskets = state.family == kBaskets;
      ask_until(t, baskets ? kBasketballPoints : kFootballPoints, state.point_type, "123");
      // Only 1, 2 and 3 are accepted, which keeps the title index within 0 to 2. There is no 9 at
      // this prompt; the next way out is the question for the teams.
      const int point_type = state.point_type - '0';
      t.put(8, 30, centred((baskets ? kBasketballTitles : kFootballTitles)[point_type - 1], 17), Emphasis::kBright);
      // Sport 3 with family 2 ends here: it is not basketball, so nothing is read or written and
      // the sport is asked again.
      if (baskets ? !sport.is_basketball() : !sport.is_football()) {
        family_mismatch(t);
        continue;
      }
      // The two tables are arrays of different lengths, so both branches are made spans to give
      // the expression one type.
      const std::span<const SportRow> rows = baskets ? std::span<const SportRow>(kBasketballRows)
                                                     : std::span<const SportRow>(kFootballRows);
      show_table(t, lines, rows, point_type);
      const std::optional<int> asked = ask_teams(t);
      if (!asked) break;
      const int teams = *asked;
      const Odds typed = accept_odds(t, kTeamsEntryRow, kEntryLayCol, kEntryTakeCol);
      if (change_control(call.platform, "odds", t, lines, sport, [&](LineRecord& record) {
            store_odds(record, line::teaser_odds(point_type, teams), typed);
          })) {
        // Only the changed cell is written again, from the typed odds. The pause lets the operator
        // see it before the redraw wipes the table.
        show_odds(t, row_of(rows, sport), lay_col_for(teams), take_col_for(teams), typed);
        enter_to_continue(t);
      }
    }
  }
}

}  // namespace tb::setup
