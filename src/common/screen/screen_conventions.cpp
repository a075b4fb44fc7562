/*
 * Builds the shared parts of a screen out of terminal writes and one-character accepts. Pauses on
 * the message row all end in wait_for_answer, which discards the character and clears the row. The
 * functions that place a text before the pause work out the answer column from that text's length,
 * so a changed wording moves the field with it.
 */
#include "common/screen/screen_conventions.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/screen/field_entry.h"

namespace tb {
namespace {

constexpr int kTitleCol = 24;
constexpr int kTitleWidth = 23;
constexpr int kCaptionCol = 52;
constexpr int kRuleRows[] = {6, 23};
constexpr std::string_view kEnterToContinue = "Enter to Continue";

// Where the sport line of row 4 has each sport's name, for the bright one over it.
constexpr std::array<int, Sport::kCount> kSportLineCols = {3, 10, 25, 32, 49, 57, 69};

// The one-character answer of a pause: the blank column after a text, then the field.
int answer_col_after(int text_col, std::string_view text) { return text_col + int(text.size()) + 1; }

}  // namespace

void title_line(Terminal& terminal, std::string_view title, std::string_view caption,
                std::string_view edited_date, int date_col) {
  // This wipes the whole screen, so the title line has to come before anything else drawn on it.
  terminal.clear();
  std::string title_field(title.substr(0, kTitleWidth));
  title_field.resize(kTitleWidth, ' ');
  terminal.put(kTitleRow, 1, "TALLYBOOK", Emphasis::kBright);
  terminal.put(kTitleRow, kTitleCol, title_field, Emphasis::kBright);
  terminal.put(kTitleRow, kCaptionCol, caption, Emphasis::kBright);
  terminal.put(kTitleRow, date_col, edited_date);
  for (int row : kRuleRows) terminal.put(row, 1, std::string(kColumns, '-'));
}

void sport_line(Terminal& terminal, Sport sport) {
  terminal.put(kSportRow, 1, "  NBA    NCAA HOOPS");
  terminal.put(kSportRow, 25, "NFL    NCAA FOOTBALL");
  terminal.put(kSportRow, 49, "WFL     BASEBALL");
  terminal.put(kSportRow, 69, "HOCKEY");
  // The bright name must cover the normal one exactly, so the column table has to match the
  // spacing in the texts above: "  NBA    " fills nine columns, which puts the next name at column
  // 10.
  if (sport.is_known()) terminal.put(kSportRow, kSportLineCols[sport.index()], sport.name(), Emphasis::kBright);
}

void show_message(Terminal& terminal, std::string_view text, Emphasis emphasis) {
  clear_message(terminal);
  terminal.put(kMessageRow, 1, text, emphasis);
}

void clear_message(Terminal& terminal) { terminal.clear_row(kMessageRow); }

void wait_for_answer(Terminal& terminal, int col) {
  accept_answer(terminal, kMessageRow, col);
  clear_message(terminal);
}

void enter_to_continue(Terminal& terminal, int col) {
  // The lower bound of 0 matters because a negative count would turn into a huge string length.
  terminal.put(kMessageRow, col, std::string(std::max(kColumns - col + 1, 0), ' '));
  terminal.put(kMessageRow, col, kEnterToContinue, Emphasis::kBright);
  // From column 1 the 17 characters end at column 17, 18 stays blank and the answer is taken at
  // 19.
  wait_for_answer(terminal, answer_col_after(col, kEnterToContinue));
}

void acknowledge(Terminal& terminal, std::string_view text, Emphasis emphasis) {
  show_message(terminal, text, emphasis);
  wait_for_answer(terminal, answer_col_after(1, text));
}

char ask_yes_no(Terminal& terminal, int row, int col, char shown, YesNoCase taken) {
  for (;;) {
    // Enter alone returns `shown`, so a 'Y' or 'N' there acts as the default answer, while a blank
    // asks again.
    char answer = accept_answer(terminal, row, col, shown);
    if (answer == 'Y' || answer == 'N') return answer;
    if (taken == YesNoCase::kEither && (answer == 'y' || answer == 'n')) return answer == 'y' ? 'Y' : 'N';
  }
}

void start_marker(Terminal& terminal, std::string_view tag) {
  terminal.clear();  // the cursor stands at row 1, column 1
  // These two bytes take up cells though they show as blanks, so the tag starts at column 3.
  terminal.teletype("\xFF\xFF");
  terminal.teletype(tag);
}

}  // namespace tb
