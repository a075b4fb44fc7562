// Line analysis ("A"): for one game of the sport and date, the stakes on each team at every
// line the game has carried, side by side with their difference; a second page does the
// same for the over and under stakes at every total. Reads LINEFILE only.
#include <optional>

#include "common/records/display_edit.h"
#include "common/screen/caller_form.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/list_pager.h"
#include "common/screen/screen_conventions.h"
#include "review/analysis_rows.h"
#include "review/review_call.h"

namespace tb::review {
namespace {

constexpr int kFirstBodyRow = 8;
constexpr int kLastBodyRow = 22;
constexpr int kRuleRow = 6;
constexpr int kEndOfAnalysis = 999;

// Review spaces the sport names of row 4 its own way.
struct SportName {
  int col;
  std::string_view name;
};
constexpr SportName kSportNames[Sport::kCount] = {
    {3, "NBA"}, {10, "NCAA HOOPS"}, {25, "NFL"}, {32, "NCAA FOOTBALL"}, {49, "WFL"}, {56, "BASEBALL"}, {68, "HOCKEY"},
};

constexpr PlacedText kHeadings[] = {
    {1, "GAME #"}, {9, "TEAM NAME"}, {21, "LINE"}, {28, "AMOUNT"}, {35, "***"},
    {40, "GAME #"}, {48, "TEAM NAME"}, {60, "LINE"}, {67, "AMOUNT"}, {77, "DIFF"},
};

enum class Page { kLines, kOverUnder };

void analysis_screen(ReviewCall& call) {
  Terminal& t = call.terminal();
  title_line(t, "LINE ANALYSIS", "Schedule Date", edited_date(call.sched_date));
  draw_caller_form(t, call.platform.form);  // the way out, from the menu
  for (const SportName& sport : kSportNames) t.put(kSportRow, sport.col, sport.name);
  if (call.sport.is_known()) {
    const SportName& current = kSportNames[call.sport.index()];
    t.put(kSportRow, current.col, current.name, Emphasis::kBright);
  }
  for (const PlacedText& heading : kHeadings) t.put(7, heading.col, heading.text, Emphasis::kBright);
}

// The body cleared for a new game, the rule of row 6 without the over/under labels, and
// the date the dialog chose.
void clear_for_game(ReviewCall& call, std::string_view date) {
  Terminal& t = call.terminal();
  t.put(kRuleRow, 1, std::string(kColumns, '-'));
  clear_rows(t, kFirstBodyRow, kLastBodyRow);
  t.put(kTitleRow, 67, edited_date(date));
}

// The visiting team's record of an odd game number on the schedule; 999: the end.
std::optional<LineRecord> ask_visiting_team(ReviewCall& call, std::string_view date) {
  Terminal& t = call.terminal();
  for (;;) {
    t.put(kMessageRow, 1, "Enter Visiting Game #", Emphasis::kBright);
    const Amount team_no = accept_number(t, kMessageRow, 23, 3, 0);
    clear_message(t);
    if (team_no == kEndOfAnalysis) return std::nullopt;
    if (team_no % 2 == 0) continue;
    LineRecord visitor;
    if (call.line_file.read(line_key(call.sport, date, int(team_no)), visitor).is_ok()) return visitor;
    t.put(kMessageRow, 27, "Not On Schedule", Emphasis::kAlert);
  }
}

// The record after the visitor in key order: the home team, or whatever follows when the
// schedule lacks it; the file then stands on the visitor again.
std::optional<LineRecord> read_home(ReviewCall& call) {
  LineRecord home, visitor;
  const FileStatus next = call.line_file.read_next(home);
  if (!next.is_ok()) return std::nullopt;
  call.line_file.read_previous(visitor).not_tested();
  return home;
}

int slots_shown(const LineRecord& visitor, bool baseball, Page page) {
  if (page == Page::kLines) return baseball ? money_line_slots_shown(visitor) : line_slots_shown(visitor);
  return baseball ? baseball_total_slots_shown(visitor) : total_slots_shown(visitor);
}

AnalysisRow row_of(const LineRecord& visitor, const LineRecord* home, bool baseball, Page page, int k) {
  if (page == Page::kLines) return baseball ? money_line_row(visitor, home, k) : line_row(visitor, home, k);
  return baseball ? baseball_over_under_row(visitor, home, k) : over_under_row(visitor, home, k);
}

// One row per slot in use from row 9, then the totals row two rows below the last.
void show_page(ReviewCall& call, const LineRecord& visitor, Page page) {
  Terminal& t = call.terminal();
  const bool baseball = call.sport.is_baseball();
  int row = kFirstBodyRow;
  AnalysisTotals totals;
  for (int k = 1; k <= slots_shown(visitor, baseball, page); ++k) {
    const std::optional<LineRecord> home = read_home(call);
    const AnalysisRow analysis = row_of(visitor, home ? &*home : nullptr, baseball, page, k);
    totals.add(analysis);
    put_row(t, ++row, analysis_row_texts(analysis));
  }
  put_row(t, row + 2, totals_row_texts(totals));
}

void show_over_under_page(ReviewCall& call, const LineRecord& visitor) {
  Terminal& t = call.terminal();
  clear_rows(t, kFirstBodyRow, kLastBodyRow);
  t.put(kRuleRow, 28, "OVER", Emphasis::kBright);
  t.put(kRuleRow, 67, "UNDER", Emphasis::kBright);
  show_page(call, visitor, Page::kOverUnder);
  enter_to_continue(t);
}

enum class Choice { kOverUnder, kAnotherGame, kExit };

Choice ask_menu(Terminal& t) {
  for (;;) {
    clear_message(t);
    t.put(kMessageRow, 1, "1", Emphasis::kBright);
    t.put(kMessageRow, 2, "=Display Ovr/Und Analysis");
    t.put(kMessageRow, 28, "(Same Teams)");
    t.put(kMessageRow, 41, "2", Emphasis::kBright);
    t.put(kMessageRow, 42, "=Analyse Another Game");
    t.put(kMessageRow, 64, "9", Emphasis::kBright);
    t.put(kMessageRow, 65, "=Exit");
    switch (accept_answer(t, kMessageRow, 71)) {
      case '1': return Choice::kOverUnder;
      case '2': return Choice::kAnotherGame;
      case '9': return Choice::kExit;
      default: break;
    }
  }
}

}  // namespace

void line_analysis(ReviewCall& call) {
  Terminal& t = call.terminal();
  analysis_screen(call);
  const std::string date = schedule_date_dialog(t, DateDialog::kReview, call.sched_date);
  for (;;) {
    clear_for_game(call, date);
    const std::optional<LineRecord> visitor = ask_visiting_team(call, date);
    if (!visitor) return;
    show_page(call, *visitor, Page::kLines);
    Choice choice;
    while ((choice = ask_menu(t)) == Choice::kOverUnder) show_over_under_page(call, *visitor);
    if (choice == Choice::kExit) return;
  }
}

}  // namespace tb::review
