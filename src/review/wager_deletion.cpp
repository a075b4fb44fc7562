// Wager deletion ("C"): the operator confirms a date, and every wager of that date and
// before is deleted from the account file, with the count of records deleted. A date
// later than today's is refused and asked again. From the menu the screen says first
// which dates and how many wagers the deletion would take.
#include "common/records/display_edit.h"
#include "common/screen/caller_form.h"
#include "common/screen/date_dialog.h"
#include "common/screen/field_entry.h"
#include "common/screen/list_pager.h"
#include "common/screen/screen_conventions.h"
#include "review/purge_rule.h"
#include "review/review_call.h"
#include "review/wager_purge.h"

namespace tb::review {
namespace {

constexpr int kActionRow = 10;
// The count is kept in four digits, as the office's screen shows it: a purge of more than
// 9,999 records shows the low four.
constexpr int kCountDigits = 4;
constexpr std::string_view kLaterThanToday = "Date Later Than Today ... Re-Enter";

void deletion_screen(Terminal& t, std::string_view working_date) {
  const std::string date = edited_date(working_date);
  title_line(t, "WAGER DELETION", "Date & Prior", date);
  t.put(kActionRow, 15, "All Action for", Emphasis::kBright);
  t.put(kActionRow, 30, date);
  t.put(kActionRow, 39, "and Prior to be Deleted", Emphasis::kBright);
  t.put(kMessageRow, 1, "1", Emphasis::kBright);
  t.put(kMessageRow, 2, "=Continue");
  t.put(kMessageRow, 12, "2", Emphasis::kBright);
  t.put(kMessageRow, 13, "=Change Date");
  t.put(kMessageRow, 26, "9", Emphasis::kBright);
  t.put(kMessageRow, 27, "=Exit");
}

constexpr int kPreviewRow = 12;

std::string counted(Amount n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// What "1=Continue" would delete, read from the file as it stands: the dates the wagers of
// the working date and before stand on, and how many wagers that is. From the menu only,
// around whose form the function runs; called directly its screen is its own.
void show_preview(ReviewCall& call, std::string_view working_date) {
  const PurgePreview preview = purge_preview(call.cust_file, working_date);
  Terminal& t = call.terminal();
  if (preview.wagers == 0) {
    t.put(kPreviewRow, 15, "No Wagers On File For These Dates", Emphasis::kBright);
    return;
  }
  std::string dates = edited_date(preview.first_date);
  if (preview.dates > 1) dates += " To " + edited_date(preview.last_date);
  t.put(kPreviewRow, 15,
        "Wagers Of " + dates + ": " + counted(preview.dates, "Date", "Dates") + ", " +
            counted(preview.wagers, "Wager", "Wagers"),
        Emphasis::kBright);
}

char ask_choice(Terminal& t) {
  for (;;) {
    const char answer = accept_answer(t, kMessageRow, 33);
    if (answer == '1' || answer == '2' || answer == '9') return answer;
  }
}

void show_result(Terminal& t, std::string_view working_date, Amount deleted) {
  t.clear_row(kActionRow);
  t.put(kActionRow, 15, "All Action For", Emphasis::kBright);
  t.put(kActionRow, 30, edited_date(working_date));
  t.put(kActionRow, 39, "And Prior, Deleted", Emphasis::kBright);
  t.put(kActionRow, 57, "(");
  t.put(kActionRow, 60, zero_suppressed(keep_low_order_digits(deleted, kCountDigits), kCountDigits));
  t.put(kActionRow, 65, "Records)");
  enter_to_continue(t);
}

}  // namespace

void wager_deletion(ReviewCall& call) {
  Terminal& t = call.terminal();
  std::string working_date = call.sched_date;
  for (;;) {
    deletion_screen(t, working_date);
    draw_caller_form(t, call.platform.form);  // the way out, from the menu
    if (call.platform.form) show_preview(call, working_date);
    const char choice = ask_choice(t);
    if (choice == '9') return;
    if (choice == '1') {
      if (!is_later_than_today(working_date, call.platform.clock.yymmdd())) break;
      acknowledge(t, kLaterThanToday);
    }
    clear_rows(t, 8, 22);
    working_date = schedule_date_dialog(t, DateDialog::kReview, working_date);
  }
  const Amount deleted = purge_wagers(call.platform, call.cust_file, working_date);
  show_result(t, working_date, deleted);
}

}  // namespace tb::review
