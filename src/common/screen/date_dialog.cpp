/*
 * Shows the passed schedule date, asks whether to keep it, and returns either that date or one
 * typed in its place. The variant picks a form holding the texts, the columns and whether a typed
 * date is checked, and one flow serves them all. A refused date brings up the variant's
 * invalid-date texts and another entry.
 */
#include "common/screen/date_dialog.h"

#include "common/records/schedule_date.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"

namespace tb {
namespace {

struct Text {
  int row, col;
  std::string_view text;
  Emphasis emphasis = Emphasis::kNormal;
};

// How each family of programs words and places the dialog.
struct DialogForm {
  // The caption, the shown date and the answer share the question row, so their columns depend on
  // each other's text lengths: the ledger caption fills columns 30 to 41 and its date follows at
  // 42.
  Text first_line, question, date_caption, format_hint;
  int date_shown_col;
  int answer_col;
  char answer_shown;
  // Sets the typed date right above the YYMMDD of the format hint: column 17 for a hint that
  // starts "Format " at 10, and 19 for setup, whose hint has two more characters in front.
  int date_col;
  bool checks_date;
};

constexpr int kQuestionRow = 10;
constexpr int kDateRow = 12;
constexpr int kDateWidth = 6;
constexpr int kInvalidRow = 19;  // wagers and review

constexpr DialogForm kLedgerForm = {
    {7, 10, "Enter Date Of Schedule"}, {10, 10, "Same Date ?     Y/N"}, {10, 30, " Y Date is: "},
    {13, 10, "FORMAT YYMMDD"},         42,                              23,
    ' ',                               17,                              true};
constexpr DialogForm kWagersForm = {
    {8, 10, "Enter Date Of Schedule"}, {10, 10, "Same Date ?  Y/N"}, {10, 30, " Y Date Is "},
    {13, 10, "Format YYMMDD"},         41,                           28,
    ' ',                               17,                           true};
constexpr DialogForm kReviewForm = {
    {8, 10, "Enter Date Of Schedule"}, {10, 10, "Same Date ?  Y/N"}, {10, 30, " Y Date Is "},
    {13, 10, "Format YYMMDD"},         41,                           28,
    'Y',                               17,                           true};
constexpr DialogForm kSetupForm = {
    {8, 10, "Enter Date of Schedule"}, {10, 10, "Same Date ?  Y/N"}, {10, 30, " Y Date Is "},
    {13, 10, " (Format YYMMDD)"},      41,                           28,
    ' ',                               19,                           false};

// All the lines are shown together whichever check failed. The year lines keep the
// office's wording although every two-digit year is taken.
constexpr Text kLedgerInvalid[] = {
    {14, 10, "File Date", Emphasis::kAlert},
    {14, 20, "Invalid", Emphasis::kAlert},
    {16, 10, "YY Must Exceed 90"},
    {17, 10, "MM Must Be Between 01-12"},
    {18, 10, "DD Must Be Between 01-31"},
};
// Serves review as well. The pieces share one row and the last ends at column 79, so longer
// wording has to be fitted between its neighbours.
constexpr Text kWagersInvalid[] = {
    {kInvalidRow, 13, "Date Invalid", Emphasis::kAlert},
    {kInvalidRow, 26, "(YY Must Exceed 91,"},
    {kInvalidRow, 46, "MM Must be 01-12,"},
    {kInvalidRow, 64, "DD Must be 01-31"},
};

const DialogForm& form_of(DateDialog variant) {
  switch (variant) {
    case DateDialog::kLedger: return kLedgerForm;
    case DateDialog::kWagers: return kWagersForm;
    case DateDialog::kReview: return kReviewForm;
    case DateDialog::kSetup: break;
  }
  // Setup leaves the switch to return here, which also gives a value outside the enum a form.
  return kSetupForm;
}

void show(Terminal& terminal, const Text& text) { terminal.put(text.row, text.col, text.text, text.emphasis); }

void show_invalid_date(Terminal& terminal, DateDialog variant) {
  if (variant == DateDialog::kLedger) {
    for (const Text& text : kLedgerInvalid) show(terminal, text);
    return;
  }
  // The pieces leave gaps between them, so whatever stood on the row would show through.
  if (variant == DateDialog::kReview) terminal.clear_row(kInvalidRow);
  for (const Text& text : kWagersInvalid) show(terminal, text);
}

// The date typed over the passed one, asked again until it passes the checks.
std::string typed_date(Terminal& terminal, DateDialog variant, const DialogForm& form, std::string_view passed) {
  std::string date(passed);
  // Setup takes the text after a single entry, with no check and no invalid-date texts.
  if (!form.checks_date) return accept_text(terminal, kDateRow, form.date_col, kDateWidth, date);
  for (;;) {
    // The result replaces `date`, so a retry starts from what was typed last and not from the
    // passed date.
    date = accept_digits(terminal, kDateRow, form.date_col, kDateWidth, date);
    if (has_date_form(date)) break;
    show_invalid_date(terminal, variant);
  }
  if (variant == DateDialog::kWagers) terminal.clear_row(kInvalidRow);
  return date;
}

}  // namespace

std::string schedule_date_dialog(Terminal& terminal, DateDialog variant, std::string_view passed_date) {
  const DialogForm& form = form_of(variant);
  show(terminal, form.first_line);
  show(terminal, form.question);
  show(terminal, form.date_caption);
  // Only the first six characters are shown, so a longer passed date cannot run on along the row.
  terminal.put(kQuestionRow, form.date_shown_col, passed_date.substr(0, kDateWidth));
  show(terminal, form.format_hint);
  // Any answer but Y or N shows the same dialog again: the texts stand, the field is offered anew.
  char answer = ask_yes_no(terminal, kQuestionRow, form.answer_col, form.answer_shown);
  // A kept date goes back whole and without has_date_form, even where the form checks typed dates.
  if (answer == 'Y') return std::string(passed_date);
  return typed_date(terminal, variant, form, passed_date);
}

}  // namespace tb
