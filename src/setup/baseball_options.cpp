// The baseball options: the baseball line in cents (10, 15 or 20), kept in the baseball
// control record where the other sports keep their straight TK, and the way to the
// pitcher rosters. Whatever the operator does here, the function goes back to the menu.
#include "common/screen/missing_control_message.h"
#include "setup/control_records.h"
#include "setup/odds_functions.h"
#include "setup/odds_screen.h"
#include "setup/pitcher_rosters.h"
#include "setup/prompts.h"
#include "setup/setup_header.h"

namespace tb::setup {
namespace {

constexpr std::string_view kLines[] = {"10", "15", "20"};

void draw_options(Terminal& t) {
  t.put(6, 24, "BASEBALL OPTIONS", Emphasis::kBright);
  t.put(8, 24, "1 Set/Change Line");
  t.put(9, 24, "2 Pitcher File Edit");
  t.put(10, 24, "9 Exit");
}

void draw_line_form(Terminal& t, const LineRecord& control) {
  t.put(14, 24, "Line is:", Emphasis::kBright);
  t.put(14, 33, control.raw(line::baseball_line));
  t.put(14, 36, "Cents", Emphasis::kBright);
  t.put(16, 24, "1 Change to 10 Cent");
  t.put(17, 24, "2 Change to 15 Cent");
  t.put(18, 24, "3 Change to 20 Cent");
  t.put(19, 24, "9 Exit");
}

void change_line(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  LineRecord control;
  if (!lines.read(control_key(kBaseball), control).is_ok()) return show_missing_control(t, control_key(kBaseball));
  draw_line_form(t, control);
  const char choice = ask_until(t, 21, 24, call.state.line_choice, "1239");
  if (choice == kExit) return;
  change_control(call.platform, "options", t, lines, kBaseball,
                 [&](LineRecord& record) { record.put_raw(line::baseball_line, kLines[choice - '1']); });
}

}  // namespace

void baseball_options(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  draw_options(t);
  const char option = ask_until(t, 11, 24, call.state.baseball_option, "129");
  if (option == '1') change_line(call, lines);
  if (option == '2') pitcher_rosters(call);
}

}  // namespace tb::setup
