/*
 * Shows the day's games a page at a time and acts on the operator's choice of next page, print or
 * exit. The menu's entry and the one used over another program's screen each draw their own title,
 * then share page_through_board, which reads the games, draws one page and takes one answer per
 * round. Only the second entry saves the screen beforehand and restores it at the end.
 */
#include "menu/board/board.h"

#include "common/printer/print_job_end.h"
#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "menu/board/board_print.h"
#include "menu/board/board_view.h"
#include "menu/sport_question.h"

namespace tb {
namespace {

// The headings above the rule, the games on the body's rows 7 to 22: eight games a page.
constexpr BoardRegion kBoardScreen{5, 7, 22};
constexpr int kChoiceCol = 29;
constexpr int kPageCol = 65;

void show_choices(Terminal& t, int page, int pages) {
  clear_message(t);
  t.put(kMessageRow, 1, "1", Emphasis::kBright);
  t.put(kMessageRow, 2, "=Next Page");
  t.put(kMessageRow, 13, "2", Emphasis::kBright);
  t.put(kMessageRow, 14, "=Print");
  t.put(kMessageRow, 21, "9", Emphasis::kBright);
  t.put(kMessageRow, 22, "=Exit");
  // Pages are counted from 0 inside and from 1 on the screen: page 0 of 3 reads "Page 1 Of 3".
  t.put(kMessageRow, kPageCol, "Page " + std::to_string(page + 1) + " Of " + std::to_string(pages));
}

// Any other answer is ignored and asked for again, so the caller has just these three cases to
// handle.
char ask_choice(Terminal& t) {
  for (;;) {
    const char answer = accept_answer(t, kMessageRow, kChoiceCol);
    if (answer == '1' || answer == '2' || answer == '9') return answer;
  }
}

// Prints all the games of the date, not just the page in view, from the list already read for that
// page.
void print(Platform& platform, const CallParameters& params, Sport sport, const std::vector<BoardGame>& games) {
  show_message(platform.terminal, "Printing ... Wait");
  PrintJob job = platform.printer.open("board");
  print_board(job, params.sched_date, sport, games);
  end_print_job(platform.terminal, job);
}

// The pages of the board, until 9 (or Enter after a date without games).
void page_through_board(Platform& platform, const CallParameters& params, Sport sport) {
  Terminal& t = platform.terminal;
  for (int page = 0;;) {
    // Read again for every page: the lines move while the other terminals take wagers.
    const std::vector<BoardGame> games = board_games(platform.office, params.sched_date, sport);
    // Leaving here also keeps an empty list away from the remainder below, which needs at least
    // one page.
    if (games.empty()) {
      t.put(kMessageRow, 1, "No Games On File For This Date", Emphasis::kAlert);
      return enter_to_continue(t, 32);
    }
    const int pages = board_pages(kBoardScreen, games.size());
    // Next Page on the last page wraps to the first: with 3 pages, 3 becomes 0. It also brings the
    // page back into range when the new read finds fewer pages than before.
    page %= pages;
    draw_board(t, kBoardScreen, sport, games, page);
    show_choices(t, page, pages);
    const char choice = ask_choice(t);
    if (choice == '9') return;
    if (choice == '1') ++page;
    // The page number stays as it was, so after printing the same page is read and drawn again.
    if (choice == '2') print(platform, params, sport, games);
  }
}

void day_board(Platform& platform, const CallParameters& params) {
  Terminal& t = platform.terminal;
  const Sport sport = Sport::of(params.sport);
  title_line(t, "DAY'S BOARD", "Schedule Date", edited_date(params.sched_date));
  sport_line(t, sport);
  draw_caller_form(t, platform.form);  // the way out
  page_through_board(platform, params, sport);
}

constexpr std::string_view kBackToEntry = "9 Back To Entry";

}  // namespace

void board_over_screen(Platform& platform, std::string_view sched_date, Sport offered) {
  Terminal& t = platform.terminal;
  // The copy must be taken before the first title line is drawn, or the restore at the end would
  // bring back parts of the board.
  const Screen entry = t.screen();
  // Only the date is used from these parameters; the sport chosen below travels as its own
  // argument.
  const CallParameters params{"", std::string(sched_date), "", ""};
  title_line(t, "DAY'S BOARD", "Schedule Date", edited_date(sched_date));
  const Sport sport(ask_sport(t, offered.code()));
  sport_line(t, sport);
  // The 15 characters start at kColumns - 14, so the text ends on the last column.
  t.put(1, kColumns + 1 - int(kBackToEntry.size()), kBackToEntry, Emphasis::kBright);
  page_through_board(platform, params, sport);
  t.restore(entry);
}

const Program& board_program() {
  static const FunctionTable functions{
      {"02", "DAY'S BOARD", "", "", false, {Ask::kScheduleDate, Ask::kSport}, "9 Exits"},
  };
  static const Program program{
      "board",
      {{Parameter::kSchedDate, ""}, {Parameter::kSport, "1"}},
      [](Platform& platform, CallParameters& params) { day_board(platform, params); },
      &functions,
  };
  return program;
}

}  // namespace tb
