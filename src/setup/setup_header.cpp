/*
 * Draws the rows that stand at the top of a setup screen and centres titles in a fixed field.
 */
#include "setup/setup_header.h"

#include <string>

#include "common/records/display_edit.h"
#include "common/screen/screen_conventions.h"

namespace tb::setup {

void setup_header(Terminal& terminal, std::string_view sched_date, std::string_view title) {
  title_line(terminal, title, "Today's Date:", edited_date(sched_date));
  clear_message(terminal);
  terminal.put(kSportRow, 2, "1=NBA  2=NCAA HOOPS");
  terminal.put(kSportRow, 23, "3=NFL  4=NCAA");
  terminal.put(kSportRow, 37, "FOOTBALL");
  terminal.put(kSportRow, 47, "5=WFL  6=BASEBALL");
  terminal.put(kSportRow, 66, "7=HOCKEY");
}

// The left margin is half the spare width, rounded down: 14 characters in 17 get 1 blank before
// and 2 after.
std::string centred(std::string_view text, int width) {
  std::string field(std::max(0, (width - int(text.size())) / 2), ' ');
  field += text;
  field.resize(width, ' ');
  return field;
}

}  // namespace tb::setup
