#include "wagers/entry_fields.h"

#include <string>

#include "common/screen/field_entry.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"

namespace tb::wagers {
namespace {

constexpr Amount kMostStake = 999999;  // six digits on file
constexpr int kTeamNoWidth = 3;

int row_of(const EntrySession& session) { return session.entry_line; }

// A line is kept as a sign and three digits of tenths (99.9 at most), a total as four digits
// (999.9), in the wager and in the game's slots alike.
constexpr int kLineDigits = int(cust::wager_line.length) - 1;
constexpr int kTotalDigits = int(cust::wager_total.length);
constexpr int kLineOrTotalWidth = 5;

// Asked again until the value fits its field: a value cut to its low digits would be stored
// as one line and counted as another.
Amount ask_until_it_fits(EntrySession& session, const MessagePart& prompt, int col, int digits,
                         const EntryMessage& too_large) {
  for (;;) {
    clear_message_line(session.terminal);
    session.terminal.put(kMessageLine, prompt.col, prompt.text, prompt.emphasis);
    Amount value = accept_signed(session.terminal, kMessageLine, col, kLineOrTotalWidth, 0, 1);
    if (fits_in_digits(value, digits)) return value;
    show_and_wait(session.terminal, too_large);
  }
}

}  // namespace

Sport accept_sport(EntrySession& session) {
  std::string shown = session.sport_param.substr(0, 1);
  std::string typed = accept_text(session.terminal, row_of(session), entry_col::kSport, 1, shown);
  session.sport_param = typed.substr(0, 1);
  return session.sport();
}

int accept_team_no(EntrySession& session) {
  return int(accept_number(session.terminal, row_of(session), entry_col::kTeam, kTeamNoWidth, 0, false));
}

Amount accept_stake(EntrySession& session) {
  for (;;) {
    Amount stake = accept_number(session.terminal, row_of(session), entry_col::kStake, kStakeWidth, 0);
    if (stake <= kMostStake) return stake;
    show_and_wait(session.terminal, message::kStakeTooLarge);
    clear_message_line(session.terminal);
  }
}

void show_team_name(EntrySession& session, const LineRecord& team) {
  session.terminal.put(row_of(session), entry_col::kName, team.get(line::team_name));
}

void show_type(EntrySession& session, std::string_view type) {
  session.terminal.put(row_of(session), entry_col::kType, type);
}

void show_team_count(EntrySession& session, int row, int team_count) {
  session.terminal.put(row, entry_col::kTeamCount, std::to_string(team_count));
}

void show_marker(EntrySession& session, std::string_view marker) {
  std::string two(marker);
  two.resize(2, ' ');
  session.terminal.put(row_of(session), entry_col::kMarker, two);
}

void show_line(EntrySession& session, Amount line) {
  session.terminal.put(row_of(session), entry_col::kLine, line_form(line));
}

void show_total(EntrySession& session, Amount total) {
  session.terminal.put(row_of(session), entry_col::kTotal, total_form(total));
}

void clear_line(EntrySession& session) { session.terminal.put(row_of(session), entry_col::kLine, "     "); }
void clear_total(EntrySession& session) { session.terminal.put(row_of(session), entry_col::kTotal, "     "); }

Side ask_over_under(EntrySession& session) {
  for (;;) {
    show_prompt(session.terminal, menu::kOverUnder);
    char answer = accept_answer(session.terminal, kPromptRow, menu::kOverUnderCol);
    if (answer == '1') return Side::kOver;
    if (answer == '2') return Side::kUnder;
  }
}

Side ask_side_over_under(EntrySession& session) {
  for (;;) {
    show_prompt(session.terminal, menu::kSideOverUnder);
    char answer = accept_answer(session.terminal, kPromptRow, menu::kSideOverUnderCol);
    if (answer == '0') return Side::kSide;
    if (answer == '1') return Side::kOver;
    if (answer == '2') return Side::kUnder;
  }
}

FunctionKey ask_function_key(EntrySession& session) {
  show_prompt(session.terminal, menu::kFunctionKeys);
  session.function_key = FunctionKey(
      accept_number(session.terminal, kPromptRow, menu::kFunctionKeysCol, 1, Amount(session.function_key)));
  clear_message_line(session.terminal);
  return session.function_key;
}

Amount ask_new_line(EntrySession& session) {
  return ask_until_it_fits(session, ask::kNewLine, ask::kNewLineCol, kLineDigits, message::kLineTooLarge);
}

Amount ask_new_total(EntrySession& session) {
  Amount total = ask_until_it_fits(session, ask::kNewTotal, ask::kNewTotalCol, kTotalDigits, message::kTotalTooLarge);
  return total < 0 ? -total : total;
}

}  // namespace tb::wagers
