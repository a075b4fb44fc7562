// The menu's screen: the title line, the sport line with the menu's sport, the menu's
// schedule date, the functions in two columns by program, the menu's own (leaving, the
// day's board) on the row below them, and where the office's database and print jobs are.
#pragma once

#include <string>
#include <vector>

#include "common/program/program.h"

namespace tb {

inline constexpr std::string_view kLeaveChoice = "99";
inline constexpr int kChoiceCol = 12;  // the choice field on row 24, after "Function ?"
inline constexpr int kChoiceWidth = 4;  // "07 P" as well as "07P"

struct MenuState {
  std::string sched_date;
  char sport;
  bool date_is_latest_on_file = false;  // offered for want of games on the clock's date
  std::string printed;                  // the print file of the function just returned, or why
                                        // none is on file; "" when it printed nothing
  bool printing_returned = false;       // a function that prints has just returned
};

void draw_menu(Platform& platform, const std::vector<const Program*>& programs, const MenuState& state);
// A path in a field of `width`: its tail, led by "...", when it does not fit.
std::string fitted_path(const std::string& path, std::size_t width);

}  // namespace tb
