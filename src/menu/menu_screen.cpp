/*
 * Paints the menu from the sport, date and print note that the menu loop keeps in its MenuState;
 * nothing here reads a key or changes that state. Row positions are fixed, except that
 * draw_functions flows the programs' lists down one column and then the other from row 7. The loop
 * in office_menu draws afresh after each function returns, so a date or sport changed by the call
 * shows at once.
 */
#include "menu/menu_screen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/records/display_edit.h"
#include "common/screen/screen_conventions.h"
#include "menu/board/board.h"

namespace tb {
namespace {

constexpr int kFirstListRow = 7;
constexpr int kLastListRow = 19;
constexpr int kColumnStarts[] = {2, 42};

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper needs a value an unsigned char can hold; a plain char above 127 could reach it
  // negative.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

// Each program's heading and functions stay together in one of the two columns.
void draw_functions(Terminal& t, const std::vector<const Program*>& programs) {
  std::size_t column = 0;
  int row = kFirstListRow;
  for (const Program* program : programs) {
    if (!program->functions || program->functions->empty()) continue;
    const int height = 1 + int(program->functions->size());
    // A program that would run past row 19 moves whole to the next column: five functions make a
    // height of 6, which from row 15 would end on row 20. One already at the top stays, since
    // moving gains nothing.
    if (row > kFirstListRow && row + height - 1 > kLastListRow && column + 1 < std::size(kColumnStarts)) {
      ++column;
      row = kFirstListRow;
    }
    const int col = kColumnStarts[column];
    t.put(row++, col, upper(program->name), Emphasis::kBright);
    for (const ProgramFunction& function : *program->functions) {
      t.put(row, col + 1, function.choice, Emphasis::kBright);
      t.put(row++, col + 6, function.title);
    }
    ++row;  // a blank row between programs
  }
}

}  // namespace

std::string fitted_path(const std::string& path, std::size_t width) {
  if (path.size() <= width) return path;
  // The dots take three of the columns, so at width 10 the last 7 characters stay; width must be
  // at least 3.
  return "..." + path.substr(path.size() - (width - 3));
}

void draw_menu(Platform& platform, const std::vector<const Program*>& programs, const MenuState& state) {
  Terminal& t = platform.terminal;
  title_line(t, "OFFICE MENU", "TODAYS DATE", edited_date(platform.clock.yymmdd()), 65);
  sport_line(t, Sport(state.sport));
  t.put(5, 52, "Schedule Date", Emphasis::kBright);
  t.put(5, 67, edited_date(state.sched_date));
  if (state.date_is_latest_on_file) t.put(5, 2, "No games on file for today: the latest", Emphasis::kBright);
  if (state.printing_returned) {
    t.put(3, 2, "Print File", Emphasis::kBright);
    t.put(3, 14, state.printed.empty() ? "none written" : fitted_path(state.printed, 67));
  }
  draw_functions(t, programs);
  // The menu's own functions, on the row under the programs': leaving, and the board in the
  // right column, as its functions stand.
  t.put(20, 3, kLeaveChoice, Emphasis::kBright);
  t.put(20, 8, "LEAVE TALLYBOOK");
  const ProgramFunction& board = board_program().functions->front();
  t.put(20, kColumnStarts[1] + 1, board.choice, Emphasis::kBright);
  t.put(20, kColumnStarts[1] + 6, board.title);
  t.put(21, 2, "Office", Emphasis::kBright);
  t.put(21, 11, fitted_path(platform.office.where(), 70));
  t.put(22, 2, "Printer", Emphasis::kBright);
  t.put(22, 11, fitted_path(std::filesystem::absolute(platform.printer.directory()).string(), 70));
  t.put(kMessageRow, 1, "Function ?", Emphasis::kBright);
}

}  // namespace tb
